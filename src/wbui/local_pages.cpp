/*
 * Decides which URLs count as local, and builds page URLs and the style sheet text and script for
 * them, without keeping state.
 */
#include "wbui/local_pages.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kd {

// QUrl keeps schemes in lower case, so exact comparison is enough. A URL without a scheme is
// refused.
bool IsLocalPageRequest(const QUrl& url) {
    const QString scheme = url.scheme();
    return scheme == u"file" || scheme == u"qrc" || scheme == u"data";
}

QUrl LocalPageUrl(const QString& filePath, const QString& fragment) {
    QUrl url = QUrl::fromLocalFile(filePath);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

QString HostStyleSheet(const QString& css, bool allowTextSelection) {
    if (allowTextSelection)
        return css;
    // Placed after the caller's rules, so it wins over an earlier rule of equal weight.
    const QString noSelection =
        QStringLiteral("html, body { -webkit-user-select: none; user-select: none; }");
    return css.isEmpty() ? noSelection : css + u'\n' + noSelection;
}

QString StyleSheetScript(const QString& styleSheet) {
    // A JSON string is a valid script string literal, whatever the style sheet holds.
    const QByteArray literal = QJsonDocument(QJsonArray{styleSheet}).toJson(QJsonDocument::Compact);
    // The array wrapper is there because a JSON document holds an array or object, not a bare
    // string: `a{}` becomes `["a{}"][0]`.
    return QStringLiteral(
               "(function () {\n"
               "  var style = document.createElement('style');\n"
               "  style.textContent = %1[0];\n"
               "  (document.head || document.documentElement).appendChild(style);\n"
               "})();")
        .arg(QString::fromUtf8(literal));
}

}  // namespace kd
