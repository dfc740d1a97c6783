/*
 * Serves a COM automation object from a message loop and logs the calls that change something.
 * ServeApplication puts the application into the table of running objects and then pumps messages.
 * Each call enters DispatchBase, where GetIDsOfNames turns a name into a DISPID and Invoke turns
 * the DISPID back into a name for the Member of the concrete class. Application owns the
 * collection and the documents, and they reach its log and its document list through a plain
 * reference back. Its destruction posts the quit message that ends the loop.
 */
#include "peer_automation.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <string>
#include <vector>

namespace kd::win32::test {
namespace {

class Log {
public:
    // Append access makes each write land at the end of the file, and OPEN_ALWAYS keeps what an
    // existing log holds. The share flags let others read the log while this handle is open.
    explicit Log(const std::wstring& path)
        : file_(::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Log() { ::CloseHandle(file_); }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Writes raw UTF-16 without a byte order mark. WriteFile counts bytes: "Quit(2)" and its line
    // end are 8 characters, so 16 bytes.
    void Write(const std::wstring& line) {
        const std::wstring text = line + L'\n';
        DWORD written = 0;
        ::WriteFile(file_, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written,
                    nullptr);
    }

private:
    HANDLE file_;
};

// The arguments as a script would write them, first one first.
std::wstring ArgumentsText(const DISPPARAMS& parameters) {
    std::wstring text = L"(";
    // DISPPARAMS holds the arguments last one first, hence the walk from the end: rgvarg {7, True}
    // becomes "(True,7)". The test comes before the decrement, so with no arguments the body is
    // skipped and the text is "()".
    for (UINT i = parameters.cArgs; i-- > 0;) {
        const VARIANT& argument = parameters.rgvarg[i];
        // Types other than these two appear only as their number: a VT_BSTR argument gives "vt8".
        if (argument.vt == VT_BOOL)
            text += argument.boolVal ? L"True" : L"False";
        else if (argument.vt == VT_I4)
            text += std::to_wstring(argument.lVal);
        else
            text += L"vt" + std::to_wstring(argument.vt);
        if (i > 0)
            text += L",";
    }
    return text + L")";
}

// IDispatch over a table of member names; DISPIDs are their positions + 1.
class DispatchBase : public IDispatch {
public:
    explicit DispatchBase(std::vector<std::wstring> members) : members_(std::move(members)) {}
    virtual ~DispatchBase() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
            // The pointer handed out carries a reference of its own, which the caller has to
            // release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first, because references_ is gone once the object has deleted
        // itself.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }
    // A count of zero tells clients that there is no type information, which leaves them binding
    // by name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        // All ids are set first, so that a failed lookup leaves no old value in them.
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        for (std::size_t m = 0; m < members_.size(); ++m) {
            // Only a lone name is looked up, ignoring case; a request that also names arguments
            // ends in DISP_E_UNKNOWNNAME. For Excel "activeworkbook" is found at position 3 and
            // gets DISPID 4.
            if (count == 1 && _wcsicmp(names[0], members_[m].c_str()) == 0) {
                ids[0] = static_cast<DISPID>(m + 1);
                return S_OK;
            }
        }
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT*) override {
        // DISPID 0, the default member, and the negative standard ids are refused here as well.
        if (id < 1 || static_cast<std::size_t>(id) > members_.size())
            return DISP_E_MEMBERNOTFOUND;
        // A caller may pass no result. The answer then goes into this variant, and clearing it
        // frees the string or gives back the reference the answer holds.
        VARIANT ignored;
        ::VariantInit(&ignored);
        const HRESULT answered = Member(members_[static_cast<std::size_t>(id - 1)], flags,
                                        *parameters, result ? *result : ignored, exception);
        ::VariantClear(&ignored);
        return answered;
    }

protected:
    virtual HRESULT Member(const std::wstring& name, WORD flags, const DISPPARAMS& parameters,
                           VARIANT& result, EXCEPINFO* exception) = 0;

