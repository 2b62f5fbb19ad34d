/*
 * Gives tests throwaway folders, whole-file reads and writes, child processes, and ZIP archives
 * they can inspect or change. Programs run without a shell start in start_command, which hands
 * back a pid and a pipe; run_command drains the pipe and then collects the exit status, and the
 * helpers that rerun a test in a copy of this program build on that. Errors come back as false, an
 * empty string or -1, so callers have to test the result. use_scratch_home changes the environment
 * of the whole process, so it has to run before the code or the children that read those
 * variables.
 */
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#ifdef _WIN32
// The tests built for Windows run under Wine without fork, exec, setpriv or
// a POSIX shell: the helpers that start programs say so and fail there, and
// only tests that need none of them are built for Windows (tests/wine/).
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace test_support {

#ifdef _WIN32
std::string make_scratch_dir(const char *tag)
{
    // The counter keeps names apart within this process and the process id keeps them apart
    // between processes: tag "ui" in process 1234 first tries corvexa-ui-1234-1.
    static unsigned counter;
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error)
        return "";
    for (int attempt = 0; attempt < 100; attempt++) {
        fs::path dir = base / (std::string("corvexa-") + tag + "-" + std::to_string(_getpid()) + "-" +
                               std::to_string(++counter));
        // create_directory returns false without an error when the folder already exists, so a
        // leftover folder is never reused; the next number is tried instead, up to 100 times.
        if (fs::create_directory(dir, error) && !error)
            return dir.generic_string();
    }
    return "";
}

bool remove_tree(const std::string &path)
{
    // An empty path or the root would turn a failed make_scratch_dir into a removal far outside
    // the scratch area.
    if (path.empty() || path == "/")
        return false;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(path, error); !error && it != fs::end(it);
         it.increment(error))
        fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, error);
    // Removal comes last because a read-only attribute, cleared in the loop above, would stop a
    // file from being deleted here.
    fs::remove_all(path, error);
    return !path_exists(path);
}
#else
std::string make_scratch_dir(const char *tag)
{
    std::string pattern = std::string("/tmp/corvexa-") + tag + "-XXXXXX";
    // mkdtemp replaces the six X in the string's own buffer, so pattern then holds the real name.
    // It creates the folder with mode 0700, which is why the chmod has to follow.
    if (!mkdtemp(&pattern[0]) || chmod(pattern.c_str(), 0755) != 0)
        return "";
    return pattern;
}

bool remove_tree(const std::string &path)
{
    if (path.empty() || path == "/")
        return false;
    std::error_code error;
    struct stat st;
    // The top folder must be readable before the iterator can open it. lstat keeps a link given as
    // the path from having its target's mode changed.
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        chmod(path.c_str(), 0755);
    for (auto it = fs::recursive_directory_iterator(path, error); !error && it != fs::end(it);
         it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error))
            chmod(it->path().c_str(), 0755);
    fs::remove_all(path, error);
    return !path_exists(path);
}
#endif

std::string read_file(const std::string &path, bool *ok)
{
    std::ifstream in(path, std::ios::binary);
    // The flag is taken right after opening, so an empty file gives "" with ok true, while a
    // missing one gives "" with ok false.
    if (ok)
        *ok = (bool)in;
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Without the flush, a write error such as a full disk could surface in the destructor, after
    // the result had been decided.
    out.flush();
    return (bool)out;
}

bool write_file_making_dirs(const std::string &path, const std::string &bytes)
{
    std::error_code error;
    // The error is not looked at: if the folder is still missing, write_file cannot open its file
    // and returns false.
    fs::create_directories(fs::path(path).parent_path(), error);
    return write_file(path, bytes);
}

bool make_dirs(const std::string &path)
{
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that was already there, so success is judged
    // by the error and by what now stands at the path.
    return !error && fs::is_directory(path, error);
}

bool path_exists(const std::string &path)
{
#ifdef _WIN32
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
#else
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
#endif
}

std::map<std::string, std::string> tree_files(const std::string &root)
{
    // Folders get no entry of their own, so two trees that differ just by an empty folder compare
    // equal. A root that cannot be opened gives an empty map.
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
         it.increment(error)) {
        std::string rel = fs::relative(it->path(), root).generic_string();
        // The link test comes first because is_regular_file follows links and would report a link
        // to a file as that file.
        if (it->is_symlink(error))
            files[rel] = "->" + fs::read_symlink(it->path(), error).string();
        else if (it->is_regular_file(error))
            files[rel] = read_file(it->path().string());
    }
    return files;
}

#ifdef _WIN32
static void setenv(const char *name, const char *value, int)
{
    _putenv_s(name, value);
}

static void unsetenv(const char *name)
{
    // An empty value makes _putenv_s remove the variable.
    _putenv_s(name, "");
}
#endif

