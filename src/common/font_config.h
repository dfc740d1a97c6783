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

// Reads the font configuration on a thread of its own, while the program starts: reading it is
// most of the cost of the first text, which would otherwise wait for it. Call after the last change
// to the environment (the reading thread reads it, and a change meanwhile would race) and before
// the first use of a font, which must come after WaitForFontConfiguration (a use before it reads
// the configuration a second time).
void StartLoadingFontConfiguration();
// Returns once the configuration is read; at once when nothing started reading it.
void WaitForFontConfiguration();

// Starts the reading and waits for it when it goes, whichever way the program leaves.
class FontConfigurationLoading {
public:
    FontConfigurationLoading() { StartLoadingFontConfiguration(); }
    ~FontConfigurationLoading() { WaitForFontConfiguration(); }
    FontConfigurationLoading(const FontConfigurationLoading&) = delete;
    FontConfigurationLoading& operator=(const FontConfigurationLoading&) = delete;
};

}  // namespace kd
