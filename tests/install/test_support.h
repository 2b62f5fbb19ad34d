// Helpers of the installation engine's tests: a scratch directory per test,
// payload entries that must be there, and running this test program again as
// a child process. Scratch
// folders, files and commands come from tests/support.
#ifndef CORVEXA_TESTS_INSTALL_SUPPORT_H
#define CORVEXA_TESTS_INSTALL_SUPPORT_H

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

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
