/*
 * usb_debug_trace.h - stand-in
 *
 * Stand-in for cores/usb_disk/usb_debug_trace.h. The real file is macros
 * that trace the disk type's USB traffic while debugging, part of the disk
 * and keyboard USB type. This stand-in keeps the file's name and a realistic
 * size; its body is filler that no program needs.
 */

#ifndef USB_DEBUG_TRACE_H_STANDIN
#define USB_DEBUG_TRACE_H_STANDIN

#include <stdint.h>
#define USB_DEBUG_TRACE_STANDIN_1 0xD28F
#define USB_DEBUG_TRACE_STANDIN_2 0x6F69
#define USB_DEBUG_TRACE_STANDIN_3 0x9E22
#define USB_DEBUG_TRACE_STANDIN_4 0x7AE7
#define USB_DEBUG_TRACE_STANDIN_5 0x03D5
#define USB_DEBUG_TRACE_STANDIN_6 0x9EBF
#define USB_DEBUG_TRACE_STANDIN_7 0x833A
#define USB_DEBUG_TRACE_STANDIN_8 0xD1B0
#define USB_DEBUG_TRACE_STANDIN_9 0x07DB
#define USB_DEBUG_TRACE_STANDIN_10 0x5EB8
#define USB_DEBUG_TRACE_STANDIN_11 0xAA37
#define USB_DEBUG_TRACE_STANDIN_12 0xDE14
#define USB_DEBUG_TRACE_STANDIN_13 0xD2C4
#define USB_DEBUG_TRACE_STANDIN_14 0x5ADE
#define USB_DEBUG_TRACE_STANDIN_15 0x493D
#define USB_DEBUG_TRACE_STANDIN_16 0x130E
#define USB_DEBUG_TRACE_STANDIN_17 0xFCD9
#define USB_DEBUG_TRACE_STANDIN_18 0xE1F4
#define USB_DEBUG_TRACE_STANDIN_19 0xB82D
#define USB_DEBUG_TRACE_STANDIN_20 0x290B
#define USB_DEBUG_TRACE_STANDIN_21 0xA8DD
#define USB_DEBUG_TRACE_STANDIN_22 0x4EC5
#define USB_DEBUG_TRACE_STANDIN_23 0x5ACD
#define USB_DEBUG_TRACE_STANDIN_24 0xE2C7
#define USB_DEBUG_TRACE_STANDIN_25 0x3D28
#define USB_DEBUG_TRACE_STANDIN_26 0x3568
#define USB_DEBUG_TRACE_STANDIN_27 0x96B5

#endif
