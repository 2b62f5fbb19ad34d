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
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string make_scratch_dir(void)
{
    char pattern[] = "/tmp/corvexa-install-test-XXXXXX";
    char *dir = mkdtemp(pattern);
    if (!dir) {
        ADD_FAILURE() << "mkdtemp failed";
        return "/tmp";
    }
    chmod(dir, 0755);
    return dir;
}

void remove_tree(const std::string &path)
{
    std::error_code error;
    // Directories made read-only by a test must be writable again to empty them.
    for (auto it = fs::recursive_directory_iterator(path, error); !error && it != fs::end(it);
         it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error))
            chmod(it->path().c_str(), 0755);
    fs::remove_all(path, error);
}

bool read_file(const std::string &path, std::string *bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream all;
    all << in.rdbuf();
    *bytes = all.str();
    return true;
}

std::string file_bytes(const std::string &path)
{
    std::string bytes;
    read_file(path, &bytes);
    return bytes;
}

bool write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.flush();
    return bool(out);
}

bool path_exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

void make_dirs(const std::string &path)
{
    std::error_code error;
    fs::create_directories(path, error);
}

std::map<std::string, std::string> tree_files(const std::string &root)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
         it.increment(error)) {
        std::string rel = fs::relative(it->path(), root).string();
        if (it->is_symlink(error))
            files[rel] = "->" + fs::read_symlink(it->path(), error).string();
        else if (it->is_regular_file(error))
            files[rel] = file_bytes(it->path().string());
    }
    return files;
}

int payload_index(const char *name)
{
    int index = find_payload_entry(name);
    EXPECT_GE(index, 0) << "payload entry missing: " << name;
    return index;
}

std::string payload_bytes(const char *name)
{
    int index = payload_index(name);
    if (index < 0) return "";
    return std::string((const char *)payload_data[index], payload_sizes[index]);
}

int run_command(const std::vector<std::string> &argv, std::string *output)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return -1;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(pipe_fds[1], 1);
        dup2(pipe_fds[1], 2);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        std::vector<char *> args;
        for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(pipe_fds[1]);
    output->clear();
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) output->append(buffer, (size_t)n);
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool running_as_root(void) { return geteuid() == 0; }

std::string run_unprivileged_child(const std::string &scratch, const std::vector<std::string> &args)
{
    std::string program = scratch + "/child-program";
    if (!path_exists(program)) {
        std::error_code error;
        fs::copy_file("/proc/self/exe", program, error);
        EXPECT_FALSE(error) << "cannot copy the test program: " << error.message();
        chmod(program.c_str(), 0755);
    }
    std::vector<std::string> argv;
    if (running_as_root())
        argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    argv.push_back(program);
    argv.push_back("--child");
    argv.insert(argv.end(), args.begin(), args.end());
    std::string output;
    int status = run_command(argv, &output);
    EXPECT_EQ(status, 0) << "child failed: " << output;
    return output;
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
        result = install_entry(argv[3], find_payload_entry(argv[4]));
    } else {
        fprintf(stderr, "unknown child mode\n");
        return 2;
    }
    printf("%d %d|%s", result, av_hint, error_text);
    return 0;
}
