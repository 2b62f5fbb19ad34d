// Test oracle for png_image: a plain PNG reader written straight from the
// format (chunks, zlib, row filters, Adam7) that does not go through libpng,
// and a writer for small fixture pictures. Both are for tests only.
#ifndef CORVEXA_TESTS_UI_PNG_REFERENCE_H
#define CORVEXA_TESTS_UI_PNG_REFERENCE_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

typedef std::vector<unsigned char> bytes_t;

struct reference_picture {
    int ok = 0;       // 1 when the file decoded
    int width = 0, height = 0;
    int depth = 0;    // 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
    bytes_t pixels;   // 8-bit samples, rows packed; alpha-0 pixels zeroed
    std::string problem;
};

// Decodes the way png_image lays pixels out: palette expanded (tRNS to
// alpha), samples below 8 bits scaled to 0-255, 16-bit samples cut to their
// high byte, tRNS on grey or RGB turned into an alpha channel, and every
// pixel with alpha 0 set to all zeros.
reference_picture reference_decode(const bytes_t &file);

bytes_t read_whole_file(const std::string &path);

// Offset of the first byte of the first chunk of `type`, or -1.
long find_chunk(const bytes_t &file, const char *type);

// A non-interlaced 8-bit PNG of colour type 2 (depth 3) or 6 (depth 4),
// compressed at the given zlib level (0 keeps every row at a fixed place in
// the data).
bytes_t write_fixture_png(int width, int height, int depth, const bytes_t &pixels, int level);

// An 8-bit picture of colour type 0, 3 (with `palette` as its PLTE) or 6
// whose one IDAT chunk declares as many bytes as its rows need but whose file
// ends after `total` bytes, inside that chunk. What it holds is the start of
// a zlib stream in which every zero bit that would follow is one more zero
// byte of image data: a reader that makes up zeros past the end of the bytes
// inflates every row of the declared size.
bytes_t write_endless_idat_png(uint32_t width, uint32_t height, int colour, const bytes_t &palette, size_t total);

#endif
