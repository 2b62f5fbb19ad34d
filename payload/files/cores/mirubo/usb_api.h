/*
 * usb_api.h - stand-in
 *
 * Stand-in for cores/mirubo/usb_api.h. The real file is the USB device
 * classes that sketches use (Serial over USB, Keyboard, Mouse, Joystick,
 * usbMIDI or Disk, depending on the USB type), part of the shared core of
 * the Mirubo boards. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#ifndef USB_API_H_STANDIN
#define USB_API_H_STANDIN

#include <stdint.h>

#ifdef __cplusplus

/* Gives C++ callers four device interfaces, each a class paired with one global object, followed
   by a block of numeric macros. None of the classes has data members, virtual functions or a
   constructor, so the objects hold no state themselves; whatever the methods need to remember must
   live outside them, and a second instance would have no separate state of its own. The classes
   are visible only when __cplusplus is defined, while the macros after that block also reach C
   sources. Callers use the shared objects directly and do not construct their own. */
class usb_serial_class {
public:
  void begin(long speed);
  void end();
  int available();
  /* The int result can carry values outside 0 to 255, so keep it in an int and test it before
     narrowing to a byte. */
  int read();
  int peek();
  void flush();
  /* The argument is narrowed to 8 bits before the call: passing 300 sends in 44 (300 - 256). */
  size_t write(uint8_t c);
  uint32_t baud();
};
/* Declares the object without creating it; the program needs exactly one definition, or uses of it
   fail to link. */
extern usb_serial_class Serial;

class usb_keyboard_class {
public:
  size_t write(uint8_t c);
  void set_modifier(uint8_t m);
  /* Takes 8 bits where press and release take 16, so a wider code loses its high byte here: 0x1234
     arrives as 0x34. */
  void set_key1(uint8_t k);
  void send_now();
  /* Returns nothing, as does release, so a caller cannot learn from the call whether the key was
     accepted. */
  void press(uint16_t key);
  void release(uint16_t key);
  void releaseAll();
};
extern usb_keyboard_class Keyboard;

class usb_mouse_class {
public:
  /* Each argument spans -128 to 127, so a larger distance has to be split: 300 can go as 127 + 127
     + 46. There are no default arguments, so pass 0 for an axis that should not change. */
  void move(int8_t x, int8_t y, int8_t wheel);
  void click();
  void scroll(int8_t wheel);
  /* All three states are passed on every call; there is no way to name just one button, so the
     caller must supply the other two as well. */
  void set_buttons(uint8_t left, uint8_t middle, uint8_t right);
};
extern usb_mouse_class Mouse;

class usb_joystick_class {
public:
  /* Any nonzero value converts to true for pressed, but num wraps at 8 bits, so 256 arrives as 0. */
  void button(uint8_t num, bool pressed);
  void X(unsigned int v);
  void Y(unsigned int v);
  void Z(unsigned int v);
  void Zrotate(unsigned int v);
  /* Signed, unlike the unsigned int parameters above, so a negative angle arrives unchanged,
     whereas -1 given to Zrotate becomes the largest unsigned int. */
  void hat(int angle);
  void useManualSend(bool mode);
  void send_now();
};
extern usb_joystick_class Joystick;

#endif

/* These literals have no suffix, so their type depends on the width of int. With a 16-bit int,
   0x5944 is a signed int but 0x9711 exceeds 0x7FFF and becomes unsigned int, which can alter
   comparisons with negative values; with a 32-bit int both are signed. */
