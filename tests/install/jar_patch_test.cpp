// Jar patching on a sample IDE folder's real jar: replacing and adding
// members, and the refusals that must leave the jar as it was.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

using namespace test_support;

namespace {

// ------------------------------------------------------------ jar patching

// A sample IDE folder (with its real ~1 MB jar) that the fixture's release
// 0022 recognises.
class SampleJar : public Scratch {
protected:
    void SetUp() override
    {
        Scratch::SetUp();
        folder = dir + "/ide/";
        ASSERT_EQ(make_sample_ide(folder.c_str(), "0022"), 0) << sample_ide_error();
        recognise_fixture_folder(folder, "0022");
        jar = folder + "lib/pde.jar";
    }
    int patch(const char *member)
    {
        std::string entry = std::string("0022/WINDOWS/") + member;
        return patch_jar_member(folder.c_str(), member, payload_index(entry.c_str()));
    }
    std::string folder, jar;
};

void expect_archive_tools_accept(const std::string &jar)
{
#ifdef CORVEXA_TEST_NO_PROGRAMS
    // Without programs to start (the Windows build, under Wine), libzip's
    // consistency check reads every member back; the walks under Wine check
    // the installed jar with unzip -t.
    zip_contents zip = read_zip(jar);
    EXPECT_TRUE(zip.opened) << jar << " is no readable archive";
    EXPECT_EQ(zip.problems, "");
    return;
#endif
    command_result unzip = run_command({"unzip", "-tq", jar});
    EXPECT_EQ(unzip.status, 0) << unzip.output;
    if (run_command({"sh", "-c", "command -v jar"}).status != 0) {
        printf("note: no jar tool on PATH; the jar tf check is skipped\n");
        return;
    }
    command_result list = run_command({"jar", "tf", jar});
    EXPECT_EQ(list.status, 0) << list.output;
}

TEST_F(SampleJar, ReplacingKeepsOneMemberOfThatName)
{
    zip_contents before = read_zip(jar);
    ASSERT_TRUE(before.opened);
    ASSERT_EQ(before.members.count("processing/app/Base.class"), 1u);
    ASSERT_EQ(patch("processing/app/Base.class"), 0) << error_text;
    zip_contents after = read_zip(jar);
    ASSERT_TRUE(after.opened) << "the jar no longer passes the consistency check";
    EXPECT_EQ(std::count(after.names.begin(), after.names.end(), "processing/app/Base.class"), 1);
    EXPECT_EQ(after.members["processing/app/Base.class"], payload_bytes("0022/WINDOWS/processing/app/Base.class"));
    EXPECT_EQ(after.names.size(), before.names.size());
    for (const auto &member : before.members) {
        if (member.first != "processing/app/Base.class") {
            EXPECT_EQ(after.members[member.first], member.second) << member.first << " changed";
        }
    }
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, AddingKeepsThePackagePath)
{
    zip_contents before = read_zip(jar);
    ASSERT_EQ(before.members.count("processing/mirubo/Loader.class"), 0u);
    ASSERT_EQ(patch("processing/mirubo/Loader.class"), 0) << error_text;
    ASSERT_EQ(patch("processing/app/Editor$SerialMenuListener.class"), 0) << error_text;
    zip_contents after = read_zip(jar);
    EXPECT_EQ(after.members["processing/mirubo/Loader.class"],
              payload_bytes("0022/WINDOWS/processing/mirubo/Loader.class"));
    EXPECT_EQ(after.members["processing/app/Editor$SerialMenuListener.class"],
              payload_bytes("0022/WINDOWS/processing/app/Editor$SerialMenuListener.class"));
    EXPECT_EQ(after.names.size(), before.names.size() + (before.members.count("processing/app/Editor$SerialMenuListener.class") ? 1 : 2));
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, NameComparisonIsCaseSensitive)
{
    std::string original = read_zip(jar).members["processing/app/Base.class"];
    ASSERT_EQ(patch("processing/app/base.class"), 0) << error_text;
    zip_contents after = read_zip(jar);
    EXPECT_EQ(after.members["processing/app/base.class"], payload_bytes("0022/WINDOWS/processing/app/base.class"));
    EXPECT_EQ(after.members["processing/app/Base.class"], original) << "the member in other letter case was touched";
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, MissingOrBrokenJarCannotBeOpened)
{
    std::remove(jar.c_str());
    EXPECT_EQ(patch("processing/app/Base.class"), -1);
    EXPECT_STREQ(error_text, "Unable to open file \"lib/pde.jar\".");
    EXPECT_FALSE(path_exists(jar)) << "a missing jar was created";

    write_file(jar, "this is not a zip archive\n");
    EXPECT_EQ(patch("processing/app/Base.class"), -1);
    EXPECT_STREQ(error_text, "Unable to open file \"lib/pde.jar\".");
    EXPECT_EQ(read_file(jar), "this is not a zip archive\n");
}

// These cases run the step as another user, which the Windows build of
// the tests (under Wine: one user) has not.
#ifndef CORVEXA_TEST_NO_PROGRAMS
TEST_F(SampleJar, FailedCommitLeavesTheJarAndEarlierMembers)
{
    ASSERT_EQ(patch("processing/app/Base.class"), 0) << error_text; // committed before
    std::string committed = read_file(jar);
    std::set<std::string> lib_before;
    for (const auto &f : tree_files(folder + "lib")) lib_before.insert(f.first);
    chmod(jar.c_str(), 0666);
    chmod((folder + "lib").c_str(), 0555);

    ChildResult replace = parse_child(
        run_unprivileged_child(dir, {"entry", folder, "0022/WINDOWS/processing/app/Editor.class"}));
    EXPECT_EQ(replace.result, -1);
    EXPECT_EQ(replace.hint, 1) << "a jar class failure brings the anti-virus advice";
    EXPECT_EQ(replace.message,
              "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Editor.class\".");
    ChildResult add = parse_child(
        run_unprivileged_child(dir, {"entry", folder, "0022/WINDOWS/processing/mirubo/Loader.class"}));
    EXPECT_EQ(add.result, -1);
    EXPECT_EQ(add.message,
              "Unable to write changes to \"lib/pde.jar\", adding object \"processing/mirubo/Loader.class\".");

    EXPECT_EQ(read_file(jar), committed) << "the failed commit changed the jar";
    EXPECT_EQ(read_zip(jar).members["processing/app/Base.class"],
              payload_bytes("0022/WINDOWS/processing/app/Base.class"));
    std::set<std::string> after;
    for (const auto &f : tree_files(folder + "lib")) after.insert(f.first);
    EXPECT_EQ(after, lib_before) << "the failed commit left files in lib/";
    expect_archive_tools_accept(jar);
}

TEST_F(SampleJar, ReadOnlyJarIsNotReplaced)
{
    // The commit renames a new archive over the jar, which the jar's own
    // read-only mode does not stop; the patching must refuse it.
    std::string original = read_file(jar);
    struct stat st;
    ASSERT_EQ(stat(jar.c_str(), &st), 0);
    const uid_t owner = st.st_uid;
    chmod(jar.c_str(), 0444);
    chmod((folder + "lib").c_str(), 0777);
    ChildResult r = parse_child(
        run_unprivileged_child(dir, {"entry", folder, "0022/WINDOWS/processing/app/Editor.class"}));
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.hint, 1);
    EXPECT_EQ(r.message,
              "Unable to write changes to \"lib/pde.jar\", replacing object \"processing/app/Editor.class\".");
    EXPECT_EQ(read_file(jar), original) << "the read-only jar was rewritten";
    ASSERT_EQ(stat(jar.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // As root the child installs as another user, whose replacement would
    // carry that user as owner; as anyone else both are the same user.
    EXPECT_EQ(st.st_uid, owner) << "the jar was replaced by a file of the installing user";
    EXPECT_EQ(tree_files(folder + "lib").count("pde.jar"), 1u);
    chmod((folder + "lib").c_str(), 0755);
}
#endif

} // namespace
