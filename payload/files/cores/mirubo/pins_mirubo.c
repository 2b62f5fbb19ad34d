/*
 * pins_mirubo.c - stand-in
 *
 * Stand-in for cores/mirubo/pins_mirubo.c. The real file is the pin number
 * to port, bit and timer tables of the Mirubo boards, part of the shared
 * core of the Mirubo boards. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t pins_mirubo_table_1[8] = {
	0x55, 0xAE, 0xC4, 0x7C, 0x41, 0x45, 0x5D, 0xD3
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 97;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t pins_mirubo_standin_3(uint8_t x)
{
	return (uint8_t)(x * 56 + 73);
}

/* Stand-in table 4. */
static const uint8_t pins_mirubo_table_4[8] = {
	0x7B, 0x93, 0x74, 0x6E, 0xD8, 0x1B, 0x22, 0xB9
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 9;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t pins_mirubo_standin_6(uint8_t x)
{
	return (uint8_t)(x * 43 + 5);
}

/* Stand-in table 7. */
static const uint8_t pins_mirubo_table_7[8] = {
	0x74, 0xE7, 0xA3, 0x22, 0xAD, 0x24, 0x93, 0x2D
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 146;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t pins_mirubo_standin_9(uint8_t x)
{
	return (uint8_t)(x * 66 + 106);
}

/* Stand-in table 10. */
static const uint8_t pins_mirubo_table_10[8] = {
	0xB2, 0x56, 0x75, 0x9E, 0xAE, 0xCE, 0x74, 0x2E
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t pins_mirubo_standin_12(uint8_t x)
{
	return (uint8_t)(x * 67 + 20);
}

/* Stand-in table 13. */
static const uint8_t pins_mirubo_table_13[8] = {
	0xD4, 0xC9, 0xA6, 0x38, 0x89, 0x3E, 0x72, 0x5B
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 136;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t pins_mirubo_standin_15(uint8_t x)
{
	return (uint8_t)(x * 68 + 102);
}

/* Stand-in table 16. */
static const uint8_t pins_mirubo_table_16[8] = {
	0x52, 0xDB, 0xA5, 0x26, 0xF3, 0x5D, 0xDE, 0x7C
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t pins_mirubo_standin_18(uint8_t x)
{
	return (uint8_t)(x * 5 + 237);
}

/* Stand-in table 19. */
static const uint8_t pins_mirubo_table_19[8] = {
	0xC5, 0x47, 0xE1, 0x63, 0xDD, 0x8C, 0xB6, 0xE4
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 236;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t pins_mirubo_standin_21(uint8_t x)
{
	return (uint8_t)(x * 20 + 22);
}

/* Stand-in table 22. */
static const uint8_t pins_mirubo_table_22[8] = {
	0xD7, 0xD6, 0x6B, 0x76, 0xC3, 0xB7, 0xD6, 0xA2
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 1;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t pins_mirubo_standin_24(uint8_t x)
{
	return (uint8_t)(x * 11 + 40);
}

/* Stand-in table 25. */
static const uint8_t pins_mirubo_table_25[8] = {
	0x8A, 0x12, 0xCB, 0xAD, 0xF2, 0x5C, 0x6D, 0x44
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 120;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t pins_mirubo_standin_27(uint8_t x)
{
	return (uint8_t)(x * 49 + 71);
}

/* Stand-in table 28. */
static const uint8_t pins_mirubo_table_28[8] = {
	0xBE, 0x02, 0x4B, 0xF1, 0x83, 0xB5, 0x79, 0xB4
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t pins_mirubo_standin_30(uint8_t x)
{
	return (uint8_t)(x * 50 + 249);
}

/* Stand-in table 31. */
static const uint8_t pins_mirubo_table_31[8] = {
	0x73, 0x3B, 0xC0, 0xCA, 0xD3, 0x9A, 0x8B, 0x10
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 67;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t pins_mirubo_standin_33(uint8_t x)
{
	return (uint8_t)(x * 6 + 229);
}

/* Stand-in table 34. */
static const uint8_t pins_mirubo_table_34[8] = {
	0x95, 0xBB, 0xEA, 0xFF, 0xFB, 0x5A, 0x7C, 0x83
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 115;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t pins_mirubo_standin_36(uint8_t x)
{
	return (uint8_t)(x * 13 + 60);
}

/* Stand-in table 37. */
static const uint8_t pins_mirubo_table_37[8] = {
	0x65, 0x26, 0xA4, 0x03, 0xEC, 0x2E, 0x01, 0x22
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t pins_mirubo_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t pins_mirubo_standin_39(uint8_t x)
{
	return (uint8_t)(x * 31 + 141);
}
