#include "e2e/driver/message_transcript.h"

#include <QFile>

namespace kd {

TranscriptMessagePresenter::TranscriptMessagePresenter(const QString& transcriptFile,
                                                       MessagePresenter& inner)
    : transcriptFile_(transcriptFile), inner_(inner) {}

MessageResult TranscriptMessagePresenter::Present(QWidget* owner,
                                                  const MessageBoxContent& content) {
    {
        // Closed before the box blocks, so the line can be read while the box is up.
        QFile file(transcriptFile_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QString text = content.Text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
            file.write((content.Title + u'\t' + text + u'\n').toUtf8());
        }
    }
    return inner_.Present(owner, content);
}

}  // namespace kd
