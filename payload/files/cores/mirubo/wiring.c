/*
 * wiring.c - stand-in
 *
 * Stand-in for cores/mirubo/wiring.c. The real file is the timer set-up,
 * millis(), micros(), delay() and the analog functions, part of the shared
 * core of the Mirubo boards. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t wiring_table_1[8] = {
	0xF7, 0x0A, 0xBC, 0x93, 0xE4, 0x82, 0xD1, 0xB9
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 88;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t wiring_standin_3(uint8_t x)
{
	return (uint8_t)(x * 81 + 64);
}

/* Stand-in table 4. */
static const uint8_t wiring_table_4[8] = {
	0x33, 0x38, 0xEF, 0x61, 0xDF, 0xB2, 0xA1, 0xB7
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 45;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t wiring_standin_6(uint8_t x)
{
	return (uint8_t)(x * 59 + 234);
}

/* Stand-in table 7. */
static const uint8_t wiring_table_7[8] = {
	0x27, 0xF8, 0x2E, 0x73, 0xF8, 0xAF, 0xCC, 0x28
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 62;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t wiring_standin_9(uint8_t x)
{
	return (uint8_t)(x * 86 + 85);
}

/* Stand-in table 10. */
static const uint8_t wiring_table_10[8] = {
	0xA9, 0x16, 0x9A, 0x6D, 0xA4, 0xB8, 0xB8, 0x98
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 73;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t wiring_standin_12(uint8_t x)
{
	return (uint8_t)(x * 30 + 7);
}

/* Stand-in table 13. */
static const uint8_t wiring_table_13[8] = {
	0xAD, 0x23, 0xCE, 0xBE, 0xB5, 0xCC, 0x11, 0x03
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t wiring_standin_15(uint8_t x)
{
	return (uint8_t)(x * 63 + 249);
}

/* Stand-in table 16. */
static const uint8_t wiring_table_16[8] = {
	0x90, 0x24, 0x09, 0x1A, 0xC3, 0x91, 0x89, 0x13
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 36;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t wiring_standin_18(uint8_t x)
{
	return (uint8_t)(x * 22 + 88);
}

/* Stand-in table 19. */
static const uint8_t wiring_table_19[8] = {
	0x76, 0xFA, 0x95, 0x3F, 0xD5, 0x28, 0x12, 0xED
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 37;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t wiring_standin_21(uint8_t x)
{
	return (uint8_t)(x * 95 + 206);
}

/* Stand-in table 22. */
static const uint8_t wiring_table_22[8] = {
	0xD1, 0x8F, 0xE5, 0xA2, 0x0E, 0x01, 0x60, 0x80
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t wiring_standin_24(uint8_t x)
{
	return (uint8_t)(x * 28 + 77);
}

/* Stand-in table 25. */
static const uint8_t wiring_table_25[8] = {
	0x37, 0xE9, 0x2B, 0xA6, 0x22, 0x93, 0x3B, 0x20
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 137;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t wiring_standin_27(uint8_t x)
{
	return (uint8_t)(x * 73 + 77);
}

/* Stand-in table 28. */
static const uint8_t wiring_table_28[8] = {
	0xC3, 0xAF, 0xB4, 0xF4, 0xA1, 0xE4, 0x61, 0x41
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 215;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t wiring_standin_30(uint8_t x)
{
	return (uint8_t)(x * 30 + 168);
}

/* Stand-in table 31. */
static const uint8_t wiring_table_31[8] = {
	0x09, 0x9D, 0x90, 0x58, 0xC1, 0x9C, 0x90, 0xF5
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 203;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t wiring_standin_33(uint8_t x)
{
	return (uint8_t)(x * 78 + 97);
}

/* Stand-in table 34. */
static const uint8_t wiring_table_34[8] = {
	0xF3, 0xC2, 0x47, 0x13, 0x19, 0x21, 0xE5, 0xD8
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t wiring_standin_36(uint8_t x)
{
	return (uint8_t)(x * 30 + 190);
}

/* Stand-in table 37. */
static const uint8_t wiring_table_37[8] = {
	0xEE, 0xB6, 0xE0, 0x4E, 0x1B, 0x5F, 0xD0, 0xD9
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 71;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t wiring_standin_39(uint8_t x)
{
	return (uint8_t)(x * 48 + 17);
}

/* Stand-in table 40. */
static const uint8_t wiring_table_40[8] = {
	0x3E, 0x1A, 0x0E, 0x73, 0xC8, 0xDC, 0xFC, 0x12
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 231;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t wiring_standin_42(uint8_t x)
{
	return (uint8_t)(x * 75 + 252);
}

/* Stand-in table 43. */
static const uint8_t wiring_table_43[8] = {
	0x16, 0x6D, 0x41, 0x65, 0x6D, 0xBC, 0xB2, 0xF8
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 204;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t wiring_standin_45(uint8_t x)
{
	return (uint8_t)(x * 65 + 207);
}

/* Stand-in table 46. */
static const uint8_t wiring_table_46[8] = {
	0x0F, 0xAA, 0x9B, 0x2E, 0x4A, 0x18, 0xFE, 0x54
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 119;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t wiring_standin_48(uint8_t x)
{
	return (uint8_t)(x * 57 + 69);
}

/* Stand-in table 49. */
static const uint8_t wiring_table_49[8] = {
	0xA3, 0xA0, 0x3C, 0x07, 0x70, 0xB9, 0xEB, 0x44
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 142;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t wiring_standin_51(uint8_t x)
{
	return (uint8_t)(x * 56 + 141);
}

/* Stand-in table 52. */
static const uint8_t wiring_table_52[8] = {
	0x76, 0x0D, 0xC0, 0x25, 0x25, 0x39, 0x6B, 0x3C
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 251;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t wiring_standin_54(uint8_t x)
{
	return (uint8_t)(x * 82 + 169);
}

/* Stand-in table 55. */
static const uint8_t wiring_table_55[8] = {
	0xEF, 0x8F, 0x4F, 0x1B, 0x03, 0x9D, 0x4C, 0xA7
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 130;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t wiring_standin_57(uint8_t x)
{
	return (uint8_t)(x * 21 + 49);
}

/* Stand-in table 58. */
static const uint8_t wiring_table_58[8] = {
	0x06, 0x58, 0x04, 0x00, 0xF4, 0x02, 0xDD, 0x87
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t wiring_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 29;
	while (n--) s += *p++;
	return s;
}
