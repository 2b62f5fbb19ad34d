/*
 * ks0108.cpp - stand-in
 *
 * Stand-in for libraries/ks0108/ks0108.cpp. The real file is part of the
 * ks0108 library, which drives graphic LCDs with the KS0108 controller. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t ks0108_table_1[8] = {
	0xA6, 0x9C, 0x32, 0xA7, 0x14, 0xF2, 0xD9, 0x1C
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 213;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t ks0108_standin_3(uint8_t x)
{
	return (uint8_t)(x * 82 + 229);
}

/* Stand-in table 4. */
static const uint8_t ks0108_table_4[8] = {
	0xBD, 0x48, 0x26, 0xFA, 0x73, 0x79, 0xEE, 0x1C
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 253;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t ks0108_standin_6(uint8_t x)
{
	return (uint8_t)(x * 14 + 33);
}

/* Stand-in table 7. */
static const uint8_t ks0108_table_7[8] = {
	0x21, 0x6F, 0x97, 0xA3, 0x56, 0x29, 0xFD, 0x49
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 240;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t ks0108_standin_9(uint8_t x)
{
	return (uint8_t)(x * 77 + 128);
}

/* Stand-in table 10. */
static const uint8_t ks0108_table_10[8] = {
	0x7E, 0x2D, 0x0E, 0x26, 0x74, 0xA3, 0x5C, 0x7A
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 62;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t ks0108_standin_12(uint8_t x)
{
	return (uint8_t)(x * 38 + 216);
}

/* Stand-in table 13. */
static const uint8_t ks0108_table_13[8] = {
	0xF8, 0xF3, 0xB4, 0xDD, 0x7D, 0xDF, 0xEB, 0x2E
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 78;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t ks0108_standin_15(uint8_t x)
{
	return (uint8_t)(x * 55 + 44);
}

/* Stand-in table 16. */
static const uint8_t ks0108_table_16[8] = {
	0xB4, 0x00, 0x2D, 0x89, 0xBC, 0xAA, 0xC0, 0xF5
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t ks0108_standin_18(uint8_t x)
{
	return (uint8_t)(x * 4 + 235);
}

/* Stand-in table 19. */
static const uint8_t ks0108_table_19[8] = {
	0x3B, 0xA5, 0x22, 0x0A, 0xED, 0xAE, 0x5F, 0xAA
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 236;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t ks0108_standin_21(uint8_t x)
{
	return (uint8_t)(x * 66 + 193);
}

/* Stand-in table 22. */
static const uint8_t ks0108_table_22[8] = {
	0x4A, 0xCE, 0x8A, 0x77, 0xF1, 0xCB, 0x0C, 0x67
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 15;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t ks0108_standin_24(uint8_t x)
{
	return (uint8_t)(x * 8 + 37);
}

/* Stand-in table 25. */
static const uint8_t ks0108_table_25[8] = {
	0x68, 0xD7, 0x60, 0x1B, 0xD3, 0xA8, 0x1E, 0x8A
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 182;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t ks0108_standin_27(uint8_t x)
{
	return (uint8_t)(x * 22 + 196);
}

/* Stand-in table 28. */
static const uint8_t ks0108_table_28[8] = {
	0x84, 0xA0, 0x9A, 0x44, 0xE0, 0xB6, 0x38, 0x09
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 181;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t ks0108_standin_30(uint8_t x)
{
	return (uint8_t)(x * 73 + 221);
}

/* Stand-in table 31. */
static const uint8_t ks0108_table_31[8] = {
	0x0B, 0x09, 0x01, 0xCE, 0xA6, 0x98, 0xF6, 0xEC
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t ks0108_standin_33(uint8_t x)
{
	return (uint8_t)(x * 97 + 246);
}

/* Stand-in table 34. */
static const uint8_t ks0108_table_34[8] = {
	0x80, 0x24, 0x97, 0x39, 0x25, 0x59, 0x07, 0x6C
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 40;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t ks0108_standin_36(uint8_t x)
{
	return (uint8_t)(x * 3 + 77);
}

/* Stand-in table 37. */
static const uint8_t ks0108_table_37[8] = {
	0x19, 0x9C, 0x58, 0xD3, 0x69, 0x5E, 0x7A, 0xD3
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 79;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t ks0108_standin_39(uint8_t x)
{
	return (uint8_t)(x * 2 + 8);
}

/* Stand-in table 40. */
static const uint8_t ks0108_table_40[8] = {
	0xC1, 0x2B, 0x1A, 0x86, 0xA8, 0x90, 0x5C, 0x18
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 240;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t ks0108_standin_42(uint8_t x)
{
	return (uint8_t)(x * 96 + 116);
}

/* Stand-in table 43. */
static const uint8_t ks0108_table_43[8] = {
	0x00, 0xEA, 0xE5, 0x81, 0xC6, 0x2A, 0x5D, 0xB5
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 72;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t ks0108_standin_45(uint8_t x)
{
	return (uint8_t)(x * 88 + 197);
}

/* Stand-in table 46. */
static const uint8_t ks0108_table_46[8] = {
	0x5A, 0x37, 0x5E, 0xF8, 0x4F, 0x26, 0xE8, 0xA7
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 57;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t ks0108_standin_48(uint8_t x)
{
	return (uint8_t)(x * 4 + 2);
}

/* Stand-in table 49. */
static const uint8_t ks0108_table_49[8] = {
	0x88, 0xC7, 0x02, 0x1F, 0xE0, 0x42, 0x36, 0x56
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 69;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t ks0108_standin_51(uint8_t x)
{
	return (uint8_t)(x * 47 + 146);
}

/* Stand-in table 52. */
static const uint8_t ks0108_table_52[8] = {
	0xB4, 0x4F, 0xA4, 0x08, 0x11, 0xF0, 0x50, 0xF2
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 142;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t ks0108_standin_54(uint8_t x)
{
	return (uint8_t)(x * 59 + 134);
}

/* Stand-in table 55. */
static const uint8_t ks0108_table_55[8] = {
	0xD3, 0xF5, 0x31, 0x72, 0x59, 0xD4, 0x8C, 0x3E
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 108;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t ks0108_standin_57(uint8_t x)
{
	return (uint8_t)(x * 16 + 168);
}

/* Stand-in table 58. */
static const uint8_t ks0108_table_58[8] = {
	0xD8, 0xFB, 0xF0, 0x30, 0x6B, 0x17, 0x81, 0xA7
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 249;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t ks0108_standin_60(uint8_t x)
{
	return (uint8_t)(x * 71 + 216);
}

/* Stand-in table 61. */
static const uint8_t ks0108_table_61[8] = {
	0xCB, 0x40, 0x5E, 0x1D, 0x29, 0xCF, 0xF5, 0x83
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 28;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t ks0108_standin_63(uint8_t x)
{
	return (uint8_t)(x * 18 + 7);
}

/* Stand-in table 64. */
static const uint8_t ks0108_table_64[8] = {
	0xF0, 0xD4, 0x8B, 0x46, 0xC7, 0xD8, 0x5A, 0xC5
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 231;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t ks0108_standin_66(uint8_t x)
{
	return (uint8_t)(x * 18 + 226);
}

/* Stand-in table 67. */
static const uint8_t ks0108_table_67[8] = {
	0x05, 0xFC, 0x78, 0x12, 0xA4, 0x07, 0xA9, 0xAF
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 109;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t ks0108_standin_69(uint8_t x)
{
	return (uint8_t)(x * 66 + 194);
}

/* Stand-in table 70. */
static const uint8_t ks0108_table_70[8] = {
	0x01, 0xA1, 0x68, 0x66, 0xF0, 0xF8, 0xD5, 0xE2
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 49;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t ks0108_standin_72(uint8_t x)
{
	return (uint8_t)(x * 3 + 119);
}

/* Stand-in table 73. */
static const uint8_t ks0108_table_73[8] = {
	0x78, 0xF5, 0xE1, 0x0B, 0xDB, 0xDA, 0x02, 0x46
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 251;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t ks0108_standin_75(uint8_t x)
{
	return (uint8_t)(x * 33 + 176);
}

/* Stand-in table 76. */
static const uint8_t ks0108_table_76[8] = {
	0x86, 0x4A, 0xFB, 0x50, 0x62, 0x70, 0x17, 0xF1
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 85;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t ks0108_standin_78(uint8_t x)
{
	return (uint8_t)(x * 7 + 83);
}

/* Stand-in table 79. */
static const uint8_t ks0108_table_79[8] = {
	0x57, 0x79, 0xB1, 0x8D, 0xF0, 0xBA, 0x8E, 0x0F
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 110;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t ks0108_standin_81(uint8_t x)
{
	return (uint8_t)(x * 70 + 125);
}

/* Stand-in table 82. */
static const uint8_t ks0108_table_82[8] = {
	0xEC, 0x09, 0xCF, 0xD4, 0x15, 0xB5, 0x8B, 0x81
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t ks0108_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 163;
	while (n--) s += *p++;
	return s;
}
