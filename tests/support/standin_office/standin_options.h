// What the stand-in office program is started with (its command line).
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

struct StandinOptions {
    QString ServerName;  // the local channel
    QString WindowClass = QStringLiteral("standin-office");
    QString Title;  // empty: "<first file name> - Stand-in Office"
    QString App = QStringLiteral("Excel.Application");
    QString Version = QStringLiteral("1.0");
    int NotReadyAttempts = 0;  // attach requests that fail before the first one succeeds
    bool VetoClose = false;    // every close and quit fails, as with a dialog of its own open
    QStringList Files;
};

}  // namespace kd