    // The reference added here belongs to the result; whoever clears the variant releases it.
    static void AnswerObject(VARIANT& result, IDispatch* object) {
        object->AddRef();
        result.vt = VT_DISPATCH;
        result.pdispVal = object;
    }

private:
    std::vector<std::wstring> members_;
    // Starts at 1 for the creator, who must release it once.
    ULONG references_ = 1;
};

class Application;

class Document final : public DispatchBase {
public:
    Document(Application& application, std::wstring name)
        : DispatchBase({L"Close", L"Saved"}), application_(application), name_(std::move(name)) {}
    const std::wstring& Name() const { return name_; }

protected:
    HRESULT Member(const std::wstring& name, WORD flags, const DISPPARAMS& parameters, VARIANT&,
                   EXCEPINFO*) override;

private:
    // Not a counted reference: the application holds its documents, and counting both ways would
    // keep each side alive for good.
    Application& application_;
    std::wstring name_;
};

class Collection final : public DispatchBase {
public:
    explicit Collection(Application& application)
        : DispatchBase({L"Count", L"Item"}), application_(application) {}

protected:
    HRESULT Member(const std::wstring& name, WORD flags, const DISPPARAMS& parameters,
                   VARIANT& result, EXCEPINFO*) override;

private:
    Application& application_;
};

// The third name answers with the collection, the fourth with the active document.
// Application::Member tests for "Version", "Quit" and the prefix "Active" and answers any other
// name with the collection, so a new name here needs a branch there.
std::vector<std::wstring> ApplicationMembers(const std::wstring& kind) {
    if (kind == L"Excel")
        return {L"Version", L"Quit", L"Workbooks", L"ActiveWorkbook"};
    if (kind == L"Word")
        return {L"Version", L"Quit", L"Documents", L"ActiveDocument"};
    if (kind == L"PowerPoint")
        return {L"Version", L"Quit", L"Presentations", L"ActivePresentation"};
    return {L"Version", L"Quit"};
}

// Every kind but Excel and Word gets "Pres". Access does not get this far, as the constructor
// returns before it makes documents.
std::wstring DocumentPrefix(const std::wstring& kind) {
    if (kind == L"Excel")
        return L"Book";
    if (kind == L"Word")
        return L"Doc";
    return L"Pres";
}

class Application final : public DispatchBase {
public:
    // The collection is handed an application still under construction, which works because its
    // constructor only stores the reference.
    explicit Application(const PeerApplicationSettings& settings)
        : DispatchBase(ApplicationMembers(settings.Kind)),
          settings_(settings),
          log_(settings.LogPath),
          collection_(new Collection(*this)) {
        if (settings.Kind == L"Access")
            return;
        // The list keeps the reference each document is created with. For Excel it holds Book1 and
        // Book2, and Book2, at the back, counts as the active one.
        for (int i = 1; i <= 2; ++i)
            documents_.push_back(
                new Document(*this, DocumentPrefix(settings.Kind) + std::to_wstring(i)));
    }
    // Its last reference goes after Quit, when the test lets go of it: only then does the peer
    // end, so that the answer to Quit is on its way before.
    ~Application() override {
        for (Document* document : documents_)
            document->Release();
        collection_->Release();
        ::PostQuitMessage(0);
    }

    // The token exists only after registration, so it cannot come through the constructor. Quit
    // needs it to revoke the entry.
    void Registered(DWORD registration) { registration_ = registration; }

