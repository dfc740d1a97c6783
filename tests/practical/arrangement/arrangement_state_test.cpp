/*
 * Checks how design pixel sizes scale with the screen's DPI and how stored texts become the
 * arrangement's state and sizes. The conversions take a callable from key to text, so a hash or a
 * lambda supplies the texts here. State fields are expected back as text, exactly as stored, while
 * sizes are parsed as integers with a fallback for absent or unreadable text. In the other
 * direction, the start and reset values are lists of key and text, compared with their order.
 */
#include "practical/arrangement/arrangement_state.h"
#include "practical/arrangement/arrangement_metrics.h"

#include <gtest/gtest.h>

#include <QHash>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(ArrangementMetrics, ScaleTheDesignWithHalvesToEven) {
    struct Row {
        int dpi;
        int mimW, mimH, defW, defH, mimSubW, midashiW, midashiH, shiagariW, shiagariH, titleH,
            titleW, midashiTitleH, waku, border, smallIcon, largeIcon;
    };
    // A value is the 96 DPI one times dpi / 96. The 120 and 144 rows tell rounding to even from
    // rounding up: 90 × 1.25 = 112.5 gives 112, and 3 × 1.5 = 4.5 gives 4. In the 168 row the
    // halves would come out the same either way.
    const Row rows[] = {
        {96, 90, 80, 365, 250, 34, 365, 250, 365, 365, 26, 26, 92, 5, 3, 20, 24},
        {120, 112, 100, 456, 312, 42, 456, 312, 456, 456, 32, 32, 115, 6, 4, 25, 30},
        {144, 135, 120, 548, 375, 51, 548, 375, 548, 548, 39, 39, 138, 8, 4, 30, 36},
        {192, 180, 160, 730, 500, 68, 730, 500, 730, 730, 52, 52, 184, 10, 6, 40, 48},
        // 168: 157.5 → 158, 638.75 → 639, 437.5 → 438, 59.5 → 60, 45.5 → 46, 8.75 → 9, 5.25 → 5.
        {168, 158, 140, 639, 438, 60, 639, 438, 639, 639, 46, 46, 161, 9, 5, 35, 42},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        const ArrangementMetrics m = MetricsForDpi(row.dpi);
        EXPECT_EQ(m.DPI, row.dpi);
        EXPECT_EQ(m.DPI_MIM_SIZE_WIDTH, row.mimW);
        EXPECT_EQ(m.DPI_MIM_SIZE_HEIGHT, row.mimH);
        EXPECT_EQ(m.DPI_DEF_SIZE_WIDTH, row.defW);
        EXPECT_EQ(m.DPI_DEF_SIZE_HEIGHT, row.defH);
        EXPECT_EQ(m.DPI_MIM_SUB_SIZE_WIDTH, row.mimSubW);
        EXPECT_EQ(m.DPI_MIDASHI_WIDTH, row.midashiW);
        EXPECT_EQ(m.DPI_MIDASHI_HEIGHT, row.midashiH);
        EXPECT_EQ(m.DPI_SHIAGARI_WIDTH, row.shiagariW);
        EXPECT_EQ(m.DPI_SHIAGARI_HEIGHT, row.shiagariH);
        EXPECT_EQ(m.DPI_TITLE_HEIGHT, row.titleH);
        EXPECT_EQ(m.DPI_TITLE_WIDTH, row.titleW);
        EXPECT_EQ(m.DPI_MIDASHI_TITLE_HEIGHT, row.midashiTitleH);
        EXPECT_EQ(m.DPI_DEF_WAKU_SIZE, row.waku);
        EXPECT_EQ(m.DPI_SELF_BORDER, row.border);
        EXPECT_EQ(m.SmallIcon, row.smallIcon);
        EXPECT_EQ(m.LargeIcon, row.largeIcon);
    }
}

