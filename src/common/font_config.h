// Font configuration of the process: the base font names resolve to the installed Japanese font.
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// The base font of every screen: "游ゴシック" when it is among the installed families, otherwise
// "メイリオ".
QString PickBaseFontFamily(const QStringList& installedFamilies);

// Points fontconfig at the system configuration plus the program's font aliases, for this process
// and the processes it starts. Call before the application object is created; a FONTCONFIG_FILE
// already set by the operator is left alone.
void UseJapaneseFontAliases();

}  // namespace kd
