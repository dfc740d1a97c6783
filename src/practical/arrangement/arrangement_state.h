// The arrangement state of the practical test window as the handlers and the layout engine see it:
// the seven state texts, the remembered sizes, and the writes that change them.
#pragma once

#include "practical/arrangement/arrangement_keys.h"

#include <QString>

#include <functional>
#include <vector>

namespace kd {

// The texts as stored; every rule compares them exactly, so an unexpected text is simply unequal
// to every value a rule tests for.
struct ArrangementState {
    QString Position;           // "1" left edge, "2" bottom edge
    QString MondaiState;        // question pane: "1" open, "2" collapsed
    QString ShiagariState;      // sample pane: "1" open, "2" collapsed
    QString ShiagariPlacement;  // "0" docked, "1" beside, "2" above/below, "3" separate window
    QString FixedFlg;           // "1" fixed open, "0" folded
    QString PreviewFlg;         // "1" a folded window popped open by the pointer
    QString WindowMode;         // "1" side by side, "2" overlapping
};

// Pixels as decimal texts; absent or not a number reads as 0 (分離時サブ左 as kNoSeparateLeft).
struct StoredSizes {
    int MovMainWidth = 0;
    int MovMainHeight = 0;
    int MovSubWidth = 0;
    int MovSubHeight = 0;
    int PreFormWidth = 0;
    int PreFormHeight = 0;
    int PreMainWidth = 0;
    int PreMainHeight = 0;
    int PreSubWidth = 0;
    int PreSubHeight = 0;
    int SepSubLeft = 0;
    int SepSubTop = 0;
    int SepSubWidth = 0;
    int SepSubHeight = 0;
};

// 分離時サブ左 absent: the separate window stays where it is.
inline constexpr int kNoSeparateLeft = -9999;

// layout.ini サイズ, read only when a layout is loaded; absent or not a number reads as 0.
struct LayoutFileSizes {
    int SelfLeft = 0;
    int SelfTop = 0;
    int SelfWidth = 0;
    int SelfHeight = 0;
    int MainWidth = 0;
    int MainHeight = 0;
    int SubLeft = 0;
    int SubTop = 0;
    int SubWidth = 0;
    int SubHeight = 0;
    int ZSWidth = 0;
    int ZSHeight = 0;
};

using ArrangementReader = std::function<QString(ArrangementKey)>;
using LayoutReader = std::function<QString(LayoutKey)>;

ArrangementState StateFromTexts(const ArrangementReader& read);
// The text of one of the seven state keys (empty for any other key).
QString StateText(const ArrangementState& state, ArrangementKey key);
StoredSizes StoredSizesFromTexts(const ArrangementReader& read);
LayoutFileSizes LayoutSizesFromTexts(const LayoutReader& read);

// One write to setup.ini 画面情報; an empty value clears the key.
struct KeyWrite {
    ArrangementKey Key = ArrangementKey::Position;
    QString Value;
    friend bool operator==(const KeyWrite&, const KeyWrite&) = default;
};

// The seven state keys with the texts of `state`, in layout.ini order.
std::vector<KeyWrite> StateWrites(const ArrangementState& state);
// Docked left, both panes open, sample docked, fixed, side by side.
ArrangementState StartState();
// At every first showing: the start state, and no size to return to.
std::vector<KeyWrite> StartValueWrites();
// ResetPreview(fix): previewing ends; with fix the window is fixed open as well.
std::vector<KeyWrite> ResetPreviewWrites(bool fix);

}  // namespace kd
