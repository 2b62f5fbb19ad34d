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
#include <aclapi.h>
#include <sddl.h>

#include <stdio.h>

#include <set>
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

// The names that change in `folder` from its start until names() (each file
// made, renamed or deleted there), told by the folder's change notifications.
class FolderWatch {
  public:
    explicit FolderWatch(const std::string &folder) : folder_(folder)
    {
        handle_ =
            CreateFileA(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, NULL);
        overlapped_.hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
        started_ = handle_ != INVALID_HANDLE_VALUE && overlapped_.hEvent && ask();
    }
    ~FolderWatch()
    {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CancelIo(handle_);
            CloseHandle(handle_);
        }
        if (overlapped_.hEvent)
            CloseHandle(overlapped_.hEvent);
    }
    bool started() const { return started_; }
    // Every name changed so far: a file made last marks where they end.
    std::set<std::string> names()
    {
        std::set<std::string> seen;
        const std::string end = "zz-watch-end";
        FILE *f = fopen((folder_ + "\\" + end).c_str(), "wb");
        if (f)
            fclose(f);
        for (int round = 0; round < 100 && !seen.count(end); ++round) {
            if (WaitForSingleObject(overlapped_.hEvent, 5000) != WAIT_OBJECT_0)
                break;
            DWORD got = 0;
            if (!GetOverlappedResult(handle_, &overlapped_, &got, FALSE) || got == 0)
                break;
            for (const BYTE *at = (const BYTE *)buffer_;;) {
                const FILE_NOTIFY_INFORMATION *n = (const FILE_NOTIFY_INFORMATION *)at;
                char name[MAX_PATH] = {0};
                WideCharToMultiByte(CP_ACP, 0, n->FileName, (int)(n->FileNameLength / sizeof(WCHAR)), name,
                                    sizeof name - 1, NULL, NULL);
                seen.insert(name);
                if (!n->NextEntryOffset)
                    break;
                at += n->NextEntryOffset;
            }
            ResetEvent(overlapped_.hEvent);
            if (!seen.count(end) && !ask())
                break;
        }
        DeleteFileA((folder_ + "\\" + end).c_str());
        EXPECT_TRUE(seen.count(end)) << "the folder's changes were not all told";
        seen.erase(end);
        return seen;
    }

  private:
    bool ask()
    {
        return ReadDirectoryChangesW(handle_, buffer_, sizeof buffer_, FALSE, FILE_NOTIFY_CHANGE_FILE_NAME, NULL,
                                     &overlapped_, NULL) != 0;
    }
    std::string folder_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped_ = {};
    DWORD buffer_[16384];
    bool started_ = false;
};

// A file replaced again and again (the jar, once per member): the first
// replace is the system's ReplaceFile, the next ones over the file it left
// rename the new file over it. Each ends as one ReplaceFile would: the same
// owner, group, access list and attributes. Anything else at the name goes
// through ReplaceFile.
class RepeatedReplace : public HeldLevel {
  public:
    using HeldLevel::make;
    using HeldLevel::path;
    using HeldLevel::read;
    HANDLE open_elsewhere = INVALID_HANDLE_VALUE;
    void let_go()
    {
        if (open_elsewhere != INVALID_HANDLE_VALUE)
            CloseHandle(open_elsewhere);
        open_elsewhere = INVALID_HANDLE_VALUE;
    }

