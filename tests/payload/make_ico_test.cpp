// The Windows icon file made from the payload's icon picture: four square
// pictures (16, 32, 48 and 256 pixels), the small ones as 32-bit DIBs with
// their mask, the large one as PNG, as ImageMagick reads them back; the
// picture keeps its proportions, centred on a transparent ground.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

namespace {

using test_support::read_file;
using test_support::run_command;

uint32_t le(const std::string &s, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = (v << 8) | (uint8_t)s[at + (size_t)i];
    return v;
}

class MakeIco : public ::testing::Test {
protected:
    std::string scratch, ico;
    void SetUp() override
    {
        scratch = test_support::make_scratch_dir("ico");
        ASSERT_FALSE(scratch.empty());
        ico = scratch + "/corvexa.ico";
        test_support::command_result made =
            run_command({CORVEXA_MAKE_ICO, std::string(CORVEXA_PAYLOAD_FILES) + "/mirubo_icon.png", ico});
        ASSERT_EQ(0, made.status) << made.output;
    }
    void TearDown() override { test_support::remove_tree(scratch); }
};

struct entry_case {
    int size;
    bool png;
};

const entry_case entries[] = {{16, false}, {32, false}, {48, false}, {256, true}};

TEST_F(MakeIco, HoldsTheFourSizesInTheirFormats)
{
    std::string bytes = read_file(ico);
    ASSERT_GE(bytes.size(), 6u + 16u * 4u);
    EXPECT_EQ(0u, le(bytes, 0, 2));
    EXPECT_EQ(1u, le(bytes, 2, 2)) << "type: icon";
    ASSERT_EQ(4u, le(bytes, 4, 2));
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE("entry " + std::to_string(entries[i].size));
        size_t e = 6 + 16 * (size_t)i;
        EXPECT_EQ((uint32_t)(entries[i].size & 0xff), le(bytes, e, 1)) << "width (0 is 256)";
        EXPECT_EQ((uint32_t)(entries[i].size & 0xff), le(bytes, e + 1, 1)) << "height";
        EXPECT_EQ(32u, le(bytes, e + 6, 2)) << "bits per pixel";
        uint32_t length = le(bytes, e + 8, 4), offset = le(bytes, e + 12, 4);
        ASSERT_LE((size_t)offset + length, bytes.size());
        if (entries[i].png) {
            EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), bytes.substr(offset, 8));
        } else {
            EXPECT_EQ(40u, le(bytes, offset, 4)) << "BITMAPINFOHEADER";
            EXPECT_EQ((uint32_t)entries[i].size * 2, le(bytes, offset + 8, 4)) << "colour and mask rows";
            uint32_t mask_row = (uint32_t)((entries[i].size + 31) / 32 * 4);
            EXPECT_EQ(40u + (uint32_t)entries[i].size * entries[i].size * 4 + mask_row * entries[i].size, length);
        }
    }
}

// ImageMagick reads the file as Windows would, and sees the picture (100x60)
// fitted in: the middle row opaque, the top and bottom rows transparent.
TEST_F(MakeIco, ReadsBackAsTheFittedPicture)
{
    test_support::command_result sizes = run_command({"identify", "-format", "%wx%h ", ico});
    ASSERT_EQ(0, sizes.status) << sizes.output;
    EXPECT_EQ("16x16 32x32 48x48 256x256 ", sizes.output);
    for (const char *pixel : {"128,128", "128,2", "128,253"}) {
        test_support::command_result alpha = run_command(
            {"convert", ico + "[3]", "-format", std::string("%[fx:p{") + pixel + "}.a]", "info:"});
        ASSERT_EQ(0, alpha.status) << alpha.output;
        EXPECT_EQ(std::string(pixel) == "128,128" ? "1" : "0", alpha.output) << "alpha at " << pixel;
    }
}

TEST(MakeIcoRefusals, NamesTheUnreadablePicture)
{
    test_support::command_result r = run_command({CORVEXA_MAKE_ICO, "/nonexistent/picture.png", "/tmp/x.ico"});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.output.find("/nonexistent/picture.png")) << r.output;
}

} // namespace
