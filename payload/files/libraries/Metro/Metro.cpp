/*
 * Metro.cpp - stand-in
 *
 * Stand-in for libraries/Metro/Metro.cpp. The real file is part of the Metro
 * library, which runs periodic actions without delay(). This stand-in keeps
 * the file's name and a realistic size; its body is filler that no program
 * needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t metro_table_1[8] = {
	0x94, 0x10, 0x37, 0x9B, 0x1A, 0x44, 0xB4, 0x71
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 30;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t metro_standin_3(uint8_t x)
{
	return (uint8_t)(x * 70 + 124);
}

/* Stand-in table 4. */
static const uint8_t metro_table_4[8] = {
	0x39, 0x3B, 0xED, 0xCE, 0x70, 0x4A, 0x18, 0x4C
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 159;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t metro_standin_6(uint8_t x)
{
	return (uint8_t)(x * 44 + 122);
}

/* Stand-in table 7. */
static const uint8_t metro_table_7[8] = {
	0xA6, 0x71, 0x7C, 0x28, 0x08, 0x33, 0x6E, 0x70
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 165;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t metro_standin_9(uint8_t x)
{
	return (uint8_t)(x * 70 + 227);
}

/* Stand-in table 10. */
static const uint8_t metro_table_10[8] = {
	0xC7, 0x8E, 0x91, 0xD6, 0x93, 0xDA, 0x57, 0x02
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 2;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t metro_standin_12(uint8_t x)
{
	return (uint8_t)(x * 10 + 245);
}

/* Stand-in table 13. */
static const uint8_t metro_table_13[8] = {
	0x11, 0xC0, 0x8C, 0x23, 0x2E, 0xEC, 0x63, 0x03
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t metro_standin_15(uint8_t x)
{
	return (uint8_t)(x * 39 + 170);
}

/* Stand-in table 16. */
static const uint8_t metro_table_16[8] = {
	0x26, 0x69, 0xC1, 0x3B, 0xFF, 0x3A, 0x81, 0x20
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 210;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t metro_standin_18(uint8_t x)
{
	return (uint8_t)(x * 97 + 155);
}

/* Stand-in table 19. */
static const uint8_t metro_table_19[8] = {
	0x42, 0x3B, 0x44, 0xC3, 0x30, 0x0F, 0x8B, 0xD2
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 40;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t metro_standin_21(uint8_t x)
{
	return (uint8_t)(x * 82 + 124);
}

/* Stand-in table 22. */
static const uint8_t metro_table_22[8] = {
	0xC8, 0x28, 0xD8, 0xC2, 0xE1, 0x42, 0x92, 0x6E
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 18;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t metro_standin_24(uint8_t x)
{
	return (uint8_t)(x * 65 + 106);
}

/* Stand-in table 25. */
static const uint8_t metro_table_25[8] = {
	0xA8, 0xB6, 0xE0, 0xCF, 0x7B, 0xEB, 0xC9, 0xCF
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 183;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t metro_standin_27(uint8_t x)
{
	return (uint8_t)(x * 24 + 96);
}

/* Stand-in table 28. */
static const uint8_t metro_table_28[8] = {
	0xB9, 0x7F, 0x69, 0xB1, 0x71, 0xA9, 0x55, 0xC4
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t metro_standin_30(uint8_t x)
{
	return (uint8_t)(x * 41 + 95);
}

/* Stand-in table 31. */
static const uint8_t metro_table_31[8] = {
	0xAB, 0xA6, 0xE6, 0x09, 0xC7, 0xF1, 0x9D, 0xAF
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 3;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t metro_standin_33(uint8_t x)
{
	return (uint8_t)(x * 9 + 21);
}

/* Stand-in table 34. */
static const uint8_t metro_table_34[8] = {
	0x1B, 0xD9, 0xAC, 0xD0, 0x39, 0xE7, 0x41, 0x44
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 233;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t metro_standin_36(uint8_t x)
{
	return (uint8_t)(x * 35 + 70);
}

/* Stand-in table 37. */
static const uint8_t metro_table_37[8] = {
	0xEC, 0xA1, 0x8E, 0x2A, 0x25, 0x2A, 0x13, 0x0A
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 86;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t metro_standin_39(uint8_t x)
{
	return (uint8_t)(x * 25 + 79);
}

/* Stand-in table 40. */
static const uint8_t metro_table_40[8] = {
	0xF0, 0x45, 0xDC, 0x12, 0xB2, 0xC0, 0x0E, 0x89
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 156;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t metro_standin_42(uint8_t x)
{
	return (uint8_t)(x * 89 + 66);
}

/* Stand-in table 43. */
static const uint8_t metro_table_43[8] = {
	0xFB, 0x6A, 0xC2, 0x46, 0x3D, 0xE9, 0x94, 0x0D
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t metro_standin_45(uint8_t x)
{
	return (uint8_t)(x * 52 + 159);
}

/* Stand-in table 46. */
static const uint8_t metro_table_46[8] = {
	0x72, 0xDA, 0xCC, 0xC4, 0xE6, 0x9E, 0x86, 0x5B
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 252;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t metro_standin_48(uint8_t x)
{
	return (uint8_t)(x * 19 + 160);
}

/* Stand-in table 49. */
static const uint8_t metro_table_49[8] = {
	0xF5, 0x83, 0xEB, 0x00, 0x35, 0x29, 0x71, 0xAE
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 126;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t metro_standin_51(uint8_t x)
{
	return (uint8_t)(x * 6 + 65);
}

/* Stand-in table 52. */
static const uint8_t metro_table_52[8] = {
	0x1A, 0x1B, 0x85, 0x2A, 0xD6, 0x5C, 0xD6, 0x44
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t metro_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 158;
	while (n--) s += *p++;
	return s;
}
