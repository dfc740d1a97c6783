// The real program on a screen with a window manager, as on an exam PC: every window it opens must
// be where the candidate can see it. Each case runs on a virtual screen of its own.
#include "e2e/candidate_steps.h"
#include "e2e/program_run.h"
#include "support/x11_screen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kBasic = u"基本情報"_s;
const QString kMain = u"frmKDBG0010"_s;
// Upper limit for each polled condition. The window manager and the X server act on their own
// time, so the screen is asked repeatedly rather than once.
constexpr int kWaitMs = 10000;

// The examinee page filled in and left with its next button.
QStringList ExamineeData() {
    return {
        u"type\tKaiCdEdt\t12345"_s, u"type\tJubanEdt\t1001"_s, u"type\tSeiEdt\t山田"_s,
        u"type\tMeiEdt\t花子"_s,    u"choose\tYearCmb\t30"_s,  u"choose\tMonthCmb\t4"_s,
        u"choose\tDayCmb\t9"_s,     u"check\tWoManRdo"_s,      u"click\tNextBtn"_s,
    };
}

// The script writes down its windows and waits there until the test lets it go on.
QStringList Pause(const QString& label) {
    // One label serves both steps: "notes" writes notes.windows and then waits for the signal
    // "notes". The list is written first, so the test can read it while the script stands still.
    return {u"windows\t"_s + label + u".windows"_s, u"await\t"_s + label};
}

class DesktopRun : public testing::Test {
protected:
    // The exam folder is written here, before a derived constructor's body runs, so that body can
    // still change its files ahead of the start.
    explicit DesktopRun(ExamFolderPlan plan = ExamFolderPlan()) : exam_(DrivenExam(plan)) {}

    // The windows of the paused script, each of the names present.
    QMap<QString, quint64> PausedAt(const QString& label, const QStringList& names) {
        // A missing window is reported without stopping, as a function that returns a value cannot
        // use ASSERT. Its id then reads as 0 in the checks that follow. The message quotes script
        // 1, so this suits only tests that run that script.
        const QMap<QString, quint64> windows = run_.Windows(label + u".windows"_s);
        for (const QString& name : names) {
            EXPECT_TRUE(windows.contains(name))
                << label.toStdString() << ": no window " << name.toStdString() << " ("
                << run_.ScriptResult(u"1"_s).toStdString() << ")";
        }
        return windows;
    }

    // upper lies above lower in the window manager's stacking and shows at the point (its own
    // centre when none is given).
    bool ShowsAbove(quint64 upper, quint64 lower, std::optional<QPoint> point) const {
        // Both conditions are needed: the stacking order alone would miss a third window covering
        // the point, and the point alone says nothing about the lower window. The geometry is read
        // anew at each try, so a window that is still being placed is probed at its latest centre.
        return QTest::qWaitFor(
            [&] {
                return screen_.IsAbove(upper, lower) &&
                       screen_.WindowAt(point.value_or(screen_.Geometry(upper).center())) == upper;
            },
            kWaitMs);
    }

    void ExpectShowsAbove(const QMap<QString, quint64>& windows, const QString& upper,
                          const QString& lower, std::optional<QPoint> point = {}) const {
        EXPECT_TRUE(ShowsAbove(windows.value(upper), windows.value(lower), point))
            << upper.toStdString() << " over " << lower.toStdString() << Stacking(windows);
    }

    // The stacking from bottom to top, for a failure's message.
    std::string Stacking(const QMap<QString, quint64>& windows) const {
        std::string text = "\nstacking from the bottom:";
        for (XWindowId window : screen_.Stacking()) {
            const QRect area = screen_.Geometry(window);
            // The map is searched backwards from id to name; windows the script did not list
            // appear by their id in hexadecimal.
            text += u" %1(%2,%3 %4x%5)"_s.arg(windows.key(window, QString::number(window, 16)))
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height())
                        .toStdString();
        }
        return text;
    }

    // run_ is built from exam_, so exam_ has to stay declared before it.
    TestExamFolder exam_;
    ProgramRun run_{exam_};
    X11Screen screen_;
};

