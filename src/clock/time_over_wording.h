// The wording of the time-over notice: which test ended because its time ran out.
#pragma once

#include <QString>

namespace kd {

struct TimeOverWording {
    QString Title;
    QString Message;
};

TimeOverWording TimeOverNoticeWording(bool knowledgeTest);

}  // namespace kd
