/*
 * Converts stored texts into the structs the arrangement rules work with, and builds the lists of
 * writes that change the state. No file is touched here: the callers pass in a reader that returns
 * the text of a key, and the writes are returned as data for others to carry out. The same state
 * conversion therefore serves setup.ini and the conditions section of layout.ini, depending on the
 * reader.
 */
#include "practical/arrangement/arrangement_state.h"

#include "common/exam_files.h"

namespace kd {
using namespace Qt::StringLiterals;

// The values are matched to the members of ArrangementState by position. All seven are QString, so
// a changed order here or in the struct would still compile and silently swap states.
ArrangementState StateFromTexts(const ArrangementReader& read) {
    return {read(ArrangementKey::Position),      read(ArrangementKey::MondaiState),
            read(ArrangementKey::ShiagariState), read(ArrangementKey::ShiagariPlacement),
            read(ArrangementKey::FixedFlg),      read(ArrangementKey::PreviewFlg),
            read(ArrangementKey::WindowMode)};
}

QString StateText(const ArrangementState& state, ArrangementKey key) {
    switch (key) {
        case ArrangementKey::Position:
            return state.Position;
        case ArrangementKey::MondaiState:
            return state.MondaiState;
        case ArrangementKey::ShiagariState:
            return state.ShiagariState;
        case ArrangementKey::ShiagariPlacement:
            return state.ShiagariPlacement;
        case ArrangementKey::FixedFlg:
            return state.FixedFlg;
        case ArrangementKey::PreviewFlg:
            return state.PreviewFlg;
        case ArrangementKey::WindowMode:
            return state.WindowMode;
        // A size key has no text in the state, so its result cannot be told from that of a state
        // key stored empty.
        default:
            return {};
    }
}

StoredSizes StoredSizesFromTexts(const ArrangementReader& read) {
    const auto size = [&read](ArrangementKey key) { return IniInteger(read(key), 0); };
    StoredSizes sizes;
    sizes.MovMainWidth = size(ArrangementKey::MovMainWidth);
    sizes.MovMainHeight = size(ArrangementKey::MovMainHeight);
    sizes.MovSubWidth = size(ArrangementKey::MovSubWidth);
    sizes.MovSubHeight = size(ArrangementKey::MovSubHeight);
    sizes.PreFormWidth = size(ArrangementKey::PreFormWidth);
    sizes.PreFormHeight = size(ArrangementKey::PreFormHeight);
    sizes.PreMainWidth = size(ArrangementKey::PreMainWidth);
    sizes.PreMainHeight = size(ArrangementKey::PreMainHeight);
    sizes.PreSubWidth = size(ArrangementKey::PreSubWidth);
    sizes.PreSubHeight = size(ArrangementKey::PreSubHeight);
    // 0 is a possible screen position, so an absent left edge needs a fallback of its own; the
    // other values fall back to 0.
    sizes.SepSubLeft = IniInteger(read(ArrangementKey::SepSubLeft), kNoSeparateLeft);
    sizes.SepSubTop = size(ArrangementKey::SepSubTop);
    sizes.SepSubWidth = size(ArrangementKey::SepSubWidth);
    sizes.SepSubHeight = size(ArrangementKey::SepSubHeight);
    return sizes;
}

LayoutFileSizes LayoutSizesFromTexts(const LayoutReader& read) {
    const auto size = [&read](LayoutKey key) { return IniInteger(read(key), 0); };
    LayoutFileSizes sizes;
    sizes.SelfLeft = size(LayoutKey::SelfLeft);
    sizes.SelfTop = size(LayoutKey::SelfTop);
    sizes.SelfWidth = size(LayoutKey::SelfWidth);
    sizes.SelfHeight = size(LayoutKey::SelfHeight);
    sizes.MainWidth = size(LayoutKey::MainWidth);
    sizes.MainHeight = size(LayoutKey::MainHeight);
    sizes.SubLeft = size(LayoutKey::SubLeft);
    sizes.SubTop = size(LayoutKey::SubTop);
    sizes.SubWidth = size(LayoutKey::SubWidth);
    sizes.SubHeight = size(LayoutKey::SubHeight);
    sizes.ZSWidth = size(LayoutKey::ZSWidth);
    sizes.ZSHeight = size(LayoutKey::ZSHeight);
    return sizes;
}

ArrangementState StartState() {
    // By position again: docked left, question open, sample open, sample docked, fixed open, no
    // preview, side by side.
    return {u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s};
}

std::vector<KeyWrite> StateWrites(const ArrangementState& state) {
    std::vector<KeyWrite> writes;
    // Walking kStateKeys gives exactly one write per state key, including those whose text is
    // empty, which clears the key.
    for (ArrangementKey key : kStateKeys)
        writes.push_back({key, StateText(state, key)});
    return writes;
}

// Nine writes in all. The cleared main width and height read back as 0 through
// StoredSizesFromTexts; the other remembered sizes stay as stored.
std::vector<KeyWrite> StartValueWrites() {
    std::vector<KeyWrite> writes = StateWrites(StartState());
    writes.push_back({ArrangementKey::MovMainWidth, QString()});
    writes.push_back({ArrangementKey::MovMainHeight, QString()});
    return writes;
}

// Without fix, FixedFlg is left out of the list altogether, so a folded window keeps its stored
// "0" when the preview ends.
std::vector<KeyWrite> ResetPreviewWrites(bool fix) {
    std::vector<KeyWrite> writes{{ArrangementKey::PreviewFlg, u"0"_s}};
    if (fix)
        writes.push_back({ArrangementKey::FixedFlg, u"1"_s});
    return writes;
}

}  // namespace kd
