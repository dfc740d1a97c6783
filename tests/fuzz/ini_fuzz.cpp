// Fuzz target: any bytes as an INI file; a write must read back and keep every line it does not
// change.
#include "common/ini_file.h"
#include "common/text_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Qt::StringLiterals;

struct Target {
    QString section;
    QString key;
};

const Target kTargets[] = {
    {u"s"_s, u"k"_s},
    {u"基本情報"_s, u"部種名称"_s},
    {u"試験時間"_s, u"now"_s},
    {u"S"_s, u"K"_s},
};
constexpr size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);

const QString kValue = u"fuzz"_s;

void Fail(const char* what) {
    std::fprintf(stderr, "ini_fuzz: %s\n", what);
    std::abort();
}

const QString& FilePath() {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(u"fuzz.ini"_s);
    if (!folder.isValid())
        Fail("no temporary folder");
    return path;
}

bool SameTarget(const Target& a, const Target& b) {
    return a.section.compare(b.section, Qt::CaseInsensitive) == 0 &&
           a.key.compare(b.key, Qt::CaseInsensitive) == 0;
}

// The bytes that differ between before and after must lie inside one line of before.
bool ChangedWithinOneLine(const QByteArray& before, const QByteArray& after) {
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const qsizetype changedEnd = before.size() - suffix;
    const kd::TextEncoding encoding = kd::DetectEncoding(before);
    const qsizetype bomLength = kd::Bom(encoding).size();
    if (prefix < bomLength && prefix < changedEnd)
        return false;
    if (encoding == kd::TextEncoding::Cp932 || encoding == kd::TextEncoding::Utf8Bom) {
        return !QByteArrayView(before).sliced(prefix, changedEnd - prefix).contains('\n');
    }
    const QByteArrayView lineFeed = encoding == kd::TextEncoding::Utf16LeBom
                                        ? QByteArrayView("\n\0", 2)
                                        : QByteArrayView("\0\n", 2);
    for (qsizetype unit = bomLength + (prefix - bomLength) / 2 * 2;
         unit < changedEnd && unit + 1 < before.size(); unit += 2) {
        if (QByteArrayView(before).sliced(unit, 2) == lineFeed)
            return false;
    }
    return true;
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
        file.write(before);
    }

    const Target& target = kTargets[size % kTargetCount];
    QString valuesBefore[kTargetCount];
    for (size_t i = 0; i < kTargetCount; ++i) {
        valuesBefore[i] = kd::ReadIniFileString(path, kTargets[i].section, kTargets[i].key);
    }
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
    return 0;
}
