#!/usr/bin/env python3
"""Counts the test cases of one ctest run from CTest's own JUnit report.

    ctest_counts.py <junit.xml> <reasons-file> <failures-file>

Prints "<passed> <failed> <skipped>" and appends one line per skipped case
to <reasons-file> (why it was skipped) and one per failed case to
<failures-file> (its name).

A ctest test is usually one Google Test case, but a test program run whole
holds many: its own summary lines count then. A window test that
tests/with_xvfb.sh could not run counts as one skip with its reason.
Anything else counts by CTest's verdict.
"""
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
        xvfb = [line[len(XVFB_NOT_RUN):] for line in output.splitlines() if line.startswith(XVFB_NOT_RUN)]
        if xvfb:
            skipped += 1
            reasons.append(xvfb[-1])
        elif GTEST_RAN.search(output):
            gp, gs, gf = (gtest_count(k, output) for k in ("passed", "skipped", "failed"))
            passed, skipped, failed = passed + gp, skipped + gs, failed + gf
            reasons += skip_reasons(output)
            failures += GTEST_FAILED_NAME.findall(output)
            if not verdict_passed and gf == 0:
                # A crash at exit, a time-out: the program failed though no case did.
                failed += 1
                failures.append(name)
        elif case.get("status") == "notrun" and case.find("skipped") is not None:
            skipped += 1
            lines = output.strip().splitlines()
            reasons.append(lines[-1] if lines else "(no reason given)")
        elif verdict_passed:
            passed += 1
        else:
            failed += 1
            failures.append(name)
    return passed, failed, skipped, reasons, failures


def main(argv):
    if len(argv) != 4 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) == 2 else 2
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
