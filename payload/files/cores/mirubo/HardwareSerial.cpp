/*
 * HardwareSerial.cpp - stand-in
 *
 * Stand-in for cores/mirubo/HardwareSerial.cpp. The real file is the
 * hardware UART class (Serial1), part of the shared core of the Mirubo
 * boards. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t hardwareserial_table_1[8] = {
	0xA4, 0xC2, 0x7D, 0x5F, 0x2D, 0xC8, 0xE3, 0x0A
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t hardwareserial_standin_3(uint8_t x)
{
	return (uint8_t)(x * 64 + 252);
}

/* Stand-in table 4. */
static const uint8_t hardwareserial_table_4[8] = {
	0xCA, 0x2D, 0xEC, 0xF4, 0x6B, 0xEF, 0x3E, 0x45
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 227;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t hardwareserial_standin_6(uint8_t x)
{
	return (uint8_t)(x * 62 + 228);
}

/* Stand-in table 7. */
static const uint8_t hardwareserial_table_7[8] = {
	0xF6, 0xD4, 0x54, 0xE0, 0x4B, 0x03, 0x88, 0x62
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 115;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t hardwareserial_standin_9(uint8_t x)
{
	return (uint8_t)(x * 7 + 223);
}

/* Stand-in table 10. */
static const uint8_t hardwareserial_table_10[8] = {
	0xF6, 0xD2, 0xE6, 0xEB, 0x65, 0x11, 0x8F, 0xC3
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 255;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t hardwareserial_standin_12(uint8_t x)
{
	return (uint8_t)(x * 57 + 168);
}

/* Stand-in table 13. */
static const uint8_t hardwareserial_table_13[8] = {
	0x66, 0x53, 0x90, 0xAE, 0x1D, 0x85, 0x0B, 0x2D
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 89;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t hardwareserial_standin_15(uint8_t x)
{
	return (uint8_t)(x * 76 + 254);
}

/* Stand-in table 16. */
static const uint8_t hardwareserial_table_16[8] = {
	0x69, 0x3E, 0xD7, 0xAE, 0x4C, 0x5E, 0xAC, 0xE4
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 44;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t hardwareserial_standin_18(uint8_t x)
{
	return (uint8_t)(x * 14 + 128);
}

/* Stand-in table 19. */
static const uint8_t hardwareserial_table_19[8] = {
	0x32, 0xD1, 0xDC, 0x94, 0x6C, 0x94, 0x58, 0xBE
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 167;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t hardwareserial_standin_21(uint8_t x)
{
	return (uint8_t)(x * 15 + 27);
}

/* Stand-in table 22. */
static const uint8_t hardwareserial_table_22[8] = {
	0x15, 0x2B, 0x59, 0xAF, 0xD9, 0xD8, 0x8D, 0xDC
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 145;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t hardwareserial_standin_24(uint8_t x)
{
	return (uint8_t)(x * 95 + 43);
}

/* Stand-in table 25. */
static const uint8_t hardwareserial_table_25[8] = {
	0x99, 0x83, 0x18, 0x1E, 0x06, 0xA0, 0xBD, 0x51
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 134;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t hardwareserial_standin_27(uint8_t x)
{
	return (uint8_t)(x * 2 + 6);
}

/* Stand-in table 28. */
static const uint8_t hardwareserial_table_28[8] = {
	0x34, 0x05, 0xAC, 0x1A, 0x72, 0xA4, 0xBE, 0x98
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 129;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t hardwareserial_standin_30(uint8_t x)
{
	return (uint8_t)(x * 80 + 232);
}

/* Stand-in table 31. */
static const uint8_t hardwareserial_table_31[8] = {
	0x67, 0xF6, 0x91, 0x3E, 0x75, 0x78, 0x96, 0xBB
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 125;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t hardwareserial_standin_33(uint8_t x)
{
	return (uint8_t)(x * 54 + 186);
}

/* Stand-in table 34. */
static const uint8_t hardwareserial_table_34[8] = {
	0xEC, 0x93, 0xF2, 0x76, 0xDC, 0x22, 0x37, 0x35
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 200;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t hardwareserial_standin_36(uint8_t x)
{
	return (uint8_t)(x * 35 + 96);
}

/* Stand-in table 37. */
static const uint8_t hardwareserial_table_37[8] = {
	0x35, 0x7F, 0x0D, 0xD1, 0xDA, 0x42, 0xD7, 0x94
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 57;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t hardwareserial_standin_39(uint8_t x)
{
	return (uint8_t)(x * 34 + 165);
}

/* Stand-in table 40. */
static const uint8_t hardwareserial_table_40[8] = {
	0xCC, 0x3B, 0xA6, 0x49, 0x90, 0x57, 0x00, 0x83
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 184;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t hardwareserial_standin_42(uint8_t x)
{
	return (uint8_t)(x * 97 + 117);
}

/* Stand-in table 43. */
static const uint8_t hardwareserial_table_43[8] = {
	0x3F, 0xA6, 0x26, 0xA7, 0xCF, 0xF5, 0xEE, 0xB4
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t hardwareserial_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 113;
	while (n--) s += *p++;
	return s;
}
