/*
 * media_internal.c - stand-in
 *
 * Stand-in for cores/usb_disk_old/media_internal.c. The real file is the
 * disk type's storage in the chip's own flash, part of the older version of
 * the disk USB type. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t media_internal_table_1[8] = {
	0x49, 0x3F, 0x02, 0x6B, 0x31, 0xBB, 0x08, 0xD0
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 192;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t media_internal_standin_3(uint8_t x)
{
	return (uint8_t)(x * 55 + 106);
}

/* Stand-in table 4. */
static const uint8_t media_internal_table_4[8] = {
	0x68, 0x2F, 0x7B, 0xF8, 0x62, 0xD6, 0x0B, 0x5D
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 80;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t media_internal_standin_6(uint8_t x)
{
	return (uint8_t)(x * 23 + 170);
}

/* Stand-in table 7. */
static const uint8_t media_internal_table_7[8] = {
	0x33, 0x7C, 0xAD, 0x18, 0x87, 0xEB, 0xD7, 0xDF
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 215;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t media_internal_standin_9(uint8_t x)
{
	return (uint8_t)(x * 96 + 61);
}

/* Stand-in table 10. */
static const uint8_t media_internal_table_10[8] = {
	0x35, 0xE4, 0xB0, 0x4B, 0x8F, 0xAA, 0x5C, 0x43
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t media_internal_standin_12(uint8_t x)
{
	return (uint8_t)(x * 39 + 64);
}

/* Stand-in table 13. */
static const uint8_t media_internal_table_13[8] = {
	0x68, 0x6B, 0x00, 0xB3, 0x1B, 0x7C, 0x5C, 0xF8
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 139;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t media_internal_standin_15(uint8_t x)
{
	return (uint8_t)(x * 33 + 194);
}

/* Stand-in table 16. */
static const uint8_t media_internal_table_16[8] = {
	0x2F, 0x8D, 0x7F, 0x3A, 0xD8, 0x0C, 0xC0, 0x91
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 145;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t media_internal_standin_18(uint8_t x)
{
	return (uint8_t)(x * 50 + 127);
}

/* Stand-in table 19. */
static const uint8_t media_internal_table_19[8] = {
	0x52, 0x55, 0x62, 0x1B, 0xAD, 0x63, 0x1C, 0xE2
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 254;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t media_internal_standin_21(uint8_t x)
{
	return (uint8_t)(x * 61 + 87);
}

/* Stand-in table 22. */
static const uint8_t media_internal_table_22[8] = {
	0xB1, 0x25, 0x24, 0x19, 0x43, 0x3D, 0xD9, 0x8D
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 134;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t media_internal_standin_24(uint8_t x)
{
	return (uint8_t)(x * 90 + 86);
}

/* Stand-in table 25. */
static const uint8_t media_internal_table_25[8] = {
	0xCE, 0x4A, 0x38, 0x99, 0x88, 0xD9, 0x1C, 0xAE
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 58;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t media_internal_standin_27(uint8_t x)
{
	return (uint8_t)(x * 40 + 157);
}

/* Stand-in table 28. */
static const uint8_t media_internal_table_28[8] = {
	0x12, 0x25, 0xD1, 0x29, 0xA9, 0xB8, 0x85, 0x97
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 119;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t media_internal_standin_30(uint8_t x)
{
	return (uint8_t)(x * 88 + 16);
}

/* Stand-in table 31. */
static const uint8_t media_internal_table_31[8] = {
	0xBE, 0xC5, 0xD1, 0xE7, 0x32, 0xE1, 0x8F, 0xF0
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 223;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t media_internal_standin_33(uint8_t x)
{
	return (uint8_t)(x * 68 + 169);
}

/* Stand-in table 34. */
static const uint8_t media_internal_table_34[8] = {
	0xA3, 0x65, 0x7C, 0x82, 0x48, 0x45, 0x4D, 0x56
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 241;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t media_internal_standin_36(uint8_t x)
{
	return (uint8_t)(x * 64 + 132);
}

/* Stand-in table 37. */
static const uint8_t media_internal_table_37[8] = {
	0xC9, 0x60, 0x3F, 0xBC, 0xC0, 0x81, 0x69, 0x3E
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 114;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t media_internal_standin_39(uint8_t x)
{
	return (uint8_t)(x * 37 + 170);
}

/* Stand-in table 40. */
static const uint8_t media_internal_table_40[8] = {
	0x0D, 0x22, 0x06, 0xDE, 0xDD, 0xE2, 0x8A, 0xC6
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 10;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t media_internal_standin_42(uint8_t x)
{
	return (uint8_t)(x * 75 + 20);
}

/* Stand-in table 43. */
static const uint8_t media_internal_table_43[8] = {
	0x51, 0x50, 0x6C, 0x21, 0x7A, 0x48, 0xD1, 0x10
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t media_internal_standin_45(uint8_t x)
{
	return (uint8_t)(x * 30 + 151);
}

/* Stand-in table 46. */
static const uint8_t media_internal_table_46[8] = {
	0x93, 0x86, 0x38, 0xFB, 0xFF, 0x7D, 0x04, 0x4C
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t media_internal_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 205;
	while (n--) s += *p++;
	return s;
}
