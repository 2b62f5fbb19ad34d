/*
 * Print.cpp - stand-in
 *
 * Stand-in for cores/mirubo/Print.cpp. The real file is print() and
 * println() for numbers and text, part of the shared core of the Mirubo
 * boards. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t print_table_1[8] = {
	0x98, 0xA2, 0x68, 0x43, 0x5F, 0x95, 0x62, 0x69
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t print_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 178;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t print_standin_3(uint8_t x)
{
	return (uint8_t)(x * 35 + 229);
}

/* Stand-in table 4. */
static const uint8_t print_table_4[8] = {
	0xF9, 0xD0, 0x4E, 0x98, 0xC2, 0xCF, 0x07, 0xE9
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t print_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t print_standin_6(uint8_t x)
{
	return (uint8_t)(x * 27 + 97);
}

/* Stand-in table 7. */
static const uint8_t print_table_7[8] = {
	0x2E, 0x11, 0x63, 0xFD, 0x22, 0x97, 0x0A, 0xD6
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t print_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 190;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t print_standin_9(uint8_t x)
{
	return (uint8_t)(x * 29 + 14);
}

/* Stand-in table 10. */
static const uint8_t print_table_10[8] = {
	0x9B, 0xEC, 0xA6, 0xEE, 0xB0, 0xBB, 0x98, 0xE4
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t print_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 58;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t print_standin_12(uint8_t x)
{
	return (uint8_t)(x * 37 + 186);
}

/* Stand-in table 13. */
static const uint8_t print_table_13[8] = {
	0x97, 0x32, 0xB7, 0x8D, 0x11, 0xB9, 0xC1, 0x98
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t print_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 131;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t print_standin_15(uint8_t x)
{
	return (uint8_t)(x * 96 + 15);
}

/* Stand-in table 16. */
static const uint8_t print_table_16[8] = {
	0x7F, 0xC5, 0x78, 0xA6, 0xFB, 0x39, 0x0A, 0x71
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t print_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 81;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t print_standin_18(uint8_t x)
{
	return (uint8_t)(x * 71 + 188);
}

/* Stand-in table 19. */
static const uint8_t print_table_19[8] = {
	0xC2, 0xB8, 0x16, 0xB8, 0xEA, 0x27, 0x9A, 0x95
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t print_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 232;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t print_standin_21(uint8_t x)
{
	return (uint8_t)(x * 27 + 35);
}

/* Stand-in table 22. */
static const uint8_t print_table_22[8] = {
	0x2B, 0x71, 0x85, 0x77, 0x85, 0x96, 0xF1, 0x3F
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t print_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 227;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t print_standin_24(uint8_t x)
{
	return (uint8_t)(x * 43 + 12);
}

/* Stand-in table 25. */
static const uint8_t print_table_25[8] = {
	0x6D, 0xF6, 0x05, 0xF5, 0xC1, 0xF8, 0x44, 0xF6
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t print_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 175;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t print_standin_27(uint8_t x)
{
	return (uint8_t)(x * 71 + 237);
}

/* Stand-in table 28. */
static const uint8_t print_table_28[8] = {
	0xB9, 0x51, 0x71, 0x36, 0xA0, 0x03, 0xA3, 0x52
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t print_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 208;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t print_standin_30(uint8_t x)
{
	return (uint8_t)(x * 55 + 155);
}

/* Stand-in table 31. */
static const uint8_t print_table_31[8] = {
	0x98, 0x9E, 0x1E, 0xA3, 0xF8, 0xF8, 0x48, 0xA6
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t print_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 83;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t print_standin_33(uint8_t x)
{
	return (uint8_t)(x * 74 + 214);
}

/* Stand-in table 34. */
static const uint8_t print_table_34[8] = {
	0xC9, 0x1F, 0x14, 0x94, 0x9F, 0x24, 0x24, 0x1C
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t print_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 6;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t print_standin_36(uint8_t x)
{
	return (uint8_t)(x * 37 + 169);
}
