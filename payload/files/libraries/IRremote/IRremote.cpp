/*
 * IRremote.cpp - stand-in
 *
 * Stand-in for libraries/IRremote/IRremote.cpp. The real file is part of the
 * IRremote library, which sends and receives infrared remote control codes.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t irremote_table_1[8] = {
	0xFA, 0x42, 0x88, 0x47, 0x8F, 0xF1, 0x86, 0xD2
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 154;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t irremote_standin_3(uint8_t x)
{
	return (uint8_t)(x * 27 + 82);
}

/* Stand-in table 4. */
static const uint8_t irremote_table_4[8] = {
	0x8D, 0x2B, 0x6D, 0x86, 0x1D, 0xE7, 0x28, 0x26
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 31;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t irremote_standin_6(uint8_t x)
{
	return (uint8_t)(x * 57 + 30);
}

/* Stand-in table 7. */
static const uint8_t irremote_table_7[8] = {
	0xAF, 0xCF, 0xF7, 0x51, 0xD3, 0xEE, 0x7B, 0x71
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t irremote_standin_9(uint8_t x)
{
	return (uint8_t)(x * 59 + 202);
}

/* Stand-in table 10. */
static const uint8_t irremote_table_10[8] = {
	0x1A, 0xB0, 0x29, 0x0D, 0xD6, 0xD9, 0x8B, 0x33
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 100;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t irremote_standin_12(uint8_t x)
{
	return (uint8_t)(x * 54 + 166);
}

/* Stand-in table 13. */
static const uint8_t irremote_table_13[8] = {
	0xA2, 0xF5, 0x04, 0x43, 0x56, 0x0D, 0xA6, 0xAB
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 252;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t irremote_standin_15(uint8_t x)
{
	return (uint8_t)(x * 71 + 68);
}

/* Stand-in table 16. */
static const uint8_t irremote_table_16[8] = {
	0xA9, 0xAF, 0x09, 0x96, 0xCD, 0xEB, 0x14, 0x0D
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 47;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t irremote_standin_18(uint8_t x)
{
	return (uint8_t)(x * 92 + 160);
}

/* Stand-in table 19. */
static const uint8_t irremote_table_19[8] = {
	0x96, 0x0A, 0x59, 0x43, 0xC5, 0x6D, 0xC1, 0xE2
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 69;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t irremote_standin_21(uint8_t x)
{
	return (uint8_t)(x * 25 + 26);
}

/* Stand-in table 22. */
static const uint8_t irremote_table_22[8] = {
	0x81, 0x69, 0x62, 0x25, 0xB6, 0x22, 0x0E, 0xE0
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 99;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t irremote_standin_24(uint8_t x)
{
	return (uint8_t)(x * 63 + 63);
}

/* Stand-in table 25. */
static const uint8_t irremote_table_25[8] = {
	0x6F, 0x7C, 0x99, 0x15, 0xC3, 0x10, 0x1E, 0xC8
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t irremote_standin_27(uint8_t x)
{
	return (uint8_t)(x * 90 + 180);
}

/* Stand-in table 28. */
static const uint8_t irremote_table_28[8] = {
	0x86, 0x0E, 0x04, 0x94, 0xB4, 0xA8, 0x1A, 0xCB
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 112;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t irremote_standin_30(uint8_t x)
{
	return (uint8_t)(x * 33 + 231);
}

/* Stand-in table 31. */
static const uint8_t irremote_table_31[8] = {
	0x35, 0x92, 0x98, 0xE6, 0x2D, 0xB1, 0x98, 0xF5
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 224;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t irremote_standin_33(uint8_t x)
{
	return (uint8_t)(x * 70 + 184);
}

/* Stand-in table 34. */
static const uint8_t irremote_table_34[8] = {
	0x0F, 0x7B, 0xCD, 0xB7, 0x7B, 0x13, 0x1E, 0x2D
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 27;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t irremote_standin_36(uint8_t x)
{
	return (uint8_t)(x * 11 + 208);
}

/* Stand-in table 37. */
static const uint8_t irremote_table_37[8] = {
	0xBC, 0xAC, 0x0A, 0x90, 0x95, 0xFF, 0xE9, 0xAD
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t irremote_standin_39(uint8_t x)
{
	return (uint8_t)(x * 19 + 103);
}

/* Stand-in table 40. */
static const uint8_t irremote_table_40[8] = {
	0xC2, 0x16, 0x3A, 0x7F, 0x09, 0xAC, 0xF1, 0xF7
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 132;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t irremote_standin_42(uint8_t x)
{
	return (uint8_t)(x * 83 + 17);
}

/* Stand-in table 43. */
static const uint8_t irremote_table_43[8] = {
	0xC6, 0xA7, 0xD2, 0xEC, 0xFF, 0xE5, 0xB1, 0x1E
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t irremote_standin_45(uint8_t x)
{
	return (uint8_t)(x * 69 + 112);
}

/* Stand-in table 46. */
static const uint8_t irremote_table_46[8] = {
	0x1F, 0xE9, 0x04, 0xB8, 0x94, 0x54, 0xDC, 0xFC
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 49;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t irremote_standin_48(uint8_t x)
{
	return (uint8_t)(x * 47 + 164);
}

/* Stand-in table 49. */
static const uint8_t irremote_table_49[8] = {
	0xCB, 0xB1, 0xFF, 0x2E, 0x6A, 0x43, 0xDE, 0x8F
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 133;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t irremote_standin_51(uint8_t x)
{
	return (uint8_t)(x * 70 + 31);
}

/* Stand-in table 52. */
static const uint8_t irremote_table_52[8] = {
	0xCD, 0x75, 0x98, 0x54, 0x58, 0x69, 0x5E, 0xA9
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 75;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t irremote_standin_54(uint8_t x)
{
	return (uint8_t)(x * 46 + 119);
}

/* Stand-in table 55. */
static const uint8_t irremote_table_55[8] = {
	0x07, 0x0B, 0x33, 0x66, 0xFB, 0x29, 0x13, 0x98
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 25;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t irremote_standin_57(uint8_t x)
{
	return (uint8_t)(x * 79 + 96);
}

/* Stand-in table 58. */
static const uint8_t irremote_table_58[8] = {
	0xEA, 0x6A, 0x67, 0x23, 0xE4, 0x72, 0xDD, 0x41
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 208;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t irremote_standin_60(uint8_t x)
{
	return (uint8_t)(x * 11 + 98);
}

/* Stand-in table 61. */
static const uint8_t irremote_table_61[8] = {
	0xC4, 0x78, 0xCA, 0xFC, 0x28, 0x62, 0x37, 0x13
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 16;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t irremote_standin_63(uint8_t x)
{
	return (uint8_t)(x * 45 + 46);
}

/* Stand-in table 64. */
static const uint8_t irremote_table_64[8] = {
	0x92, 0xAA, 0x2A, 0xBD, 0x22, 0x9E, 0xC3, 0x2E
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 73;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t irremote_standin_66(uint8_t x)
{
	return (uint8_t)(x * 4 + 60);
}

/* Stand-in table 67. */
static const uint8_t irremote_table_67[8] = {
	0xEF, 0x1F, 0xD1, 0xD1, 0xE7, 0x29, 0x84, 0xAB
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 132;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t irremote_standin_69(uint8_t x)
{
	return (uint8_t)(x * 31 + 1);
}

/* Stand-in table 70. */
static const uint8_t irremote_table_70[8] = {
	0x25, 0x91, 0xF3, 0xD8, 0x61, 0xC7, 0x63, 0x6F
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 31;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t irremote_standin_72(uint8_t x)
{
	return (uint8_t)(x * 45 + 134);
}

/* Stand-in table 73. */
static const uint8_t irremote_table_73[8] = {
	0x96, 0x8F, 0xD3, 0x35, 0xFC, 0x44, 0x25, 0xF5
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 117;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t irremote_standin_75(uint8_t x)
{
	return (uint8_t)(x * 6 + 107);
}

/* Stand-in table 76. */
static const uint8_t irremote_table_76[8] = {
	0xDC, 0x37, 0xEC, 0x1A, 0x01, 0x65, 0xA6, 0x30
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 28;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t irremote_standin_78(uint8_t x)
{
	return (uint8_t)(x * 40 + 251);
}

/* Stand-in table 79. */
static const uint8_t irremote_table_79[8] = {
	0x1A, 0x93, 0x8A, 0x1A, 0x24, 0x21, 0x7A, 0xE9
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 221;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t irremote_standin_81(uint8_t x)
{
	return (uint8_t)(x * 30 + 157);
}

/* Stand-in table 82. */
static const uint8_t irremote_table_82[8] = {
	0xB8, 0xC9, 0xF6, 0x58, 0x7A, 0x2E, 0x98, 0x88
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 13;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t irremote_standin_84(uint8_t x)
{
	return (uint8_t)(x * 9 + 11);
}

/* Stand-in table 85. */
static const uint8_t irremote_table_85[8] = {
	0x07, 0x43, 0xC7, 0x1D, 0xBA, 0x46, 0x58, 0x15
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 247;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t irremote_standin_87(uint8_t x)
{
	return (uint8_t)(x * 46 + 242);
}

/* Stand-in table 88. */
static const uint8_t irremote_table_88[8] = {
	0x3C, 0xE9, 0x7C, 0x0A, 0x78, 0xBC, 0xDE, 0xC2
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t irremote_standin_90(uint8_t x)
{
	return (uint8_t)(x * 13 + 110);
}

/* Stand-in table 91. */
static const uint8_t irremote_table_91[8] = {
	0xEF, 0x8A, 0xA5, 0x5F, 0x67, 0xE7, 0x67, 0xD0
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 212;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t irremote_standin_93(uint8_t x)
{
	return (uint8_t)(x * 94 + 107);
}

/* Stand-in table 94. */
static const uint8_t irremote_table_94[8] = {
	0xA2, 0xF9, 0x25, 0x49, 0x06, 0xB9, 0xCC, 0x6E
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 175;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t irremote_standin_96(uint8_t x)
{
	return (uint8_t)(x * 79 + 234);
}

/* Stand-in table 97. */
static const uint8_t irremote_table_97[8] = {
	0xF7, 0x9D, 0xFF, 0xFF, 0x43, 0x58, 0xE7, 0xF8
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t irremote_standin_99(uint8_t x)
{
	return (uint8_t)(x * 50 + 214);
}

/* Stand-in table 100. */
static const uint8_t irremote_table_100[8] = {
	0xA7, 0xEA, 0x33, 0xAB, 0x80, 0x54, 0xF0, 0xB1
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t irremote_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t irremote_standin_102(uint8_t x)
{
	return (uint8_t)(x * 49 + 237);
}
