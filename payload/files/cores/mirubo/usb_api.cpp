/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/mirubo/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the shared core of the Mirubo
 * boards. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0x6C, 0xFC, 0x10, 0x75, 0x76, 0x01, 0x84, 0x08
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 15;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 31 + 30);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0xF9, 0xD7, 0x01, 0x03, 0x7D, 0xBB, 0x8F, 0xFE
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 36;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 73 + 253);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0xFD, 0x61, 0x53, 0xAC, 0x34, 0x31, 0xA1, 0xDF
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_api_standin_9(uint8_t x)
{
	return (uint8_t)(x * 84 + 99);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0x0D, 0x43, 0xDC, 0x55, 0x03, 0x22, 0x7A, 0x5D
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 216;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 5 + 12);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0x8D, 0xB3, 0xF9, 0x86, 0x1C, 0xFE, 0xE9, 0x0D
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 250;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 57 + 53);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0xAF, 0x19, 0x9A, 0x67, 0x70, 0xE0, 0xD0, 0x02
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 246;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 8 + 84);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0xA8, 0x51, 0x95, 0x86, 0x02, 0x14, 0x15, 0x20
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 245;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 12 + 52);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0x1B, 0x57, 0x08, 0x98, 0x9C, 0x77, 0xDF, 0x87
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 135;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 92 + 162);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0x7F, 0x38, 0x3C, 0x35, 0x59, 0x54, 0x12, 0x9D
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 241;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 18 + 144);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0x7E, 0xFE, 0x40, 0x86, 0x77, 0xEB, 0x7E, 0x00
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 166;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 67 + 188);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0x25, 0x9C, 0xD7, 0x76, 0x9D, 0x7C, 0x10, 0x52
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 173;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 62 + 40);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0xB7, 0x58, 0xDE, 0x7B, 0x11, 0x93, 0x65, 0x08
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 135;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 62 + 14);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0x01, 0xFC, 0xDE, 0xCA, 0x42, 0xEA, 0x17, 0x53
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 156;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 69 + 198);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0x70, 0xFF, 0xA7, 0xA6, 0xFA, 0x7C, 0x97, 0x91
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 55;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 53 + 85);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0x06, 0xE2, 0xFE, 0x19, 0xCE, 0x52, 0xE1, 0xBD
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 50;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 34 + 118);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0xD7, 0x78, 0xEF, 0x0A, 0xDE, 0xCD, 0x14, 0x62
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 14 + 86);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0xD1, 0x30, 0xEF, 0x52, 0x14, 0xFA, 0xA4, 0x82
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 247;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 32 + 188);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0xE0, 0xA9, 0x80, 0x7E, 0xDB, 0x0E, 0xB9, 0xF4
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 32 + 225);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0x8F, 0x2E, 0x4A, 0xA1, 0x7E, 0xCF, 0x9F, 0xEE
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 122;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 17 + 176);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0x5F, 0x1E, 0x51, 0xCD, 0x2B, 0x91, 0x3C, 0xD0
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 228;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 43 + 199);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0x34, 0xE7, 0x22, 0xD7, 0x9F, 0x43, 0xD0, 0xF8
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 95;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 37 + 209);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0xEE, 0x3D, 0x7A, 0xA5, 0x76, 0x8E, 0xB9, 0x4F
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 75;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 96 + 103);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0xEF, 0x88, 0x63, 0x9F, 0xEC, 0x00, 0xCA, 0x1C
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 63 + 43);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0x78, 0xE1, 0x0F, 0xD8, 0x31, 0x69, 0x5A, 0x8F
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 25;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 36 + 182);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0xD3, 0x5B, 0xC4, 0x21, 0x6A, 0xD4, 0x0A, 0xA6
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 156;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 57 + 175);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0x54, 0xD2, 0x4C, 0x0F, 0x1B, 0xFE, 0xE5, 0x2F
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 172;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_api_standin_78(uint8_t x)
{
	return (uint8_t)(x * 44 + 220);
}

/* Stand-in table 79. */
static const uint8_t usb_api_table_79[8] = {
	0x76, 0x55, 0xAF, 0xB7, 0xA3, 0x05, 0xB3, 0xBE
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 18;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_api_standin_81(uint8_t x)
{
	return (uint8_t)(x * 74 + 136);
}

/* Stand-in table 82. */
static const uint8_t usb_api_table_82[8] = {
	0xEC, 0x6E, 0xF1, 0xD6, 0x03, 0xA4, 0x2B, 0x85
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 207;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_api_standin_84(uint8_t x)
{
	return (uint8_t)(x * 70 + 218);
}

/* Stand-in table 85. */
static const uint8_t usb_api_table_85[8] = {
	0x5C, 0xD9, 0xF0, 0xBB, 0x8C, 0x9E, 0x60, 0xD2
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 14;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_api_standin_87(uint8_t x)
{
	return (uint8_t)(x * 14 + 69);
}

/* Stand-in table 88. */
static const uint8_t usb_api_table_88[8] = {
	0xA5, 0x5C, 0x11, 0x36, 0x3E, 0x5F, 0x46, 0x99
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_api_standin_90(uint8_t x)
{
	return (uint8_t)(x * 71 + 216);
}

/* Stand-in table 91. */
static const uint8_t usb_api_table_91[8] = {
	0xA5, 0x3F, 0x03, 0x98, 0xD7, 0xE1, 0xDD, 0x8E
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 218;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_api_standin_93(uint8_t x)
{
	return (uint8_t)(x * 83 + 173);
}

/* Stand-in table 94. */
static const uint8_t usb_api_table_94[8] = {
	0x8D, 0xBC, 0x57, 0xAE, 0x83, 0x1C, 0xE0, 0x26
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 58;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_api_standin_96(uint8_t x)
{
	return (uint8_t)(x * 58 + 167);
}

/* Stand-in table 97. */
static const uint8_t usb_api_table_97[8] = {
	0x9E, 0xD3, 0xA0, 0xEF, 0x7E, 0x17, 0x32, 0x4B
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 218;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_api_standin_99(uint8_t x)
{
	return (uint8_t)(x * 45 + 86);
}

/* Stand-in table 100. */
static const uint8_t usb_api_table_100[8] = {
	0xEF, 0x4E, 0x86, 0xD6, 0x44, 0xBB, 0x9E, 0x0A
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 4;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_api_standin_102(uint8_t x)
{
	return (uint8_t)(x * 72 + 223);
}
