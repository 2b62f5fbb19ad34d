// The install run's pace: a step whose timer fired late handles one entry
// for each whole pause it owes, so late timers cannot stretch the run.
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double step = 1.0 / 521;

struct pace_case {
    const char *name;
    std::vector<double> waited;  // how long each timer took; each was asked for `step`
    std::vector<int> steps;      // entries handled by each callback
    double owed_after;           // pause time still owed at the end
};

const pace_case pace_cases[] = {
    {"OnTime", {step, step, step}, {1, 1, 1}, 0},
    {"LateByLessThanAPause", {step * 1.5}, {1}, step * 0.5},
    // The toolkit shortens the wait after a late timer: that lateness is
    // not paid twice.
    {"EarlyAfterLateCancels", {step * 1.5, step * 0.5, step}, {1, 1, 1}, 0},
    {"EarlyGoesAheadOfNothing", {step / 2, step * 1.5}, {1, 1}, 0},
    // FLTK 1.3 on Windows: a 1.9 ms timeout takes about 10 ms; each such
    // step owes 4.2 pauses, paid as 4 extra entries with the rest carried.
    {"TenMillisecondTimer", {0.010, 0.010, 0.010, 0.010, 0.010},
     {5, 5, 5, 5, 6}, 5 * (0.010 - step) - 21 * step},
    // Windows' default clock tick: each step owes 7.1 pauses.
    {"WindowsTickTimer", {1.0 / 64, 1.0 / 64}, {8, 8}, 2 * (1.0 / 64 - step) - 14 * step},
    // A stall (the process stopped, a laptop suspended, an X server that
    // stopped answering) is paid back no further than two coarse timer
    // periods, 1/32 s, in the one callback after it: the bar moves on and
    // the window repaints; the rest is not owed.
    {"StallOfAFifthOfASecondPaysTwoTimerPeriods", {step, step + 0.2, step}, {1, 17, 1}, 0},
    {"StallOfTwoSecondsPaysTwoTimerPeriods", {step, 2.0, step, step}, {1, 17, 1, 1}, 0},
    {"StalledTwiceEachPaysTwoTimerPeriods", {2.0, step, 5.0}, {17, 1, 17}, 0},
    {"JustUnderTheCapIsPaidInFull", {step + 16.2 * step}, {17}, 0.2 * step},
};

void PrintTo(const pace_case &c, std::ostream *os) { *os << c.name; }

class InstallPace : public ::testing::TestWithParam<pace_case> {};

TEST_P(InstallPace, HandlesWhatTheClockAllows)
{
    const pace_case &c = GetParam();
    double owed = 0;
    std::vector<int> got;
    for (double waited : c.waited)
        got.push_back(install_steps_due(waited, step, step, &owed));
    EXPECT_EQ(got, c.steps) << c.name;
    EXPECT_NEAR(owed, c.owed_after, 1e-9) << c.name;
    for (int n : got)
        EXPECT_LE(n, 17) << c.name << ": more than two timer periods' worth of entries in one callback";
    EXPECT_LT(owed, step) << "never more owed than one pause after paying back";
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallPace, ::testing::ValuesIn(pace_cases),
                         [](const ::testing::TestParamInfo<pace_case> &info) { return std::string(info.param.name); });

// Over a whole run in 10 ms timers, the time waited is exactly the pauses of
// the entries handled plus what is still owed: nothing is skipped, nothing
// is done ahead of the clock, and the run takes about its one second.
TEST(InstallPaceRun, TimeWaitedIsThePausesOfTheEntriesHandled)
{
    double owed = 0, waited_total = 0;
    int handled = 0, callbacks = 0;
    while (handled < 521) {
        handled += install_steps_due(0.010, step, step, &owed);
        waited_total += 0.010;
        callbacks++;
    }
    EXPECT_NEAR(waited_total, handled * step + owed, 1e-9);
    EXPECT_LT(waited_total, 1.0 + 0.010 + 1e-9);
    EXPECT_EQ(callbacks, 100);
}

// A 2-second stall in the middle of a run at the normal pace: the entries
// left still go one callback (and one repaint) at a time, not in one burst.
TEST(InstallPaceRun, AStallLeavesTheRestOfTheRunPaced)
{
    double owed = 0;
    int handled = 0, callbacks_after_stall = 0;
    for (int i = 0; handled < 521; i++) {
        bool stalled = i == 100;
        int n = install_steps_due(stalled ? 2.0 : step, step, step, &owed);
        handled += n;
        if (stalled) {
            EXPECT_LE(n, 17) << "the callback after the stall";
        } else if (i > 100) {
            EXPECT_EQ(n, 1) << "callback " << i << " after the stall";
            callbacks_after_stall++;
        }
    }
    EXPECT_GE(callbacks_after_stall, 521 - 100 - 17 - 1);
}

}  // namespace
