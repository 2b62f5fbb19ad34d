// A fixture payload built with corvexa_add_payload_table: awkward names
// (spaces, '$', '+', '"', "??=", dotted components), an empty file and every
// byte value come back exactly as the files hold them.
#include "payload/payload.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <string>
#include <vector>

using namespace test_support;

namespace {

TEST(FixturePayload, ReadsBackEveryFileExactly)
{
    std::vector<std::string> names;
    std::ifstream in(std::string(CORVEXA_TEST_FIXTURE_DIR) + "/manifest.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) names.push_back(line);
    ASSERT_EQ(names.size(), 8u);
    ASSERT_EQ(payload_count, 8);
    for (int i = 0; i < payload_count; ++i) {
        EXPECT_STREQ(payload_names[i], names[i].c_str()) << "index " << i;
        EXPECT_EQ(find_payload_entry(names[i].c_str()), i) << names[i];
#ifdef CORVEXA_TEST_REFUSED_NAME_CHARACTERS
        // Built for Windows: the file of a name Windows refuses cannot be
        // opened to compare; the build machine embedded it all the same.
        if (names[i].find_first_of(CORVEXA_TEST_REFUSED_NAME_CHARACTERS) != std::string::npos)
            continue;
#endif
        bool ok = false;
        std::string bytes = read_file(std::string(CORVEXA_TEST_FIXTURE_DIR) + "/files/" + names[i], &ok);
        ASSERT_TRUE(ok) << names[i];
        ASSERT_EQ(payload_sizes[i], bytes.size()) << names[i];
        EXPECT_TRUE(bytes.empty() || memcmp(payload_data[i], bytes.data(), bytes.size()) == 0) << names[i];
    }
}

TEST(FixturePayload, AwkwardNamesAndContents)
{
    EXPECT_EQ(find_payload_entry("dir with space/a$b+c.txt"), 1);
    EXPECT_EQ(find_payload_entry("odd/x?\?=y.txt"), 5);
    EXPECT_EQ(find_payload_entry("odd/x#y.txt"), -1); // what "??=" would read as a trigraph
    EXPECT_EQ(find_payload_entry("odd/quote\"d.txt"), 6);
    EXPECT_EQ(find_payload_entry("odd/v1..2/.hidden"), 7);

    int empty = find_payload_entry("dir with space/empty");
    ASSERT_EQ(empty, 2);
    EXPECT_EQ(payload_sizes[empty], 0u);

    int all = find_payload_entry("bin/all bytes.bin");
    ASSERT_EQ(all, 4);
    ASSERT_EQ(payload_sizes[all], 1024u);
    for (unsigned i = 0; i < 1024; ++i) ASSERT_EQ(payload_data[all][i], (unsigned char)(i & 0xff)) << "byte " << i;
}

TEST(FixturePayload, ReleasesTextOfTheFixture)
{
    EXPECT_STREQ(supported_versions_text(), "0099");
}

} // namespace
