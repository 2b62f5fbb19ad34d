/*
 * ArduinoTestSuite.cpp - stand-in
 *
 * Stand-in for 0022/libraries/ArduinoTestSuite/ArduinoTestSuite.cpp. The
 * real file is part of the ArduinoTestSuite library, which runs self-tests
 * of the Arduino core on the board. This stand-in keeps the file's name and
 * a realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t arduinotestsuite_table_1[8] = {
	0x44, 0xBB, 0xA4, 0x40, 0x25, 0x09, 0x1D, 0x78
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 250;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_3(uint8_t x)
{
	return (uint8_t)(x * 18 + 242);
}

/* Stand-in table 4. */
static const uint8_t arduinotestsuite_table_4[8] = {
	0x82, 0x5D, 0x7F, 0x8F, 0x47, 0x42, 0x8B, 0xD5
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 19;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_6(uint8_t x)
{
	return (uint8_t)(x * 74 + 242);
}

/* Stand-in table 7. */
static const uint8_t arduinotestsuite_table_7[8] = {
	0x16, 0x1C, 0x96, 0x43, 0xFF, 0xCB, 0x77, 0x1C
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 185;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_9(uint8_t x)
{
	return (uint8_t)(x * 61 + 77);
}

/* Stand-in table 10. */
static const uint8_t arduinotestsuite_table_10[8] = {
	0x06, 0x63, 0x82, 0xA9, 0x01, 0xE2, 0xEA, 0x66
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_12(uint8_t x)
{
	return (uint8_t)(x * 53 + 44);
}

/* Stand-in table 13. */
static const uint8_t arduinotestsuite_table_13[8] = {
	0x8F, 0x6E, 0xB5, 0x6B, 0x50, 0xF9, 0xA0, 0x9F
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 55;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_15(uint8_t x)
{
	return (uint8_t)(x * 27 + 214);
}

/* Stand-in table 16. */
static const uint8_t arduinotestsuite_table_16[8] = {
	0x68, 0x21, 0x98, 0x84, 0x3E, 0x5F, 0xA1, 0xBD
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 116;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_18(uint8_t x)
{
	return (uint8_t)(x * 73 + 11);
}

/* Stand-in table 19. */
static const uint8_t arduinotestsuite_table_19[8] = {
	0x62, 0x0E, 0xB7, 0x5C, 0x20, 0x33, 0x01, 0xC3
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 78;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_21(uint8_t x)
{
	return (uint8_t)(x * 14 + 137);
}

/* Stand-in table 22. */
static const uint8_t arduinotestsuite_table_22[8] = {
	0x44, 0x52, 0xFA, 0x2B, 0x53, 0x74, 0x1B, 0x90
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 246;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_24(uint8_t x)
{
	return (uint8_t)(x * 16 + 179);
}

/* Stand-in table 25. */
static const uint8_t arduinotestsuite_table_25[8] = {
	0x89, 0xF1, 0xC1, 0x28, 0xAE, 0x5E, 0x73, 0x7B
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_27(uint8_t x)
{
	return (uint8_t)(x * 3 + 240);
}

/* Stand-in table 28. */
static const uint8_t arduinotestsuite_table_28[8] = {
	0x45, 0xDC, 0x20, 0xFB, 0xBD, 0x05, 0x44, 0x58
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_30(uint8_t x)
{
	return (uint8_t)(x * 41 + 62);
}

/* Stand-in table 31. */
static const uint8_t arduinotestsuite_table_31[8] = {
	0x52, 0x05, 0x67, 0xE0, 0x91, 0x6F, 0x62, 0xD5
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 131;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_33(uint8_t x)
{
	return (uint8_t)(x * 72 + 172);
}

/* Stand-in table 34. */
static const uint8_t arduinotestsuite_table_34[8] = {
	0x6A, 0x59, 0xD3, 0x5E, 0xD0, 0xD5, 0x18, 0xF9
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 139;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_36(uint8_t x)
{
	return (uint8_t)(x * 46 + 232);
}

/* Stand-in table 37. */
static const uint8_t arduinotestsuite_table_37[8] = {
	0xD5, 0x60, 0x7E, 0x5E, 0xF6, 0x60, 0xA3, 0x0E
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 79;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_39(uint8_t x)
{
	return (uint8_t)(x * 88 + 182);
}

/* Stand-in table 40. */
static const uint8_t arduinotestsuite_table_40[8] = {
	0xF8, 0xDE, 0xA5, 0x16, 0x79, 0xD4, 0x1D, 0x45
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 4;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_42(uint8_t x)
{
	return (uint8_t)(x * 31 + 66);
}

/* Stand-in table 43. */
static const uint8_t arduinotestsuite_table_43[8] = {
	0x09, 0x53, 0x42, 0xB0, 0xAB, 0x0F, 0xEB, 0xDB
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 65;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_45(uint8_t x)
{
	return (uint8_t)(x * 54 + 141);
}

/* Stand-in table 46. */
static const uint8_t arduinotestsuite_table_46[8] = {
	0x1C, 0xC4, 0x88, 0xF1, 0xBB, 0xBA, 0xFA, 0x2F
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 190;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_48(uint8_t x)
{
	return (uint8_t)(x * 66 + 220);
}

/* Stand-in table 49. */
static const uint8_t arduinotestsuite_table_49[8] = {
	0x14, 0x39, 0x15, 0xCC, 0x65, 0x80, 0x86, 0x1F
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 239;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_51(uint8_t x)
{
	return (uint8_t)(x * 79 + 10);
}

/* Stand-in table 52. */
static const uint8_t arduinotestsuite_table_52[8] = {
	0xDD, 0x3C, 0xFC, 0xA0, 0x81, 0xF0, 0x37, 0xDF
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 244;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_54(uint8_t x)
{
	return (uint8_t)(x * 10 + 246);
}

/* Stand-in table 55. */
static const uint8_t arduinotestsuite_table_55[8] = {
	0xC3, 0xF1, 0xE2, 0x24, 0xE7, 0x99, 0xD4, 0x45
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 63;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_57(uint8_t x)
{
	return (uint8_t)(x * 60 + 202);
}

/* Stand-in table 58. */
static const uint8_t arduinotestsuite_table_58[8] = {
	0x0D, 0x26, 0x1E, 0xAF, 0xC8, 0x4A, 0x8C, 0x95
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 67;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_60(uint8_t x)
{
	return (uint8_t)(x * 41 + 244);
}

/* Stand-in table 61. */
static const uint8_t arduinotestsuite_table_61[8] = {
	0x72, 0xD1, 0x65, 0x41, 0xDF, 0xEB, 0x9D, 0x12
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 90;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_63(uint8_t x)
{
	return (uint8_t)(x * 29 + 64);
}

/* Stand-in table 64. */
static const uint8_t arduinotestsuite_table_64[8] = {
	0x14, 0x63, 0x8E, 0x12, 0x6E, 0x62, 0x35, 0xEF
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 244;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_66(uint8_t x)
{
	return (uint8_t)(x * 33 + 169);
}

/* Stand-in table 67. */
static const uint8_t arduinotestsuite_table_67[8] = {
	0x3E, 0xBD, 0x62, 0x08, 0xCC, 0x28, 0xC7, 0x2C
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 245;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_69(uint8_t x)
{
	return (uint8_t)(x * 28 + 83);
}

/* Stand-in table 70. */
static const uint8_t arduinotestsuite_table_70[8] = {
	0xB4, 0x68, 0x2D, 0x44, 0x12, 0x48, 0x0A, 0x9E
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 133;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_72(uint8_t x)
{
	return (uint8_t)(x * 42 + 110);
}

/* Stand-in table 73. */
static const uint8_t arduinotestsuite_table_73[8] = {
	0x39, 0xE5, 0x49, 0x13, 0x08, 0x99, 0xFF, 0x9A
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 208;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_75(uint8_t x)
{
	return (uint8_t)(x * 75 + 92);
}

/* Stand-in table 76. */
static const uint8_t arduinotestsuite_table_76[8] = {
	0xCF, 0x5A, 0x46, 0xC8, 0xE5, 0x6C, 0x82, 0xD6
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_78(uint8_t x)
{
	return (uint8_t)(x * 93 + 24);
}

/* Stand-in table 79. */
static const uint8_t arduinotestsuite_table_79[8] = {
	0x65, 0x5F, 0x94, 0xD1, 0x9E, 0x52, 0x8D, 0xF6
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 105;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_81(uint8_t x)
{
	return (uint8_t)(x * 23 + 231);
}

/* Stand-in table 82. */
static const uint8_t arduinotestsuite_table_82[8] = {
	0x46, 0x9D, 0x4E, 0xD2, 0x6A, 0xE7, 0x6C, 0x20
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t arduinotestsuite_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 30;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t arduinotestsuite_standin_84(uint8_t x)
{
	return (uint8_t)(x * 38 + 68);
}

/* Stand-in table 85. */
static const uint8_t arduinotestsuite_table_85[8] = {
	0x5B, 0xF5, 0x6D, 0x8C, 0x39, 0xA7, 0x73, 0x03
};
