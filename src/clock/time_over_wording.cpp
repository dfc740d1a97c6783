/*
 * Picks the title and the message together, so that both name the same test, knowledge or
 * practical.
 */
#include "clock/time_over_wording.h"

namespace kd {

TimeOverWording TimeOverNoticeWording(bool knowledgeTest) {
    if (knowledgeTest) {
        return {QStringLiteral("試験時間経過による知識試験終了"),
                QStringLiteral("試験時間経過により、知識試験は終了しています。")};
    }
    return {QStringLiteral("試験時間経過による実技試験終了"),
            QStringLiteral("試験時間経過により、実技試験は終了しています。")};
}

}  // namespace kd
