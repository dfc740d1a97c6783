/*
 * Turns the current arrangement into an ordered list of section, key and text value; nothing is
 * written to disk here. LayoutFileEntries sends each rectangle through AddBounds, then adds the
 * sample size and finally one entry per write that StateWrites reports for the state. The entries
 * keep the order in which they are appended, so moving a step changes the resulting file order.
 */
#include "practical/arrangement/layout_file.h"

namespace kd {
namespace {

void AddBounds(std::vector<LayoutEntry>& entries, const QRect& bounds, LayoutKey left,
               LayoutKey top, LayoutKey width, LayoutKey height) {
    const QString section = LayoutSizeSection();
    entries.push_back({section, LayoutKeyName(left), QString::number(bounds.x())});
    entries.push_back({section, LayoutKeyName(top), QString::number(bounds.y())});
    entries.push_back({section, LayoutKeyName(width), QString::number(bounds.width())});
    entries.push_back({section, LayoutKeyName(height), QString::number(bounds.height())});
}

}  // namespace

std::vector<LayoutEntry> LayoutFileEntries(const ArrangementState& s, const Arrangement& a,
                                           const SeparateWindowSize& separate) {
    using K = LayoutKey;
    std::vector<LayoutEntry> entries;
    AddBounds(entries, a.FormBounds, K::SelfLeft, K::SelfTop, K::SelfWidth, K::SelfHeight);
    AddBounds(entries, a.Panels[Panel::TitlePnl].Bounds, K::TitleLeft, K::TitleTop, K::TitleWidth,
              K::TitleHeight);
    AddBounds(entries, a.Panels[Panel::MainPnl].Bounds, K::MainLeft, K::MainTop, K::MainWidth,
              K::MainHeight);
    // WindowMode 1 always takes the sizes from the panels, WindowMode 2 only with
    // ShiagariPlacement 0; any other pair takes them from the separate window. The rectangle and
    // the sample size must share this one choice, or the saved Sub and ZS values would describe
    // different windows.
    const bool samplePane =
        s.WindowMode == u"1" || (s.WindowMode == u"2" && s.ShiagariPlacement == u"0");
    const QRect sub = samplePane ? a.Panels[Panel::SubPnl].Bounds : separate.Bounds;
    const QSize sample =
        samplePane ? a.Panels[Panel::ShiagariPnl].Bounds.size() : separate.SampleArea;
    AddBounds(entries, sub, K::SubLeft, K::SubTop, K::SubWidth, K::SubHeight);
    entries.push_back(
        {LayoutSizeSection(), LayoutKeyName(K::ZSWidth), QString::number(sample.width())});
    entries.push_back(
        {LayoutSizeSection(), LayoutKeyName(K::ZSHeight), QString::number(sample.height())});
    for (const KeyWrite& write : StateWrites(s))
        entries.push_back({LayoutConditionSection(), ArrangementKeyName(write.Key), write.Value});
    return entries;
}

}  // namespace kd
