// What the tests of the two answer-file confirmations share: an exam folder whose practical part 2
// started at 2024/05/10 10:00:00, the items of a list, a click on a widget and a stand-in of the
// office-quit confirmation.
#pragma once

#include "clock/clock_test_folder.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

class QListWidget;
class QWidget;

namespace kd {

inline const QString kExamStart = QStringLiteral("2024/05/10 10:00:00");

// A time on the exam day.
QDateTime ExamDay(int hour, int minute, int second, int msec = 0);

struct ShownItem {
    QString Text;
    QColor Color;
    friend bool operator==(const ShownItem&, const ShownItem&) = default;
};
QList<ShownItem> ShownItems(const QListWidget* list);
QStringList ShownTexts(const QListWidget* list);

// A left click at the widget's centre.
void ClickOn(QWidget* widget);

// Installed for its lifetime: records each call and answers with Result.
class OfficeQuitStandIn {
public:
    OfficeQuitStandIn();
    ~OfficeQuitStandIn();
    OfficeQuitStandIn(const OfficeQuitStandIn&) = delete;
    OfficeQuitStandIn& operator=(const OfficeQuitStandIn&) = delete;

    bool Result = true;
    int Calls = 0;
};

// The demo exam (part 1 knowledge, part 2 practical) as the program folder, its exam start recorded
// in shiken.ini.
class PracticalExamFolder : public ClockTestFolder {
public:
    explicit PracticalExamFolder(const ExamFolderPlan& plan = ExamFolderPlan());

    void SetExamStart(const QString& text) const;
    QString PartEnd(const QString& part) const;
};

}  // namespace kd
