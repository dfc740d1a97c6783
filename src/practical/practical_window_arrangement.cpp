// The arrangement of the practical test window: its icons, the layout engine's result put on the
// window, and the arrangement actions carried out step by step as their effects list them.
#include "practical/practical_window.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/operation_log.h"
#include "common/window_helpers.h"
#include "controls/tpl_label.h"
#include "platform/display_screen.h"
#include "practical/arrangement/arrangement_settings.h"
#include "practical/arrangement_applier.h"
#include "practical/pointer_watch.h"
#include "practical/practical_icons.h"
#include "practical/practical_office.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/sample_window.h"
#include "practical/viewer/viewer_pane.h"
#include "wbui/page_browser.h"

#include <QCursor>

#include <variant>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The script knows the slot by the name of the member that keeps its value; every slot but
// MovWBScY maps to PreWBScY. RunStep makes the same choice between the two members, so both places
// must change together if a slot is added.
QString SlotName(ScrollSlot slot) {
    return slot == ScrollSlot::MovWBScY ? u"MovWBScY"_s : u"PreWBScY"_s;
}

}  // namespace

// Ties the icons, the title bar, the preview timer and the splitters to their reactions. Nearly
// all end in RunArrangementAction, so an icon carries no logic of its own here. Must run once per
// window: a second call would connect the lambdas again and each click would run its action twice.
void TfrmKDMainZ::ConnectArrangementControls() {
    using A = ArrangementAction;
    const PracticalWindowControls& c = controls_;
    const std::pair<IconButton*, ArrangementAction> icons[] = {
        {c.LeftIconImg, A::LeftIconImgClick},
        {c.BottomIconImg, A::BottomIconImgClick},
        {c.ToiMimMaxImg, A::ToiMimMaxImgClick},
        {c.ShiagariMimMaxImg, A::ShiagariMimMaxImgClick},
        {c.TateImg, A::TateImgClick},
        {c.YokoImg, A::YokoImgClick},
        {c.ShiagariOutBtn, A::ShiagariOutBtnClick},
        {c.PrintImg, A::PrintImgClick},
        {c.WindowImg, A::WindowImgClick},
        {c.SaveImg, A::SaveImgClick},
        {c.LoadImg, A::LoadImgClick},
    };
    for (const auto& [icon, iconAction] : icons) {
        // The lambda needs its own copy, because the table is a local array that is gone when the
        // first click arrives. The plain variable is there because C++17 does not let a lambda
        // capture a structured binding.
        const ArrangementAction action = iconAction;
        connect(icon, &IconButton::Clicked, this, [this, action] { RunArrangementAction(action); });
    }

    titleWatch_ = new PointerWatch(this);
    for (QWidget* title : {c[Panel::MidashiTopPnl], static_cast<QWidget*>(c.TitleLbl)}) {
        titleWatch_->WatchClicks(title);
        titleWatch_->WatchEnter(title);
    }
    // Only entering is watched on this icon. Its click already runs PrintImgClick through the
    // table above, and watching clicks too would run MidashiTopPnlClick as well.
    titleWatch_->WatchEnter(c.PrintImg);
    connect(titleWatch_, &PointerWatch::Pressed, this,
            [this] { RunArrangementAction(A::TitleMouseDown); });
    // The release is the one title event that is no arrangement action: it closes the system move
    // that a StartSystemMove call opened on the press.
    connect(titleWatch_, &PointerWatch::Released, this, &TfrmKDMainZ::EndSystemSizeMove);
    connect(titleWatch_, &PointerWatch::Clicked, this,
            [this] { RunArrangementAction(A::MidashiTopPnlClick); });
    connect(titleWatch_, &PointerWatch::Entered, this,
            [this] { RunArrangementAction(A::MidashiTopPnlMouseEnter); });
    connect(&PreviewTimer, &QTimer::timeout, this,
            [this] { RunArrangementAction(A::PreviewTimerTimer); });

    ConnectSplitter(c.MSSlr, Splitter::MSSlr);
    ConnectSplitter(c.SubSlr, Splitter::SubSlr);
    // The border shows the sizing pointer.
    setMouseTracking(true);
}

