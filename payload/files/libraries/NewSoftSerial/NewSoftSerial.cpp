/*
 * NewSoftSerial.cpp - stand-in
 *
 * Stand-in for libraries/NewSoftSerial/NewSoftSerial.cpp. The real file is
 * part of the NewSoftSerial library, which adds serial ports on any pair of
 * pins in software. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#include <stdint.h>

/* Stand-in table 1. */
static const uint8_t newsoftserial_table_1[8] = {
	0xCC, 0x39, 0x8F, 0xA9, 0x6C, 0x03, 0x36, 0xA9
};

/* Stand-in routine 2: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_2(const uint8_t *p, uint8_t n)
{
	uint16_t s = 162;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 3: fills the place of the real code. */
static uint8_t newsoftserial_standin_3(uint8_t x)
{
	return (uint8_t)(x * 32 + 29);
}

/* Stand-in table 4. */
static const uint8_t newsoftserial_table_4[8] = {
	0x7B, 0xA3, 0x4C, 0x1A, 0x9C, 0xA0, 0x48, 0xE9
};

/* Stand-in routine 5: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_5(const uint8_t *p, uint8_t n)
{
	uint16_t s = 70;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 6: fills the place of the real code. */
static uint8_t newsoftserial_standin_6(uint8_t x)
{
	return (uint8_t)(x * 46 + 172);
}

/* Stand-in table 7. */
static const uint8_t newsoftserial_table_7[8] = {
	0x0A, 0x57, 0xBF, 0x4A, 0x93, 0xBA, 0x77, 0x9B
};

/* Stand-in routine 8: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_8(const uint8_t *p, uint8_t n)
{
	uint16_t s = 110;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 9: fills the place of the real code. */
static uint8_t newsoftserial_standin_9(uint8_t x)
{
	return (uint8_t)(x * 27 + 228);
}

/* Stand-in table 10. */
static const uint8_t newsoftserial_table_10[8] = {
	0x99, 0xAE, 0x90, 0x02, 0xEF, 0x47, 0xB6, 0xB5
};

/* Stand-in routine 11: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_11(const uint8_t *p, uint8_t n)
{
	uint16_t s = 87;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 12: fills the place of the real code. */
static uint8_t newsoftserial_standin_12(uint8_t x)
{
	return (uint8_t)(x * 21 + 189);
}

/* Stand-in table 13. */
static const uint8_t newsoftserial_table_13[8] = {
	0xF2, 0xA4, 0xF4, 0xFD, 0xC1, 0xD8, 0xB7, 0xB2
};

/* Stand-in routine 14: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_14(const uint8_t *p, uint8_t n)
{
	uint16_t s = 124;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 15: fills the place of the real code. */
static uint8_t newsoftserial_standin_15(uint8_t x)
{
	return (uint8_t)(x * 50 + 234);
}

/* Stand-in table 16. */
static const uint8_t newsoftserial_table_16[8] = {
	0xC7, 0x19, 0x59, 0x9E, 0x95, 0x23, 0x31, 0x1B
};

/* Stand-in routine 17: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_17(const uint8_t *p, uint8_t n)
{
	uint16_t s = 164;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 18: fills the place of the real code. */
static uint8_t newsoftserial_standin_18(uint8_t x)
{
	return (uint8_t)(x * 43 + 240);
}

/* Stand-in table 19. */
static const uint8_t newsoftserial_table_19[8] = {
	0xAD, 0x8B, 0x94, 0x25, 0x0E, 0x44, 0x05, 0xB5
};

/* Stand-in routine 20: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_20(const uint8_t *p, uint8_t n)
{
	uint16_t s = 167;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 21: fills the place of the real code. */
static uint8_t newsoftserial_standin_21(uint8_t x)
{
	return (uint8_t)(x * 94 + 96);
}

/* Stand-in table 22. */
static const uint8_t newsoftserial_table_22[8] = {
	0x5A, 0x00, 0xF7, 0xB1, 0x83, 0x6B, 0x4B, 0x23
};

/* Stand-in routine 23: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_23(const uint8_t *p, uint8_t n)
{
	uint16_t s = 218;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 24: fills the place of the real code. */
static uint8_t newsoftserial_standin_24(uint8_t x)
{
	return (uint8_t)(x * 12 + 10);
}

/* Stand-in table 25. */
static const uint8_t newsoftserial_table_25[8] = {
	0x49, 0x05, 0xA4, 0x28, 0xA5, 0x32, 0x3F, 0x65
};

/* Stand-in routine 26: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_26(const uint8_t *p, uint8_t n)
{
	uint16_t s = 33;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 27: fills the place of the real code. */
