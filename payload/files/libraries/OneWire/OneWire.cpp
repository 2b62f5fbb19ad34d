/*
 * OneWire.cpp - stand-in
 *
 * Stand-in for libraries/OneWire/OneWire.cpp. The real file is part of the
 * OneWire library, which talks to 1-Wire devices such as temperature
 * sensors. This stand-in keeps the file's name and a realistic size; its
 * body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t onewire_table_1[8] = {
	0xC0, 0x61, 0x6C, 0x76, 0x9A, 0x2A, 0xC1, 0x6C
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t onewire_standin_3(uint8_t x)
{
	return (uint8_t)(x * 86 + 69);
}

/* Stand-in table 4. */
static const uint8_t onewire_table_4[8] = {
	0xCF, 0x07, 0xEC, 0x85, 0x93, 0x2D, 0xE4, 0xFC
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 123;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t onewire_standin_6(uint8_t x)
{
	return (uint8_t)(x * 44 + 22);
}

/* Stand-in table 7. */
static const uint8_t onewire_table_7[8] = {
	0x7F, 0x45, 0x70, 0xE5, 0xA0, 0xB6, 0x9B, 0x6F
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 152;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t onewire_standin_9(uint8_t x)
{
	return (uint8_t)(x * 9 + 82);
}

/* Stand-in table 10. */
static const uint8_t onewire_table_10[8] = {
	0x47, 0xE3, 0xDC, 0xDA, 0x30, 0x66, 0x8D, 0x6A
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 83;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t onewire_standin_12(uint8_t x)
{
	return (uint8_t)(x * 7 + 41);
}

/* Stand-in table 13. */
static const uint8_t onewire_table_13[8] = {
	0x5F, 0xB2, 0x01, 0xE9, 0xC1, 0xAF, 0x4D, 0x42
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 225;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t onewire_standin_15(uint8_t x)
{
	return (uint8_t)(x * 94 + 230);
}

/* Stand-in table 16. */
static const uint8_t onewire_table_16[8] = {
	0x73, 0x85, 0xAA, 0xC4, 0x59, 0x09, 0x43, 0x34
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t onewire_standin_18(uint8_t x)
{
	return (uint8_t)(x * 56 + 5);
}

/* Stand-in table 19. */
static const uint8_t onewire_table_19[8] = {
	0xA4, 0xB4, 0x54, 0x87, 0xF6, 0x5A, 0x3E, 0xA4
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 26;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t onewire_standin_21(uint8_t x)
{
	return (uint8_t)(x * 84 + 130);
}

/* Stand-in table 22. */
static const uint8_t onewire_table_22[8] = {
	0xF3, 0xEB, 0x2B, 0x08, 0x16, 0x97, 0x95, 0xD8
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 17;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t onewire_standin_24(uint8_t x)
{
	return (uint8_t)(x * 52 + 74);
}

/* Stand-in table 25. */
static const uint8_t onewire_table_25[8] = {
	0xF7, 0x04, 0x4E, 0x96, 0xD6, 0x3E, 0x62, 0xEA
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t onewire_standin_27(uint8_t x)
{
	return (uint8_t)(x * 10 + 174);
}

/* Stand-in table 28. */
static const uint8_t onewire_table_28[8] = {
	0x99, 0x2C, 0x3E, 0x3D, 0x6F, 0x23, 0xC0, 0xED
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 164;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t onewire_standin_30(uint8_t x)
{
	return (uint8_t)(x * 81 + 9);
}

/* Stand-in table 31. */
static const uint8_t onewire_table_31[8] = {
	0xDC, 0x42, 0x1F, 0xF1, 0xFE, 0x7E, 0xC0, 0xB4
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 39;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t onewire_standin_33(uint8_t x)
{
	return (uint8_t)(x * 35 + 151);
}

/* Stand-in table 34. */
static const uint8_t onewire_table_34[8] = {
	0xEE, 0xB3, 0x67, 0x27, 0x98, 0x7D, 0x53, 0xFE
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 251;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t onewire_standin_36(uint8_t x)
{
	return (uint8_t)(x * 93 + 73);
}

/* Stand-in table 37. */
static const uint8_t onewire_table_37[8] = {
	0x57, 0x5D, 0x10, 0x41, 0x22, 0x35, 0xD2, 0x86
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t onewire_standin_39(uint8_t x)
{
	return (uint8_t)(x * 87 + 88);
}

/* Stand-in table 40. */
static const uint8_t onewire_table_40[8] = {
	0x6D, 0x13, 0xA4, 0xE9, 0x94, 0x0D, 0xBD, 0x9F
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 140;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t onewire_standin_42(uint8_t x)
{
	return (uint8_t)(x * 80 + 112);
}

/* Stand-in table 43. */
static const uint8_t onewire_table_43[8] = {
	0xAE, 0x37, 0xC1, 0x20, 0x6E, 0xC7, 0x52, 0xF3
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t onewire_standin_45(uint8_t x)
{
	return (uint8_t)(x * 30 + 202);
}

/* Stand-in table 46. */
static const uint8_t onewire_table_46[8] = {
	0xF4, 0xE6, 0x96, 0xDF, 0x0B, 0xD8, 0xF9, 0xF3
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 83;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t onewire_standin_48(uint8_t x)
{
	return (uint8_t)(x * 90 + 229);
}

/* Stand-in table 49. */
static const uint8_t onewire_table_49[8] = {
	0xF2, 0xFA, 0xF6, 0xE0, 0xEA, 0x7F, 0x81, 0xCB
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t onewire_standin_51(uint8_t x)
{
	return (uint8_t)(x * 76 + 247);
}

/* Stand-in table 52. */
static const uint8_t onewire_table_52[8] = {
	0xBF, 0x20, 0x95, 0x9A, 0x98, 0x42, 0xE5, 0x87
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t onewire_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 102;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t onewire_standin_54(uint8_t x)
{
	return (uint8_t)(x * 67 + 33);
}

/* Stand-in table 55. */
static const uint8_t onewire_table_55[8] = {
	0xC5, 0xDD, 0x94, 0x7C, 0xBC, 0x60, 0xCF, 0xDB
};
