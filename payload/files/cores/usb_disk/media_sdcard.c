/*
 * media_sdcard.c - stand-in
 *
 * Stand-in for cores/usb_disk/media_sdcard.c. The real file is the disk
 * type's storage on an SD card, part of the disk and keyboard USB type. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t media_sdcard_table_1[8] = {
	0x2D, 0x87, 0xB7, 0x51, 0x6E, 0x7B, 0xE8, 0x17
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 244;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t media_sdcard_standin_3(uint8_t x)
{
	return (uint8_t)(x * 31 + 35);
}

/* Stand-in table 4. */
static const uint8_t media_sdcard_table_4[8] = {
	0x93, 0x79, 0xBF, 0x8B, 0xEC, 0xFB, 0x9B, 0xE2
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t media_sdcard_standin_6(uint8_t x)
{
	return (uint8_t)(x * 34 + 227);
}

/* Stand-in table 7. */
static const uint8_t media_sdcard_table_7[8] = {
	0x38, 0xD1, 0x06, 0x03, 0xCB, 0x2E, 0xD5, 0xD1
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 111;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t media_sdcard_standin_9(uint8_t x)
{
	return (uint8_t)(x * 34 + 113);
}

/* Stand-in table 10. */
static const uint8_t media_sdcard_table_10[8] = {
	0xA7, 0xAD, 0x61, 0xED, 0xB4, 0xB7, 0x0C, 0xD4
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 175;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t media_sdcard_standin_12(uint8_t x)
{
	return (uint8_t)(x * 68 + 67);
}

/* Stand-in table 13. */
static const uint8_t media_sdcard_table_13[8] = {
	0x49, 0xE0, 0x5A, 0x33, 0x9D, 0x9B, 0x9C, 0x4B
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 62;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t media_sdcard_standin_15(uint8_t x)
{
	return (uint8_t)(x * 30 + 117);
}

/* Stand-in table 16. */
static const uint8_t media_sdcard_table_16[8] = {
	0x5D, 0x7A, 0x33, 0x81, 0x88, 0x64, 0x5B, 0x4E
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 50;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t media_sdcard_standin_18(uint8_t x)
{
	return (uint8_t)(x * 10 + 163);
}

/* Stand-in table 19. */
static const uint8_t media_sdcard_table_19[8] = {
	0x01, 0x01, 0x94, 0xF8, 0xA9, 0x90, 0xE1, 0xAD
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t media_sdcard_standin_21(uint8_t x)
{
	return (uint8_t)(x * 56 + 199);
}

/* Stand-in table 22. */
static const uint8_t media_sdcard_table_22[8] = {
	0xCE, 0x94, 0x7E, 0x76, 0x52, 0xFA, 0x01, 0x71
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t media_sdcard_standin_24(uint8_t x)
{
	return (uint8_t)(x * 2 + 186);
}

/* Stand-in table 25. */
static const uint8_t media_sdcard_table_25[8] = {
	0x9B, 0x57, 0xE1, 0xD3, 0x66, 0x10, 0x5F, 0xBE
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 249;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t media_sdcard_standin_27(uint8_t x)
{
	return (uint8_t)(x * 53 + 104);
}

/* Stand-in table 28. */
static const uint8_t media_sdcard_table_28[8] = {
	0xD7, 0x16, 0xB0, 0x5B, 0x7F, 0x90, 0x7F, 0x4A
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 231;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t media_sdcard_standin_30(uint8_t x)
{
	return (uint8_t)(x * 5 + 172);
}

/* Stand-in table 31. */
static const uint8_t media_sdcard_table_31[8] = {
	0x66, 0x19, 0xD4, 0x81, 0x47, 0xAE, 0x89, 0xA9
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 145;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t media_sdcard_standin_33(uint8_t x)
{
	return (uint8_t)(x * 91 + 129);
}

/* Stand-in table 34. */
static const uint8_t media_sdcard_table_34[8] = {
	0x05, 0xD4, 0x9E, 0xB4, 0xEF, 0xB5, 0x81, 0x64
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t media_sdcard_standin_36(uint8_t x)
{
	return (uint8_t)(x * 54 + 27);
}

/* Stand-in table 37. */
static const uint8_t media_sdcard_table_37[8] = {
	0x08, 0xA1, 0xAB, 0xEA, 0x9F, 0x42, 0xB5, 0x74
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 116;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t media_sdcard_standin_39(uint8_t x)
{
	return (uint8_t)(x * 3 + 186);
}

/* Stand-in table 40. */
static const uint8_t media_sdcard_table_40[8] = {
	0x64, 0x07, 0x08, 0x16, 0xE8, 0xF5, 0x08, 0x94
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 181;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t media_sdcard_standin_42(uint8_t x)
{
	return (uint8_t)(x * 25 + 8);
}

/* Stand-in table 43. */
static const uint8_t media_sdcard_table_43[8] = {
	0x3E, 0x57, 0x88, 0x38, 0xF0, 0x17, 0xB4, 0x02
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t media_sdcard_standin_45(uint8_t x)
{
	return (uint8_t)(x * 68 + 99);
}

/* Stand-in table 46. */
static const uint8_t media_sdcard_table_46[8] = {
	0xB6, 0xF5, 0xAF, 0x45, 0xE3, 0x12, 0xC3, 0x83
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 75;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t media_sdcard_standin_48(uint8_t x)
{
	return (uint8_t)(x * 48 + 215);
}

/* Stand-in table 49. */
static const uint8_t media_sdcard_table_49[8] = {
	0x3B, 0x8D, 0x59, 0x88, 0x5F, 0x82, 0x65, 0x5B
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 85;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t media_sdcard_standin_51(uint8_t x)
{
	return (uint8_t)(x * 38 + 75);
}

/* Stand-in table 52. */
static const uint8_t media_sdcard_table_52[8] = {
	0x8B, 0x1A, 0x64, 0xC3, 0xBB, 0x07, 0xEA, 0x7B
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 80;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t media_sdcard_standin_54(uint8_t x)
{
	return (uint8_t)(x * 47 + 57);
}

/* Stand-in table 55. */
static const uint8_t media_sdcard_table_55[8] = {
	0x92, 0x5F, 0x26, 0xA6, 0xEB, 0xCE, 0xEA, 0x06
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 15;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t media_sdcard_standin_57(uint8_t x)
{
	return (uint8_t)(x * 65 + 176);
}

/* Stand-in table 58. */
static const uint8_t media_sdcard_table_58[8] = {
	0x83, 0x65, 0x85, 0x51, 0xE3, 0xDE, 0xE9, 0x63
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t media_sdcard_standin_60(uint8_t x)
{
	return (uint8_t)(x * 49 + 9);
}

/* Stand-in table 61. */
static const uint8_t media_sdcard_table_61[8] = {
	0xF9, 0xCA, 0x5C, 0xAE, 0x79, 0x1B, 0xCB, 0xAE
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 146;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t media_sdcard_standin_63(uint8_t x)
{
	return (uint8_t)(x * 47 + 186);
}

/* Stand-in table 64. */
static const uint8_t media_sdcard_table_64[8] = {
	0xC6, 0x66, 0xE2, 0xF5, 0x35, 0x76, 0x18, 0xEB
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 52;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t media_sdcard_standin_66(uint8_t x)
{
	return (uint8_t)(x * 84 + 170);
}

/* Stand-in table 67. */
static const uint8_t media_sdcard_table_67[8] = {
	0x3D, 0xF8, 0x88, 0x66, 0xBE, 0x6F, 0x3A, 0xC0
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 151;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t media_sdcard_standin_69(uint8_t x)
{
	return (uint8_t)(x * 17 + 214);
}

/* Stand-in table 70. */
static const uint8_t media_sdcard_table_70[8] = {
	0x6E, 0xE5, 0xAD, 0x79, 0xF1, 0x58, 0xCB, 0xB2
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 134;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t media_sdcard_standin_72(uint8_t x)
{
	return (uint8_t)(x * 24 + 254);
}

/* Stand-in table 73. */
static const uint8_t media_sdcard_table_73[8] = {
	0xA1, 0x9E, 0xD3, 0x22, 0x91, 0x8F, 0xC3, 0xAC
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t media_sdcard_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 129;
	while (n--) s += *p++;
	return s;
}