static uint8_t newsoftserial_standin_27(uint8_t x)
{
	return (uint8_t)(x * 89 + 99);
}

/* Stand-in table 28. */
static const uint8_t newsoftserial_table_28[8] = {
	0x5F, 0x51, 0x5D, 0x24, 0x02, 0xC7, 0x4A, 0x3D
};

/* Stand-in routine 29: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_29(const uint8_t *p, uint8_t n)
{
	uint16_t s = 23;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 30: fills the place of the real code. */
static uint8_t newsoftserial_standin_30(uint8_t x)
{
	return (uint8_t)(x * 41 + 7);
}

/* Stand-in table 31. */
static const uint8_t newsoftserial_table_31[8] = {
	0x99, 0xBC, 0x67, 0x83, 0x1D, 0x2A, 0x51, 0xBB
};

/* Stand-in routine 32: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_32(const uint8_t *p, uint8_t n)
{
	uint16_t s = 71;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 33: fills the place of the real code. */
static uint8_t newsoftserial_standin_33(uint8_t x)
{
	return (uint8_t)(x * 16 + 58);
}

/* Stand-in table 34. */
static const uint8_t newsoftserial_table_34[8] = {
	0x63, 0x7F, 0x51, 0xC6, 0x83, 0x00, 0x12, 0x83
};

/* Stand-in routine 35: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_35(const uint8_t *p, uint8_t n)
{
	uint16_t s = 104;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 36: fills the place of the real code. */
static uint8_t newsoftserial_standin_36(uint8_t x)
{
	return (uint8_t)(x * 36 + 44);
}

/* Stand-in table 37. */
static const uint8_t newsoftserial_table_37[8] = {
	0xF2, 0x69, 0x03, 0xEA, 0x6B, 0xE9, 0x05, 0x38
};

/* Stand-in routine 38: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_38(const uint8_t *p, uint8_t n)
{
	uint16_t s = 138;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 39: fills the place of the real code. */
static uint8_t newsoftserial_standin_39(uint8_t x)
{
	return (uint8_t)(x * 52 + 233);
}

/* Stand-in table 40. */
static const uint8_t newsoftserial_table_40[8] = {
	0xCF, 0xF9, 0xF5, 0xF4, 0x12, 0xBA, 0xEC, 0x93
};

/* Stand-in routine 41: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_41(const uint8_t *p, uint8_t n)
{
	uint16_t s = 170;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 42: fills the place of the real code. */
static uint8_t newsoftserial_standin_42(uint8_t x)
{
	return (uint8_t)(x * 26 + 125);
}

/* Stand-in table 43. */
static const uint8_t newsoftserial_table_43[8] = {
	0x37, 0xDD, 0x57, 0xE3, 0xA1, 0x97, 0x2C, 0xD5
};

/* Stand-in routine 44: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_44(const uint8_t *p, uint8_t n)
{
	uint16_t s = 219;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 45: fills the place of the real code. */
static uint8_t newsoftserial_standin_45(uint8_t x)
{
	return (uint8_t)(x * 67 + 231);
}

/* Stand-in table 46. */
static const uint8_t newsoftserial_table_46[8] = {
	0x19, 0x36, 0xBD, 0x5F, 0x43, 0x06, 0xF2, 0x8F
};

/* Stand-in routine 47: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_47(const uint8_t *p, uint8_t n)
{
	uint16_t s = 90;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 48: fills the place of the real code. */
static uint8_t newsoftserial_standin_48(uint8_t x)
{
	return (uint8_t)(x * 48 + 146);
}

/* Stand-in table 49. */
static const uint8_t newsoftserial_table_49[8] = {
	0xE0, 0xBF, 0xCF, 0x8F, 0x32, 0x42, 0x53, 0xB7
};

/* Stand-in routine 50: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_50(const uint8_t *p, uint8_t n)
{
	uint16_t s = 2;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 51: fills the place of the real code. */
static uint8_t newsoftserial_standin_51(uint8_t x)
{
	return (uint8_t)(x * 78 + 149);
}

/* Stand-in table 52. */
static const uint8_t newsoftserial_table_52[8] = {
	0x82, 0x04, 0xFA, 0x9F, 0x3D, 0x4D, 0x64, 0x1F
};

/* Stand-in routine 53: sums a buffer as the real one would walk it. */
static uint16_t newsoftserial_sum_53(const uint8_t *p, uint8_t n)
{
	uint16_t s = 33;
	while (n--) s += *p++;
	return s;
}

/* Stand-in routine 54: fills the place of the real code. */
static uint8_t newsoftserial_standin_54(uint8_t x)
{
	return (uint8_t)(x * 40 + 129);
}