// The correct-example tool of the demo, held until the test lets it report success.
void HoldLinkage(const TestExamFolder& exam) {
    // Truncating an existing file keeps its permissions, so a tool that was executable stays so.
    // This must be done before the program starts.
    QFile tool(exam.FilePath(u"system/CorrectExample/seitoureisakusei"_s));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script looks for a file named release in its own folder ten times a second. The result
    // is written under another name and then moved into place, so a reader never finds a
    // half-written system.ini.
    tool.write(
        "#!/bin/sh\n"
        "cd \"$(dirname \"$0\")\" || exit 1\n"
        "while [ ! -e release ]; do sleep 0.1; done\n"
        "printf '[Information]\\r\\nstatus=1\\r\\n' > system.ini.new && "
        "mv -f system.ini.new system.ini\n");
}

class LinkedExam : public DesktopRun {
protected:
    // Static because it runs as an argument for the base class, before the object's own parts
    // exist.
    static ExamFolderPlan Plan() {
        ExamFolderPlan plan;
        plan.Linkage = true;
        return plan;
    }
    LinkedExam() : DesktopRun(Plan()) {}
};

TEST_F(LinkedExam, EveryStagePageAndTheConsentDialogShowAboveTheMainWindow) {
    HoldLinkage(exam_);
    // Each stage waits for its page and then pauses under its own label. The shared notes steps
    // begin with a wait for frmKDTP0030, which has already been done before the pause, so mid(1)
    // leaves it out.
    run_.Script(u"1"_s,
                QStringList{u"wait\tfrmKDRK0010"_s} + Pause(u"linkage"_s) +
                    QStringList{u"wait\tfrmKDTP0020"_s} + Pause(u"examinee"_s) + ExamineeData() +
                    QStringList{u"wait\tfrmKDTP0030"_s} + Pause(u"notes"_s) +
                    NotesToTheStartScreen().mid(1) + Pause(u"start"_s) +
                    QStringList{u"keys\tfrmKDTP0060\tCtrl+Shift+T"_s, u"wait\tfrmKDTP0220"_s} +
                    Pause(u"consent"_s));
    run_.ShowOnTheDesktop();
    run_.Start(u"[1]知識試験"_s);

    // The linkage page stays up for as long as the tool is held, which gives the checks time to
    // look at it.
    const auto linkage = PausedAt(u"linkage"_s, {kMain, u"frmKDRK0010"_s});
    ExpectShowsAbove(linkage, u"frmKDRK0010"_s, kMain);
    // Opening for writing creates the empty file, and the temporary closes it at once; its
    // existence alone ends the tool's loop.
    QFile(exam_.FilePath(u"system/CorrectExample/release"_s)).open(QIODevice::WriteOnly);
    run_.Signal(u"linkage"_s);

    for (const auto& [label, page] :
         {std::pair{u"examinee"_s, u"frmKDTP0020"_s}, std::pair{u"notes"_s, u"frmKDTP0030"_s},
          std::pair{u"start"_s, u"frmKDTP0060"_s}}) {
        SCOPED_TRACE(label.toStdString());
        // The script reaches this pause only after the signal for the one before, so the labels
        // must come in the script's order.
        const auto windows = PausedAt(label, {kMain, page});
        ExpectShowsAbove(windows, page, kMain);
        // A click on the header or the footer activates the main window: the page stays on top.
        screen_.Activate(windows.value(kMain));
        ExpectShowsAbove(windows, page, kMain);
        run_.Signal(label);
    }

    // The dialog is compared with the start page that opened it, not with the main window. No
    // signal follows: the script stays paused here until the test ends.
    const auto consent = PausedAt(u"consent"_s, {kMain, u"frmKDTP0060"_s, u"frmKDTP0220"_s});
    ExpectShowsAbove(consent, u"frmKDTP0220"_s, u"frmKDTP0060"_s);
    screen_.Activate(consent.value(u"frmKDTP0060"_s));
    ExpectShowsAbove(consent, u"frmKDTP0220"_s, u"frmKDTP0060"_s);
}

class AnswerFileCreationCopy : public DesktopRun {
protected:
    // With a single part, the answer file creation is copy 2 rather than 3, hence the script
    // number and the program name below.
    AnswerFileCreationCopy() : DesktopRun(ExamFolderPlanOfKinds({u"1"_s})) {}
};

