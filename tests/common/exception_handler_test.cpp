/*
 * Checks that an error reaching the exception handler is logged to system/Error.log, shown in a
 * message box and survived. The fixture tests run in this process with a fixed clock and a
 * recording presenter, so log lines and boxes can be compared exactly. The last test starts a
 * separate probe program with an event loop of its own and judges it by its exit code, output and
 * log.
 */
#include "common/exception_handler.h"

#include "common/message_box.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"

#include "throwing_object.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class ExceptionHandlerTest : public testing::Test {
protected:
    // The system folder must exist because the log is written into it. The display name belongs to
    // the whole application, so the old one is kept for TearDown to put back.
    void SetUp() override {
        SetProgramFolder(dir_.path());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system"_s));
        previousTitle_ = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(u"[1]知識試験"_s);
        InstallExceptionHandler();
    }
    void TearDown() override { QGuiApplication::setApplicationDisplayName(previousTitle_); }

    // A log that cannot be opened reads as an empty text, so a missing entry shows up as a failed
    // comparison. The bytes are decoded from code page 932, the encoding the Japanese messages are
    // logged in.
    QString ErrorLog() const {
        QFile file(dir_.filePath(u"system/Error.log"_s));
        return file.open(QIODevice::ReadOnly) ? DecodeCp932(file.readAll()) : QString();
    }

    QTemporaryDir dir_;
    QString previousTitle_;
    // The single digits and the 42 milliseconds are there to show the padding: the log must read
    // 09:05:07.042. Neither the clock nor the presenter is passed to the handler, so constructing
    // them is what puts them into use.
    FakeTimeSource clock_{QDateTime(QDate(2019, 5, 22), QTime(9, 5, 7, 42))};
    RecordingMessagePresenter presenter_;
};

TEST_F(ExceptionHandlerTest, LogsToErrorLogAndShowsAPlainBoxTitledWithTheApplication) {
    HandleException(u"ファイルを開けません"_s);

    // A new log begins with a heading and a blank line, then comes the entry; lines end in CR LF.
    EXPECT_EQ(ErrorLog(),
              u"以下のログを検出しました。\r\n\r\n"
              u"2019/05/22\t09:05:07.042\t例外発生：ファイルを開けません\r\n"_s);
    ASSERT_EQ(presenter_.Messages().size(), 1);
    const MessageBoxContent& box = presenter_.Messages().first().Content;
    EXPECT_EQ(box.Title, u"[1]知識試験"_s);
    EXPECT_EQ(box.Icon, MessageIcon::None);
    EXPECT_EQ(box.Buttons, MessageButtons::Ok);
    EXPECT_EQ(box.Text, u"ファイルを開けません"_s);
}

TEST_F(ExceptionHandlerTest, BoxTitleIsTheApplicationTitleAtThatMoment) {
    // SetUp gave a different title before installing the handler, so an empty box title proves
    // that the name is looked up at each error and not remembered.
    QGuiApplication::setApplicationDisplayName(QString());
    HandleException(u"ファイルを開けません"_s);
    QGuiApplication::setApplicationDisplayName(u"[2]実技試験"_s);
    HandleException(u"ファイルを開けません"_s);

    ASSERT_EQ(presenter_.Messages().size(), 2);
    EXPECT_EQ(presenter_.Messages().at(0).Content.Title, QString());
    EXPECT_EQ(presenter_.Messages().at(1).Content.Title, u"[2]実技試験"_s);
}

TEST_F(ExceptionHandlerTest, ErrorEscapingAnEventHandlerIsHandledAndDeliveryGoesOn) {
    test::ThrowingObject receiver;
    QEvent failing(test::kFailingEvent);
    QEvent ordinary(QEvent::User);
    // notify delivers at once, on this call stack, so what the receiver throws passes through it
    // to the wrapper.
    auto deliver = [](QObject* to, QEvent* event) {
        return CallHandlingExceptions(
            [&] { return QCoreApplication::instance()->notify(to, event); });
    };

    // A delivery that threw yields false. The same receiver must then still accept the ordinary
    // event, the one counted in Delivered.
    EXPECT_FALSE(deliver(&receiver, &failing));
    EXPECT_TRUE(deliver(&receiver, &ordinary));

    EXPECT_EQ(receiver.Delivered, 1);
    EXPECT_TRUE(ErrorLog().endsWith(u"\t例外発生：ファイルを開けません\r\n"_s));
    ASSERT_EQ(presenter_.Messages().size(), 1);
    EXPECT_EQ(presenter_.Messages().first().Content.Text, u"ファイルを開けません"_s);
}

TEST_F(ExceptionHandlerTest, ErrorOfAnUnknownKindIsHandledToo) {
    // An int carries no message, so the log gets the fixed text for an unknown error.
    EXPECT_FALSE(CallHandlingExceptions([]() -> bool { throw 42; }));
    EXPECT_TRUE(ErrorLog().endsWith(u"\t例外発生：不明なエラー\r\n"_s));
}

TEST(KdApplicationTest, ProgramGoesOnAfterErrorsInItsEventLoop) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"system"_s));
    QProcess probe;
    probe.start(QString::fromUtf8(KD_EXCEPTION_PROBE), {dir.path()});
    // The probe quits only after it has seen two boxes and one ordinary event. If an error stopped
    // delivery, it would keep polling, and this limit turns that into a failure.
    ASSERT_TRUE(probe.waitForFinished(60'000)) << "the probe's event loop stopped";

    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    // The two boxes are looked for separately, so the test does not depend on whether the posted
    // event or the zero timer fails first.
    EXPECT_TRUE(output.contains(u"box: [1]知識試験 | ファイルを開けません\n"_s))
        << output.toStdString();
    EXPECT_TRUE(output.contains(u"box: [1]知識試験 | タイマー処理の失敗\n"_s))
        << output.toStdString();
    EXPECT_TRUE(output.endsWith(u"went on\n"_s)) << output.toStdString();

    QFile log(dir.filePath(u"system/Error.log"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString content = DecodeCp932(log.readAll());
    EXPECT_TRUE(content.contains(u"\t例外発生：ファイルを開けません\r\n"_s));
    EXPECT_TRUE(content.contains(u"\t例外発生：タイマー処理の失敗\r\n"_s));
}

}  // namespace
}  // namespace kd
