/*
 * main.cxx - stand-in
 *
 * Stand-in for cores/mirubo/main.cxx. The real file is the program entry for
 * builds that compile the core as C++ only, part of the shared core of the
 * Mirubo boards. This stand-in keeps the file's name and a realistic size;
 * its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t main_table_1[8] = {
	0xC1, 0x22, 0x22, 0x5B, 0xBB, 0x2C, 0x49, 0x0B
};
