// Support code shared by the tests of every area: scratch directories,
// whole-file reads and writes, running commands, running a copy of the test
// program as an unprivileged user, reading a ZIP archive back, and driving
// the real window with xdotool while the event loop runs.
#ifndef CORVEXA_TESTS_SUPPORT_TEST_SUPPORT_H
#define CORVEXA_TESTS_SUPPORT_TEST_SUPPORT_H

#include <functional>
#include <map>
#include <string>
#include <vector>

class Fl_Window;

namespace test_support {

// ---- Files and folders ---------------------------------------------------

// Tests work below a fresh directory of their own; mode 0755 so a child run
// as user 65534 can enter it. "/tmp/corvexa-<tag>-XXXXXX"; "" on failure.
std::string make_scratch_dir(const char *tag);

// Tests make folders read-only; this makes them writable again, then
// removes everything below and including `path` ("" and "/" are ignored);
// false when something is left.
bool remove_tree(const std::string &path);

// Tests compare whole files; "" when unreadable (`ok` says which).
std::string read_file(const std::string &path, bool *ok = nullptr);

// Tests set files up in one call; false when the file could not be written.
bool write_file(const std::string &path, const std::string &bytes);

// Tests put files where the program would make the folders; the missing
// folders of `path` are made first.
bool write_file_making_dirs(const std::string &path, const std::string &bytes);

// Tests build folder trees; every missing folder of `path` is made.
bool make_dirs(const std::string &path);

// Tests look for files and links alike: a dangling link exists too (lstat).
bool path_exists(const std::string &path);

// Tests compare folder trees: relative path -> bytes of every regular file
// below `root` (a symbolic link is listed as "->target").
std::map<std::string, std::string> tree_files(const std::string &root);

// The program must read and touch nothing real: HOME is `home`, the XDG
// config folder `config_home`, the XDG data folder below `home`, and the
// stand-in system store and private temporary directory are <root>/system and
// <root>/temp (XDG_RUNTIME_DIR is unset). Nothing is created.
void use_scratch_home(const std::string &root, const std::string &home, const std::string &config_home);

// Tests sort payload names and lines by how they begin and end.
bool starts_with(const std::string &s, const std::string &prefix);
bool ends_with(const std::string &s, const std::string &suffix);

// ---- Commands --------------------------------------------------------------

// Tests put paths into shell commands; this keeps them one word.
std::string shell_quote(const std::string &s);

// Tests run shell pipelines (zip, unzip, cksum); the exit status, -1 when it
// did not exit normally.
int run_shell(const std::string &command);

// Tests compare what a shell pipeline prints; its standard output.
std::string shell_output(const std::string &command);

struct command_result {
    int status;         // exit status, or -1 when it did not run or exit normally
    std::string output; // stdout and stderr together
};

// The one place that starts a child for the helpers here: `argv` in
// `work_dir` (when not empty) with its stdout, and stderr too when
// `with_stderr`, going into a pipe whose reading end is *read_fd. The
// child's pid, -1 when it could not start.
int start_command(const std::vector<std::string> &argv, bool with_stderr, const std::string &work_dir,
                  int *read_fd);

// Everything left to read from `fd`, which is then closed.
std::string read_to_end(int fd);

// Tests run programs with exact arguments, no shell between; in `work_dir`
// when it is not empty.
command_result run_command(const std::vector<std::string> &argv, const std::string &work_dir = "");

// Runs a copy of a test program in a child again: "Suite.Name" of the
// running test, for --gtest_filter.
std::string current_test_name(void);

// Paths that need a user without administrator rights run under user 65534
// with no groups; this is the command prefix that does it.
std::vector<std::string> unprivileged_prefix(void);

// The build tree may lie where user 65534 cannot reach, so this copies the
// running test program into `dir` as `name` (once, mode 0755) and runs the
// copy there with `args`: under user 65534 when `unprivileged`, with the
// environment settings `env` ("NAME=value") added.
command_result run_copy_of_this_program(const std::string &dir, const std::string &name,
                                        const std::vector<std::string> &args, bool unprivileged,
                                        const std::vector<std::string> &env = {});

// ---- The payload table the program is linked with ---------------------------

// Tests compare written files with the entry they came from; the bytes of
// payload entry `name`, "" when the table has no such entry.
std::string payload_entry_bytes(const std::string &name);

// A case that needs a fresh process, or user 65534, runs again as the test
// `test_name` alone in a copy of this program (named `program`) in a scratch
// directory of its own, removed afterwards (a failure when it cannot be).
// The exit status; what the copy printed goes to `output`.
int run_test_in_copy(const char *program, const std::string &test_name, bool unprivileged, std::string *output);

// ---- ZIP archives ------------------------------------------------------------

struct zip_contents {
    bool opened = false;                         // false: not a readable ZIP archive
    std::vector<std::string> names;              // in archive order
    std::map<std::string, std::string> members;  // name -> bytes
    std::string problems;                        // members that could not be read in full
};

// Tests check jars as they were written; every member read back with
// libzip's consistency checks on.
zip_contents read_zip(const std::string &path);

// ---- The real window under Xvfb ------------------------------------------------

// Timeouts in the window tests are measured on a clock that never jumps.
double seconds_now(void);

// Lets the window handle events and redraw for `seconds`.
void pump(double seconds);

// Lets the event loop run until `done` holds or `seconds` pass; `each_turn`
// (if set) runs on every turn, to watch the window as it changes.
bool pump_until(const std::function<bool()> &done, double seconds,
                const std::function<void()> &each_turn = nullptr);

// xdotool runs in a child while this process keeps handling events (menus
// run a loop of their own). Runs `argv`, returns its exit status (-1 when it
// did not exit normally or ran longer than `give_up` seconds) and its stdout.
int run_while_pumping(const std::vector<std::string> &argv, std::string *output = nullptr,
                      double give_up = 60, const std::function<void()> &each_turn = nullptr);

// The window's X id as xdotool takes it.
std::string window_id(Fl_Window *window);

// A real pointer click (`count` clicks 80 ms apart) at window-relative x, y,
// made by xdotool while the event loop runs; true when xdotool succeeded.
bool click_in_window(Fl_Window *window, int x, int y, int count = 1,
                     const std::function<void()> &each_turn = nullptr);

} // namespace test_support

#endif
