// png_image over any bytes: either the empty picture, or a picture within
// the pixel budget whose every byte can be read.
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "ui/ui.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    png_image picture(data, size);
    if (!picture.array) {
        if (picture.w() != 0 || picture.h() != 0 || picture.d() != 3)
            fuzz_fail("no pixels but a size of %dx%d d=%d", picture.w(), picture.h(), picture.d());
        return 0;
    }
    uint64_t bytes = (uint64_t)picture.w() * (uint64_t)picture.h() * (uint64_t)picture.d();
    if (picture.w() <= 0 || picture.h() <= 0 || picture.d() < 1 || picture.d() > 4 || bytes > 64ull << 20)
        fuzz_fail("picture of %dx%d d=%d", picture.w(), picture.h(), picture.d());
    // Every byte the toolkit would read when drawing it.
    const unsigned char *p = (const unsigned char *)picture.array;
    unsigned sum = 0;
    for (uint64_t i = 0; i < bytes; ++i) sum += p[i];
    volatile unsigned keep = sum;
    (void)keep;
    return 0;
}
