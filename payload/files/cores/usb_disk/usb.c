/*
 * usb.c - stand-in
 *
 * Stand-in for cores/usb_disk/usb.c. The real file is the USB device driver:
 * endpoint set-up, descriptors, control requests and interrupt handlers,
 * part of the disk and keyboard USB type. This stand-in keeps the file's
 * name and a realistic size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_table_1[8] = {
	0xAA, 0x1B, 0x9B, 0x17, 0x5E, 0xCB, 0x41, 0x9D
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
	return (uint8_t)(x * 60 + 81);
}

/* Stand-in table 4. */
static const uint8_t usb_table_4[8] = {
	0x07, 0x1A, 0x50, 0x28, 0xF3, 0xC7, 0xB7, 0x04
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_standin_6(uint8_t x)
{
	return (uint8_t)(x * 6 + 13);
}

/* Stand-in table 7. */
static const uint8_t usb_table_7[8] = {
	0xC2, 0x75, 0x42, 0x3A, 0x3C, 0x77, 0x10, 0x62
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 92;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_standin_9(uint8_t x)
{
	return (uint8_t)(x * 50 + 218);
}

/* Stand-in table 10. */
static const uint8_t usb_table_10[8] = {
	0x32, 0x44, 0x39, 0x48, 0x97, 0x40, 0xE8, 0xB8
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 171;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_standin_12(uint8_t x)
{
	return (uint8_t)(x * 47 + 96);
}

/* Stand-in table 13. */
static const uint8_t usb_table_13[8] = {
	0x53, 0x3F, 0x8E, 0xE4, 0xFA, 0xCF, 0x36, 0xF5
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 83;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_standin_15(uint8_t x)
{
	return (uint8_t)(x * 71 + 245);
}

/* Stand-in table 16. */
static const uint8_t usb_table_16[8] = {
	0xB1, 0x7B, 0xC2, 0x83, 0x22, 0xE9, 0x74, 0x1A
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_standin_18(uint8_t x)
{
	return (uint8_t)(x * 36 + 195);
}

/* Stand-in table 19. */
static const uint8_t usb_table_19[8] = {
	0xFE, 0x6F, 0x87, 0x58, 0x7C, 0x7E, 0xD8, 0xDD
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 176;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_standin_21(uint8_t x)
{
	return (uint8_t)(x * 21 + 103);
}

/* Stand-in table 22. */
static const uint8_t usb_table_22[8] = {
	0x30, 0xD7, 0x46, 0xBE, 0xD8, 0x14, 0x02, 0x05
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 127;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_standin_24(uint8_t x)
{
	return (uint8_t)(x * 92 + 130);
}

/* Stand-in table 25. */
static const uint8_t usb_table_25[8] = {
	0xA8, 0xEA, 0xD9, 0xC7, 0x12, 0xC0, 0x64, 0x99
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_standin_27(uint8_t x)
{
	return (uint8_t)(x * 44 + 137);
}

/* Stand-in table 28. */
static const uint8_t usb_table_28[8] = {
	0xDA, 0xBF, 0x76, 0x6C, 0xD2, 0xE2, 0xC3, 0x78
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 41;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_standin_30(uint8_t x)
{
	return (uint8_t)(x * 19 + 251);
}

/* Stand-in table 31. */
static const uint8_t usb_table_31[8] = {
	0x82, 0xD0, 0x8B, 0x00, 0x10, 0x04, 0xA8, 0x30
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 145;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_standin_33(uint8_t x)
{
	return (uint8_t)(x * 44 + 56);
}

/* Stand-in table 34. */
static const uint8_t usb_table_34[8] = {
	0xC4, 0xE4, 0x2F, 0x3D, 0x0F, 0xA1, 0xCC, 0x59
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 7;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_standin_36(uint8_t x)
{
	return (uint8_t)(x * 90 + 86);
}

/* Stand-in table 37. */
static const uint8_t usb_table_37[8] = {
	0xB8, 0x46, 0x5D, 0xE7, 0x43, 0xEA, 0x77, 0x53
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 38;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_standin_39(uint8_t x)
{
	return (uint8_t)(x * 15 + 39);
}

/* Stand-in table 40. */
static const uint8_t usb_table_40[8] = {
	0xDA, 0xE9, 0xAF, 0x4B, 0x15, 0x87, 0x85, 0x1E
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 177;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_standin_42(uint8_t x)
{
	return (uint8_t)(x * 61 + 92);
}

/* Stand-in table 43. */
static const uint8_t usb_table_43[8] = {
	0xE6, 0x64, 0x75, 0x90, 0xBA, 0x4F, 0xDA, 0x70
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_standin_45(uint8_t x)
{
	return (uint8_t)(x * 62 + 40);
}

/* Stand-in table 46. */
static const uint8_t usb_table_46[8] = {
	0x61, 0x4C, 0x60, 0x68, 0xA5, 0x82, 0x49, 0xB9
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 190;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_standin_48(uint8_t x)
{
	return (uint8_t)(x * 15 + 171);
}

/* Stand-in table 49. */
static const uint8_t usb_table_49[8] = {
	0xC5, 0x12, 0x36, 0xA0, 0xC7, 0xFE, 0x67, 0xC2
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 62;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_standin_51(uint8_t x)
{
	return (uint8_t)(x * 42 + 190);
}

/* Stand-in table 52. */
static const uint8_t usb_table_52[8] = {
	0xE2, 0xC9, 0xE1, 0x08, 0xCD, 0x00, 0xC1, 0x75
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 95;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_standin_54(uint8_t x)
{
	return (uint8_t)(x * 3 + 61);
}

/* Stand-in table 55. */
static const uint8_t usb_table_55[8] = {
	0x16, 0xB8, 0xCB, 0xD5, 0x57, 0xA2, 0xBA, 0x0E
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_standin_57(uint8_t x)
{
	return (uint8_t)(x * 29 + 2);
}

/* Stand-in table 58. */
static const uint8_t usb_table_58[8] = {
	0x2F, 0xEE, 0xF8, 0x5E, 0x85, 0x84, 0x5D, 0x25
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_standin_60(uint8_t x)
{
	return (uint8_t)(x * 79 + 69);
}

/* Stand-in table 61. */
static const uint8_t usb_table_61[8] = {
	0xB1, 0xB6, 0x4A, 0xE4, 0x73, 0x85, 0xBF, 0x83
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 12;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_standin_63(uint8_t x)
{
	return (uint8_t)(x * 75 + 54);
}

/* Stand-in table 64. */
static const uint8_t usb_table_64[8] = {
	0x74, 0xAD, 0x73, 0x13, 0xB1, 0x17, 0xDB, 0xFF
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 222;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_standin_66(uint8_t x)
{
	return (uint8_t)(x * 65 + 218);
}

/* Stand-in table 67. */
static const uint8_t usb_table_67[8] = {
	0x69, 0x3F, 0x88, 0x48, 0x9D, 0x34, 0x1E, 0x6E
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 172;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_standin_69(uint8_t x)
{
	return (uint8_t)(x * 14 + 99);
}

/* Stand-in table 70. */
static const uint8_t usb_table_70[8] = {
	0x0F, 0x9C, 0x5A, 0x95, 0xB8, 0x6E, 0x3A, 0xDD
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 95;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_standin_72(uint8_t x)
{
	return (uint8_t)(x * 4 + 247);
}

/* Stand-in table 73. */
static const uint8_t usb_table_73[8] = {
	0x56, 0x01, 0xB0, 0x85, 0xB7, 0xFA, 0xC9, 0x6F
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 81;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_standin_75(uint8_t x)
{
	return (uint8_t)(x * 30 + 148);
}

/* Stand-in table 76. */
static const uint8_t usb_table_76[8] = {
	0xC0, 0xC4, 0x31, 0xC9, 0x3C, 0xB3, 0xB1, 0xC6
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_standin_78(uint8_t x)
{
	return (uint8_t)(x * 32 + 156);
}

/* Stand-in table 79. */
static const uint8_t usb_table_79[8] = {
	0xE2, 0x2F, 0xE1, 0xEE, 0x88, 0xFC, 0xF3, 0x50
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_standin_81(uint8_t x)
{
	return (uint8_t)(x * 12 + 227);
}

/* Stand-in table 82. */
static const uint8_t usb_table_82[8] = {
	0xBD, 0x89, 0x68, 0xD2, 0x3A, 0x95, 0xF9, 0x43
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 212;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_standin_84(uint8_t x)
{
	return (uint8_t)(x * 86 + 33);
}

/* Stand-in table 85. */
static const uint8_t usb_table_85[8] = {
	0x66, 0xEA, 0xA5, 0x96, 0xF4, 0x0F, 0x0A, 0xFF
};

/* Stand-in routine 86: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_86(const uint8_t *p, uint8_t n)
{
	uint16_t s = 161;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 87: fills the place of the real code. */
static uint8_t usb_standin_87(uint8_t x)
{
	return (uint8_t)(x * 14 + 52);
}

/* Stand-in table 88. */
static const uint8_t usb_table_88[8] = {
	0x2F, 0x35, 0x41, 0x72, 0x84, 0xA3, 0x3B, 0xA9
};

/* Stand-in routine 89: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_89(const uint8_t *p, uint8_t n)
{
	uint16_t s = 243;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 90: fills the place of the real code. */
static uint8_t usb_standin_90(uint8_t x)
{
	return (uint8_t)(x * 15 + 239);
}

/* Stand-in table 91. */
static const uint8_t usb_table_91[8] = {
	0x3C, 0x30, 0x89, 0x54, 0xD3, 0xB8, 0x3B, 0xCD
};

/* Stand-in routine 92: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_92(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 93: fills the place of the real code. */
static uint8_t usb_standin_93(uint8_t x)
{
	return (uint8_t)(x * 46 + 165);
}

/* Stand-in table 94. */
static const uint8_t usb_table_94[8] = {
	0x96, 0x92, 0xB7, 0x00, 0x9B, 0x36, 0xEF, 0xAD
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
	return (uint8_t)(x * 6 + 4);
}

/* Stand-in table 97. */
static const uint8_t usb_table_97[8] = {
	0x5A, 0xE3, 0x2D, 0xD0, 0x3F, 0x33, 0x8E, 0x3D
};

/* Stand-in routine 98: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_98(const uint8_t *p, uint8_t n)
{
	uint16_t s = 32;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 99: fills the place of the real code. */
static uint8_t usb_standin_99(uint8_t x)
{
	return (uint8_t)(x * 62 + 252);
}

/* Stand-in table 100. */
static const uint8_t usb_table_100[8] = {
	0x80, 0x79, 0x71, 0xEA, 0xA3, 0x98, 0x56, 0x86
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
	return (uint8_t)(x * 82 + 159);
}

/* Stand-in table 103. */
static const uint8_t usb_table_103[8] = {
	0x87, 0x3A, 0x19, 0x72, 0x78, 0xEF, 0x71, 0x70
};

/* Stand-in routine 104: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_104(const uint8_t *p, uint8_t n)
{
	uint16_t s = 80;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 105: fills the place of the real code. */
static uint8_t usb_standin_105(uint8_t x)
{
	return (uint8_t)(x * 86 + 239);
}

/* Stand-in table 106. */
static const uint8_t usb_table_106[8] = {
	0x9E, 0x87, 0x65, 0x1D, 0x5B, 0x88, 0xDE, 0x32
};

/* Stand-in routine 107: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_107(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 108: fills the place of the real code. */
static uint8_t usb_standin_108(uint8_t x)
{
	return (uint8_t)(x * 54 + 96);
}

/* Stand-in table 109. */
static const uint8_t usb_table_109[8] = {
	0xAF, 0x31, 0x1E, 0xC2, 0x27, 0xFA, 0x06, 0x5F
};

/* Stand-in routine 110: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_110(const uint8_t *p, uint8_t n)
{
	uint16_t s = 195;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 111: fills the place of the real code. */
static uint8_t usb_standin_111(uint8_t x)
{
	return (uint8_t)(x * 97 + 211);
}

/* Stand-in table 112. */
static const uint8_t usb_table_112[8] = {
	0xC0, 0x4F, 0x0C, 0xB1, 0xE9, 0x0E, 0x3B, 0x1C
};

/* Stand-in routine 113: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_113(const uint8_t *p, uint8_t n)
{
	uint16_t s = 201;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 114: fills the place of the real code. */
static uint8_t usb_standin_114(uint8_t x)
{
	return (uint8_t)(x * 68 + 46);
}

/* Stand-in table 115. */
static const uint8_t usb_table_115[8] = {
	0x15, 0x70, 0x66, 0x5D, 0xDE, 0xD6, 0x21, 0xF4
};

/* Stand-in routine 116: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_116(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 117: fills the place of the real code. */
static uint8_t usb_standin_117(uint8_t x)
{
	return (uint8_t)(x * 17 + 161);
}

/* Stand-in table 118. */
static const uint8_t usb_table_118[8] = {
	0x9B, 0xCE, 0x0E, 0xDF, 0xAA, 0xE4, 0xB5, 0x8B
};

/* Stand-in routine 119: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_119(const uint8_t *p, uint8_t n)
{
	uint16_t s = 240;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 120: fills the place of the real code. */
static uint8_t usb_standin_120(uint8_t x)
{
	return (uint8_t)(x * 55 + 185);
}

/* Stand-in table 121. */
static const uint8_t usb_table_121[8] = {
	0x22, 0x8D, 0x0C, 0x09, 0xE3, 0x70, 0xA1, 0xB8
};

/* Stand-in routine 122: sums a buffer as the real one would walk it. */
static uint16_t usb_sum_122(const uint8_t *p, uint8_t n)
{
	uint16_t s = 149;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 123: fills the place of the real code. */
static uint8_t usb_standin_123(uint8_t x)
{
	return (uint8_t)(x * 25 + 240);
}

/* Stand-in table 124. */
static const uint8_t usb_table_124[8] = {
	0x43, 0x6F, 0x17, 0x2A, 0x26, 0xF2, 0xE1, 0xED
};
