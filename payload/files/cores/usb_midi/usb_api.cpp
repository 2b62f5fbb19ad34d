/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/usb_midi/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the MIDI USB type. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0x18, 0x98, 0xE3, 0x45, 0xAE, 0xD0, 0x32, 0xB3
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 215;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 43 + 170);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0x7C, 0x24, 0x1D, 0x10, 0xC1, 0x1F, 0xD7, 0xED
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 100;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 21 + 202);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0xC9, 0xA7, 0x51, 0x62, 0x75, 0xCE, 0x18, 0x5F
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 34;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_api_standin_9(uint8_t x)
{
	return (uint8_t)(x * 75 + 11);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0x4C, 0x0D, 0x8D, 0x81, 0x5D, 0x63, 0xE6, 0xE3
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 222;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 9 + 156);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0x91, 0xE9, 0x2F, 0x7C, 0xEC, 0x32, 0xA7, 0xE3
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 15 + 250);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0x5B, 0x17, 0x06, 0xB0, 0x96, 0xF0, 0xF9, 0xCD
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 165;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 90 + 48);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0xD8, 0xE0, 0xA4, 0x35, 0x0D, 0xBA, 0x3B, 0x91
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 61;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 26 + 237);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0xB5, 0x72, 0xC8, 0xE0, 0x50, 0xD8, 0x82, 0xB5
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 96;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 13 + 139);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0xF0, 0xD3, 0x0B, 0xF6, 0x3C, 0xB0, 0x58, 0x8D
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 203;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 48 + 114);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0x12, 0x0F, 0x1C, 0xBD, 0x65, 0x12, 0xB2, 0x39
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 168;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 43 + 79);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0x04, 0x67, 0xBA, 0xAB, 0xB4, 0x4F, 0x64, 0x8A
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 203;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 91 + 103);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0x17, 0x5D, 0x88, 0x54, 0x9A, 0xD0, 0x61, 0xA3
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 220;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 69 + 251);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0x07, 0xEE, 0xF5, 0xB1, 0xD6, 0xDE, 0xE0, 0xD2
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 111;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 9 + 153);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0x6D, 0xC7, 0x7C, 0x20, 0x10, 0xFA, 0xDF, 0x81
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 62;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 20 + 100);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0x8E, 0x41, 0x41, 0x76, 0x7D, 0xEB, 0xC8, 0x13
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 175;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 28 + 219);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0x65, 0xC1, 0xE4, 0x58, 0x4E, 0x9C, 0x4C, 0x5E
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 249;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 45 + 237);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0x13, 0x2E, 0x5A, 0xA2, 0xC3, 0xA0, 0x04, 0x54
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 189;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 84 + 167);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0x9E, 0xB9, 0x7B, 0xBE, 0x4E, 0xAA, 0x7A, 0xCB
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 231;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 29 + 67);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0x33, 0xDF, 0xD9, 0xD7, 0xC4, 0xD9, 0xA8, 0xB3
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 93;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 12 + 69);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0x78, 0x78, 0x31, 0x76, 0x99, 0x0F, 0x83, 0xD4
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 210;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 20 + 177);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0x7D, 0x1A, 0x86, 0x7F, 0x98, 0x63, 0x92, 0x90
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 52 + 158);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0xC4, 0xBC, 0x7E, 0xCA, 0x24, 0x01, 0x48, 0x5D
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 43 + 75);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0x25, 0x1E, 0x06, 0x01, 0xA8, 0xE1, 0x0D, 0x1B
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 54;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 28 + 115);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0x76, 0x55, 0xF3, 0xF0, 0x02, 0xCC, 0x41, 0x34
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 199;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 79 + 18);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0x50, 0xD3, 0x39, 0xF7, 0xD5, 0x58, 0x7E, 0xCC
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 191;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 87 + 239);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0xE9, 0x10, 0xEC, 0x3F, 0x59, 0xDD, 0xAC, 0x79
};

/* Stand-in routine 77: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_77(const uint8_t *p, uint8_t n)
{
	uint16_t s = 101;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 78: fills the place of the real code. */
static uint8_t usb_api_standin_78(uint8_t x)
{
	return (uint8_t)(x * 64 + 234);
}

/* Stand-in table 79. */
static const uint8_t usb_api_table_79[8] = {
	0x2B, 0x03, 0x03, 0xE5, 0x59, 0x9B, 0xEB, 0x72
};

/* Stand-in routine 80: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_80(const uint8_t *p, uint8_t n)
{
	uint16_t s = 59;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 81: fills the place of the real code. */
static uint8_t usb_api_standin_81(uint8_t x)
{
	return (uint8_t)(x * 37 + 196);
}

/* Stand-in table 82. */
static const uint8_t usb_api_table_82[8] = {
	0x12, 0xF4, 0x38, 0x17, 0x4E, 0x2C, 0x69, 0x77
};

/* Stand-in routine 83: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_83(const uint8_t *p, uint8_t n)
{
	uint16_t s = 212;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 84: fills the place of the real code. */
static uint8_t usb_api_standin_84(uint8_t x)
{
	return (uint8_t)(x * 49 + 112);
}

/* Stand-in table 85. */
static const uint8_t usb_api_table_85[8] = {
	0xDD, 0x0C, 0xCC, 0xAD, 0x73, 0xD4, 0x0B, 0xAA
};
