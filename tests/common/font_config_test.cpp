/*
 * Checks the Fontconfig files that the program writes into its cache folder and the configuration
 * it loads ahead from them. FontAliasesStart imitates a program start: it redirects the cache,
 * lets the aliases be set up and restores the environment when it goes out of scope. The first
 * test goes through several starts on one cache folder; the second compares the preloaded
 * configuration with one loaded by the library itself.
 */
#include "common/font_config.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <optional>
#include <set>
#include <string>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Runs UseJapaneseFontAliases as at a program's start, with its cache folder in `cache`, and
// puts the environment back afterwards.
class FontAliasesStart {
public:
    // The old values are saved in the initialisers, before the body changes them. FONTCONFIG_FILE
    // is unset first so that the value read into Chosen can come only from UseJapaneseFontAliases.
    explicit FontAliasesStart(const QString& cache)
        : fontConfig_(Saved("FONTCONFIG_FILE")), cacheHome_(Saved("XDG_CACHE_HOME")) {
        qunsetenv("FONTCONFIG_FILE");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        UseJapaneseFontAliases();
        Chosen = qEnvironmentVariable("FONTCONFIG_FILE");
    }
    ~FontAliasesStart() {
        Restore("FONTCONFIG_FILE", fontConfig_);
        Restore("XDG_CACHE_HOME", cacheHome_);
    }

    QString Chosen;

private:
    // An unset variable gives nullopt, which is kept apart from one set to an empty text, so
    // Restore can unset it again instead of leaving it empty.
    static std::optional<QByteArray> Saved(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::make_optional(qgetenv(name)) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    std::optional<QByteArray> fontConfig_;
    std::optional<QByteArray> cacheHome_;
};

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FontAliases, WrittenAtTheFirstStartKeptAfterwardsRepairedWhenChanged) {
    QTemporaryDir cache;
    const QString folder = cache.filePath(u"kdexam/fontconfig"_s);
    const QString aliases = folder + u"/aliases.conf"_s;
    QByteArray written;
    {
        FontAliasesStart start(cache.path());
        EXPECT_EQ(start.Chosen, folder + u"/fonts.conf"_s);
        written = Bytes(aliases);
        EXPECT_TRUE(written.contains("メイリオ"));
        // The main file must name the aliases file, as the aliases take effect only by being
        // included from it.
        EXPECT_TRUE(Bytes(start.Chosen).contains(QFile::encodeName(aliases)));
    }

    // A later start finds the same bytes and leaves the file as it is.
    const QDateTime firstWrite = QFileInfo(aliases).lastModified();
    // Setting the file's time back by an hour makes a rewrite visible: it would bring the time
    // back to now, however soon after the first write it came.
    const QDateTime past = firstWrite.addSecs(-3600);
    {
        QFile file(aliases);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    { FontAliasesStart start(cache.path()); }
    EXPECT_EQ(QFileInfo(aliases).lastModified(), past) << "not written again";

    // A file that is not the program's any more is replaced.
    {
        QFile file(aliases);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<fontconfig/>");
    }
    { FontAliasesStart start(cache.path()); }
    EXPECT_EQ(Bytes(aliases), written);
}

// Copies the strings before the list is freed. A set is returned so that neither order nor
// duplicates matter in the comparisons.
std::set<std::string> Strings(FcStrList* list) {
    std::set<std::string> strings;
    while (const FcChar8* string = FcStrListNext(list))
        strings.insert(reinterpret_cast<const char*>(string));
    FcStrListDone(list);
    return strings;
}

// The configuration read ahead is the one the library's own loader reads from the program's file:
// the same files, cache folders and fonts.
TEST(FontConfigurationLoading, ReadsWhatTheLibraryReadsFromTheProgramsFile) {
    QTemporaryDir cache;
    // Has to live until the end of the test, because the library's loader below finds the
    // program's file through FONTCONFIG_FILE.
    FontAliasesStart start(cache.path());
    ASSERT_FALSE(start.Chosen.isEmpty());
    StartLoadingFontConfiguration();
    // Must come before the current configuration is fetched, as the loading started above may
    // still be running.
    WaitForFontConfiguration();
    // Passing null takes a reference to the current configuration, while FcInitLoadConfigAndFonts
    // builds a separate one without making it current. The test holds one reference to each and
    // gives both back at the end.
    FcConfig* ours = FcConfigReference(nullptr);
    FcConfig* library = FcInitLoadConfigAndFonts();
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(library, nullptr);

    const std::set<std::string> files = Strings(FcConfigGetConfigFiles(ours));
    EXPECT_EQ(files, Strings(FcConfigGetConfigFiles(library)));
    EXPECT_TRUE(files.count(
        QFile::encodeName(cache.filePath(u"kdexam/fontconfig/aliases.conf"_s)).toStdString()));
    EXPECT_EQ(Strings(FcConfigGetCacheDirs(ours)), Strings(FcConfigGetCacheDirs(library)));
    // The font sets belong to their configurations, so they are not freed here and must be read
    // before FcConfigDestroy.
    const FcFontSet* ourFonts = FcConfigGetFonts(ours, FcSetSystem);
    const FcFontSet* libraryFonts = FcConfigGetFonts(library, FcSetSystem);
    ASSERT_TRUE(ourFonts && libraryFonts);
    EXPECT_EQ(ourFonts->nfont, libraryFonts->nfont);
    FcConfigDestroy(library);
    FcConfigDestroy(ours);
}

}  // namespace
}  // namespace kd
