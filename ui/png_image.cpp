// Pictures decoded with libpng straight from the payload's bytes in memory.
//
// The picture starts empty (0x0, depth 3, no array) and stays empty when the
// entry is absent, the library fails before the header is known, or the
// header asks for more than 64 MB of pixels. Once the size is set, a failure
// (a read past the end of the bytes among them) keeps the size and whatever
// rows were decoded; a failure after the image data keeps the whole picture.
#include "ui/ui.h"

// libpng 1.6 declares a type of this class's name for its simplified API,
// which the program does not use; rename it inside this file only.
#define png_image libpng_simplified_image
#include <png.h>
#undef png_image
#include <setjmp.h>
#include <stdint.h>
#include <string.h>

#include <new>

#include "payload/payload.h"

png_image::png_image(int index) : Fl_RGB_Image((const uchar *)nullptr, 0, 0, 3)
{
    state.start = state.cursor = state.end = nullptr;
    decode_payload_png(index);
}

png_image::png_image(const char *name) : Fl_RGB_Image((const uchar *)nullptr, 0, 0, 3)
{
    state.start = state.cursor = state.end = nullptr;
    if (!name) return;
    for (int i = 0; i < payload_count; ++i)
        if (strcmp(payload_names[i], name) == 0) {
            decode_payload_png(i);
            break;  // names are unique
        }
}

png_image::png_image(const unsigned char *bytes, size_t size)
    : Fl_RGB_Image((const uchar *)nullptr, 0, 0, 3)
{
    state.start = state.cursor = state.end = nullptr;
    decode_bytes(bytes, size);
}

void png_image::decode_payload_png(int index)
{
    // -1 (absent) and anything past the table wrap to large unsigned values.
    if (payload_count <= 0 || (unsigned)index > (unsigned)(payload_count - 1)) return;
    decode_bytes(payload_data[index], payload_sizes[index]);
}

void png_image::read_from_payload(png_structp png, png_bytep data, size_t n)
{
    read_state *s = (read_state *)png_get_io_ptr(png);
    if (n == 0) return;
    size_t left = s->cursor < s->end ? (size_t)(s->end - s->cursor) : 0;
    // A chunk that claims more bytes than the picture has is an error at
    // once: made-up zeros could pass for image data and keep the library
    // inflating rows of nothing up to the size the header declares.
    if (n > left) png_error(png, "read past the end of the picture");
    memcpy(data, s->cursor, n);
    s->cursor += n;
}

namespace {

// Limits on what a picture's header may ask for.
enum : png_uint_32 { max_side = 16384, max_chunk_bytes = 1024 * 1024 };
const uint64_t max_pixel_bytes = 64ull * 1024 * 1024;

// What the decoding steps leave behind for the one exit path: the row
// positions are released there whether or not the library bailed out.
struct decode_job {
    png_structp png;
    png_infop info;
    png_bytep *rows;
    // Results handed to the picture as soon as they are known.
    int width, height, depth;
    uchar *pixels;
    int have_size;
};

// Runs inside the library's error return point; any libpng error leaves
// this frame at once.
void decode_steps(decode_job *job, png_image::read_state *state,
                  void (*reader)(png_structp, png_bytep, size_t),
                  png_image *picture, void (*publish)(png_image *, decode_job *))
{
    png_structp png = job->png;
    png_infop info = job->info;
    png_set_read_fn(png, state, reader);
    // No window shows a picture wider or taller than this, and no picture
    // of ours carries an ancillary chunk near this size; libpng refuses
    // more while reading the header, before anything is allocated for it.
    png_set_user_limits(png, max_side, max_side);
    png_set_chunk_malloc_max(png, max_chunk_bytes);
    png_read_info(png, info);

    int colour = png_get_color_type(png, info);
    int bits = png_get_bit_depth(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);

    png_bytep trans_alpha = nullptr;
    int trans_count = 0;
    png_color_16p trans_colour = nullptr;
    png_get_tRNS(png, info, &trans_alpha, &trans_count, &trans_colour);

    int channels = (colour & PNG_COLOR_MASK_COLOR) ? 3 : 1;
    if ((colour & PNG_COLOR_MASK_ALPHA) || trans_count != 0) ++channels;

    if (bits < 8) {
        png_set_packing(png);
        png_set_expand(png);
    } else if (bits == 16) {
        png_set_strip_16(png);
    }
    // An 8- or 16-bit grey or RGB picture with a tRNS chunk is counted with
    // an alpha channel above; have the library deliver it, so every row the
    // library writes is as wide as a row of the array.
    if (trans_count != 0 && colour != PNG_COLOR_TYPE_PALETTE && bits >= 8) png_set_tRNS_to_alpha(png);

    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    uint64_t row_bytes = (uint64_t)width * (uint64_t)channels;
    uint64_t total = row_bytes * height;
    // A picture bigger than the pixel budget stays empty: its header alone
    // (a few bytes) would otherwise cost that much memory and the time to
    // inflate that much data. Never let the library write past a row either.
    if (width == 0 || height == 0 || total > max_pixel_bytes || png_get_rowbytes(png, info) > row_bytes)
        return;
    uchar *pixels = new (std::nothrow) uchar[(size_t)total]();
    png_bytep *rows = new (std::nothrow) png_bytep[height];
    if (!pixels || !rows) {
        delete[] pixels;
        delete[] rows;
        return;
    }
    job->rows = rows;
    job->width = (int)width;
    job->height = (int)height;
    job->depth = channels;
    job->pixels = pixels;
    job->have_size = 1;
    publish(picture, job);

    for (png_uint_32 i = 0; i < height; ++i) rows[i] = pixels + (size_t)i * (size_t)row_bytes;
    for (int pass = 0; pass < passes; ++pass) png_read_rows(png, rows, nullptr, height);

    if (channels == 4) {
        uchar *p = pixels;
        for (uint64_t i = 0; i < total; i += 4, p += 4)
            if (p[3] == 0) p[0] = p[1] = p[2] = 0;
    }

    delete[] rows;
    job->rows = nullptr;
    png_read_end(png, nullptr);
}

}  // namespace

void png_image::decode_bytes(const unsigned char *bytes, size_t size)
{
    if (!bytes) return;
    state.start = state.cursor = bytes;
    state.end = bytes + size;

    decode_job job;
    memset(&job, 0, sizeof job);
    // The version the program is built with: libpng 1.6 refuses a string of
    // another major.minor, which would leave every picture empty.
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!job.png) return;
    job.info = png_create_info_struct(job.png);
    if (job.info) {
        if (setjmp(png_jmpbuf(job.png)) == 0) {
            decode_steps(&job, &state, read_from_payload, this, [](png_image *picture, decode_job *j) {
                // From here on the picture owns the array, whatever happens.
                picture->w(j->width);
                picture->h(j->height);
                picture->d(j->depth);
                picture->array = j->pixels;
                picture->alloc_array = 1;
            });
        }
    }
    // Read through a volatile view: the library may have left decode_steps
    // by a non-local jump after it stored these.
    volatile decode_job *after = &job;
    delete[] after->rows;
    png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr);
}
