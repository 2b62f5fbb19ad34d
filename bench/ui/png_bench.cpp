// Decoding the payload's pictures with png_image beside a plain zlib
// inflate of the same image data: the ratio shows what libpng's row
// handling and the transformations cost on top of decompression.
#include <benchmark/benchmark.h>
#include <stdint.h>
#include <string.h>
#include <zlib.h>

#include <vector>

#include "payload/payload.h"
#include "tests/ui/png_reference.h"
#include "ui/ui.h"

namespace {

const char *const pictures[] = {"screenshot.png", "mirubo_main.png", "final.png", "mirubo_icon.png"};

void decode_picture(benchmark::State &state)
{
    int index = find_payload_entry(pictures[state.range(0)]);
    if (index < 0) {
        state.SkipWithError("picture not in the payload");
        return;
    }
    for (auto _ : state) {
        png_image picture(index);
        benchmark::DoNotOptimize(picture.array);
    }
    state.SetLabel(pictures[state.range(0)]);
    state.SetBytesProcessed((int64_t)state.iterations() * payload_sizes[index]);
}
BENCHMARK(decode_picture)->DenseRange(0, 3);

// Only the zlib stream of the IDAT chunks, inflated into a buffer of the
// raw rows' size.
void inflate_only(benchmark::State &state)
{
    int index = find_payload_entry(pictures[state.range(0)]);
    if (index < 0) {
        state.SkipWithError("picture not in the payload");
        return;
    }
    const unsigned char *file = payload_data[index];
    size_t size = payload_sizes[index];
    std::vector<unsigned char> idat;
    uint32_t width = 0, height = 0;
    int channels = 0;
    for (size_t at = 8; at + 12 <= size;) {
        uint32_t length = (uint32_t)file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
        if (!memcmp(file + at + 4, "IHDR", 4)) {
            width = (uint32_t)file[at + 8] << 24 | file[at + 9] << 16 | file[at + 10] << 8 | file[at + 11];
            height = (uint32_t)file[at + 12] << 24 | file[at + 13] << 16 | file[at + 14] << 8 | file[at + 15];
            int colour = file[at + 17];
            channels = colour == 6 ? 4 : colour == 2 ? 3 : 1;
        }
        if (!memcmp(file + at + 4, "IDAT", 4)) idat.insert(idat.end(), file + at + 8, file + at + 8 + length);
        at += 12 + length;
    }
    std::vector<unsigned char> raw((size_t)height * (1 + (size_t)width * channels));
    for (auto _ : state) {
        uLongf out = (uLongf)raw.size();
        uncompress(raw.data(), &out, idat.data(), (uLong)idat.size());
        benchmark::DoNotOptimize(raw.data());
    }
    state.SetLabel(pictures[state.range(0)]);
    state.SetBytesProcessed((int64_t)state.iterations() * size);
}
BENCHMARK(inflate_only)->DenseRange(0, 3);

// Small made-up pictures that declare far more than they hold: one IDAT
// chunk that runs past the end of the bytes and, in the first two, a size
// beyond the decoder's 64 MB pixel budget. The first is the 104-byte one
// that once kept the decoder inflating made-up zeros for seconds.
struct crafted_picture {
    const char *label;
    uint32_t width, height;
    int colour;
};

const crafted_picture crafted[] = {
    {"40000x40000 grey, 104 bytes", 40000, 40000, 0},
    {"16384x16384 RGBA, 104 bytes", 16384, 16384, 6},
    {"4096x4096 RGBA (64 MB, at the budget), 104 bytes", 4096, 4096, 6},
};

void decode_crafted(benchmark::State &state)
{
    const crafted_picture &c = crafted[state.range(0)];
    bytes_t file = write_endless_idat_png(c.width, c.height, c.colour, bytes_t(), 104);
    for (auto _ : state) {
        png_image picture(file.data(), file.size());
        benchmark::DoNotOptimize(picture.array);
    }
    state.SetLabel(c.label);
}
BENCHMARK(decode_crafted)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
