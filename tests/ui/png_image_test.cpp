// png_image against the PngSuite pictures, small fixtures cut to make the
// library fail at chosen points, and every picture of the payload.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <vector>

#include "payload/payload.h"
#include "tests/ui/png_reference.h"
#include "ui/ui.h"

namespace {

// The picture's fields, read through the toolkit's public accessors.
struct outcome {
    int w, h, d, ld;
    const unsigned char *array;
    int owned;
};

outcome look(const png_image &p)
{
    return outcome{p.w(), p.h(), p.d(), p.ld(), (const unsigned char *)p.array, p.alloc_array};
}

std::string describe(const png_image &p)
{
    std::ostringstream s;
    s << p.w() << "x" << p.h() << " d=" << p.d() << " array=" << (p.array ? "yes" : "none");
    return s.str();
}

bytes_t pixels_of(const png_image &p)
{
    if (!p.array) return bytes_t();
    return bytes_t(p.array, p.array + (size_t)p.w() * p.h() * p.d());
}

void expect_empty(const png_image &p, const std::string &what)
{
    EXPECT_EQ(p.w(), 0) << what << ": got " << describe(p) << ", wanted an empty picture";
    EXPECT_EQ(p.h(), 0) << what;
    EXPECT_EQ(p.d(), 3) << what;
    EXPECT_EQ(p.array, nullptr) << what;
}

std::string suite_dir()
{
    return CORVEXA_PNGSUITE_DIR;
}

bool suite_present()
{
    struct stat st;
    return stat((suite_dir() + "/MANIFEST.tsv").c_str(), &st) == 0;
}

// Without the suite a case skips, saying where it looked; under CI (CI set)
// the suite must be there, and its absence fails the case.
#define NEED_SUITE()                                                                            \
    do {                                                                                        \
        if (!suite_present()) {                                                                 \
            if (getenv("CI"))                                                                   \
                FAIL() << "PngSuite not found at " << suite_dir() << " (CI is set: it must be there)"; \
            GTEST_SKIP() << "PngSuite not found at " << suite_dir()                              \
                         << " (it sits beside the project in ../shared/testdata/pngsuite)";     \
        }                                                                                       \
    } while (0)

bytes_t suite_file(const std::string &name)
{
    bytes_t data = read_whole_file(suite_dir() + "/" + name);
    EXPECT_FALSE(data.empty()) << "cannot read " << name;
    return data;
}

// ---------------------------------------------------------------------------
// Layout of decoded pictures: size, depth, and every pixel against the
// independent reader.

struct layout_case {
    const char *file;
    int w, h, d;
    const char *what;
};

std::ostream &operator<<(std::ostream &o, const layout_case &c) { return o << c.file << " (" << c.what << ")"; }

class PngLayout : public ::testing::TestWithParam<layout_case> {};

TEST_P(PngLayout, DecodesToPackedEightBitSamples)
{
    NEED_SUITE();
    const layout_case &c = GetParam();
    bytes_t file = suite_file(c.file);
    png_image picture(file.data(), file.size());
    outcome got = look(picture);
    ASSERT_EQ(got.w, c.w) << c.file << ": got " << describe(picture);
    ASSERT_EQ(got.h, c.h) << c.file << ": got " << describe(picture);
    ASSERT_EQ(got.d, c.d) << c.file << ": got " << describe(picture) << ", wanted d=" << c.d;
    ASSERT_NE(got.array, nullptr) << c.file;
    EXPECT_EQ(got.ld, 0) << c.file << ": rows must be packed";
    EXPECT_EQ(got.owned, 1) << c.file << ": the picture owns its array";

    reference_picture want = reference_decode(file);
    ASSERT_TRUE(want.ok) << c.file << ": reference reader: " << want.problem;
    ASSERT_EQ(want.depth, c.d) << c.file;
    bytes_t pixels = pixels_of(picture);
    for (size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(pixels[i], want.pixels[i])
            << c.file << ": byte " << i << " (pixel " << i / c.d << ", x " << (i / c.d) % c.w << ", y "
            << (i / c.d) / c.w << ", channel " << i % c.d << ") is " << (int)pixels[i] << ", wanted "
            << (int)want.pixels[i];
}

const layout_case layout_cases[] = {
    {"basn0g01.png", 32, 32, 1, "grey 1 bit"},
    {"basn0g02.png", 32, 32, 1, "grey 2 bit"},
    {"basn0g04.png", 32, 32, 1, "grey 4 bit"},
    {"basn0g08.png", 32, 32, 1, "grey 8 bit"},
    {"basn0g16.png", 32, 32, 1, "grey 16 bit"},
    {"basn2c08.png", 32, 32, 3, "RGB 8 bit"},
    {"basn2c16.png", 32, 32, 3, "RGB 16 bit"},
    {"basn3p01.png", 32, 32, 3, "palette 1 bit"},
    {"basn3p02.png", 32, 32, 3, "palette 2 bit"},
    {"basn3p04.png", 32, 32, 3, "palette 4 bit"},
    {"basn3p08.png", 32, 32, 3, "palette 8 bit"},
    {"tp0n3p08.png", 32, 32, 3, "palette without tRNS"},
    {"tbbn3p08.png", 32, 32, 4, "palette with tRNS"},
    {"tbgn3p08.png", 32, 32, 4, "palette with tRNS"},
    {"tbwn3p08.png", 32, 32, 4, "palette with tRNS"},
    {"tbyn3p08.png", 32, 32, 4, "palette with tRNS"},
    {"tp1n3p08.png", 32, 32, 4, "palette with tRNS"},
    {"tm3n3p02.png", 32, 32, 4, "2-bit palette with tRNS"},
    {"basn4a08.png", 32, 32, 2, "grey+alpha 8 bit"},
    {"basn4a16.png", 32, 32, 2, "grey+alpha 16 bit"},
    {"basn6a08.png", 32, 32, 4, "RGBA 8 bit"},
    {"basn6a16.png", 32, 32, 4, "RGBA 16 bit"},
    {"tbbn0g04.png", 32, 32, 2, "4-bit grey with tRNS"},
    {"tbrn2c08.png", 32, 32, 4, "8-bit RGB with tRNS"},
    {"tbbn2c16.png", 32, 32, 4, "16-bit RGB with tRNS"},
    {"tbwn0g16.png", 32, 32, 2, "16-bit grey with tRNS"},
    {"cdfn2c08.png", 8, 32, 3, "narrow"},
    {"cdhn2c08.png", 32, 8, 3, "flat"},
    {"s01n3p01.png", 1, 1, 3, "1x1"},
    {"s35n3p04.png", 35, 35, 3, "odd size"},
    {"f04n2c08.png", 32, 32, 3, "all row filters"},
    {"z00n2c08.png", 32, 32, 3, "stored zlib blocks"},
    {"PngSuite.png", 256, 256, 3, "suite logo"},
};

INSTANTIATE_TEST_SUITE_P(PngSuite, PngLayout, ::testing::ValuesIn(layout_cases));

// Grey below 8 bits: each sample is a whole step of 255/(2^bits - 1), from
// black up to the file's brightest sample (the files are ramps).
struct grey_case {
    const char *file;
    int bits;
    int brightest;  // the file's brightest sample, scaled
};

std::ostream &operator<<(std::ostream &o, const grey_case &c) { return o << c.file; }

class PngGreyScale : public ::testing::TestWithParam<grey_case> {};

TEST_P(PngGreyScale, SamplesScaledToFullRange)
{
    NEED_SUITE();
    const grey_case &c = GetParam();
    bytes_t file = suite_file(c.file);
    png_image picture(file.data(), file.size());
    ASSERT_EQ(picture.d(), 1) << c.file << ": got " << describe(picture);
    int step = 255 / ((1 << c.bits) - 1);
    bytes_t pixels = pixels_of(picture);
    int lowest = 255, highest = 0;
    for (unsigned char v : pixels) {
        ASSERT_EQ(v % step, 0) << c.file << ": sample " << (int)v << " is not a multiple of " << step;
        lowest = std::min(lowest, (int)v);
        highest = std::max(highest, (int)v);
    }
    EXPECT_EQ(lowest, 0) << c.file;
    EXPECT_EQ(highest, c.brightest) << c.file;
}

const grey_case grey_cases[] = {
    {"basn0g01.png", 1, 255}, {"basn0g02.png", 2, 255}, {"basn0g04.png", 4, 238}, {"basi0g04.png", 4, 238}};
INSTANTIATE_TEST_SUITE_P(PngSuite, PngGreyScale, ::testing::ValuesIn(grey_cases));

// ---------------------------------------------------------------------------
// Interlaced files give exactly the pixels of their non-interlaced twins.

class PngInterlace : public ::testing::TestWithParam<const char *> {};

TEST_P(PngInterlace, EqualsNonInterlacedTwin)
{
    NEED_SUITE();
    std::string interlaced = GetParam();
    std::string plain = interlaced;
    plain[3] = 'n';
    bytes_t a = suite_file(interlaced), b = suite_file(plain);
    png_image pa(a.data(), a.size()), pb(b.data(), b.size());
    ASSERT_GT(pb.w(), 0) << plain << " must decode";
    ASSERT_EQ(pa.w(), pb.w()) << interlaced << " " << describe(pa) << " vs " << plain << " " << describe(pb);
    ASSERT_EQ(pa.h(), pb.h()) << interlaced;
    ASSERT_EQ(pa.d(), pb.d()) << interlaced;
    bytes_t xa = pixels_of(pa), xb = pixels_of(pb);
    size_t first = 0;
    while (first < xa.size() && xa[first] == xb[first]) ++first;
    EXPECT_EQ(first, xa.size()) << interlaced << " differs from " << plain << " first at byte " << first;
}

const char *interlace_cases[] = {
    "basi0g01.png", "basi0g02.png", "basi0g04.png", "basi0g08.png", "basi0g16.png", "basi2c08.png",
    "basi2c16.png", "basi3p01.png", "basi3p02.png", "basi3p04.png", "basi3p08.png", "basi4a08.png",
    "basi4a16.png", "basi6a08.png", "basi6a16.png", "s01i3p01.png", "s02i3p01.png", "s03i3p01.png",
    "s04i3p01.png", "s05i3p02.png", "s06i3p02.png", "s07i3p02.png", "s08i3p02.png", "s09i3p02.png",
    "s32i3p04.png", "s33i3p04.png", "s34i3p04.png", "s35i3p04.png", "s36i3p04.png", "s37i3p04.png",
    "s38i3p04.png", "s39i3p04.png", "s40i3p04.png",
};
INSTANTIATE_TEST_SUITE_P(PngSuite, PngInterlace, ::testing::ValuesIn(interlace_cases));

// ---------------------------------------------------------------------------
// Corrupt files: an error before the header is known leaves the picture
// empty; an error while reading rows keeps the size and the array.

struct corrupt_case {
    const char *file;
    int keeps_size;  // 0: empty picture; 1: w, h, d and the array kept
    const char *what;
};

std::ostream &operator<<(std::ostream &o, const corrupt_case &c) { return o << c.file << " (" << c.what << ")"; }

class PngCorrupt : public ::testing::TestWithParam<corrupt_case> {};

TEST_P(PngCorrupt, FailureOutcome)
{
    NEED_SUITE();
    const corrupt_case &c = GetParam();
    bytes_t file = suite_file(c.file);
    png_image picture(file.data(), file.size());
    if (!c.keeps_size) {
        expect_empty(picture, std::string(c.file) + " (" + c.what + ")");
        return;
    }
    EXPECT_EQ(picture.w(), 32) << c.file << ": got " << describe(picture);
    EXPECT_EQ(picture.h(), 32) << c.file;
    EXPECT_EQ(picture.d(), 1) << c.file;
    EXPECT_NE(picture.array, nullptr) << c.file;
    EXPECT_EQ(picture.alloc_array, 1) << c.file;
}

const corrupt_case corrupt_cases[] = {
    {"xs1n0g01.png", 0, "signature byte 1"},
    {"xs2n0g01.png", 0, "signature byte 2"},
    {"xs4n0g01.png", 0, "signature byte 4"},
    {"xs7n0g01.png", 0, "signature byte 7"},
    {"xcrn0g04.png", 0, "added CR bytes"},
    {"xlfn0g04.png", 0, "added LF bytes"},
    {"xhdn0g08.png", 0, "IHDR checksum"},
    {"xc1n0g08.png", 0, "colour type 1"},
    {"xc9n2c08.png", 0, "colour type 9"},
    {"xd0n2c08.png", 0, "bit depth 0"},
    {"xd3n2c08.png", 0, "bit depth 3"},
    {"xd9n2c08.png", 0, "bit depth 99"},
    {"xdtn0g01.png", 0, "no IDAT"},
    {"xcsn0g01.png", 1, "IDAT checksum"},
};
INSTANTIATE_TEST_SUITE_P(PngSuite, PngCorrupt, ::testing::ValuesIn(corrupt_cases));

// The IDAT checksum error comes after the image data is inflated, so the
// rows read before it are those of the intact twin.
TEST(PngCorruptRows, ChecksumErrorKeepsDecodedRows)
{
    NEED_SUITE();
    bytes_t bad = suite_file("xcsn0g01.png"), good = suite_file("basn0g01.png");
    png_image pb(bad.data(), bad.size()), pg(good.data(), good.size());
    ASSERT_EQ(pb.w(), pg.w());
    bytes_t rb = pixels_of(pb), rg = pixels_of(pg);
    // At least the first row came out before the library gave up.
    ASSERT_GE(rb.size(), (size_t)32);
    EXPECT_TRUE(std::equal(rb.begin(), rb.begin() + 32, rg.begin()));
}

// ---------------------------------------------------------------------------
// Fixtures made here: alpha handling and entries cut short.

bytes_t rgb_ramp(int width, int height)
{
    bytes_t pixels((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char *p = &pixels[((size_t)y * width + x) * 3];
            p[0] = (unsigned char)(y + 1);  // never 0, so undecoded rows show
            p[1] = (unsigned char)x;
            p[2] = (unsigned char)((x ^ y) | 1);
        }
    return pixels;
}

TEST(PngAlpha, TransparentPixelsBecomeZeroOpaqueWhiteStays)
{
    // Opaque white, white with alpha 0, red half transparent, blue alpha 0.
    bytes_t pixels = {255, 255, 255, 255, 255, 255, 255, 0, 200, 0, 0, 128, 0, 0, 255, 0};
    bytes_t file = write_fixture_png(4, 1, 4, pixels, 6);
    png_image picture(file.data(), file.size());
    ASSERT_EQ(picture.d(), 4) << describe(picture);
    bytes_t want = {255, 255, 255, 255, 0, 0, 0, 0, 200, 0, 0, 128, 0, 0, 0, 0};
    EXPECT_EQ(pixels_of(picture), want);
}

TEST(PngAlpha, SuiteRgbaZeroAlphaPixelsAreZero)
{
    NEED_SUITE();
    bytes_t file = suite_file("basn6a08.png");
    png_image picture(file.data(), file.size());
    ASSERT_EQ(picture.d(), 4);
    bytes_t pixels = pixels_of(picture);
    int transparent = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i + 3] == 0) {
            ++transparent;
            EXPECT_EQ(pixels[i] | pixels[i + 1] | pixels[i + 2], 0) << "pixel " << i / 4;
        }
    EXPECT_GT(transparent, 0) << "basn6a08 has fully transparent pixels";
}

// Cut inside the image data: the read that would pass the end fails, and the
// picture keeps its size with the rows decoded before it. libpng reads image
// data 8 KB at a time, so every row that ends 8 KB or more before the cut has
// been decoded.
TEST(PngTruncated, CutInsideImageDataKeepsSizeAndEarlyRows)
{
    const int width = 64, height = 256;
    const size_t read_size = 8192;
    bytes_t pixels = rgb_ramp(width, height);
    // zlib level 0 stores rows unchanged, so the cut falls at a known row.
    bytes_t file = write_fixture_png(width, height, 3, pixels, 0);
    long idat = find_chunk(file, "IDAT");
    ASSERT_GT(idat, 0);
    size_t row_bytes = 1 + width * 3;
    // zlib header (2) + stored block header (5), then half the rows.
    size_t data_start = 2 + 5;
    size_t cut_in_data = data_start + row_bytes * (height / 2) + row_bytes / 2;
    size_t cut = (size_t)idat + 8 + cut_in_data;
    ASSERT_LT(cut, file.size() - 12);
    bytes_t entry(file.begin(), file.begin() + cut);
    png_image picture(entry.data(), entry.size());
    ASSERT_EQ(picture.w(), width) << describe(picture);
    ASSERT_EQ(picture.h(), height);
    ASSERT_EQ(picture.d(), 3);
    ASSERT_NE(picture.array, nullptr);
    bytes_t got = pixels_of(picture);
    size_t row = (size_t)width * 3;
    int surely_read = (int)((cut_in_data - read_size - data_start) / row_bytes);
    ASSERT_GT(surely_read, height / 4);
    for (int y = 0; y < surely_read; ++y)
        EXPECT_TRUE(std::equal(got.begin() + y * row, got.begin() + (y + 1) * row, pixels.begin() + y * row))
            << "row " << y << " lies well before the cut and must be decoded";
    // The last row lies past the cut: it is not the original row.
    EXPECT_FALSE(std::equal(got.end() - row, got.end(), pixels.end() - row)) << "last row came from nowhere";
}

// The same cut through a compressed picture: noise, so the compressed data
// is long enough to hold a whole read before the cut.
TEST(PngTruncated, CompressedEntryCutKeepsSize)
{
    bytes_t pixels((size_t)100 * 80 * 3);
    uint32_t seed = 12345;
    for (unsigned char &p : pixels) {
        seed = seed * 1103515245u + 12345u;
        p = (unsigned char)(seed >> 23);
    }
    bytes_t file = write_fixture_png(100, 80, 3, pixels, 9);
    long idat = find_chunk(file, "IDAT");
    size_t idat_length = (size_t)file[idat] << 24 | file[idat + 1] << 16 | file[idat + 2] << 8 | file[idat + 3];
    ASSERT_GT(idat_length / 2, (size_t)8192) << "the data must hold a whole read before the cut";
    bytes_t entry(file.begin(), file.begin() + idat + 8 + idat_length / 2);
    png_image picture(entry.data(), entry.size());
    EXPECT_EQ(picture.w(), 100) << describe(picture);
    EXPECT_EQ(picture.h(), 80);
    EXPECT_EQ(picture.d(), 3);
    EXPECT_NE(picture.array, nullptr);
    bytes_t got = pixels_of(picture);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 300, pixels.begin())) << "first row";
}

