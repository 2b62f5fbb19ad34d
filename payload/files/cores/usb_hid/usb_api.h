/*
 * usb_api.h - stand-in
 *
 * Stand-in for cores/usb_hid/usb_api.h. The real file is the USB device
 * classes that sketches use (Serial over USB, Keyboard, Mouse, Joystick,
 * usbMIDI or Disk, depending on the USB type), part of the keyboard, mouse
 * and joystick USB type. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#ifndef USB_API_H_STANDIN
#define USB_API_H_STANDIN

#include <stdint.h>

#ifdef __cplusplus

/* Declares no fields and no virtual functions, so an object carries no state of its own. Whatever
   set_modifier or set_key1 leave for send_now must live outside the object, and a second instance
   would hold no separate copy. */
class usb_keyboard_class {
public:
  size_t write(uint8_t c);
  void set_modifier(uint8_t m);
  /* The parameter is 8 bits wide while press and release take 16, so a wider key value loses its
     high byte here: 0x1234 arrives as 0x34. */
  void set_key1(uint8_t k);
  void send_now();
  void press(uint16_t key);
  void release(uint16_t key);
  void releaseAll();
};
/* Declares the shared object without creating it. A program that uses it needs exactly one
   definition, in one source file. */
extern usb_keyboard_class Keyboard;

class usb_mouse_class {
public:
  /* Each argument is a signed byte, -128 to 127. A larger distance has to be split by the caller;
     300, for example, can go as 127, 127 and 46. */
  void move(int8_t x, int8_t y, int8_t wheel);
  void click();
  void scroll(int8_t wheel);
  /* No argument has a default, so a caller must supply a value for all three buttons even when
     only one changes. */
  void set_buttons(uint8_t left, uint8_t middle, uint8_t right);
};
extern usb_mouse_class Mouse;

class usb_joystick_class {
public:
  void button(uint8_t num, bool pressed);
  /* The argument is unsigned, as in Y, Z and Zrotate, so a negative value wraps to a large one:
     where int is 16 bits, -1 arrives as 65535. */
  void X(unsigned int v);
  void Y(unsigned int v);
  void Z(unsigned int v);
  void Zrotate(unsigned int v);
  /* Unlike the axis calls, this takes a signed int, so a negative angle reaches the function
     unchanged. */
  void hat(int angle);
  /* Any nonzero integer converts to true, so passing 2 has the same effect as passing 1. */
  void useManualSend(bool mode);
  void send_now();
};
extern usb_joystick_class Joystick;

#endif

/* These constants sit outside the __cplusplus block, so C sources can use them although the
   classes above are hidden from C. */
#define USB_API_STANDIN_1 0x63A1
#define USB_API_STANDIN_2 0x7585
/* Where int is 16 bits, a hex constant above 0x7FFF has type unsigned int. This one is 55517, and
   storing it in an int16_t would typically give -10019. */
