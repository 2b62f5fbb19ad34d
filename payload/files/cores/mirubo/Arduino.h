/*
 * Arduino.h - stand-in
 *
 * Stand-in for cores/mirubo/Arduino.h. The real file is the umbrella header
 * that newer libraries include, part of the shared core of the Mirubo
 * boards. This stand-in keeps the file's name and a realistic size; its body
 * is filler that no program needs.
 */

#ifndef ARDUINO_H_STANDIN
#define ARDUINO_H_STANDIN

#include <stdint.h>

#include "wiring.h"
#ifdef __cplusplus
#include "usb_api.h"
#include "HardwareSerial.h"
#endif

#define ARDUINO_STANDIN_1 0x93B8
#define ARDUINO_STANDIN_2 0xA6E9
#define ARDUINO_STANDIN_3 0x130B
#define ARDUINO_STANDIN_4 0x32B4
#define ARDUINO_STANDIN_5 0xF69F
#define ARDUINO_STANDIN_6 0x8FD8
#define ARDUINO_STANDIN_7 0x153F
#define ARDUINO_STANDIN_8 0x99CD
#define ARDUINO_STANDIN_9 0x5489
#define ARDUINO_STANDIN_10 0x904E
#define ARDUINO_STANDIN_11 0x19AC
#define ARDUINO_STANDIN_12 0x9DE6
#define ARDUINO_STANDIN_13 0xA1FF
#define ARDUINO_STANDIN_14 0x1FAC

#endif
