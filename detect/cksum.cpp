// The checksum of the POSIX cksum utility: CRC-32, polynomial 0x04C11DB7,
// most significant bit first, initial value 0, the data length appended
// least significant byte first, result complemented.
#include "detect/detect.h"

namespace {

struct cksum_table_t {
    uint32_t entry[256];
};

constexpr cksum_table_t make_cksum_table()
{
    cksum_table_t t{};
    for (uint32_t i = 0; i < 256; i++) {
        uint32_t c = i << 24;
        for (int bit = 0; bit < 8; bit++)
            c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
        t.entry[i] = c;
    }
    return t;
}

constexpr cksum_table_t cksum_table = make_cksum_table();

} // namespace

uint32_t cksum_update(uint32_t crc, const unsigned char *bytes, uint32_t count)
{
    for (uint32_t i = 0; i < count; i++)
        crc = (crc << 8) ^ cksum_table.entry[(crc >> 24) ^ bytes[i]];
    return crc;
}

uint32_t cksum_finish(uint32_t crc, uint32_t length)
{
    while (length != 0) {
        crc = (crc << 8) ^ cksum_table.entry[(crc >> 24) ^ (length & 0xFF)];
        length >>= 8;
    }
    return ~crc;
}
