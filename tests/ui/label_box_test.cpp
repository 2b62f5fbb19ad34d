// The geometry rule of the label boxes, on measured widths given directly.
#include <gtest/gtest.h>

#include "ui/ui.h"

namespace {

struct geometry_case {
    int x, mode;
    double text_width;
    int left, width;
};

std::ostream &operator<<(std::ostream &o, const geometry_case &c)
{
    return o << "x " << c.x << " mode " << c.mode << " text width " << c.text_width;
}

class LabelBoxGeometry : public ::testing::TestWithParam<geometry_case> {};

TEST_P(LabelBoxGeometry, LeftEdgeAndWidth)
{
    const geometry_case &c = GetParam();
    int left = -1, width = -1;
    label_box_geometry(c.x, c.mode, c.text_width, &left, &width);
    EXPECT_EQ(left, c.left) << c;
    EXPECT_EQ(width, c.width) << c;
}

const geometry_case geometry_cases[] = {
    {323, 1, 101.4, 272, 103},  // centred: 323 - ceil(50.7), ceil(101.4) + 1
    {323, 1, 100.0, 273, 101},  // whole width: no rounding up
    {323, 1, 0.0, 323, 1},      // empty text still one pixel wide
    {323, 1, 101.0, 272, 102},  // half of an odd width rounds up
    {10, 0, 101.4, 10, 103},    // left-aligned: x is the left edge
    {16, 0, 0.2, 16, 2},
    {5, 1, 20.0, -5, 21},       // left of the window
    {5, 1, 21.0, -6, 22},
    {323, 1, 100.000001, 273, 101},  // single precision: the width is 100.0f
};
INSTANTIATE_TEST_SUITE_P(Rule, LabelBoxGeometry, ::testing::ValuesIn(geometry_cases));

}  // namespace
