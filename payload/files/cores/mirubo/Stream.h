/*
 * Stream.h - stand-in
 *
 * Stand-in for cores/mirubo/Stream.h. The real file is the Stream base class
 * for objects that can be read from, part of the shared core of the Mirubo
 * boards. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#ifndef STREAM_H_STANDIN
#define STREAM_H_STANDIN

#include <stdint.h>
#define STREAM_STANDIN_1 0x4D67
#define STREAM_STANDIN_2 0xFAA4
#define STREAM_STANDIN_3 0x65B8
#define STREAM_STANDIN_4 0xDC9A
#define STREAM_STANDIN_5 0x0653
#define STREAM_STANDIN_6 0xAD67
#define STREAM_STANDIN_7 0xEE96
#define STREAM_STANDIN_8 0xA8EC
#define STREAM_STANDIN_9 0xEAF3
#define STREAM_STANDIN_10 0xEFBD
#define STREAM_STANDIN_11 0xD160
#define STREAM_STANDIN_12 0x18E6
#define STREAM_STANDIN_13 0x9FB1
#define STREAM_STANDIN_14 0x9362
#define STREAM_STANDIN_15 0x0FF5
#define STREAM_STANDIN_16 0x97AC
#define STREAM_STANDIN_17 0xB2D7
#define STREAM_STANDIN_18 0x21C6
#define STREAM_STANDIN_19 0x6702
#define STREAM_STANDIN_20 0xEBC3
#define STREAM_STANDIN_21 0xB894
#define STREAM_STANDIN_22 0x6651
#define STREAM_STANDIN_23 0xB008
#define STREAM_STANDIN_24 0xAE67
#define STREAM_STANDIN_25 0x1CBE
#define STREAM_STANDIN_26 0xFF5B
#define STREAM_STANDIN_27 0xDEFD
#define STREAM_STANDIN_28 0xE050
#define STREAM_STANDIN_29 0x956E
#define STREAM_STANDIN_30 0xC951
#define STREAM_STANDIN_31 0xA870
#define STREAM_STANDIN_32 0xF13A
#define STREAM_STANDIN_33 0x03D0
#define STREAM_STANDIN_34 0xDA70
#define STREAM_STANDIN_35 0xD06D
#define STREAM_STANDIN_36 0x9572

#endif
