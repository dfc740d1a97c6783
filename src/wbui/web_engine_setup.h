// Process start-up settings the embedded browser needs before the application object exists.
#pragma once

#include <QByteArray>

namespace kd {

// The browser's sandbox cannot run for the root user; it is switched off only then.
QByteArray ChromiumFlagsFor(const QByteArray& flags, bool effectiveUserIsRoot);

// Call first in main(), before the application object: shared OpenGL contexts, and the browser
// flags of ChromiumFlagsFor in QTWEBENGINE_CHROMIUM_FLAGS.
void PrepareWebEngine();

}  // namespace kd
