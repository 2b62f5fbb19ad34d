/*
 * usb_api.h - stand-in
 *
 * Stand-in for cores/usb_disk_old/usb_api.h. The real file is the USB device
 * classes that sketches use (Serial over USB, Keyboard, Mouse, Joystick,
 * usbMIDI or Disk, depending on the USB type), part of the older version of
 * the disk USB type. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#ifndef USB_API_H_STANDIN
#define USB_API_H_STANDIN

#include <stdint.h>

#ifdef __cplusplus

/* Everything here is public and non-virtual, and the class declares no data members, so an object
   carries no key state of its own. Whatever the calls need to remember between them has to live
   outside the object. The enclosing __cplusplus test hides the class from C sources, which would
   not parse it. */
class usb_keyboard_class {
public:
  size_t write(uint8_t c);
  void set_modifier(uint8_t m);
  /* The parameter is 8 bits wide, unlike the 16-bit key taken by press() and release(). A wider
     value is cut to its low byte on the way in, so 0x1234 would arrive as 0x34. */
  void set_key1(uint8_t k);
  void send_now();
  void press(uint16_t key);
  /* Takes the same 16-bit type as press(), so one key value can be handed to both calls without
     being narrowed. */
  void release(uint16_t key);
  void releaseAll();
};
/* This only declares the object. A program that uses it needs exactly one definition in a source
   file; defining it in this header instead would give a duplicate symbol wherever two sources
   include it. */
extern usb_keyboard_class Keyboard;

class usb_disk_class {
public:
  bool ready();
  /* The result is a 32-bit count, so widen it before turning it into bytes. With 512-byte blocks,
     8388608 blocks make 4294967296 bytes, which wraps to 0 in 32-bit arithmetic. */
  uint32_t blocks();
  void eject();
};
extern usb_disk_class Disk;

#endif

/* These macros sit after the __cplusplus block but inside the include guard, so C and C++ sources
   both see them. */
#define USB_API_STANDIN_1 0x1D52
#define USB_API_STANDIN_2 0x7C26
/* The constants have no suffix, so their type depends on the size of int. This one is 52795, above
   32767, and becomes unsigned int where int is 16 bits, while 0x1D52 (7506) stays a signed int. */
