/*
 * usb.c - stand-in
 *
 * Stand-in for cores/usb_hid_old/usb.c. The real file is the USB device
 * driver: endpoint set-up, descriptors, control requests and interrupt
 * handlers, part of the older version of the keyboard and mouse USB type.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0x22, 0xB9, 0xFE, 0xF8, 0xD9, 0x3D, 0x03, 0xDF
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_standin_3(uint8_t x)
{
	return (uint8_t)(x * 97 + 42);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0x75, 0x03, 0x95, 0x1B, 0xA2, 0x59, 0x75, 0x3B
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 24;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 55 + 226);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0x03, 0xEB, 0x32, 0x32, 0x9A, 0x80, 0xB9, 0x1E
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 103;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 76 + 227);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0xE4, 0xD7, 0x8A, 0xC3, 0x3B, 0xAC, 0x9E, 0x55
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 144;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 40 + 137);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x2F, 0xE3, 0xBE, 0x60, 0x34, 0x9A, 0xB2, 0x0B
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 237;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 97 + 130);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0x0A, 0x25, 0x48, 0xDC, 0x71, 0x26, 0xDB, 0x20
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
	return (uint8_t)(x * 93 + 192);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0xF1, 0x48, 0xB6, 0xFD, 0x37, 0x8B, 0x99, 0xCE
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 6;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 82 + 30);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0xFC, 0x1F, 0x67, 0x41, 0x02, 0x20, 0xC8, 0x4D
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 175;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 68 + 92);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0xA3, 0xC2, 0x6F, 0xDC, 0x73, 0xF8, 0x79, 0xCE
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 99;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 18 + 81);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0xE0, 0xCE, 0xE8, 0x8D, 0xE8, 0xDF, 0x4D, 0x7D
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 7;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 40 + 44);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0x95, 0xE5, 0x9D, 0x99, 0x33, 0x17, 0x4A, 0xDC
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 172;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 3 + 91);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0x2E, 0xAA, 0xEA, 0xC3, 0xC1, 0xBA, 0xB7, 0x43
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 164;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 74 + 75);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0xFE, 0x0B, 0x7B, 0x42, 0x18, 0x48, 0x70, 0xCA
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 100;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 73 + 179);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0x81, 0x61, 0xFA, 0x52, 0xD6, 0xF1, 0x1C, 0xDD
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 228;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 67 + 118);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0xDF, 0x74, 0xE6, 0xAB, 0x18, 0x5D, 0xBF, 0x53
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 37;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_standin_45(uint8_t x)
{
	return (uint8_t)(x * 62 + 50);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0x6E, 0x1E, 0xC7, 0x9D, 0xCB, 0xE5, 0xBC, 0xED
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 16;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 87 + 66);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0x84, 0x3F, 0x07, 0xA2, 0x35, 0xAD, 0x2F, 0x46
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 55;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 83 + 42);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0x77, 0xEC, 0x5A, 0x9A, 0x19, 0x97, 0x73, 0xAE
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 208;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 9 + 110);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0x33, 0x3A, 0x63, 0xE5, 0xED, 0xA2, 0x8D, 0xD2
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 211;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 87 + 254);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0x20, 0x05, 0xBE, 0xA0, 0x39, 0x2F, 0x14, 0xB1
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 123;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 41 + 159);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0x00, 0xF6, 0xF4, 0x97, 0x92, 0x70, 0x43, 0x2C
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 207;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 39 + 223);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0x31, 0x6D, 0x75, 0xCC, 0xA7, 0x20, 0x12, 0xE8
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 133;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 89 + 188);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0x9B, 0x0D, 0xAA, 0x26, 0xA3, 0xE9, 0x52, 0x4B
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 97;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 20 + 192);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0x39, 0xF9, 0x05, 0x5E, 0xBF, 0x7B, 0xBC, 0xB7
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 142;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_standin_72(uint8_t x)
{
	return (uint8_t)(x * 95 + 74);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0x91, 0xEC, 0xDF, 0x16, 0x1D, 0x88, 0x44, 0x77
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 216;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 21 + 24);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0x30, 0x4D, 0x74, 0x28, 0xED, 0xA7, 0xFA, 0x8C
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 72 + 102);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0x73, 0x6F, 0x41, 0x88, 0xD8, 0x6C, 0x7F, 0x89
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 107;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 21 + 33);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0x8B, 0xA3, 0xC2, 0x14, 0x98, 0x65, 0x38, 0x65
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 123;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 19 + 82);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0x3B, 0x3E, 0x5B, 0xF9, 0x99, 0x92, 0x8C, 0xF6
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 85;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 61 + 196);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0x18, 0xE0, 0x7C, 0xFE, 0xA9, 0x7F, 0xB8, 0x07
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 45;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 91 + 23);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0x4A, 0x1A, 0xAD, 0xE2, 0x0A, 0x0A, 0x27, 0x54
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 91 + 85);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0x8C, 0x5F, 0xBC, 0x2C, 0xF6, 0x07, 0x1C, 0xDE
};

/* Stand-in routine 95: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_95(const uint8_t *p, uint8_t n)
{
	uint16_t s = 206;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 96: fills the place of the real code. */
