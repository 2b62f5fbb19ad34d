/*
 * media_internal.c - stand-in
 *
 * Stand-in for cores/usb_disk/media_internal.c. The real file is the disk
 * type's storage in the chip's own flash, part of the disk and keyboard USB
 * type. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t media_internal_table_1[8] = {
	0x86, 0xE4, 0x1A, 0xEA, 0x9B, 0x64, 0x18, 0x9B
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 81;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t media_internal_standin_3(uint8_t x)
{
	return (uint8_t)(x * 6 + 55);
}

/* Stand-in table 4. */
static const uint8_t media_internal_table_4[8] = {
	0x1B, 0x0F, 0x66, 0x31, 0x26, 0xAC, 0x6D, 0x65
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 101;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t media_internal_standin_6(uint8_t x)
{
	return (uint8_t)(x * 31 + 189);
}

/* Stand-in table 7. */
static const uint8_t media_internal_table_7[8] = {
	0xC9, 0xA5, 0x41, 0x75, 0xE2, 0xA0, 0xBA, 0x1C
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 227;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t media_internal_standin_9(uint8_t x)
{
	return (uint8_t)(x * 16 + 252);
}

/* Stand-in table 10. */
static const uint8_t media_internal_table_10[8] = {
	0x14, 0xC4, 0x8F, 0x09, 0x49, 0x66, 0xA1, 0x46
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 53;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t media_internal_standin_12(uint8_t x)
{
	return (uint8_t)(x * 44 + 219);
}

/* Stand-in table 13. */
static const uint8_t media_internal_table_13[8] = {
	0xDE, 0x2A, 0x30, 0x94, 0x8D, 0xD0, 0x2E, 0xB0
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 188;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t media_internal_standin_15(uint8_t x)
{
	return (uint8_t)(x * 94 + 233);
}

/* Stand-in table 16. */
static const uint8_t media_internal_table_16[8] = {
	0xCF, 0xA7, 0x62, 0x9E, 0xB4, 0xE7, 0xAA, 0x39
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 143;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t media_internal_standin_18(uint8_t x)
{
	return (uint8_t)(x * 34 + 18);
}

/* Stand-in table 19. */
static const uint8_t media_internal_table_19[8] = {
	0xEB, 0x81, 0x0E, 0xDC, 0x8B, 0x37, 0xDC, 0xA6
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 14;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t media_internal_standin_21(uint8_t x)
{
	return (uint8_t)(x * 38 + 187);
}

/* Stand-in table 22. */
static const uint8_t media_internal_table_22[8] = {
	0x08, 0xB0, 0x23, 0xE6, 0xA6, 0xD0, 0xE1, 0x42
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 26;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t media_internal_standin_24(uint8_t x)
{
	return (uint8_t)(x * 46 + 28);
}

/* Stand-in table 25. */
static const uint8_t media_internal_table_25[8] = {
	0x3D, 0xCB, 0xF7, 0xD3, 0x4E, 0x6B, 0x96, 0x65
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 209;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t media_internal_standin_27(uint8_t x)
{
	return (uint8_t)(x * 51 + 255);
}

/* Stand-in table 28. */
static const uint8_t media_internal_table_28[8] = {
	0xD5, 0x04, 0x9E, 0xB0, 0x05, 0x2D, 0x6E, 0x69
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 37;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t media_internal_standin_30(uint8_t x)
{
	return (uint8_t)(x * 4 + 108);
}

/* Stand-in table 31. */
static const uint8_t media_internal_table_31[8] = {
	0x8D, 0xD1, 0x1D, 0x27, 0x72, 0x1A, 0x01, 0x1D
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 80;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t media_internal_standin_33(uint8_t x)
{
	return (uint8_t)(x * 49 + 180);
}

/* Stand-in table 34. */
static const uint8_t media_internal_table_34[8] = {
	0x0E, 0x60, 0x9D, 0x87, 0x85, 0x95, 0xD5, 0xF0
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 238;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t media_internal_standin_36(uint8_t x)
{
	return (uint8_t)(x * 17 + 157);
}

/* Stand-in table 37. */
static const uint8_t media_internal_table_37[8] = {
	0x59, 0xEE, 0xD0, 0x2F, 0x87, 0xD8, 0x2E, 0x46
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 6;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t media_internal_standin_39(uint8_t x)
{
	return (uint8_t)(x * 95 + 98);
}

/* Stand-in table 40. */
static const uint8_t media_internal_table_40[8] = {
	0x44, 0x03, 0xE3, 0xC0, 0x36, 0xCE, 0x3D, 0x6A
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 121;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t media_internal_standin_42(uint8_t x)
{
	return (uint8_t)(x * 7 + 99);
}

/* Stand-in table 43. */
static const uint8_t media_internal_table_43[8] = {
	0xB1, 0x82, 0x40, 0x06, 0xFF, 0x63, 0x45, 0xBD
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 132;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t media_internal_standin_45(uint8_t x)
{
	return (uint8_t)(x * 69 + 117);
}

/* Stand-in table 46. */
static const uint8_t media_internal_table_46[8] = {
	0xD7, 0x17, 0x93, 0x93, 0xC6, 0x7D, 0xB5, 0x96
};
