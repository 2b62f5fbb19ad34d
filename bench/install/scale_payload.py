#!/usr/bin/env python3
"""A payload of `times` the entries of a payload directory, for the engine's
benchmarks: each entry stays, and `times` - 1 copies of it are added under
names that route the same way (one more folder level before the file's own
name, "bench<k>/"; a tool's name without a folder stays a tool's, the other
names without a folder and a library's picture or description stay what they
are), so each copy is written, patched into the jar or skipped as its
original is. Only the release's boards.txt and keywords.txt, which the layout
finds by their exact names, have copies that are skipped.

    scale_payload.py <payload-dir> <times> <out-dir>

Writes <out-dir>/manifest.txt and <out-dir>/files/; leaves a directory that
is already as it would be written alone."""
import os
import shutil
import sys


# The leading texts of the tools' names (the routing's own list).
TOOL_PREFIXES = ("mirubo_reboot", "mirubo_restart", "mirubo_post_compile", "mirubo_gateway", "volsmith")


def is_tool_name(name):
    return name.startswith(TOOL_PREFIXES) or name in ("mirubo", "mirubo.exe")


def copy_name(name, k):
    folder, slash, last = name.rpartition("/")
    # A library's picture or description (libraries/<file>) stays one:
    # a folder between would make it a library's file.
    if folder == "libraries":
        return "libraries/bench%d_%s" % (k, last)
    if slash:
        return "%s/bench%d/%s" % (folder, k, last)
    # A tool stays a tool; the wizard's own pictures stay its own.
    if is_tool_name(name):
        return "mirubo_gateway_bench%d_%s" % (k, name)
    return "bench%d_%s" % (k, name)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: scale_payload.py <payload-dir> <times> <out-dir>")
    source, times, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(os.path.join(source, "manifest.txt"), encoding="utf-8") as f:
        names = [line.rstrip("\n") for line in f if line.strip()]
    # A copy of a release's criteria or layout is read by neither:
    # recognition and the layout find them by their exact names.
    scaled = []
    for name in names:
        scaled.append((name, name))
        for k in range(1, times):
            scaled.append((copy_name(name, k), name))
    manifest = "".join(new + "\n" for new, _ in scaled)
    manifest_path = os.path.join(out, "manifest.txt")
    if os.path.exists(manifest_path):
        with open(manifest_path, encoding="utf-8") as f:
            if f.read() == manifest:
                return
    shutil.rmtree(out, ignore_errors=True)
    for new, old in scaled:
        target = os.path.join(out, "files", new)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(source, "files", old), target)
    with open(manifest_path, "w", encoding="utf-8") as f:
        f.write(manifest)


if __name__ == "__main__":
    main()
