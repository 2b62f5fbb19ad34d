/*
 * Gives fuzz targets one scratch directory per process, whole-file reads and writes, and a
 * printf-style abort that the other helpers end in when a system call fails.
 */
#include "fuzz/fuzz_support.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string scratch;

void remove_scratch()
{
    // With an error code, a failed removal does not throw filesystem_error out of an exit handler,
    // which would terminate the process.
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

const std::string &fuzz_scratch_dir()
{
    if (scratch.empty()) {
        const char *tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvexa-fuzz-XXXXXX";
        // mkdtemp fills in the X's in place, so it needs the string's own writable buffer.
        if (!mkdtemp(&pattern[0])) fuzz_fail("cannot make a scratch directory from %s", pattern.c_str());
        scratch = pattern + "/";
        // abort() skips atexit handlers, so a run ended by fuzz_fail keeps its directory.
        atexit(remove_scratch);
    }
    return scratch;
}

void fuzz_write_file(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = fopen(path.c_str(), "wb");
    // fclose is checked too, since buffered bytes may fail only when flushed; size 0 passes and
    // leaves an empty file.
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) fuzz_fail("cannot write %s", path.c_str());
}

std::string fuzz_read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) fuzz_fail("cannot read %s", path.c_str());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void fuzz_fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "fuzz target: ");
    vfprintf(stderr, format, args);
    fprintf(stderr, "\n");
    va_end(args);
    abort();
}
