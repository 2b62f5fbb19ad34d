/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/usb_hid_old/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the older version of the
 * keyboard and mouse USB type. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0x13, 0xA9, 0x1A, 0x8A, 0xAE, 0x16, 0x03, 0xD1
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 76;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 78 + 198);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0x58, 0x9A, 0xF5, 0x22, 0x15, 0xB9, 0x15, 0x8B
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 254;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 42 + 227);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0x92, 0x7A, 0x6D, 0x18, 0xAD, 0xB2, 0xB5, 0xBE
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
	return (uint8_t)(x * 97 + 164);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0xC0, 0xBC, 0xB5, 0xBD, 0x1A, 0xD9, 0x0F, 0x44
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 42 + 188);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0xEF, 0xCD, 0x1F, 0x6F, 0xEF, 0x67, 0x0F, 0xEA
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 24 + 109);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0x48, 0x93, 0x8F, 0x7C, 0x66, 0x6A, 0xCE, 0x8A
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 9;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 92 + 93);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0xE5, 0xE3, 0x1E, 0xC2, 0xDF, 0x58, 0xAD, 0x04
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 154;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 89 + 102);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0x73, 0x02, 0xF0, 0x51, 0xD5, 0x62, 0xAC, 0x06
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 94 + 88);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0x22, 0xB0, 0x6C, 0x2F, 0x63, 0x14, 0xC4, 0x71
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 28;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 18 + 11);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0xDD, 0x2E, 0x06, 0x24, 0xA8, 0x39, 0x5E, 0xF9
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 39 + 99);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0x61, 0x88, 0xBA, 0xDF, 0x35, 0x30, 0x7F, 0x40
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 187;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 13 + 13);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0x77, 0x13, 0xB0, 0xFC, 0xD2, 0xB0, 0xE9, 0x0B
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 97 + 239);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0xA2, 0xCA, 0xBA, 0xBC, 0xD8, 0xC7, 0x70, 0x33
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 114;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 28 + 65);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0x21, 0xF5, 0x46, 0x16, 0x18, 0x70, 0x8F, 0xD7
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 154;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 9 + 152);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0x14, 0xE9, 0x42, 0x78, 0x1D, 0x82, 0x61, 0x86
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 80 + 162);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0xC3, 0xFC, 0x0A, 0xFE, 0x9D, 0x0C, 0x0A, 0xC0
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 21 + 216);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0x13, 0x5A, 0xB4, 0x7D, 0xE8, 0xFE, 0x55, 0x3F
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 9 + 200);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0xFE, 0x07, 0xF3, 0x7F, 0x88, 0x42, 0x29, 0x19
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 18;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 79 + 46);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0x6D, 0xA4, 0x3E, 0xFD, 0x2C, 0x57, 0xA0, 0x8C
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 46 + 187);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0xB7, 0xDA, 0xFF, 0x10, 0xB5, 0x4B, 0x2F, 0x08
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 159;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 72 + 250);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0xB0, 0x0B, 0x18, 0x73, 0xEB, 0x14, 0x92, 0x80
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 47;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 68 + 201);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0x66, 0x7F, 0xCB, 0x8B, 0x48, 0xE2, 0x80, 0x68
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 140;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 31 + 188);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0xC1, 0xB9, 0x73, 0x7E, 0xC4, 0x05, 0x89, 0x10
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 34 + 104);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0x9D, 0x35, 0x3C, 0x72, 0x9C, 0x19, 0xBF, 0x56
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 226;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 25 + 56);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0x52, 0x31, 0x80, 0xBF, 0x42, 0xD3, 0x79, 0x2D
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 75;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 12 + 71);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0x46, 0x24, 0xD7, 0x33, 0xFF, 0xF9, 0x0B, 0x5F
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 141;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_api_standin_78(uint8_t x)
{
	return (uint8_t)(x * 95 + 124);
}

/* Stand-in table 79. */
static const uint8_t usb_api_table_79[8] = {
	0x50, 0x55, 0x3C, 0x94, 0xD4, 0x76, 0xE0, 0x72
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 27;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_api_standin_81(uint8_t x)
{
	return (uint8_t)(x * 15 + 37);
}

/* Stand-in table 82. */
static const uint8_t usb_api_table_82[8] = {
	0x83, 0xD4, 0x36, 0x46, 0x98, 0x65, 0x4A, 0x7E
};
