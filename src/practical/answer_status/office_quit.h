// The office-quit confirmation (TfrmKDZE0010) that the answer status confirmation shows last; the
// office binding installs it at start-up.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kd {

// True when the office application has been shut down or was not running, false when the
// candidate chose to go back.
using OfficeQuitConfirmation = std::function<bool(QWidget* owner, const QString& buKbn)>;

void InstallOfficeQuitConfirmation(const OfficeQuitConfirmation& confirmation);

// The installed confirmation; without one there is no office application to close.
bool ConfirmOfficeQuit(QWidget* owner, const QString& buKbn);

}  // namespace kd
