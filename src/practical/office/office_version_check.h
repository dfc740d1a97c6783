// The check that the office application the candidate started is the exam's version, with its
// retries while the application cannot be reached yet; the practical test window runs it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace kd {

class OfficeApplication;

// What the check needs of the practical test window.
class OfficeCheckOwner {
public:
    virtual ~OfficeCheckOwner() = default;
    virtual void BringPracticalWindowToFront() = 0;
    // Moves the office window into the part of the work area the practical window leaves free.
    virtual void PlaceOfficeWindow(quint64 window) = 0;
    // TfrmKDTP0230, modal (RunOfficeVersionNotice); returns when the candidate has closed it.
    virtual void ShowVersionNotice() = 0;
    // A coded message (ShowCodedMessage) over the practical window.
    virtual void ShowCodedMessage(const QString& text) = 0;
};

class OfficeVersionCheck : public QObject {
    Q_OBJECT

public:
    OfficeVersionCheck(OfficeCheckOwner& owner, const QString& buKbn);

    // The office window: the topmost titled window of the class APP検索名; 0 when there is none.
    quint64 FindOfficeWindow();
    // True when the caller may go on to place the window. Reports of new office windows set
    // CheckVersionCnt to 0 before they call it.
    bool CheckOfficeVersion(quint64 window);
    // The retry, CheckTimer's timeout.
    void CheckTimerTimer();

    bool VersionNoticeShown() const { return versionNoticeShown_; }

    // Failed attempts to reach the application since the last new window report.
    int CheckVersionCnt = 0;
    // The window of the last failed attempt.
    quint64 CheckTimerHwnd = 0;
    // One shot of 1000 ms at a time.
    QTimer CheckTimer;

private:
    void AttachFailed(quint64 window, const QString& examCode);
    // Closes the documents and quits the application after the version notice.
    bool ShutDown(OfficeApplication& application, const QString& app);

    OfficeCheckOwner& owner_;
    QString buKbn_;
    bool versionNoticeShown_ = false;
};

}  // namespace kd
