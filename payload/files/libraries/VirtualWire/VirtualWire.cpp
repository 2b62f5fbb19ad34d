/*
 * VirtualWire.cpp - stand-in
 *
 * Stand-in for libraries/VirtualWire/VirtualWire.cpp. The real file is part
 * of the VirtualWire library, which sends short messages over cheap 433 MHz
 * radio modules. This stand-in keeps the file's name and a realistic size;
 * its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t virtualwire_table_1[8] = {
	0x06, 0xB9, 0x06, 0xD5, 0xB5, 0x22, 0x0E, 0xBA
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 207;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t virtualwire_standin_3(uint8_t x)
{
	return (uint8_t)(x * 57 + 1);
}

/* Stand-in table 4. */
static const uint8_t virtualwire_table_4[8] = {
	0x65, 0x14, 0x84, 0x85, 0xDB, 0x41, 0xEA, 0x89
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 164;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t virtualwire_standin_6(uint8_t x)
{
	return (uint8_t)(x * 80 + 112);
}

/* Stand-in table 7. */
static const uint8_t virtualwire_table_7[8] = {
	0xC4, 0x6B, 0x24, 0x70, 0x23, 0x3A, 0xCB, 0xA3
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t virtualwire_standin_9(uint8_t x)
{
	return (uint8_t)(x * 3 + 124);
}

/* Stand-in table 10. */
static const uint8_t virtualwire_table_10[8] = {
	0xCF, 0x83, 0x56, 0xAA, 0x63, 0xDE, 0xA9, 0xD3
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 249;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t virtualwire_standin_12(uint8_t x)
{
	return (uint8_t)(x * 43 + 119);
}

/* Stand-in table 13. */
static const uint8_t virtualwire_table_13[8] = {
	0x95, 0x11, 0xEB, 0x16, 0xFD, 0xE7, 0x89, 0x07
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 103;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t virtualwire_standin_15(uint8_t x)
{
	return (uint8_t)(x * 36 + 110);
}

/* Stand-in table 16. */
static const uint8_t virtualwire_table_16[8] = {
	0xDC, 0x86, 0xC2, 0x2D, 0x00, 0x86, 0x51, 0xEB
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 16;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t virtualwire_standin_18(uint8_t x)
{
	return (uint8_t)(x * 57 + 238);
}

/* Stand-in table 19. */
static const uint8_t virtualwire_table_19[8] = {
	0xA4, 0xF1, 0xE6, 0xBC, 0x96, 0x2E, 0xB6, 0xE6
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t virtualwire_standin_21(uint8_t x)
{
	return (uint8_t)(x * 34 + 64);
}

/* Stand-in table 22. */
static const uint8_t virtualwire_table_22[8] = {
	0x5A, 0x97, 0x48, 0x54, 0x84, 0xE4, 0xB3, 0x28
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 23;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t virtualwire_standin_24(uint8_t x)
{
	return (uint8_t)(x * 26 + 126);
}

/* Stand-in table 25. */
static const uint8_t virtualwire_table_25[8] = {
	0x3A, 0x0C, 0x27, 0x7F, 0x7C, 0x36, 0xA4, 0x20
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 80;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t virtualwire_standin_27(uint8_t x)
{
	return (uint8_t)(x * 40 + 196);
}

/* Stand-in table 28. */
static const uint8_t virtualwire_table_28[8] = {
	0x28, 0x64, 0x61, 0x8C, 0x09, 0x1D, 0x0B, 0x9F
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 141;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t virtualwire_standin_30(uint8_t x)
{
	return (uint8_t)(x * 69 + 24);
}

/* Stand-in table 31. */
static const uint8_t virtualwire_table_31[8] = {
	0x45, 0xAD, 0xA1, 0x2C, 0xF4, 0x88, 0xFA, 0x68
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 51;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t virtualwire_standin_33(uint8_t x)
{
	return (uint8_t)(x * 85 + 204);
}

/* Stand-in table 34. */
static const uint8_t virtualwire_table_34[8] = {
	0x21, 0x28, 0x4D, 0xF9, 0xB9, 0x35, 0x70, 0xB8
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 101;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t virtualwire_standin_36(uint8_t x)
{
	return (uint8_t)(x * 92 + 31);
}

/* Stand-in table 37. */
static const uint8_t virtualwire_table_37[8] = {
	0x09, 0x25, 0x2E, 0xA4, 0xAA, 0xDC, 0x6F, 0x5E
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 205;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t virtualwire_standin_39(uint8_t x)
{
	return (uint8_t)(x * 67 + 43);
}

/* Stand-in table 40. */
static const uint8_t virtualwire_table_40[8] = {
	0x2D, 0xBE, 0xFC, 0x7A, 0xC6, 0xBB, 0x7F, 0x37
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 246;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t virtualwire_standin_42(uint8_t x)
{
	return (uint8_t)(x * 28 + 33);
}

/* Stand-in table 43. */
static const uint8_t virtualwire_table_43[8] = {
	0x26, 0xC3, 0x07, 0x0A, 0xFF, 0xCB, 0x8F, 0x8E
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 27;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t virtualwire_standin_45(uint8_t x)
{
	return (uint8_t)(x * 53 + 44);
}

/* Stand-in table 46. */
static const uint8_t virtualwire_table_46[8] = {
	0x73, 0x11, 0x27, 0x0D, 0x23, 0x3C, 0xA5, 0xE5
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 203;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t virtualwire_standin_48(uint8_t x)
{
	return (uint8_t)(x * 6 + 178);
}

/* Stand-in table 49. */
static const uint8_t virtualwire_table_49[8] = {
	0xF7, 0x44, 0x62, 0xA9, 0x7B, 0x99, 0xE9, 0xDD
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t virtualwire_standin_51(uint8_t x)
{
	return (uint8_t)(x * 15 + 103);
}

/* Stand-in table 52. */
static const uint8_t virtualwire_table_52[8] = {
	0xC0, 0x3D, 0xAD, 0x9E, 0x39, 0x46, 0x4B, 0x5D
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t virtualwire_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 148;
	while (n--) s += *p++;
	return s;
}
