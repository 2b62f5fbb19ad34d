/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/usb_serial/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the serial USB type. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0x23, 0x4D, 0x87, 0x40, 0xF5, 0x3F, 0x05, 0x19
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 63;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 43 + 146);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0xAE, 0xB4, 0xF1, 0x68, 0x0A, 0xF6, 0xF3, 0xA2
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 146;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 47 + 110);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0x13, 0x7F, 0xA6, 0xE4, 0x90, 0x99, 0x16, 0x0F
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 84;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_api_standin_9(uint8_t x)
{
	return (uint8_t)(x * 7 + 51);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0x56, 0xBE, 0x8B, 0x36, 0xC9, 0x05, 0xA3, 0xB6
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 81 + 224);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0x41, 0xEB, 0x49, 0x37, 0xE5, 0xDB, 0x0D, 0xDD
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 160;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 17 + 209);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0xE8, 0xFA, 0xD7, 0x33, 0x98, 0x9D, 0xF4, 0xF6
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 21 + 250);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0x20, 0xAE, 0x5F, 0x56, 0x21, 0x3E, 0xA1, 0xCA
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 224;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 5 + 9);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0x3B, 0xE9, 0x97, 0xD7, 0x55, 0x28, 0x3D, 0xAF
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 31;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 26 + 174);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0x3F, 0xC2, 0x4F, 0xF0, 0x0A, 0x88, 0x2D, 0x9E
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 244;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 5 + 50);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0x2C, 0xE0, 0x65, 0xB8, 0x3E, 0x3A, 0x66, 0xD4
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 48 + 222);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0x34, 0xF8, 0xC1, 0xA0, 0xC6, 0xE5, 0xF2, 0x63
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 30 + 117);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0x63, 0x6F, 0xCC, 0x29, 0xE8, 0x9B, 0x71, 0xDA
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 69;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 58 + 74);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0xB2, 0xBA, 0x4E, 0x23, 0x49, 0xA0, 0xBB, 0xC8
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 85;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 9 + 212);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0x20, 0xFE, 0x17, 0x32, 0x5F, 0x7B, 0xF5, 0xFC
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 72 + 149);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0x7F, 0x39, 0x5E, 0x42, 0x8C, 0xCA, 0xD1, 0x77
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 168;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 79 + 102);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0x8C, 0xA0, 0xAF, 0x99, 0xA3, 0xD6, 0x37, 0x81
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 79;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 20 + 148);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0x7D, 0xDE, 0xED, 0xF4, 0x83, 0xF9, 0x44, 0x9A
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 145;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 80 + 26);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0x95, 0x2C, 0xDB, 0x3E, 0x77, 0xB0, 0x0E, 0x88
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 163;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 78 + 119);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0xC3, 0x3B, 0x5D, 0xFE, 0x2C, 0x81, 0x6B, 0x35
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 94 + 113);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0xB7, 0x8B, 0x29, 0x6C, 0x3F, 0x5A, 0x27, 0xE8
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 131;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 91 + 51);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0x2C, 0x68, 0xE1, 0x96, 0xBB, 0x6A, 0x79, 0x9B
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 139;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 33 + 231);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0xB3, 0x50, 0xAB, 0x16, 0x69, 0x21, 0xDF, 0xA0
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 70;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 17 + 187);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0x60, 0xDB, 0x46, 0xAF, 0x8B, 0x4F, 0x23, 0xB7
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 133;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 7 + 68);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0xF7, 0x7F, 0xC4, 0x15, 0x3F, 0xF3, 0xE0, 0x77
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 220;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 6 + 254);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0x25, 0x52, 0x80, 0x99, 0x78, 0x74, 0xA6, 0x36
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 175;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 88 + 17);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0xBA, 0xE3, 0x0A, 0x93, 0xB5, 0x0D, 0x2E, 0x5A
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 138;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_api_standin_78(uint8_t x)
{
	return (uint8_t)(x * 48 + 8);
}

/* Stand-in table 79. */
static const uint8_t usb_api_table_79[8] = {
	0xB9, 0x55, 0xB4, 0xD7, 0x6E, 0xD9, 0x2C, 0xC7
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 152;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_api_standin_81(uint8_t x)
{
	return (uint8_t)(x * 24 + 46);
}

/* Stand-in table 82. */
static const uint8_t usb_api_table_82[8] = {
	0xF4, 0xE4, 0x64, 0x88, 0x8D, 0xD9, 0x03, 0x4F
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_api_standin_84(uint8_t x)
{
	return (uint8_t)(x * 4 + 118);
}

/* Stand-in table 85. */
static const uint8_t usb_api_table_85[8] = {
	0x62, 0xE6, 0x81, 0x66, 0xB0, 0xA3, 0x8F, 0x0A
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_api_standin_87(uint8_t x)
{
	return (uint8_t)(x * 15 + 211);
}

/* Stand-in table 88. */
static const uint8_t usb_api_table_88[8] = {
	0xF6, 0xCF, 0xF2, 0xB8, 0xD1, 0x9A, 0x23, 0x80
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 44;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_api_standin_90(uint8_t x)
{
	return (uint8_t)(x * 58 + 94);
}

/* Stand-in table 91. */
static const uint8_t usb_api_table_91[8] = {
	0xEA, 0xD2, 0xFE, 0x6D, 0x88, 0xD6, 0x60, 0xDF
};
