// The fake window reports keep the watcher's contract, which tests of the practical window rely on.
#include "platform/fake_window_reports.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Writes each report as text into one list, so that a single comparison covers kind, arguments and
// order. Window 7 with event 1 becomes "created 7 #1".
class Receiver final : public WindowReportReceiver {
public:
    void WindowCreatedOrActivated(quint64 window, qint64 eventNumber) override {
        Reports.append(u"created %1 #%2"_s.arg(window).arg(eventNumber));
    }
    void WindowMovedOrSized(quint64 window) override { Reports.append(u"moved %1"_s.arg(window)); }
    void OfficeWindowRestoreRequested() override { Reports.append(u"restore"_s); }

    QStringList Reports;
};

TEST(FakeWindowReports, DeliversWhatTheWatcherWouldAndOnlyThen) {
    FakeWindowReports fake;
    EXPECT_EQ(&CurrentWindowReports(), &fake);
    Receiver receiver;
    // Before the start the call returns 0 in place of an event number and the receiver hears
    // nothing.
    EXPECT_EQ(fake.CreatedOrActivated(7), 0) << "not started";

    fake.StartCBTHook(&receiver, u"libreoffice-calc"_s);
    EXPECT_EQ(fake.CreatedOrActivated(7), 1);
    // Delivers event 1 a second time without using up a number, which is why the next new event
    // below is 2 and not 3.
    EXPECT_TRUE(fake.CreatedOrActivatedAgain(7, 1));
    EXPECT_FALSE(fake.MovedOrSized(7)) << "moves only after DllMoveSizeStart";
    EXPECT_FALSE(fake.Minimized());
    fake.DllMoveSizeStart();
    EXPECT_TRUE(fake.MovedOrSized(7));
    EXPECT_TRUE(fake.Minimized());
    // Ends the reports of moves only; creations go on and keep counting until StopCBTHook.
    fake.DllMoveSizeStop();
    EXPECT_FALSE(fake.MovedOrSized(7));
    EXPECT_EQ(fake.CreatedOrActivated(7), 2);
    fake.StopCBTHook();
    EXPECT_EQ(fake.CreatedOrActivated(7), 0);

    // The calls that returned 0 or false have left no entry here, so these five reports are the
    // whole delivery.
    EXPECT_EQ(receiver.Reports, (QStringList{u"created 7 #1"_s, u"created 7 #1"_s, u"moved 7"_s,
                                             u"restore"_s, u"created 7 #2"_s}));
    EXPECT_EQ(fake.Calls, (QStringList{u"start libreoffice-calc"_s, u"movesize start"_s,
                                       u"movesize stop"_s, u"stop"_s}));
}

TEST(FakeWindowReports, PutsThePlatformsWatcherBackWhenItEnds) {
    // Remembered before the fake exists. The fake takes over when it is built and must hand back
    // this same object when its scope ends.
    WindowReports* platform = &CurrentWindowReports();
    {
        FakeWindowReports fake;
        EXPECT_NE(&CurrentWindowReports(), platform);
    }
    EXPECT_EQ(&CurrentWindowReports(), platform);
}

}  // namespace
}  // namespace kd