// Pictures that declare far more than they hold: one IDAT chunk that runs
// past the end of the bytes (its data would inflate to zeros without end
// if zeros were made up there), and sizes on either side of the 64 MB pixel
// budget. None may be decoded from made-up bytes; a size over the budget
// gives the empty picture. How long they take is measured in bench/ui.
struct declared_case {
    const char *what;
    uint32_t width, height;
    int colour;
    size_t total;   // file size
    int keeps_size; // 0: empty picture; 1: size kept, no row decoded
};

std::ostream &operator<<(std::ostream &o, const declared_case &c) { return o << c.what; }

class PngDeclaresMore : public ::testing::TestWithParam<declared_case> {};

TEST_P(PngDeclaresMore, NothingMadeUp)
{
    const declared_case &c = GetParam();
    // Palette entry 0 is what a zero byte of image data would become.
    bytes_t palette = {255, 128, 1};
    bytes_t file = write_endless_idat_png(c.width, c.height, c.colour, palette, c.total);
    ASSERT_EQ(file.size(), c.total);
    png_image picture(file.data(), file.size());
    if (!c.keeps_size) {
        expect_empty(picture, c.what);
        return;
    }
    ASSERT_EQ(picture.w(), (int)c.width) << c.what << ": got " << describe(picture);
    ASSERT_EQ(picture.h(), (int)c.height) << c.what;
    ASSERT_NE(picture.array, nullptr) << c.what;
    bytes_t got = pixels_of(picture);
    size_t made_up = got.size() - (size_t)std::count(got.begin(), got.end(), 0);
    EXPECT_EQ(made_up, 0u) << c.what << ": rows were decoded from bytes past the end";
}