  protected:
    // Owner, group and access list as text; the attributes.
    static std::string security(const std::string &file)
    {
        PSECURITY_DESCRIPTOR descriptor = NULL;
        const SECURITY_INFORMATION what =
            OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
        if (GetNamedSecurityInfoA(file.c_str(), SE_FILE_OBJECT, what, NULL, NULL, NULL, NULL, &descriptor) !=
            ERROR_SUCCESS)
            return "<none>";
        char *text = NULL;
        std::string out = "<unreadable>";
        if (ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1, what, &text, NULL)) {
            out = text;
            LocalFree(text);
        }
        LocalFree(descriptor);
        return out;
    }
    // A jar of the user's own, not as a new file of the folder would be:
    // an access list of its own (everyone may change it), hidden.
    void users_jar(const char *name, const char *text)
    {
        make(name, text);
        PSECURITY_DESCRIPTOR descriptor = NULL;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;WD)", SDDL_REVISION_1,
                                                                         &descriptor, NULL));
        BOOL present = FALSE, defaulted = FALSE;
        PACL list = NULL;
        ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted));
        std::string file = path(name);
        EXPECT_EQ(SetNamedSecurityInfoA(&file[0], SE_FILE_OBJECT,
                                        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, NULL, NULL,
                                        list, NULL),
                  (DWORD)ERROR_SUCCESS);
        LocalFree(descriptor);
        ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    }
    // One commit of `text` to `name` as the engine makes it: a temporary
    // that takes the file's read-only attribute, renamed over it, then asked
    // which file is there. `went_aside` says whether the system put the old
    // file aside under a name of its own to replace it (ReplaceFile does
    // under Wine; a rename over it does not). 1 when it landed.
    int commit(const char *name, const char *text, bool *went_aside = nullptr)
    {
        char temp[MAX_PATH];
        FILE *f = platform_dir_create_temp(dir, name, temp, sizeof temp);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        fputs(text, f);
        struct platform_file_id wrote, landed;
        EXPECT_EQ(platform_dir_take_access(dir, name, temp, f), 1);
        EXPECT_EQ(platform_file_id_of(f, &wrote), 1);
        fclose(f);
        FolderWatch watch(root);
        EXPECT_TRUE(watch.started());
        int replaced = platform_dir_replace(dir, temp, name);
        std::set<std::string> names = watch.names();
        if (went_aside) {
            names.erase(temp);
            names.erase(name);
            *went_aside = !names.empty();
        }
        if (!replaced) {
            platform_dir_remove(dir, temp);
            return 0;
        }
        EXPECT_EQ(platform_dir_entry_id(dir, name, &landed), 1);
        EXPECT_EQ(landed.index, wrote.index);
        platform_file_id_release(&wrote);
        return 1;
    }
    // What one ReplaceFile gives a temporary made as commit() makes it,
    // over a file made by `setup` at `name`.
    template <typename Setup> std::string one_replace_file(const char *name, Setup setup)
    {
        setup(name);
        char temp[MAX_PATH];
        FILE *f = platform_dir_create_temp(dir, name, temp, sizeof temp);
        EXPECT_NE(f, nullptr);
        if (!f)
            return "";
        fputs("reference", f);
        EXPECT_EQ(platform_dir_take_access(dir, name, temp, f), 1);
        fclose(f);
        EXPECT_TRUE(
            ReplaceFileA(path(name).c_str(), path(temp).c_str(), NULL, REPLACEFILE_IGNORE_MERGE_ERRORS, NULL, NULL))
            << GetLastError();
        return state(name);
    }
    std::string state(const char *name) const
    {
        char attributes[16];
        snprintf(attributes, sizeof attributes, "%lx", (unsigned long)GetFileAttributesA(path(name).c_str()));
        return security(path(name)) + " attributes " + attributes;
    }
    // The files of the folder, by name.
    std::set<std::string> files() const
    {
        std::set<std::string> out;
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((root + "\\*").c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            return out;
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                out.insert(data.cFileName);
        } while (FindNextFileA(find, &data));
        FindClose(find);
        return out;
    }
};

TEST_F(RepeatedReplace, EachReplaceAfterTheFirstIsARenameThatEndsAsOneReplaceFile)
{
    std::string expected = one_replace_file("ref.jar", [this](const char *name) { users_jar(name, "user's"); });
    users_jar("pde.jar", "user's");
    ASSERT_NE(state("pde.jar"), expected) << "the user's jar is no different from what a replace gives";
    for (int i = 0; i < 5; ++i) {
        std::string text = "commit " + std::to_string(i);
        bool went_aside = false;
        ASSERT_EQ(commit("pde.jar", text.c_str(), &went_aside), 1) << i;
        // The user's own file is replaced by the system; the run's own by a rename.
        EXPECT_EQ(went_aside, i == 0) << i;
        EXPECT_EQ(read("pde.jar"), text);
        EXPECT_EQ(state("pde.jar"), expected) << i;
    }
    EXPECT_EQ(files(), (std::set<std::string>{"pde.jar", "ref.jar"}));
    // A name with a short name of its own elsewhere is left to ReplaceFile,
    // which keeps that short name.
    make("programmers.txt", "user's");
    for (int i = 0; i < 2; ++i) {
        bool went_aside = false;
        ASSERT_EQ(commit("programmers.txt", "ours", &went_aside), 1);
        EXPECT_TRUE(went_aside) << i;
    }
}

