// What the embedded browser may load and how the host decorates a page: local pages only, a host
// style sheet only when asked for.
#pragma once

#include <QString>
#include <QUrl>

namespace kd {

// Exam pages come from the exam folder; nothing may reach the network, so only file:, qrc: and
// data: requests are let through.
bool IsLocalPageRequest(const QUrl& url);

// A local file with an optional fragment ("t3s2" for "#t3s2"), as the browser is navigated to it.
QUrl LocalPageUrl(const QString& filePath, const QString& fragment = QString());

// The style sheet the host adds to every page: `css` plus, without text selection, a rule that
// stops it. Empty means no style sheet is added at all.
QString HostStyleSheet(const QString& css, bool allowTextSelection);

// Script that appends `styleSheet` to the document as a <style> element.
QString StyleSheetScript(const QString& styleSheet);

// Width in pixels of the sunken border drawn around the page when the 3-D border is on.
inline constexpr int k3DBorderWidth = 2;

}  // namespace kd