#define USB_API_STANDIN_3 0xCE3B
#define USB_API_STANDIN_4 0xA59E
#define USB_API_STANDIN_5 0x27B2
#define USB_API_STANDIN_6 0xDDEB
#define USB_API_STANDIN_7 0x1F09
#define USB_API_STANDIN_8 0x18EC
#define USB_API_STANDIN_9 0xFF19
#define USB_API_STANDIN_10 0x1E38
#define USB_API_STANDIN_11 0x9EF4
#define USB_API_STANDIN_12 0x8468
#define USB_API_STANDIN_13 0x9001
#define USB_API_STANDIN_14 0x2945
#define USB_API_STANDIN_15 0x4178
#define USB_API_STANDIN_16 0xBFE4
#define USB_API_STANDIN_17 0x963F
#define USB_API_STANDIN_18 0x6C37
#define USB_API_STANDIN_19 0x152C
#define USB_API_STANDIN_20 0x0CA8
#define USB_API_STANDIN_21 0xE82D
#define USB_API_STANDIN_22 0x3BE2
#define USB_API_STANDIN_23 0xFF37
#define USB_API_STANDIN_24 0xDB74
#define USB_API_STANDIN_25 0x7E84
#define USB_API_STANDIN_26 0x6080
#define USB_API_STANDIN_27 0xDB47
#define USB_API_STANDIN_28 0x26F9
#define USB_API_STANDIN_29 0xEE03
#define USB_API_STANDIN_30 0x5089
#define USB_API_STANDIN_31 0x3920
#define USB_API_STANDIN_32 0xDDB2
#define USB_API_STANDIN_33 0x7C7E
#define USB_API_STANDIN_34 0x88B2
#define USB_API_STANDIN_35 0x8769
#define USB_API_STANDIN_36 0x39EB
#define USB_API_STANDIN_37 0xAA5A
#define USB_API_STANDIN_38 0x7C6E
#define USB_API_STANDIN_39 0xB536
#define USB_API_STANDIN_40 0xECD6
#define USB_API_STANDIN_41 0x1332
#define USB_API_STANDIN_42 0x75B5
#define USB_API_STANDIN_43 0x4455
#define USB_API_STANDIN_44 0x27ED
#define USB_API_STANDIN_45 0x947E
#define USB_API_STANDIN_46 0xA8CC
#define USB_API_STANDIN_47 0x4184
#define USB_API_STANDIN_48 0x7D65
#define USB_API_STANDIN_49 0x4E1A
#define USB_API_STANDIN_50 0x032F
#define USB_API_STANDIN_51 0xBC20
#define USB_API_STANDIN_52 0x0C65
#define USB_API_STANDIN_53 0x039C
#define USB_API_STANDIN_54 0xD020
#define USB_API_STANDIN_55 0x4067
#define USB_API_STANDIN_56 0xF7C2
#define USB_API_STANDIN_57 0x4297
#define USB_API_STANDIN_58 0x16C0
#define USB_API_STANDIN_59 0xF6AE
#define USB_API_STANDIN_60 0x81B4
#define USB_API_STANDIN_61 0xE64A
#define USB_API_STANDIN_62 0xC311
#define USB_API_STANDIN_63 0x8FF1
#define USB_API_STANDIN_64 0x53F6
#define USB_API_STANDIN_65 0x1E01
#define USB_API_STANDIN_66 0x542A
#define USB_API_STANDIN_67 0x8E69
#define USB_API_STANDIN_68 0x390E
#define USB_API_STANDIN_69 0x1938
#define USB_API_STANDIN_70 0x2F26
#define USB_API_STANDIN_71 0x8BD1
#define USB_API_STANDIN_72 0xA4D5
#define USB_API_STANDIN_73 0xA2EB
#define USB_API_STANDIN_74 0xDDB6
#define USB_API_STANDIN_75 0xFEB4
#define USB_API_STANDIN_76 0x04CD
#define USB_API_STANDIN_77 0x7837
#define USB_API_STANDIN_78 0xAD9B
#define USB_API_STANDIN_79 0x639F
#define USB_API_STANDIN_80 0x940C
#define USB_API_STANDIN_81 0xEC24
#define USB_API_STANDIN_82 0x9E80
#define USB_API_STANDIN_83 0xB68E
#define USB_API_STANDIN_84 0x8515
#define USB_API_STANDIN_85 0x2FE9
#define USB_API_STANDIN_86 0x6AD8
#define USB_API_STANDIN_87 0x8D88
#define USB_API_STANDIN_88 0xFC26
#define USB_API_STANDIN_89 0xC51E
#define USB_API_STANDIN_90 0x8FA5
#define USB_API_STANDIN_91 0x0B5E
#define USB_API_STANDIN_92 0xE8BC
#define USB_API_STANDIN_93 0xFDB4
#define USB_API_STANDIN_94 0xC872
#define USB_API_STANDIN_95 0xEEFB
#define USB_API_STANDIN_96 0x4CE5
#define USB_API_STANDIN_97 0x6056
#define USB_API_STANDIN_98 0x6197
#define USB_API_STANDIN_99 0x372C
#define USB_API_STANDIN_100 0xA483
#define USB_API_STANDIN_101 0x5692
#define USB_API_STANDIN_102 0x2B20
#define USB_API_STANDIN_103 0x4B53
#define USB_API_STANDIN_104 0x1BD8
#define USB_API_STANDIN_105 0xFEBB
#define USB_API_STANDIN_106 0x8AA8
#define USB_API_STANDIN_107 0xBBC2
#define USB_API_STANDIN_108 0x13FF
#define USB_API_STANDIN_109 0xCCEE
#define USB_API_STANDIN_110 0xC1AA
#define USB_API_STANDIN_111 0x8617
#define USB_API_STANDIN_112 0x5D1E
#define USB_API_STANDIN_113 0xFE2F
#define USB_API_STANDIN_114 0x079E
#define USB_API_STANDIN_115 0x06F5
#define USB_API_STANDIN_116 0xAAAE
#define USB_API_STANDIN_117 0xBF5E
#define USB_API_STANDIN_118 0x4B0D
#define USB_API_STANDIN_119 0x9030
/* Keep values with the top bit set in an unsigned 16-bit or wider type. This one is 57756, which
   an int16_t would typically turn into -7780. */
#define USB_API_STANDIN_120 0xE19C

#endif