// Sets the variables but creates none of the folders they name. XDG_RUNTIME_DIR gets no scratch
// value, so it is removed to keep the real session's folder out of reach.
void use_scratch_home(const std::string &root, const std::string &home, const std::string &config_home)
{
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config_home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    setenv("CORVEXA_SYSTEM_DIR", (root + "/system").c_str(), 1);
    setenv("CORVEXA_TEMP_DIR", (root + "/temp").c_str(), 1);
}

std::string unbroken(const std::string &text)
{
    std::string out;
    bool blank = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        // A line break straight after '/' vanishes, so "a/\nb" becomes "a/b". With a blank before
        // the break, as in "a/ \nb", the gap is real and the result is "a/ b".
        if (c == '\n' && !out.empty() && out.back() == '/' && !blank)
            continue;
        if (c == ' ' || c == '\n' || c == '\t') {
            blank = true;
            continue;
        }
        // A run of blanks is written when the next visible character arrives, so blanks at the
        // start and end of the text disappear.
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += c;
        // Skipping the second '@' turns "a@@b" into "a@b"; a single '@' stays as it is.
        if (c == '@' && i + 1 < text.size() && text[i + 1] == '@')
            i++;
    }
    return out;
}

bool starts_with(const std::string &s, const std::string &prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool ends_with(const std::string &s, const std::string &suffix)
{
    // The size test must come first, since the subtraction would wrap around for a suffix longer
    // than s.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string shell_quote(const std::string &s)
{
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so each quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

#ifdef _WIN32
int run_shell(const std::string &)
{
    ADD_FAILURE() << "no POSIX shell in the Windows build of the tests";
    return -1;
}

std::string shell_output(const std::string &)
{
    ADD_FAILURE() << "no POSIX shell in the Windows build of the tests";
    return "";
}

int start_command(const std::vector<std::string> &, bool, const std::string &, int *)
{
    ADD_FAILURE() << "the Windows build of the tests starts no programs";
    return -1;
}

std::string read_to_end(int)
{
    return "";
}

// Records no test failure itself, unlike start_command above; the caller sees the -1 and the text.
command_result run_command(const std::vector<std::string> &, const std::string &)
{
    return command_result{-1, "the Windows build of the tests starts no programs"};
}

command_result run_copy_of_this_program(const std::string &, const std::string &,
                                        const std::vector<std::string> &, bool, const std::vector<std::string> &)
{
    return command_result{-1, "the Windows build of the tests starts no programs"};
}
#else
int run_shell(const std::string &command)
{
    int status = system(command.c_str());
    // system returns a wait status, not an exit code, so it has to be unpacked; a shell ended by a
    // signal gives -1.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit status is dropped, so a failed command and one that prints nothing both give "".
std::string shell_output(const std::string &command)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, p)) > 0)
        out.append(chunk, n);
    pclose(p);
    return out;
}

// On success the caller owns both results: it must close *read_fd, which read_to_end does, and
// wait for the pid. A program that cannot be started still yields a valid pid, and shows up as
// exit status 127.
int start_command(const std::vector<std::string> &argv, bool with_stderr, const std::string &work_dir,
                  int *read_fd)
{
    if (argv.empty())
        return -1;
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    // Emptied before fork, so the child does not start with a copy of unwritten text.
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        if (with_stderr)
            dup2(fds[1], 2);
        // Descriptors 1 and 2 now refer to the pipe, so the originals are closed before the new
        // program can inherit them.
        close(fds[0]);
        close(fds[1]);
        if (!work_dir.empty() && chdir(work_dir.c_str()) != 0)
            _exit(127);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached when execvp fails. _exit ends the child without running the exit handlers or
        // flushing the streams it copied from the test program.
        _exit(127);
    }
    // While the parent held this write end open, read_to_end would never see the end of the
    // output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    *read_fd = fds[0];
    return pid;
}

std::string read_to_end(int fd)
{
    std::string out;
    char buffer[4096];
    ssize_t n;
    // Ends when all processes holding the write end have closed it, or on a read error; a
    // background process that kept the child's stdout delays it.
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, (size_t)n);
    close(fd);
    return out;
}

