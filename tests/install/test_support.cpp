#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install.h"
#include "payload/payload.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace test_support;

// Makes `folder` (ending in '/') an Arduino folder of fixture release
// `release` and recognises it, so the layout lookups answer for it.
void recognise_fixture_folder(const std::string &folder, const char *release)
{
    make_dirs(folder);
    write_file(folder + "fixture-" + release + ".txt", "marker\n");
    ASSERT_EQ(recognise_folder(folder.c_str()), 1) << folder;
    ASSERT_STREQ(version_prefix(), release);
}

// A small jar of our own: the members an IDE jar has that the fixture's
// classes replace, plus others that must survive untouched.
std::map<std::string, std::string> small_jar_members(void)
{
    return {{"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"},
            {"processing/app/Base.class", "\xca\xfe\xba\xbe original Base"},
            {"processing/app/Editor.class", "\xca\xfe\xba\xbe original Editor"},
            {"processing/app/Sketch.class", "\xca\xfe\xba\xbe original Sketch"}};
}

void write_jar(const std::string &path, const std::map<std::string, std::string> &members)
{
    make_dirs(path.substr(0, path.rfind('/')));
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto &member : members) {
        zip_source_t *source = zip_source_buffer(archive, member.second.data(), member.second.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, member.first.c_str(), source, 0), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

ChildResult parse_child(const std::string &output)
{
    ChildResult r;
    size_t bar = output.find('|');
    if (bar == std::string::npos || sscanf(output.c_str(), "%d %d", &r.result, &r.hint) != 2) {
        ADD_FAILURE() << "unexpected child output: " << output;
        return r;
    }
    r.message = output.substr(bar + 1);
    return r;
}

std::string replace_all(std::string text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

#ifndef _WIN32
// Runs `step` in a child whose file size limit is `limit` bytes, so a write
// beyond it fails for real, as on a full disk; returns "<result>|<error_text>".
// (No fork on Windows: the tests that use it stay on Linux.)
std::string with_file_size_limit(unsigned long long limit, const std::function<int()> &step)
{
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {(rlim_t)limit, (rlim_t)limit};
        setrlimit(RLIMIT_FSIZE, &rl);
        int result = step();
        dprintf(fds[1], "%d|%s", result, error_text);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[1024];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, (size_t)n);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return out;
}
#endif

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
