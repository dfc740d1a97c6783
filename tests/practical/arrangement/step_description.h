// One line per step of an arrangement action, as the tables of the handler tests write them.
#pragma once

#include "practical/arrangement/arrangement_controls.h"

#include <string>
#include <variant>
#include <vector>

namespace kd::test {

// A step is described by the variant alternative it holds: std::visit picks the matching overload
// of Visitor. Visitor has to accept each alternative, so a new kind of step needs an overload here
// before this compiles.
inline std::string Describe(const ArrangementStep& step) {
    struct Visitor {
        std::string operator()(const KeyWrite& w) const {
            const std::string key = ArrangementKeyName(w.Key).toStdString();
            // An empty value is worded as a clear: the value "5" gives "key=5", the empty one
            // gives "clear key" and not "key=".
            return w.Value.isEmpty() ? "clear " + key : key + "=" + w.Value.toStdString();
        }
        std::string operator()(const Arrange& a) const {
            // The flags stand in the order ReadLayout, ApplySizes, so "arrange(true,false)" reads
            // the layout without applying sizes.
            return std::string("arrange(") + (a.ReadLayout ? "true" : "false") + "," +
                   (a.ApplySizes ? "true" : "false") + ")";
        }
        std::string operator()(const SaveScroll& s) const {
            // Two-way choice: a slot other than MovWBScY is written as PreWBScY, here and for the
            // restore step. A third slot would need its own text in both places.
            return s.Slot == ScrollSlot::MovWBScY ? "save MovWBScY" : "save PreWBScY";
        }
        std::string operator()(const RestoreScroll& s) const {
            return s.Slot == ScrollSlot::MovWBScY ? "restore MovWBScY" : "restore PreWBScY";
        }
        std::string operator()(WindowCall call) const {
            // Without a default branch, a compiler that checks enum switches can report an
            // enumerator that has no text yet.
            switch (call) {
                case WindowCall::PlaceOffice:
                    return "place office";
                case WindowCall::SetSelfPosition:
                    return "SetSelfPosition";
                case WindowCall::SetDrawZSImage:
                    return "SetDrawZSImage";
                case WindowCall::MoveSizeStart:
                    return "DllMoveSizeStart";
                case WindowCall::MoveSizeStop:
                    return "DllMoveSizeStop";
                case WindowCall::StartPreviewTimer:
                    return "start timer";
                case WindowCall::StopPreviewTimer:
                    return "stop timer";
                case WindowCall::BringToFront:
                    return "bring to front";
                case WindowCall::StartSystemMove:
                    return "system move";
                case WindowCall::ReselectViewerLists:
                    return "reselect lists";
                case WindowCall::ReloadSampleImage:
                    return "reload image";
            }
            // Reached only by a value that no case matches; without it the function would run off
            // its end without a result.
            return "?";
        }
        std::string operator()(const SetWindowAutoFlg& f) const {
            return f.Value ? "WindowAutoFlg=true" : "WindowAutoFlg=false";
        }
        std::string operator()(const SetFitIcons& f) const {
            return "fit " + f.PageWindowImg.toStdString() + " " + f.Page1Img.toStdString();
        }
        std::string operator()(const WriteLayout&) const { return "write layout.ini"; }
    };
    return std::visit(Visitor{}, step);
}

// Keeps the order and the number of the steps, so a test can compare a whole action with a list of
// lines. No steps give an empty list.
inline std::vector<std::string> Describe(const std::vector<ArrangementStep>& steps) {
    std::vector<std::string> lines;
    for (const ArrangementStep& step : steps)
        lines.push_back(Describe(step));
    return lines;
}

}  // namespace kd::test
