#include "common/font_config.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef KD_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <mutex>
#include <thread>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const char kFontConfigVariable[] = "FONTCONFIG_FILE";

std::mutex loadingMutex;
std::thread loading;

#ifdef KD_WITH_FONTCONFIG
bool HasCacheFolders(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool any = folders && FcStrListNext(folders);
    FcStrListDone(folders);
    return any;
}

// The configuration as FcInit reads it, without its parse of every snippet the system merely
// offers (only a listing of those snippets needs it), which is a third of the time. FcInit itself
// whenever the plain case does not hold, so that its fallbacks stay as they are.
void LoadFontConfiguration() {
    const QByteArray file = qgetenv(kFontConfigVariable);
    FcConfig* config = file.isEmpty() ? nullptr : FcConfigCreate();
    const bool loaded =
        config &&
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.constData()), FcTrue) &&
        HasCacheFolders(config) && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    if (config)
        FcConfigDestroy(config);
    if (!loaded)
        FcInit();
}
#endif

// Replaced whole, so that a copy starting at the same moment never reads half a file; left alone
// when it holds the bytes already, as at every start but the first.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

QString PickBaseFontFamily(const QStringList& installedFamilies) {
    const QString preferred = u"游ゴシック"_s;
    return installedFamilies.contains(preferred) ? preferred : u"メイリオ"_s;
}

void UseJapaneseFontAliases() {
    if (qEnvironmentVariableIsSet(kFontConfigVariable)) {
        return;
    }
    QFile aliases(u":/kd/fontconfig/65-kd-japanese-fonts.conf"_s);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           u"/kdexam/fontconfig"_s;
    if (!aliases.open(QIODevice::ReadOnly) || !QDir().mkpath(folder)) {
        return;
    }
    const QString aliasesPath = folder + u"/aliases.conf"_s;
    const QString mainPath = folder + u"/fonts.conf"_s;
    const QByteArray main =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <include>" +
        aliasesPath.toHtmlEscaped().toUtf8() +
        "</include>\n"
        "</fontconfig>\n";
    if (WriteFile(aliasesPath, aliases.readAll()) && WriteFile(mainPath, main)) {
        qputenv(kFontConfigVariable, QFile::encodeName(mainPath));
    }
}

void StartLoadingFontConfiguration() {
#ifdef KD_WITH_FONTCONFIG
    const std::lock_guard lock(loadingMutex);
    if (!loading.joinable())
        loading = std::thread(LoadFontConfiguration);
#endif
}

void WaitForFontConfiguration() {
    const std::lock_guard lock(loadingMutex);
    if (loading.joinable())
        loading.join();
}

}  // namespace kd
