/*
 * usb.c - stand-in
 *
 * Stand-in for cores/usb_midi/usb.c. The real file is the USB device driver:
 * endpoint set-up, descriptors, control requests and interrupt handlers,
 * part of the MIDI USB type. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0xB5, 0xDA, 0xFF, 0x3F, 0x67, 0x32, 0x2B, 0x16
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 101;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_standin_3(uint8_t x)
{
	return (uint8_t)(x * 82 + 197);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0xF0, 0x01, 0x89, 0x66, 0xF2, 0xEA, 0xD1, 0xA3
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 186;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 52 + 14);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0xDE, 0xE6, 0x86, 0x74, 0xAC, 0x73, 0xFA, 0x8E
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 2;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 31 + 209);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0x1B, 0x2F, 0xA5, 0xA7, 0xA1, 0x9F, 0x39, 0x4F
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 146;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 21 + 39);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x93, 0xF4, 0x9C, 0x78, 0x88, 0x11, 0xFB, 0x26
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 131;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 42 + 200);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0x0C, 0x7D, 0xC6, 0x1E, 0x31, 0x82, 0x1B, 0x5F
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 198;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_standin_18(uint8_t x)
{
	return (uint8_t)(x * 42 + 163);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0x9F, 0x75, 0xFE, 0x90, 0x15, 0xB9, 0xA6, 0x2A
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 69;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 12 + 115);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0xA8, 0x11, 0x1A, 0x2B, 0x49, 0x8C, 0x9D, 0x1E
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 245;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 70 + 246);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0x10, 0xFF, 0x6D, 0x42, 0x5C, 0x97, 0x92, 0x59
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 13;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 67 + 217);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0xB4, 0xC8, 0x4C, 0xA0, 0xC0, 0x40, 0x96, 0x24
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 191;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 11 + 60);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0x43, 0x0A, 0xB0, 0xF6, 0x3F, 0x38, 0x72, 0xB8
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 42 + 31);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0x06, 0x82, 0x89, 0x38, 0x40, 0x2F, 0x1E, 0xD4
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 143;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 43 + 199);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0x8E, 0x5F, 0x49, 0xA5, 0x46, 0xE0, 0x55, 0xB9
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 46;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 90 + 173);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0x0B, 0x74, 0x46, 0x2F, 0x3E, 0x57, 0xC1, 0xE0
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 128;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 83 + 218);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0x5D, 0x34, 0x4E, 0xDA, 0x6B, 0x4B, 0xD6, 0x72
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 177;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_standin_45(uint8_t x)
{
	return (uint8_t)(x * 69 + 94);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0x3C, 0x02, 0xE0, 0x48, 0xD2, 0x9D, 0xFD, 0xAE
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 76;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 41 + 211);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0x83, 0x9D, 0x67, 0x88, 0xB6, 0x72, 0x1A, 0x52
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 206;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 63 + 63);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0x28, 0x02, 0xB2, 0xCC, 0xCE, 0x31, 0xC2, 0xE1
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 255;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 31 + 84);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0x9F, 0xB7, 0x64, 0x97, 0xE9, 0x99, 0xD5, 0x75
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 78 + 150);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0x7C, 0x26, 0x90, 0xDE, 0x89, 0xB4, 0x56, 0x58
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 38;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 85 + 218);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0x7B, 0xCA, 0x89, 0xBC, 0xF1, 0xFA, 0xD0, 0xA5
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 97 + 189);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0x9F, 0x3B, 0x59, 0xDC, 0xE1, 0xFC, 0xC7, 0xFA
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 234;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 39 + 72);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0x61, 0x26, 0x89, 0xAC, 0x0F, 0x0C, 0x94, 0x91
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 240;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 12 + 223);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0xCB, 0x0D, 0xCB, 0x0F, 0x19, 0x31, 0x17, 0x6E
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 198;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_standin_72(uint8_t x)
{
	return (uint8_t)(x * 17 + 74);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0x88, 0x23, 0xE5, 0xE5, 0x4B, 0x66, 0x7B, 0x17
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 66 + 232);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0xB2, 0x6F, 0x0E, 0xDB, 0xDE, 0xB7, 0x1D, 0x63
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 1;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 57 + 109);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0x56, 0xDA, 0x0F, 0x90, 0x44, 0x43, 0xCC, 0xB6
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 18;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 22 + 241);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0x3A, 0xEA, 0xFA, 0x82, 0xA1, 0x90, 0x17, 0xA9
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 185;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 29 + 135);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0x17, 0x2F, 0x4D, 0xA7, 0x0D, 0x8B, 0x61, 0xF5
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 112;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 76 + 178);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0xBA, 0xA1, 0xF9, 0xDC, 0xE5, 0x67, 0xBC, 0xB2
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 87 + 105);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0x23, 0x0B, 0x64, 0x5A, 0x10, 0x2E, 0x82, 0x84
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 179;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 20 + 76);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0xCB, 0xDE, 0xE2, 0xC6, 0xCC, 0x50, 0x67, 0xD6
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 152;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_standin_96(uint8_t x)
{
	return (uint8_t)(x * 36 + 250);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0x20, 0x31, 0x2B, 0x04, 0xD6, 0x47, 0x80, 0xB6
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 182;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 31 + 195);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0xB0, 0x0D, 0x43, 0xF7, 0x99, 0x28, 0x69, 0xB1
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 119;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_standin_102(uint8_t x)
{
	return (uint8_t)(x * 82 + 109);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0xDF, 0x02, 0x59, 0xB0, 0x41, 0x47, 0x5B, 0xA4
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 58 + 167);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x0B, 0x33, 0x49, 0x4F, 0x4C, 0xD6, 0x7D, 0xCD
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 95;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 4 + 168);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0x24, 0x10, 0xDE, 0xA2, 0x29, 0x1C, 0x8A, 0x81
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 216;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 91 + 204);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0x3B, 0xD7, 0x1F, 0xEC, 0xA1, 0xE9, 0x5A, 0xB0
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 75 + 109);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0x01, 0x40, 0xF2, 0x4D, 0x4B, 0x8A, 0x8C, 0xCE
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 136;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t usb_standin_117(uint8_t x)
{
	return (uint8_t)(x * 10 + 135);
}

/* Stand-in table 118. */
static const uint8_t usb_table_118[8] = {
	0x8D, 0x3E, 0xBF, 0x5E, 0x15, 0xA4, 0x47, 0x40
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 171;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t usb_standin_120(uint8_t x)
{
	return (uint8_t)(x * 65 + 251);
}

/* Stand-in table 121. */
static const uint8_t usb_table_121[8] = {
	0xDE, 0x57, 0x3D, 0xA6, 0x09, 0x2C, 0x72, 0x91
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 94;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t usb_standin_123(uint8_t x)
{
	return (uint8_t)(x * 9 + 35);
}

/* Stand-in table 124. */
static const uint8_t usb_table_124[8] = {
	0x63, 0x25, 0x1F, 0xE3, 0x63, 0x80, 0xA3, 0x8F
};

/* Stand-in routine 125: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_125(const uint8_t *p, uint8_t n)
{
	uint16_t s = 202;
	while (n--) s += *p++;
	return s;
}
