// Loads pages into a browser and evaluates scripts in them, waiting on the browser's answers.
#pragma once

#include <QString>
#include <QVariant>

namespace kd {

class PageBrowser;
class TWBContainer;

// Generous: the first page of a process also starts the browser engine.
inline constexpr int kPageTimeoutMs = 30000;

// Navigates through the host and waits for the page to finish; false when it failed or timed out.
bool NavigateAndWait(TWBContainer& host, const QString& filePath,
                     const QString& fragment = QString());

// The script's result; an invalid QVariant when no answer came in time.
QVariant Evaluate(PageBrowser& browser, const QString& script);

// Writes a UTF-8 file and returns its path.
QString WriteTextFile(const QString& path, const QString& text);

}  // namespace kd
