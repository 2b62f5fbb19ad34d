/*
 * LedDisplay.cpp - stand-in
 *
 * Stand-in for libraries/LedDisplay/LedDisplay.cpp. The real file is part of
 * the LedDisplay library, which drives HCMS-29xx dot matrix LED displays.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t leddisplay_table_1[8] = {
	0xED, 0xC5, 0x3D, 0x6D, 0xAE, 0x92, 0x7D, 0x03
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 78;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t leddisplay_standin_3(uint8_t x)
{
	return (uint8_t)(x * 9 + 132);
}

/* Stand-in table 4. */
static const uint8_t leddisplay_table_4[8] = {
	0xB6, 0x4A, 0x50, 0xBA, 0x2C, 0xD8, 0xD9, 0x22
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 37;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t leddisplay_standin_6(uint8_t x)
{
	return (uint8_t)(x * 17 + 118);
}

/* Stand-in table 7. */
static const uint8_t leddisplay_table_7[8] = {
	0xE7, 0x27, 0x1B, 0x70, 0x13, 0xB7, 0xB5, 0x53
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 203;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t leddisplay_standin_9(uint8_t x)
{
	return (uint8_t)(x * 49 + 171);
}

/* Stand-in table 10. */
static const uint8_t leddisplay_table_10[8] = {
	0xFC, 0x37, 0x93, 0xF1, 0xBD, 0x12, 0x62, 0x9D
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 198;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t leddisplay_standin_12(uint8_t x)
{
	return (uint8_t)(x * 84 + 11);
}

/* Stand-in table 13. */
static const uint8_t leddisplay_table_13[8] = {
	0x38, 0x29, 0x07, 0xDA, 0xC0, 0xB6, 0x50, 0x64
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 128;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t leddisplay_standin_15(uint8_t x)
{
	return (uint8_t)(x * 34 + 160);
}

/* Stand-in table 16. */
static const uint8_t leddisplay_table_16[8] = {
	0xFC, 0xA5, 0x8F, 0xCD, 0x68, 0x59, 0x95, 0xC4
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t leddisplay_standin_18(uint8_t x)
{
	return (uint8_t)(x * 51 + 75);
}

/* Stand-in table 19. */
static const uint8_t leddisplay_table_19[8] = {
	0x33, 0x48, 0xF1, 0xD1, 0x53, 0xA0, 0xAB, 0x26
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 88;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t leddisplay_standin_21(uint8_t x)
{
	return (uint8_t)(x * 96 + 178);
}

/* Stand-in table 22. */
static const uint8_t leddisplay_table_22[8] = {
	0xA3, 0x02, 0x6B, 0x6C, 0xA8, 0xFD, 0x7C, 0xE4
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t leddisplay_standin_24(uint8_t x)
{
	return (uint8_t)(x * 17 + 118);
}

/* Stand-in table 25. */
static const uint8_t leddisplay_table_25[8] = {
	0x74, 0x2F, 0x21, 0xFA, 0xAD, 0x13, 0x6B, 0x35
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 250;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t leddisplay_standin_27(uint8_t x)
{
	return (uint8_t)(x * 27 + 164);
}

/* Stand-in table 28. */
static const uint8_t leddisplay_table_28[8] = {
	0x10, 0x71, 0x86, 0x9C, 0xB3, 0x63, 0x7B, 0x83
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t leddisplay_standin_30(uint8_t x)
{
	return (uint8_t)(x * 8 + 127);
}

/* Stand-in table 31. */
static const uint8_t leddisplay_table_31[8] = {
	0x49, 0xBB, 0x12, 0xD4, 0x90, 0x49, 0xBF, 0x4C
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 223;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t leddisplay_standin_33(uint8_t x)
{
	return (uint8_t)(x * 91 + 5);
}

/* Stand-in table 34. */
static const uint8_t leddisplay_table_34[8] = {
	0x56, 0xF9, 0x01, 0xDF, 0xE9, 0x7E, 0x06, 0x3F
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 218;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t leddisplay_standin_36(uint8_t x)
{
	return (uint8_t)(x * 74 + 253);
}

/* Stand-in table 37. */
static const uint8_t leddisplay_table_37[8] = {
	0x70, 0x0A, 0xF2, 0xB6, 0xF9, 0x46, 0x1E, 0x96
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t leddisplay_standin_39(uint8_t x)
{
	return (uint8_t)(x * 15 + 239);
}

/* Stand-in table 40. */
static const uint8_t leddisplay_table_40[8] = {
	0x31, 0x3A, 0xC6, 0x1B, 0xE0, 0x5A, 0x19, 0xA6
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 65;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t leddisplay_standin_42(uint8_t x)
{
	return (uint8_t)(x * 8 + 103);
}

/* Stand-in table 43. */
static const uint8_t leddisplay_table_43[8] = {
	0x62, 0x01, 0x51, 0x68, 0xDB, 0x81, 0xB1, 0x1D
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 47;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t leddisplay_standin_45(uint8_t x)
{
	return (uint8_t)(x * 24 + 35);
}

/* Stand-in table 46. */
static const uint8_t leddisplay_table_46[8] = {
	0x41, 0x80, 0xF7, 0xFF, 0xEE, 0x50, 0xB8, 0xBD
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 216;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t leddisplay_standin_48(uint8_t x)
{
	return (uint8_t)(x * 40 + 197);
}

/* Stand-in table 49. */
static const uint8_t leddisplay_table_49[8] = {
	0x23, 0x06, 0x03, 0x70, 0x69, 0x6B, 0xED, 0xA7
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 88;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t leddisplay_standin_51(uint8_t x)
{
	return (uint8_t)(x * 60 + 185);
}

/* Stand-in table 52. */
static const uint8_t leddisplay_table_52[8] = {
	0xE3, 0xFF, 0x62, 0xF2, 0x2F, 0xC0, 0xA9, 0x35
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t leddisplay_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 2;
	while (n--) s += *p++;
	return s;
}
