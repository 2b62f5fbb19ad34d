/*
 * WMath.cpp - stand-in
 *
 * Stand-in for cores/mirubo/WMath.cpp. The real file is random(),
 * randomSeed() and map(), part of the shared core of the Mirubo boards. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t wmath_table_1[8] = {
	0x22, 0xAC, 0x0A, 0x03, 0xA1, 0x7B, 0xC6, 0x2F
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t wmath_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 79;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t wmath_standin_3(uint8_t x)
{
	return (uint8_t)(x * 13 + 31);
}

/* Stand-in table 4. */
static const uint8_t wmath_table_4[8] = {
	0xA9, 0x57, 0x6E, 0x52, 0xB7, 0x4F, 0xF0, 0xA4
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t wmath_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 74;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t wmath_standin_6(uint8_t x)
{
	return (uint8_t)(x * 22 + 247);
}

/* Stand-in table 7. */
static const uint8_t wmath_table_7[8] = {
	0xE6, 0xF5, 0xB7, 0xB0, 0x73, 0xAA, 0x45, 0x1C
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t wmath_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 47;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t wmath_standin_9(uint8_t x)
{
	return (uint8_t)(x * 81 + 66);
}
