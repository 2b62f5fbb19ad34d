/*
 * ST7565.cpp - stand-in
 *
 * Stand-in for libraries/ST7565/ST7565.cpp. The real file is part of the
 * ST7565 library, which drives graphic LCDs with the ST7565 controller. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t st7565_table_1[8] = {
	0xB8, 0xDA, 0xD2, 0x84, 0x36, 0x62, 0x29, 0x3F
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 38;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t st7565_standin_3(uint8_t x)
{
	return (uint8_t)(x * 65 + 79);
}

/* Stand-in table 4. */
static const uint8_t st7565_table_4[8] = {
	0xDB, 0x36, 0x3E, 0xFF, 0x2C, 0x88, 0xFE, 0x38
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t st7565_standin_6(uint8_t x)
{
	return (uint8_t)(x * 41 + 185);
}

/* Stand-in table 7. */
static const uint8_t st7565_table_7[8] = {
	0x13, 0x49, 0xF0, 0x20, 0x25, 0xAF, 0xC5, 0xDA
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 68;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t st7565_standin_9(uint8_t x)
{
	return (uint8_t)(x * 77 + 129);
}

/* Stand-in table 10. */
static const uint8_t st7565_table_10[8] = {
	0x84, 0x71, 0xBB, 0xFD, 0x5C, 0xD3, 0x94, 0xD9
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 126;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t st7565_standin_12(uint8_t x)
{
	return (uint8_t)(x * 46 + 182);
}

/* Stand-in table 13. */
static const uint8_t st7565_table_13[8] = {
	0xF2, 0xB6, 0xFB, 0xFA, 0x2E, 0x88, 0x15, 0xB5
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t st7565_standin_15(uint8_t x)
{
	return (uint8_t)(x * 56 + 14);
}

/* Stand-in table 16. */
static const uint8_t st7565_table_16[8] = {
	0x54, 0x3D, 0xE1, 0x98, 0x08, 0x2E, 0xFF, 0xA2
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 35;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t st7565_standin_18(uint8_t x)
{
	return (uint8_t)(x * 60 + 239);
}

/* Stand-in table 19. */
static const uint8_t st7565_table_19[8] = {
	0xE6, 0x82, 0x23, 0x2E, 0x9C, 0x75, 0xEA, 0x4E
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t st7565_standin_21(uint8_t x)
{
	return (uint8_t)(x * 28 + 133);
}

/* Stand-in table 22. */
static const uint8_t st7565_table_22[8] = {
	0x3A, 0xA8, 0x40, 0x3B, 0x67, 0x01, 0xBC, 0x3B
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 21;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t st7565_standin_24(uint8_t x)
{
	return (uint8_t)(x * 24 + 59);
}

/* Stand-in table 25. */
static const uint8_t st7565_table_25[8] = {
	0x80, 0x85, 0x16, 0xCA, 0x8B, 0xBC, 0xCA, 0xBB
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t st7565_standin_27(uint8_t x)
{
	return (uint8_t)(x * 94 + 101);
}

/* Stand-in table 28. */
static const uint8_t st7565_table_28[8] = {
	0xEF, 0xE5, 0x74, 0x14, 0x96, 0x43, 0x98, 0xA6
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t st7565_standin_30(uint8_t x)
{
	return (uint8_t)(x * 3 + 93);
}

/* Stand-in table 31. */
static const uint8_t st7565_table_31[8] = {
	0x9F, 0x51, 0x76, 0xED, 0x80, 0xB5, 0x73, 0x1A
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 238;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t st7565_standin_33(uint8_t x)
{
	return (uint8_t)(x * 51 + 227);
}

/* Stand-in table 34. */
static const uint8_t st7565_table_34[8] = {
	0x55, 0x0C, 0x68, 0xE0, 0x2B, 0x8D, 0x9D, 0xDC
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t st7565_standin_36(uint8_t x)
{
	return (uint8_t)(x * 43 + 121);
}

/* Stand-in table 37. */
static const uint8_t st7565_table_37[8] = {
	0xB5, 0x6A, 0x0F, 0xF4, 0x3D, 0xE3, 0xAA, 0x37
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 42;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t st7565_standin_39(uint8_t x)
{
	return (uint8_t)(x * 94 + 193);
}

/* Stand-in table 40. */
static const uint8_t st7565_table_40[8] = {
	0x9F, 0xDA, 0x0F, 0xDB, 0x41, 0x6F, 0xA9, 0x63
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 195;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t st7565_standin_42(uint8_t x)
{
	return (uint8_t)(x * 66 + 149);
}

/* Stand-in table 43. */
static const uint8_t st7565_table_43[8] = {
	0x73, 0xAD, 0x4D, 0xE6, 0xC4, 0x2F, 0x22, 0x6A
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 19;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t st7565_standin_45(uint8_t x)
{
	return (uint8_t)(x * 45 + 43);
}

/* Stand-in table 46. */
static const uint8_t st7565_table_46[8] = {
	0x58, 0x31, 0x29, 0xC0, 0x53, 0xC6, 0xF6, 0xD8
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t st7565_standin_48(uint8_t x)
{
	return (uint8_t)(x * 97 + 176);
}

/* Stand-in table 49. */
static const uint8_t st7565_table_49[8] = {
	0x2E, 0xDD, 0x23, 0xE5, 0x26, 0xD4, 0xEA, 0xAD
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t st7565_standin_51(uint8_t x)
{
	return (uint8_t)(x * 29 + 232);
}

/* Stand-in table 52. */
static const uint8_t st7565_table_52[8] = {
	0x73, 0x76, 0x80, 0xCE, 0xCA, 0xA6, 0x5D, 0x38
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 55;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t st7565_standin_54(uint8_t x)
{
	return (uint8_t)(x * 27 + 12);
}

/* Stand-in table 55. */
static const uint8_t st7565_table_55[8] = {
	0xD5, 0xEE, 0x04, 0x7D, 0x80, 0xED, 0xA2, 0x3F
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 137;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t st7565_standin_57(uint8_t x)
{
	return (uint8_t)(x * 3 + 250);
}

/* Stand-in table 58. */
static const uint8_t st7565_table_58[8] = {
	0x0E, 0x72, 0x33, 0xD8, 0x6E, 0x6A, 0x43, 0xF8
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 232;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t st7565_standin_60(uint8_t x)
{
	return (uint8_t)(x * 76 + 202);
}

/* Stand-in table 61. */
static const uint8_t st7565_table_61[8] = {
	0x97, 0x6D, 0xD5, 0x9D, 0xC2, 0xC7, 0xAB, 0xA2
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t st7565_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 16;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t st7565_standin_63(uint8_t x)
{
	return (uint8_t)(x * 37 + 67);
}
