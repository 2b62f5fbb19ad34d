/*
 * malloc.c - stand-in
 *
 * Stand-in for cores/mirubo/malloc.c. The real file is a small heap
 * allocator for the board's RAM, part of the shared core of the Mirubo
 * boards. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t malloc_table_1[8] = {
	0x70, 0x2D, 0xA9, 0xFD, 0xF1, 0x75, 0x2B, 0xB4
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 27;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t malloc_standin_3(uint8_t x)
{
	return (uint8_t)(x * 69 + 98);
}

/* Stand-in table 4. */
static const uint8_t malloc_table_4[8] = {
	0xEE, 0x78, 0x40, 0x5C, 0xA8, 0x67, 0xA9, 0x75
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 91;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t malloc_standin_6(uint8_t x)
{
	return (uint8_t)(x * 95 + 87);
}

/* Stand-in table 7. */
static const uint8_t malloc_table_7[8] = {
	0x43, 0x06, 0x02, 0xC2, 0xDF, 0xCB, 0x3E, 0x0C
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 167;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t malloc_standin_9(uint8_t x)
{
	return (uint8_t)(x * 18 + 17);
}

/* Stand-in table 10. */
static const uint8_t malloc_table_10[8] = {
	0xF7, 0x66, 0x4E, 0x4B, 0xBD, 0x83, 0x2E, 0x18
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 46;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t malloc_standin_12(uint8_t x)
{
	return (uint8_t)(x * 35 + 158);
}

/* Stand-in table 13. */
static const uint8_t malloc_table_13[8] = {
	0x1A, 0xDB, 0x40, 0x81, 0xC6, 0xFB, 0x51, 0x25
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 135;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t malloc_standin_15(uint8_t x)
{
	return (uint8_t)(x * 84 + 133);
}

/* Stand-in table 16. */
static const uint8_t malloc_table_16[8] = {
	0xD4, 0xEE, 0xF8, 0x32, 0x60, 0xA7, 0x20, 0x80
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 93;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t malloc_standin_18(uint8_t x)
{
	return (uint8_t)(x * 2 + 32);
}

/* Stand-in table 19. */
static const uint8_t malloc_table_19[8] = {
	0x2F, 0xA8, 0xB2, 0x54, 0xE1, 0x03, 0x8F, 0xD3
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 25;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t malloc_standin_21(uint8_t x)
{
	return (uint8_t)(x * 29 + 44);
}

/* Stand-in table 22. */
static const uint8_t malloc_table_22[8] = {
	0x4B, 0x44, 0x18, 0x81, 0xB9, 0xE5, 0xBA, 0xC8
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t malloc_standin_24(uint8_t x)
{
	return (uint8_t)(x * 16 + 231);
}

/* Stand-in table 25. */
static const uint8_t malloc_table_25[8] = {
	0x2F, 0xBD, 0xD4, 0x90, 0x82, 0x86, 0x9A, 0x4A
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 39;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t malloc_standin_27(uint8_t x)
{
	return (uint8_t)(x * 21 + 169);
}

/* Stand-in table 28. */
static const uint8_t malloc_table_28[8] = {
	0x28, 0xEC, 0xAD, 0xB6, 0xF0, 0xE8, 0x85, 0x3C
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 255;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t malloc_standin_30(uint8_t x)
{
	return (uint8_t)(x * 97 + 62);
}

/* Stand-in table 31. */
static const uint8_t malloc_table_31[8] = {
	0x8B, 0x7B, 0x54, 0x45, 0x12, 0xFA, 0xF3, 0x46
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 156;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t malloc_standin_33(uint8_t x)
{
	return (uint8_t)(x * 80 + 189);
}

/* Stand-in table 34. */
static const uint8_t malloc_table_34[8] = {
	0xF2, 0x36, 0x34, 0x42, 0xF0, 0x09, 0x13, 0xB8
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 140;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t malloc_standin_36(uint8_t x)
{
	return (uint8_t)(x * 63 + 130);
}

/* Stand-in table 37. */
static const uint8_t malloc_table_37[8] = {
	0x4B, 0xD2, 0x4D, 0x4D, 0x99, 0x7C, 0x0F, 0xF1
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t malloc_standin_39(uint8_t x)
{
	return (uint8_t)(x * 96 + 161);
}

/* Stand-in table 40. */
static const uint8_t malloc_table_40[8] = {
	0x5F, 0xB7, 0xAC, 0x10, 0x89, 0x6C, 0xB7, 0x0F
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 50;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t malloc_standin_42(uint8_t x)
{
	return (uint8_t)(x * 30 + 201);
}

/* Stand-in table 43. */
static const uint8_t malloc_table_43[8] = {
	0x5D, 0x39, 0x25, 0x18, 0x71, 0xEF, 0x09, 0x32
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 142;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t malloc_standin_45(uint8_t x)
{
	return (uint8_t)(x * 55 + 117);
}

/* Stand-in table 46. */
static const uint8_t malloc_table_46[8] = {
	0xBF, 0x51, 0xFB, 0xAD, 0xF1, 0xA5, 0x4C, 0x31
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 191;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t malloc_standin_48(uint8_t x)
{
	return (uint8_t)(x * 72 + 115);
}

/* Stand-in table 49. */
static const uint8_t malloc_table_49[8] = {
	0x91, 0xC1, 0x50, 0x11, 0x4A, 0x23, 0x43, 0x8F
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t malloc_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}
