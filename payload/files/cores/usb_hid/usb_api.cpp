/*
 * usb_api.cpp - stand-in
 *
 * Stand-in for cores/usb_hid/usb_api.cpp. The real file is the member
 * functions of the USB device classes, part of the keyboard, mouse and
 * joystick USB type. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t usb_api_table_1[8] = {
	0xE5, 0xCC, 0x44, 0x37, 0x43, 0xC6, 0x84, 0x1F
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t usb_api_standin_3(uint8_t x)
{
	return (uint8_t)(x * 78 + 45);
}

/* Stand-in table 4. */
static const uint8_t usb_api_table_4[8] = {
	0xFF, 0xAD, 0xC3, 0x90, 0x09, 0x44, 0xB4, 0x54
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 102;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t usb_api_standin_6(uint8_t x)
{
	return (uint8_t)(x * 11 + 40);
}

/* Stand-in table 7. */
static const uint8_t usb_api_table_7[8] = {
	0x4A, 0x36, 0xED, 0xD0, 0x73, 0xCC, 0xF9, 0xA3
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 17;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t usb_api_standin_9(uint8_t x)
{
	return (uint8_t)(x * 26 + 10);
}

/* Stand-in table 10. */
static const uint8_t usb_api_table_10[8] = {
	0xC1, 0xF3, 0x77, 0x40, 0x17, 0x4C, 0x43, 0x24
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 59;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t usb_api_standin_12(uint8_t x)
{
	return (uint8_t)(x * 6 + 83);
}

/* Stand-in table 13. */
static const uint8_t usb_api_table_13[8] = {
	0x9C, 0xCA, 0xF9, 0x38, 0xFB, 0x8C, 0x2E, 0x43
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 148;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t usb_api_standin_15(uint8_t x)
{
	return (uint8_t)(x * 23 + 148);
}

/* Stand-in table 16. */
static const uint8_t usb_api_table_16[8] = {
	0x9D, 0x24, 0x7F, 0x97, 0xBA, 0x9C, 0x21, 0x6B
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 21;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t usb_api_standin_18(uint8_t x)
{
	return (uint8_t)(x * 13 + 171);
}

/* Stand-in table 19. */
static const uint8_t usb_api_table_19[8] = {
	0xD2, 0x44, 0x57, 0x07, 0xB0, 0xBF, 0x74, 0xCE
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 130;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t usb_api_standin_21(uint8_t x)
{
	return (uint8_t)(x * 45 + 21);
}

/* Stand-in table 22. */
static const uint8_t usb_api_table_22[8] = {
	0xF7, 0xB9, 0xE3, 0xF0, 0x1D, 0xDE, 0xBF, 0x5D
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t usb_api_standin_24(uint8_t x)
{
	return (uint8_t)(x * 18 + 203);
}

/* Stand-in table 25. */
static const uint8_t usb_api_table_25[8] = {
	0xD9, 0x00, 0xEB, 0xC0, 0xB3, 0x25, 0xE0, 0x29
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 79;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t usb_api_standin_27(uint8_t x)
{
	return (uint8_t)(x * 94 + 172);
}

/* Stand-in table 28. */
static const uint8_t usb_api_table_28[8] = {
	0x4A, 0x41, 0xAC, 0x36, 0x4A, 0x32, 0x4F, 0xF1
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 42;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t usb_api_standin_30(uint8_t x)
{
	return (uint8_t)(x * 25 + 107);
}

/* Stand-in table 31. */
static const uint8_t usb_api_table_31[8] = {
	0xBE, 0x51, 0x02, 0x09, 0x90, 0xCA, 0xB1, 0xBD
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 202;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t usb_api_standin_33(uint8_t x)
{
	return (uint8_t)(x * 48 + 43);
}

/* Stand-in table 34. */
static const uint8_t usb_api_table_34[8] = {
	0x29, 0x57, 0xBF, 0xF6, 0x90, 0xCA, 0xE1, 0x1F
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 160;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t usb_api_standin_36(uint8_t x)
{
	return (uint8_t)(x * 96 + 145);
}

/* Stand-in table 37. */
static const uint8_t usb_api_table_37[8] = {
	0x7C, 0xCC, 0xE8, 0xEC, 0x56, 0x65, 0x5A, 0xB2
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t usb_api_standin_39(uint8_t x)
{
	return (uint8_t)(x * 80 + 202);
}

/* Stand-in table 40. */
static const uint8_t usb_api_table_40[8] = {
	0x8E, 0x10, 0x83, 0x9A, 0x33, 0x0B, 0x27, 0x87
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 176;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t usb_api_standin_42(uint8_t x)
{
	return (uint8_t)(x * 89 + 140);
}

/* Stand-in table 43. */
static const uint8_t usb_api_table_43[8] = {
	0xAB, 0xB4, 0xCF, 0xC6, 0x90, 0x6B, 0xF6, 0x35
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 77;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t usb_api_standin_45(uint8_t x)
{
	return (uint8_t)(x * 78 + 172);
}

/* Stand-in table 46. */
static const uint8_t usb_api_table_46[8] = {
	0x16, 0x0B, 0x6C, 0x25, 0xBC, 0x19, 0x88, 0x6B
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 230;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t usb_api_standin_48(uint8_t x)
{
	return (uint8_t)(x * 35 + 114);
}

/* Stand-in table 49. */
static const uint8_t usb_api_table_49[8] = {
	0x96, 0x1A, 0x9A, 0x0D, 0xE5, 0x06, 0xCA, 0x66
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 182;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t usb_api_standin_51(uint8_t x)
{
	return (uint8_t)(x * 44 + 122);
}

/* Stand-in table 52. */
static const uint8_t usb_api_table_52[8] = {
	0xAA, 0x63, 0x24, 0x76, 0xA4, 0x40, 0x3F, 0x6A
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 248;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t usb_api_standin_54(uint8_t x)
{
	return (uint8_t)(x * 94 + 111);
}

/* Stand-in table 55. */
static const uint8_t usb_api_table_55[8] = {
	0x31, 0xAC, 0x89, 0x55, 0xB5, 0x77, 0x6A, 0x38
};

/* Stand-in routine 56: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_56(const uint8_t *p, uint8_t n)
{
	uint16_t s = 226;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 57: fills the place of the real code. */
static uint8_t usb_api_standin_57(uint8_t x)
{
	return (uint8_t)(x * 91 + 225);
}

/* Stand-in table 58. */
static const uint8_t usb_api_table_58[8] = {
	0xF4, 0x5B, 0xD5, 0xCD, 0xFD, 0x0A, 0x2E, 0x8C
};

/* Stand-in routine 59: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_59(const uint8_t *p, uint8_t n)
{
	uint16_t s = 40;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 60: fills the place of the real code. */
static uint8_t usb_api_standin_60(uint8_t x)
{
	return (uint8_t)(x * 5 + 87);
}

/* Stand-in table 61. */
static const uint8_t usb_api_table_61[8] = {
	0x2F, 0xA7, 0x5F, 0x76, 0xC6, 0x39, 0x5D, 0xD5
};

/* Stand-in routine 62: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_62(const uint8_t *p, uint8_t n)
{
	uint16_t s = 178;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 63: fills the place of the real code. */
static uint8_t usb_api_standin_63(uint8_t x)
{
	return (uint8_t)(x * 93 + 193);
}

/* Stand-in table 64. */
static const uint8_t usb_api_table_64[8] = {
	0x86, 0x3B, 0x43, 0x9F, 0xC9, 0x77, 0x3A, 0x0A
};

/* Stand-in routine 65: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_65(const uint8_t *p, uint8_t n)
{
	uint16_t s = 253;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 66: fills the place of the real code. */
static uint8_t usb_api_standin_66(uint8_t x)
{
	return (uint8_t)(x * 59 + 38);
}

/* Stand-in table 67. */
static const uint8_t usb_api_table_67[8] = {
	0x5F, 0x32, 0x93, 0x63, 0x7E, 0x4E, 0x28, 0x82
};

/* Stand-in routine 68: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_68(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 69: fills the place of the real code. */
static uint8_t usb_api_standin_69(uint8_t x)
{
	return (uint8_t)(x * 27 + 13);
}

/* Stand-in table 70. */
static const uint8_t usb_api_table_70[8] = {
	0x3B, 0x03, 0x0A, 0x3A, 0x9F, 0xA9, 0x1C, 0x6B
};

/* Stand-in routine 71: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_71(const uint8_t *p, uint8_t n)
{
	uint16_t s = 66;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 72: fills the place of the real code. */
static uint8_t usb_api_standin_72(uint8_t x)
{
	return (uint8_t)(x * 91 + 133);
}

/* Stand-in table 73. */
static const uint8_t usb_api_table_73[8] = {
	0x82, 0x89, 0x48, 0xDF, 0x33, 0x81, 0xEE, 0x4E
};

/* Stand-in routine 74: sums a buffer as the real one would walk it. */
static uint16_t usb_api_sum_74(const uint8_t *p, uint8_t n)
{
	uint16_t s = 48;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 75: fills the place of the real code. */
static uint8_t usb_api_standin_75(uint8_t x)
{
	return (uint8_t)(x * 47 + 115);
}

/* Stand-in table 76. */
static const uint8_t usb_api_table_76[8] = {
	0xF6, 0x7F, 0x20, 0x17, 0x9B, 0xFB, 0x20, 0x36
};
