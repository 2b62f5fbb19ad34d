#!/usr/bin/env python3
"""Counts the test cases of one ctest run from CTest's own JUnit report, and
writes the test command's closing lines.

    ctest_counts.py <junit.xml> <reasons-file> <failures-file>

prints "<passed> <failed> <skipped>" and appends one line per skipped case
to <reasons-file> (why it was skipped) and one per failed case to
<failures-file> (its name).

A ctest test is usually one Google Test case, but a test program run whole
holds many: its own summary lines count then. A window test that
tests/with_xvfb.sh could not run counts as one skip with its reason.
Anything else counts by CTest's verdict.

    ctest_counts.py --closing <reasons-file> <failures-file> <passed> <failed> <skipped>
                    <project> <log> "<missing corpora: PNG, INF, both or none>"

prints what was skipped and why (the most common reasons, and how many more
there are), what failed, then the counts, and appends every reason to <log>;
exit status 1 when anything failed.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

XVFB_NOT_RUN = "with_xvfb.sh: not run: "
GTEST_RAN = re.compile(r"^\[==========\] \d+ tests? from .* ran\.", re.M)
GTEST_COUNT = {
    "passed": re.compile(r"^\[  PASSED  \] (\d+) tests?\.", re.M),
    "skipped": re.compile(r"^\[  SKIPPED \] (\d+) tests?,", re.M),
    "failed": re.compile(r"^\[  FAILED  \] (\d+) tests?,", re.M),
}
GTEST_FAILED_NAME = re.compile(r"^\[  FAILED  \] (?!\d+ tests?,)(\S+?),?(?: |$)", re.M)


def gtest_count(kind, output):
    found = GTEST_COUNT[kind].search(output)
    return int(found.group(1)) if found else 0


def skip_reasons(output):
    """The line after each "...: Skipped" line: Google Test's skip message."""
    lines = output.splitlines()
    reasons = []
    for i, line in enumerate(lines):
        if line.endswith(": Skipped"):
            reason = lines[i + 1] if i + 1 < len(lines) else ""
            reasons.append(reason if reason else "(no reason given)")
    return reasons


def count(report):
    passed = failed = skipped = 0
    reasons, failures = [], []
    for case in ET.parse(report).getroot().iter("testcase"):
        name = case.get("name", "")
        output = case.findtext("system-out") or ""
        verdict_passed = case.get("status") == "run" and case.find("failure") is None
        # A case that skipped itself: CTest's skip pattern makes it "notrun".
        verdict_skipped = case.get("status") == "notrun" and case.find("skipped") is not None
        xvfb = [line[len(XVFB_NOT_RUN):] for line in output.splitlines() if line.startswith(XVFB_NOT_RUN)]
        if xvfb:
            skipped += 1
            reasons.append(xvfb[-1])
        elif GTEST_RAN.search(output):
            gp, gs, gf = (gtest_count(k, output) for k in ("passed", "skipped", "failed"))
            passed, skipped, failed = passed + gp, skipped + gs, failed + gf
            reasons += skip_reasons(output)
            failures += GTEST_FAILED_NAME.findall(output)
            if not verdict_passed and not verdict_skipped and gf == 0:
                # A crash at exit, a time-out: the program failed though no case did.
                failed += 1
                failures.append(name)
        elif verdict_skipped:
            skipped += 1
            lines = output.strip().splitlines()
            reasons.append(lines[-1] if lines else "(no reason given)")
        elif verdict_passed:
            passed += 1
        else:
            failed += 1
            failures.append(name)
    return passed, failed, skipped, reasons, failures


CORPUS_SKIP = "not found at ../shared/testdata"
# How many reasons the screen shows; the log has them all.
SHOWN_REASONS = 8
WHY_CORPUS = {
    "PNG INF": "../shared/testdata not found (PNG and INF corpora)",
    "PNG": "../shared/testdata/pngsuite not found (PNG corpus)",
    "INF": "../shared/testdata/inf not found (INF corpus)",
}


def closing(reasons_file, failures_file, passed, failed, skipped, root, log, missing):
    with open(reasons_file) as f:
        # Reasons name paths in full; they read shorter from the project.
        reasons = [line.rstrip("\n").replace(root + "/../shared/testdata", "../shared/testdata") for line in f]
    with open(failures_file) as f:
        failures = sorted({line.rstrip("\n") for line in f})
    corpus_skips = sum(CORPUS_SKIP in r for r in reasons)
    other_skips = skipped - corpus_skips
    if other_skips > 0:
        print("Skipped for other reasons:" if corpus_skips > 0 else "Skipped:")
        counted = {}
        for r in reasons:
            if CORPUS_SKIP not in r:
                counted[r] = counted.get(r, 0) + 1
        ranked = sorted(counted.items(), key=lambda kv: (kv[1], kv[0]), reverse=True)
        for reason, n in ranked[:SHOWN_REASONS]:
            print(f"  {n}: {reason}")
        rest = ranked[SHOWN_REASONS:]
        if rest:
            cases = sum(n for _, n in rest)
            print(f"  ... and {len(rest)} more {'reason' if len(rest) == 1 else 'reasons'} "
                  f"({cases} {'case' if cases == 1 else 'cases'}), all of them at the end of {log}")
    if reasons:
        # Every reason, in the log: the screen shows the most common.
        every = {}
        for r in reasons:
            every[r] = every.get(r, 0) + 1
        with open(log, "a") as f:
            f.write(f"\n==== Skipped, every reason ({len(reasons)} cases)\n")
            for reason, n in sorted(every.items(), key=lambda kv: (kv[1], kv[0]), reverse=True):
                f.write(f"  {n}: {reason}\n")
    if failures:
        print("Failed:")
        for name in failures[:10]:
            print(f"  {name}")
        if len(failures) > 10:
            print(f"  ... and {len(failures) - 10} more (see the log)")
    why = ""
    if corpus_skips > 0:
        why = WHY_CORPUS.get(missing, "a corpus of ../shared/testdata not found")
        if other_skips > 0:
            why += f"; {other_skips} for the other reasons above"
    elif skipped > 0:
        why = "for the reasons above"
    if os.environ.get("CI") and missing:
        testdata = os.path.join(os.path.dirname(root), "shared", "testdata")
        what = "the PNG and INF corpora are" if missing == "PNG INF" else f"the {missing} corpus is"
        print(f"CI is set, and {what} missing from {testdata}: the tests that read them failed.")
    print(f"Full output: {log}")
    line = f"{passed + failed + skipped} tests: {passed} passed"
    if failed > 0:
        line += f", {failed} failed"
    if skipped > 0:
        line += f", {skipped} skipped: {why}"
    print(line)
    print(f"tests: {passed} passed, {failed} failed, {skipped} skipped")
    return 0 if failed == 0 else 1


def main(argv):
    if len(argv) > 1 and argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0
    if len(argv) == 10 and argv[1] == "--closing":
        return closing(argv[2], argv[3], int(argv[4]), int(argv[5]), int(argv[6]), argv[7], argv[8], argv[9])
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        passed, failed, skipped, reasons, failures = count(argv[1])
    except (OSError, ET.ParseError) as problem:
        print(f"ctest_counts.py: {argv[1]}: {problem}", file=sys.stderr)
        return 1
    with open(argv[2], "a") as out:
        out.writelines(r + "\n" for r in reasons)
    with open(argv[3], "a") as out:
        out.writelines(f + "\n" for f in failures)
    print(passed, failed, skipped)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