const declared_case declared_cases[] = {
    {"40000x40000 grey, 1.6 GB of pixels, in 104 bytes", 40000, 40000, 0, 104, 0},
    {"16384x16384 RGBA, 1 GB of pixels, in 104 bytes", 16384, 16384, 6, 104, 0},
    {"4097x4096 RGBA, one row over 64 MB", 4097, 4096, 6, 104, 0},
    {"4096x4096 RGBA, exactly 64 MB", 4096, 4096, 6, 104, 1},
    // Signature, header, a one-colour palette and the IDAT's own header
    // (59 bytes), then only the 13 bytes of the zlib stream's header.
    {"16x16 palette, image data ends after the zlib header", 16, 16, 3, 72, 1},
};
INSTANTIATE_TEST_SUITE_P(Crafted, PngDeclaresMore, ::testing::ValuesIn(declared_cases));

// A failure after the image data (here: the end chunk is missing) keeps
// the complete picture.
TEST(PngTruncated, MissingEndChunkKeepsCompletePicture)
{
    bytes_t pixels = rgb_ramp(40, 30);
    bytes_t file = write_fixture_png(40, 30, 3, pixels, 9);
    bytes_t entry(file.begin(), file.end() - 12);
    png_image picture(entry.data(), entry.size());
    ASSERT_EQ(picture.w(), 40) << describe(picture);
    EXPECT_EQ(pixels_of(picture), pixels);
}

