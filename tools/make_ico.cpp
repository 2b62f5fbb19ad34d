// make-ico <picture.png> <out.ico>: the Windows icon file of the executable,
// made at build time from the payload's icon picture.
//
// The picture (any size, any PNG colour type) is fitted into squares of
// 16, 32, 48 and 256 pixels, keeping its proportions, centred on a
// transparent ground. The small sizes are stored as 32-bit DIBs with an AND
// mask (every Windows reads those), the 256 one as PNG (as Windows expects
// for that size).
#include <png.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

struct picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
};

int read_png(const char *path, picture *out)
{
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        fprintf(stderr, "make-ico: %s: %s\n", path, image.message);
        return -1;
    }
    image.format = PNG_FORMAT_RGBA;
    out->width = (int)image.width;
    out->height = (int)image.height;
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
        fprintf(stderr, "make-ico: %s: %s\n", path, image.message);
        png_image_free(&image);
        return -1;
    }
    return 0;
}

// The picture fitted into a size x size square. Each target pixel averages
// the source area it covers (premultiplied, so transparent pixels add no
// colour); enlarging, that area is under one pixel and the average becomes
// a bilinear blend of the nearest four.
picture fit_square(const picture &src, int size)
{
    picture out;
    out.width = out.height = size;
    out.rgba.assign((size_t)size * size * 4, 0);
    double scale = fmin((double)size / src.width, (double)size / src.height);
    double w = src.width * scale, h = src.height * scale;
    double left = (size - w) / 2, top = (size - h) / 2;
    auto texel = [&](int x, int y, int c) -> double {
        x = x < 0 ? 0 : (x >= src.width ? src.width - 1 : x);
        y = y < 0 ? 0 : (y >= src.height ? src.height - 1 : y);
        const uint8_t *p = &src.rgba[((size_t)y * src.width + x) * 4];
        return c == 3 ? p[3] : p[c] * (p[3] / 255.0);
    };
    for (int ty = 0; ty < size; ty++) {
        for (int tx = 0; tx < size; tx++) {
            double sum[4] = {0, 0, 0, 0}, weight = 0;
            // Samples 4x4 per target pixel; each is a bilinear read.
            for (int sy = 0; sy < 4; sy++) {
                for (int sx = 0; sx < 4; sx++) {
                    double px = (tx + (sx + 0.5) / 4 - left) / scale;
                    double py = (ty + (sy + 0.5) / 4 - top) / scale;
                    if (px < 0 || py < 0 || px >= src.width || py >= src.height) {
                        weight += 1;
                        continue;
                    }
                    double fx = px - 0.5, fy = py - 0.5;
                    int x0 = (int)floor(fx), y0 = (int)floor(fy);
                    double ax = fx - x0, ay = fy - y0;
                    for (int c = 0; c < 4; c++)
                        sum[c] += texel(x0, y0, c) * (1 - ax) * (1 - ay) + texel(x0 + 1, y0, c) * ax * (1 - ay) +
                                  texel(x0, y0 + 1, c) * (1 - ax) * ay + texel(x0 + 1, y0 + 1, c) * ax * ay;
                    weight += 1;
                }
            }
            uint8_t *p = &out.rgba[((size_t)ty * size + tx) * 4];
            double a = sum[3] / weight;
            p[3] = (uint8_t)lround(a);
            for (int c = 0; c < 3; c++)
                p[c] = a > 0 ? (uint8_t)fmin(255.0, lround(sum[c] / weight * 255.0 / a)) : 0;
        }
    }
    return out;
}

void put16(std::string &s, unsigned v)
{
    s += (char)(v & 0xff);
    s += (char)((v >> 8) & 0xff);
}

void put32(std::string &s, uint32_t v)
{
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// A BITMAPINFOHEADER, BGRA rows bottom to top, then the AND mask (1 bit a
// pixel, rows padded to 4 bytes; set where fully transparent).
std::string dib_entry(const picture &p)
{
    std::string s;
    put32(s, 40);
    put32(s, (uint32_t)p.width);
    put32(s, (uint32_t)p.height * 2);  // colour rows and mask rows
    put16(s, 1);
    put16(s, 32);
    put32(s, 0);  // BI_RGB
    put32(s, 0);
    put32(s, 0);
    put32(s, 0);
    put32(s, 0);
    put32(s, 0);
    for (int y = p.height - 1; y >= 0; y--)
        for (int x = 0; x < p.width; x++) {
            const uint8_t *q = &p.rgba[((size_t)y * p.width + x) * 4];
            s += (char)q[2];
            s += (char)q[1];
            s += (char)q[0];
            s += (char)q[3];
        }
    int row_bytes = ((p.width + 31) / 32) * 4;
    for (int y = p.height - 1; y >= 0; y--) {
        std::string row((size_t)row_bytes, '\0');
        for (int x = 0; x < p.width; x++)
            if (p.rgba[((size_t)y * p.width + x) * 4 + 3] == 0)
                row[(size_t)x / 8] = (char)(row[(size_t)x / 8] | (0x80 >> (x % 8)));
        s += row;
    }
    return s;
}

int png_entry(const picture &p, std::string *out)
{
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)p.width;
    image.height = (png_uint_32)p.height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, p.rgba.data(), 0, nullptr))
        return -1;
    out->resize(size);
    if (!png_image_write_to_memory(&image, &(*out)[0], &size, 0, p.rgba.data(), 0, nullptr))
        return -1;
    out->resize(size);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: make-ico <picture.png> <out.ico>\n");
        return 2;
    }
    picture src;
    if (read_png(argv[1], &src) != 0)
        return 1;
    const int sizes[] = {16, 32, 48, 256};
    std::vector<std::string> images;
    for (int size : sizes) {
        picture p = fit_square(src, size);
        std::string bytes;
        if (size >= 256) {
            if (png_entry(p, &bytes) != 0) {
                fprintf(stderr, "make-ico: cannot encode the %d-pixel picture\n", size);
                return 1;
            }
        } else {
            bytes = dib_entry(p);
        }
        images.push_back(bytes);
    }
    // ICONDIR, one ICONDIRENTRY per size, then the images in that order.
    std::string ico;
    put16(ico, 0);
    put16(ico, 1);  // icon
    put16(ico, (unsigned)images.size());
    uint32_t offset = 6 + 16 * (uint32_t)images.size();
    for (size_t i = 0; i < images.size(); i++) {
        ico += (char)(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 means 256
        ico += (char)(sizes[i] >= 256 ? 0 : sizes[i]);
        ico += (char)0;  // no palette
        ico += (char)0;
        put16(ico, 1);   // planes
        put16(ico, 32);  // bits per pixel
        put32(ico, (uint32_t)images[i].size());
        put32(ico, offset);
        offset += (uint32_t)images[i].size();
    }
    for (const std::string &image : images)
        ico += image;
    FILE *f = fopen(argv[2], "wb");
    if (!f || fwrite(ico.data(), 1, ico.size(), f) != ico.size() || fclose(f) != 0) {
        fprintf(stderr, "make-ico: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
