// Helpers shared by the installation engine's tests: scratch folders that an
// unprivileged user can enter, whole-file reads and writes, a listing of a
// folder tree, and running this test program again as a child process.
#ifndef CORVEXA_TESTS_INSTALL_SUPPORT_H
#define CORVEXA_TESTS_INSTALL_SUPPORT_H

#include <map>
#include <string>
#include <vector>

// A fresh directory under /tmp, mode 0755, removed by remove_tree().
std::string make_scratch_dir(void);
void remove_tree(const std::string &path);

bool read_file(const std::string &path, std::string *bytes);
std::string file_bytes(const std::string &path); // "" when unreadable
bool write_file(const std::string &path, const std::string &bytes);
bool path_exists(const std::string &path);
void make_dirs(const std::string &path);

// Relative path -> bytes of every regular file below `root` (symbolic links
// are listed with the bytes "->target").
std::map<std::string, std::string> tree_files(const std::string &root);

// Bytes of payload entry `name`; fails the test when it is absent.
std::string payload_bytes(const char *name);
int payload_index(const char *name);

// Runs `argv` and returns its exit status (-1 when it could not run) and
// everything it wrote to stdout and stderr.
int run_command(const std::vector<std::string> &argv, std::string *output);

// Runs this test program again with "--child" and `args`: under the
// unprivileged user id 65534 when the tests run as root, as the current user
// otherwise. The program is first copied into `scratch` so that user can run
// it wherever the build tree lies. Returns the child's stdout.
std::string run_unprivileged_child(const std::string &scratch, const std::vector<std::string> &args);
bool running_as_root(void);

// Handles "--child ..." when argv asks for it; returns -1 otherwise.
int child_main(int argc, char **argv);

#endif
