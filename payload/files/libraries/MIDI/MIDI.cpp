/*
 * MIDI.cpp - stand-in
 *
 * Stand-in for libraries/MIDI/MIDI.cpp. The real file is part of the MIDI
 * library, which reads and writes MIDI messages on a serial port. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t midi_table_1[8] = {
	0x63, 0xA2, 0x99, 0xA2, 0x2C, 0xFF, 0xF5, 0x38
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 204;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t midi_standin_3(uint8_t x)
{
	return (uint8_t)(x * 78 + 93);
}

/* Stand-in table 4. */
static const uint8_t midi_table_4[8] = {
	0xC2, 0xE9, 0x52, 0xA7, 0xF7, 0xF6, 0x35, 0xA6
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 12;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t midi_standin_6(uint8_t x)
{
	return (uint8_t)(x * 10 + 104);
}

/* Stand-in table 7. */
static const uint8_t midi_table_7[8] = {
	0xEE, 0x3E, 0x02, 0xC3, 0x18, 0x53, 0x9D, 0x45
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 19;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t midi_standin_9(uint8_t x)
{
	return (uint8_t)(x * 71 + 227);
}

/* Stand-in table 10. */
static const uint8_t midi_table_10[8] = {
	0xAB, 0xBC, 0x8C, 0x38, 0xEC, 0x19, 0xCD, 0x68
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 129;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t midi_standin_12(uint8_t x)
{
	return (uint8_t)(x * 66 + 81);
}

/* Stand-in table 13. */
static const uint8_t midi_table_13[8] = {
	0xB8, 0xF7, 0x01, 0xA5, 0x48, 0xAE, 0xE5, 0xE5
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 92;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t midi_standin_15(uint8_t x)
{
	return (uint8_t)(x * 83 + 23);
}

/* Stand-in table 16. */
static const uint8_t midi_table_16[8] = {
	0xA2, 0x1C, 0x69, 0xE0, 0xBE, 0x2A, 0x10, 0xF9
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 157;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t midi_standin_18(uint8_t x)
{
	return (uint8_t)(x * 75 + 60);
}

/* Stand-in table 19. */
static const uint8_t midi_table_19[8] = {
	0x3B, 0x0E, 0x85, 0xF1, 0xFE, 0xF2, 0x0F, 0x91
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 158;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t midi_standin_21(uint8_t x)
{
	return (uint8_t)(x * 15 + 69);
}

/* Stand-in table 22. */
static const uint8_t midi_table_22[8] = {
	0x70, 0xEA, 0x48, 0x0F, 0x24, 0xD3, 0x75, 0xE0
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 192;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t midi_standin_24(uint8_t x)
{
	return (uint8_t)(x * 8 + 245);
}

/* Stand-in table 25. */
static const uint8_t midi_table_25[8] = {
	0x99, 0x2E, 0x8D, 0x22, 0x7B, 0xD5, 0xB4, 0x1E
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t midi_standin_27(uint8_t x)
{
	return (uint8_t)(x * 54 + 32);
}

/* Stand-in table 28. */
static const uint8_t midi_table_28[8] = {
	0xA5, 0x3C, 0x70, 0xAE, 0xDE, 0x57, 0x1E, 0x7B
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 60;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t midi_standin_30(uint8_t x)
{
	return (uint8_t)(x * 33 + 92);
}

/* Stand-in table 31. */
static const uint8_t midi_table_31[8] = {
	0x94, 0x30, 0x71, 0x6B, 0x0E, 0xB3, 0xF7, 0x05
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 27;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t midi_standin_33(uint8_t x)
{
	return (uint8_t)(x * 38 + 124);
}

/* Stand-in table 34. */
static const uint8_t midi_table_34[8] = {
	0x75, 0xDC, 0x88, 0x68, 0x54, 0x4C, 0xEE, 0x47
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 230;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t midi_standin_36(uint8_t x)
{
	return (uint8_t)(x * 75 + 226);
}

/* Stand-in table 37. */
static const uint8_t midi_table_37[8] = {
	0x72, 0xA7, 0x44, 0xFD, 0xE7, 0xED, 0xF3, 0x82
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 235;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t midi_standin_39(uint8_t x)
{
	return (uint8_t)(x * 28 + 200);
}

/* Stand-in table 40. */
static const uint8_t midi_table_40[8] = {
	0x4B, 0x59, 0xF3, 0x4A, 0xC8, 0x7E, 0x5E, 0xC5
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 11;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t midi_standin_42(uint8_t x)
{
	return (uint8_t)(x * 2 + 158);
}

/* Stand-in table 43. */
static const uint8_t midi_table_43[8] = {
	0x3E, 0x8A, 0xF0, 0xCB, 0x54, 0x51, 0x86, 0xFF
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 130;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t midi_standin_45(uint8_t x)
{
	return (uint8_t)(x * 84 + 209);
}

/* Stand-in table 46. */
static const uint8_t midi_table_46[8] = {
	0x70, 0x97, 0xC1, 0x1A, 0xFC, 0xA4, 0x77, 0xB8
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t midi_standin_48(uint8_t x)
{
	return (uint8_t)(x * 61 + 117);
}

/* Stand-in table 49. */
static const uint8_t midi_table_49[8] = {
	0x53, 0xE5, 0x1B, 0x0C, 0x36, 0xDF, 0xB7, 0x94
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 190;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t midi_standin_51(uint8_t x)
{
	return (uint8_t)(x * 92 + 71);
}

/* Stand-in table 52. */
static const uint8_t midi_table_52[8] = {
	0x96, 0xDC, 0x7A, 0x7F, 0xBD, 0x19, 0x62, 0x99
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 243;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t midi_standin_54(uint8_t x)
{
	return (uint8_t)(x * 57 + 103);
}

/* Stand-in table 55. */
static const uint8_t midi_table_55[8] = {
	0xDC, 0xEE, 0xC5, 0xAA, 0xA7, 0xC4, 0x5D, 0x9C
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 10;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t midi_standin_57(uint8_t x)
{
	return (uint8_t)(x * 20 + 125);
}

/* Stand-in table 58. */
static const uint8_t midi_table_58[8] = {
	0x0E, 0xAA, 0xAB, 0x13, 0x3E, 0x5E, 0x1B, 0xBD
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 93;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t midi_standin_60(uint8_t x)
{
	return (uint8_t)(x * 97 + 176);
}

/* Stand-in table 61. */
static const uint8_t midi_table_61[8] = {
	0xB3, 0xEC, 0xAA, 0x96, 0x98, 0xF8, 0x0B, 0xAA
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 249;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t midi_standin_63(uint8_t x)
{
	return (uint8_t)(x * 63 + 227);
}

/* Stand-in table 64. */
static const uint8_t midi_table_64[8] = {
	0xA6, 0x1D, 0x18, 0x1F, 0x13, 0xE7, 0x5F, 0xFA
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 198;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t midi_standin_66(uint8_t x)
{
	return (uint8_t)(x * 65 + 251);
}

/* Stand-in table 67. */
static const uint8_t midi_table_67[8] = {
	0x46, 0x70, 0x4F, 0x20, 0xA4, 0x62, 0x91, 0x86
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t midi_standin_69(uint8_t x)
{
	return (uint8_t)(x * 24 + 134);
}

/* Stand-in table 70. */
static const uint8_t midi_table_70[8] = {
	0x0B, 0xA7, 0x19, 0x0F, 0xEB, 0xE6, 0x02, 0xFE
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 245;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t midi_standin_72(uint8_t x)
{
	return (uint8_t)(x * 25 + 223);
}

/* Stand-in table 73. */
static const uint8_t midi_table_73[8] = {
	0x51, 0xDF, 0x52, 0x63, 0x58, 0x47, 0xC5, 0x5D
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 36;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t midi_standin_75(uint8_t x)
{
	return (uint8_t)(x * 88 + 75);
}

/* Stand-in table 76. */
static const uint8_t midi_table_76[8] = {
	0xD5, 0x2C, 0x18, 0x2D, 0xD3, 0x31, 0x36, 0x75
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 130;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t midi_standin_78(uint8_t x)
{
	return (uint8_t)(x * 30 + 129);
}

/* Stand-in table 79. */
static const uint8_t midi_table_79[8] = {
	0xEA, 0x2B, 0xC4, 0x2E, 0xCD, 0x43, 0x1C, 0x74
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t midi_standin_81(uint8_t x)
{
	return (uint8_t)(x * 40 + 2);
}

/* Stand-in table 82. */
static const uint8_t midi_table_82[8] = {
	0x6F, 0xA9, 0x65, 0x9B, 0x77, 0xC2, 0x3D, 0x44
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 76;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t midi_standin_84(uint8_t x)
{
	return (uint8_t)(x * 27 + 3);
}

/* Stand-in table 85. */
static const uint8_t midi_table_85[8] = {
	0x40, 0x4A, 0xFE, 0x0F, 0x5F, 0x9C, 0x36, 0x86
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 17;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t midi_standin_87(uint8_t x)
{
	return (uint8_t)(x * 87 + 212);
}

/* Stand-in table 88. */
static const uint8_t midi_table_88[8] = {
	0xA5, 0x69, 0xA7, 0x6A, 0xE0, 0x16, 0x6E, 0x5A
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 116;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t midi_standin_90(uint8_t x)
{
	return (uint8_t)(x * 48 + 173);
}

/* Stand-in table 91. */
static const uint8_t midi_table_91[8] = {
	0xB2, 0x82, 0x25, 0xFC, 0x22, 0xD3, 0xE8, 0x5D
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 172;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t midi_standin_93(uint8_t x)
{
	return (uint8_t)(x * 95 + 176);
}

/* Stand-in table 94. */
static const uint8_t midi_table_94[8] = {
	0xAB, 0x02, 0x29, 0xF9, 0xCF, 0x1D, 0xAB, 0x26
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t midi_standin_96(uint8_t x)
{
	return (uint8_t)(x * 34 + 231);
}

/* Stand-in table 97. */
static const uint8_t midi_table_97[8] = {
	0x43, 0xC5, 0x6E, 0x22, 0x1A, 0x33, 0x64, 0x4F
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 217;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t midi_standin_99(uint8_t x)
{
	return (uint8_t)(x * 76 + 79);
}

/* Stand-in table 100. */
static const uint8_t midi_table_100[8] = {
	0x77, 0xAC, 0xCB, 0xFF, 0x81, 0x96, 0x38, 0x68
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t midi_standin_102(uint8_t x)
{
	return (uint8_t)(x * 42 + 227);
}

/* Stand-in table 103. */
static const uint8_t midi_table_103[8] = {
	0x4E, 0x17, 0xCD, 0x4D, 0xED, 0x39, 0x66, 0x66
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 254;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t midi_standin_105(uint8_t x)
{
	return (uint8_t)(x * 7 + 10);
}

/* Stand-in table 106. */
static const uint8_t midi_table_106[8] = {
	0x9F, 0x28, 0x73, 0xD5, 0x97, 0x00, 0x84, 0x9B
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 224;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t midi_standin_108(uint8_t x)
{
	return (uint8_t)(x * 48 + 20);
}

/* Stand-in table 109. */
static const uint8_t midi_table_109[8] = {
	0xE2, 0x25, 0xA5, 0xE9, 0x28, 0xE4, 0x91, 0xEA
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t midi_standin_111(uint8_t x)
{
	return (uint8_t)(x * 8 + 210);
}

/* Stand-in table 112. */
static const uint8_t midi_table_112[8] = {
	0xE9, 0xBD, 0x07, 0x81, 0xE4, 0xBB, 0x96, 0x5B
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 15;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t midi_standin_114(uint8_t x)
{
	return (uint8_t)(x * 32 + 162);
}

/* Stand-in table 115. */
static const uint8_t midi_table_115[8] = {
	0x51, 0x40, 0x4A, 0x73, 0xBC, 0x55, 0x7D, 0xC5
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 26;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t midi_standin_117(uint8_t x)
{
	return (uint8_t)(x * 10 + 43);
}

/* Stand-in table 118. */
static const uint8_t midi_table_118[8] = {
	0xAA, 0x22, 0x91, 0xE8, 0x15, 0xE6, 0xFA, 0x5F
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 81;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t midi_standin_120(uint8_t x)
{
	return (uint8_t)(x * 72 + 176);
}

/* Stand-in table 121. */
static const uint8_t midi_table_121[8] = {
	0xB2, 0xD5, 0x61, 0x91, 0xD3, 0x61, 0x95, 0xC3
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 82;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t midi_standin_123(uint8_t x)
{
	return (uint8_t)(x * 30 + 86);
}

/* Stand-in table 124. */
static const uint8_t midi_table_124[8] = {
	0x58, 0x74, 0x4D, 0x09, 0x3D, 0xCE, 0x29, 0x7C
};

/* Stand-in routine 125: sums a buffer as the real one would walk it. */
static uint16_t midi_sum_125(const uint8_t *p, uint8_t n)
{
	uint16_t s = 1;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 126: fills the place of the real code. */
static uint8_t midi_standin_126(uint8_t x)
{
	return (uint8_t)(x * 17 + 142);
}
