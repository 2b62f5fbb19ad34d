// The payload manifest: one entry name per line, each naming a file below
// the payload's files directory. Read by the build-time table writer
// (embed_payload) and by the fuzz target of the same reading.
#ifndef CORVEXA_PAYLOAD_MANIFEST_H
#define CORVEXA_PAYLOAD_MANIFEST_H

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct manifest_entries {
    std::vector<std::string> names;
    std::vector<unsigned long> sizes;
    std::vector<unsigned long long> fingerprints;  // 64-bit FNV-1a of each file's bytes
};

// Reads the manifest's lines from `in` and checks each against `dir` (which
// ends in '/'): a name that breaks the naming rules, a name given twice, or a
// file that is missing, not a regular file, over 4 GB or unreadable is
// reported on `messages` as "<manifest>:<line>: <problem>" and left out.
// The good entries are appended to `out`, in manifest order. Returns the
// number of problems.
int read_manifest(std::istream &in, const std::string &manifest, const std::string &dir,
                  manifest_entries *out, std::ostream &messages);

#endif
