/*
 * WString.cpp - stand-in
 *
 * Stand-in for cores/mirubo/WString.cpp. The real file is the String class,
 * part of the shared core of the Mirubo boards. This stand-in keeps the
 * file's name and a realistic size; its body is filler that no program
 * needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t wstring_table_1[8] = {
	0xD2, 0x9E, 0x8F, 0xFF, 0x84, 0x21, 0xA5, 0x2F
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t wstring_standin_3(uint8_t x)
{
	return (uint8_t)(x * 80 + 69);
}

/* Stand-in table 4. */
static const uint8_t wstring_table_4[8] = {
	0x80, 0x5A, 0x8B, 0xEF, 0xE0, 0xD7, 0x8C, 0x25
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 166;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t wstring_standin_6(uint8_t x)
{
	return (uint8_t)(x * 59 + 74);
}

/* Stand-in table 7. */
static const uint8_t wstring_table_7[8] = {
	0xB7, 0x0D, 0xF1, 0xA6, 0xE8, 0x26, 0x08, 0x93
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 5;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t wstring_standin_9(uint8_t x)
{
	return (uint8_t)(x * 17 + 177);
}

/* Stand-in table 10. */
static const uint8_t wstring_table_10[8] = {
	0x84, 0x4C, 0x37, 0x3D, 0xA9, 0xBF, 0x24, 0x59
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t wstring_standin_12(uint8_t x)
{
	return (uint8_t)(x * 93 + 214);
}

/* Stand-in table 13. */
static const uint8_t wstring_table_13[8] = {
	0xA3, 0x5B, 0xD8, 0x2B, 0x4C, 0xEA, 0x92, 0x22
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t wstring_standin_15(uint8_t x)
{
	return (uint8_t)(x * 54 + 6);
}

/* Stand-in table 16. */
static const uint8_t wstring_table_16[8] = {
	0x32, 0x60, 0xED, 0x5B, 0xA6, 0x48, 0x98, 0x60
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t wstring_standin_18(uint8_t x)
{
	return (uint8_t)(x * 55 + 186);
}

/* Stand-in table 19. */
static const uint8_t wstring_table_19[8] = {
	0x76, 0x83, 0x1B, 0xE6, 0x80, 0x93, 0x46, 0xA9
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 204;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t wstring_standin_21(uint8_t x)
{
	return (uint8_t)(x * 45 + 166);
}

/* Stand-in table 22. */
static const uint8_t wstring_table_22[8] = {
	0x1B, 0xCC, 0xB9, 0x7B, 0x05, 0x5A, 0x64, 0x32
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t wstring_standin_24(uint8_t x)
{
	return (uint8_t)(x * 41 + 193);
}

/* Stand-in table 25. */
static const uint8_t wstring_table_25[8] = {
	0x94, 0xFE, 0x32, 0xE9, 0x61, 0x29, 0x29, 0x0F
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 177;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t wstring_standin_27(uint8_t x)
{
	return (uint8_t)(x * 52 + 220);
}

/* Stand-in table 28. */
static const uint8_t wstring_table_28[8] = {
	0x94, 0x72, 0xA4, 0x66, 0x7F, 0xBD, 0x06, 0x21
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 92;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t wstring_standin_30(uint8_t x)
{
	return (uint8_t)(x * 16 + 235);
}

/* Stand-in table 31. */
static const uint8_t wstring_table_31[8] = {
	0xB6, 0x83, 0x19, 0x7A, 0xB2, 0x7A, 0x80, 0xE1
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 13;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t wstring_standin_33(uint8_t x)
{
	return (uint8_t)(x * 95 + 108);
}

/* Stand-in table 34. */
static const uint8_t wstring_table_34[8] = {
	0x25, 0x22, 0xA3, 0x87, 0xD0, 0x00, 0xBB, 0x4C
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t wstring_standin_36(uint8_t x)
{
	return (uint8_t)(x * 82 + 138);
}

/* Stand-in table 37. */
static const uint8_t wstring_table_37[8] = {
	0xCC, 0x22, 0x91, 0x91, 0x10, 0x7B, 0xC9, 0x25
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 115;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t wstring_standin_39(uint8_t x)
{
	return (uint8_t)(x * 33 + 43);
}

/* Stand-in table 40. */
static const uint8_t wstring_table_40[8] = {
	0x61, 0x53, 0xF5, 0x9A, 0x13, 0x59, 0xC1, 0x5F
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t wstring_standin_42(uint8_t x)
{
	return (uint8_t)(x * 4 + 154);
}

/* Stand-in table 43. */
static const uint8_t wstring_table_43[8] = {
	0x24, 0x93, 0x98, 0x29, 0x32, 0x6D, 0x8D, 0x7B
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 67;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t wstring_standin_45(uint8_t x)
{
	return (uint8_t)(x * 57 + 166);
}

/* Stand-in table 46. */
static const uint8_t wstring_table_46[8] = {
	0x12, 0x48, 0x88, 0x98, 0x15, 0x82, 0x07, 0xDF
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 137;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t wstring_standin_48(uint8_t x)
{
	return (uint8_t)(x * 96 + 249);
}

/* Stand-in table 49. */
static const uint8_t wstring_table_49[8] = {
	0x76, 0xF6, 0x60, 0x72, 0x80, 0x1D, 0xB4, 0x91
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 22;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t wstring_standin_51(uint8_t x)
{
	return (uint8_t)(x * 33 + 180);
}

/* Stand-in table 52. */
static const uint8_t wstring_table_52[8] = {
	0x47, 0xE0, 0x04, 0x89, 0xB8, 0x77, 0xBE, 0x60
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 67;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t wstring_standin_54(uint8_t x)
{
	return (uint8_t)(x * 93 + 101);
}

/* Stand-in table 55. */
static const uint8_t wstring_table_55[8] = {
	0xAD, 0xC9, 0xC5, 0x47, 0x54, 0xBE, 0x1B, 0x72
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t wstring_standin_57(uint8_t x)
{
	return (uint8_t)(x * 18 + 154);
}

/* Stand-in table 58. */
static const uint8_t wstring_table_58[8] = {
	0xB0, 0x96, 0xE7, 0x5C, 0x04, 0x9F, 0x9D, 0x91
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 11;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t wstring_standin_60(uint8_t x)
{
	return (uint8_t)(x * 63 + 187);
}

/* Stand-in table 61. */
static const uint8_t wstring_table_61[8] = {
	0xF9, 0xE1, 0xB5, 0x72, 0x85, 0xF2, 0xF4, 0x9D
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 32;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t wstring_standin_63(uint8_t x)
{
	return (uint8_t)(x * 79 + 249);
}

/* Stand-in table 64. */
static const uint8_t wstring_table_64[8] = {
	0x8D, 0x20, 0x87, 0x81, 0x22, 0x93, 0x7B, 0xEB
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 176;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t wstring_standin_66(uint8_t x)
{
	return (uint8_t)(x * 11 + 49);
}

/* Stand-in table 67. */
static const uint8_t wstring_table_67[8] = {
	0xD8, 0x3A, 0x30, 0x0B, 0xCE, 0x7E, 0x94, 0xB7
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t wstring_standin_69(uint8_t x)
{
	return (uint8_t)(x * 67 + 119);
}

/* Stand-in table 70. */
static const uint8_t wstring_table_70[8] = {
	0x21, 0x52, 0x10, 0xFA, 0xC5, 0x73, 0xE7, 0x1D
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t wstring_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 38;
	while (n--) s += *p++;
	return s;
}
