/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/usb_disk/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the disk and keyboard USB
 * type. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0xA6, 0x9E, 0xED, 0x9C, 0xD5, 0x98, 0x7C, 0x71
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 217;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 86 + 26);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0xF1, 0x3D, 0x6B, 0x9D, 0x3E, 0x1E, 0x30, 0x10
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 173;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 7 + 64);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0x9A, 0xB9, 0xA5, 0xF8, 0x94, 0xB2, 0xDB, 0x90
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 28;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_api_standin_9(uint8_t x)
{
	return (uint8_t)(x * 48 + 252);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0x1E, 0xC8, 0x93, 0x55, 0x9C, 0x9F, 0x07, 0x6B
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 247;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 6 + 201);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0xE7, 0xAF, 0x4F, 0xD8, 0x36, 0xE1, 0x43, 0x15
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 168;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 46 + 92);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0x85, 0x91, 0x2E, 0xFE, 0x8B, 0x24, 0x9B, 0xFA
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 98;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 95 + 117);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0x34, 0x5F, 0xED, 0xB3, 0x79, 0xA4, 0x07, 0xB6
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 13;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 9 + 157);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0x0B, 0x4B, 0x0A, 0xA2, 0xCE, 0x52, 0x3B, 0x51
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 214;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 19 + 170);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0x21, 0x76, 0x58, 0xC6, 0x87, 0xBC, 0xB8, 0xB0
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 150;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 23 + 14);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0xE4, 0x36, 0xE1, 0xAF, 0x5D, 0x7C, 0xA1, 0x75
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 20;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 71 + 144);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0xFB, 0xA7, 0xE5, 0x2A, 0xF6, 0x42, 0xF2, 0x3D
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 97;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 7 + 50);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0x0C, 0x1E, 0xEF, 0x1B, 0x5B, 0x7F, 0x87, 0x55
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 74 + 105);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0x11, 0x21, 0xD8, 0x14, 0xD7, 0x8D, 0xA8, 0xC8
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 182;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 4 + 136);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0x1E, 0xAF, 0xC7, 0xBF, 0x84, 0x3E, 0xCB, 0x2F
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 166;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 58 + 42);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0xEF, 0x29, 0x6C, 0xA9, 0x73, 0xFE, 0x4E, 0x54
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 37;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 87 + 34);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0xC3, 0x5C, 0xD3, 0xD8, 0x8C, 0xC6, 0x60, 0xD4
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 44 + 10);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0x69, 0xA1, 0x6D, 0x2E, 0x13, 0x09, 0x89, 0xDE
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 208;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 39 + 208);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0xFB, 0xE3, 0x80, 0x50, 0x95, 0xEE, 0xFB, 0x7C
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 63;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 89 + 38);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0x8B, 0x2B, 0x39, 0x43, 0xFA, 0xE5, 0x3F, 0xF0
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 80;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 96 + 152);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0x90, 0x3D, 0x82, 0xF5, 0x71, 0x8F, 0xFC, 0x76
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 72 + 244);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0xDB, 0x86, 0x82, 0x67, 0x3C, 0x04, 0xF3, 0xB6
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 50;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 84 + 106);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0xE9, 0x8B, 0xA7, 0xBA, 0xA9, 0x11, 0x71, 0x91
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 102;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 82 + 194);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0x2D, 0x0A, 0x2A, 0xE1, 0xDD, 0x17, 0x83, 0x01
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 185;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 7 + 229);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0x26, 0xDE, 0xFF, 0x1B, 0xC6, 0xCB, 0x5F, 0x13
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 30 + 161);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0x02, 0xD9, 0xDE, 0x0F, 0xA7, 0xAA, 0x6E, 0x8D
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 68 + 234);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0x77, 0x2D, 0x6F, 0x9D, 0xD6, 0x7D, 0xCE, 0xDF
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 190;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_api_standin_78(uint8_t x)
{
	return (uint8_t)(x * 63 + 152);
}

/* Stand-in table 79. */
static const uint8_t usb_api_table_79[8] = {
	0xAF, 0x87, 0x5A, 0x6F, 0x54, 0xBD, 0x03, 0x67
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_api_standin_81(uint8_t x)
{
	return (uint8_t)(x * 5 + 25);
}

/* Stand-in table 82. */
static const uint8_t usb_api_table_82[8] = {
	0x05, 0x9C, 0xF9, 0x81, 0x8D, 0x82, 0x8A, 0x5D
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 73;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_api_standin_84(uint8_t x)
{
	return (uint8_t)(x * 85 + 138);
}

/* Stand-in table 85. */
static const uint8_t usb_api_table_85[8] = {
	0x5E, 0x1D, 0x7E, 0x36, 0x03, 0x97, 0x11, 0xE9
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 67;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_api_standin_87(uint8_t x)
{
	return (uint8_t)(x * 96 + 85);
}

/* Stand-in table 88. */
static const uint8_t usb_api_table_88[8] = {
	0x38, 0x56, 0xF5, 0x3B, 0x4C, 0x95, 0xB6, 0x2A
};
