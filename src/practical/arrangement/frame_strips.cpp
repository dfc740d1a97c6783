/*
 * Looks up thickness and visibility of the eight frame strips in a table of short texts and
 * decodes the chosen row into pixels and flags. Row picks by window mode, dock edge, sample
 * placement and, for a docked sample, by which panes are open.
 */
#include "practical/arrangement/frame_strips.h"

namespace kd {
namespace {

// Thickness as W (wide) or w (narrow) and visibility as 1 or 0, question pane strips first.
struct StripRow {
    const char* Thickness;
    const char* Visible;
};

// Texts are compared exactly, so an unexpected WindowMode counts as overlapping and an unexpected
// Position as the bottom edge.
StripRow Row(const ArrangementState& s) {
    const bool q = s.MondaiState == u"1";
    const bool p = s.ShiagariState == u"1";
    const QString& placement = s.ShiagariPlacement;
    const bool left = s.Position == u"1";
    if (s.WindowMode != u"1") {
        if (!left) {
            if (placement != u"0")
                return {"Wwww|WWWW", "1111|0000"};
            if (q && p)
                return {"WwWw|Wwww", "1101|0111"};
            if (!q && !p)
                return {"WwWw|Wwww", "1101|1101"};
            if (!q)
                return {"WwWw|Wwww", "1101|1111"};
            return {"WwWw|Wwww", "1111|0111"};
        }
        if (placement != u"0")
            return {"wWww|WWWW", "1111|0000"};
        if (q && p)
            return {"wWwW|wWwW", "1110|1011"};
        // Both panes collapsed also lands here; only the bottom edge has a row of its own for that
        // case.
        if (!q)
            return {"wWwW|wWwW", "1110|1111"};
        return {"wWwW|wWwW", "1111|1011"};
    }
    if (!left) {
        if (placement != u"0" && placement != u"1")
            return {"WwWW|WWWW", "1001|1110"};
        if (placement == u"1")
            return {"WwWW|WWWW", "1001|1100"};
        if (q && p)
            return {"WwWW|WwWW", "1101|0111"};
        if (!q && !p)
            return {"WwWW|WwWW", "1101|1101"};
        if (!q)
            return {"WwWW|WwWW", "1101|1111"};
        return {"WwWW|WwWW", "1111|0111"};
    }
    if (placement != u"0" && placement != u"1")
        return {"WWWW|WWWW", "1101|0011"};
    if (placement == u"1")
        return {"WWWW|WWwW", "1101|0011"};
    if (q && p)
        return {"WWwW|WWwW", "1110|1011"};
    if (!q)
        return {"WWwW|WWwW", "1110|1111"};
    // Reached only with the question open and the sample collapsed.
    return {"WWwW|WWwW", "1111|1011"};
}

}  // namespace

FrameStrips FrameStripsFor(const ArrangementState& state, int wide, int narrow) {
    const StripRow row = Row(state);
    FrameStrips strips;
    std::size_t strip = 0;
    // Both texts are read at the same index, so their marks and the bar must line up. For the
    // start state with wide 5 and narrow 3, "WWwW|WWwW" gives 5, 5, 3, 5 for each pane, and
    // "1110|1011" hides the fourth and sixth strips.
    for (int i = 0; row.Thickness[i] != '\0'; ++i) {
        if (row.Thickness[i] == '|')
            continue;
        strips[strip].Thickness = row.Thickness[i] == 'W' ? wide : narrow;
        strips[strip].Visible = row.Visible[i] == '1';
        ++strip;
    }
    return strips;
}

}  // namespace kd
