// Fuzz target: any bytes as an INI file; a write must read back and keep every line it does not
// change.
#include "common/ini_file.h"
#include "common/text_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

struct Target {
    QString section;
    QString key;
};

// Four targets, two of them with Japanese names. The last differs from the first only in letter
// case, so inputs that pick it also test case-insensitive lookup against files that hold the
// lower-case names.
const Target kTargets[] = {
    {u"s"_s, u"k"_s},
    {u"基本情報"_s, u"部種名称"_s},
    {u"試験時間"_s, u"now"_s},
    {u"S"_s, u"K"_s},
};
constexpr size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);

const QString kValue = u"fuzz"_s;

// Aborts instead of returning, because libFuzzer counts a crash as a finding and keeps the input
// that caused it. Callers rely on this and go on without a check of their own.
void Fail(const char* what) {
    std::fprintf(stderr, "ini_fuzz: %s\n", what);
    std::abort();
}

const QString& FilePath() {
    // Made on the first call and shared by every later input in the process. It must stand before
    // the path, which is built from it.
    static QTemporaryDir folder;
    static const QString path = folder.filePath(u"fuzz.ini"_s);
    if (!folder.isValid())
        Fail("no temporary folder");
    return path;
}

// Ignores case in both parts, so s/k and S/K count as one value. The check for unchanged values
// needs this, or writing one would look like damage to the other.
bool SameTarget(const Target& a, const Target& b) {
    return a.section.compare(b.section, Qt::CaseInsensitive) == 0 &&
           a.key.compare(b.key, Qt::CaseInsensitive) == 0;
}

qsizetype UnitSize(kd::TextEncoding encoding) {
    return encoding == kd::TextEncoding::Utf16LeBom || encoding == kd::TextEncoding::Utf16BeBom ? 2
                                                                                                : 1;
}

// The file's code units: bytes of CP932 and UTF-8 files, 16-bit units of UTF-16 files. A stray
// last byte of a UTF-16 file is a unit of its own that equals no 16-bit unit.
std::vector<char32_t> CodeUnits(QByteArrayView bytes, kd::TextEncoding encoding) {
    std::vector<char32_t> units;
    const bool littleEndian = encoding == kd::TextEncoding::Utf16LeBom;
    if (UnitSize(encoding) == 1) {
        for (const char byte : bytes)
            units.push_back(static_cast<unsigned char>(byte));
        return units;
    }
    const auto byteAt = [&bytes](qsizetype at) {
        // Goes through unsigned char first, because a signed char from 0x80 up would widen to a
        // huge value and spoil the OR below.
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]));
    };
    qsizetype at = 0;
    // Stops before an unpaired last byte. In a little-endian file the bytes 41 30 become 0x3041,
    // in a big-endian one 0x4130.
    for (; at + 1 < bytes.size(); at += 2) {
        units.push_back(littleEndian ? byteAt(at) | byteAt(at + 1) << 8
                                     : byteAt(at) << 8 | byteAt(at + 1));
    }
    // The bit above the 16-bit range keeps a stray 0x0A from passing for a line feed: it becomes
    // 0x1000A.
    if (at < bytes.size())
        units.push_back(0x10000 | byteAt(at));
    return units;
}

// The code units that differ between before and after must lie inside one line of before.
// Compared byte by byte, a UTF-16 difference could seem to reach into the next line's unit.
bool ChangedWithinOneLine(const QByteArray& before, const QByteArray& after) {
    // Both sides are split by the encoding of the old bytes, so the caller first checks that the
    // write kept the encoding.
    const kd::TextEncoding encoding = kd::DetectEncoding(before);
    const std::vector<char32_t> old = CodeUnits(before, encoding);
    const std::vector<char32_t> now = CodeUnits(after, encoding);
    const size_t shorter = std::min(old.size(), now.size());
    size_t prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix])
        ++prefix;
    size_t suffix = 0;
    // The bound keeps suffix and prefix from overlapping in the shorter side. With "aa" before and
    // "aaa" after, the prefix takes both units and no suffix is left to count.
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    const size_t changedEnd = old.size() - suffix;
    const auto bomUnits = static_cast<size_t>(kd::Bom(encoding).size() / UnitSize(encoding));
    // Changing or removing a BOM unit fails even when no line feed is touched.
    if (prefix < bomUnits && prefix < changedEnd)
        return false;
    const auto changed = old.begin() + static_cast<std::ptrdiff_t>(prefix);
    const auto changedStop = old.begin() + static_cast<std::ptrdiff_t>(changedEnd);
    // From "k=1\n" to "k=fuzz\n" the prefix is 2 and the suffix 1, so only "1" is searched. A pure
    // insertion leaves an empty range and passes.
    return std::find(changed, changedStop, U'\n') == changedStop;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read the written file");
    return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString& path = FilePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fail("cannot write input");
        // The block ends here so that the file is flushed and closed before the INI functions open
        // it by path.
        file.write(before);
    }

    // The input's length picks the target, so the bytes stay free to be any file: a length of 5
    // picks index 1.
    const Target& target = kTargets[size % kTargetCount];
    QString valuesBefore[kTargetCount];
    for (size_t i = 0; i < kTargetCount; ++i) {
        // Read before the write, as the reference for the comparison of the other targets
        // afterwards.
        valuesBefore[i] = kd::ReadIniFileString(path, kTargets[i].section, kTargets[i].key);
    }
    QStringList sectionsBefore;
    kd::ReadIniFileSections(path, sectionsBefore);
    if (!kd::TryWriteIniFileString(path, target.section, target.key, kValue).isEmpty()) {
        Fail("write failed");
    }

    const QByteArray after = FileBytes(path);
    if (kd::DetectEncoding(after) != kd::DetectEncoding(before))
        Fail("encoding changed");
    if (!ChangedWithinOneLine(before, after))
        Fail("bytes outside the written line changed");
    if (kd::ReadIniFileString(path, target.section, target.key) != kValue)
        Fail("value lost");
    for (size_t i = 0; i < kTargetCount; ++i) {
        if (SameTarget(kTargets[i], target))
            continue;
        if (kd::ReadIniFileString(path, kTargets[i].section, kTargets[i].key) != valuesBefore[i]) {
            Fail("another value changed");
        }
    }
    QStringList keys;
    kd::ReadIniFileSection(path, target.section, keys);
    if (!keys.contains(target.key, Qt::CaseInsensitive))
        Fail("written key not listed");
    // A missing section is added at the end; no other section comes or goes.
    QStringList sectionsExpected = sectionsBefore;
    // A section already there in another letter case must be reused. The lists are then compared
    // exactly, so order, spelling and repeated names have to survive too.
    if (!sectionsBefore.contains(target.section, Qt::CaseInsensitive))
        sectionsExpected.append(target.section);
    QStringList sectionsAfter;
    kd::ReadIniFileSections(path, sectionsAfter);
    if (sectionsAfter != sectionsExpected)
        Fail("sections changed");
    return 0;
}
