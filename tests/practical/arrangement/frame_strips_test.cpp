#include "practical/arrangement/frame_strips.h"

#include "arrangement_fixture.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

using test::St;

// Every row of the frame strip table at 96 DPI: W = 5, w = 5 − 3 = 2. Visibility as 1/0 per
// strip, question pane L T R B then sample pane L T R B.
TEST(FrameStrips, FollowTheTable) {
    struct Row {
        const char* state;
        std::array<int, 8> thickness;
        const char* visible;
    };
    const std::array<int, 8> ovBottomDocked = {5, 2, 5, 2, 5, 2, 2, 2};
    const std::array<int, 8> ovLeftDocked = {2, 5, 2, 5, 2, 5, 2, 5};
    const std::array<int, 8> sbBottomDocked = {5, 2, 5, 5, 5, 2, 5, 5};
    const std::array<int, 8> sbLeftDocked = {5, 5, 2, 5, 5, 5, 2, 5};
    const Row rows[] = {
        // overlapping, bottom
        {"2111102", {5, 2, 2, 2, 5, 5, 5, 5}, "11110000"},
        {"2223102", {5, 2, 2, 2, 5, 5, 5, 5}, "11110000"},
        {"2110102", ovBottomDocked, "11010111"},
        {"2220102", ovBottomDocked, "11011101"},
        {"2210102", ovBottomDocked, "11011111"},
        {"2120102", ovBottomDocked, "11110111"},
        // overlapping, left
        {"1112102", {2, 5, 2, 2, 5, 5, 5, 5}, "11110000"},
        {"1110102", ovLeftDocked, "11101011"},
        {"1220102", ovLeftDocked, "11101111"},
        {"1210102", ovLeftDocked, "11101111"},
        {"1120102", ovLeftDocked, "11111011"},
        // side by side, bottom
        {"2112101", {5, 2, 5, 5, 5, 5, 5, 5}, "10011110"},
        {"2113101", {5, 2, 5, 5, 5, 5, 5, 5}, "10011110"},
        {"2111101", {5, 2, 5, 5, 5, 5, 5, 5}, "10011100"},
        {"2110101", sbBottomDocked, "11010111"},
        {"2220101", sbBottomDocked, "11011101"},
        {"2210101", sbBottomDocked, "11011111"},
        {"2120101", sbBottomDocked, "11110111"},
        // side by side, left
        {"1112101", {5, 5, 5, 5, 5, 5, 5, 5}, "11010011"},
        {"1111101", {5, 5, 5, 5, 5, 5, 2, 5}, "11010011"},
        {"1110101", sbLeftDocked, "11101011"},
        {"1220101", sbLeftDocked, "11101111"},
        {"1210101", sbLeftDocked, "11101111"},
        {"1120101", sbLeftDocked, "11111011"},
        // texts other than "1" count as bottom and as collapsed
        {"9xx0101", sbBottomDocked, "11011101"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const FrameStrips strips = FrameStripsFor(St(row.state), 5, 2);
        for (std::size_t i = 0; i < strips.size(); ++i) {
            EXPECT_EQ(strips[i].Thickness, row.thickness[i]) << "strip " << i;
            EXPECT_EQ(strips[i].Visible, row.visible[i] == '1') << "strip " << i;
        }
    }
}

}  // namespace
}  // namespace kd
