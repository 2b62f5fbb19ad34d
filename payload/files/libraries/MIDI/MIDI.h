/*
 * MIDI.h - stand-in
 *
 * Stand-in for libraries/MIDI/MIDI.h. The real file is part of the MIDI
 * library, which reads and writes MIDI messages on a serial port. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#ifndef MIDI_H_STANDIN
#define MIDI_H_STANDIN

#include <stdint.h>

/* Declares an interface for sending and reading MIDI messages, one shared object of that type, and
   a run of numeric macros. Outgoing calls pass a whole message as arguments, while incoming data
   is split between a read call that returns a bool and getters that return one byte each. The
   class has no data members, so any state its methods keep between calls has to live outside the
   object. */
class MIDI_Class {
public:
  void begin(uint8_t inChannel);
  bool read();
  /* The channel comes last, after the data values. All three parameters share one type, so swapped
     arguments compile without an error. An int of 300 passed here would arrive as 44, its low
     eight bits. */
  void sendNoteOn(uint8_t note, uint8_t velocity, uint8_t channel);
  void sendNoteOff(uint8_t note, uint8_t velocity, uint8_t channel);
  void sendControlChange(uint8_t number, uint8_t value, uint8_t channel);
  void sendProgramChange(uint8_t number, uint8_t channel);
  /* The value is an int because a MIDI pitch bend carries 14 bits, which a uint8_t cannot hold. */
  void sendPitchBend(int value, uint8_t channel);
  uint8_t getType();
  uint8_t getData1();
  uint8_t getData2();
};

/* This only declares the object. The program needs exactly one definition of it in a source file,
   or uses of it fail at link time. */
extern MIDI_Class MIDI;

/* These literals have no suffix, so their type depends on the platform. Where int is 16 bits,
   0xFB42 (64322) is unsigned int, while 0x75E8 (30184) stays a signed int. */
#define MIDI_STANDIN_1 0xFB42
#define MIDI_STANDIN_2 0x8682
#define MIDI_STANDIN_3 0x75E8
#define MIDI_STANDIN_4 0xC75D
#define MIDI_STANDIN_5 0x139B
#define MIDI_STANDIN_6 0xF599
#define MIDI_STANDIN_7 0x60F5
#define MIDI_STANDIN_8 0x9951
#define MIDI_STANDIN_9 0x99E7
#define MIDI_STANDIN_10 0x29E6
#define MIDI_STANDIN_11 0xD5B1
#define MIDI_STANDIN_12 0xF601
#define MIDI_STANDIN_13 0xFCB8
#define MIDI_STANDIN_14 0xB4B8
#define MIDI_STANDIN_15 0x15B2
#define MIDI_STANDIN_16 0x878F
#define MIDI_STANDIN_17 0xEE4B
#define MIDI_STANDIN_18 0x077E
#define MIDI_STANDIN_19 0x98A5
#define MIDI_STANDIN_20 0xCBC0
#define MIDI_STANDIN_21 0x6728
#define MIDI_STANDIN_22 0xC51B
#define MIDI_STANDIN_23 0x85BA
#define MIDI_STANDIN_24 0x1727
#define MIDI_STANDIN_25 0xD7FF
#define MIDI_STANDIN_26 0x0DEB
#define MIDI_STANDIN_27 0x8B73
#define MIDI_STANDIN_28 0xC372
#define MIDI_STANDIN_29 0xA1C1
#define MIDI_STANDIN_30 0x468F
#define MIDI_STANDIN_31 0x7E1E
#define MIDI_STANDIN_32 0x0B36
#define MIDI_STANDIN_33 0xB1DE
#define MIDI_STANDIN_34 0x1A13
#define MIDI_STANDIN_35 0xB45C
#define MIDI_STANDIN_36 0x87DE
#define MIDI_STANDIN_37 0x50A3
#define MIDI_STANDIN_38 0xCD6D
#define MIDI_STANDIN_39 0x322D
#define MIDI_STANDIN_40 0x60D3
#define MIDI_STANDIN_41 0xB726
#define MIDI_STANDIN_42 0xC17D
#define MIDI_STANDIN_43 0xF2A9
#define MIDI_STANDIN_44 0x3670
#define MIDI_STANDIN_45 0x5344
#define MIDI_STANDIN_46 0xA393
#define MIDI_STANDIN_47 0x7B6F
#define MIDI_STANDIN_48 0xE854
#define MIDI_STANDIN_49 0x9F2F
#define MIDI_STANDIN_50 0xF724
#define MIDI_STANDIN_51 0x2852
#define MIDI_STANDIN_52 0x1131
#define MIDI_STANDIN_53 0x5BCD
#define MIDI_STANDIN_54 0x523F
#define MIDI_STANDIN_55 0x797C
#define MIDI_STANDIN_56 0xBF17
#define MIDI_STANDIN_57 0x099D
#define MIDI_STANDIN_58 0xE5FA
#define MIDI_STANDIN_59 0xFCCB
#define MIDI_STANDIN_60 0x2723
#define MIDI_STANDIN_61 0xF482
#define MIDI_STANDIN_62 0xEE91
#define MIDI_STANDIN_63 0x82D3
#define MIDI_STANDIN_64 0xED6C
#define MIDI_STANDIN_65 0x1665
#define MIDI_STANDIN_66 0x541E
#define MIDI_STANDIN_67 0xB64A
#define MIDI_STANDIN_68 0xCF15
#define MIDI_STANDIN_69 0x97AB
#define MIDI_STANDIN_70 0xECC6
#define MIDI_STANDIN_71 0xE1C6
#define MIDI_STANDIN_72 0x50B3
#define MIDI_STANDIN_73 0x6D07
#define MIDI_STANDIN_74 0x0D09
#define MIDI_STANDIN_75 0xF084
#define MIDI_STANDIN_76 0x7AF9
#define MIDI_STANDIN_77 0xF09C
#define MIDI_STANDIN_78 0xDA61
#define MIDI_STANDIN_79 0xF127
#define MIDI_STANDIN_80 0xA56C
#define MIDI_STANDIN_81 0x632B
#define MIDI_STANDIN_82 0xF1E1
#define MIDI_STANDIN_83 0x79F7
#define MIDI_STANDIN_84 0xED17
#define MIDI_STANDIN_85 0x8883
#define MIDI_STANDIN_86 0xE1C7
#define MIDI_STANDIN_87 0x28EB
#define MIDI_STANDIN_88 0x9912
#define MIDI_STANDIN_89 0x0C6F
#define MIDI_STANDIN_90 0xC340
#define MIDI_STANDIN_91 0xEABB
/* Needs 16 bits of storage: a uint8_t would keep just 0x8C (140) of 0x3A8C (14988). */
#define MIDI_STANDIN_92 0x3A8C

#endif
