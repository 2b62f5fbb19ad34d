// The product payload table: lookups by name, the walk over every entry
// against the files it was built from, and the releases text.
#include "payload/payload.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <string>
#include <vector>

using namespace test_support;

namespace {

// Checks the built-in payload from two sides: a parameterized suite asks find_payload_entry for
// fixed names, and the plain tests walk payload_names, payload_sizes and payload_data in parallel
// by index. The walk takes its expected order from manifest.txt, so line i of the manifest must
// name entry i of the table. Indices, counts and sizes are literal numbers here, so adding,
// removing or reordering payload files means updating them as well.
struct LookupCase {
    const char *name;
    int index;
};

void PrintTo(const LookupCase &c, std::ostream *os) { *os << "\"" << c.name << "\" -> " << c.index; }

class PayloadLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PayloadLookup, FindsExactNamesOnly)
{
    const LookupCase &c = GetParam();
    EXPECT_EQ(find_payload_entry(c.name), c.index) << "name \"" << c.name << "\"";
}

// The -1 rows are near misses of stored names: other letter case, a slash or blank at either end,
// a doubled slash, a dropped extension, a bare directory. A lookup that tidied paths or matched
// prefixes would fail on them.
const LookupCase lookup_cases[] = {
    {"mirubo_icon.png", 516},
    {"libraries/DogLcd.png", 378},
    {"cdc_acm_class.inf", 6},
    {"mirubo.exe", 0},
    {"0022/boards.txt", 520},
    {"libraries/DmxSimple/release notes.txt", 371},
    {"libraries/Metro/version 2.3", 442},
    {"0018/WINDOWS/processing/app/Base$1.class", 36},
    {"Mirubo_icon.png", -1},
    {"MIRUBO_ICON.PNG", -1},
    {"libraries/doglcd.png", -1},
    {"/mirubo_icon.png", -1},
    {"mirubo_icon.png/", -1},
    {"/libraries/DogLcd.png", -1},
    {"libraries/DogLcd.png/", -1},
    {"libraries//DogLcd.png", -1},
    {" mirubo_icon.png", -1},
    {"mirubo_icon.png ", -1},
    {"mirubo_icon", -1},
    {"", -1},
    {"libraries/Metro.png", -1},
    {"libraries/MIDI.png", -1},
    {"libraries", -1},
    {"0018", -1},
};

INSTANTIATE_TEST_SUITE_P(Names, PayloadLookup, ::testing::ValuesIn(lookup_cases));

std::vector<std::string> manifest_names()
{
    std::vector<std::string> names;
    // A manifest that cannot be opened yields an empty list, which the caller's size check
    // reports.
    std::ifstream in(std::string(CORVEXA_TEST_PAYLOAD_DIR) + "/manifest.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) names.push_back(line);
    return names;
}

TEST(PayloadTable, HoldsEveryManifestFileByteForByte)
{
    ASSERT_EQ(payload_count, 521);
    std::vector<std::string> names = manifest_names();
    // Must hold before the loop, which indexes names by the table's own count.
    ASSERT_EQ(names.size(), 521u) << "manifest " << CORVEXA_TEST_PAYLOAD_DIR << "/manifest.txt";
    int visited = 0;
    for (int i = 0; i < payload_count; ++i, ++visited) {
        ASSERT_STREQ(payload_names[i], names[i].c_str()) << "index " << i;
        bool ok = false;
        std::string bytes = read_file(std::string(CORVEXA_TEST_PAYLOAD_DIR) + "/files/" + names[i], &ok);
        ASSERT_TRUE(ok) << "cannot read the file of " << names[i];
        ASSERT_EQ(payload_sizes[i], bytes.size()) << names[i];
        // An empty file is settled by the size check above, so memcmp is not reached for it.
        ASSERT_TRUE(bytes.empty() || memcmp(payload_data[i], bytes.data(), bytes.size()) == 0)
            << "bytes differ: " << names[i];
        // Two entries with one name would both look up to the same index, so one of them would
        // fail here.
        EXPECT_EQ(find_payload_entry(payload_names[i]), i) << names[i] << " is not unique";
    }
    EXPECT_EQ(visited, 521);
}

TEST(PayloadTable, SizesOfKnownEntries)
{
    int metro = find_payload_entry("libraries/Metro/version 2.3");
    ASSERT_GE(metro, 0);
    EXPECT_EQ(payload_sizes[metro], 0u);
    int tool = find_payload_entry("mirubo.exe");
    ASSERT_GE(tool, 0);
    EXPECT_EQ(payload_sizes[tool], 1470232u);
    unsigned long long total = 0;
    for (int i = 0; i < payload_count; ++i) total += payload_sizes[i];
    EXPECT_GT(total, 4000000ull);
    EXPECT_LT(total, 6000000ull);
}

TEST(PayloadTable, ReleasesText)
{
    EXPECT_STREQ(supported_versions_text(), "0018, 0021, 0022");
    // Computed once: the same buffer and text on every call.
    EXPECT_EQ(supported_versions_text(), supported_versions_text());
}

} // namespace
