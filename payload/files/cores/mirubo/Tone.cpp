/*
 * Tone.cpp - stand-in
 *
 * Stand-in for cores/mirubo/Tone.cpp. The real file is tone() and noTone()
 * on the board's timers, part of the shared core of the Mirubo boards. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t tone_table_1[8] = {
	0xA5, 0x44, 0x64, 0x76, 0x6B, 0xF8, 0xE9, 0xD5
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 206;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t tone_standin_3(uint8_t x)
{
	return (uint8_t)(x * 34 + 215);
}

/* Stand-in table 4. */
static const uint8_t tone_table_4[8] = {
	0x94, 0xC9, 0x7D, 0x62, 0xF3, 0xFE, 0xFA, 0x78
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t tone_standin_6(uint8_t x)
{
	return (uint8_t)(x * 64 + 68);
}

/* Stand-in table 7. */
static const uint8_t tone_table_7[8] = {
	0xE4, 0x97, 0x11, 0xCB, 0x35, 0x95, 0x4F, 0xE2
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 130;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t tone_standin_9(uint8_t x)
{
	return (uint8_t)(x * 7 + 64);
}

/* Stand-in table 10. */
static const uint8_t tone_table_10[8] = {
	0x8D, 0x0E, 0x01, 0xB8, 0x20, 0xCA, 0xA7, 0xA2
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 82;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t tone_standin_12(uint8_t x)
{
	return (uint8_t)(x * 42 + 57);
}

/* Stand-in table 13. */
static const uint8_t tone_table_13[8] = {
	0x51, 0x6D, 0x39, 0x35, 0x9B, 0x13, 0x5B, 0xCF
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 195;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t tone_standin_15(uint8_t x)
{
	return (uint8_t)(x * 47 + 107);
}

/* Stand-in table 16. */
static const uint8_t tone_table_16[8] = {
	0x4F, 0xA0, 0x67, 0xAD, 0xAA, 0x2A, 0xCB, 0x4F
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t tone_standin_18(uint8_t x)
{
	return (uint8_t)(x * 27 + 30);
}

/* Stand-in table 19. */
static const uint8_t tone_table_19[8] = {
	0xA4, 0x67, 0x73, 0xB8, 0xB4, 0xC8, 0xBB, 0xAB
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 247;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t tone_standin_21(uint8_t x)
{
	return (uint8_t)(x * 42 + 168);
}

/* Stand-in table 22. */
static const uint8_t tone_table_22[8] = {
	0x5C, 0x0B, 0x90, 0x6B, 0x80, 0xCA, 0x53, 0x3D
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 38;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t tone_standin_24(uint8_t x)
{
	return (uint8_t)(x * 69 + 87);
}

/* Stand-in table 25. */
static const uint8_t tone_table_25[8] = {
	0xD5, 0x92, 0x90, 0x77, 0xAC, 0x5E, 0x2C, 0x1C
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 131;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t tone_standin_27(uint8_t x)
{
	return (uint8_t)(x * 50 + 112);
}

/* Stand-in table 28. */
static const uint8_t tone_table_28[8] = {
	0x1C, 0xB5, 0x9E, 0xF3, 0xE6, 0x68, 0x10, 0xC8
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t tone_standin_30(uint8_t x)
{
	return (uint8_t)(x * 88 + 117);
}

/* Stand-in table 31. */
static const uint8_t tone_table_31[8] = {
	0x38, 0xBE, 0x74, 0x4B, 0xED, 0x64, 0xE7, 0xF5
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 94;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t tone_standin_33(uint8_t x)
{
	return (uint8_t)(x * 50 + 246);
}

/* Stand-in table 34. */
static const uint8_t tone_table_34[8] = {
	0x4B, 0x61, 0xD3, 0xF2, 0x71, 0x41, 0x47, 0x08
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 102;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t tone_standin_36(uint8_t x)
{
	return (uint8_t)(x * 85 + 57);
}

/* Stand-in table 37. */
static const uint8_t tone_table_37[8] = {
	0x2F, 0x9A, 0x1A, 0xB3, 0x5F, 0x32, 0xD2, 0xB6
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 156;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t tone_standin_39(uint8_t x)
{
	return (uint8_t)(x * 64 + 81);
}

/* Stand-in table 40. */
static const uint8_t tone_table_40[8] = {
	0xC9, 0xF2, 0x22, 0x65, 0xAF, 0xBF, 0xBB, 0x40
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t tone_standin_42(uint8_t x)
{
	return (uint8_t)(x * 61 + 102);
}

/* Stand-in table 43. */
static const uint8_t tone_table_43[8] = {
	0xC0, 0x9E, 0x5E, 0x0A, 0x54, 0x54, 0x3E, 0xAC
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 75;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t tone_standin_45(uint8_t x)
{
	return (uint8_t)(x * 52 + 175);
}

/* Stand-in table 46. */
static const uint8_t tone_table_46[8] = {
	0xB8, 0xB2, 0xE1, 0x9A, 0x6A, 0x8F, 0x8A, 0xB8
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t tone_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}