// Dresses every button the icon's spec lists, so one id can change several at once. An unknown id
// changes nothing, and a listed button that FindPaneIcon does not find is skipped.
// ApplyArrangement receives this method as a callback, so it runs on each arrangement as well as
// from SetFitIcons steps.
void TfrmKDMainZ::SetIcon(const QString& id) {
    const std::optional<IconSpec> spec = PracticalIcon(id);
    if (!spec)
        return;
    const QSize size = IconPixelSize(spec->Size, Metrics);
    for (const QString& name : spec->Controls) {
        IconButton* icon = FindPaneIcon(controls_, name);
        if (!icon)
            continue;
        icon->SetImage(spec->File, size);
        // A spec without a hint leaves the tooltip and accessible name of the previous image in
        // place.
        if (!spec->Hint.isEmpty()) {
            icon->setToolTip(spec->Hint);
            icon->setAccessibleName(spec->Hint);
        }
        switch (spec->Place) {
            case IconPlace::Keep:
                break;
            case IconPlace::PrintImgAtRight:
                // Keeps 5 pixels free at the right end: on a title bar 400 wide, a button 20 wide
                // goes to x = 400 - 20 - 5 = 375. The position is worked out once and does not
                // follow a later change of the bar's width, so the icon has to be set again after
                // one.
                icon->move(controls_[Panel::MidashiTopPnl]->width() - icon->width() - 5, icon->y());
                break;
            case IconPlace::LeftOfShiagariMimMaxImg:
                // Measured from where ShiagariMimMaxImg stands now, so that button must have been
                // placed first. With it at x = 300 and an image 16 wide, this one goes to 300 - 16
                // - 5 = 279.
                icon->move(controls_.ShiagariMimMaxImg->x() - size.width() - 5, icon->y());
                break;
        }
    }
}

// Only stores the keys. The window on screen stays as it is until an arrangement reads them.
void TfrmKDMainZ::ResetPreview(bool fix) {
    WriteArrangementKeys(BuKbn, ResetPreviewWrites(fix));
}

CaptionSizes TfrmKDMainZ::MeasureCaptions() const {
    // The size hint is what the text and font ask for, not the label's present size, so a label
    // squeezed by an earlier arrangement does not falsify the next one.
    const auto natural = [](const TplLabel* label) { return label->sizeHint(); };
    return {natural(controls_.TitleLbl), natural(controls_.MondaiTitleLbl),
            natural(controls_.ShiagariTitleLbl)};
}

void TfrmKDMainZ::ArrangeWindows(bool readLayout, bool applySizes) {
    // The user may have moved or sized the window since the last arrangement.
    if (geometry() != Current.FormBounds)
        MoveForm(Current, geometry(), Metrics);
    ArrangeInput input;
    // State and sizes are read again on every run. That is why a KeyWrite step has to come before
    // the Arrange step that should obey it.
    input.State = ReadArrangementState(BuKbn);
    input.Stored = ReadStoredSizes(BuKbn);
    if (readLayout)
        input.Layout = ReadLayoutFileSizes(BuKbn);
    input.ReadLayout = readLayout;
    input.ApplySizes = applySizes;
    input.WorkArea = CurrentDisplayScreen().WorkArea();
    input.Metrics = Metrics;
    input.Captions = MeasureCaptions();
    // The last arrangement goes in as the starting point and is replaced by the result. The kd::
    // is needed: inside the class the plain name finds this method, which takes two flags.
    Current = kd::ArrangeWindows(input, Current);
    ApplyArrangement(Current, this, controls_, [this](const QString& id) { SetIcon(id); });
    // The separate sample window may not exist or may have been closed and deleted, which the
    // QPointer reports as null. Its bounds are set before it is shown so that it does not appear
    // at its old place first; without bounds it keeps the place it has.
    if (priKDSM0010Form) {
        if (Current.Separate.Shown) {
            if (const std::optional<QRect> bounds = Current.Separate.Bounds)
                priKDSM0010Form->SetSelfSize(bounds->x(), bounds->y(), bounds->width(),
                                             bounds->height());
            priKDSM0010Form->show();
        } else {
            priKDSM0010Form->hide();
        }
    }
    // Comes last because the picture depends on the size the viewer has just been given.
    controls_.Viewer->DrawZoomedPicture();
}

// Collects all that an action's effect depends on into one snapshot. It is taken before the first
// step runs, so PreviewTimerActive, for example, tells whether the timer ran when the action
// began, even if a step then stops it.
ControlContext TfrmKDMainZ::ArrangementContext(ArrangementAction action) const {
    ControlContext context;
    context.State = ReadArrangementState(BuKbn);
    context.Stored = ReadStoredSizes(BuKbn);
    context.Metrics = Metrics;
    context.WorkArea = CurrentDisplayScreen().WorkArea();
    context.PreviewTimerActive = PreviewTimer.isActive();
    context.ResizeFlg = ResizeFlg;
    context.Pointer = QCursor::pos();
    context.DisplayMethod = ReadIniString(SetupIniPath(BuKbn), kViewerSection, kViewerFitKey);
    context.SizeReadFlg = sizeReadFlg_;
    if (priKDSM0010Form) {
        const TfrmKDSM0010::SelfSize separate = priKDSM0010Form->GetSelfSize();
        context.Separate = {separate.Bounds, separate.Sample};
    }
    // Only loading a saved layout needs its conditions, so the other actions skip reading them.
    if (action == ArrangementAction::LoadImgClick)
        context.LayoutConditions = ReadLayoutConditions(BuKbn);
    return context;
}

