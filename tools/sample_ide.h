// Sample Arduino IDE folders for tests, benchmarks and the demo.
//
// make_sample_ide writes an unpacked IDE folder of release 0018, 0021 or 0022
// as it ships: every file and directory the release's recognition data asks
// for, a real lib/pde.jar of about 1 MB holding the release's own
// processing/app/Base.class and Editor.class byte for byte, a stock
// hardware/arduino/boards.txt, keywords, examples and libraries. The output
// depends only on the release, so two runs give identical folders.
#ifndef CORVEXA_TOOLS_SAMPLE_IDE_H
#define CORVEXA_TOOLS_SAMPLE_IDE_H

// Creates `dir` (and its parents) and fills it with the sample folder of
// `release` ("0018", "0021" or "0022"). Existing files of the same names are
// overwritten; nothing else in `dir` is touched. Returns 0, or -1 with a
// message in sample_ide_error().
int make_sample_ide(const char *dir, const char *release);

// The message of the last failed make_sample_ide call.
const char *sample_ide_error(void);

#endif
