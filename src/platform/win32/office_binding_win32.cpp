/*
 * Connects the platform-neutral Office interface to the Win32 automation classes. Attaching maps
 * the application name to a kind, asks the automation layer for a connection and wraps it in an
 * adapter that owns it. Each adapter method forwards to that connection through one helper, which
 * turns automation errors into the interface's own error type, so callers need to catch only that
 * one for a failed call.
 */
#include "platform/office_binding.h"

#include "platform/win32/office_automation.h"

namespace kd {
namespace {

win32::OfficeApplicationKind AutomationKind(OfficeKind kind) {
    switch (kind) {
        case OfficeKind::Excel:
            return win32::OfficeApplicationKind::Excel;
        case OfficeKind::Word:
            return win32::OfficeApplicationKind::Word;
        case OfficeKind::PowerPoint:
            return win32::OfficeApplicationKind::PowerPoint;
        case OfficeKind::Access:
            return win32::OfficeApplicationKind::Access;
    }
    // Reached only by a value outside the four enumerators. With no default above, the compiler
    // can warn when a new kind lacks a case.
    return win32::OfficeApplicationKind::Access;
}

bool Discarding(DocumentClosing closing) {
    return closing == DocumentClosing::DiscardChanges;
}

// Failed calls reach the binding's callers as OfficeCallError.
template <typename Call>
auto Calling(const Call& call) {
    try {
        // Also serves calls that return nothing, since returning a void expression is allowed.
        // Exceptions of other types pass through unchanged.
        return call();
    } catch (const win32::AutomationError& error) {
        throw OfficeCallError(QString::fromStdWString(error.Text()));
    }
}

class Win32OfficeApplication final : public OfficeApplication {
public:
    explicit Win32OfficeApplication(std::unique_ptr<win32::OfficeAutomation> automation)
        : automation_(std::move(automation)) {}

    QString Version() override {
        return Calling([&] { return QString::fromStdWString(automation_->Version()); });
    }
    void ReadActiveDocument() override {
        Calling([&] { automation_->ReadActiveDocument(); });
    }
    int DocumentCount() override {
        return Calling([&] { return automation_->DocumentCount(); });
    }
    void CloseDocument(int index, DocumentClosing closing) override {
        Calling([&] { automation_->CloseDocument(index, Discarding(closing)); });
    }
    void CloseActiveDocument(DocumentClosing closing) override {
        Calling([&] { automation_->CloseActiveDocument(Discarding(closing)); });
    }
    void MarkActiveDocumentSaved() override {
        Calling([&] { automation_->MarkActiveDocumentSaved(); });
    }
    void Quit(DocumentClosing closing) override {
        Calling([&] { automation_->Quit(Discarding(closing)); });
    }

private:
    std::unique_ptr<win32::OfficeAutomation> automation_;
};

class Win32OfficeBinding final : public OfficeBinding {
public:
    std::unique_ptr<OfficeApplication> Attach(const QString& app) override {
        // An application name without a known kind ends in null, just like a failed attachment, so
        // callers check one result for both.
        const std::optional<OfficeKind> kind = OfficeKindOfApp(app);
        if (!kind)
            return nullptr;
        std::unique_ptr<win32::OfficeAutomation> automation =
            win32::OfficeAutomation::Attach(app.toStdWString(), AutomationKind(*kind));
        if (!automation)
            return nullptr;
        return std::make_unique<Win32OfficeApplication>(std::move(automation));
    }
};

}  // namespace

OfficeBinding& SystemOfficeBinding() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // usable.
    static Win32OfficeBinding binding;
    return binding;
}

}  // namespace kd