#define USB_API_STANDIN_1 0x5944
#define USB_API_STANDIN_2 0x9711
#define USB_API_STANDIN_3 0x452B
#define USB_API_STANDIN_4 0xB947
#define USB_API_STANDIN_5 0x5A69
#define USB_API_STANDIN_6 0x02DA
#define USB_API_STANDIN_7 0xFE33
#define USB_API_STANDIN_8 0x82BF
#define USB_API_STANDIN_9 0x213A
#define USB_API_STANDIN_10 0xC63E
#define USB_API_STANDIN_11 0x7448
#define USB_API_STANDIN_12 0x09B7
#define USB_API_STANDIN_13 0x3703
#define USB_API_STANDIN_14 0xD166
#define USB_API_STANDIN_15 0x6CE1
#define USB_API_STANDIN_16 0x8338
#define USB_API_STANDIN_17 0xC684
#define USB_API_STANDIN_18 0xD4A5
#define USB_API_STANDIN_19 0x20E5
#define USB_API_STANDIN_20 0x0932
#define USB_API_STANDIN_21 0x3C0F
#define USB_API_STANDIN_22 0xEB62
#define USB_API_STANDIN_23 0x605C
#define USB_API_STANDIN_24 0xE363
#define USB_API_STANDIN_25 0xA4E0
#define USB_API_STANDIN_26 0xFA1C
#define USB_API_STANDIN_27 0x6B98
#define USB_API_STANDIN_28 0xE9E5
#define USB_API_STANDIN_29 0xF090
#define USB_API_STANDIN_30 0xAE75
#define USB_API_STANDIN_31 0x05AA
#define USB_API_STANDIN_32 0x3520
#define USB_API_STANDIN_33 0x8D6B
#define USB_API_STANDIN_34 0x74A2
#define USB_API_STANDIN_35 0x65EB
#define USB_API_STANDIN_36 0x5C4D
#define USB_API_STANDIN_37 0xFB86
#define USB_API_STANDIN_38 0xD073
#define USB_API_STANDIN_39 0xFE0A
#define USB_API_STANDIN_40 0x16AB
#define USB_API_STANDIN_41 0x4C3C
#define USB_API_STANDIN_42 0x757E
#define USB_API_STANDIN_43 0x76AB
#define USB_API_STANDIN_44 0x62DB
#define USB_API_STANDIN_45 0x8E7C
#define USB_API_STANDIN_46 0x365F
#define USB_API_STANDIN_47 0xFAAD
#define USB_API_STANDIN_48 0x1BA2
#define USB_API_STANDIN_49 0x395C
#define USB_API_STANDIN_50 0x833B
#define USB_API_STANDIN_51 0x441B
#define USB_API_STANDIN_52 0x1B15
#define USB_API_STANDIN_53 0xC6B9
#define USB_API_STANDIN_54 0xD004
#define USB_API_STANDIN_55 0xE4D5
#define USB_API_STANDIN_56 0xD01F
#define USB_API_STANDIN_57 0x75EF
#define USB_API_STANDIN_58 0xC38E
#define USB_API_STANDIN_59 0x4296
#define USB_API_STANDIN_60 0xE10A
#define USB_API_STANDIN_61 0x17BF
#define USB_API_STANDIN_62 0x7F5A
#define USB_API_STANDIN_63 0x7C75
#define USB_API_STANDIN_64 0xEC80
#define USB_API_STANDIN_65 0x3A6A
#define USB_API_STANDIN_66 0xDF1D
#define USB_API_STANDIN_67 0xDCA4
#define USB_API_STANDIN_68 0xF7B6
#define USB_API_STANDIN_69 0x5F70
#define USB_API_STANDIN_70 0x27F4
#define USB_API_STANDIN_71 0xDC8E
#define USB_API_STANDIN_72 0x4B35
#define USB_API_STANDIN_73 0xD151
#define USB_API_STANDIN_74 0x2404
#define USB_API_STANDIN_75 0x15AD
#define USB_API_STANDIN_76 0xA391
#define USB_API_STANDIN_77 0x9592
#define USB_API_STANDIN_78 0xBD2E
#define USB_API_STANDIN_79 0xA900
#define USB_API_STANDIN_80 0x609A
#define USB_API_STANDIN_81 0x7379
#define USB_API_STANDIN_82 0x9C4A
#define USB_API_STANDIN_83 0x4AD3
#define USB_API_STANDIN_84 0x2394
#define USB_API_STANDIN_85 0xECBE
#define USB_API_STANDIN_86 0x34AA
#define USB_API_STANDIN_87 0xB254
#define USB_API_STANDIN_88 0x39B6
#define USB_API_STANDIN_89 0x57D8
#define USB_API_STANDIN_90 0x2E68
#define USB_API_STANDIN_91 0xB228
#define USB_API_STANDIN_92 0xDD7B
#define USB_API_STANDIN_93 0x6017
#define USB_API_STANDIN_94 0x83F5
#define USB_API_STANDIN_95 0xE795
#define USB_API_STANDIN_96 0x32A7
#define USB_API_STANDIN_97 0x37DF
#define USB_API_STANDIN_98 0xFCFA
#define USB_API_STANDIN_99 0xED78
#define USB_API_STANDIN_100 0x2959
#define USB_API_STANDIN_101 0x7EFF
#define USB_API_STANDIN_102 0xE87E
#define USB_API_STANDIN_103 0x4B8C
#define USB_API_STANDIN_104 0x79E4
#define USB_API_STANDIN_105 0xE274
#define USB_API_STANDIN_106 0x5772
#define USB_API_STANDIN_107 0xEB21
#define USB_API_STANDIN_108 0xA74E
#define USB_API_STANDIN_109 0x46AB
#define USB_API_STANDIN_110 0xF51A
#define USB_API_STANDIN_111 0x528F
#define USB_API_STANDIN_112 0x57FA
#define USB_API_STANDIN_113 0x1268

#endif
