/*
 * core_id.h - stand-in
 *
 * Stand-in for cores/usb_hid/core_id.h. The real file is the identifiers
 * that tell libraries which USB type the core was built for, part of the
 * keyboard, mouse and joystick USB type. This stand-in keeps the file's name
 * and a realistic size; its body is filler that no program needs.
 */

#ifndef CORE_ID_H_STANDIN
#define CORE_ID_H_STANDIN

#include <stdint.h>

#define CORE_USB_HID 1

#define CORE_ID_STANDIN_1 0x8E1A
#define CORE_ID_STANDIN_2 0xAF53

#endif
