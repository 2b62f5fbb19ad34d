/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/usb_disk_old/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the older version of the disk
 * USB type. This stand-in keeps the file's name and a realistic size; its
 * body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0x33, 0x7D, 0xB0, 0x72, 0xEC, 0xD6, 0xC8, 0x75
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 5;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 7 + 95);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0x3E, 0x7A, 0x41, 0xCD, 0x19, 0x02, 0xB8, 0xC4
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 156;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 35 + 74);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0xCB, 0x86, 0x1C, 0x36, 0x45, 0x30, 0xBC, 0xC3
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 106;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_api_standin_9(uint8_t x)
{
	return (uint8_t)(x * 83 + 174);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0xF1, 0x9F, 0xBF, 0xCA, 0x9A, 0xA5, 0x79, 0x1D
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 210;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 6 + 118);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0xF8, 0x04, 0x3A, 0x4D, 0x55, 0xFA, 0x35, 0x5A
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 76 + 108);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0x0E, 0xCB, 0x6C, 0x91, 0x65, 0xC8, 0x26, 0x24
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 236;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 95 + 235);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0xA5, 0x1C, 0x7C, 0x14, 0x75, 0xC2, 0xBA, 0x82
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 93;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 83 + 246);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0x3C, 0x89, 0xF9, 0x06, 0x93, 0x32, 0x04, 0x51
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 208;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 66 + 237);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0xF3, 0xF5, 0xA2, 0xFA, 0xA1, 0x7E, 0x3C, 0xE0
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 196;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 51 + 248);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0x54, 0x3D, 0x7D, 0x67, 0xE7, 0x8F, 0x59, 0xF8
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 33;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 60 + 63);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0x60, 0xA9, 0x3E, 0xD4, 0x45, 0xA8, 0x2A, 0x27
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 42 + 155);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0x48, 0x7E, 0x58, 0x34, 0xA7, 0x1D, 0x61, 0x8B
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 29 + 189);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0x2C, 0xDF, 0xDF, 0xE5, 0xE8, 0xFF, 0xFD, 0x56
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 50;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 77 + 56);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0xEA, 0xCD, 0xCC, 0x4C, 0x1D, 0x96, 0xB2, 0x98
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 176;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 45 + 12);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0x2B, 0xF0, 0xB6, 0x43, 0x3D, 0x51, 0xB9, 0xFF
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 128;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 90 + 188);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0x78, 0xBC, 0x2D, 0x37, 0x82, 0x27, 0xF0, 0x38
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 27 + 16);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0x81, 0x76, 0xB5, 0x25, 0x54, 0xD2, 0xAF, 0x04
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 143;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 59 + 190);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0x29, 0xE3, 0xE7, 0xF8, 0xFF, 0x79, 0x8D, 0x0A
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 142;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 73 + 229);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0xAB, 0x30, 0x9F, 0xE8, 0x74, 0xC2, 0xD9, 0x7C
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 29 + 79);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0x82, 0x9B, 0xA5, 0x8D, 0x79, 0xA7, 0x39, 0x05
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 248;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 91 + 183);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0x52, 0xAA, 0xE8, 0x86, 0xDF, 0x3C, 0xAE, 0xB0
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 108;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 34 + 255);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0x05, 0xD6, 0x7D, 0xBF, 0xFE, 0x49, 0x0D, 0x2D
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 193;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 64 + 159);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0xC8, 0x54, 0x23, 0x74, 0x8E, 0xC6, 0xA9, 0x72
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 93 + 217);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0x44, 0x16, 0x47, 0xEC, 0x16, 0x71, 0x21, 0x3C
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 214;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 31 + 228);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0xFF, 0xC8, 0x02, 0x7D, 0x89, 0xF3, 0x0E, 0x7B
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 250;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 79 + 36);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0x09, 0xAC, 0xC7, 0x85, 0xDB, 0x29, 0x8B, 0x2A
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
	return (uint8_t)(x * 35 + 27);
}

/* Stand-in table 79. */
static const uint8_t usb_api_table_79[8] = {
	0xC8, 0x6A, 0x06, 0x74, 0xEA, 0xFC, 0x57, 0xAB
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 157;
	while (n--) s += *p++;
	return s;
}
