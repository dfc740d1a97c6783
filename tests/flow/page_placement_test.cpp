#include "flow/page_placement.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(PlacePage, CentresBetweenIndicatorAndFooterOrCutsToTheSpace) {
    struct Row {
        const char* name;
        MainWindowBands bands;
        QSize page;
        QRect expected;
    };
    // 1920 x 1080, header band 145, indicator bottom 130, footer 23.
    const MainWindowBands fullHd{{1920, 1080}, 145, 130, 23};
    const Row rows[] = {
        // left (1920-806)/2 = 557; top round((1057-130-565)/2) + 130 = 181 + 130.
        {"examinee page on a full-HD screen", fullHd, {806, 565}, {557, 311, 806, 565}},
        // (1057-130-566)/2 = 180.5 rounds to even 180; (1920-807)/2 = 556.5 to 556.
        {"halves go to even", fullHd, {807, 566}, {556, 310, 807, 566}},
        // space 768-23-145 = 600 < 700: top is the header band, height the space.
        {"too tall for the screen", {{1024, 768}, 145, 130, 23}, {806, 700}, {109, 145, 806, 600}},
        {"exactly the space", {{1024, 768}, 145, 130, 23}, {806, 600}, {109, 138, 806, 600}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlacePage(row.bands, row.page), row.expected);
    }
}

TEST(PlaceLinkagePage, SitsFivePixelsBelowTheIndicator) {
    EXPECT_EQ(PlaceLinkagePage({{1920, 1080}, 145, 130, 23}, {600, 300}),
              QRect(660, 135, 600, 300));
}

}  // namespace
}  // namespace kd
