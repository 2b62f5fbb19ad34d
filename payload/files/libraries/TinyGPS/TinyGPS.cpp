/*
 * TinyGPS.cpp - stand-in
 *
 * Stand-in for libraries/TinyGPS/TinyGPS.cpp. The real file is part of the
 * TinyGPS library, which parses NMEA sentences from a GPS receiver. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t tinygps_table_1[8] = {
	0xF5, 0xF3, 0x12, 0x35, 0x1D, 0xD9, 0x6A, 0x08
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 68;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t tinygps_standin_3(uint8_t x)
{
	return (uint8_t)(x * 3 + 16);
}

/* Stand-in table 4. */
static const uint8_t tinygps_table_4[8] = {
	0x75, 0x9F, 0xC0, 0x47, 0xD4, 0x41, 0x33, 0xFE
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 153;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t tinygps_standin_6(uint8_t x)
{
	return (uint8_t)(x * 58 + 180);
}

/* Stand-in table 7. */
static const uint8_t tinygps_table_7[8] = {
	0x33, 0x1D, 0x44, 0xFA, 0x95, 0x4A, 0xEB, 0xE3
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 60;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t tinygps_standin_9(uint8_t x)
{
	return (uint8_t)(x * 38 + 151);
}

/* Stand-in table 10. */
static const uint8_t tinygps_table_10[8] = {
	0x22, 0x56, 0x69, 0x77, 0xFC, 0x1A, 0x13, 0xB5
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t tinygps_standin_12(uint8_t x)
{
	return (uint8_t)(x * 44 + 29);
}

/* Stand-in table 13. */
static const uint8_t tinygps_table_13[8] = {
	0x66, 0x28, 0x7F, 0xD5, 0x21, 0x37, 0x70, 0xC1
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 202;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t tinygps_standin_15(uint8_t x)
{
	return (uint8_t)(x * 15 + 101);
}

/* Stand-in table 16. */
static const uint8_t tinygps_table_16[8] = {
	0xDB, 0x8C, 0xC6, 0x71, 0xA8, 0x7F, 0xCA, 0x73
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t tinygps_standin_18(uint8_t x)
{
	return (uint8_t)(x * 97 + 134);
}

/* Stand-in table 19. */
static const uint8_t tinygps_table_19[8] = {
	0x82, 0xC2, 0xA6, 0xEC, 0xE6, 0x41, 0x15, 0x16
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 248;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t tinygps_standin_21(uint8_t x)
{
	return (uint8_t)(x * 28 + 37);
}

/* Stand-in table 22. */
static const uint8_t tinygps_table_22[8] = {
	0xB7, 0x59, 0x65, 0x4E, 0x67, 0x1C, 0xA0, 0x6F
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 218;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t tinygps_standin_24(uint8_t x)
{
	return (uint8_t)(x * 10 + 34);
}

/* Stand-in table 25. */
static const uint8_t tinygps_table_25[8] = {
	0x65, 0x54, 0x43, 0xE7, 0x51, 0xF9, 0xD5, 0x20
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 1;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t tinygps_standin_27(uint8_t x)
{
	return (uint8_t)(x * 57 + 77);
}

/* Stand-in table 28. */
static const uint8_t tinygps_table_28[8] = {
	0x1D, 0xCA, 0x76, 0xA9, 0xD6, 0xBB, 0x6C, 0x71
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 51;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t tinygps_standin_30(uint8_t x)
{
	return (uint8_t)(x * 82 + 197);
}

/* Stand-in table 31. */
static const uint8_t tinygps_table_31[8] = {
	0x64, 0x87, 0x30, 0x78, 0x53, 0x54, 0xA7, 0xB0
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 126;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t tinygps_standin_33(uint8_t x)
{
	return (uint8_t)(x * 82 + 123);
}

/* Stand-in table 34. */
static const uint8_t tinygps_table_34[8] = {
	0xB5, 0x6F, 0x77, 0xB9, 0x4A, 0x56, 0x91, 0x9C
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 251;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t tinygps_standin_36(uint8_t x)
{
	return (uint8_t)(x * 63 + 22);
}

/* Stand-in table 37. */
static const uint8_t tinygps_table_37[8] = {
	0x80, 0x66, 0xEE, 0xC8, 0x78, 0x7E, 0xA7, 0xE3
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t tinygps_standin_39(uint8_t x)
{
	return (uint8_t)(x * 25 + 252);
}

/* Stand-in table 40. */
static const uint8_t tinygps_table_40[8] = {
	0x25, 0x83, 0xA2, 0x9A, 0x07, 0xC4, 0xCE, 0x83
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 236;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t tinygps_standin_42(uint8_t x)
{
	return (uint8_t)(x * 24 + 229);
}

/* Stand-in table 43. */
static const uint8_t tinygps_table_43[8] = {
	0xBC, 0x70, 0x03, 0xD0, 0x8C, 0x59, 0xDC, 0x89
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 140;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t tinygps_standin_45(uint8_t x)
{
	return (uint8_t)(x * 38 + 220);
}

/* Stand-in table 46. */
static const uint8_t tinygps_table_46[8] = {
	0x4D, 0xF6, 0xA4, 0x7C, 0xE6, 0x0C, 0x7D, 0x16
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 74;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t tinygps_standin_48(uint8_t x)
{
	return (uint8_t)(x * 52 + 46);
}

/* Stand-in table 49. */
static const uint8_t tinygps_table_49[8] = {
	0x9A, 0x7A, 0x62, 0x80, 0xCC, 0xFA, 0x0F, 0x8B
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t tinygps_standin_51(uint8_t x)
{
	return (uint8_t)(x * 35 + 229);
}

/* Stand-in table 52. */
static const uint8_t tinygps_table_52[8] = {
	0x32, 0x89, 0xFC, 0x7D, 0x26, 0xA1, 0xC2, 0xB2
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 73;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t tinygps_standin_54(uint8_t x)
{
	return (uint8_t)(x * 12 + 86);
}

/* Stand-in table 55. */
static const uint8_t tinygps_table_55[8] = {
	0x1D, 0xC9, 0x2B, 0x7F, 0xCA, 0x7D, 0x29, 0x0D
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 36;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t tinygps_standin_57(uint8_t x)
{
	return (uint8_t)(x * 48 + 31);
}

/* Stand-in table 58. */
static const uint8_t tinygps_table_58[8] = {
	0x74, 0x71, 0xAC, 0xBF, 0xF1, 0xE1, 0x37, 0xA4
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t tinygps_standin_60(uint8_t x)
{
	return (uint8_t)(x * 23 + 157);
}

/* Stand-in table 61. */
static const uint8_t tinygps_table_61[8] = {
	0x8A, 0x27, 0x17, 0xEE, 0x17, 0x3B, 0x3B, 0xC4
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t tinygps_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 180;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t tinygps_standin_63(uint8_t x)
{
	return (uint8_t)(x * 77 + 171);
}
