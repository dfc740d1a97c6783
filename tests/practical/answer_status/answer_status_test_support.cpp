/*
 * Helpers that let the answer-status tests read list widgets, click, fake the office-quit prompt
 * and edit the exam folder's ini files. ShownTexts builds on ShownItems, and PracticalExamFolder
 * records the exam start on construction, so its tests begin with a started exam.
 */
#include "answer_status_test_support.h"

#include "practical/answer_status/office_quit.h"

#include <QListWidget>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;

QDateTime ExamDay(int hour, int minute, int second, int msec) {
    return QDateTime(QDate(2024, 5, 10), QTime(hour, minute, second, msec));
}

QList<ShownItem> ShownItems(const QListWidget* list) {
    QList<ShownItem> items;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        // An item without a foreground of its own reads as black, the colour of a default QBrush.
        items.append({item->text(), item->foreground().color()});
    }
    return items;
}

QStringList ShownTexts(const QListWidget* list) {
    QStringList texts;
    for (const ShownItem& item : ShownItems(list))
        texts.append(item.Text);
    return texts;
}

void ClickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

OfficeQuitStandIn::OfficeQuitStandIn() {
    // The lambda holds this, so the destructor must replace it before the object is gone.
    InstallOfficeQuitConfirmation([this](QWidget*, const QString&) {
        ++Calls;
        return Result;
    });
}

OfficeQuitStandIn::~OfficeQuitStandIn() {
    InstallOfficeQuitConfirmation({});
}

PracticalExamFolder::PracticalExamFolder(const ExamFolderPlan& plan) : ClockTestFolder(plan) {
    SetExamStart(kExamStart);
}

void PracticalExamFolder::SetExamStart(const QString& text) const {
    Folder.SetIni(u"system/shiken.ini"_s, u"試験情報"_s, u"試験時間"_s, text);
}

QString PracticalExamFolder::PartEnd(const QString& part) const {
    return Folder.Ini(u"system/"_s + part + u"/setup.ini"_s, u"基本情報"_s, u"正常終了"_s);
}

}  // namespace kd
