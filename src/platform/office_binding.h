// The office application the practical test is sat in, reached through its automation interface:
// attach to the running application, read its version, close its documents, quit it.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

#include <memory>
#include <optional>
#include <stdexcept>

namespace kd {

// A call to the running application failed: it is busy (a dialog of its own is open), it went away,
// or it refused the request.
class OfficeCallError : public std::runtime_error {
public:
    // what() is the text in UTF-8.
    explicit OfficeCallError(const QString& text);
};

// Closing a document as the application does on its own (it may ask the candidate about unsaved
// changes) or throwing its unsaved changes away.
enum class DocumentClosing { ApplicationDefault, DiscardChanges };

// The running application of one kind (spreadsheets, text documents, presentations or databases),
// attached. Every member throws OfficeCallError when the call fails. Documents are those of the
// application's kind only.
class OfficeApplication {
public:
    virtual ~OfficeApplication() = default;

    // The application's version text, to compare with the exam's.
    virtual QString Version() = 0;
    // Reads the active document; fails while the application has none ready (still loading).
    virtual void ReadActiveDocument() = 0;
    virtual int DocumentCount() = 0;
    // index counts from 1 in the application's order.
    virtual void CloseDocument(int index, DocumentClosing closing) = 0;
    virtual void CloseActiveDocument(DocumentClosing closing) = 0;
    // Marks the active document saved, so that closing it does not ask.
    virtual void MarkActiveDocumentSaved() = 0;
    // Ends the application. DiscardChanges ends it without saving anything of its own kind.
    virtual void Quit(DocumentClosing closing) = 0;
};

// Automation identifiers of the applications ("APP" of the exam).
inline constexpr QStringView kExcelApplication = u"Excel.Application";
inline constexpr QStringView kWordApplication = u"Word.Application";
inline constexpr QStringView kPowerPointApplication = u"PowerPoint.Application";
inline constexpr QStringView kAccessApplication = u"Access.Application";

// The application an identifier names; nothing for an identifier outside the four.
enum class OfficeKind { Excel, Word, PowerPoint, Access };
std::optional<OfficeKind> OfficeKindOfApp(const QString& app);

class OfficeBinding {
public:
    virtual ~OfficeBinding() = default;
    // The running application registered under the automation identifier `app`; nullptr when there
    // is none or it is not ready to be reached yet.
    virtual std::unique_ptr<OfficeApplication> Attach(const QString& app) = 0;
    // Ends an office suite that runs on with no document open at all, and so with no window of
    // any application (where the suite does so once its last document is closed); false when none
    // runs, a document is open or the suite refuses.
    virtual bool QuitWithoutDocuments() { return false; }
};

// The binding of this platform, also when the program was built without one (then nothing can be
// attached).
OfficeBinding& SystemOfficeBinding();
// What the program uses: the system's unless a replacement is installed.
OfficeBinding& CurrentOfficeBinding();
// Installs a replacement (nullptr puts the system's back) and returns the one it replaced.
OfficeBinding* SetOfficeBinding(OfficeBinding* binding);

// Where the system's binding says why it can reach no application at all (its module did not
// load); such a text goes nowhere until the program installs a log.
void SetOfficeBindingErrorLog(std::function<void(const QString& text)> log);
void ReportOfficeBindingError(const QString& text);

}  // namespace kd
