// The checksum of the POSIX cksum utility: CRC-32, polynomial 0x04C11DB7,
// most significant bit first, initial value 0, the data length appended
// least significant byte first, result complemented.
//
// Eight bytes a step ("slicing by eight"): table k holds the CRC of a byte
// followed by k zero bytes, so eight lookups replace eight dependent ones.
// The record checksums every file an install writes; a byte at a time it
// was most of the engine's own time.
#include "detect/detect.h"

namespace {

struct cksum_tables_t {
    uint32_t entry[8][256];
};

constexpr cksum_tables_t make_cksum_tables()
{
    cksum_tables_t t{};
    for (uint32_t i = 0; i < 256; i++) {
        uint32_t c = i << 24;
        for (int bit = 0; bit < 8; bit++)
            c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
        t.entry[0][i] = c;
    }
    for (int k = 1; k < 8; k++)
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = t.entry[k - 1][i];
            t.entry[k][i] = (c << 8) ^ t.entry[0][c >> 24];
        }
    return t;
}

constexpr cksum_tables_t cksum_tables = make_cksum_tables();

inline uint32_t cksum_byte(uint32_t crc, unsigned char byte)
{
    return (crc << 8) ^ cksum_tables.entry[0][(crc >> 24) ^ byte];
}

} // namespace

uint32_t cksum_update(uint32_t crc, const unsigned char *bytes, uint32_t count)
{
    const uint32_t (*t)[256] = cksum_tables.entry;
    while (count >= 8) {
        uint32_t high = crc ^ ((uint32_t)bytes[0] << 24 | (uint32_t)bytes[1] << 16 | (uint32_t)bytes[2] << 8 |
                               (uint32_t)bytes[3]);
        crc = t[7][high >> 24] ^ t[6][(high >> 16) & 0xFF] ^ t[5][(high >> 8) & 0xFF] ^ t[4][high & 0xFF] ^
              t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
        bytes += 8;
        count -= 8;
    }
    while (count--) crc = cksum_byte(crc, *bytes++);
    return crc;
}

uint32_t cksum_finish(uint32_t crc, uint32_t length)
{
    while (length != 0) {
        crc = cksum_byte(crc, (unsigned char)(length & 0xFF));
        length >>= 8;
    }
    return ~crc;
}
