/*
 * core_id.h - stand-in
 *
 * Stand-in for cores/usb_serial/core_id.h. The real file is the identifiers
 * that tell libraries which USB type the core was built for, part of the
 * serial USB type. This stand-in keeps the file's name and a realistic size;
 * its body is filler that no program needs.
 */

#ifndef CORE_ID_H_STANDIN
#define CORE_ID_H_STANDIN

#include <stdint.h>

#define CORE_USB_SERIAL 1

#define CORE_ID_STANDIN_1 0xC09E
#define CORE_ID_STANDIN_2 0x99EE
#define CORE_ID_STANDIN_3 0x043E

#endif
