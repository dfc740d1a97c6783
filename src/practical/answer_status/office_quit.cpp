/*
 * Holds one process-wide confirmation callback; installing replaces the earlier one, and asking
 * with none installed answers true without calling anything.
 */
#include "practical/answer_status/office_quit.h"

namespace kd {
namespace {

OfficeQuitConfirmation& Installed() {
    static OfficeQuitConfirmation confirmation;
    return confirmation;
}

}  // namespace

void InstallOfficeQuitConfirmation(const OfficeQuitConfirmation& confirmation) {
    Installed() = confirmation;
}

bool ConfirmOfficeQuit(QWidget* owner, const QString& buKbn) {
    return !Installed() || Installed()(owner, buKbn);
}

}  // namespace kd
