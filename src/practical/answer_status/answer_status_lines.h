// The answer files as the end confirmations of a practical part list them, and the check their
// end buttons make before the part or the exam may end.
#pragma once

#include "package/answer_folder_scan.h"

#include <QList>
#include <QString>

namespace kd {

// The pictures of the two links of both end confirmations, below system/Image/.
inline constexpr char16_t kFolderLinkImage[] = u"ZitugiFolder.png";
inline constexpr char16_t kRefreshLinkImage[] = u"UpdateFile.png";

// Text colours of list items (#RRGGBB): ordinary items black, items that need action red.
enum class ItemColor : unsigned { Black = 0x000000, Red = 0xFF0000 };

struct ListItem {
    QString Text;
    ItemColor Color = ItemColor::Black;
    friend bool operator==(const ListItem&, const ListItem&) = default;
};

// The one item a list shows while its refresh blinks.
inline constexpr char16_t kRefreshingText[] = u"表示を更新中です．．．";

// TfrmKDKD0020's list, in scan order: an open file in red asking to save and close it, an answer
// file in black with its last-write time; excluded and old files are left out.
QList<ListItem> AnswerStatusItems(const QList<ScannedAnswerFile>& files);

// The file items of a practical row of TfrmKDTF0010: as AnswerStatusItems with a half-width space
// before the parenthesis, and without an exam start (examStart empty) only the open files.
QList<ListItem> PartRowFileItems(const QList<ScannedAnswerFile>& files, const QString& examStart);

enum class AnswerCheck {
    OpenFile,      // a file is still open: nothing may end
    NoAnswerFile,  // nothing would be scored
    AnswerFiles,
};

// The end buttons' walk over the scan in order, skipping excluded and old files: the first open
// file decides, otherwise whether some answer file was met.
AnswerCheck CheckAnswerFiles(const QList<ScannedAnswerFile>& files);

// The answer-file confirmation checks every practical part in part order: an open file in any of
// them decides, then an answer file in any; no practical part at all passes.
AnswerCheck CheckPracticalParts(const QList<AnswerCheck>& parts);

// What an end button shows first, in this order.
enum class EndNotice {
    Unchecked,     // TfrmKDZK0030: a confirmation box is not checked
    OpenFile,      // TfrmKDZK0010: a file must be saved and closed
    NoAnswerFile,  // TfrmKDZK0020: go on without an answer file?
    None,
};
EndNotice FirstEndNotice(bool boxesChecked, AnswerCheck check);

// The refresh blink: the list's message goes when shown and comes back when not, for six ticks;
// after the sixth the list is built anew.
inline constexpr int kRefreshBlinkTicks = 6;
struct BlinkStep {
    bool ShowMessage = false;  // add the message; otherwise clear the list
    bool Rebuild = false;      // the blink is over: build the list from the folder
};
// One tick; `count` is the form's tick counter and is incremented.
BlinkStep RefreshBlinkTick(int& count, bool listHasItems);

}  // namespace kd
