/*
 * usb.c - stand-in
 *
 * Stand-in for cores/mirubo/usb.c. The real file is the USB device driver:
 * endpoint set-up, descriptors, control requests and interrupt handlers,
 * part of the shared core of the Mirubo boards. This stand-in keeps the
 * file's name and a realistic size; its body is filler that no program
 * needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0x58, 0x66, 0x09, 0x5C, 0x9C, 0x14, 0xBE, 0x7C
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 41;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_standin_3(uint8_t x)
{
	return (uint8_t)(x * 50 + 183);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0xF6, 0x7A, 0xD3, 0x1C, 0xD7, 0x32, 0xBD, 0x31
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 70;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 56 + 151);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0xA8, 0x28, 0x4A, 0x07, 0x71, 0x69, 0xD8, 0xC0
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 117;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 75 + 151);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0x7B, 0xAD, 0x26, 0x98, 0xB3, 0x35, 0x10, 0x72
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 136;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 33 + 9);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x31, 0xA8, 0x9B, 0x35, 0x1F, 0x82, 0xA1, 0x2B
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 55 + 102);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0xE2, 0xE9, 0xA3, 0x07, 0xFA, 0xBB, 0x73, 0x8E
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 46;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_standin_18(uint8_t x)
{
	return (uint8_t)(x * 95 + 47);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0xE1, 0x74, 0x7B, 0xFD, 0xD0, 0x50, 0x65, 0x2C
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 44 + 195);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0xDB, 0xF3, 0xFC, 0x57, 0x55, 0xA0, 0x94, 0xBA
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 165;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 44 + 181);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0xAF, 0xBF, 0xA9, 0x28, 0x31, 0xC0, 0x94, 0x8A
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 177;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 19 + 39);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0x80, 0xDE, 0x65, 0xA2, 0xEA, 0xCE, 0x2C, 0x93
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 9;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 12 + 35);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0x95, 0xD5, 0x42, 0x8E, 0xE0, 0x35, 0xC3, 0x7F
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 253;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 17 + 11);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0x21, 0x84, 0x43, 0xA6, 0x53, 0x74, 0x9D, 0xD8
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 110;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 35 + 14);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0xD3, 0x86, 0x76, 0x60, 0xF3, 0x7F, 0xEE, 0xE0
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 202;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 28 + 43);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0xB8, 0x56, 0x31, 0xED, 0xCC, 0x20, 0xDD, 0xCB
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 151;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 35 + 85);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0x2A, 0xA4, 0x49, 0xFB, 0x27, 0xC7, 0x52, 0xA6
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_standin_45(uint8_t x)
{
	return (uint8_t)(x * 70 + 88);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0xDE, 0x58, 0xA2, 0xE5, 0x33, 0xFB, 0x67, 0x62
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 62 + 198);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0x42, 0x2A, 0x33, 0x2F, 0xE2, 0xEA, 0x3E, 0xF9
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 46;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 9 + 91);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0xCD, 0x13, 0x6F, 0x35, 0xA8, 0x30, 0x94, 0x20
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 29;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 58 + 215);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0x9C, 0xD7, 0x62, 0xBD, 0x95, 0x58, 0x1A, 0x8A
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 41 + 88);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0xA2, 0xBF, 0x3C, 0x95, 0xE6, 0x2D, 0xF0, 0x84
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 220;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 52 + 112);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0x5A, 0xBA, 0xCA, 0xCD, 0xAC, 0xE9, 0x19, 0x86
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 167;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 50 + 10);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0xDF, 0x30, 0x56, 0x8C, 0xED, 0x25, 0x43, 0x10
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 73;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 34 + 141);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0x42, 0xCD, 0x08, 0xB9, 0xD4, 0xF5, 0x8A, 0x69
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 191;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 79 + 203);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0x84, 0xFE, 0x45, 0xF1, 0x9E, 0x7F, 0xA0, 0x5D
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_standin_72(uint8_t x)
{
	return (uint8_t)(x * 50 + 160);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0x6C, 0x95, 0x61, 0x26, 0x5A, 0x9C, 0x48, 0x05
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 193;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 42 + 47);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0xC1, 0x91, 0xAC, 0x4F, 0x39, 0xDC, 0x0F, 0xBF
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 207;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 50 + 103);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0x31, 0x41, 0xE3, 0xE2, 0xA1, 0x54, 0xE3, 0x22
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 59;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 22 + 23);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0x5B, 0xBF, 0xE7, 0xB8, 0x16, 0xC5, 0xA1, 0x87
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 108;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 17 + 220);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0xF9, 0xE3, 0xCB, 0x6A, 0xD3, 0x53, 0x05, 0xA7
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 13 + 70);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0xDD, 0x46, 0xE0, 0xAA, 0x7B, 0x0E, 0x92, 0xB0
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 168;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 72 + 160);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0x86, 0x89, 0xB0, 0x13, 0xBB, 0xA0, 0x43, 0x09
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 165;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 89 + 173);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0x3E, 0x71, 0x15, 0xCE, 0x93, 0x47, 0xC9, 0xA5
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 217;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_standin_96(uint8_t x)
{
	return (uint8_t)(x * 44 + 35);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0x72, 0xA0, 0x8B, 0xD8, 0xB4, 0xC7, 0xFC, 0x9E
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 44;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 59 + 135);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0x23, 0xFC, 0xE6, 0x1E, 0xE9, 0x71, 0x07, 0x65
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 73;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_standin_102(uint8_t x)
{
	return (uint8_t)(x * 18 + 31);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0x00, 0x07, 0x15, 0x2D, 0x3F, 0x92, 0xAC, 0xBB
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 9 + 229);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x69, 0xC5, 0x6A, 0x45, 0x88, 0x78, 0x9C, 0x12
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 192;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 35 + 219);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0x5C, 0xD2, 0x2C, 0xDE, 0x9E, 0xA8, 0xB7, 0x68
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 235;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 84 + 228);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0xB3, 0xD6, 0x03, 0x10, 0x51, 0xE3, 0xE1, 0x13
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 13;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 89 + 32);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0x62, 0xE3, 0x36, 0x53, 0x54, 0x87, 0x83, 0x7D
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 100;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t usb_standin_117(uint8_t x)
{
	return (uint8_t)(x * 93 + 20);
}

/* Stand-in table 118. */
static const uint8_t usb_table_118[8] = {
	0xE5, 0x3B, 0xB2, 0x9B, 0xEF, 0x60, 0x91, 0x89
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 201;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t usb_standin_120(uint8_t x)
{
	return (uint8_t)(x * 82 + 215);
}

/* Stand-in table 121. */
static const uint8_t usb_table_121[8] = {
	0x36, 0x04, 0x5A, 0x4F, 0xB2, 0x3E, 0xBF, 0x14
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 152;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t usb_standin_123(uint8_t x)
{
	return (uint8_t)(x * 26 + 179);
}

/* Stand-in table 124. */
static const uint8_t usb_table_124[8] = {
	0x33, 0x3D, 0x38, 0x42, 0x44, 0x78, 0xD6, 0x2A
};

/* Stand-in routine 125: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_125(const uint8_t *p, uint8_t n)
{
	uint16_t s = 65;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 126: fills the place of the real code. */
static uint8_t usb_standin_126(uint8_t x)
{
	return (uint8_t)(x * 68 + 225);
}

/* Stand-in table 127. */
static const uint8_t usb_table_127[8] = {
	0x0B, 0xA6, 0x81, 0x20, 0x2E, 0x43, 0x33, 0x53
};

/* Stand-in routine 128: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_128(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 129: fills the place of the real code. */
static uint8_t usb_standin_129(uint8_t x)
{
	return (uint8_t)(x * 49 + 166);
}

/* Stand-in table 130. */
static const uint8_t usb_table_130[8] = {
	0x65, 0x76, 0x26, 0x9F, 0x38, 0xB1, 0xE1, 0x6D
};

/* Stand-in routine 131: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_131(const uint8_t *p, uint8_t n)
{
	uint16_t s = 114;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 132: fills the place of the real code. */
static uint8_t usb_standin_132(uint8_t x)
{
	return (uint8_t)(x * 35 + 232);
}

/* Stand-in table 133. */
static const uint8_t usb_table_133[8] = {
	0x11, 0x3B, 0x0C, 0x9A, 0x47, 0x2D, 0x28, 0x77
};

/* Stand-in routine 134: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_134(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 135: fills the place of the real code. */
static uint8_t usb_standin_135(uint8_t x)
{
	return (uint8_t)(x * 65 + 80);
}

/* Stand-in table 136. */
static const uint8_t usb_table_136[8] = {
	0x44, 0x96, 0x3D, 0x8B, 0x8D, 0x8C, 0x33, 0x17
};

/* Stand-in routine 137: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_137(const uint8_t *p, uint8_t n)
{
	uint16_t s = 51;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 138: fills the place of the real code. */
static uint8_t usb_standin_138(uint8_t x)
{
	return (uint8_t)(x * 21 + 35);
}

/* Stand-in table 139. */
static const uint8_t usb_table_139[8] = {
	0x6A, 0xC9, 0x7B, 0x53, 0x38, 0x56, 0x17, 0xCA
};

/* Stand-in routine 140: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_140(const uint8_t *p, uint8_t n)
{
	uint16_t s = 105;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 141: fills the place of the real code. */
static uint8_t usb_standin_141(uint8_t x)
{
	return (uint8_t)(x * 37 + 49);
}

/* Stand-in table 142. */
static const uint8_t usb_table_142[8] = {
	0xD3, 0x6B, 0x8D, 0x96, 0xDD, 0x0C, 0x01, 0xE6
};
