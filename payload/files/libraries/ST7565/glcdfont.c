/*
 * glcdfont.c - stand-in
 *
 * Stand-in for libraries/ST7565/glcdfont.c. The real file is part of the
 * ST7565 library, which drives graphic LCDs with the ST7565 controller. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t glcdfont_table_1[8] = {
	0x0C, 0x66, 0xFE, 0x2E, 0xF4, 0x59, 0x56, 0xBC
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 88;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t glcdfont_standin_3(uint8_t x)
{
	return (uint8_t)(x * 74 + 206);
}

/* Stand-in table 4. */
static const uint8_t glcdfont_table_4[8] = {
	0x98, 0xD0, 0x92, 0x42, 0xF2, 0x99, 0xED, 0x29
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 69;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t glcdfont_standin_6(uint8_t x)
{
	return (uint8_t)(x * 38 + 238);
}

/* Stand-in table 7. */
static const uint8_t glcdfont_table_7[8] = {
	0xD5, 0xD8, 0xF0, 0x6B, 0x18, 0xC5, 0x2E, 0xB3
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t glcdfont_standin_9(uint8_t x)
{
	return (uint8_t)(x * 25 + 177);
}

/* Stand-in table 10. */
static const uint8_t glcdfont_table_10[8] = {
	0xA1, 0x8B, 0x9F, 0xBE, 0xC1, 0x8E, 0xF9, 0xA8
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 72;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t glcdfont_standin_12(uint8_t x)
{
	return (uint8_t)(x * 61 + 28);
}

/* Stand-in table 13. */
static const uint8_t glcdfont_table_13[8] = {
	0xC6, 0xAE, 0x70, 0x60, 0x96, 0x9A, 0xA4, 0x83
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t glcdfont_standin_15(uint8_t x)
{
	return (uint8_t)(x * 71 + 165);
}

/* Stand-in table 16. */
static const uint8_t glcdfont_table_16[8] = {
	0x30, 0xAF, 0x38, 0x0F, 0x15, 0xB8, 0xF1, 0xD8
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 15;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t glcdfont_standin_18(uint8_t x)
{
	return (uint8_t)(x * 40 + 3);
}

/* Stand-in table 19. */
static const uint8_t glcdfont_table_19[8] = {
	0x2A, 0x06, 0x61, 0x5D, 0xD6, 0x43, 0x5A, 0x8A
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t glcdfont_standin_21(uint8_t x)
{
	return (uint8_t)(x * 51 + 181);
}

/* Stand-in table 22. */
static const uint8_t glcdfont_table_22[8] = {
	0x7F, 0x84, 0xBB, 0xDD, 0xA3, 0xD3, 0x5D, 0xF9
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 70;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t glcdfont_standin_24(uint8_t x)
{
	return (uint8_t)(x * 97 + 204);
}

/* Stand-in table 25. */
static const uint8_t glcdfont_table_25[8] = {
	0x6A, 0xC3, 0x11, 0x89, 0xE2, 0x3B, 0xD3, 0xA0
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 255;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t glcdfont_standin_27(uint8_t x)
{
	return (uint8_t)(x * 79 + 136);
}

/* Stand-in table 28. */
static const uint8_t glcdfont_table_28[8] = {
	0xC4, 0x50, 0xA9, 0x10, 0x27, 0xDC, 0x8F, 0x93
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t glcdfont_standin_30(uint8_t x)
{
	return (uint8_t)(x * 52 + 197);
}

/* Stand-in table 31. */
static const uint8_t glcdfont_table_31[8] = {
	0x7B, 0x63, 0xF4, 0xF4, 0xAB, 0xB3, 0x26, 0xE6
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 205;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t glcdfont_standin_33(uint8_t x)
{
	return (uint8_t)(x * 12 + 207);
}

/* Stand-in table 34. */
static const uint8_t glcdfont_table_34[8] = {
	0xE3, 0xF9, 0x82, 0x25, 0x2D, 0x6A, 0xE6, 0x71
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 92;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t glcdfont_standin_36(uint8_t x)
{
	return (uint8_t)(x * 8 + 83);
}

/* Stand-in table 37. */
static const uint8_t glcdfont_table_37[8] = {
	0x2B, 0xF0, 0x19, 0x30, 0xC0, 0xE4, 0x19, 0x5B
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 235;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t glcdfont_standin_39(uint8_t x)
{
	return (uint8_t)(x * 97 + 199);
}

/* Stand-in table 40. */
static const uint8_t glcdfont_table_40[8] = {
	0x01, 0xED, 0xAF, 0x5D, 0x56, 0x35, 0x01, 0xA0
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 86;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t glcdfont_standin_42(uint8_t x)
{
	return (uint8_t)(x * 53 + 149);
}

/* Stand-in table 43. */
static const uint8_t glcdfont_table_43[8] = {
	0x59, 0xDA, 0xC4, 0x99, 0x6C, 0x71, 0x4F, 0x9E
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t glcdfont_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 88;
	while (n--) s += *p++;
	return s;
}
