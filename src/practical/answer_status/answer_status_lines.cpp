/*
 * Turns the result of a folder scan into list items, a verdict and the notice to show, without
 * touching widgets or files itself. CheckAnswerFiles judges one scan, CheckPracticalParts merges
 * the verdicts of several parts, and FirstEndNotice ranks a verdict behind the check boxes.
 * RefreshBlinkTick stands apart and steps the blink from a counter that the caller keeps.
 */
#include "practical/answer_status/answer_status_lines.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSaveAndClose = u"ファイルを保存して閉じてください"_s;
const QString kLastWrite = u"更新日時："_s;

// separator goes between the name and the full-width parenthesis.
QList<ListItem> FileItems(const QList<ScannedAnswerFile>& files, const QString& separator,
                          bool withReadable) {
    QList<ListItem> items;
    for (const ScannedAnswerFile& file : files) {
        switch (file.State) {
            // Open files are listed whatever withReadable says, since they block the end.
            case AnswerFileState::Open:
                items.append({file.DisplayName + separator + u"（"_s + kSaveAndClose + u"）"_s,
                              ItemColor::Red});
                break;
            case AnswerFileState::Answer:
                if (withReadable)
                    items.append({file.DisplayName + separator + u"（"_s + kLastWrite +
                                  file.LastWrite + u"）"_s});
                break;
            case AnswerFileState::Excluded:
            case AnswerFileState::Old:
                break;
        }
    }
    return items;
}

}  // namespace

QList<ListItem> AnswerStatusItems(const QList<ScannedAnswerFile>& files) {
    return FileItems(files, QString(), true);
}

QList<ListItem> PartRowFileItems(const QList<ScannedAnswerFile>& files, const QString& examStart) {
    return FileItems(files, u" "_s, !examStart.isEmpty());
}

// An open file wins even after answer files: Answer, Open gives OpenFile. An empty scan gives
// NoAnswerFile.
AnswerCheck CheckAnswerFiles(const QList<ScannedAnswerFile>& files) {
    bool answered = false;
    for (const ScannedAnswerFile& file : files) {
        if (file.State == AnswerFileState::Open)
            return AnswerCheck::OpenFile;
        answered = answered || file.State == AnswerFileState::Answer;
    }
    return answered ? AnswerCheck::AnswerFiles : AnswerCheck::NoAnswerFile;
}

AnswerCheck CheckPracticalParts(const QList<AnswerCheck>& parts) {
    if (parts.contains(AnswerCheck::OpenFile))
        return AnswerCheck::OpenFile;
    // NoAnswerFile therefore needs at least one part and no answer in any of them; NoAnswerFile
    // with AnswerFiles gives AnswerFiles.
    if (parts.isEmpty() || parts.contains(AnswerCheck::AnswerFiles))
        return AnswerCheck::AnswerFiles;
    return AnswerCheck::NoAnswerFile;
}

EndNotice FirstEndNotice(bool boxesChecked, AnswerCheck check) {
    if (!boxesChecked)
        return EndNotice::Unchecked;
    switch (check) {
        case AnswerCheck::OpenFile:
            return EndNotice::OpenFile;
        case AnswerCheck::NoAnswerFile:
            return EndNotice::NoAnswerFile;
        case AnswerCheck::AnswerFiles:
            break;
    }
    return EndNotice::None;
}

BlinkStep RefreshBlinkTick(int& count, bool listHasItems) {
    // Counts before comparing, so from 0 the sixth call asks for the rebuild. Starting with the
    // message on show, ticks 1, 3 and 5 clear the list, and 2, 4 and 6 bring the message back.
    ++count;
    return {!listHasItems, count >= kRefreshBlinkTicks};
}

}  // namespace kd
