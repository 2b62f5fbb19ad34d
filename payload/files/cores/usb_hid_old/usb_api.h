/*
 * usb_api.h - stand-in
 *
 * Stand-in for cores/usb_hid_old/usb_api.h. The real file is the USB device
 * classes that sketches use (Serial over USB, Keyboard, Mouse, Joystick,
 * usbMIDI or Disk, depending on the USB type), part of the older version of
 * the keyboard and mouse USB type. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#ifndef USB_API_H_STANDIN
#define USB_API_H_STANDIN

#include <stdint.h>

#ifdef __cplusplus

/* Neither this class nor the mouse class below declares a data member or a constructor, so
   anything the setters leave for a later call has to be kept outside the object. A second instance
   would therefore not get a state of its own. Both classes sit inside the __cplusplus block, so a
   C source that includes the header sees only the macros further down. */
class usb_keyboard_class {
public:
  size_t write(uint8_t c);
  void set_modifier(uint8_t m);
  /* The parameter is 8 bits wide, while press() and release() take 16. A wider code passed here is
     cut to its low byte without an error, so 0x0104 arrives as 0x04. */
  void set_key1(uint8_t k);
  /* Takes no argument and the object has no fields, so whatever it sends has to come from state
     held elsewhere. */
  void send_now();
  void press(uint16_t key);
  void release(uint16_t key);
  void releaseAll();
};
/* Declares the object without creating it. A program that uses it needs exactly one definition in
   a single source file, or linking fails. */
extern usb_keyboard_class Keyboard;

class usb_mouse_class {
public:
  /* Each argument is a signed byte, from -128 to 127. A larger value wraps on conversion, so 200
     arrives as -56. There are no default arguments, so a caller has to pass wheel as well. */
  void move(int8_t x, int8_t y, int8_t wheel);
  void click();
  void scroll(int8_t wheel);
  /* The order is left, middle, right. All three share one type, so the compiler cannot catch
     swapped arguments. An int of 256 narrows to 0. */
  void set_buttons(uint8_t left, uint8_t middle, uint8_t right);
};
extern usb_mouse_class Mouse;

#endif

/* These macros lie outside the __cplusplus block but inside the include guard, so C and C++ both
   get them. The number in each name is a running index, unrelated to the value. */
