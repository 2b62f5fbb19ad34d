// cksum_update/cksum_finish against the coreutils cksum utility.
#include "detect/detect.h"
#include "payload/payload.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the finished checksum of one whole buffer. The running value starts at 0, and the length
// goes in only at the finish step, so an empty input still gets a real result: no bytes and length
// 0 must give 4294967295, as the "empty" row demands.
uint32_t cksum_of(const std::string &bytes)
{
    uint32_t crc = cksum_update(0, (const unsigned char *)bytes.data(), (uint32_t)bytes.size());
    return cksum_finish(crc, (uint32_t)bytes.size());
}

// One row of the table. The byte count is not stored; it is taken from input.size(), so strings
// holding NUL bytes must be built with an explicit length, as the "nul" row does.
struct known_sum {
    const char *label;
    std::string input;
    uint32_t wanted;
};

class CksumKnown : public ::testing::TestWithParam<known_sum> {};

TEST_P(CksumKnown, EqualsCoreutils)
{
    const known_sum &row = GetParam();
    uint32_t got = cksum_of(row.input);
    // Two independent checks use the same table value. If only this one fails, the library is off;
    // if only the later one fails, library and table agree with each other but not with the
    // utility.
    EXPECT_EQ(got, row.wanted) << "row " << row.label << ": input of " << row.input.size()
                               << " bytes gave " << got << ", wanted " << row.wanted;

    // The same bytes through the real utility.
    std::string dir = test_support::make_scratch_dir("cksum");
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(test_support::write_file(dir + "/in", row.input));
    std::string tool = scratch::coreutils_cksum(dir + "/in");
    test_support::remove_tree(dir);
    // The helper's result is compared as "<crc> <size>" with no path, for example "1220704766 1"
    // for the row "a".
    EXPECT_EQ(tool, std::to_string(row.wanted) + " " + std::to_string(row.input.size()))
        << "row " << row.label << ": coreutils cksum disagrees with the table";
}

INSTANTIATE_TEST_SUITE_P(Table, CksumKnown,
    ::testing::Values(known_sum{"empty", "", 4294967295u}, known_sum{"a", "a", 1220704766u},
                      known_sum{"digits", "123456789", 930766865u},
                      // The length is fed as one, two and three bytes.
                      known_sum{"nul", std::string(1, '\0'), 4215202376u},
                      known_sum{"ab", "ab", 2072780115u}, known_sum{"abc", "abc", 1219131554u},
                      known_sum{"x256", std::string(256, 'x'), 3985556000u},
                      known_sum{"y65536", std::string(65536, 'y'), 1991961262u}),
    [](const ::testing::TestParamInfo<known_sum> &i) {
        // Test names may not hold spaces or punctuation, so such characters become '_'. Labels
        // must still differ after this replacement.
        std::string s = i.param.label;
        for (char &c : s)
            if (!isalnum((unsigned char)c))
                c = '_';
        return s;
    });

TEST(Cksum, RandomMegabyteFileEqualsCoreutils)
{
    std::string bytes = scratch::pseudo_random_bytes(1 << 20, 7);
    std::string dir = test_support::make_scratch_dir("cksum");
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(test_support::write_file(dir + "/random.bin", bytes));
    std::string tool = scratch::coreutils_cksum(dir + "/random.bin");
    test_support::remove_tree(dir);
    EXPECT_EQ(std::to_string(cksum_of(bytes)) + " " + std::to_string(bytes.size()), tool);
}

TEST(Cksum, ChunkedUpdatesEqualOneCall)
{
    std::string bytes = scratch::pseudo_random_bytes(100000, 3);
    const unsigned char *p = (const unsigned char *)bytes.data();
    // Chunk sizes as the jar reader uses (772) and odd ones.
    for (uint32_t chunk : {1u, 7u, 772u, 4096u}) {
        uint32_t crc = 0;
        for (uint32_t at = 0; at < bytes.size(); at += chunk) {
            // The last chunk may be short: with 772, 129 full chunks cover 99588 bytes and 412
            // remain. The subtraction cannot wrap because the loop condition keeps `at` below the
            // size.
            uint32_t n = (uint32_t)bytes.size() - at < chunk ? (uint32_t)bytes.size() - at : chunk;
            crc = cksum_update(crc, p + at, n);
        }
        // The finish step takes the total length, not that of the last chunk.
        EXPECT_EQ(cksum_finish(crc, (uint32_t)bytes.size()), cksum_of(bytes)) << "chunk size " << chunk;
    }
}

// Every embedded entry: the table's bytes against the utility run over the
// payload's files on disk.
TEST(Cksum, EveryPayloadEntryEqualsCoreutils)
{
    // With no entries both loops would be skipped and the test would pass without comparing
    // anything.
    ASSERT_GT(payload_count, 0);
    std::string files = CORVEXA_TEST_PAYLOAD_FILES;
    std::string list;
    for (int i = 0; i < payload_count; i++)
        list += " " + test_support::shell_quote(files + "/" + payload_names[i]);
    // One run of the utility over all files: "<crc> <size> <path>" per line.
    std::string out = test_support::shell_output("cksum" + list);
    size_t at = 0;
    for (int i = 0; i < payload_count; i++) {
        size_t eol = out.find('\n', at);
        // This must stop the test: npos + 1 wraps to 0, so the next round would start again at the
        // first line.
        ASSERT_NE(eol, std::string::npos) << "cksum printed too few lines, at entry " << payload_names[i];
        std::string line = out.substr(at, eol - at);
        at = eol + 1;
        uint32_t crc = cksum_update(0, payload_data[i], payload_sizes[i]);
        // The path is unquoted here because the shell strips the quotes before the utility sees
        // and prints it. Line i belongs to entry i since the arguments were listed in payload
        // order.
        std::string ours = std::to_string(cksum_finish(crc, payload_sizes[i])) + " " +
                           std::to_string(payload_sizes[i]) + " " + files + "/" + payload_names[i];
        EXPECT_EQ(line, ours) << "entry " << i << " " << payload_names[i];
    }
}

} // namespace