TEST(ArrangementState, ReadsTextsAndSizesWithTheirDefaults) {
    // PreviewFlg, MovSubWidth and SepSubLeft have no entry, so their defaults show below.
    const QHash<ArrangementKey, QString> stored = {
        {ArrangementKey::Position, u"2"_s},       {ArrangementKey::MondaiState, u"1"_s},
        {ArrangementKey::ShiagariState, u"x"_s},  {ArrangementKey::ShiagariPlacement, u"3"_s},
        {ArrangementKey::FixedFlg, u"0"_s},       {ArrangementKey::WindowMode, u"2"_s},
        {ArrangementKey::MovMainWidth, u"412"_s}, {ArrangementKey::MovMainHeight, u"abc"_s},
        {ArrangementKey::PreFormHeight, u"-7"_s}, {ArrangementKey::SepSubTop, u"30"_s},
    };
    const auto read = [&stored](ArrangementKey key) { return stored.value(key); };

    const ArrangementState state = StateFromTexts(read);
    EXPECT_EQ(state.Position, u"2");
    // Reading does not validate: a text that is no digit still reaches the state unchanged.
    EXPECT_EQ(state.ShiagariState, u"x");
    EXPECT_EQ(state.ShiagariPlacement, u"3");
    // QString compares null and empty text as equal, so this holds for either.
    EXPECT_EQ(state.PreviewFlg, QString());
    EXPECT_EQ(state.WindowMode, u"2");

    const StoredSizes sizes = StoredSizesFromTexts(read);
    EXPECT_EQ(sizes.MovMainWidth, 412);
    EXPECT_EQ(sizes.MovMainHeight, 0);  // not a number
    EXPECT_EQ(sizes.MovSubWidth, 0);    // absent
    EXPECT_EQ(sizes.PreFormHeight, -7);
    // An absent left edge must not read as 0, because 0 is a position a window can really have.
    // The sentinel keeps the two apart, as the zeroLeft reader below confirms.
    EXPECT_EQ(sizes.SepSubLeft, kNoSeparateLeft);
    EXPECT_EQ(sizes.SepSubTop, 30);

    const auto zeroLeft = [](ArrangementKey key) {
        return key == ArrangementKey::SepSubLeft ? u"0"_s : QString();
    };
    EXPECT_EQ(StoredSizesFromTexts(zeroLeft).SepSubLeft, 0);
}

TEST(ArrangementState, StartValuesAndPreviewReset) {
    // Vector equality covers order and length too. The two main sizes are written as null text,
    // which StoredSizesFromTexts reads as 0, just like a missing key.
    const std::vector<KeyWrite> start = {
        {ArrangementKey::Position, u"1"_s},         {ArrangementKey::MondaiState, u"1"_s},
        {ArrangementKey::ShiagariState, u"1"_s},    {ArrangementKey::ShiagariPlacement, u"0"_s},
        {ArrangementKey::FixedFlg, u"1"_s},         {ArrangementKey::PreviewFlg, u"0"_s},
        {ArrangementKey::WindowMode, u"1"_s},       {ArrangementKey::MovMainWidth, QString()},
        {ArrangementKey::MovMainHeight, QString()},
    };
    EXPECT_EQ(StartValueWrites(), start);
    // With false the window's fixed flag is left alone; with true it is set again after the
    // preview flag is cleared.
    EXPECT_EQ(ResetPreviewWrites(false),
              (std::vector<KeyWrite>{{ArrangementKey::PreviewFlg, u"0"_s}}));
    EXPECT_EQ(ResetPreviewWrites(true),
              (std::vector<KeyWrite>{{ArrangementKey::PreviewFlg, u"0"_s},
                                     {ArrangementKey::FixedFlg, u"1"_s}}));
    EXPECT_EQ(ArrangementKeyName(ArrangementKey::WindowMode), u"ウィンドウを並べて配置");
    EXPECT_EQ(ArrangementKeyName(ArrangementKey::SepSubLeft), u"分離時サブ左");
}

TEST(ArrangementState, LayoutSizesReadAsZeroWhenAbsent) {
    const auto read = [](LayoutKey key) {
        switch (key) {
            case LayoutKey::SelfLeft:
                return u"-3"_s;
            case LayoutKey::SelfHeight:
                return u"1046"_s;
            // Unreadable text gives 0 as an absent key does, whereas SelfLeft has to keep its
            // minus sign.
            case LayoutKey::ZSWidth:
                return u"wide"_s;
            default:
                // The lambda's return type is deduced, so this branch must yield a QString like
                // the others.
                return QString();
        }
    };
    const LayoutFileSizes sizes = LayoutSizesFromTexts(read);
    EXPECT_EQ(sizes.SelfLeft, -3);
    EXPECT_EQ(sizes.SelfHeight, 1046);
    EXPECT_EQ(sizes.SelfTop, 0);
    EXPECT_EQ(sizes.ZSWidth, 0);
}

}  // namespace
}  // namespace kd
