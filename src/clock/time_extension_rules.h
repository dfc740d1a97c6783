// What the proctor's time extension allows and what it tells: the upper bound, the refusal and the
// confirmation texts.
#pragma once

#include <QString>

namespace kd {

// Half the base time rounded up to a whole minute (45 → 23); an entry equal to it is allowed.
int ExtensionLimit(int baseTime);

// The warning of the consent and the entry screens, two lines.
QString ExtensionWarningText();

// "E11" + limit + "分以上は設定できません。"
QString ExtensionLimitMessage(int limit);

// What the confirmation says after `add` went from oldAdd to add: removed, changed or granted.
QString ExtensionDoneText(int add, int oldAdd);

}  // namespace kd
