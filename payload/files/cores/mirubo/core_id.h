/*
 * core_id.h - stand-in
 *
 * Stand-in for cores/mirubo/core_id.h. The real file is the identifiers that
 * tell libraries which USB type the core was built for, part of the shared
 * core of the Mirubo boards. This stand-in keeps the file's name and a
 * realistic size; its body is filler that no program needs.
 */

#ifndef CORE_ID_H_STANDIN
#define CORE_ID_H_STANDIN

#include <stdint.h>

#define CORE_MIRUBO 1

#define CORE_ID_STANDIN_1 0x89A1
#define CORE_ID_STANDIN_2 0x6141
#define CORE_ID_STANDIN_3 0xA937
#define CORE_ID_STANDIN_4 0x2754

#endif
