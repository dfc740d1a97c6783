// A presenter that writes down every box before handing it on, so that a test can follow a run of
// the program from outside.
#pragma once

#include "common/message_box.h"

#include <QString>

namespace kd {

// Each box adds one UTF-8 line "title TAB text" (line breaks as "\n") to the file, then the
// inner presenter shows it as usual.
class TranscriptMessagePresenter final : public MessagePresenter {
public:
    TranscriptMessagePresenter(const QString& transcriptFile, MessagePresenter& inner);
    MessageResult Present(QWidget* owner, const MessageBoxContent& content) override;

private:
    QString transcriptFile_;
    MessagePresenter& inner_;
};

}  // namespace kd
