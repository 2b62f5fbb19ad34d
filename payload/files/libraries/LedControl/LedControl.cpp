/*
 * LedControl.cpp - stand-in
 *
 * Stand-in for libraries/LedControl/LedControl.cpp. The real file is part of
 * the LedControl library, which drives LED matrices and 7-segment displays
 * through MAX7219/MAX7221 chips. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t ledcontrol_table_1[8] = {
	0xDD, 0x6B, 0xF3, 0xE5, 0x80, 0x2E, 0x84, 0x9B
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t ledcontrol_standin_3(uint8_t x)
{
	return (uint8_t)(x * 75 + 230);
}

/* Stand-in table 4. */
static const uint8_t ledcontrol_table_4[8] = {
	0x4F, 0x6A, 0x90, 0xC0, 0xCB, 0x60, 0xDF, 0xBC
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t ledcontrol_standin_6(uint8_t x)
{
	return (uint8_t)(x * 96 + 207);
}

/* Stand-in table 7. */
static const uint8_t ledcontrol_table_7[8] = {
	0x38, 0x7F, 0x3E, 0x59, 0x21, 0x4E, 0x2D, 0x7D
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 79;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t ledcontrol_standin_9(uint8_t x)
{
	return (uint8_t)(x * 14 + 169);
}

/* Stand-in table 10. */
static const uint8_t ledcontrol_table_10[8] = {
	0x6E, 0xA2, 0xB7, 0xCA, 0x60, 0xC6, 0xC7, 0x22
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 22;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t ledcontrol_standin_12(uint8_t x)
{
	return (uint8_t)(x * 95 + 154);
}

/* Stand-in table 13. */
static const uint8_t ledcontrol_table_13[8] = {
	0x51, 0xF1, 0x90, 0x46, 0xE3, 0x71, 0x46, 0x8B
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 219;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t ledcontrol_standin_15(uint8_t x)
{
	return (uint8_t)(x * 14 + 184);
}

/* Stand-in table 16. */
static const uint8_t ledcontrol_table_16[8] = {
	0x78, 0x3B, 0xCC, 0x9B, 0x56, 0x40, 0xB4, 0x09
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 244;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t ledcontrol_standin_18(uint8_t x)
{
	return (uint8_t)(x * 56 + 87);
}

/* Stand-in table 19. */
static const uint8_t ledcontrol_table_19[8] = {
	0xC1, 0xCE, 0xC3, 0x74, 0x27, 0x8F, 0x92, 0x9C
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 158;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t ledcontrol_standin_21(uint8_t x)
{
	return (uint8_t)(x * 25 + 244);
}

/* Stand-in table 22. */
static const uint8_t ledcontrol_table_22[8] = {
	0xF2, 0x97, 0xFA, 0x58, 0xA4, 0x96, 0x35, 0x16
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 185;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t ledcontrol_standin_24(uint8_t x)
{
	return (uint8_t)(x * 65 + 191);
}

/* Stand-in table 25. */
static const uint8_t ledcontrol_table_25[8] = {
	0xFB, 0xB4, 0xB2, 0x05, 0x4F, 0x13, 0x20, 0xF8
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 40;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t ledcontrol_standin_27(uint8_t x)
{
	return (uint8_t)(x * 24 + 105);
}

/* Stand-in table 28. */
static const uint8_t ledcontrol_table_28[8] = {
	0x56, 0x87, 0xA5, 0xA8, 0x23, 0xE3, 0x37, 0xA6
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 102;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t ledcontrol_standin_30(uint8_t x)
{
	return (uint8_t)(x * 25 + 93);
}

/* Stand-in table 31. */
static const uint8_t ledcontrol_table_31[8] = {
	0xF6, 0x47, 0xF9, 0x8F, 0xB5, 0x14, 0x3D, 0x6D
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 140;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t ledcontrol_standin_33(uint8_t x)
{
	return (uint8_t)(x * 75 + 21);
}

/* Stand-in table 34. */
static const uint8_t ledcontrol_table_34[8] = {
	0xF5, 0x69, 0x4C, 0xB6, 0x0B, 0x73, 0x78, 0xEC
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 71;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t ledcontrol_standin_36(uint8_t x)
{
	return (uint8_t)(x * 40 + 112);
}

/* Stand-in table 37. */
static const uint8_t ledcontrol_table_37[8] = {
	0x62, 0xED, 0x99, 0xA2, 0xBA, 0x47, 0xE6, 0xD6
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 236;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t ledcontrol_standin_39(uint8_t x)
{
	return (uint8_t)(x * 73 + 163);
}

/* Stand-in table 40. */
static const uint8_t ledcontrol_table_40[8] = {
	0x9E, 0x63, 0xEE, 0x7A, 0x36, 0x11, 0xF6, 0x5C
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t ledcontrol_standin_42(uint8_t x)
{
	return (uint8_t)(x * 16 + 246);
}

/* Stand-in table 43. */
static const uint8_t ledcontrol_table_43[8] = {
	0x76, 0x29, 0xC6, 0xE1, 0x4E, 0xC0, 0x59, 0x4E
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 110;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t ledcontrol_standin_45(uint8_t x)
{
	return (uint8_t)(x * 9 + 154);
}

/* Stand-in table 46. */
static const uint8_t ledcontrol_table_46[8] = {
	0x28, 0xEA, 0x71, 0x80, 0xBE, 0xEC, 0xF6, 0xD9
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 115;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t ledcontrol_standin_48(uint8_t x)
{
	return (uint8_t)(x * 4 + 234);
}

/* Stand-in table 49. */
static const uint8_t ledcontrol_table_49[8] = {
	0xE2, 0xF1, 0x83, 0x7F, 0x3F, 0x43, 0x33, 0x31
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t ledcontrol_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}
