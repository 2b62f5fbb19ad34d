/*
 * core_id.h - stand-in
 *
 * Stand-in for cores/usb_hid_old/core_id.h. The real file is the identifiers
 * that tell libraries which USB type the core was built for, part of the
 * older version of the keyboard and mouse USB type. This stand-in keeps the
 * file's name and a realistic size; its body is filler that no program
 * needs.
 */

#ifndef CORE_ID_H_STANDIN
#define CORE_ID_H_STANDIN

#include <stdint.h>

#define CORE_USB_HID_OLD 1

#define CORE_ID_STANDIN_1 0x6D44
#define CORE_ID_STANDIN_2 0xD27D
#define CORE_ID_STANDIN_3 0x40F3

#endif
