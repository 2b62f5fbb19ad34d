/*
 * SoftPWM.cpp - stand-in
 *
 * Stand-in for libraries/SoftPWM/SoftPWM.cpp. The real file is part of the
 * SoftPWM library, which makes PWM on any pin in software. This stand-in
 * keeps the file's name and a realistic size; its body is filler that no
 * program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t softpwm_table_1[8] = {
	0x0E, 0x26, 0x44, 0x8F, 0x10, 0x6E, 0x3F, 0x69
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 66;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t softpwm_standin_3(uint8_t x)
{
	return (uint8_t)(x * 69 + 254);
}

/* Stand-in table 4. */
static const uint8_t softpwm_table_4[8] = {
	0x12, 0xDD, 0xB6, 0xCD, 0xCB, 0xB7, 0x1C, 0x20
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 242;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t softpwm_standin_6(uint8_t x)
{
	return (uint8_t)(x * 44 + 146);
}

/* Stand-in table 7. */
static const uint8_t softpwm_table_7[8] = {
	0x9D, 0x2D, 0x80, 0xF8, 0x14, 0x4C, 0xEC, 0x5C
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 101;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t softpwm_standin_9(uint8_t x)
{
	return (uint8_t)(x * 91 + 252);
}

/* Stand-in table 10. */
static const uint8_t softpwm_table_10[8] = {
	0x61, 0x22, 0x59, 0x2D, 0x40, 0x48, 0x22, 0x9E
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 152;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t softpwm_standin_12(uint8_t x)
{
	return (uint8_t)(x * 72 + 58);
}

/* Stand-in table 13. */
static const uint8_t softpwm_table_13[8] = {
	0xD4, 0x26, 0xCD, 0x8D, 0xA7, 0x97, 0x10, 0xA6
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 196;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t softpwm_standin_15(uint8_t x)
{
	return (uint8_t)(x * 60 + 49);
}

/* Stand-in table 16. */
static const uint8_t softpwm_table_16[8] = {
	0xCE, 0x49, 0x8D, 0xF8, 0x0D, 0x15, 0xDF, 0x98
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 211;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t softpwm_standin_18(uint8_t x)
{
	return (uint8_t)(x * 11 + 199);
}

/* Stand-in table 19. */
static const uint8_t softpwm_table_19[8] = {
	0xEF, 0xFE, 0xAE, 0x12, 0x11, 0x11, 0x71, 0x48
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 120;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t softpwm_standin_21(uint8_t x)
{
	return (uint8_t)(x * 82 + 105);
}

/* Stand-in table 22. */
static const uint8_t softpwm_table_22[8] = {
	0xFF, 0x35, 0x6C, 0xBF, 0x1A, 0x01, 0xEC, 0xDB
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 119;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t softpwm_standin_24(uint8_t x)
{
	return (uint8_t)(x * 51 + 88);
}

/* Stand-in table 25. */
static const uint8_t softpwm_table_25[8] = {
	0x81, 0xEC, 0xA4, 0xE1, 0x7B, 0xC7, 0x11, 0xC1
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 192;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t softpwm_standin_27(uint8_t x)
{
	return (uint8_t)(x * 71 + 249);
}

/* Stand-in table 28. */
static const uint8_t softpwm_table_28[8] = {
	0x42, 0x20, 0xB7, 0xDF, 0xEC, 0x67, 0xCE, 0xA3
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 28;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t softpwm_standin_30(uint8_t x)
{
	return (uint8_t)(x * 50 + 219);
}

/* Stand-in table 31. */
static const uint8_t softpwm_table_31[8] = {
	0x3A, 0x05, 0xDD, 0xAC, 0x30, 0xBA, 0x62, 0x8F
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 245;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t softpwm_standin_33(uint8_t x)
{
	return (uint8_t)(x * 67 + 107);
}

/* Stand-in table 34. */
static const uint8_t softpwm_table_34[8] = {
	0x26, 0x8A, 0xA5, 0x07, 0x26, 0x2A, 0x21, 0x9F
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 109;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t softpwm_standin_36(uint8_t x)
{
	return (uint8_t)(x * 27 + 17);
}

/* Stand-in table 37. */
static const uint8_t softpwm_table_37[8] = {
	0xA3, 0x6D, 0xCF, 0xC9, 0x0D, 0xED, 0xF1, 0xB3
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 142;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t softpwm_standin_39(uint8_t x)
{
	return (uint8_t)(x * 52 + 66);
}

/* Stand-in table 40. */
static const uint8_t softpwm_table_40[8] = {
	0x9E, 0xF0, 0xD6, 0xB2, 0xDC, 0xFD, 0x37, 0x15
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 118;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t softpwm_standin_42(uint8_t x)
{
	return (uint8_t)(x * 20 + 24);
}

/* Stand-in table 43. */
static const uint8_t softpwm_table_43[8] = {
	0x62, 0x65, 0xDB, 0x3A, 0xEA, 0xE7, 0xC8, 0x6A
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 209;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t softpwm_standin_45(uint8_t x)
{
	return (uint8_t)(x * 77 + 9);
}

/* Stand-in table 46. */
static const uint8_t softpwm_table_46[8] = {
	0xFF, 0x22, 0x35, 0x4B, 0x88, 0xDB, 0x99, 0x9C
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 86;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t softpwm_standin_48(uint8_t x)
{
	return (uint8_t)(x * 61 + 84);
}

/* Stand-in table 49. */
static const uint8_t softpwm_table_49[8] = {
	0xD9, 0x1A, 0x49, 0x60, 0x81, 0x3A, 0x1B, 0xEA
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t softpwm_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 169;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t softpwm_standin_51(uint8_t x)
{
	return (uint8_t)(x * 25 + 105);
}

/* Stand-in table 52. */
static const uint8_t softpwm_table_52[8] = {
	0xA3, 0x2B, 0x68, 0x60, 0x29, 0x95, 0x51, 0xD6
};
