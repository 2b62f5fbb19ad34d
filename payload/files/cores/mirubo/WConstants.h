/*
 * WConstants.h - stand-in
 *
 * Stand-in for cores/mirubo/WConstants.h. The real file is the older name of
 * the core header, part of the shared core of the Mirubo boards. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#ifndef WCONSTANTS_H_STANDIN
#define WCONSTANTS_H_STANDIN

#include <stdint.h>

#include "wiring.h"
#ifdef __cplusplus
#include "usb_api.h"
#include "HardwareSerial.h"
#endif


#endif
