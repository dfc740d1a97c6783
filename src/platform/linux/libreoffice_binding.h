// The office binding over the LibreOffice UNO API: the suite listens on a named pipe of the user
// (the venue's office configuration makes every start of it do so) and is reached through it.
#pragma once

#include "platform/linux/office_installation.h"
#include "platform/office_binding.h"

#include <QString>

namespace kd {

// Service of the documents an automation identifier stands for ("Excel.Application" →
// spreadsheets, …); empty for an identifier outside the four.
QString DocumentServiceOfApplication(const QString& app);

class LibreOfficeBinding final : public OfficeBinding {
public:
    explicit LibreOfficeBinding(const QString& pipeName = kVenueOfficePipeName.toString());

    // nullptr when nothing listens on the pipe, `app` is outside the four, or the suite has no
    // document of that kind yet (still starting or loading, or the kind is not in use).
    std::unique_ptr<OfficeApplication> Attach(const QString& app) override;
    // A suite left with its Start Center alone, or with no window at all.
    bool QuitWithoutDocuments() override;

private:
    QString pipeName_;
};

}  // namespace kd
