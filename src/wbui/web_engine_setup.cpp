/*
 * Composes the Chromium flags for the current user and puts them in the environment, where Qt
 * WebEngine reads them at start-up.
 */
#include "wbui/web_engine_setup.h"

#include "platform/process_user.h"

#include <QCoreApplication>
#include <QList>

namespace kd {
namespace {

constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kNoSandbox[] = "--no-sandbox";

}  // namespace

QByteArray ChromiumFlagsFor(const QByteArray& flags, bool effectiveUserIsRoot) {
    if (!effectiveUserIsRoot)
        return flags;
    // Compares whole flags, so a longer one that merely starts with --no-sandbox does not count as
    // given.
    const QList<QByteArray> given = flags.simplified().split(' ');
    if (given.contains(kNoSandbox))
        return flags;
    const QByteArray trimmed = flags.trimmed();
    // For root, " --a " becomes "--a --no-sandbox" and an empty value just "--no-sandbox".
    return trimmed.isEmpty() ? QByteArray(kNoSandbox) : trimmed + ' ' + kNoSandbox;
}

void PrepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QByteArray flags = qgetenv(kFlagsVariable);
    const QByteArray wanted = ChromiumFlagsFor(flags, EffectiveUserIsRoot());
    if (wanted != flags)
        qputenv(kFlagsVariable, wanted);
}

}  // namespace kd
