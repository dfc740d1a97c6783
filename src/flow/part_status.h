// The state of a part as its setup.ini records it, and the chain from one part's copy to the next.
#pragma once

#include <QString>
#include <optional>

namespace kd {

enum class PartStatus {
    Open,      // 正常終了 empty: the part has not been sat to its end
    Finished,  // ended by the candidate (any value but "T")
    TimeOver,  // "T": its time ran out
};

PartStatus ReadPartStatus(const QString& buKbn);

// The first part after `currentPart` whose 正常終了 is empty; earlier parts are never revisited.
std::optional<int> FindNextPart(int currentPart, int partCount);

// A test's end in its part's setup.ini: 正常終了 = "T" after its time ran out, else "E". Debug
// runs and the sample edition leave the part open; a failed write is dropped, since the test is
// over all the same.
void RecordPartEnd(const QString& buKbn, bool timeOut, bool debugFlg);

// Program folder + "[" + part + "]" + 部種名称 of that part + the executable suffix; empty when
// the name would lead out of the program folder.
QString PartExecutablePath(int part);

}  // namespace kd