// The way every arrangement action takes: bring Current up to the real geometry, let
// ArrangementActionEffect work out the effect, log it, then carry out its steps. The whole effect
// is fixed before the first step, so steps may replace Current without changing the ones that
// follow. The order of the steps counts, since later ones read what earlier ones stored.
void TfrmKDMainZ::RunArrangementAction(ArrangementAction action) {
    if (geometry() != Current.FormBounds)
        MoveForm(Current, geometry(), Metrics);
    const ControlEffect effect =
        ArrangementActionEffect(action, ArrangementContext(action), Current);
    if (!effect.LogLine.isEmpty())
        WriteLog(effect.LogLine, BuKbn);
    for (const ArrangementStep& step : effect.Steps)
        RunStep(step);
}

// Picks the branch by the step's type at compile time. There is no final else, so a new step type
// without a branch here would compile and do nothing.
void TfrmKDMainZ::RunStep(const ArrangementStep& step) {
    std::visit(
        [this](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, KeyWrite>) {
                WriteArrangementKeys(BuKbn, {s});
            } else if constexpr (std::is_same_v<T, Arrange>) {
                ArrangeWindows(s.ReadLayout, s.ApplySizes);
            } else if constexpr (std::is_same_v<T, SaveScroll>) {
                int& saved = s.Slot == ScrollSlot::MovWBScY ? MovWBScY : PreWBScY;
                // The script's answer comes through a callback, possibly after the following steps
                // or after the window is gone. The saved reference points into the window, so it
                // may be touched only once the guard has shown that the window still lives. An
                // answer that is no number is stored as 0.
                QPointer<TfrmKDMainZ> guard(this);
                controls_.QuestionBrowser->RunJavaScript(SaveScrollScript(SlotName(s.Slot)),
                                                         [guard, &saved](const QVariant& value) {
                                                             if (guard)
                                                                 saved = value.toInt();
                                                         });
            } else if constexpr (std::is_same_v<T, RestoreScroll>) {
                const int saved = s.Slot == ScrollSlot::MovWBScY ? MovWBScY : PreWBScY;
                controls_.QuestionBrowser->RunJavaScript(
                    RestoreScrollScript(SlotName(s.Slot), saved));
            } else if constexpr (std::is_same_v<T, WindowCall>) {
                RunWindowCall(s);
            } else if constexpr (std::is_same_v<T, SetWindowAutoFlg>) {
                // Written straight into Current, so an Arrange step later in the same effect
                // receives it with the previous arrangement.
                Current.WindowAutoFlg = s.Value;
            } else if constexpr (std::is_same_v<T, SetFitIcons>) {
                SetIcon(s.PageWindowImg);
                SetIcon(s.Page1Img);
            } else if constexpr (std::is_same_v<T, WriteLayout>) {
                WriteLayoutFile(BuKbn, s.Entries);
            }
        },
        step);
}

// Carries out the calls that reach beyond the arrangement itself: to the office window, the
// separate sample window, the timer, the window system and the viewer. Calls for the separate
// window are dropped while there is none.
void TfrmKDMainZ::RunWindowCall(WindowCall call) {
    const PracticalOffice& office = InstalledPracticalOffice();
    switch (call) {
        case WindowCall::PlaceOffice:
            PlaceOfficeWindow(0);
            break;
        case WindowCall::SetSelfPosition:
            if (priKDSM0010Form)
                priKDSM0010Form->SetSelfPosition();
            break;
        case WindowCall::SetDrawZSImage:
            if (priKDSM0010Form)
                priKDSM0010Form->SetDrawZSImage();
            break;
        case WindowCall::MoveSizeStart:
            office.DllMoveSizeStart();
            break;
        case WindowCall::MoveSizeStop:
            office.DllMoveSizeStop();
            break;
        case WindowCall::StartPreviewTimer:
            // Uses the interval the timer already has, and starts the count afresh if it is
            // running.
            PreviewTimer.start();
            break;
        case WindowCall::StopPreviewTimer:
            PreviewTimer.stop();
            break;
        case WindowCall::BringToFront:
            BringWindowToFront(this);
            break;
        case WindowCall::StartSystemMove:
            // No edges means that the window is moved; edges would make it a resize.
            BeginSystemSizeMove({});
            break;
        case WindowCall::ReselectViewerLists:
            controls_.Viewer->SetDrawZSImage();
            break;
        case WindowCall::ReloadSampleImage:
            controls_.Viewer->DrawZoomedPicture();
            break;
    }
}

void TfrmKDMainZ::SetScreenAlignStart(bool SizeReadFlg) {
    // Must be set before the action runs, because ArrangementContext hands it on from the member.
    // It keeps its value afterwards, so the contexts of later actions carry it too, until the next
    // call.
    sizeReadFlg_ = SizeReadFlg;
    RunArrangementAction(ArrangementAction::SetScreenAlignStart);
}

}  // namespace kd
