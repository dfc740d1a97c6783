// The arrangement icons of the practical test window: each click's log line, the window reports
// stopped and started by the mode switch, and the hidden layout save and load.
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "common/message_box.h"
#include "office_recorder.h"
#include "platform/fake_display_screen.h"
#include "platform/fake_program_launcher.h"
#include "practical/answer_status/answer_status_test_support.h"
#include "practical/practical_window_controls.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/sample_window.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"2"_s;
const QString kSetup = u"system/2/setup.ini"_s;
const QString kLayout = u"system/2/layout.ini"_s;
const QString kScreen = u"画面情報"_s;
constexpr int kWaitMs = 30000;

// The demo exam's practical part on a 1920 × 1040 work area at 96 DPI.
class ArrangementIconsTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<TfrmKDMainZ>(kPart, 96);
        window_->show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window_->Clock().ShikenTimer.isActive(); }, kWaitMs));
    }

    IconButton* Icon(const QString& name) const { return FindPaneIcon(window_->Controls(), name); }
    // The log lines the click added.
    QString Click(const QString& name) const {
        const QString before = folder_.Log(kPart);
        QTest::mouseClick(Icon(name), Qt::LeftButton);
        return folder_.Log(kPart).mid(before.size());
    }
    QString Screen(const QString& key) const { return folder_.Folder.Ini(kSetup, kScreen, key); }

    PracticalExamFolder folder_;
    FakeDisplayScreen screen_;
    FakeProgramLauncher launcher_;
    RecordingMessagePresenter messages_;
    OfficeRecorder office_;
    std::unique_ptr<TfrmKDMainZ> window_;
};

TEST_F(ArrangementIconsTest, EachClickLogsItsLineAndOnlyTheModeSwitchTouchesTheWindowReports) {
    struct Row {
        QString icon;
        QString line;
        QString reports;  // the window-report call the click makes, if any
    };
    const Row rows[] = {
        {u"BottomIconImg"_s, u"KDMainZ：ウィンドウの推奨配置（下）アイコンをクリック"_s, {}},
        {u"ToiMimMaxImg"_s, u"KDMainZ：問題最小化アイコンをクリック"_s, {}},
        {u"ToiMimMaxImg"_s, u"KDMainZ：問題最大化アイコンをクリック"_s, {}},
        {u"ShiagariMimMaxImg"_s, u"KDMainZ：図・仕上り見本最小化アイコンをクリック"_s, {}},
        {u"ShiagariMimMaxImg"_s, u"KDMainZ：図・仕上り見本最大化アイコンをクリック"_s, {}},
        {u"TateImg"_s, u"KDMainZ：図・仕上り見本縦表示アイコンをクリック"_s, {}},
        {u"ShiagariMimMaxImg"_s, u"KDMainZ：図・仕上り見本格納アイコンをクリック"_s, {}},
        {u"YokoImg"_s, u"KDMainZ：図・仕上り見本横表示アイコンをクリック"_s, {}},
        {u"WindowImg"_s, u"KDMainZ：重ねて配置アイコンをクリック"_s, u"DllMoveSizeStop"_s},
        // Detaching logs the beside button's text.
        {u"ShiagariOutBtn"_s, u"KDMainZ：図・仕上り見本縦表示アイコンをクリック"_s, {}},
        {u"WindowImg"_s, u"KDMainZ：並べて配置アイコンをクリック"_s, u"DllMoveSizeStart"_s},
        {u"PrintImg"_s, u"KDMainZ：画面を折りたたむアイコンをクリック"_s, {}},
        {u"PrintImg"_s, u"KDMainZ：画面を固定するアイコンをクリック"_s, {}},
        {u"LeftIconImg"_s, u"KDMainZ：ウィンドウの推奨配置（左）アイコンをクリック"_s, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line.toStdString());
        office_.Calls.clear();
        const QString added = Click(row.icon);
        EXPECT_EQ(added.count(u'\n'), 1) << added.toStdString();
        EXPECT_TRUE(added.contains(row.line)) << added.toStdString();
        const QStringList reports = office_.Calls.filter(u"DllMoveSize"_s);
        EXPECT_EQ(reports, row.reports.isEmpty() ? QStringList() : QStringList{row.reports});
        if (row.icon == u"ShiagariOutBtn") {
            EXPECT_EQ(Screen(u"仕上り見本縦横"_s), u"3"_s);
            EXPECT_TRUE(window_->priKDSM0010Form->isVisible());
        }
    }
    // Back side by side the separate sample goes back beside the office window.
    EXPECT_EQ(Screen(u"仕上り見本縦横"_s), u"1"_s);
    EXPECT_FALSE(window_->priKDSM0010Form->isVisible());
    EXPECT_EQ(Screen(u"ウィンドウを並べて配置"_s), u"1"_s);
}

TEST_F(ArrangementIconsTest, HiddenSaveAndLoadBringBackTheSavedArrangement) {
    EXPECT_TRUE(Icon(u"SaveImg"_s)->isHidden());
    EXPECT_TRUE(Icon(u"LoadImg"_s)->isHidden());
    // At the bottom, the sample above the question strip: 256 + 365 high above the work area's
    // bottom edge at 1040 + 3.
    Click(u"BottomIconImg"_s);
    Click(u"YokoImg"_s);
    const QRect saved(-3, 1043 - 621, 1926, 621);
    ASSERT_EQ(window_->geometry(), saved);

    window_->RunArrangementAction(ArrangementAction::SaveImgClick);
    EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainZ：ウィンドウ配置の保存アイコンをクリック"_s));
    EXPECT_EQ(folder_.Folder.Ini(kLayout, u"条件"_s, u"位置"_s), u"2"_s);
    EXPECT_EQ(folder_.Folder.Ini(kLayout, u"条件"_s, u"仕上り見本縦横"_s), u"2"_s);

    Click(u"LeftIconImg"_s);
    Click(u"ShiagariMimMaxImg"_s);
    ASSERT_EQ(Screen(u"位置"_s), u"1"_s);
    ASSERT_NE(window_->geometry(), saved);

    window_->RunArrangementAction(ArrangementAction::LoadImgClick);
    EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainZ：ウィンドウ配置の読込アイコンをクリック"_s));
    EXPECT_EQ(Screen(u"位置"_s), u"2"_s);
    EXPECT_EQ(Screen(u"仕上り見本縦横"_s), u"2"_s);
    EXPECT_EQ(window_->geometry(), saved);
}

}  // namespace
}  // namespace kd