TEST(PngTruncated, SignatureOnlyAndNothing)
{
    bytes_t file = write_fixture_png(4, 4, 3, rgb_ramp(4, 4), 9);
    for (size_t keep : {(size_t)0, (size_t)4, (size_t)8, (size_t)20}) {
        bytes_t entry(file.begin(), file.begin() + keep);
        png_image picture(entry.data(), entry.size());
        expect_empty(picture, "first " + std::to_string(keep) + " bytes");
    }
}

// ---------------------------------------------------------------------------
// Indexes and names.

class PngIndex : public ::testing::TestWithParam<int> {};

TEST_P(PngIndex, OutOfRangeIsEmpty)
{
    png_image picture(GetParam());
    expect_empty(picture, "index " + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Payload, PngIndex, ::testing::Values(-1, -2, INT_MIN, INT_MAX, 521, 100000));

TEST(PngIndexCount, IndexPayloadCountIsEmpty)
{
    png_image picture(payload_count);
    expect_empty(picture, "index payload_count");
}

TEST(PngName, UnknownNamesAreEmpty)
{
    for (const char *name : {"", "no/such.png", "MIRUBO_ICON.PNG", "/mirubo_icon.png", "libraries/Metro.png"}) {
        png_image picture(name);
        expect_empty(picture, std::string("name \"") + name + "\"");
    }
}

TEST(PngName, NonPictureEntryIsEmpty)
{
    int index = find_payload_entry("cdc_acm_class.inf");
    ASSERT_GE(index, 0);
    png_image picture(index);
    expect_empty(picture, "cdc_acm_class.inf");
}

// ---------------------------------------------------------------------------
// Every picture of the payload decodes completely at its stated size.

struct payload_case {
    const char *name;
    int w, h, d;  // 0: only bounded (library previews: at most 244 x 110)
};

std::ostream &operator<<(std::ostream &o, const payload_case &c) { return o << c.name; }

class PayloadPicture : public ::testing::TestWithParam<payload_case> {};

TEST_P(PayloadPicture, DecodesCompletely)
{
    const payload_case &c = GetParam();
    int index = find_payload_entry(c.name);
    ASSERT_GE(index, 0) << c.name << " is not in the payload";
    png_image by_index(index), by_name(c.name);
    if (c.w) {
        EXPECT_EQ(by_index.w(), c.w) << c.name << ": got " << describe(by_index);
        EXPECT_EQ(by_index.h(), c.h) << c.name << ": got " << describe(by_index);
        EXPECT_EQ(by_index.d(), c.d) << c.name << ": got " << describe(by_index);
    } else {
        EXPECT_GT(by_index.w(), 0) << c.name << ": got " << describe(by_index);
        EXPECT_LE(by_index.w(), 244) << c.name;
        EXPECT_GT(by_index.h(), 0) << c.name;
        EXPECT_LE(by_index.h(), 110) << c.name;
    }
    bytes_t file(payload_data[index], payload_data[index] + payload_sizes[index]);
    reference_picture want = reference_decode(file);
    ASSERT_TRUE(want.ok) << c.name << ": reference reader: " << want.problem;
    EXPECT_EQ(by_index.w(), want.width) << c.name;
    EXPECT_EQ(by_index.d(), want.depth) << c.name;
    EXPECT_TRUE(pixels_of(by_index) == want.pixels) << c.name << ": pixels differ from the file's";
    EXPECT_TRUE(pixels_of(by_name) == pixels_of(by_index)) << c.name << ": by name and by index differ";
}

const payload_case payload_cases[] = {
    {"screenshot.png", 144, 312, 3},
    {"mirubo_main.png", 320, 113, 3},
    {"final.png", 490, 242, 3},
    {"mirubo_icon.png", 100, 60, 4},
    {"libraries/DogLcd.png", 0, 0, 0},
    {"libraries/IRremote.png", 0, 0, 0},
    {"libraries/ks0108.png", 0, 0, 0},
    {"libraries/LedControl.png", 0, 0, 0},
    {"libraries/LedDisplay.png", 0, 0, 0},
    {"libraries/OneWire.png", 0, 0, 0},
    {"libraries/PS2Keyboard.png", 0, 0, 0},
    {"libraries/ST7565.png", 0, 0, 0},
    {"libraries/TinyGPS.png", 0, 0, 0},
    {"libraries/VirtualWire.png", 0, 0, 0},
    {"libraries/x10.png", 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Payload, PayloadPicture, ::testing::ValuesIn(payload_cases));

TEST(PayloadPictures, TallestPreviewIs110)
{
    int tallest = 0;
    for (const payload_case &c : payload_cases)
        if (!c.w) {
            png_image picture(c.name);
            tallest = std::max(tallest, picture.h());
        }
    EXPECT_EQ(tallest, 110);
}

}  // namespace