#define USB_API_STANDIN_1 0xFE95
#define USB_API_STANDIN_2 0x0B21
#define USB_API_STANDIN_3 0xCE0F
#define USB_API_STANDIN_4 0x447C
#define USB_API_STANDIN_5 0xD9D7
#define USB_API_STANDIN_6 0xED4A
#define USB_API_STANDIN_7 0x25F6
#define USB_API_STANDIN_8 0x9DD4
#define USB_API_STANDIN_9 0x25E4
#define USB_API_STANDIN_10 0x40D2
#define USB_API_STANDIN_11 0x304A
#define USB_API_STANDIN_12 0x3503
#define USB_API_STANDIN_13 0xB8CB
#define USB_API_STANDIN_14 0xD3B7
#define USB_API_STANDIN_15 0x7BA1
#define USB_API_STANDIN_16 0xCE2E
#define USB_API_STANDIN_17 0x870A
#define USB_API_STANDIN_18 0x500F
#define USB_API_STANDIN_19 0x990C
#define USB_API_STANDIN_20 0xF1A0
#define USB_API_STANDIN_21 0xC1C4
#define USB_API_STANDIN_22 0xEE30
#define USB_API_STANDIN_23 0x8720
#define USB_API_STANDIN_24 0x101A
#define USB_API_STANDIN_25 0x05DF
#define USB_API_STANDIN_26 0x663C
#define USB_API_STANDIN_27 0xBB83
#define USB_API_STANDIN_28 0xCA9B
#define USB_API_STANDIN_29 0x5170
#define USB_API_STANDIN_30 0xF74B
#define USB_API_STANDIN_31 0xD987
#define USB_API_STANDIN_32 0x5EB1
#define USB_API_STANDIN_33 0x790C
#define USB_API_STANDIN_34 0x96C2
#define USB_API_STANDIN_35 0xC6D3
#define USB_API_STANDIN_36 0x6C6A
#define USB_API_STANDIN_37 0xF891
#define USB_API_STANDIN_38 0xE14A
#define USB_API_STANDIN_39 0x370B
#define USB_API_STANDIN_40 0xA3FC
#define USB_API_STANDIN_41 0x066F
#define USB_API_STANDIN_42 0xECD3
#define USB_API_STANDIN_43 0xF800
#define USB_API_STANDIN_44 0xE24D
#define USB_API_STANDIN_45 0x9817
#define USB_API_STANDIN_46 0xF840
#define USB_API_STANDIN_47 0x4D81
#define USB_API_STANDIN_48 0xC266
#define USB_API_STANDIN_49 0x8592
#define USB_API_STANDIN_50 0x6347
#define USB_API_STANDIN_51 0xD036
#define USB_API_STANDIN_52 0x7223
#define USB_API_STANDIN_53 0xCCD3
#define USB_API_STANDIN_54 0x4CC2
#define USB_API_STANDIN_55 0x44AD
#define USB_API_STANDIN_56 0x131C
#define USB_API_STANDIN_57 0x01CF
#define USB_API_STANDIN_58 0x7BAA
#define USB_API_STANDIN_59 0x08A5
#define USB_API_STANDIN_60 0x79E8
#define USB_API_STANDIN_61 0x3147
#define USB_API_STANDIN_62 0x3278
#define USB_API_STANDIN_63 0xD218
#define USB_API_STANDIN_64 0xF296
#define USB_API_STANDIN_65 0x671D
#define USB_API_STANDIN_66 0x32C1
#define USB_API_STANDIN_67 0xA4A2
#define USB_API_STANDIN_68 0xCC69
#define USB_API_STANDIN_69 0xE859
#define USB_API_STANDIN_70 0x859B
#define USB_API_STANDIN_71 0x2EEF
#define USB_API_STANDIN_72 0x529D
#define USB_API_STANDIN_73 0x1C23
#define USB_API_STANDIN_74 0xBC3C
#define USB_API_STANDIN_75 0x3A61
#define USB_API_STANDIN_76 0xE5F3
#define USB_API_STANDIN_77 0x7D5E
#define USB_API_STANDIN_78 0x881A
#define USB_API_STANDIN_79 0x6CE9
#define USB_API_STANDIN_80 0x533F
/* The leading zeros only pad the constant to four digits; the value is 166. */
#define USB_API_STANDIN_81 0x00A6
#define USB_API_STANDIN_82 0xD842
#define USB_API_STANDIN_83 0x248B
#define USB_API_STANDIN_84 0x1B3B
#define USB_API_STANDIN_85 0xABE1
#define USB_API_STANDIN_86 0xFCB2
#define USB_API_STANDIN_87 0xB73A
#define USB_API_STANDIN_88 0xFDAF
#define USB_API_STANDIN_89 0xC2BF
#define USB_API_STANDIN_90 0xF01C
#define USB_API_STANDIN_91 0x961C
#define USB_API_STANDIN_92 0x6EFB
#define USB_API_STANDIN_93 0xEBB1
#define USB_API_STANDIN_94 0x4E8A
#define USB_API_STANDIN_95 0x35B1
#define USB_API_STANDIN_96 0xBD03
#define USB_API_STANDIN_97 0xD344
#define USB_API_STANDIN_98 0x8BB8
#define USB_API_STANDIN_99 0xE8C8
#define USB_API_STANDIN_100 0x7D2E
#define USB_API_STANDIN_101 0xBD40
#define USB_API_STANDIN_102 0x5B28
#define USB_API_STANDIN_103 0xFB85
#define USB_API_STANDIN_104 0xBFBA
#define USB_API_STANDIN_105 0xE5BB
#define USB_API_STANDIN_106 0xDEA8
/* Above 0x7FFF, so it does not fit a signed 16-bit integer. Kept in a uint16_t it is 51617, but
   read back as int16_t it becomes -13919. */
#define USB_API_STANDIN_107 0xC9A1

#endif