    Log& CallLog() { return log_; }
    std::vector<Document*>& Documents() { return documents_; }
    // Taken out of the list before the release, so that the list never points at a deleted
    // document. Later ones move down: with Book1 closed, Item(1) is Book2.
    void Closed(Document* document) {
        std::erase(documents_, document);
        document->Release();
    }

protected:
    HRESULT Member(const std::wstring& name, WORD, const DISPPARAMS& parameters, VARIANT& result,
                   EXCEPINFO* exception) override {
        if (name == L"Version") {
            result.vt = VT_BSTR;
            result.bstrVal = ::SysAllocString(settings_.Version.c_str());
            return S_OK;
        }
        // Revoking drops the table's strong reference: new clients no longer find the application,
        // while those that already hold it keep it alive.
        if (name == L"Quit") {
            log_.Write(L"Quit" + ArgumentsText(parameters));
            ::RevokeActiveObject(registration_, nullptr);
            return S_OK;
        }
        if (name.rfind(L"Active", 0) == 0) {
            // The failure is reported only where the caller gave an EXCEPINFO to carry its text.
            // The string in it is then the caller's to free.
            if (settings_.Busy && exception) {
                *exception = EXCEPINFO{};
                exception->bstrDescription = ::SysAllocString(L"The application is busy.");
                return DISP_E_EXCEPTION;
            }
            // With no document left the call still succeeds, with a null object, which a script
            // sees as Nothing.
            if (documents_.empty()) {
                result.vt = VT_DISPATCH;
                result.pdispVal = nullptr;
                return S_OK;
            }
            AnswerObject(result, documents_.back());
            return S_OK;
        }
        AnswerObject(result, collection_);
        return S_OK;
    }

private:
    PeerApplicationSettings settings_;
    Log log_;
    Collection* collection_;
    std::vector<Document*> documents_;
    DWORD registration_ = 0;
};

HRESULT Document::Member(const std::wstring& name, WORD flags, const DISPPARAMS& parameters,
                         VARIANT&, EXCEPINFO*) {
    if (name == L"Saved") {
        // Saved can only be set; reading it gives an error. Setting it logs a line such as
        // "Book2.Saved=(True)".
        if (!(flags & DISPATCH_PROPERTYPUT))
            return DISP_E_MEMBERNOTFOUND;
        application_.CallLog().Write(name_ + L".Saved=" + ArgumentsText(parameters));
        return S_OK;
    }
    application_.CallLog().Write(name_ + L".Close" + ArgumentsText(parameters));
    // This may drop the last reference and delete the document, so nothing of the object may be
    // used after it.
    application_.Closed(this);
    return S_OK;
}

HRESULT Collection::Member(const std::wstring& name, WORD, const DISPPARAMS& parameters,
                           VARIANT& result, EXCEPINFO*) {
    std::vector<Document*>& documents = application_.Documents();
    if (name == L"Count") {
        result.vt = VT_I4;
        result.lVal = static_cast<LONG>(documents.size());
        return S_OK;
    }
    // What is left is Item, which takes exactly one VT_I4. Another count or another type, even
    // VT_I2, gets the same error.
    if (parameters.cArgs != 1 || parameters.rgvarg[0].vt != VT_I4)
        return DISP_E_BADPARAMCOUNT;
    const LONG index = parameters.rgvarg[0].lVal;
    // Positions count from 1: with two documents 1 and 2 are valid, while 0 and 3 give
    // DISP_E_BADINDEX.
    if (index < 1 || static_cast<std::size_t>(index) > documents.size())
        return DISP_E_BADINDEX;
    AnswerObject(result, documents[static_cast<std::size_t>(index - 1)]);
    return S_OK;
}

}  // namespace

int ServeApplication(const PeerApplicationSettings& settings, const std::function<void()>& ready) {
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CLSID classId{};
    if (FAILED(::CLSIDFromString(settings.ClassId.c_str(), &classId)))
        return 2;
    // From here on the table of running objects and the test hold the application.
    auto* application = new Application(settings);
    // A strong registration holds a reference of its own, which keeps the application alive after
    // the Release below.
    DWORD registration = 0;
    const HRESULT registered =
        ::RegisterActiveObject(application, classId, ACTIVEOBJECT_STRONG, &registration);
    // Comes before Release, because without a registration that Release is the last one and
    // destroys the application.
    application->Registered(registration);
    application->Release();
    if (FAILED(registered))
        return 2;
    // Called only once the application is registered, so that whoever waits for it can find the
    // object.
    ready();
    MSG message;
    // Calls from other processes reach this single-threaded apartment as messages. The loop ends
    // on WM_QUIT (0) and on an error (-1).
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    ::CoUninitialize();
    return 0;
}

}  // namespace kd::win32::test
