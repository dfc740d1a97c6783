/*
 * Holds the arithmetic and the texts of the time extension apart from its dialogs, which pass in
 * plain minutes and show the returned text.
 */
#include "clock/time_extension_rules.h"

#include "common/rounding.h"

namespace kd {

int ExtensionLimit(int baseTime) {
    return int(RoundUp(0, baseTime * 0.5));
}

QString ExtensionWarningText() {
    return QStringLiteral(
        "※試験監督の同意なく試験時間を延長した場合は、不正とみなされま\n"
        "　すのでご注意ください。（操作は記録されております。）");
}

QString ExtensionLimitMessage(int limit) {
    return QStringLiteral("E11") + QString::number(limit) +
           QStringLiteral("分以上は設定できません。");
}

QString ExtensionDoneText(int add, int oldAdd) {
    // Tested before oldAdd, so going from 10 to 0 is reported as a removal and not as a change to
    // 0 minutes.
    if (add == 0)
        return QStringLiteral("試験時間の延長を解除しました。");
    if (oldAdd != 0) {
        return QStringLiteral("試験時間の延長を") + QString::number(add) +
               QStringLiteral("分に変更しました。");
    }
    return QStringLiteral("試験時間を") + QString::number(add) + QStringLiteral("分延長しました。");
}

}  // namespace kd
