/*
 * Runs the extension dialogs in order and detects a change by comparing the stored value before
 * and after, not by asking the entry dialog.
 */
#include "clock/time_extension.h"

#include "clock/time_extension_consent.h"
#include "clock/time_extension_done.h"
#include "clock/time_extension_entry.h"
#include "common/exam_files.h"
#include "controls/modal_result.h"

namespace kd {

bool RunTimeExtension(QWidget* owner, const QString& buKbn) {
    return RunTimeExtensionSteps(owner, buKbn).Changed;
}

TimeExtensionOutcome RunTimeExtensionSteps(QWidget* owner, const QString& buKbn) {
    // Read before a dialog opens, as the old value is needed for the comparison and the last
    // dialog.
    const int oldAdd = ReadExtensionTime(buKbn);
    {
        // The block destroys this dialog before the next one is built.
        TfrmKDTP0220 consent(owner);
        consent.BuKbn = buKbn;
        if (consent.exec() != kModalResultOk)
            return {};
    }
    {
        TfrmKDTP0200 entry(owner);
        entry.BuKbn = buKbn;
        if (entry.exec() != kModalResultOk)
            return {};
    }
    if (ReadExtensionTime(buKbn) == oldAdd)
        return {true, false};
    TfrmKDTP0210 done(owner);
    done.BuKbn = buKbn;
    done.OldAddTime = oldAdd;
    done.exec();
    return {true, true};
}

}  // namespace kd