static uint8_t usb_standin_96(uint8_t x)
{
	return (uint8_t)(x * 74 + 43);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0x23, 0x2A, 0x87, 0x25, 0xF7, 0x77, 0xC0, 0x66
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 151;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 58 + 48);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0x0D, 0x0B, 0xF6, 0xA3, 0xED, 0xC1, 0x80, 0x27
};

/* Stand-in routine 101: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_101(const uint8_t *p, uint8_t n)
{
	uint16_t s = 150;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 102: fills the place of the real code. */
static uint8_t usb_standin_102(uint8_t x)
{
	return (uint8_t)(x * 8 + 217);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0xD0, 0x88, 0x1C, 0xB0, 0xCD, 0xDC, 0xBE, 0x42
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 192;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 60 + 41);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x9C, 0xDD, 0xC0, 0xCF, 0x39, 0xBE, 0x49, 0xDE
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 64;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 62 + 128);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0x0C, 0xA3, 0x35, 0x1C, 0x9F, 0x4F, 0xD9, 0x0C
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 55;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 95 + 205);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0x02, 0xC8, 0xC1, 0xA6, 0x4F, 0x07, 0x40, 0x0A
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 18 + 139);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0x8A, 0x2A, 0x0E, 0xF2, 0x19, 0xAB, 0xB9, 0x89
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t usb_standin_117(uint8_t x)
{
	return (uint8_t)(x * 56 + 43);
}

/* Stand-in table 118. */
static const uint8_t usb_table_118[8] = {
	0x4B, 0x31, 0x33, 0x50, 0x92, 0x16, 0xB9, 0x93
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 16;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t usb_standin_120(uint8_t x)
{
	return (uint8_t)(x * 19 + 66);
}

/* Stand-in table 121. */
static const uint8_t usb_table_121[8] = {
	0x4A, 0x2C, 0x08, 0x25, 0x38, 0x94, 0x17, 0x62
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 240;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t usb_standin_123(uint8_t x)
{
	return (uint8_t)(x * 70 + 167);
}

/* Stand-in table 124. */
static const uint8_t usb_table_124[8] = {
	0x06, 0xFA, 0x13, 0xE2, 0x71, 0xE8, 0x1C, 0xC0
};

/* Stand-in routine 125: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_125(const uint8_t *p, uint8_t n)
{
	uint16_t s = 55;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 126: fills the place of the real code. */
static uint8_t usb_standin_126(uint8_t x)
{
	return (uint8_t)(x * 29 + 52);
}

/* Stand-in table 127. */
static const uint8_t usb_table_127[8] = {
	0xAF, 0xCD, 0x75, 0x14, 0x88, 0x0D, 0xA5, 0x10
};

/* Stand-in routine 128: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_128(const uint8_t *p, uint8_t n)
{
	uint16_t s = 35;
	while (n--) s += *p++;
	return s;
}
