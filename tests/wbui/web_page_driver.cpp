#include "web_page_driver.h"

#include "wbui/wb_container.h"

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace kd {

bool NavigateAndWait(TWBContainer& host, const QString& filePath, const QString& fragment) {
    QSignalSpy finished(host.HostedBrowser(), &PageBrowser::LoadFinished);
    host.Navigate(filePath, fragment);
    if (!finished.wait(kPageTimeoutMs))
        return false;
    return finished.constLast().constFirst().toBool();
}

QVariant Evaluate(PageBrowser& browser, const QString& script) {
    // Shared, so that a late answer after a timeout has somewhere to go.
    struct Answer {
        QEventLoop Loop;
        QVariant Value;
    };
    const auto answer = std::make_shared<Answer>();
    browser.RunJavaScript(script, [answer](const QVariant& value) {
        answer->Value = value;
        answer->Loop.quit();
    });
    // A running event loop rather than polling: the browser needs one to answer quickly.
    QTimer::singleShot(kPageTimeoutMs, &answer->Loop, &QEventLoop::quit);
    answer->Loop.exec();
    return answer->Value;
}

QString WriteTextFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text.toUtf8());
    return path;
}

}  // namespace kd