// What the folder's owner (or anyone) does to the file at the name between two
// replaces; each is then replaced as ReplaceFile replaces it (the end as that
// of one ReplaceFile over a file changed the same way), or refused as it
// refuses it.
TEST_F(RepeatedReplace, AFileChangedOrSwappedBetweenTwoReplacesGoesThroughReplaceFile)
{
    struct Case {
        const char *what;
        void (*change)(RepeatedReplace *, const char *name);
        bool replaced;
    };
    static const Case cases[] = {
        {"another file put at the name, the run's own moved away",
         [](RepeatedReplace *t, const char *name) {
             ASSERT_TRUE(MoveFileA(t->path(name).c_str(), (t->path(name) + ".moved").c_str())) << GetLastError();
             t->make(name, "theirs");
         },
         true},
        {"its access list changed",
         [](RepeatedReplace *t, const char *name) {
             std::string file = t->path(name);
             PSECURITY_DESCRIPTOR descriptor = NULL;
             ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;WD)", SDDL_REVISION_1,
                                                                              &descriptor, NULL));
             BOOL present = FALSE, defaulted = FALSE;
             PACL list = NULL;
             ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted));
             EXPECT_EQ(SetNamedSecurityInfoA(&file[0], SE_FILE_OBJECT,
                                             DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, NULL,
                                             NULL, list, NULL),
                       (DWORD)ERROR_SUCCESS);
             LocalFree(descriptor);
         },
         true},
        {"made hidden",
         [](RepeatedReplace *t, const char *name) {
             ASSERT_TRUE(SetFileAttributesA(t->path(name).c_str(), FILE_ATTRIBUTE_HIDDEN));
         },
         true},
        // The system renames over no file that is open: ReplaceFile can.
        {"held open by someone else, who lets it be deleted",
         [](RepeatedReplace *t, const char *name) {
             t->open_elsewhere =
                 CreateFileA(t->path(name).c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING, 0, NULL);
             ASSERT_NE(t->open_elsewhere, INVALID_HANDLE_VALUE);
         },
         true},
        // ReplaceFile refuses a read-only file; a rename over it would not.
        {"made read-only",
         [](RepeatedReplace *t, const char *name) {
             ASSERT_TRUE(SetFileAttributesA(t->path(name).c_str(), FILE_ATTRIBUTE_READONLY));
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const char *name = "pde.jar";
        std::string expected;
        if (c.replaced) {
            expected = one_replace_file("ref.jar", [this, &c](const char *n) {
                make(n, "user's");
                c.change(this, n);
            });
            let_go();
        }
        make(name, "user's");
        ASSERT_EQ(commit(name, "first"), 1);
        ASSERT_EQ(commit(name, "second"), 1);
        c.change(this, name);
        std::string before = read(name);
        bool went_aside = false;
        int replaced = commit(name, "third", &went_aside);
        let_go();
        EXPECT_EQ(replaced, c.replaced ? 1 : 0);
        EXPECT_EQ(read(name), c.replaced ? "third" : before);
        if (c.replaced) {
            EXPECT_TRUE(went_aside) << "not replaced by ReplaceFile";
            EXPECT_EQ(state(name), expected);
            // And then the run's own file is renamed over again.
            ASSERT_EQ(commit(name, "fourth", &went_aside), 1);
            EXPECT_FALSE(went_aside);
            EXPECT_EQ(state(name), expected);
        }
        for (const std::string &file : files()) {
            SetFileAttributesA(path(file.c_str()).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path(file.c_str()).c_str());
        }
        EXPECT_EQ(files(), std::set<std::string>());
    }
}

TEST_F(RepeatedReplace, AFileWithAStreamOfItsOwnGoesThroughReplaceFile)
{
    char volume[MAX_PATH];
    DWORD flags = 0;
    ASSERT_TRUE(GetVolumePathNameA(root.c_str(), volume, sizeof volume));
    ASSERT_TRUE(GetVolumeInformationA(volume, NULL, 0, NULL, NULL, &flags, NULL, 0));
    if (!(flags & FILE_NAMED_STREAMS))
        GTEST_SKIP() << "this file system keeps no named streams (Wine's does not: a name with a colon is a file "
                        "of its own there)";
    make("pde.jar", "user's");
    ASSERT_EQ(commit("pde.jar", "first"), 1);
    // The mark of a download, put on the run's own file between two replaces.
    FILE *f = fopen(path("pde.jar:Zone.Identifier").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("[ZoneTransfer]\r\nZoneId=3\r\n", f);
    fclose(f);
    bool went_aside = false;
    ASSERT_EQ(commit("pde.jar", "second", &went_aside), 1);
    EXPECT_TRUE(went_aside);
    f = fopen(path("pde.jar:Zone.Identifier").c_str(), "rb");
    EXPECT_NE(f, nullptr) << "the stream was not kept";
    if (f)
        fclose(f);
}

} // namespace
