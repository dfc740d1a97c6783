// The running office application over OLE Automation: attached through the object it registers as
// running, then called late-bound, member by member, as the practical test uses them.
#pragma once

#include "platform/win32/dispatch_object.h"

#include <memory>
#include <string>

namespace kd::win32 {

// Which members the application has: workbooks, documents or presentations, or none (Access, which
// only has Version and Quit here).
enum class OfficeApplicationKind { Excel, Word, PowerPoint, Access };

// Every member throws AutomationError when a call fails. Calls are made on the thread that
// attached, which must stay in its COM apartment meanwhile.
class OfficeAutomation {
public:
    // The application registered as running under the programmatic identifier `progId`; nullptr
    // when the identifier is unknown to the system, nothing is registered under it (not yet, or
    // no more), or it does not answer. Makes the calling thread join a COM apartment unless it is
    // in one already.
    static std::unique_ptr<OfficeAutomation> Attach(const std::wstring& progId,
                                                    OfficeApplicationKind kind);

    std::wstring Version() const;
    // Reads the active workbook, document or presentation; fails while the application is busy.
    void ReadActiveDocument() const;
    int DocumentCount() const;
    // index counts from 1. discardChanges: closed without saving and without asking; otherwise as
    // the application closes it on its own (it may ask the candidate).
    void CloseDocument(int index, bool discardChanges) const;
    void CloseActiveDocument(bool discardChanges) const;
    // Marks the active one saved, so that closing it does not ask.
    void MarkActiveDocumentSaved() const;
    // discardChanges: Word and Access end without saving anything; Excel and PowerPoint end as
    // they do on their own in any case.
    void Quit(bool discardChanges) const;

private:
    OfficeAutomation(OfficeApplicationKind kind, DispatchObject application);
    struct Members {
        const wchar_t* Collection;  // "Workbooks", "Documents" or "Presentations"
        const wchar_t* Active;      // "ActiveWorkbook", "ActiveDocument" or "ActivePresentation"
    };
    // Throws AutomationError for Access.
    Members DocumentMembers() const;
    void Close(const DispatchObject& document, bool discardChanges) const;

    OfficeApplicationKind kind_;
    DispatchObject application_;
};

}  // namespace kd::win32
