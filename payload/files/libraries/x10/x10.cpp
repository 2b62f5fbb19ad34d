/*
 * x10.cpp - stand-in
 *
 * Stand-in for libraries/x10/x10.cpp. The real file is part of the x10
 * library, which sends X10 power line commands through a PL513 or TW523
 * interface. This stand-in keeps the file's name and a realistic size; its
 * body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t x10_table_1[8] = {
	0x0F, 0x98, 0x11, 0x24, 0x2D, 0x4C, 0x4C, 0x7F
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 219;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t x10_standin_3(uint8_t x)
{
	return (uint8_t)(x * 73 + 18);
}

/* Stand-in table 4. */
static const uint8_t x10_table_4[8] = {
	0x46, 0xD6, 0x89, 0x2B, 0xB9, 0xC1, 0xE4, 0xB8
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 123;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t x10_standin_6(uint8_t x)
{
	return (uint8_t)(x * 48 + 51);
}

/* Stand-in table 7. */
static const uint8_t x10_table_7[8] = {
	0xF4, 0x2F, 0x67, 0x1D, 0xA0, 0xFB, 0x20, 0xC3
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 230;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t x10_standin_9(uint8_t x)
{
	return (uint8_t)(x * 70 + 11);
}

/* Stand-in table 10. */
static const uint8_t x10_table_10[8] = {
	0xDD, 0x30, 0x7D, 0x44, 0x59, 0x82, 0x81, 0x89
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 117;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t x10_standin_12(uint8_t x)
{
	return (uint8_t)(x * 44 + 34);
}

/* Stand-in table 13. */
static const uint8_t x10_table_13[8] = {
	0x3D, 0x63, 0x82, 0x83, 0x26, 0x94, 0xE1, 0xF8
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t x10_standin_15(uint8_t x)
{
	return (uint8_t)(x * 72 + 3);
}

/* Stand-in table 16. */
static const uint8_t x10_table_16[8] = {
	0x6E, 0xF5, 0x41, 0xDB, 0x80, 0xC2, 0x1F, 0xEA
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 228;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t x10_standin_18(uint8_t x)
{
	return (uint8_t)(x * 8 + 152);
}

/* Stand-in table 19. */
static const uint8_t x10_table_19[8] = {
	0x4E, 0x98, 0x8D, 0xAC, 0x99, 0x24, 0x12, 0x06
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t x10_standin_21(uint8_t x)
{
	return (uint8_t)(x * 25 + 53);
}

/* Stand-in table 22. */
static const uint8_t x10_table_22[8] = {
	0x54, 0x5D, 0xDB, 0xB2, 0xAD, 0xD0, 0x60, 0xF1
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t x10_standin_24(uint8_t x)
{
	return (uint8_t)(x * 31 + 55);
}

/* Stand-in table 25. */
static const uint8_t x10_table_25[8] = {
	0x61, 0x66, 0x33, 0x02, 0x8D, 0x34, 0x65, 0xAE
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 219;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t x10_standin_27(uint8_t x)
{
	return (uint8_t)(x * 41 + 147);
}

/* Stand-in table 28. */
static const uint8_t x10_table_28[8] = {
	0x9F, 0x03, 0x84, 0x98, 0x35, 0xD8, 0xE2, 0x18
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t x10_standin_30(uint8_t x)
{
	return (uint8_t)(x * 59 + 96);
}

/* Stand-in table 31. */
static const uint8_t x10_table_31[8] = {
	0xAD, 0xED, 0x9C, 0x1E, 0x22, 0x9E, 0x35, 0x83
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 153;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t x10_standin_33(uint8_t x)
{
	return (uint8_t)(x * 21 + 82);
}

/* Stand-in table 34. */
static const uint8_t x10_table_34[8] = {
	0x3D, 0x54, 0x2C, 0xED, 0x8E, 0xD0, 0x59, 0xC6
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 195;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t x10_standin_36(uint8_t x)
{
	return (uint8_t)(x * 89 + 79);
}

/* Stand-in table 37. */
static const uint8_t x10_table_37[8] = {
	0x7D, 0xDC, 0x20, 0x18, 0x2B, 0x0E, 0x93, 0xDC
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 100;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t x10_standin_39(uint8_t x)
{
	return (uint8_t)(x * 29 + 57);
}

/* Stand-in table 40. */
static const uint8_t x10_table_40[8] = {
	0x4B, 0xBA, 0xAB, 0x61, 0xF5, 0x66, 0x07, 0x94
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t x10_standin_42(uint8_t x)
{
	return (uint8_t)(x * 15 + 36);
}

/* Stand-in table 43. */
static const uint8_t x10_table_43[8] = {
	0x1B, 0xC0, 0xB3, 0x3D, 0xF4, 0x5A, 0x58, 0xB4
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 19;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t x10_standin_45(uint8_t x)
{
	return (uint8_t)(x * 52 + 93);
}

/* Stand-in table 46. */
static const uint8_t x10_table_46[8] = {
	0x92, 0x90, 0xAD, 0x85, 0xBA, 0xAC, 0x49, 0x80
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 136;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t x10_standin_48(uint8_t x)
{
	return (uint8_t)(x * 12 + 140);
}

/* Stand-in table 49. */
static const uint8_t x10_table_49[8] = {
	0x5B, 0x03, 0x2D, 0x78, 0xD7, 0x19, 0x4D, 0xE3
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 108;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t x10_standin_51(uint8_t x)
{
	return (uint8_t)(x * 65 + 33);
}

/* Stand-in table 52. */
static const uint8_t x10_table_52[8] = {
	0x97, 0xF8, 0xD0, 0x9D, 0x97, 0xBA, 0x63, 0x12
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t x10_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 186;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t x10_standin_54(uint8_t x)
{
	return (uint8_t)(x * 31 + 33);
}
