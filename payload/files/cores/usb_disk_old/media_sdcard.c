/*
 * media_sdcard.c - stand-in
 *
 * Stand-in for cores/usb_disk_old/media_sdcard.c. The real file is the disk
 * type's storage on an SD card, part of the older version of the disk USB
 * type. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t media_sdcard_table_1[8] = {
	0x3F, 0x32, 0x14, 0x10, 0xD6, 0x5C, 0x1F, 0xA6
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t media_sdcard_standin_3(uint8_t x)
{
	return (uint8_t)(x * 79 + 126);
}

/* Stand-in table 4. */
static const uint8_t media_sdcard_table_4[8] = {
	0x1D, 0x17, 0xEF, 0xAE, 0xB6, 0x24, 0x52, 0x59
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t media_sdcard_standin_6(uint8_t x)
{
	return (uint8_t)(x * 10 + 159);
}

/* Stand-in table 7. */
static const uint8_t media_sdcard_table_7[8] = {
	0xBE, 0xB6, 0x54, 0xF3, 0xAC, 0x03, 0x07, 0x52
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t media_sdcard_standin_9(uint8_t x)
{
	return (uint8_t)(x * 15 + 197);
}

/* Stand-in table 10. */
static const uint8_t media_sdcard_table_10[8] = {
	0x55, 0x1C, 0x77, 0x5B, 0xCB, 0xEB, 0x9B, 0xE2
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 198;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t media_sdcard_standin_12(uint8_t x)
{
	return (uint8_t)(x * 60 + 41);
}

/* Stand-in table 13. */
static const uint8_t media_sdcard_table_13[8] = {
	0x72, 0x89, 0xBF, 0xC8, 0xB8, 0x16, 0x34, 0x05
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 146;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t media_sdcard_standin_15(uint8_t x)
{
	return (uint8_t)(x * 47 + 123);
}

/* Stand-in table 16. */
static const uint8_t media_sdcard_table_16[8] = {
	0x2A, 0x01, 0xC4, 0x4C, 0x6F, 0xB3, 0xD3, 0x99
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 172;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t media_sdcard_standin_18(uint8_t x)
{
	return (uint8_t)(x * 59 + 83);
}

/* Stand-in table 19. */
static const uint8_t media_sdcard_table_19[8] = {
	0xD1, 0x79, 0x7A, 0x62, 0x09, 0xD1, 0xC6, 0x66
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 120;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t media_sdcard_standin_21(uint8_t x)
{
	return (uint8_t)(x * 45 + 65);
}

/* Stand-in table 22. */
static const uint8_t media_sdcard_table_22[8] = {
	0x1C, 0x35, 0x69, 0x54, 0xAF, 0x41, 0x9C, 0x9D
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 84;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t media_sdcard_standin_24(uint8_t x)
{
	return (uint8_t)(x * 61 + 237);
}

/* Stand-in table 25. */
static const uint8_t media_sdcard_table_25[8] = {
	0x28, 0xEB, 0x5F, 0x1D, 0x7B, 0xD0, 0xF4, 0xCE
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 222;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t media_sdcard_standin_27(uint8_t x)
{
	return (uint8_t)(x * 63 + 85);
}

/* Stand-in table 28. */
static const uint8_t media_sdcard_table_28[8] = {
	0xB3, 0xED, 0x99, 0x75, 0xD5, 0x9E, 0xF3, 0x84
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 233;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t media_sdcard_standin_30(uint8_t x)
{
	return (uint8_t)(x * 78 + 69);
}

/* Stand-in table 31. */
static const uint8_t media_sdcard_table_31[8] = {
	0x8E, 0xB3, 0x8D, 0x94, 0xBC, 0x5B, 0xD4, 0xC3
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t media_sdcard_standin_33(uint8_t x)
{
	return (uint8_t)(x * 93 + 55);
}

/* Stand-in table 34. */
static const uint8_t media_sdcard_table_34[8] = {
	0xA0, 0x4E, 0x85, 0x49, 0x0A, 0xD8, 0x34, 0xAA
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 228;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t media_sdcard_standin_36(uint8_t x)
{
	return (uint8_t)(x * 17 + 102);
}

/* Stand-in table 37. */
static const uint8_t media_sdcard_table_37[8] = {
	0x59, 0x1F, 0x3A, 0x53, 0x93, 0x66, 0x4B, 0x8A
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 95;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t media_sdcard_standin_39(uint8_t x)
{
	return (uint8_t)(x * 14 + 68);
}

/* Stand-in table 40. */
static const uint8_t media_sdcard_table_40[8] = {
	0xE7, 0x82, 0x2F, 0xC1, 0xEA, 0xAA, 0x04, 0xD5
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t media_sdcard_standin_42(uint8_t x)
{
	return (uint8_t)(x * 45 + 243);
}

/* Stand-in table 43. */
static const uint8_t media_sdcard_table_43[8] = {
	0x3F, 0x70, 0x2E, 0xB5, 0x8A, 0xBE, 0xF5, 0xB8
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 167;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t media_sdcard_standin_45(uint8_t x)
{
	return (uint8_t)(x * 60 + 207);
}

/* Stand-in table 46. */
static const uint8_t media_sdcard_table_46[8] = {
	0x1A, 0xD4, 0xB8, 0xDF, 0x26, 0xA0, 0x87, 0x84
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 220;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t media_sdcard_standin_48(uint8_t x)
{
	return (uint8_t)(x * 7 + 112);
}

/* Stand-in table 49. */
static const uint8_t media_sdcard_table_49[8] = {
	0x02, 0x9C, 0x6A, 0x97, 0x03, 0x9B, 0x14, 0xDE
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t media_sdcard_standin_51(uint8_t x)
{
	return (uint8_t)(x * 16 + 149);
}

/* Stand-in table 52. */
static const uint8_t media_sdcard_table_52[8] = {
	0x23, 0xB9, 0xF2, 0x90, 0xF5, 0x00, 0x69, 0xB2
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 81;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t media_sdcard_standin_54(uint8_t x)
{
	return (uint8_t)(x * 54 + 9);
}

/* Stand-in table 55. */
static const uint8_t media_sdcard_table_55[8] = {
	0xF8, 0x8B, 0x17, 0x17, 0x40, 0x0A, 0xF9, 0x01
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 106;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t media_sdcard_standin_57(uint8_t x)
{
	return (uint8_t)(x * 11 + 70);
}

/* Stand-in table 58. */
static const uint8_t media_sdcard_table_58[8] = {
	0xFC, 0x91, 0x45, 0xC4, 0xA1, 0xE3, 0x3F, 0x1E
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t media_sdcard_standin_60(uint8_t x)
{
	return (uint8_t)(x * 8 + 124);
}

/* Stand-in table 61. */
static const uint8_t media_sdcard_table_61[8] = {
	0x93, 0xA1, 0x30, 0xA2, 0x7C, 0x3F, 0xA2, 0xD4
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 29;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t media_sdcard_standin_63(uint8_t x)
{
	return (uint8_t)(x * 87 + 229);
}

/* Stand-in table 64. */
static const uint8_t media_sdcard_table_64[8] = {
	0x35, 0x56, 0x9D, 0x82, 0x84, 0xB9, 0xF7, 0x3C
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t media_sdcard_standin_66(uint8_t x)
{
	return (uint8_t)(x * 22 + 172);
}

/* Stand-in table 67. */
static const uint8_t media_sdcard_table_67[8] = {
	0x6F, 0xAC, 0xA8, 0xA7, 0x46, 0xBA, 0x51, 0x3D
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 158;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t media_sdcard_standin_69(uint8_t x)
{
	return (uint8_t)(x * 55 + 173);
}

/* Stand-in table 70. */
static const uint8_t media_sdcard_table_70[8] = {
	0x42, 0x60, 0x98, 0xC6, 0x09, 0x21, 0x4C, 0xD8
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 246;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t media_sdcard_standin_72(uint8_t x)
{
	return (uint8_t)(x * 62 + 172);
}

/* Stand-in table 73. */
static const uint8_t media_sdcard_table_73[8] = {
	0x29, 0x2E, 0x6D, 0xE6, 0xA8, 0xDC, 0xA4, 0xD5
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 27;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t media_sdcard_standin_75(uint8_t x)
{
	return (uint8_t)(x * 61 + 3);
}

/* Stand-in table 76. */
static const uint8_t media_sdcard_table_76[8] = {
	0x2F, 0x3E, 0x00, 0x07, 0x5B, 0x23, 0x00, 0xFC
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}
