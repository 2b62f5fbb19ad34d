// Helpers of the installation engine's tests: a scratch directory per test,
// payload entries that must be there, and running this test program again as
// a child process. Scratch
// folders, files and commands come from tests/support.
#ifndef CORVEXA_TESTS_INSTALL_SUPPORT_H
#define CORVEXA_TESTS_INSTALL_SUPPORT_H

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A scratch directory per test, removed afterwards; `Base` is the fixture's
// base (::testing::Test, or TestWithParam for a table of cases).
template <class Base> class with_scratch_dir : public Base {
protected:
    void SetUp() override
    {
        dir = test_support::make_scratch_dir("install-test");
        ASSERT_FALSE(dir.empty()) << "mkdtemp failed";
    }
    void TearDown() override { test_support::remove_tree(dir); }
    std::string dir;
};

// A scratch directory per test, removed afterwards. One class for all the
// engine test files: Google Test wants one fixture class per suite name.
class Scratch : public with_scratch_dir<::testing::Test> {};

// Makes `folder` (ending in '/') an Arduino folder of fixture release
// `release` and recognises it, so the layout lookups answer for it.
void recognise_fixture_folder(const std::string &folder, const char *release);

// A small jar of our own: the members an IDE jar has that the fixture's
// classes replace, plus others that must survive untouched.
std::map<std::string, std::string> small_jar_members(void);
void write_jar(const std::string &path, const std::map<std::string, std::string> &members);

// Result, av_hint and message of a child run ("<result> <av_hint>|<text>").
struct ChildResult {
    int result = 99, hint = 99;
    std::string message;
};
ChildResult parse_child(const std::string &output);

// `text` with every `from` replaced by `to`.
std::string replace_all(std::string text, const std::string &from, const std::string &to);

// Runs `step` in a child whose file size limit is `limit` bytes, so a write
// beyond it fails for real, as on a full disk; returns "<result>|<error_text>".
std::string with_file_size_limit(unsigned long long limit, const std::function<int()> &step);

// Bytes of payload entry `name`; fails the test when it is absent.
std::string payload_bytes(const char *name);
int payload_index(const char *name);

// Runs this test program again with "--child" and `args`: under the
// unprivileged user id 65534 when the tests run as root, as the current user
// otherwise. The program is first copied into `scratch` so that user can run
// it wherever the build tree lies. Returns the child's stdout.
std::string run_unprivileged_child(const std::string &scratch, const std::vector<std::string> &args);
bool running_as_root(void);

// Handles "--child ..." when argv asks for it; returns -1 otherwise.
int child_main(int argc, char **argv);

#endif
