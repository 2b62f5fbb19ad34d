// The boards.txt merge against the fixture payload: the merged text for
// each kind of old file, repeated merges, and real write failures.
#include "tests/install/test_support.h"

#include "detect/detect.h"
#include "install/install_internal.h"
#include "payload/payload.h"

#include <gtest/gtest.h>

#include <stdio.h>
#ifndef CORVEXA_TEST_NO_PROGRAMS
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <string>

using namespace test_support;

namespace {

// ------------------------------------------------------------ boards merge

const char menu_lines[] = "menu.cpu=Processor\nmenu.speed=CPU Speed\nmenu.keys=Keyboard Layout\n\n\n\n";

struct MergeCase {
    const char *what;
    bool exists;
    std::string old_text;
    std::string want_before_entry; // the result is this + the entry
};

void PrintTo(const MergeCase &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

class BoardsMerge : public Scratch, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(BoardsMerge, Table)
{
    const MergeCase &c = GetParam();
    std::string folder = dir + "/ide/";
    recognise_fixture_folder(folder, "0022");
    std::string target = folder + "hardware/mirubo/boards.txt";
    if (c.exists) {
        make_dirs(folder + "hardware/mirubo");
        write_file(target, c.old_text);
    }
    ASSERT_EQ(merge_boards_txt(folder.c_str(), payload_index("0022/boards.txt")), 0) << error_text;
    std::string want = c.want_before_entry + payload_bytes("0022/boards.txt");
    std::string got = read_file(target);
    EXPECT_EQ(got, want) << c.what << "\n  old:  \"" << testing::PrintToString(c.old_text) << "\"";
    auto files = tree_files(folder + "hardware/mirubo");
    EXPECT_EQ(files.size(), 1u) << c.what << ": something beside boards.txt was left";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardsMerge,
    ::testing::Values(
        MergeCase{"no file yet", false, "", ""}, MergeCase{"an empty file", true, "", ""},
        MergeCase{"another board's lines with CR LF", true,
                  "uno.name=Arduino Uno\r\nuno.build.mcu=atmega328p\r\n\r\n",
                  "uno.name=Arduino Uno\r\nuno.build.mcu=atmega328p\r\n\r\n"},
        MergeCase{"a last line without a terminator", true, "uno.name=Uno\nuno.build.f_cpu=16000000L",
                  "uno.name=Uno\nuno.build.f_cpu=16000000L"},
        MergeCase{"LF CR and CR LF pairs", true,
                  "a=1\n\rmirubo1.name=old\r\n\n\r\nmirubo2.name=old\rb=2\r\n\r",
                  "a=1\n\r\n\r\nb=2\r\n\r"},
        MergeCase{"a lone family prefix at the end", true, "a=1\nmirubo", "a=1\n"},
        MergeCase{"comment forms, blanks and letter case", true,
                  "#mirubo2.name=old\n#mirub\n mirubo1.name=kept\nMirubo1.name=kept\nmirub\n#mirubo",
                  "#mirub\n mirubo1.name=kept\nMirubo1.name=kept\nmirub\n"},
        MergeCase{"a file from an earlier installation", true,
                  std::string(menu_lines, sizeof menu_lines - 2) +
                      "mirubo2.name=Mirubo 2.0\nmirubo2.upload.protocol=halfkay\nmirubo2.build.mcu=at90usb1286\n\n"
                      "mirubo1.name=Mirubo 1.0\nmirubo1.build.mcu=atmega32u4\n",
                  std::string(menu_lines)}));

TEST_F(Scratch, MergingTwiceReplacesEveryBoardLine)
{
    std::string folder = dir + "/ide/";
    recognise_fixture_folder(folder, "0022");
    int index = payload_index("0022/boards.txt");
    std::string entry = payload_bytes("0022/boards.txt");
    ASSERT_EQ(merge_boards_txt(folder.c_str(), index), 0);
    EXPECT_EQ(read_file(folder + "hardware/mirubo/boards.txt"), entry);
    ASSERT_EQ(merge_boards_txt(folder.c_str(), index), 0);
    ASSERT_EQ(merge_boards_txt(folder.c_str(), index), 0);
    // The menu and empty lines pile up; each board line is there once.
    EXPECT_EQ(read_file(folder + "hardware/mirubo/boards.txt"),
              std::string(menu_lines) + menu_lines + entry);
}

// An IDE folder of fixture release 0022 below `dir` (`folder`, ending in
// '/') with the folder of its boards.txt (`target`) made.
void boards_txt_folder(const std::string &dir, std::string *folder, std::string *target)
{
    *folder = dir + "/ide/";
    recognise_fixture_folder(*folder, "0022");
    *target = *folder + "hardware/mirubo/boards.txt";
    make_dirs(*folder + "hardware/mirubo");
}

// These cases run the step as another user or under a file size limit,
// which the Windows build of the tests (under Wine: one user, no limits)
// has not.
#ifndef CORVEXA_TEST_NO_PROGRAMS
// Installs the boards.txt entry into `folder` from a child run as the
// unprivileged user (when the tests run as root).
ChildResult merge_as_user(const std::string &dir, const std::string &folder)
{
    return parse_child(run_unprivileged_child(dir, {"entry", folder, "0022/boards.txt"}));
}

// Runs the merge in a child whose file size limit is `limit` bytes, so the
// write of the merged result fails for real; returns the child's message.
std::string merge_with_file_size_limit(const std::string &folder, rlim_t limit)
{
    return with_file_size_limit(
        limit, [&] { return merge_boards_txt(folder.c_str(), find_payload_entry("0022/boards.txt")); });
}

TEST_F(Scratch, FailedMergeWriteLeavesTheOldFileByteIdentical)
{
    std::string folder, target;
    boards_txt_folder(dir, &folder, &target);

    // Small result: it sits in the stream buffer until the flush fails.
    std::string small_old = "uno.name=Arduino Uno\r\nmirubo2.name=old\r\nuno.build.mcu=atmega328p\r\n";
    write_file(target, small_old);
    EXPECT_EQ(merge_with_file_size_limit(folder, 40),
              "-1|Error after writing \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), small_old);
    EXPECT_EQ(tree_files(folder + "hardware/mirubo").size(), 1u) << "the temporary file was left behind";

    // Large result: the one write request itself fails.
    std::string large_old;
    for (int i = 0; i < 2000; ++i) large_old += "uno.menu.cpu.line" + std::to_string(i) + "=x\n";
    write_file(target, large_old);
    EXPECT_EQ(merge_with_file_size_limit(folder, 4096),
              "-1|Error while writing \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), large_old);
    EXPECT_EQ(tree_files(folder + "hardware/mirubo").size(), 1u) << "the temporary file was left behind";
}

TEST_F(Scratch, MergeInReadOnlyDirectoryOrUnreadableFileKeepsTheFile)
{
    std::string folder, target;
    boards_txt_folder(dir, &folder, &target);
    std::string old = "uno.name=Arduino Uno\nmirubo1.name=old\n";
    write_file(target, old);
    chmod(target.c_str(), 0666);
    chmod((folder + "hardware/mirubo").c_str(), 0555);
    ChildResult ro = merge_as_user(dir, folder);
    EXPECT_EQ(ro.result, -1);
    EXPECT_EQ(ro.message, "Unable to write \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), old);

    chmod(target.c_str(), 0);
    ChildResult unreadable = merge_as_user(dir, folder);
    EXPECT_EQ(unreadable.result, -1);
    EXPECT_EQ(unreadable.message, "Unable to read \"hardware/mirubo/boards.txt\".");
    chmod(target.c_str(), 0644);
    EXPECT_EQ(read_file(target), old);
}

TEST_F(Scratch, MergeRefusesAReadOnlyFileAndKeepsTheModeOfAWritableOne)
{
    std::string folder, target;
    boards_txt_folder(dir, &folder, &target);
    std::string old = "uno.name=Arduino Uno\nmirubo1.name=old\n";

    // The merged copy replaces the file by a rename, which a read-only file
    // does not stop on its own; the merge refuses it as an in-place write would.
    write_file(target, old);
    chmod(target.c_str(), 0444);
    chmod((folder + "hardware/mirubo").c_str(), 0777);
    ChildResult ro = merge_as_user(dir, folder);
    EXPECT_EQ(ro.result, -1);
    EXPECT_EQ(ro.message, "Unable to write \"hardware/mirubo/boards.txt\".");
    EXPECT_EQ(read_file(target), old);
    EXPECT_EQ(tree_files(folder + "hardware/mirubo").size(), 1u) << "the temporary file was left behind";
    chmod((folder + "hardware/mirubo").c_str(), 0755);

    chmod(target.c_str(), 0640);
    ASSERT_EQ(merge_boards_txt(folder.c_str(), payload_index("0022/boards.txt")), 0) << error_text;
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the merged boards.txt lost the file's permissions";
    EXPECT_EQ(read_file(target), "uno.name=Arduino Uno\n" + payload_bytes("0022/boards.txt"));
}
#endif

} // namespace
