// Opening a directory as recognition's "dir:" does, on the host: what opens,
// what does not, and that nothing waits on a FIFO.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// Builds one small tree of a directory, a file, a FIFO and two symbolic links, then asks
// platform_path_opens_as_directory about paths in it. The tree is made once before the first case
// and shared through the static root, so a case must leave it unchanged. It is taken down after
// the last one.
struct open_case {
    const char *name;
    const char *path;  // below the scratch folder
    int opens;
};

void PrintTo(const open_case &c, std::ostream *os) { *os << c.name; }

class OpensAsDirectory : public ::testing::TestWithParam<open_case> {
protected:
    static std::string root;
    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/corvexa-dir-open-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        // mkdtemp has replaced the X's in place, so tmpl now holds the real name.
        root = tmpl;
        ASSERT_EQ(mkdir((root + "/dir").c_str(), 0755), 0);
        int fd = open((root + "/file").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        close(fd);
        // Nobody ever writes to this FIFO, so a plain blocking open for reading would hang the
        // test instead of failing it.
        ASSERT_EQ(mkfifo((root + "/fifo").c_str(), 0644), 0);
        ASSERT_EQ(symlink((root + "/dir").c_str(), (root + "/link-to-dir").c_str()), 0);
        ASSERT_EQ(symlink((root + "/file").c_str(), (root + "/link-to-file").c_str()), 0);
    }
    static void TearDownTestSuite()
    {
        // rmdir takes only empty directories, so the entries go first; unlink removes a link
        // itself and not its target.
        for (const char *name : {"link-to-file", "link-to-dir", "fifo", "file"})
            unlink((root + "/" + name).c_str());
        rmdir((root + "/dir").c_str());
        rmdir(root.c_str());
    }
};
std::string OpensAsDirectory::root;

TEST_P(OpensAsDirectory, AsRecognitionNeedsIt)
{
    const open_case &c = GetParam();
    // The empty path is passed on as it is; joined to root it would name the scratch folder, which
    // does open.
    std::string path = c.path[0] ? root + "/" + c.path : "";
    EXPECT_EQ(platform_path_opens_as_directory(path.c_str()), c.opens) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpensAsDirectory,
    ::testing::Values(open_case{"directory", "dir", 1}, open_case{"directory_with_slash", "dir/", 1},
                      open_case{"link_to_a_directory", "link-to-dir", 1}, open_case{"file", "file", 0},
                      open_case{"file_with_slash", "file/", 0}, open_case{"link_to_a_file", "link-to-file", 0},
                      open_case{"fifo", "fifo", 0}, open_case{"missing", "gone", 0}, open_case{"empty_path", "", 0}),
    [](const ::testing::TestParamInfo<open_case> &i) { return std::string(i.param.name); });

}  // namespace
