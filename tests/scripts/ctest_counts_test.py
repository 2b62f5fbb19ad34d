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


if __name__ == "__main__":
    unittest.main()
