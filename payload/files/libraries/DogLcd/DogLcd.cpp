/*
 * DogLcd.cpp - stand-in
 *
 * Stand-in for libraries/DogLcd/DogLcd.cpp. The real file is part of the
 * DogLcd library, which drives the DOG series of character LCDs over SPI.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t doglcd_table_1[8] = {
	0x44, 0x4C, 0x09, 0x0C, 0xCC, 0x91, 0xC8, 0xDF
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 239;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t doglcd_standin_3(uint8_t x)
{
	return (uint8_t)(x * 87 + 129);
}

/* Stand-in table 4. */
static const uint8_t doglcd_table_4[8] = {
	0x60, 0x3A, 0xE6, 0x8E, 0x14, 0x1D, 0xF1, 0x67
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 30;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t doglcd_standin_6(uint8_t x)
{
	return (uint8_t)(x * 73 + 251);
}

/* Stand-in table 7. */
static const uint8_t doglcd_table_7[8] = {
	0xD5, 0xE0, 0xE3, 0xE8, 0x10, 0x2C, 0xF2, 0x45
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t doglcd_standin_9(uint8_t x)
{
	return (uint8_t)(x * 21 + 149);
}

/* Stand-in table 10. */
static const uint8_t doglcd_table_10[8] = {
	0x03, 0xFA, 0xAF, 0xEE, 0x22, 0xA3, 0x95, 0x05
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 30;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t doglcd_standin_12(uint8_t x)
{
	return (uint8_t)(x * 93 + 132);
}

/* Stand-in table 13. */
static const uint8_t doglcd_table_13[8] = {
	0x07, 0xEF, 0x53, 0xBC, 0x3A, 0xB8, 0x59, 0x30
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t doglcd_standin_15(uint8_t x)
{
	return (uint8_t)(x * 97 + 18);
}

/* Stand-in table 16. */
static const uint8_t doglcd_table_16[8] = {
	0x4E, 0xDD, 0xF6, 0xC0, 0xFE, 0x86, 0xE4, 0xB4
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t doglcd_standin_18(uint8_t x)
{
	return (uint8_t)(x * 8 + 205);
}

/* Stand-in table 19. */
static const uint8_t doglcd_table_19[8] = {
	0xDB, 0x85, 0x06, 0x42, 0x4F, 0x64, 0x97, 0xC8
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 83;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t doglcd_standin_21(uint8_t x)
{
	return (uint8_t)(x * 71 + 63);
}

/* Stand-in table 22. */
static const uint8_t doglcd_table_22[8] = {
	0xD5, 0x8E, 0x64, 0x52, 0x8C, 0x1B, 0x12, 0x97
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 81;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t doglcd_standin_24(uint8_t x)
{
	return (uint8_t)(x * 43 + 40);
}

/* Stand-in table 25. */
static const uint8_t doglcd_table_25[8] = {
	0x74, 0x2F, 0x7F, 0x1B, 0xF6, 0x70, 0xBE, 0xA9
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 14;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t doglcd_standin_27(uint8_t x)
{
	return (uint8_t)(x * 30 + 32);
}

/* Stand-in table 28. */
static const uint8_t doglcd_table_28[8] = {
	0xD5, 0x0D, 0x11, 0x9C, 0xF7, 0x48, 0x70, 0x6F
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t doglcd_standin_30(uint8_t x)
{
	return (uint8_t)(x * 35 + 161);
}

/* Stand-in table 31. */
static const uint8_t doglcd_table_31[8] = {
	0x2A, 0xE9, 0xAA, 0x6E, 0x72, 0x7D, 0x3F, 0x21
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t doglcd_standin_33(uint8_t x)
{
	return (uint8_t)(x * 3 + 132);
}

/* Stand-in table 34. */
static const uint8_t doglcd_table_34[8] = {
	0x44, 0x50, 0x0C, 0x29, 0x0F, 0xAB, 0xF9, 0xEA
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 210;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t doglcd_standin_36(uint8_t x)
{
	return (uint8_t)(x * 69 + 231);
}

/* Stand-in table 37. */
static const uint8_t doglcd_table_37[8] = {
	0xE3, 0x37, 0xD9, 0xED, 0xA2, 0x5C, 0xCC, 0x5B
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 63;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t doglcd_standin_39(uint8_t x)
{
	return (uint8_t)(x * 73 + 244);
}

/* Stand-in table 40. */
static const uint8_t doglcd_table_40[8] = {
	0xEB, 0x2B, 0xDB, 0xE0, 0x61, 0x71, 0x39, 0x80
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 36;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t doglcd_standin_42(uint8_t x)
{
	return (uint8_t)(x * 10 + 143);
}

/* Stand-in table 43. */
static const uint8_t doglcd_table_43[8] = {
	0xC2, 0x5F, 0xD8, 0x49, 0xB9, 0x06, 0x97, 0xB6
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 247;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t doglcd_standin_45(uint8_t x)
{
	return (uint8_t)(x * 42 + 173);
}

/* Stand-in table 46. */
static const uint8_t doglcd_table_46[8] = {
	0xED, 0x3F, 0xBE, 0x87, 0xBD, 0x95, 0x3B, 0x0F
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 42;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t doglcd_standin_48(uint8_t x)
{
	return (uint8_t)(x * 14 + 144);
}

/* Stand-in table 49. */
static const uint8_t doglcd_table_49[8] = {
	0x98, 0xC0, 0xD7, 0xB6, 0x24, 0x0C, 0xF6, 0xC7
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 5;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t doglcd_standin_51(uint8_t x)
{
	return (uint8_t)(x * 84 + 125);
}

/* Stand-in table 52. */
static const uint8_t doglcd_table_52[8] = {
	0x02, 0x58, 0x27, 0xF5, 0x01, 0x4A, 0x53, 0xEA
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 222;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t doglcd_standin_54(uint8_t x)
{
	return (uint8_t)(x * 30 + 156);
}

/* Stand-in table 55. */
static const uint8_t doglcd_table_55[8] = {
	0xE8, 0xEB, 0x06, 0x5B, 0x00, 0xB0, 0x3C, 0x13
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 182;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t doglcd_standin_57(uint8_t x)
{
	return (uint8_t)(x * 88 + 222);
}

/* Stand-in table 58. */
static const uint8_t doglcd_table_58[8] = {
	0x79, 0x4E, 0xBA, 0xFB, 0x8E, 0x90, 0xEA, 0x48
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t doglcd_standin_60(uint8_t x)
{
	return (uint8_t)(x * 88 + 145);
}

/* Stand-in table 61. */
static const uint8_t doglcd_table_61[8] = {
	0x64, 0x84, 0x64, 0x93, 0x9D, 0x71, 0xE8, 0x3F
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t doglcd_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 135;
	while (n--) s += *p++;
	return s;
}
