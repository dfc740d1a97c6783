#include "wbui/web_engine_setup.h"

#include <QCoreApplication>
#include <QList>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kd {
namespace {

constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kNoSandbox[] = "--no-sandbox";

bool EffectiveUserIsRoot() {
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

}  // namespace

QByteArray ChromiumFlagsFor(const QByteArray& flags, bool effectiveUserIsRoot) {
    if (!effectiveUserIsRoot)
        return flags;
    const QList<QByteArray> given = flags.simplified().split(' ');
    if (given.contains(kNoSandbox))
        return flags;
    const QByteArray trimmed = flags.trimmed();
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
