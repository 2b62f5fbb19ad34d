/*
 * WProgram.h - stand-in
 *
 * Stand-in for cores/mirubo/WProgram.h. The real file is the core header
 * that every sketch includes, part of the shared core of the Mirubo boards.
 * This stand-in keeps the file's name and a realistic size; its body is
 * filler that no program needs.
 */

#ifndef WPROGRAM_H_STANDIN
#define WPROGRAM_H_STANDIN

#include <stdint.h>

#include "wiring.h"
#ifdef __cplusplus
#include "usb_api.h"
#include "HardwareSerial.h"
#endif

#define WPROGRAM_STANDIN_1 0xCCE0
#define WPROGRAM_STANDIN_2 0x122F
#define WPROGRAM_STANDIN_3 0x07D3
#define WPROGRAM_STANDIN_4 0x04A4
#define WPROGRAM_STANDIN_5 0xF023
#define WPROGRAM_STANDIN_6 0xDCBB
#define WPROGRAM_STANDIN_7 0xBB53
#define WPROGRAM_STANDIN_8 0xD926
#define WPROGRAM_STANDIN_9 0xF532
#define WPROGRAM_STANDIN_10 0x86A5
#define WPROGRAM_STANDIN_11 0xA085
#define WPROGRAM_STANDIN_12 0x1211
#define WPROGRAM_STANDIN_13 0x6A66
#define WPROGRAM_STANDIN_14 0xF905
#define WPROGRAM_STANDIN_15 0x1046
#define WPROGRAM_STANDIN_16 0x25BF
#define WPROGRAM_STANDIN_17 0xCF84
#define WPROGRAM_STANDIN_18 0x24DF
#define WPROGRAM_STANDIN_19 0x6752

#endif
