/*
 * ks0108.h - stand-in
 *
 * Stand-in for libraries/ks0108/ks0108.h. The real file is part of the
 * ks0108 library, which drives graphic LCDs with the KS0108 controller. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#ifndef KS0108_H_STANDIN
#define KS0108_H_STANDIN

#include <stdint.h>

/* Declares a display-drawing class and one shared object of it, followed by a list of 16-bit
   constants. The class has no data members and no virtual methods, so any state the drawing calls
   share must live outside the object. Callers reach the methods through the global object rather
   than making their own. */
class ks0108 {
public:
  /* The type boolean is neither a C++ keyword nor supplied by <stdint.h>, so the Arduino core
     header must be included before this one. */
  void Init(boolean invert);
  void ClearScreen(uint8_t color);
  /* Coordinates are 8-bit and convert silently: an argument of 300 arrives as 44, and -1 arrives
     as 255. */
  void DrawLine(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t color);
  void DrawRect(uint8_t x, uint8_t y, uint8_t w, uint8_t h, uint8_t color);
  void DrawCircle(uint8_t x, uint8_t y, uint8_t r, uint8_t color);
  /* The pointer carries no length and no parameter gives one, so the caller cannot state the
     bitmap's size here. */
  void DrawBitmap(const uint8_t *bitmap, uint8_t x, uint8_t y, uint8_t color);
  void SelectFont(const uint8_t *font, uint8_t color);
  void GotoXY(uint8_t x, uint8_t y);
  /* The parameter is not const, so a const char pointer needs a cast or a writable copy. */
  void Puts(char *str);
  void PrintNumber(long n);
};

/* Declaration only: the object needs exactly one definition in a source file, or code using it
   fails to link. */
extern ks0108 GLCD;

/* Unsuffixed hex constants take the first type that fits. With a 16-bit int, as on AVR, 0x730C is
   an int but 0xE8FB (59643) is unsigned. */
#define KS0108_STANDIN_1 0x730C
#define KS0108_STANDIN_2 0xE8FB
#define KS0108_STANDIN_3 0x5BD9
#define KS0108_STANDIN_4 0x3789
#define KS0108_STANDIN_5 0x8D80
#define KS0108_STANDIN_6 0x3E55
#define KS0108_STANDIN_7 0x69E7
#define KS0108_STANDIN_8 0x7640
#define KS0108_STANDIN_9 0x19D7
#define KS0108_STANDIN_10 0x88FF
#define KS0108_STANDIN_11 0x002F
#define KS0108_STANDIN_12 0x936A
#define KS0108_STANDIN_13 0xC061
#define KS0108_STANDIN_14 0xA537
#define KS0108_STANDIN_15 0x0EB0
#define KS0108_STANDIN_16 0x92C4
#define KS0108_STANDIN_17 0xA8EE
#define KS0108_STANDIN_18 0xCB64
#define KS0108_STANDIN_19 0x85C7
#define KS0108_STANDIN_20 0x73E7
#define KS0108_STANDIN_21 0xAFFB
#define KS0108_STANDIN_22 0x4790
#define KS0108_STANDIN_23 0x75B0
#define KS0108_STANDIN_24 0xD68A
#define KS0108_STANDIN_25 0x1428
#define KS0108_STANDIN_26 0x3BA3
#define KS0108_STANDIN_27 0x9C10
#define KS0108_STANDIN_28 0x10EF
#define KS0108_STANDIN_29 0x7E3C
#define KS0108_STANDIN_30 0x3564
#define KS0108_STANDIN_31 0xEB8D
#define KS0108_STANDIN_32 0x549D
#define KS0108_STANDIN_33 0x02B4
#define KS0108_STANDIN_34 0x887F
#define KS0108_STANDIN_35 0x2A6E
#define KS0108_STANDIN_36 0xCEA0
#define KS0108_STANDIN_37 0x4AE2
#define KS0108_STANDIN_38 0xCA80
#define KS0108_STANDIN_39 0x65FF
#define KS0108_STANDIN_40 0xA9E7
#define KS0108_STANDIN_41 0x8956
#define KS0108_STANDIN_42 0x4EC8
#define KS0108_STANDIN_43 0xE054
#define KS0108_STANDIN_44 0x06CC
#define KS0108_STANDIN_45 0xE255
#define KS0108_STANDIN_46 0x2374
#define KS0108_STANDIN_47 0xDF37
#define KS0108_STANDIN_48 0x83E1
#define KS0108_STANDIN_49 0xD517
#define KS0108_STANDIN_50 0x0AFE
#define KS0108_STANDIN_51 0x5C07
#define KS0108_STANDIN_52 0xC482
#define KS0108_STANDIN_53 0xDD40
#define KS0108_STANDIN_54 0xE949
#define KS0108_STANDIN_55 0xDF84
#define KS0108_STANDIN_56 0x12E9
#define KS0108_STANDIN_57 0x49D1
#define KS0108_STANDIN_58 0x7D3C
#define KS0108_STANDIN_59 0x8DD6
#define KS0108_STANDIN_60 0xCB45
#define KS0108_STANDIN_61 0x579C
#define KS0108_STANDIN_62 0x1A8F
#define KS0108_STANDIN_63 0x88FA
#define KS0108_STANDIN_64 0x63EF
#define KS0108_STANDIN_65 0x587D
#define KS0108_STANDIN_66 0x4405
#define KS0108_STANDIN_67 0x2A82
#define KS0108_STANDIN_68 0x07EE
#define KS0108_STANDIN_69 0xCDBA
#define KS0108_STANDIN_70 0xA212
#define KS0108_STANDIN_71 0x0203
#define KS0108_STANDIN_72 0x82E5
#define KS0108_STANDIN_73 0x1266
#define KS0108_STANDIN_74 0xAC87

#endif
