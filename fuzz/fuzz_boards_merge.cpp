// The boards.txt merge with the input as the existing boards.txt of a
// recognised sample 0022 IDE folder. It must succeed on any writable file,
// and the result must be the input without its Mirubo lines, followed by
// the payload's board definitions.
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include "base/base.h"
#include "detect/detect.h"
#include "fuzz/fuzz_support.h"
#include "install/install_internal.h"
#include "payload/payload.h"
#include "tools/sample_ide.h"

namespace {

std::string folder, boards_path;
int entry_index = -1;

bool dropped(const std::string &line)
{
    return line.compare(0, 6, "mirubo") == 0 || line.compare(0, 7, "#mirubo") == 0;
}

// The input without its Mirubo lines. A line ends after "\n", "\r\n" or a
// lone "\r"; the last one may have no end.
std::string expected_kept(const std::string &old)
{
    std::string kept;
    size_t start = 0;
    while (start < old.size()) {
        size_t end = old.find_first_of("\r\n", start);
        if (end == std::string::npos) end = old.size();
        else if (old[end] == '\r' && end + 1 < old.size() && old[end + 1] == '\n') end += 2;
        else end += 1;
        std::string line = old.substr(start, end - start);
        if (!dropped(line)) kept += line;
        start = end;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = fuzz_scratch_dir() + "ide/";
    if (make_sample_ide(folder.c_str(), "0022") != 0) fuzz_fail("sample IDE: %s", sample_ide_error());
    if (!recognise_folder(folder.c_str())) fuzz_fail("the sample 0022 folder is not recognised");
    entry_index = find_payload_entry("0022/boards.txt");
    const char *subdir = location_value("BOARDS_SUBDIR");
    if (entry_index < 0 || !subdir) fuzz_fail("no boards.txt entry or location for 0022");
    std::string dir = folder + subdir;
    mkdir(dir.c_str(), 0755);
    boards_path = dir + "boards.txt";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_write_file(boards_path, data, size);
    chmod(boards_path.c_str(), 0644);
    if (merge_boards_txt(folder.c_str(), entry_index) != 0) fuzz_fail("merge failed: %s", error_text);
    std::string merged = fuzz_read_file(boards_path);
    std::string want = expected_kept(std::string((const char *)data, size)) +
                       std::string((const char *)payload_data[entry_index], payload_sizes[entry_index]);
    if (merged != want)
        fuzz_fail("merged boards.txt of %zu bytes, wanted %zu bytes", merged.size(), want.size());
    return 0;
}
