// Shared by the fuzz targets: a scratch directory for the run, removed when
// the fuzzer exits normally (left behind after a crash, for a look at it).
#ifndef CORVEXA_FUZZ_SUPPORT_H
#define CORVEXA_FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>

#include <string>

// The run's scratch directory (made on the first call, under $TMPDIR or
// /tmp), ending in '/'.
const std::string &fuzz_scratch_dir();

// Writes `size` bytes to `path`, replacing what is there; aborts on failure,
// since a target that cannot write its input tests nothing.
void fuzz_write_file(const std::string &path, const uint8_t *data, size_t size);

// The whole file, or aborts.
std::string fuzz_read_file(const std::string &path);

// Stops the run with a message: the target found a wrong result, not a crash.
[[noreturn]] void fuzz_fail(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

#endif
