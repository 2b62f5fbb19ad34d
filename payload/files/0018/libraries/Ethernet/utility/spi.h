/*
 * spi.h - stand-in
 *
 * Stand-in for 0018/libraries/Ethernet/utility/spi.h. The real file is part
 * of the Ethernet library, which talks to the W5100 Ethernet chip; this
 * release-specific copy makes it work on the Mirubo boards' SPI pins. This
 * stand-in keeps the file's name and a realistic size; its body is filler
 * that no program needs.
 */

#ifndef SPI_H_STANDIN
#define SPI_H_STANDIN

#include <stdint.h>
#define SPI_STANDIN_1 0x361B
#define SPI_STANDIN_2 0x0AA1
#define SPI_STANDIN_3 0x8D95
#define SPI_STANDIN_4 0x6D3D
#define SPI_STANDIN_5 0xF0AE
#define SPI_STANDIN_6 0x6B6D
#define SPI_STANDIN_7 0x5716
#define SPI_STANDIN_8 0xA4F0
#define SPI_STANDIN_9 0xA6C8
#define SPI_STANDIN_10 0x9C08
#define SPI_STANDIN_11 0xF137
#define SPI_STANDIN_12 0x4EFC
#define SPI_STANDIN_13 0x1045
#define SPI_STANDIN_14 0x4831
#define SPI_STANDIN_15 0xB997
#define SPI_STANDIN_16 0x2C02
#define SPI_STANDIN_17 0xFCA1
#define SPI_STANDIN_18 0x1179
#define SPI_STANDIN_19 0x9EB2
#define SPI_STANDIN_20 0xDCB9
#define SPI_STANDIN_21 0xB319
#define SPI_STANDIN_22 0x471A
#define SPI_STANDIN_23 0x35C0
#define SPI_STANDIN_24 0x362D
#define SPI_STANDIN_25 0x2414
#define SPI_STANDIN_26 0x35FC
#define SPI_STANDIN_27 0xC686
#define SPI_STANDIN_28 0x53D5
#define SPI_STANDIN_29 0x6A9F
#define SPI_STANDIN_30 0xA1BE
#define SPI_STANDIN_31 0xE569
#define SPI_STANDIN_32 0xB257
#define SPI_STANDIN_33 0x9196
#define SPI_STANDIN_34 0x6248
#define SPI_STANDIN_35 0xE2D6
#define SPI_STANDIN_36 0xECB1
#define SPI_STANDIN_37 0xBA60
#define SPI_STANDIN_38 0xF8AF
#define SPI_STANDIN_39 0xFFC8
#define SPI_STANDIN_40 0x73E7
#define SPI_STANDIN_41 0x7842

#endif
