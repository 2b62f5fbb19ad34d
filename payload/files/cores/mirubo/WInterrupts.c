/*
 * WInterrupts.c - stand-in
 *
 * Stand-in for cores/mirubo/WInterrupts.c. The real file is
 * attachInterrupt() and detachInterrupt(), part of the shared core of the
 * Mirubo boards. This stand-in keeps the file's name and a realistic size;
 * its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t winterrupts_table_1[8] = {
	0xF0, 0x25, 0x87, 0xDB, 0x70, 0xA0, 0xDF, 0x67
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 26;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t winterrupts_standin_3(uint8_t x)
{
	return (uint8_t)(x * 88 + 98);
}

/* Stand-in table 4. */
static const uint8_t winterrupts_table_4[8] = {
	0x55, 0x31, 0xCE, 0x99, 0xE5, 0x0F, 0xD6, 0x42
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t winterrupts_standin_6(uint8_t x)
{
	return (uint8_t)(x * 58 + 106);
}

/* Stand-in table 7. */
static const uint8_t winterrupts_table_7[8] = {
	0x09, 0x96, 0x4B, 0x46, 0xEC, 0x61, 0x56, 0xB5
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t winterrupts_standin_9(uint8_t x)
{
	return (uint8_t)(x * 85 + 3);
}

/* Stand-in table 10. */
static const uint8_t winterrupts_table_10[8] = {
	0x32, 0xCE, 0xAA, 0xA5, 0xF9, 0x32, 0xE9, 0x2E
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 136;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t winterrupts_standin_12(uint8_t x)
{
	return (uint8_t)(x * 92 + 46);
}

/* Stand-in table 13. */
static const uint8_t winterrupts_table_13[8] = {
	0x1D, 0x44, 0x99, 0x80, 0xFB, 0x1C, 0x94, 0xEA
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 29;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t winterrupts_standin_15(uint8_t x)
{
	return (uint8_t)(x * 67 + 133);
}

/* Stand-in table 16. */
static const uint8_t winterrupts_table_16[8] = {
	0x97, 0x84, 0xDC, 0xFE, 0xF7, 0x23, 0x9D, 0xFC
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 133;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t winterrupts_standin_18(uint8_t x)
{
	return (uint8_t)(x * 7 + 121);
}

/* Stand-in table 19. */
static const uint8_t winterrupts_table_19[8] = {
	0x65, 0x07, 0x2B, 0x6F, 0xEF, 0xB7, 0x7A, 0xCA
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 213;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t winterrupts_standin_21(uint8_t x)
{
	return (uint8_t)(x * 35 + 1);
}

/* Stand-in table 22. */
static const uint8_t winterrupts_table_22[8] = {
	0x14, 0x15, 0xA7, 0x6B, 0xC1, 0x24, 0xF9, 0xC0
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t winterrupts_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 227;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t winterrupts_standin_24(uint8_t x)
{
	return (uint8_t)(x * 50 + 206);
}