TEST_F(AnswerFileCreationCopy, ExamineePageShowsAboveTheMainWindow) {
    run_.Script(u"2"_s, QStringList{u"wait\tfrmKDTP0020"_s} + Pause(u"creation"_s));
    run_.ShowOnTheDesktop();
    run_.Start(u"[2]答案ファイル作成"_s);

    // Read directly instead of through PausedAt, whose failure message quotes script 1, while this
    // copy runs script 2. A missing window still fails the check below through its id of 0.
    const auto windows = run_.Windows(u"creation.windows"_s);
    ExpectShowsAbove(windows, u"frmKDTP0020"_s, kMain);
}

class SampleExam : public DesktopRun {
protected:
    static ExamFolderPlan Plan() {
        ExamFolderPlan plan = ExamFolderPlanOfKinds({u"1"_s});
        plan.Sample = true;
        return plan;
    }
    SampleExam() : DesktopRun(Plan()) {}
};

TEST_F(SampleExam, KnowledgeWindowNotesResultAndClosingNoticeShowOnTop) {
    // Runs from the examinee page to the closing notice with four pauses; between the last two,
    // NextBtn replaces the result page with the notice.
    run_.Script(u"1"_s,
                QStringList{u"wait\tfrmKDTP0020"_s} + ExamineeData() + NotesToTheStartScreen() +
                    QStringList{u"click\tStartBtn"_s, u"wait\tfrmKDMainT"_s} + Pause(u"test"_s) +
                    QStringList{u"click\tTyuiBtn"_s, u"wait\tfrmKDTP0040"_s} + Pause(u"notes"_s) +
                    QStringList{u"click\tCloseBtn"_s, u"click\tEndBtn"_s, u"wait\tfrmKDMT0010"_s,
                                u"click\tEndBtn"_s, u"wait\tfrmKDMT0020"_s} +
                    Pause(u"result"_s) + QStringList{u"click\tNextBtn"_s, u"wait\tfrmKDTF0020"_s} +
                    Pause(u"closing"_s));
    run_.ShowOnTheDesktop();
    run_.Start(u"[1]知識試験"_s);

    const auto test = PausedAt(u"test"_s, {u"frmKDMainT"_s});
    const quint64 testWindow = test.value(u"frmKDMainT"_s);
    // The script may list the window before the screen shows it, so this point is polled until the
    // test window is what is seen there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return screen_.WindowAt({960, 540}) == testWindow;
        },
        kWaitMs));
    // The state by which a window asks the window manager to keep it above ordinary windows. It is
    // read once, after the window is known to be showing.
    EXPECT_TRUE(screen_.HasState(testWindow, u"_NET_WM_STATE_ABOVE"_s));
    run_.Signal(u"test"_s);

    const auto notes = PausedAt(u"notes"_s, {u"frmKDMainT"_s, u"frmKDBG0020"_s, u"frmKDTP0040"_s});
    // Three layers are expected: the notes page on the background frmKDBG0020, and that on the
    // test window. The second check needs a point of its own, since the background's centre may
    // lie under the notes page.
    ExpectShowsAbove(notes, u"frmKDTP0040"_s, u"frmKDBG0020"_s);
    // Beside the page, the background covers the test.
    ExpectShowsAbove(notes, u"frmKDBG0020"_s, u"frmKDMainT"_s, QPoint(20, 540));
    run_.Signal(u"notes"_s);

    const auto result = PausedAt(u"result"_s, {kMain, u"frmKDMT0020"_s});
    ExpectShowsAbove(result, u"frmKDMT0020"_s, kMain);
    // Taken before the signal, because the page is gone once the script goes on.
    const QRect page = screen_.Geometry(result.value(u"frmKDMT0020"_s));
    run_.Signal(u"result"_s);

    const auto closing = PausedAt(u"closing"_s, {kMain, u"frmKDTF0020"_s});
    ExpectShowsAbove(closing, u"frmKDTF0020"_s, kMain);
    // Where the page's title, ≫ button and scroll bar were, the main window's white shows again.
    const QRect notice = screen_.Geometry(closing.value(u"frmKDTF0020"_s));
    // Offsets from the page's top left corner. With the page at (600, 200), the first point is
    // (640, 230) on the screen.
    for (const QPoint& designed : {QPoint(40, 30), QPoint(662, 504), QPoint(360, 535)}) {
        const QPoint point = page.topLeft() + designed;
        SCOPED_TRACE(point.x());
        // Guards the check itself: under the notice the main window could not be seen at this
        // point, however well it was repainted.
        ASSERT_FALSE(notice.contains(point));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The window alone is not enough: the main window can already be on top while the
                // old page's pixels are still on the screen, so the colour is polled together with
                // it.
                return screen_.WindowAt(point) == closing.value(kMain) &&
                       screen_.PixelAt(point) == QColor(Qt::white);
            },
            kWaitMs));
    }
}

