#!/usr/bin/env python3
"""The test command's counts from CTest's JUnit report, over a table of
reports as CTest writes them: each row one <testcase>, and the passed,
failed and skipped cases it must count."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "ctest_counts.py")

GTEST_ONE_PASSED = "[==========] 1 test from 1 test suite ran. (0 ms total)\n[  PASSED  ] 1 test.\n"
GTEST_ONE_SKIPPED = ("[==========] 1 test from 1 test suite ran. (0 ms total)\n[  PASSED  ] 0 tests.\n"
                     "[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] A.B\n")
GTEST_ONE_FAILED = ("[==========] 1 test from 1 test suite ran. (0 ms total)\n[  PASSED  ] 0 tests.\n"
                    "[  FAILED  ] 1 test, listed below:\n[  FAILED  ] A.B\n")
GTEST_MANY = ("[==========] 5 tests from 2 test suites ran. (3 ms total)\n[  PASSED  ] 3 tests.\n"
              "[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] A.C\n"
              "[  FAILED  ] 1 test, listed below:\n[  FAILED  ] A.D\n")

# name, status, child element, output, (passed, failed, skipped)
CASES = [
    ("a Google Test case that passed", "run", "", GTEST_ONE_PASSED, (1, 0, 0)),
    ("a case that skipped itself (CTest's skip pattern)", "notrun",
     '<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>', GTEST_ONE_SKIPPED, (0, 0, 1)),
    ("a case that failed", "fail", '<failure message="Failed"/>', GTEST_ONE_FAILED, (0, 1, 0)),
    ("a program run whole, its own summary", "fail", '<failure message="Failed"/>', GTEST_MANY, (3, 1, 1)),
    ("a program whose cases passed but which crashed at exit", "fail", '<failure message="SEGFAULT"/>',
     GTEST_ONE_PASSED, (1, 1, 0)),
    ("a window test with_xvfb.sh could not run", "notrun", '<skipped message="SKIP_RETURN_CODE=77"/>',
     "with_xvfb.sh: not run: window tests need Xvfb\n", (0, 0, 1)),
    ("a plain test that passed", "run", "", "fine\n", (1, 0, 0)),
    ("a plain test that failed", "fail", '<failure message="Failed"/>', "bad\n", (0, 1, 0)),
]


def report(status, child, output):
    from xml.sax.saxutils import escape
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="x" tests="1">\n'
            f'<testcase name="t" classname="t" time="0" status="{status}">{child}'
            f'<system-out>{escape(output)}</system-out></testcase>\n</testsuite>\n')


class Counts(unittest.TestCase):
    def test_table(self):
        with tempfile.TemporaryDirectory() as scratch:
            for name, status, child, output, wanted in CASES:
                with self.subTest(name):
                    xml = os.path.join(scratch, "report.xml")
                    with open(xml, "w") as f:
                        f.write(report(status, child, output))
                    reasons, failures = os.path.join(scratch, "reasons"), os.path.join(scratch, "failures")
                    got = subprocess.run([sys.executable, SCRIPT, xml, reasons, failures],
                                         capture_output=True, text=True, check=True).stdout.split()
                    self.assertEqual(tuple(int(n) for n in got), wanted,
                                     f"{name}: counted passed, failed, skipped {got}, wanted {wanted}")


# The closing lines over a file of skip reasons: reasons and their cases,
# then how many reasons the screen leaves out (none when all fit).
CLOSING_CASES = [
    ("three reasons, all shown", [("needs root", 5), ("needs clang", 2), ("no Xvfb", 1)], None),
    ("eight reasons, all shown", [(f"reason {i}", 10 - i) for i in range(8)], None),
    ("nine reasons, one left out", [(f"reason {i}", 10 - i) for i in range(9)], "... and 1 more reason (2 cases)"),
    ("twelve reasons, four left out", [(f"reason {i:02}", 20 - i) for i in range(12)],
     "... and 4 more reasons (42 cases)"),
]


class Closing(unittest.TestCase):
    def test_reasons_left_out_are_counted_and_in_the_log(self):
        with tempfile.TemporaryDirectory() as scratch:
            for name, reasons, more in CLOSING_CASES:
                with self.subTest(name):
                    reasons_file = os.path.join(scratch, "reasons")
                    failures_file = os.path.join(scratch, "failures")
                    log = os.path.join(scratch, "test.log")
                    with open(reasons_file, "w") as f:
                        for reason, n in reasons:
                            f.write((reason + "\n") * n)
                    open(failures_file, "w").close()
                    with open(log, "w") as f:
                        f.write("earlier output\n")
                    skipped = sum(n for _, n in reasons)
                    run = subprocess.run([sys.executable, SCRIPT, "--closing", reasons_file, failures_file, "7", "0",
                                          str(skipped), scratch, log, ""], capture_output=True, text=True)
                    self.assertEqual(run.returncode, 0, run.stderr)
                    screen = run.stdout.splitlines()
                    self.assertEqual(screen[-1], f"tests: 7 passed, 0 failed, {skipped} skipped")
                    shown = [line for line in screen if line.startswith("  ") and "..." not in line]
                    self.assertEqual(shown, [f"  {n}: {r}" for r, n in reasons[:8]])
                    left_out = [line for line in screen if "more reason" in line]
                    if more is None:
                        self.assertEqual(left_out, [])
                    else:
                        self.assertEqual(left_out, [f"  {more}, all of them at the end of {log}"])
                    with open(log) as f:
                        logged = f.read()
                    self.assertTrue(logged.startswith("earlier output\n"))
                    for reason, n in reasons:
                        self.assertIn(f"  {n}: {reason}\n", logged)


if __name__ == "__main__":
    unittest.main()
