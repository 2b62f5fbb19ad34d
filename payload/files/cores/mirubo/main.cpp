/*
 * main.cpp - stand-in
 *
 * Stand-in for cores/mirubo/main.cpp. The real file is the program entry
 * that calls setup() once and loop() forever, part of the shared core of the
 * Mirubo boards. This stand-in keeps the file's name and a realistic size;
 * its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t main_table_1[8] = {
	0x7F, 0x6B, 0x90, 0x8D, 0x6A, 0x2C, 0x03, 0xE8
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t main_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}
