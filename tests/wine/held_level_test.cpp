// A held folder's calls on Windows, which open relative to the held level's
// handle: a file replaced lands as the one written, and stays the one at its
// name until its identity is asked; the next call on the folder lets it go;
// a file that is there is replaced in place; names that the Win32 calls read
// otherwise (a trailing dot or space) and names too long for a path behave as
// they do by path; levels, kinds, identities and read-only files are told
// as before.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <string>

namespace {

class HeldLevel : public testing::Test {
  protected:
    void SetUp() override
    {
        platform_init();
        char temp[MAX_PATH];
        ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
        // A folder of this run's own: nothing a run before left is in it.
        char name[64];
        snprintf(name, sizeof name, "corvexa-held-level-%lu-%lu", (unsigned long)GetCurrentProcessId(),
                 (unsigned long)GetTickCount());
        root = std::string(temp) + name;
        ASSERT_TRUE(CreateDirectoryA(root.c_str(), NULL)) << GetLastError();
        dir = platform_dir_open(root.c_str());
        ASSERT_NE(dir, nullptr);
    }
    void TearDown() override
    {
        platform_dir_close(dir);
        remove_tree(L"\\\\?\\" + wide(root));
    }
    static std::wstring wide(const std::string &text)
    {
        wchar_t out[MAX_PATH];
        int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, out, MAX_PATH);
        return n > 0 ? std::wstring(out) : std::wstring();
    }
    // The whole tree, by names as they are (a trailing dot included).
    static void remove_tree(const std::wstring &folder)
    {
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = data.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                std::wstring full = folder + L"\\" + name;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    remove_tree(full);
                } else {
                    SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(full.c_str());
                }
            } while (FindNextFileW(find, &data));
            FindClose(find);
        }
        RemoveDirectoryW(folder.c_str());
    }
    std::string path(const char *name) const { return root + "\\" + name; }
    std::string read(const char *name) const
    {
        FILE *f = fopen(path(name).c_str(), "rb");
        if (!f)
            return "<none>";
        char buffer[256];
        size_t n = fread(buffer, 1, sizeof buffer, f);
        fclose(f);
        return std::string(buffer, n);
    }
    void make(const char *name, const char *text, DWORD attributes = 0)
    {
        FILE *f = fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
        if (attributes)
            ASSERT_TRUE(SetFileAttributesA(path(name).c_str(), attributes));
    }
    // A temporary for `name` holding `text`, closed; its identity in `wrote`.
    std::string temporary(const char *name, const char *text, struct platform_file_id *wrote)
    {
        char temp[MAX_PATH];
        FILE *f = platform_dir_create_temp(dir, name, temp, sizeof temp);
        EXPECT_NE(f, nullptr);
        if (!f)
            return "";
        fputs(text, f);
        EXPECT_EQ(platform_dir_take_access(dir, NULL, temp, f), 1);
        EXPECT_EQ(platform_file_id_of(f, wrote), 1);
        fclose(f);
        return temp;
    }
    std::string root;
    platform_dir *dir = nullptr;
};

