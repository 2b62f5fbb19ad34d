#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install.h"
#include "payload/payload.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace test_support;

int payload_index(const char *name)
{
    int index = find_payload_entry(name);
    EXPECT_GE(index, 0) << "payload entry missing: " << name;
    return index;
}

std::string payload_bytes(const char *name)
{
    payload_index(name);
    return payload_entry_bytes(name);
}

#ifdef _WIN32
// The Windows build runs no unprivileged children (see tests/wine/).
bool running_as_root(void) { return false; }
#else
bool running_as_root(void) { return geteuid() == 0; }
#endif

std::string run_unprivileged_child(const std::string &scratch, const std::vector<std::string> &args)
{
    std::vector<std::string> child_args = {"--child"};
    child_args.insert(child_args.end(), args.begin(), args.end());
    command_result child = run_copy_of_this_program(scratch, "child-program", child_args, running_as_root());
    EXPECT_EQ(child.status, 0) << "child failed: " << child.output;
    return child.output;
}

// Child modes; each prints "<result> <av_hint>|<error_text>".
//   write <base> <subdir> <rel> <entry>   write_payload_file
//   entry <folder> <entry>                recognise the folder, install_entry
int child_main(int argc, char **argv)
{
    if (argc < 3 || strcmp(argv[1], "--child") != 0) return -1;
    int result;
    if (strcmp(argv[2], "write") == 0 && argc == 7) {
        result = write_payload_file(argv[3], argv[4], argv[5], find_payload_entry(argv[6]));
    } else if (strcmp(argv[2], "entry") == 0 && argc == 5) {
        recognise_folder(argv[3]);
        result = install_entry(argv[3], find_payload_entry(argv[4]), nullptr);
    } else {
        fprintf(stderr, "unknown child mode\n");
        return 2;
    }
    printf("%d %d|%s", result, av_hint, error_text);
    return 0;
}
