// The criteria text over a sample 0022 IDE folder (so "zipcksum:" lines
// reach a real jar), and over a folder name longer than the criteria's
// folder part, which is cut short.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "detect/detect.h"
#include "fuzz/fuzz_support.h"
#include "tools/sample_ide.h"

namespace {

std::string ide_folder, long_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ide_folder = fuzz_scratch_dir() + "ide/";
    if (make_sample_ide(ide_folder.c_str(), "0022") != 0) fuzz_fail("sample IDE: %s", sample_ide_error());
    long_folder = ide_folder + std::string(800, 'a') + "/";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Criteria name paths below the folder; ".." would let the input point
    // them at any file of this machine (a FIFO somewhere would stop the run).
    for (size_t i = 0; i + 1 < size; ++i)
        if (data[i] == '.' && data[i + 1] == '.') return 0;
    std::vector<unsigned char> text(data, data + size);
    criteria_text_passes(ide_folder.c_str(), text.data(), (uint32_t)text.size());
    criteria_text_passes(long_folder.c_str(), text.data(), (uint32_t)text.size());
    return 0;
}
