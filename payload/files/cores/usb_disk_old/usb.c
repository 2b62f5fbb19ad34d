/*
 * usb.c - stand-in
 *
 * Stand-in for cores/usb_disk_old/usb.c. The real file is the USB device
 * driver: endpoint set-up, descriptors, control requests and interrupt
 * handlers, part of the older version of the disk USB type. This stand-in
 * keeps the file's name and a realistic size; its body is filler that no
 * program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0xEA, 0x88, 0xCA, 0x51, 0xEC, 0xB7, 0x8E, 0x4D
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 39;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_standin_3(uint8_t x)
{
	return (uint8_t)(x * 17 + 202);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0xFC, 0x56, 0x2F, 0x87, 0xA0, 0x8A, 0x91, 0x4B
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 163;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 6 + 165);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0x16, 0x5D, 0x26, 0x16, 0x50, 0xA0, 0x5B, 0xCF
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 187;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 62 + 82);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0x4D, 0x27, 0x04, 0x94, 0xF6, 0x65, 0x79, 0x9E
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 35 + 135);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x5C, 0x66, 0xEF, 0x66, 0xDB, 0x73, 0xC2, 0x40
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 141;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 76 + 31);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0x92, 0x10, 0x89, 0x11, 0x9B, 0xBE, 0x64, 0x64
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_standin_18(uint8_t x)
{
	return (uint8_t)(x * 92 + 111);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0x42, 0x72, 0x38, 0x07, 0xA5, 0x24, 0x17, 0xF6
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 58;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 54 + 196);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0x6A, 0x08, 0x25, 0x0C, 0x65, 0xA8, 0x19, 0x96
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 43 + 229);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0xD1, 0x79, 0x52, 0x91, 0x19, 0xF1, 0x1D, 0x30
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 7 + 141);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0xD2, 0x54, 0x6F, 0xD5, 0x55, 0xA8, 0x80, 0xAE
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 195;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 22 + 200);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0xA7, 0xEC, 0x2E, 0xCE, 0x35, 0x48, 0x1D, 0x35
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 60;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 29 + 255);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0x99, 0x2F, 0x20, 0x8A, 0x05, 0xAE, 0xA3, 0xAB
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 60 + 200);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0x69, 0x77, 0x2D, 0x9E, 0xF6, 0x16, 0xDD, 0x8E
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 33 + 83);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0xBE, 0xBA, 0xD6, 0xDF, 0x49, 0xB0, 0x40, 0xB5
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 5;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 87 + 108);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0xBB, 0x1C, 0x2D, 0xF5, 0x4F, 0x79, 0x9F, 0x34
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
	return (uint8_t)(x * 57 + 168);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0xA0, 0x4D, 0x40, 0x04, 0x3A, 0x3B, 0x08, 0x11
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 31;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 23 + 36);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0x74, 0x40, 0xFB, 0xC6, 0xD9, 0xF7, 0x9A, 0x20
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 238;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 90 + 234);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0xE5, 0x55, 0x5A, 0x0E, 0xA1, 0x4D, 0x61, 0xB2
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 192;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 78 + 170);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0x5A, 0xD5, 0xCF, 0x51, 0x49, 0xB4, 0xAE, 0x25
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 67;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 14 + 236);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0x71, 0xD3, 0x26, 0x3B, 0xD0, 0x8A, 0x72, 0xD3
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 7;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 82 + 68);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0x64, 0x7B, 0xCD, 0x39, 0xE3, 0x0A, 0x0A, 0xEE
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 88 + 164);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0x1B, 0x16, 0xE2, 0xDD, 0x9A, 0x75, 0x41, 0x9F
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 194;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 18 + 124);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0x77, 0x68, 0x64, 0x6B, 0x8F, 0xDD, 0x3A, 0x2E
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 211;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 15 + 166);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0x9F, 0x13, 0xE1, 0x6E, 0x48, 0xEB, 0xA5, 0x73
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_standin_72(uint8_t x)
{
	return (uint8_t)(x * 92 + 28);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0x48, 0x76, 0x48, 0x4B, 0xFE, 0x09, 0x08, 0xA7
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 35 + 154);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0x1B, 0x5A, 0xB3, 0xF1, 0xCC, 0xCB, 0xDA, 0x91
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 151;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 26 + 52);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0xD6, 0xF3, 0xEC, 0x4F, 0x07, 0xC0, 0x3F, 0x1F
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 31 + 158);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0x8D, 0xD5, 0x63, 0xA0, 0xCC, 0x47, 0x35, 0x16
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 88 + 124);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0x54, 0x7C, 0xA1, 0x91, 0xB7, 0x8E, 0xFC, 0x04
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 90 + 42);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0xE0, 0xCD, 0x49, 0xD1, 0x7F, 0x28, 0x05, 0x3D
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 66 + 169);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0xCB, 0x84, 0x69, 0x61, 0x6C, 0x59, 0x13, 0x91
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 41;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 44 + 175);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0x26, 0xE7, 0x6D, 0xF1, 0x75, 0x7E, 0xF8, 0x39
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_standin_96(uint8_t x)
{
	return (uint8_t)(x * 81 + 109);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0xE7, 0x29, 0xFD, 0xF8, 0x25, 0xF9, 0x59, 0x93
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 185;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 76 + 110);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0xE8, 0x5C, 0x1C, 0xC8, 0xCE, 0xB1, 0xD6, 0xF7
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 20;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_standin_102(uint8_t x)
{
	return (uint8_t)(x * 11 + 214);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0xAF, 0xBE, 0x7E, 0x45, 0x8F, 0x68, 0xD3, 0x0B
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 119;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 61 + 133);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x85, 0x1F, 0xFA, 0x3B, 0x29, 0x90, 0x96, 0x2C
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 22 + 108);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0x62, 0x65, 0xFF, 0x27, 0xC7, 0x72, 0x29, 0x32
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 63;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 27 + 117);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0x6A, 0xF2, 0xB2, 0x70, 0xB9, 0x72, 0xB3, 0xE9
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 57 + 16);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0xDE, 0x2A, 0x64, 0x1A, 0x9A, 0x61, 0x6A, 0x08
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 211;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t usb_standin_117(uint8_t x)
{
	return (uint8_t)(x * 92 + 168);
}

/* Stand-in table 118. */
static const uint8_t usb_table_118[8] = {
	0x92, 0xB8, 0xA5, 0x30, 0x8D, 0x05, 0x4C, 0xF7
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 213;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t usb_standin_120(uint8_t x)
{
	return (uint8_t)(x * 59 + 107);
}

/* Stand-in table 121. */
static const uint8_t usb_table_121[8] = {
	0x23, 0xF1, 0x77, 0x18, 0xD2, 0x20, 0xFC, 0x3A
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 167;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t usb_standin_123(uint8_t x)
{
	return (uint8_t)(x * 67 + 152);
}

/* Stand-in table 124. */
static const uint8_t usb_table_124[8] = {
	0xB3, 0x0E, 0x39, 0xE6, 0x24, 0x2E, 0xBA, 0x9A
};

/* Stand-in routine 125: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_125(const uint8_t *p, uint8_t n)
{
	uint16_t s = 217;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 126: fills the place of the real code. */
static uint8_t usb_standin_126(uint8_t x)
{
	return (uint8_t)(x * 66 + 138);
}

/* Stand-in table 127. */
static const uint8_t usb_table_127[8] = {
	0x39, 0x54, 0x83, 0x33, 0xA7, 0x81, 0x79, 0xA9
};

/* Stand-in routine 128: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_128(const uint8_t *p, uint8_t n)
{
	uint16_t s = 36;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 129: fills the place of the real code. */
static uint8_t usb_standin_129(uint8_t x)
{
	return (uint8_t)(x * 65 + 115);
}

/* Stand-in table 130. */
static const uint8_t usb_table_130[8] = {
	0x43, 0x73, 0xF9, 0x1F, 0x08, 0x70, 0x5D, 0xE9
};
