/*
 * Attaches to an office application that is already running and drives it through late-bound
 * calls. Attach finds the registered object and hands its IDispatch to a DispatchObject, which all
 * later calls start from. The kind chosen at that point decides the member names, through
 * DocumentMembers, and how changes are discarded, in Close and Quit. No document is kept between
 * calls; each is fetched again when needed.
 */
#include "platform/win32/office_automation.h"

#include <objbase.h>
#include <oleauto.h>

#include <utility>

namespace kd::win32 {
namespace {

// Word's wdDoNotSaveChanges and Access's acQuitSaveNone.
constexpr int kWordDoNotSaveChanges = 0;
constexpr int kAccessQuitSaveNone = 2;

// The thread stays in its apartment for its life: the objects attached on it belong there.
void JoinComApartment() {
    // Being thread_local, this runs once on each thread that attaches. The result is not examined:
    // a thread that already joined an apartment of another kind stays in that one.
    thread_local const HRESULT joined = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)joined;
}

}  // namespace

std::unique_ptr<OfficeAutomation> OfficeAutomation::Attach(const std::wstring& progId,
                                                           OfficeApplicationKind kind) {
    JoinComApartment();
    CLSID classId{};
    if (FAILED(::CLSIDFromProgID(progId.c_str(), &classId)))
        return nullptr;
    IUnknown* running = nullptr;
    // This only looks up a registered object and never starts the application.
    if (FAILED(::GetActiveObject(classId, nullptr, &running)) || !running)
        return nullptr;
    IDispatch* application = nullptr;
    const HRESULT queried =
        running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&application));
    // The query gave application a reference of its own, so this one is released whether or not it
    // succeeded.
    running->Release();
    if (FAILED(queried) || !application)
        return nullptr;
    // The constructor is private, which rules out make_unique. The DispatchObject takes over the
    // reference to application.
    return std::unique_ptr<OfficeAutomation>(
        new OfficeAutomation(kind, DispatchObject(application)));
}

OfficeAutomation::OfficeAutomation(OfficeApplicationKind kind, DispatchObject application)
    : kind_(kind), application_(std::move(application)) {}

std::wstring OfficeAutomation::Version() const {
    return application_.GetText(L"Version");
}

void OfficeAutomation::ReadActiveDocument() const {
    // The object is released at once; what matters is whether fetching it throws.
    application_.Child(DocumentMembers().Active);
}

int OfficeAutomation::DocumentCount() const {
    return application_.Child(DocumentMembers().Collection).GetInt(L"Count");
}

void OfficeAutomation::CloseDocument(int index, bool discardChanges) const {
    // The collection is a temporary that lives to the end of the statement, and the document holds
    // its own reference.
    Close(application_.Child(DocumentMembers().Collection).Child(L"Item", {IntArgument(index)}),
          discardChanges);
}

void OfficeAutomation::CloseActiveDocument(bool discardChanges) const {
    Close(application_.Child(DocumentMembers().Active), discardChanges);
}

void OfficeAutomation::MarkActiveDocumentSaved() const {
    application_.Child(DocumentMembers().Active).Put(L"Saved", BoolArgument(true));
}

void OfficeAutomation::Quit(bool discardChanges) const {
    // Excel and PowerPoint take the last branch whatever discardChanges says. No document member
    // is looked up, so this works for Access too.
    if (discardChanges && kind_ == OfficeApplicationKind::Word)
        application_.Call(L"Quit", {IntArgument(kWordDoNotSaveChanges)});
    else if (discardChanges && kind_ == OfficeApplicationKind::Access)
        application_.Call(L"Quit", {IntArgument(kAccessQuitSaveNone)});
    else
        application_.Call(L"Quit");
}

OfficeAutomation::Members OfficeAutomation::DocumentMembers() const {
    switch (kind_) {
        case OfficeApplicationKind::Excel:
            // The pointers refer to string literals, so they stay valid after the return.
            return {L"Workbooks", L"ActiveWorkbook"};
        case OfficeApplicationKind::Word:
            return {L"Documents", L"ActiveDocument"};
        case OfficeApplicationKind::PowerPoint:
            return {L"Presentations", L"ActivePresentation"};
        case OfficeApplicationKind::Access:
            break;
    }
    // Reached for Access, before any call is made to the application.
    throw AutomationError(L"Documents: not a member of this application");
}

// Excel takes SaveChanges False and Word wdDoNotSaveChanges; PowerPoint's Close has no such
// argument, so its presentation is marked saved first.
void OfficeAutomation::Close(const DispatchObject& document, bool discardChanges) const {
    // Without an argument the application decides for itself, and may ask about unsaved changes.
    if (!discardChanges) {
        document.Call(L"Close");
        return;
    }
    switch (kind_) {
        case OfficeApplicationKind::Excel:
            document.Call(L"Close", {BoolArgument(false)});
            return;
        case OfficeApplicationKind::Word:
            document.Call(L"Close", {IntArgument(kWordDoNotSaveChanges)});
            return;
        // In practice this is PowerPoint: both callers fetch the document through DocumentMembers
        // first, which has already thrown for Access.
        default:
            // This has to precede the close, which would otherwise still find unsaved changes. If
            // it throws, the document stays open.
            document.Put(L"Saved", BoolArgument(true));
            document.Call(L"Close");
            return;
    }
}

}  // namespace kd::win32
