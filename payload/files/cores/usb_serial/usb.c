/*
 * usb.c - stand-in
 *
 * Stand-in for cores/usb_serial/usb.c. The real file is the USB device
 * driver: endpoint set-up, descriptors, control requests and interrupt
 * handlers, part of the serial USB type. This stand-in keeps the file's name
 * and a realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0x74, 0x8B, 0x27, 0xF8, 0xFD, 0x3A, 0x67, 0x66
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_standin_3(uint8_t x)
{
	return (uint8_t)(x * 71 + 241);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0xE4, 0xE4, 0x09, 0x6B, 0x60, 0x45, 0x58, 0x0F
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 218;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 83 + 242);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0xC9, 0x1B, 0x41, 0x94, 0x80, 0xAC, 0x7F, 0x2D
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 19 + 17);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0x37, 0x32, 0xEF, 0xC8, 0x18, 0xBF, 0xB7, 0x60
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 2 + 245);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x39, 0xA8, 0x21, 0x59, 0xCE, 0xCF, 0x17, 0xB1
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 159;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 3 + 251);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0x6A, 0x9E, 0x4A, 0x82, 0x8F, 0x05, 0x89, 0x26
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 206;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_standin_18(uint8_t x)
{
	return (uint8_t)(x * 62 + 99);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0x4F, 0xFC, 0xFC, 0xFB, 0xA4, 0x08, 0xF3, 0x32
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 12;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 24 + 236);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0xC7, 0x64, 0xCC, 0x7A, 0x95, 0x4C, 0x72, 0x52
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 7 + 79);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0x65, 0xC7, 0xBE, 0x53, 0x1B, 0xA3, 0x4A, 0x7F
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 68;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 60 + 182);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0xBB, 0x11, 0xD2, 0x91, 0xC3, 0x39, 0x0B, 0xC7
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 214;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 81 + 133);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0xC2, 0xBD, 0xBA, 0x2F, 0x39, 0x11, 0x72, 0x35
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 134;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 42 + 130);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0x7E, 0x00, 0x96, 0xED, 0xA3, 0x1C, 0xF0, 0xDC
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 33 + 154);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0x01, 0x23, 0x80, 0x27, 0xFE, 0xFF, 0x37, 0xA4
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 2 + 196);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0x2F, 0xAF, 0x0A, 0x67, 0x17, 0x8B, 0x58, 0x8B
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 223;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 54 + 199);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0x2B, 0x24, 0x40, 0x15, 0x24, 0x38, 0xC8, 0x25
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_standin_45(uint8_t x)
{
	return (uint8_t)(x * 48 + 203);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0x93, 0x9B, 0x91, 0x79, 0xF1, 0xF6, 0x9A, 0x70
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 140;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 52 + 218);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0x62, 0x25, 0x72, 0x6D, 0x8E, 0x03, 0x64, 0xBC
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 55 + 184);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0xB1, 0x81, 0x0A, 0x85, 0x79, 0x3B, 0x6F, 0xA8
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 171;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 42 + 173);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0xC8, 0x72, 0xD6, 0xA6, 0x3E, 0xD8, 0x91, 0x24
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 225;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 84 + 219);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0x69, 0x48, 0x1C, 0xB5, 0x99, 0x10, 0x79, 0xDA
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 94 + 124);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0x1A, 0xAB, 0x5B, 0x4A, 0x75, 0xF6, 0xB7, 0xB4
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 41;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 62 + 46);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0x61, 0x2A, 0x5C, 0x97, 0x0A, 0x94, 0x6B, 0x21
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 52;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 21 + 244);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0xE7, 0x00, 0xA8, 0xBA, 0xF2, 0x58, 0x2B, 0x7B
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 228;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 49 + 139);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0xCB, 0x79, 0xE0, 0xD2, 0xE8, 0xA8, 0x83, 0x22
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 62;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_standin_72(uint8_t x)
{
	return (uint8_t)(x * 16 + 209);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0xB2, 0x2A, 0xB6, 0x71, 0x84, 0x38, 0xBA, 0xFD
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 117;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 86 + 202);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0x7D, 0x4A, 0xFF, 0xF7, 0x6E, 0xDD, 0xFC, 0x51
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 222;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 6 + 157);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0x78, 0x3B, 0x06, 0x74, 0x45, 0xAC, 0x28, 0x79
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 79 + 141);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0x4D, 0x37, 0x2C, 0xE6, 0x6F, 0x44, 0xDC, 0xFC
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 146;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 53 + 23);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0xD9, 0xB7, 0xD8, 0x29, 0x51, 0x7C, 0xC2, 0x23
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 84 + 214);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0xFA, 0x54, 0x4A, 0x6A, 0x7C, 0x6E, 0x3E, 0x0C
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 241;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 3 + 107);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0x05, 0x74, 0xE2, 0x71, 0x97, 0x91, 0x04, 0xD2
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 187;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 49 + 207);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0x5F, 0x6F, 0x52, 0x55, 0x00, 0x40, 0x28, 0xC6
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 115;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_standin_96(uint8_t x)
{
	return (uint8_t)(x * 90 + 188);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0xA4, 0x10, 0x40, 0x2A, 0x64, 0x8C, 0x77, 0x65
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 49 + 194);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0x20, 0x91, 0xE1, 0xA6, 0x51, 0x3C, 0x48, 0x91
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 130;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_standin_102(uint8_t x)
{
	return (uint8_t)(x * 82 + 53);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0xDA, 0x99, 0xE6, 0xD6, 0xBD, 0x20, 0xF0, 0xCA
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 193;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 55 + 61);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x36, 0xB2, 0x3B, 0x3C, 0xB1, 0xE4, 0x1C, 0x0C
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 204;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 60 + 41);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0xAC, 0xF9, 0x7D, 0x96, 0xA8, 0x9A, 0x2F, 0x9C
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 221;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 88 + 118);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0x11, 0x40, 0x62, 0x9B, 0xEC, 0xEB, 0x6F, 0x93
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 46;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 3 + 142);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0xAB, 0xD2, 0x6C, 0xE5, 0x37, 0xFB, 0xAE, 0x90
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t usb_standin_117(uint8_t x)
{
	return (uint8_t)(x * 97 + 180);
}

/* Stand-in table 118. */
static const uint8_t usb_table_118[8] = {
	0x8A, 0xB1, 0x66, 0xAD, 0x89, 0x4A, 0x82, 0x40
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 46;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t usb_standin_120(uint8_t x)
{
	return (uint8_t)(x * 79 + 243);
}

/* Stand-in table 121. */
static const uint8_t usb_table_121[8] = {
	0x99, 0x97, 0xE5, 0x8D, 0x22, 0xA8, 0xC6, 0x84
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 109;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t usb_standin_123(uint8_t x)
{
	return (uint8_t)(x * 43 + 71);
}

/* Stand-in table 124. */
static const uint8_t usb_table_124[8] = {
	0x39, 0x14, 0x96, 0x9C, 0x58, 0xEC, 0x9C, 0x83
};

/* Stand-in routine 125: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_125(const uint8_t *p, uint8_t n)
{
	uint16_t s = 183;
	while (n--) s += *p++;
	return s;
}