class BrokenQuestionSet : public DesktopRun {
protected:
    BrokenQuestionSet() : DesktopRun(ExamFolderPlanOfKinds({u"1"_s})) {
        // All three modes are set to 0 before the program starts; starting the test then ends in
        // the message that the exam file does not exist.
        for (const QString& mode : {u"全体"_s, u"問題別"_s, u"設問別"_s})
            exam_.SetIni(u"system/1/setup.ini"_s, kBasic, mode, u"0"_s);
    }
};

TEST_F(BrokenQuestionSet, CodedMessageShowsAboveTheTestWindowAndTheProgramEnds) {
    // The message box takes the place of the wait for frmKDMainT, and the Return key after the
    // pause closes it.
    run_.Script(u"1"_s, QStringList{u"wait\tfrmKDTP0020"_s} + ExamineeData() +
                            NotesToTheStartScreen() +
                            QStringList{u"click\tStartBtn"_s, u"wait\tMessageBox"_s} +
                            Pause(u"message"_s) + QStringList{u"keys\tMessageBox\tReturn"_s});
    run_.ShowOnTheDesktop();
    run_.ShowMessageBoxes();
    QProcess& copy = run_.Start(u"[1]知識試験"_s);

    // The test window is already listed although the question set failed, so the box has something
    // it could be hidden behind.
    const auto windows = PausedAt(u"message"_s, {u"frmKDMainT"_s, u"MessageBox"_s});
    ExpectShowsAbove(windows, u"MessageBox"_s, u"frmKDMainT"_s);
    run_.Signal(u"message"_s);

    // Closing the box has to end the program by itself; no further step is scripted.
    ASSERT_TRUE(copy.waitForFinished(30000)) << run_.ScriptResult(u"1"_s).toStdString();
    EXPECT_EQ(run_.Messages(), QStringList{u"エラー\t試験ファイルが存在しません。"_s});
    // The failed run must leave no trace of a finished one: no 正常終了 entry in the part's settings
    // and no package beside the exam folder.
    EXPECT_EQ(exam_.Ini(u"system/1/setup.ini"_s, kBasic, u"正常終了"_s), QString());
    EXPECT_TRUE(QDir(exam_.ParentPath()).entryList({u"*.kdz"_s}, QDir::Files).isEmpty());
}

TEST_F(BrokenQuestionSet, CodedMessageShowsAboveTheTestWindowOnAScreenWithoutWindowManager) {
    // Stopped before the program starts, so none of its windows is ever placed or stacked by a
    // window manager.
    ASSERT_TRUE(screen_.StopWindowManager());
    run_.Script(u"1"_s,
                QStringList{u"wait\tfrmKDTP0020"_s} + ExamineeData() + NotesToTheStartScreen() +
                    QStringList{u"click\tStartBtn"_s, u"wait\tMessageBox"_s} + Pause(u"message"_s));
    run_.ShowOnTheDesktop();
    run_.ShowMessageBoxes();
    run_.Start(u"[1]知識試験"_s);

    const auto windows = PausedAt(u"message"_s, {u"frmKDMainT"_s, u"MessageBox"_s});
    // ShowsAbove relies on the window manager's stacking, so here only what the screen shows at
    // given points is compared.
    const quint64 box = windows.value(u"MessageBox"_s);
    // The test window comes onto the screen anew once its browser is made; the box stays on top.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Both points must hold in the same try. The box alone could pass too early, before
            // the test window has come back; (100, 100) shows that it has, and the box's centre
            // that it did not cover the box.
            return screen_.WindowAt(screen_.Geometry(box).center()) == box &&
                   screen_.WindowAt({100, 100}) == windows.value(u"frmKDMainT"_s);
        },
        kWaitMs));
}

}  // namespace
}  // namespace kd
