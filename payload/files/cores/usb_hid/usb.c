/*
 * usb.c - stand-in
 *
 * Stand-in for cores/usb_hid/usb.c. The real file is the USB device driver:
 * endpoint set-up, descriptors, control requests and interrupt handlers,
 * part of the keyboard, mouse and joystick USB type. This stand-in keeps the
 * file's name and a realistic size; its body is filler that no program
 * needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0x28, 0xA2, 0x98, 0xF8, 0x4D, 0x24, 0x10, 0xD2
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 6;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_standin_3(uint8_t x)
{
	return (uint8_t)(x * 24 + 27);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0x75, 0x02, 0x98, 0xCC, 0x2C, 0xEF, 0xBF, 0x14
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 11;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 34 + 170);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0x61, 0xED, 0x8D, 0x43, 0xBB, 0xB9, 0x9F, 0xE4
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 18;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 76 + 133);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0x6C, 0xEA, 0x38, 0x2A, 0xD4, 0xF3, 0xAF, 0x9E
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 16 + 216);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x6C, 0xF0, 0x0F, 0x21, 0xEB, 0x3C, 0x1A, 0xE7
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 24 + 224);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0x4B, 0x40, 0x7A, 0x75, 0x86, 0x24, 0xD4, 0x53
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 174;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_standin_18(uint8_t x)
{
	return (uint8_t)(x * 18 + 61);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0x59, 0xE1, 0xC0, 0x15, 0x22, 0x8A, 0xE7, 0x2A
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 50;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 3 + 59);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0x9E, 0x36, 0x4C, 0xF0, 0xEE, 0x9A, 0xFB, 0xC2
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 228;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 46 + 161);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0xA7, 0xB8, 0x21, 0x42, 0x06, 0x33, 0x5E, 0x8B
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 198;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 32 + 84);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0x17, 0x3F, 0xF1, 0x7D, 0x2C, 0xE1, 0x1D, 0xB5
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 186;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 33 + 224);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0x8B, 0x59, 0x7E, 0x72, 0xB9, 0xB2, 0x0A, 0xE5
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 207;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 58 + 177);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0xA1, 0xA9, 0x93, 0x32, 0xC8, 0x7F, 0xBD, 0x8B
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 51;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 96 + 18);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0xD2, 0x03, 0xDF, 0x16, 0xFC, 0xDB, 0xAF, 0xBC
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 135;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 86 + 37);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0x35, 0x66, 0x62, 0x2C, 0x9C, 0x63, 0x76, 0x2C
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 37;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 3 + 247);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0xD2, 0xEC, 0x51, 0x5E, 0x90, 0xFC, 0xCE, 0xA7
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 22;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_standin_45(uint8_t x)
{
	return (uint8_t)(x * 21 + 169);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0x1C, 0x41, 0xDD, 0x74, 0xA3, 0x41, 0x35, 0x72
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 206;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 67 + 138);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0x42, 0x62, 0x14, 0xC9, 0xA4, 0xFF, 0x5E, 0xB6
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 186;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 29 + 53);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0xB1, 0x51, 0x60, 0xF6, 0x48, 0xCD, 0x97, 0xD4
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 77 + 154);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0x17, 0xFD, 0xD2, 0xE8, 0x88, 0x11, 0x25, 0xE6
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 14 + 128);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0x24, 0x2B, 0xD6, 0x93, 0x19, 0xBA, 0x20, 0x26
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 253;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 42 + 198);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0x8E, 0xD8, 0x74, 0xCD, 0x24, 0x0D, 0xAD, 0xA0
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 214;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 54 + 15);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0xBE, 0x09, 0x3B, 0x08, 0x89, 0x75, 0x8F, 0xFC
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 52 + 76);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0x01, 0xDB, 0x00, 0x5C, 0x4F, 0x92, 0x3B, 0x89
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 28;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 9 + 20);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0x3D, 0x15, 0xA5, 0x97, 0x10, 0x2C, 0xDD, 0x96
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
	return (uint8_t)(x * 4 + 191);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0xF5, 0x74, 0x11, 0xB3, 0x9C, 0x6C, 0xEE, 0x25
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 11 + 85);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0xCC, 0x1F, 0x50, 0xA7, 0x76, 0x38, 0x97, 0x00
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 11 + 163);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0xD4, 0xEE, 0xCD, 0xE9, 0xCB, 0xA0, 0x93, 0x9D
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 136;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 79 + 249);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0x37, 0x7E, 0x76, 0xA2, 0x74, 0x8C, 0x5C, 0xB3
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 236;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 42 + 147);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0x09, 0xE0, 0x96, 0xE6, 0x66, 0xF1, 0x28, 0x9A
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 174;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 66 + 143);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0xFF, 0x2C, 0x89, 0xE4, 0x29, 0x55, 0xC6, 0xF4
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 24 + 227);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0x99, 0x2D, 0xDF, 0x2F, 0x6F, 0x58, 0xD4, 0x30
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 52 + 200);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0x0F, 0x84, 0xA3, 0x7C, 0x99, 0x39, 0x0F, 0x35
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 250;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_standin_96(uint8_t x)
{
	return (uint8_t)(x * 96 + 90);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0xAB, 0x6F, 0x16, 0x73, 0xBB, 0x6F, 0x59, 0x5F
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 20 + 223);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0x8D, 0x01, 0x66, 0x89, 0xD3, 0xEB, 0xC5, 0xC7
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_standin_102(uint8_t x)
{
	return (uint8_t)(x * 88 + 93);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0xAC, 0x4D, 0x80, 0x72, 0xC8, 0x7F, 0x1A, 0x51
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 117;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 68 + 8);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x61, 0x54, 0x89, 0x22, 0xB0, 0xC2, 0x18, 0xD7
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 61;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 64 + 39);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0xFE, 0x80, 0x71, 0xE3, 0x14, 0xD4, 0xAD, 0x62
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 93;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 91 + 135);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0x67, 0x50, 0x97, 0x05, 0x3A, 0xA5, 0xED, 0xF4
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 10;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 53 + 4);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0xD3, 0x61, 0x40, 0xAB, 0xD6, 0xDB, 0x0B, 0x8E
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 88;
	while (n--) s += *p++;
	return s;
}