command_result run_command(const std::vector<std::string> &argv, const std::string &work_dir)
{
    command_result result{-1, ""};
    int fd = -1;
    pid_t pid = start_command(argv, true, work_dir, &fd);
    if (pid < 0)
        return result;
    // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
    // would never exit if the parent were already in waitpid.
    result.output = read_to_end(fd);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

#endif

std::string current_test_name(void)
{
    // Google Test gives a null pointer here when no test is running, so this must be called from
    // inside a test.
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

#ifndef _WIN32
// Paths that need a user without administrator rights run as user 65534 with no groups.
static std::vector<std::string> unprivileged_prefix(void)
{
    // setpriv runs the command that follows these options in its own place, so the pid and exit
    // status stay those of the command.
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

command_result run_copy_of_this_program(const std::string &dir, const std::string &name,
                                        const std::vector<std::string> &args, bool unprivileged,
                                        const std::vector<std::string> &env)
{
    // The child changes into dir before it executes this path, so dir should be absolute, as
    // make_scratch_dir's result is.
    std::string copy = dir + "/" + name;
    // A copy left by an earlier call with the same dir and name is used again.
    if (!path_exists(copy)) {
        std::error_code error;
        fs::copy_file("/proc/self/exe", copy, error);
        if (error)
            return command_result{-1, "cannot copy the test program to " + copy + ": " + error.message()};
    }
    chmod(copy.c_str(), 0755);
    std::vector<std::string> argv;
    // The finished command reads: env A=1 setpriv (its options) copy args. Both wrappers are
    // optional and replace themselves with what follows, so run_command sees the copy's own
    // status.
    if (!env.empty()) {
        argv.push_back("env");
        argv.insert(argv.end(), env.begin(), env.end());
    }
    if (unprivileged) {
        std::vector<std::string> prefix = unprivileged_prefix();
        argv.insert(argv.end(), prefix.begin(), prefix.end());
    }
    argv.push_back(copy);
    argv.insert(argv.end(), args.begin(), args.end());
    return run_command(argv, dir);
}
#endif

// `program` serves as both the folder's tag and the copy's file name. `output` must not be null,
// and text already in it is kept.
int run_test_in_copy(const char *program, const std::string &test_name, bool unprivileged, std::string *output)
{
    std::string dir = make_scratch_dir(program);
    if (dir.empty())
        return -1;
    command_result run = run_copy_of_this_program(dir, program, {"--gtest_filter=" + test_name}, unprivileged);
    output->append(run.output);
    // A folder that stays behind fails the calling test, but the copy's own status is still
    // returned.
    if (!remove_tree(dir))
        ADD_FAILURE() << "could not remove " << dir;
    return run.status;
}

zip_contents read_zip(const std::string &path)
{
    zip_contents zip;
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!archive)
        return zip;
    zip.opened = true;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, (zip_uint64_t)i, 0, &st) != 0) {
            zip.problems += "cannot read member " + std::to_string(i) + "\n";
            continue;
        }
        std::string bytes(st.size, '\0');
        zip_file_t *file = zip_fopen_index(archive, (zip_uint64_t)i, 0);
        // Starting at -1 makes a member that cannot be opened count as a short read, even when its
        // size is 0. An empty member that opens skips the read and passes with 0 equal to 0.
        zip_int64_t got = -1;
        if (file) {
            got = st.size ? zip_fread(file, &bytes[0], st.size) : 0;
            zip_fclose(file);
        }
        if (got != (zip_int64_t)st.size)
            zip.problems += std::string("short read of ") + st.name + "\n";
        // A short member is still listed, with its bytes at full length and zeros where nothing
        // was read, so callers should look at problems too.
        zip.names.push_back(st.name);
        zip.members[st.name] = bytes;
    }
    // The archive was only read, so it is dropped without writing anything back.
    zip_discard(archive);
    return zip;
}

bool zip_put_member(const std::string &path, const std::string &member, const std::string &bytes)
{
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), 0, &error);
    if (!archive)
        return false;
    // libzip reads the bytes when it writes the archive, at zip_close.
    zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // On success the archive takes over the source; until then it is this function's to free. The
    // final 0 given to zip_source_buffer leaves the bytes owned by the caller's string.
    if (!source || zip_file_add(archive, member.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        if (source)
            zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

bool zip_remove_member(const std::string &path, const std::string &member)
{
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), 0, &error);
    if (!archive)
        return false;
    zip_int64_t index = zip_name_locate(archive, member.c_str(), 0);
    // zip_delete just marks the member, and the file changes at zip_close. A member that is not
    // there gives false and leaves the archive untouched.
    if (index < 0 || zip_delete(archive, (zip_uint64_t)index) != 0) {
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

bool copy_tree(const std::string &from, const std::string &to)
{
    // File by file: the Windows runtime's recursive fs::copy refuses trees.
    std::error_code error;
    // An existing target returns false without an error, hence both tests. The parent of `to` must
    // already exist.
    if (!fs::create_directory(to, error) || error)
        return false;
    for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::end(it);
         it.increment(error)) {
        fs::path target = fs::path(to) / fs::relative(it->path(), from, error);
        if (error)
            return false;
        // The iterator yields a folder before its contents, so the target's parent is in place by
        // the time a file is copied. A failure part way leaves what was copied so far.
        if (it->is_directory(error))
            fs::create_directory(target, error);
        else
            fs::copy_file(it->path(), target, error);
        if (error)
            return false;
    }
    return !error;
}

} // namespace test_support