TEST_F(HeldLevel, AReplacedFileLandsAsTheOneWrittenAndNobodyTakesItUntilAsked)
{
    struct platform_file_id wrote, landed;
    std::string temp = temporary("new.txt", "one", &wrote);
    ASSERT_EQ(platform_dir_replace(dir, temp.c_str(), "new.txt"), 1);
    EXPECT_EQ(GetFileAttributesA(path(temp.c_str()).c_str()), INVALID_FILE_ATTRIBUTES) << "the temporary's name stayed";
    // Until its identity is asked, the file at the name cannot be deleted,
    // renamed away or replaced.
    EXPECT_FALSE(DeleteFileA(path("new.txt").c_str()));
    EXPECT_FALSE(MoveFileExA(path("new.txt").c_str(), path("moved.txt").c_str(), 0));
    make("theirs.txt", "theirs");
    EXPECT_FALSE(MoveFileExA(path("theirs.txt").c_str(), path("new.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    ASSERT_EQ(platform_dir_entry_id(dir, "new.txt", &landed), 1);
    EXPECT_EQ(landed.volume, wrote.volume);
    EXPECT_EQ(landed.index, wrote.index);
    EXPECT_EQ(read("new.txt"), "one");
    // Asked, it is the user's again.
    EXPECT_TRUE(DeleteFileA(path("new.txt").c_str())) << GetLastError();
    platform_file_id_release(&wrote);
}

TEST_F(HeldLevel, TheNextCallOnTheFolderLetsTheReplacedFileGo)
{
    struct platform_file_id wrote, other;
    std::string temp = temporary("a.txt", "one", &wrote);
    ASSERT_EQ(platform_dir_replace(dir, temp.c_str(), "a.txt"), 1);
    // Another name's identity: told by its own open, and the kept handle goes.
    make("b.txt", "b");
    ASSERT_EQ(platform_dir_entry_id(dir, "b.txt", &other), 1);
    EXPECT_NE(other.index, wrote.index);
    EXPECT_TRUE(MoveFileExA(path("a.txt").c_str(), path("c.txt").c_str(), 0)) << GetLastError();
    EXPECT_TRUE(MoveFileExA(path("c.txt").c_str(), path("a.txt").c_str(), 0)) << GetLastError();
    // A write right after a replace.
    temp = temporary("a.txt", "two", &wrote);
    ASSERT_EQ(platform_dir_replace(dir, temp.c_str(), "a.txt"), 1);
    FILE *f = platform_dir_open_for_writing(dir, "a.txt");
    ASSERT_NE(f, nullptr) << GetLastError();
    fputs("three", f);
    fclose(f);
    EXPECT_EQ(read("a.txt"), "three");
    // A removal right after a replace.
    temp = temporary("d.txt", "four", &wrote);
    ASSERT_EQ(platform_dir_replace(dir, temp.c_str(), "d.txt"), 1);
    EXPECT_EQ(platform_dir_remove(dir, "d.txt"), 1) << GetLastError();
    EXPECT_EQ(GetFileAttributesA(path("d.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    // The folder closed right after a replace.
    temp = temporary("e.txt", "five", &wrote);
    ASSERT_EQ(platform_dir_replace(dir, temp.c_str(), "e.txt"), 1);
    platform_dir_close(dir);
    dir = nullptr;
    EXPECT_TRUE(DeleteFileA(path("e.txt").c_str())) << GetLastError();
    platform_file_id_release(&wrote);
}

TEST_F(HeldLevel, AFileThereIsReplacedInPlace)
{
    make("boards.txt", "old");
    struct platform_file_id wrote, landed;
    std::string temp = temporary("boards.txt", "new", &wrote);
    ASSERT_EQ(platform_dir_replace(dir, temp.c_str(), "boards.txt"), 1) << GetLastError();
    ASSERT_EQ(platform_dir_entry_id(dir, "boards.txt", &landed), 1);
    EXPECT_EQ(landed.index, wrote.index);
    EXPECT_EQ(landed.volume, wrote.volume);
    EXPECT_EQ(read("boards.txt"), "new");
    EXPECT_EQ(GetFileAttributesA(path(temp.c_str()).c_str()), INVALID_FILE_ATTRIBUTES);
    // A temporary that is gone is said as missing, and nothing lands.
    EXPECT_EQ(platform_dir_replace(dir, temp.c_str(), "boards.txt"), 0);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_MISSING));
    EXPECT_EQ(platform_dir_replace(dir, temp.c_str(), "fresh.txt"), 0);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_MISSING));
    EXPECT_EQ(GetFileAttributesA(path("fresh.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    platform_file_id_release(&wrote);
}

TEST_F(HeldLevel, NamesTheWin32CallsReadOtherwiseAreReadSo)
{
    // A trailing dot or space is dropped, as by path: the same file.
    FILE *f = platform_dir_open_for_writing(dir, "dotted.");
    ASSERT_NE(f, nullptr);
    fputs("dot", f);
    fclose(f);
    EXPECT_EQ(read("dotted"), "dot");
    f = platform_dir_open_for_reading(dir, "dotted ");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // Letters in either case name the same file, as by path.
    f = platform_dir_open_for_reading(dir, "DOTTED");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // A name that makes the path too long is refused, as by path.
    std::string name(MAX_PATH - root.size() - 1, 'x');
    EXPECT_EQ(platform_dir_open_for_writing(dir, name.c_str()), nullptr);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_NAME_TOO_LONG));
    EXPECT_EQ(platform_dir_open_below(dir, name.c_str(), 1), nullptr);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_NAME_TOO_LONG));
}

TEST_F(HeldLevel, LevelsKindsAndReadOnlyFilesAreToldAsBefore)
{
    make("file.txt", "text");
    make("locked.txt", "mine", FILE_ATTRIBUTE_READONLY);
    // A level made and held; a file or nothing at a level's name.
    platform_dir *sub = platform_dir_open_below(dir, "sub", 0);
    EXPECT_EQ(sub, nullptr);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_MISSING));
    sub = platform_dir_open_below(dir, "sub", 1);
    ASSERT_NE(sub, nullptr);
    FILE *f = platform_dir_open_for_writing(sub, "inner.txt");
    ASSERT_NE(f, nullptr);
    fputs("inner", f);
    fclose(f);
    platform_dir_close(sub);
    EXPECT_EQ(read("sub\\inner.txt"), "inner");
    EXPECT_EQ(platform_dir_open_below(dir, "file.txt", 1), nullptr);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_WRONG_KIND));
    // What stands at a name, opened once.
    FILE *file = nullptr;
    struct platform_entry_info info;
    ASSERT_EQ(platform_dir_open_entry(dir, "none.txt", &file, &info), 1);
    EXPECT_EQ(info.kind, PLATFORM_ENTRY_NONE);
    ASSERT_EQ(platform_dir_open_entry(dir, "sub", &file, &info), 1);
    EXPECT_EQ(info.kind, PLATFORM_ENTRY_DIRECTORY);
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(platform_dir_open_entry(dir, "file.txt", &file, &info), 1);
    EXPECT_EQ(info.kind, PLATFORM_ENTRY_FILE);
    EXPECT_EQ(info.size, 4u);
    ASSERT_NE(file, nullptr);
    char buffer[8] = {0};
    EXPECT_EQ(fread(buffer, 1, sizeof buffer, file), 4u);
    // Its identity, from the stream, is the name's; so is that of a stream
    // opened by the runtime on the same file.
    struct platform_entry_info identity, runtime;
    struct platform_file_id named;
    ASSERT_EQ(platform_file_identity(file, &identity), 1);
    ASSERT_EQ(platform_dir_entry_id(dir, "file.txt", &named), 1);
    EXPECT_EQ(identity.size, 4u);
    EXPECT_EQ(identity.index, named.index);
    EXPECT_EQ(identity.volume, named.volume);
    fclose(file);
    FILE *plain = fopen(path("file.txt").c_str(), "rb");
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(platform_file_identity(plain, &runtime), 1);
    fclose(plain);
    EXPECT_EQ(runtime.index, named.index);
    EXPECT_EQ(runtime.volume, named.volume);
    // A read-only file is not written, nor may it be replaced; a new file
    // is not taken where one is.
    EXPECT_EQ(platform_dir_open_for_writing(dir, "locked.txt"), nullptr);
    EXPECT_TRUE(platform_last_error_is(PLATFORM_FAILURE_ACCESS_DENIED));
    EXPECT_EQ(platform_dir_may_replace(dir, "locked.txt"), 0);
    EXPECT_EQ(platform_dir_may_replace(dir, "file.txt"), 1);
    EXPECT_EQ(read("locked.txt"), "mine");
    // The folder's own kind is no file to write.
    EXPECT_EQ(platform_dir_open_for_writing(dir, "sub"), nullptr);
    // Appending makes the file, then adds to it.
    for (int i = 0; i < 2; ++i) {
        f = platform_dir_open_for_appending(dir, "log.txt");
        ASSERT_NE(f, nullptr);
        fputs("line\n", f);
        fclose(f);
    }
    EXPECT_EQ(read("log.txt"), "line\nline\n");
    // An empty folder goes; a folder with a file does not.
    EXPECT_EQ(platform_dir_remove_empty_folder(dir, "sub"), 0);
    ASSERT_TRUE(DeleteFileA(path("sub\\inner.txt").c_str()));
    EXPECT_EQ(platform_dir_remove_empty_folder(dir, "sub"), 1) << GetLastError();
    EXPECT_EQ(GetFileAttributesA(path("sub").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