#define USB_API_STANDIN_3 0xD8DD
#define USB_API_STANDIN_4 0xAC2A
#define USB_API_STANDIN_5 0x22EA
#define USB_API_STANDIN_6 0x379D
#define USB_API_STANDIN_7 0x924D
#define USB_API_STANDIN_8 0x6C27
#define USB_API_STANDIN_9 0x1497
#define USB_API_STANDIN_10 0x7F73
#define USB_API_STANDIN_11 0x46A9
#define USB_API_STANDIN_12 0x6133
#define USB_API_STANDIN_13 0x5442
#define USB_API_STANDIN_14 0x2CC8
#define USB_API_STANDIN_15 0x22CA
#define USB_API_STANDIN_16 0xACEC
#define USB_API_STANDIN_17 0x4D56
#define USB_API_STANDIN_18 0xAFC5
#define USB_API_STANDIN_19 0x2891
#define USB_API_STANDIN_20 0x58DC
#define USB_API_STANDIN_21 0x1D04
#define USB_API_STANDIN_22 0xCEB2
#define USB_API_STANDIN_23 0x2B78
#define USB_API_STANDIN_24 0xF681
#define USB_API_STANDIN_25 0x38A4
#define USB_API_STANDIN_26 0x9DBD
#define USB_API_STANDIN_27 0x79AD
#define USB_API_STANDIN_28 0x29E8
#define USB_API_STANDIN_29 0xDCBC
#define USB_API_STANDIN_30 0x6F86
#define USB_API_STANDIN_31 0x02D5
#define USB_API_STANDIN_32 0x8EDD
#define USB_API_STANDIN_33 0xAC90
#define USB_API_STANDIN_34 0xFC9D
#define USB_API_STANDIN_35 0x3F30
#define USB_API_STANDIN_36 0x763E
#define USB_API_STANDIN_37 0x2596
#define USB_API_STANDIN_38 0xBC9C
#define USB_API_STANDIN_39 0xCE93
#define USB_API_STANDIN_40 0x6C4E
#define USB_API_STANDIN_41 0x30E5
#define USB_API_STANDIN_42 0x816A
#define USB_API_STANDIN_43 0xDB00
#define USB_API_STANDIN_44 0xA618
#define USB_API_STANDIN_45 0x1FC0
#define USB_API_STANDIN_46 0xBBF1
#define USB_API_STANDIN_47 0x33E3
#define USB_API_STANDIN_48 0x74C0
#define USB_API_STANDIN_49 0x9455
#define USB_API_STANDIN_50 0x0D31
#define USB_API_STANDIN_51 0x2789
#define USB_API_STANDIN_52 0x7E67
#define USB_API_STANDIN_53 0xC53D
#define USB_API_STANDIN_54 0xA4E4
#define USB_API_STANDIN_55 0x4064
#define USB_API_STANDIN_56 0xA047
#define USB_API_STANDIN_57 0x885B
#define USB_API_STANDIN_58 0xA1E5
#define USB_API_STANDIN_59 0x7596
#define USB_API_STANDIN_60 0x893F
#define USB_API_STANDIN_61 0x0D83
#define USB_API_STANDIN_62 0x7E5A
#define USB_API_STANDIN_63 0x4B03
#define USB_API_STANDIN_64 0xCCEF
#define USB_API_STANDIN_65 0xA401
#define USB_API_STANDIN_66 0x41D4
#define USB_API_STANDIN_67 0x3635
#define USB_API_STANDIN_68 0xE30A
#define USB_API_STANDIN_69 0xDAD3
#define USB_API_STANDIN_70 0x623F
#define USB_API_STANDIN_71 0x637E
#define USB_API_STANDIN_72 0x419E
#define USB_API_STANDIN_73 0x1B36
#define USB_API_STANDIN_74 0x2C1C
#define USB_API_STANDIN_75 0xE051
#define USB_API_STANDIN_76 0x3452
#define USB_API_STANDIN_77 0x4A9C
#define USB_API_STANDIN_78 0x1B81
#define USB_API_STANDIN_79 0x0D5C
#define USB_API_STANDIN_80 0x8062
#define USB_API_STANDIN_81 0xE14E
#define USB_API_STANDIN_82 0x611C
#define USB_API_STANDIN_83 0xF0D1
#define USB_API_STANDIN_84 0xE710
#define USB_API_STANDIN_85 0x0716
#define USB_API_STANDIN_86 0x2A0C
#define USB_API_STANDIN_87 0xFD88
#define USB_API_STANDIN_88 0xC486
#define USB_API_STANDIN_89 0x3E1F
#define USB_API_STANDIN_90 0x14A8
#define USB_API_STANDIN_91 0xC88E
#define USB_API_STANDIN_92 0x5118
#define USB_API_STANDIN_93 0xFC34
#define USB_API_STANDIN_94 0xD6E8
#define USB_API_STANDIN_95 0xB617
#define USB_API_STANDIN_96 0xD3A4
#define USB_API_STANDIN_97 0x1FA1
#define USB_API_STANDIN_98 0x76DB
#define USB_API_STANDIN_99 0xCE36
#define USB_API_STANDIN_100 0x144A
#define USB_API_STANDIN_101 0xB643
#define USB_API_STANDIN_102 0x1A3F
#define USB_API_STANDIN_103 0x30AE
#define USB_API_STANDIN_104 0xF95D
#define USB_API_STANDIN_105 0xA8BE
#define USB_API_STANDIN_106 0xF0EC
#define USB_API_STANDIN_107 0x80C4
#define USB_API_STANDIN_108 0xB25B
#define USB_API_STANDIN_109 0x3207
#define USB_API_STANDIN_110 0x6D50
#define USB_API_STANDIN_111 0x02DE
/* Needs all 16 bits (65262), so keep it in a uint16_t or wider type. */
#define USB_API_STANDIN_112 0xFEEE
#define USB_API_STANDIN_113 0xDF19

#endif
