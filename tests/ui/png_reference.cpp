// Test oracle: a small PNG reader and writer over zlib only.
#include "tests/ui/png_reference.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include <fstream>
#include <iterator>

namespace {

// The casts to uint32_t come before the shifts because a plain byte promotes to int, and a first
// byte of 128 or more shifted by 24 would run into the sign bit.
uint32_t be32(const unsigned char *p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

void put32(bytes_t &out, uint32_t v)
{
    out.push_back((unsigned char)(v >> 24));
    out.push_back((unsigned char)(v >> 16));
    out.push_back((unsigned char)(v >> 8));
    out.push_back((unsigned char)v);
}

void put_chunk(bytes_t &out, const char *type, const bytes_t &data)
{
    put32(out, (uint32_t)data.size());
    // The checksum starts here, so it covers the four type letters and the data but not the length
    // field written just before.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, (uint32_t)crc32(0, out.data() + start, (uInt)(out.size() - start)));
}

// Picks whichever of left, above and upper-left lies closest to a + b - c. For a=10, b=20, c=12
// the estimate is 18, the distances are 8, 2 and 6, and b wins. Ties must go to a, then b, then c,
// as the PNG format fixes it; another order would decode some rows wrongly.
int paeth(int a, int b, int c)
{
    int p = a + b - c, pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row filters of one (sub)image in place; rows are `stride` bytes
// after their filter byte.
bool unfilter(unsigned char *data, size_t rows, size_t stride, size_t bpp)
{
    // The first row has nothing above it and is filtered against zeros. Each call starts afresh,
    // so an interlace pass never refers to the rows of the pass before it.
    std::vector<unsigned char> zero(stride, 0);
    unsigned char *previous = zero.data();
    for (size_t r = 0; r < rows; ++r) {
        unsigned char *line = data + r * (stride + 1);
        unsigned char filter = line[0];
        unsigned char *x = line + 1;
        for (size_t i = 0; i < stride; ++i) {
            // Left and upper-left are bpp bytes back, and count as 0 in the first pixel. They are
            // ints so that the average in filter 3 keeps its carry: 200 and 100 give 150.
            int a = i >= bpp ? x[i - bpp] : 0, b = previous[i], c = i >= bpp ? previous[i - bpp] : 0;
            switch (filter) {
            case 0: break;
            case 1: x[i] = (unsigned char)(x[i] + a); break;
            case 2: x[i] = (unsigned char)(x[i] + b); break;
            case 3: x[i] = (unsigned char)(x[i] + (a + b) / 2); break;
            case 4: x[i] = (unsigned char)(x[i] + paeth(a, b, c)); break;
            default: return false;
            }
        }
        // This row is now restored, and the next one needs the restored bytes, not the filtered
        // ones. Rows must therefore be handled from the top down.
        previous = x;
    }
    return true;
}

}  // namespace

// A file that cannot be opened gives an empty vector and no error, so callers have to test for
// empty.
bytes_t read_whole_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return bytes_t(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the offset of the chunk's length field, not of its type or data: the data starts 8 bytes
// later. Gives -1 if no such chunk is met. The signature is skipped unchecked.
long find_chunk(const bytes_t &file, const char *type)
{
    size_t at = 8;
    while (at + 12 <= file.size()) {
        uint32_t length = be32(&file[at]);
        if (memcmp(&file[at + 4], type, 4) == 0) return (long)at;
        at += 12 + (size_t)length;
    }
    return -1;
}

// Gathers the chunks, inflates the image data in one go, then unfilters and expands each pass into
// 8-bit samples. Callers must check ok before using the pixels: a bad filter or palette index is
// found only after the size is set and some pixels may be written.
reference_picture reference_decode(const bytes_t &file)
{
    reference_picture out;
    static const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (file.size() < 8 || memcmp(file.data(), signature, 8) != 0) {
        out.problem = "signature";
        return out;
    }
    uint32_t width = 0, height = 0;
    int bits = 0, colour = 0, interlace = 0;
    bytes_t palette, palette_alpha, idat;
    // -1 means no transparent colour was given; samples are never negative, so it cannot match
    // one.
    int trns_grey = -1, trns_r = -1, trns_g = -1, trns_b = -1;
    size_t at = 8;
    while (at + 12 <= file.size()) {
        uint32_t length = be32(&file[at]);
        const unsigned char *type = &file[at + 4];
        const unsigned char *data = &file[at + 8];
        // A chunk that runs past the end stops the walk, and whatever was collected before it is
        // still tried.
        if (at + 12 + length > file.size()) break;
        if (!memcmp(type, "IHDR", 4)) {
            width = be32(data);
            height = be32(data + 4);
            bits = data[8];
            colour = data[9];
            interlace = data[12];
        } else if (!memcmp(type, "PLTE", 4)) {
            palette.assign(data, data + length);
        } else if (!memcmp(type, "tRNS", 4)) {
            // The meaning of tRNS depends on the colour type, so IHDR must already have been read.
            if (colour == 3) palette_alpha.assign(data, data + length);
            if (colour == 0) trns_grey = data[0] << 8 | data[1];
            if (colour == 2) {
                trns_r = data[0] << 8 | data[1];
                trns_g = data[2] << 8 | data[3];
                trns_b = data[4] << 8 | data[5];
            }
        } else if (!memcmp(type, "IDAT", 4)) {
            // One zlib stream may be split over several IDAT chunks, so their data is joined
            // before inflating.
            idat.insert(idat.end(), data, data + length);
        } else if (!memcmp(type, "IEND", 4)) {
            break;
        }
        at += 12 + length;
    }
    int samples = colour == 0 ? 1 : colour == 2 ? 3 : colour == 3 ? 1 : colour == 4 ? 2 : 4;
    if (width == 0 || height == 0 || (colour != 3 && colour != 0 && bits < 8)) {
        out.problem = "header";
        return out;
    }
    size_t bits_per_pixel = (size_t)samples * bits;
    // Filters work on whole bytes, so pixels smaller than a byte use a distance of 1; 16-bit RGB
    // uses 48 / 8 = 6.
    size_t bpp = bits_per_pixel < 8 ? 1 : bits_per_pixel / 8;

    // The seven Adam7 passes, or one pass of the whole picture.
    struct pass_t { int x0, y0, dx, dy; };
    static const pass_t adam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static const pass_t whole[1] = {{0, 0, 1, 1}};
    const pass_t *passes = interlace ? adam7 : whole;
    int pass_count = interlace ? 7 : 1;

    size_t expected = 0;
    for (int p = 0; p < pass_count; ++p) {
        // Rounds up the number of columns the pass touches: for width 35, start 4 and step 8 it is
        // (35 - 4 + 7) / 8 = 4.
        size_t pw = (width - passes[p].x0 + passes[p].dx - 1) / passes[p].dx;
        size_t ph = (height - passes[p].y0 + passes[p].dy - 1) / passes[p].dy;
        // A pass without columns or rows has no bytes in the stream, not even filter bytes.
        // Counting them would make the expected size too large for tiny interlaced pictures.
        if (width <= (uint32_t)passes[p].x0 || height <= (uint32_t)passes[p].y0) continue;
        expected += ph * (1 + (pw * bits_per_pixel + 7) / 8);
    }
    bytes_t raw(expected);
    uLongf raw_size = (uLongf)expected;
    // The size must match exactly: a longer stream does not fit the buffer, and a shorter one
    // leaves raw_size below expected.
    if (uncompress(raw.data(), &raw_size, idat.data(), (uLong)idat.size()) != Z_OK || raw_size != expected) {
        out.problem = "image data";
        return out;
    }

    int has_alpha = (colour & 4) || !palette_alpha.empty() || trns_grey >= 0 || trns_r >= 0;
    int depth = (colour & 2 ? 3 : 1) + (has_alpha ? 1 : 0);
    out.width = (int)width;
    out.height = (int)height;
    out.depth = depth;
    out.pixels.assign((size_t)width * height * depth, 0);

    size_t offset = 0;
    for (int p = 0; p < pass_count; ++p) {
        // Must skip the same passes as the size loop above, or offset would drift away from the
        // data.
        if (width <= (uint32_t)passes[p].x0 || height <= (uint32_t)passes[p].y0) continue;
        size_t pw = (width - passes[p].x0 + passes[p].dx - 1) / passes[p].dx;
        size_t ph = (height - passes[p].y0 + passes[p].dy - 1) / passes[p].dy;
        size_t stride = (pw * bits_per_pixel + 7) / 8;
        if (!unfilter(&raw[offset], ph, stride, bpp)) {
            out.problem = "filter";
            return out;
        }
        for (size_t r = 0; r < ph; ++r) {
            const unsigned char *line = &raw[offset + r * (stride + 1) + 1];
            for (size_t c = 0; c < pw; ++c) {
                // Raw samples of this pixel, each at full precision.
                int s[4] = {0, 0, 0, 0};
                for (int k = 0; k < samples; ++k) {
                    size_t index = c * samples + k;
                    if (bits == 16) s[k] = line[index * 2] << 8 | line[index * 2 + 1];
                    else if (bits == 8) s[k] = line[index];
                    else {
                        // The leftmost pixel sits in the highest bits. With 2-bit samples, index 1
                        // starts at bit 2, so the byte is shifted right by 8 - 2 - 2 = 4 and
                        // masked with 3.
                        size_t bit = index * bits;
                        s[k] = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                    }
                }
                unsigned char px[4] = {0, 0, 0, 255};
                // 16-bit samples keep their high byte; short ones are stretched to the full range,
                // so a 4-bit 14 becomes 14 * 255 / 15 = 238.
                auto to8 = [&](int v) { return (unsigned char)(bits == 16 ? v >> 8 : bits == 8 ? v : v * 255 / ((1 << bits) - 1)); };
                if (colour == 3) {
                    int i = s[0];
                    if ((size_t)i * 3 + 2 >= palette.size()) {
                        out.problem = "palette index";
                        return out;
                    }
                    px[0] = palette[i * 3];
                    px[1] = palette[i * 3 + 1];
                    px[2] = palette[i * 3 + 2];
                    // tRNS may list fewer entries than the palette; the remaining colours are
                    // opaque.
                    px[3] = (size_t)i < palette_alpha.size() ? palette_alpha[i] : 255;
                } else if (colour == 0 || colour == 4) {
                    // Transparency is matched on the raw sample, not the 8-bit one, since two
                    // 16-bit values can share a high byte and only one be transparent.
                    px[0] = to8(s[0]);
                    if (colour == 4) px[1] = to8(s[1]);
                    else px[1] = (s[0] == trns_grey) ? 0 : 255;
                } else {
                    px[0] = to8(s[0]);
                    px[1] = to8(s[1]);
                    px[2] = to8(s[2]);
                    if (colour == 6) px[3] = to8(s[3]);
                    else px[3] = (s[0] == trns_r && s[1] == trns_g && s[2] == trns_b) ? 0 : 255;
                }
                size_t x = passes[p].x0 + c * passes[p].dx, y = passes[p].y0 + r * passes[p].dy;
                unsigned char *dst = &out.pixels[(y * width + x) * depth];
                if (depth == 1) dst[0] = px[0];
                else if (depth == 2) {
                    dst[0] = px[0];
                    dst[1] = px[1];
                } else {
                    memcpy(dst, px, depth);
                    // Only four-channel pixels are cleared at alpha 0; a transparent grey pixel
                    // keeps its grey value.
                    if (depth == 4 && px[3] == 0) memset(dst, 0, 4);
                }
            }
        }
        offset += ph * (stride + 1);
    }
    out.ok = 1;
    return out;
}

// Writes 8-bit RGBA for depth 4 and RGB otherwise, so depth must be 3 or 4, and pixels must hold
// width * height * depth bytes. All image data goes into a single IDAT, which lets tests compute
// cut positions from its offset.
bytes_t write_fixture_png(int width, int height, int depth, const bytes_t &pixels, int level)
{
    bytes_t out = {137, 80, 78, 71, 13, 10, 26, 10};
    bytes_t ihdr;
    put32(ihdr, (uint32_t)width);
    put32(ihdr, (uint32_t)height);
    ihdr.push_back(8);
    ihdr.push_back(depth == 4 ? 6 : 2);
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    put_chunk(out, "IHDR", ihdr);
    bytes_t raw;
    for (int y = 0; y < height; ++y) {
        // Filter type 0 stores the row as it is, so at level 0 the original pixels appear
        // unchanged in the file.
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + (size_t)y * width * depth,
                   pixels.begin() + (size_t)(y + 1) * width * depth);
    }
    uLongf size = compressBound((uLong)raw.size());
    bytes_t packed(size);
    compress2(packed.data(), &size, raw.data(), (uLong)raw.size(), level);
    // compress2 has replaced the upper bound in size with the real length; the unused tail must
    // not enter the chunk.
    packed.resize(size);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", bytes_t());
    return out;
}

// Writes a file whose last chunk announces a full picture but stops at total bytes, with no
// checksum and no IEND. If total is smaller than the headers, the result is longer than total.
bytes_t write_endless_idat_png(uint32_t width, uint32_t height, int colour, const bytes_t &palette, size_t total)
{
    int channels = colour == 6 ? 4 : colour == 2 ? 3 : 1;
    bytes_t out = {137, 80, 78, 71, 13, 10, 26, 10};
    bytes_t ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr.push_back(8);
    ihdr.push_back((unsigned char)colour);
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    put_chunk(out, "IHDR", ihdr);
    if (colour == 3) put_chunk(out, "PLTE", palette);

    // Huffman-only coding of nothing but zeros gives the literal 0 the code
    // "0" and the end of the block "1": after the block's header, every zero
    // bit is one more zero byte of image data.
    bytes_t zeros(4096, 0), stream(8192);
    z_stream z;
    memset(&z, 0, sizeof z);
    deflateInit2(&z, 9, Z_DEFLATED, 15, 8, Z_HUFFMAN_ONLY);
    z.next_in = zeros.data();
    z.avail_in = (uInt)zeros.size();
    z.next_out = stream.data();
    z.avail_out = (uInt)stream.size();
    deflate(&z, Z_FINISH);
    stream.resize(z.total_out);
    deflateEnd(&z);

    // As long as the rows of the picture, as far as libpng accepts.
    uint64_t declared = (uint64_t)height * ((uint64_t)width * channels + 1);
    if (declared > 0x7fffffffu) declared = 0x7fffffffu;
    put32(out, (uint32_t)declared);
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    // The stream's first bytes up to the wanted file size; its zeros run on
    // past that point, so a shorter stream is padded with more of them.
    size_t room = total > out.size() ? total - out.size() : 0;
    // The last 8 bytes of the stream are left out because they hold the end-of-block code and the
    // checksum, which would end the data early.
    for (size_t i = 0; i < room; ++i) out.push_back(i < stream.size() - 8 ? stream[i] : 0);
    return out;
}
