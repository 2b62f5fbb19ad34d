/*
 * PS2Keyboard.cpp - stand-in
 *
 * Stand-in for libraries/PS2Keyboard/PS2Keyboard.cpp. The real file is part
 * of the PS2Keyboard library, which reads a PS/2 keyboard. This stand-in
 * keeps the file's name and a realistic size; its body is filler that no
 * program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t ps2keyboard_table_1[8] = {
	0x74, 0x52, 0xD8, 0xBB, 0xDF, 0xB1, 0x9D, 0x3D
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 56;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t ps2keyboard_standin_3(uint8_t x)
{
	return (uint8_t)(x * 22 + 1);
}

/* Stand-in table 4. */
static const uint8_t ps2keyboard_table_4[8] = {
	0xFB, 0xE2, 0xC9, 0x6E, 0x3C, 0x9F, 0x04, 0x9E
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t ps2keyboard_standin_6(uint8_t x)
{
	return (uint8_t)(x * 95 + 100);
}

/* Stand-in table 7. */
static const uint8_t ps2keyboard_table_7[8] = {
	0x62, 0xB7, 0xAD, 0x79, 0x19, 0x19, 0x20, 0x5C
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 117;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t ps2keyboard_standin_9(uint8_t x)
{
	return (uint8_t)(x * 79 + 249);
}

/* Stand-in table 10. */
static const uint8_t ps2keyboard_table_10[8] = {
	0x64, 0x24, 0x45, 0x6C, 0x17, 0x63, 0x16, 0x97
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t ps2keyboard_standin_12(uint8_t x)
{
	return (uint8_t)(x * 3 + 7);
}

/* Stand-in table 13. */
static const uint8_t ps2keyboard_table_13[8] = {
	0x8C, 0x84, 0x20, 0x68, 0xE9, 0x00, 0x48, 0x25
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t ps2keyboard_standin_15(uint8_t x)
{
	return (uint8_t)(x * 10 + 184);
}

/* Stand-in table 16. */
static const uint8_t ps2keyboard_table_16[8] = {
	0x1E, 0x1A, 0x1F, 0x4A, 0x97, 0xB2, 0x3C, 0x7B
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 203;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t ps2keyboard_standin_18(uint8_t x)
{
	return (uint8_t)(x * 21 + 129);
}

/* Stand-in table 19. */
static const uint8_t ps2keyboard_table_19[8] = {
	0xB3, 0x7A, 0xBE, 0xAE, 0xA8, 0xC2, 0xEB, 0x29
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 43;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t ps2keyboard_standin_21(uint8_t x)
{
	return (uint8_t)(x * 19 + 83);
}

/* Stand-in table 22. */
static const uint8_t ps2keyboard_table_22[8] = {
	0x23, 0x88, 0x87, 0x4D, 0xDC, 0x68, 0x7F, 0xD1
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 82;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t ps2keyboard_standin_24(uint8_t x)
{
	return (uint8_t)(x * 4 + 176);
}

/* Stand-in table 25. */
static const uint8_t ps2keyboard_table_25[8] = {
	0xF8, 0xA5, 0x8F, 0xEC, 0x01, 0xC2, 0xB8, 0x31
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 82;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t ps2keyboard_standin_27(uint8_t x)
{
	return (uint8_t)(x * 60 + 178);
}

/* Stand-in table 28. */
static const uint8_t ps2keyboard_table_28[8] = {
	0x2C, 0xE3, 0xE4, 0xC0, 0x63, 0x0C, 0x2B, 0x1C
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 115;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t ps2keyboard_standin_30(uint8_t x)
{
	return (uint8_t)(x * 10 + 94);
}

/* Stand-in table 31. */
static const uint8_t ps2keyboard_table_31[8] = {
	0x6A, 0xBD, 0x0D, 0xFE, 0xD4, 0x5C, 0x0D, 0x0D
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 163;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t ps2keyboard_standin_33(uint8_t x)
{
	return (uint8_t)(x * 3 + 235);
}

/* Stand-in table 34. */
static const uint8_t ps2keyboard_table_34[8] = {
	0xDF, 0x05, 0x32, 0x41, 0x4A, 0xE7, 0xCA, 0xCE
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 168;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t ps2keyboard_standin_36(uint8_t x)
{
	return (uint8_t)(x * 73 + 147);
}

/* Stand-in table 37. */
static const uint8_t ps2keyboard_table_37[8] = {
	0x22, 0xE4, 0x0C, 0xEB, 0x97, 0x90, 0x4C, 0xC6
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 8;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t ps2keyboard_standin_39(uint8_t x)
{
	return (uint8_t)(x * 41 + 12);
}

/* Stand-in table 40. */
static const uint8_t ps2keyboard_table_40[8] = {
	0xFA, 0x61, 0x5C, 0xD6, 0xF4, 0x71, 0x1C, 0x91
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 25;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t ps2keyboard_standin_42(uint8_t x)
{
	return (uint8_t)(x * 77 + 63);
}

/* Stand-in table 43. */
static const uint8_t ps2keyboard_table_43[8] = {
	0x7E, 0x83, 0x2A, 0xD4, 0x92, 0x32, 0x27, 0xEB
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 21;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t ps2keyboard_standin_45(uint8_t x)
{
	return (uint8_t)(x * 20 + 224);
}

/* Stand-in table 46. */
static const uint8_t ps2keyboard_table_46[8] = {
	0x30, 0x9F, 0x34, 0x49, 0x9A, 0xFB, 0xA0, 0x8B
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 44;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t ps2keyboard_standin_48(uint8_t x)
{
	return (uint8_t)(x * 65 + 193);
}

/* Stand-in table 49. */
static const uint8_t ps2keyboard_table_49[8] = {
	0x6F, 0xE0, 0xCA, 0x6E, 0x9B, 0x2F, 0x7A, 0x89
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t ps2keyboard_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 163;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t ps2keyboard_standin_51(uint8_t x)
{
	return (uint8_t)(x * 61 + 80);
}
