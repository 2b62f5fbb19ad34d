/*
 * DmxSimple.cpp - stand-in
 *
 * Stand-in for libraries/DmxSimple/DmxSimple.cpp. The real file is part of
 * the DmxSimple library, which sends DMX-512 lighting data from any pin.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t dmxsimple_table_1[8] = {
	0x85, 0xD0, 0x6A, 0x5D, 0x92, 0x00, 0xEB, 0xF4
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 139;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t dmxsimple_standin_3(uint8_t x)
{
	return (uint8_t)(x * 77 + 204);
}

/* Stand-in table 4. */
static const uint8_t dmxsimple_table_4[8] = {
	0xBB, 0x4E, 0x55, 0xE2, 0x2B, 0x84, 0xF0, 0xC8
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 6;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t dmxsimple_standin_6(uint8_t x)
{
	return (uint8_t)(x * 24 + 91);
}

/* Stand-in table 7. */
static const uint8_t dmxsimple_table_7[8] = {
	0x0B, 0x84, 0xFD, 0x8F, 0x26, 0x66, 0xD1, 0x03
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 248;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t dmxsimple_standin_9(uint8_t x)
{
	return (uint8_t)(x * 63 + 153);
}

/* Stand-in table 10. */
static const uint8_t dmxsimple_table_10[8] = {
	0xAA, 0x7B, 0x4D, 0x64, 0x8F, 0x73, 0x9A, 0x75
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 132;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t dmxsimple_standin_12(uint8_t x)
{
	return (uint8_t)(x * 36 + 224);
}

/* Stand-in table 13. */
static const uint8_t dmxsimple_table_13[8] = {
	0x84, 0x76, 0x60, 0xB9, 0x96, 0x1C, 0x24, 0x22
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 42;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t dmxsimple_standin_15(uint8_t x)
{
	return (uint8_t)(x * 7 + 155);
}

/* Stand-in table 16. */
static const uint8_t dmxsimple_table_16[8] = {
	0x1E, 0x4E, 0x24, 0x0C, 0xC7, 0xCC, 0x32, 0xCD
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t dmxsimple_standin_18(uint8_t x)
{
	return (uint8_t)(x * 74 + 19);
}

/* Stand-in table 19. */
static const uint8_t dmxsimple_table_19[8] = {
	0xA4, 0xA3, 0x3A, 0xA6, 0x81, 0xFA, 0xFE, 0xC8
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 230;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t dmxsimple_standin_21(uint8_t x)
{
	return (uint8_t)(x * 58 + 192);
}

/* Stand-in table 22. */
static const uint8_t dmxsimple_table_22[8] = {
	0xAA, 0xCD, 0x92, 0xA7, 0x5A, 0xEB, 0x3B, 0xE6
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t dmxsimple_standin_24(uint8_t x)
{
	return (uint8_t)(x * 64 + 7);
}

/* Stand-in table 25. */
static const uint8_t dmxsimple_table_25[8] = {
	0x43, 0x12, 0x88, 0x07, 0xAE, 0xAF, 0x1E, 0x83
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 83;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t dmxsimple_standin_27(uint8_t x)
{
	return (uint8_t)(x * 16 + 222);
}

/* Stand-in table 28. */
static const uint8_t dmxsimple_table_28[8] = {
	0xD3, 0xB7, 0x12, 0xFB, 0xDF, 0x0C, 0xDE, 0xB3
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 109;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t dmxsimple_standin_30(uint8_t x)
{
	return (uint8_t)(x * 29 + 34);
}

/* Stand-in table 31. */
static const uint8_t dmxsimple_table_31[8] = {
	0xEC, 0x5A, 0xC8, 0xB6, 0x4D, 0x31, 0x6E, 0xBB
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t dmxsimple_standin_33(uint8_t x)
{
	return (uint8_t)(x * 59 + 69);
}

/* Stand-in table 34. */
static const uint8_t dmxsimple_table_34[8] = {
	0xB6, 0x96, 0x32, 0x88, 0x8C, 0x3F, 0x64, 0x27
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t dmxsimple_standin_36(uint8_t x)
{
	return (uint8_t)(x * 49 + 113);
}

/* Stand-in table 37. */
static const uint8_t dmxsimple_table_37[8] = {
	0x7C, 0x14, 0x14, 0xCB, 0x9D, 0x22, 0xB4, 0x46
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t dmxsimple_standin_39(uint8_t x)
{
	return (uint8_t)(x * 93 + 119);
}

/* Stand-in table 40. */
static const uint8_t dmxsimple_table_40[8] = {
	0x5E, 0xDC, 0x59, 0x18, 0xE4, 0xDE, 0xA9, 0xBA
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t dmxsimple_standin_42(uint8_t x)
{
	return (uint8_t)(x * 70 + 111);
}

/* Stand-in table 43. */
static const uint8_t dmxsimple_table_43[8] = {
	0x44, 0x22, 0xB9, 0x9D, 0x0C, 0x3A, 0xE8, 0x83
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 152;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t dmxsimple_standin_45(uint8_t x)
{
	return (uint8_t)(x * 44 + 218);
}

/* Stand-in table 46. */
static const uint8_t dmxsimple_table_46[8] = {
	0xB2, 0xAF, 0xBE, 0x6F, 0xA3, 0x27, 0x30, 0x0C
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 159;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t dmxsimple_standin_48(uint8_t x)
{
	return (uint8_t)(x * 33 + 92);
}

/* Stand-in table 49. */
static const uint8_t dmxsimple_table_49[8] = {
	0x60, 0xA1, 0x88, 0x42, 0x2A, 0x04, 0xEF, 0x81
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t dmxsimple_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t dmxsimple_standin_51(uint8_t x)
{
	return (uint8_t)(x * 36 + 20);
}

/* Stand-in table 52. */
static const uint8_t dmxsimple_table_52[8] = {
	0x7F, 0x56, 0x3A, 0xEA, 0xBC, 0xF9, 0x5E, 0x9E
};
