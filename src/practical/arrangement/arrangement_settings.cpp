/*
 * Connects the arrangement state to the two ini files of a part. The readers hand a lambda to the
 * converters of arrangement_state, which call it once per key, so every key is a separate lookup
 * in the file and nothing is cached between calls.
 */
#include "practical/arrangement/arrangement_settings.h"

#include "common/exam_files.h"
#include "common/ini_file.h"

namespace kd {

QString ReadArrangementText(const QString& buKbn, ArrangementKey key) {
    return ReadIniString(SetupIniPath(buKbn), ArrangementSection(), ArrangementKeyName(key));
}

ArrangementState ReadArrangementState(const QString& buKbn) {
    return StateFromTexts([&buKbn](ArrangementKey key) { return ReadArrangementText(buKbn, key); });
}

StoredSizes ReadStoredSizes(const QString& buKbn) {
    return StoredSizesFromTexts(
        [&buKbn](ArrangementKey key) { return ReadArrangementText(buKbn, key); });
}

// Keys are written one by one, not as a unit, so a reader in between can see some new and some old
// values. If a key occurs twice, the later write stands.
void WriteArrangementKeys(const QString& buKbn, const std::vector<KeyWrite>& writes) {
    for (const KeyWrite& write : writes) {
        WriteIniString(SetupIniPath(buKbn), ArrangementSection(), ArrangementKeyName(write.Key),
                       false, write.Value);
    }
}

void WriteLayoutFile(const QString& buKbn, const std::vector<LayoutEntry>& entries) {
    for (const LayoutEntry& entry : entries)
        WriteIniString(LayoutIniPath(buKbn), entry.Section, entry.Key, false, entry.Value);
}

LayoutFileSizes ReadLayoutFileSizes(const QString& buKbn) {
    return LayoutSizesFromTexts([&buKbn](LayoutKey key) {
        return ReadIniString(LayoutIniPath(buKbn), LayoutSizeSection(), LayoutKeyName(key));
    });
}

ArrangementState ReadLayoutConditions(const QString& buKbn) {
    return StateFromTexts([&buKbn](ArrangementKey key) {
        return ReadIniString(LayoutIniPath(buKbn), LayoutConditionSection(),
                             ArrangementKeyName(key));
    });
}

}  // namespace kd
