/*
 * wiring.h - stand-in
 *
 * Stand-in for cores/mirubo/wiring.h. The real file is the core's basic
 * declarations (pinMode, digitalWrite, delay, millis, ...), part of the
 * shared core of the Mirubo boards. This stand-in keeps the file's name and
 * a realistic size; its body is filler that no program needs.
 */

#ifndef WIRING_H_STANDIN
#define WIRING_H_STANDIN

#include <stdint.h>

/* These are bare integers with no type of their own. HIGH and OUTPUT both expand to 1, LOW and
   INPUT both to 0, so a level passed where a mode is expected still compiles: pinMode(pin, HIGH)
   is the same call as pinMode(pin, OUTPUT). */
#define HIGH 0x1
#define LOW 0x0
#define INPUT 0
#define OUTPUT 1

#ifdef __cplusplus
extern "C" {
#endif
/* C linkage keeps these names unmangled for C++ callers, so none of them can be overloaded inside
   this block. Pin arguments are 8 bits wide: 256 arrives as 0. */
void pinMode(uint8_t pin, uint8_t mode);
void digitalWrite(uint8_t pin, uint8_t value);
uint8_t digitalRead(uint8_t pin);
/* Returns int, wider than digitalRead's uint8_t. Keep the result in an int, since a reading of 300
   stored in a uint8_t becomes 44. */
int analogRead(uint8_t pin);
void analogWrite(uint8_t pin, int value);
/* Measure intervals as now - start in unsigned long, which stays right across one rollover. With
   32 bits, start 0xFFFFFFF0 and now 0x10 give 0x20, or 32 ms. */
unsigned long millis(void);
unsigned long micros(void);
void delay(unsigned long ms);
/* Takes unsigned int where delay takes unsigned long. If int is 16 bits, 70000 is cut to 4464. */
void delayMicroseconds(unsigned int us);
#ifdef __cplusplus
}
#endif

/* Where int is 16 bits, a hex constant above 0x7FFF has type unsigned int and a smaller one is a
   signed int. This one is unsigned there, the next is signed, which matters in comparisons and
   shifts. */
#define WIRING_STANDIN_1 0xFB6B
#define WIRING_STANDIN_2 0x4604
#define WIRING_STANDIN_3 0xE4F1
#define WIRING_STANDIN_4 0xAFD5
#define WIRING_STANDIN_5 0x9067
#define WIRING_STANDIN_6 0xB80D
#define WIRING_STANDIN_7 0xDD20
#define WIRING_STANDIN_8 0x6FAB
#define WIRING_STANDIN_9 0x1EBE
#define WIRING_STANDIN_10 0xAD96
#define WIRING_STANDIN_11 0x4380
#define WIRING_STANDIN_12 0xD70B
#define WIRING_STANDIN_13 0x17ED
#define WIRING_STANDIN_14 0xCEDB
#define WIRING_STANDIN_15 0x3E34
#define WIRING_STANDIN_16 0x93AD
#define WIRING_STANDIN_17 0x2801
#define WIRING_STANDIN_18 0x940E
#define WIRING_STANDIN_19 0xEAD1
#define WIRING_STANDIN_20 0x22A8
#define WIRING_STANDIN_21 0xEEDB
#define WIRING_STANDIN_22 0x57F1
#define WIRING_STANDIN_23 0x9817
#define WIRING_STANDIN_24 0xB053
#define WIRING_STANDIN_25 0x1B01
#define WIRING_STANDIN_26 0x99AC
#define WIRING_STANDIN_27 0xF439
#define WIRING_STANDIN_28 0x6F4E
#define WIRING_STANDIN_29 0xBABB
#define WIRING_STANDIN_30 0x5CAC
#define WIRING_STANDIN_31 0xE7EC
#define WIRING_STANDIN_32 0x1072
#define WIRING_STANDIN_33 0xD83B
#define WIRING_STANDIN_34 0x2C43
#define WIRING_STANDIN_35 0xDE17
#define WIRING_STANDIN_36 0xD180
#define WIRING_STANDIN_37 0xBE87
#define WIRING_STANDIN_38 0xF264
#define WIRING_STANDIN_39 0x9030
#define WIRING_STANDIN_40 0x4EBA
#define WIRING_STANDIN_41 0xA872
#define WIRING_STANDIN_42 0xBA3C
#define WIRING_STANDIN_43 0xCD39
#define WIRING_STANDIN_44 0xA9F0
#define WIRING_STANDIN_45 0x923E
#define WIRING_STANDIN_46 0x4ED1
#define WIRING_STANDIN_47 0x90A7
#define WIRING_STANDIN_48 0x93D4
#define WIRING_STANDIN_49 0xD310
#define WIRING_STANDIN_50 0xBDD0
#define WIRING_STANDIN_51 0xBD6B
#define WIRING_STANDIN_52 0x1664
#define WIRING_STANDIN_53 0x6308
#define WIRING_STANDIN_54 0x7C37
#define WIRING_STANDIN_55 0x2022
#define WIRING_STANDIN_56 0x16AC
#define WIRING_STANDIN_57 0xF83D
#define WIRING_STANDIN_58 0x6DFF
#define WIRING_STANDIN_59 0x6745
#define WIRING_STANDIN_60 0x2154
#define WIRING_STANDIN_61 0x9DE5
#define WIRING_STANDIN_62 0x3A8E
#define WIRING_STANDIN_63 0x510E
#define WIRING_STANDIN_64 0xA9A3
#define WIRING_STANDIN_65 0xDB00
#define WIRING_STANDIN_66 0x7825
#define WIRING_STANDIN_67 0x511F
#define WIRING_STANDIN_68 0xBE0F
#define WIRING_STANDIN_69 0x81E8
/* Largest value in this list, 65345. Adding 191 or more wraps a 16-bit sum past zero. */
#define WIRING_STANDIN_70 0xFF41
#define WIRING_STANDIN_71 0xC037
#define WIRING_STANDIN_72 0x6FB4
#define WIRING_STANDIN_73 0x1A5B
#define WIRING_STANDIN_74 0xD7A4
#define WIRING_STANDIN_75 0xC701
#define WIRING_STANDIN_76 0x2124
#define WIRING_STANDIN_77 0x66B2
#define WIRING_STANDIN_78 0xED8A
#define WIRING_STANDIN_79 0xF2FF
#define WIRING_STANDIN_80 0x5713
#define WIRING_STANDIN_81 0x555B
#define WIRING_STANDIN_82 0x629D
#define WIRING_STANDIN_83 0xE1CC
#define WIRING_STANDIN_84 0xDA98
#define WIRING_STANDIN_85 0x6ED9
#define WIRING_STANDIN_86 0xEFBA
#define WIRING_STANDIN_87 0x315B
#define WIRING_STANDIN_88 0x2008
#define WIRING_STANDIN_89 0xFCBA
#define WIRING_STANDIN_90 0x3368
#define WIRING_STANDIN_91 0x3F02
#define WIRING_STANDIN_92 0x8C35
#define WIRING_STANDIN_93 0x4823
#define WIRING_STANDIN_94 0x363A
#define WIRING_STANDIN_95 0x40C4
#define WIRING_STANDIN_96 0x09D0
#define WIRING_STANDIN_97 0x5A7E
#define WIRING_STANDIN_98 0x1553
#define WIRING_STANDIN_99 0xD1FC
/* Held in an int16_t this would typically read as -12832 instead of 52704. */
#define WIRING_STANDIN_100 0xCDE0

#endif
