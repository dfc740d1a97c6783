/*
 * Calls the members of a COM automation object by name. The public calls all go through Invoke,
 * which looks up the name, passes the arguments and turns a failing result code into an
 * AutomationError. What it returns is put straight into an OwnedVariant, which clears it on every
 * way out. Each DispatchObject owns one reference and carries the path it was reached by; Child
 * extends that path, and the error texts quote it.
 */
#include "platform/win32/dispatch_object.h"

#include "platform/win32/system_error.h"

#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kd::win32 {
namespace {

// Clears its variant at the end of the scope, also when an exception leaves it. Copying is ruled
// out because two owners would free the same string or release the same object twice.
class OwnedVariant {
public:
    explicit OwnedVariant(VARIANT value) : value_(value) {}
    ~OwnedVariant() { ::VariantClear(&value_); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    VARIANT& Value() { return value_; }

private:
    VARIANT value_;
};

// The object's own description when it raised an exception, else the system's text of the code.
std::wstring FailureText(const std::wstring& path, HRESULT result, const EXCEPINFO& exception) {
    // Room for "0x", eight digits and the terminator; DISP_E_EXCEPTION, for one, is written as
    // 0x80020009.
    wchar_t code[16] = {};
    std::swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
    // The description is copied by its stored length, so a null character inside it does not cut
    // it short.
    std::wstring reason =
        result == DISP_E_EXCEPTION && exception.bstrDescription
            ? std::wstring(exception.bstrDescription, ::SysStringLen(exception.bstrDescription))
            : SystemErrorText(static_cast<unsigned long>(result));
    std::wstring text = path + L": " + code;
    if (!reason.empty())
        text += L" " + reason;
    return text;
}

std::string Narrow(const std::wstring& text) {
    // The first call only measures and the second fills. The size is given explicitly, so no
    // terminator is counted, and an empty text yields length 0 and an empty result.
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(std::max(length, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                          length, nullptr, nullptr);
    return narrow;
}

}  // namespace

// The base class is initialised before text_, so Narrow reads the text before it is moved away.
AutomationError::AutomationError(std::wstring text)
    : std::runtime_error(Narrow(text)), text_(std::move(text)) {}

VARIANT BoolArgument(bool value) {
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_BOOL;
    // Automation's true is -1 (VARIANT_TRUE), not 1.
    argument.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return argument;
}

VARIANT IntArgument(int value) {
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_I4;
    argument.lVal = value;
    return argument;
}

// The path stays empty for a root object, so its members are named without a prefix.
DispatchObject::DispatchObject(IDispatch* object) : object_(object) {}

DispatchObject::DispatchObject(IDispatch* object, std::wstring path)
    : object_(object), path_(std::move(path)) {}

DispatchObject::~DispatchObject() {
    if (object_)
        object_->Release();
}

// The source is left with a null pointer, so its destructor releases nothing.
DispatchObject::DispatchObject(DispatchObject&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)), path_(std::move(other.path_)) {}

DispatchObject& DispatchObject::operator=(DispatchObject&& other) noexcept {
    // Without this test, assigning an object to itself would release the reference it goes on
    // using.
    if (this != &other) {
        if (object_)
            object_->Release();
        object_ = std::exchange(other.object_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

DispatchObject DispatchObject::Child(const std::wstring& member,
                                     const std::vector<VARIANT>& arguments) const {
    // Both flags are passed because a late-bound caller cannot tell whether the name is a property
    // with arguments or a method.
    OwnedVariant result(Invoke(member, DISPATCH_PROPERTYGET | DISPATCH_METHOD, arguments));
    VARIANT& value = result.Value();
    if (value.vt != VT_DISPATCH || !value.pdispVal)
        throw AutomationError(PathOf(member) + L": no object");
    // The pointer is taken out of the variant, so clearing the variant does not release the
    // reference that the new object now owns.
    return DispatchObject(std::exchange(value.pdispVal, nullptr), PathOf(member));
}

std::wstring DispatchObject::GetText(const std::wstring& member) const {
    OwnedVariant result(Invoke(member, DISPATCH_PROPERTYGET, {}));
    // Converts in place: a property that answers the number 16 is read as "16". The old value is
    // freed by the conversion and the new string by OwnedVariant.
    const HRESULT changed = ::VariantChangeType(&result.Value(), &result.Value(), 0, VT_BSTR);
    if (FAILED(changed))
        throw AutomationError(FailureText(PathOf(member), changed, EXCEPINFO{}));
    const BSTR text = result.Value().bstrVal;
    // A null BSTR is a valid empty string in Automation.
    return text ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
}

int DispatchObject::GetInt(const std::wstring& member) const {
    OwnedVariant result(Invoke(member, DISPATCH_PROPERTYGET, {}));
    // A value that does not fit 32 bits, or a text that is no number, fails here and is thrown as
    // an error.
    const HRESULT changed = ::VariantChangeType(&result.Value(), &result.Value(), 0, VT_I4);
    if (FAILED(changed))
        throw AutomationError(FailureText(PathOf(member), changed, EXCEPINFO{}));
    return static_cast<int>(result.Value().lVal);
}

void DispatchObject::Call(const std::wstring& member, const std::vector<VARIANT>& arguments) const {
    // The result is not used, but it may own a string or an object and so has to be cleared.
    OwnedVariant result(Invoke(member, DISPATCH_METHOD, arguments));
}

void DispatchObject::Put(const std::wstring& member, const VARIANT& value) const {
    // The variant is copied bit by bit and not cleared here, so whatever it owns stays with the
    // caller.
    OwnedVariant result(Invoke(member, DISPATCH_PROPERTYPUT, {value}));
}

std::wstring DispatchObject::PathOf(const std::wstring& member) const {
    return path_.empty() ? member : path_ + L"." + member;
}

VARIANT DispatchObject::Invoke(const std::wstring& member, WORD flags,
                               const std::vector<VARIANT>& arguments) const {
    // GetIDsOfNames wants a pointer to writable characters, hence the copy.
    std::wstring name = member;
    LPOLESTR names[] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT found = object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(found))
        throw AutomationError(FailureText(PathOf(member), found, EXCEPINFO{}));

    // Automation takes the arguments last one first.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{};
    parameters.rgvarg = reversed.empty() ? nullptr : reversed.data();
    parameters.cArgs = static_cast<UINT>(reversed.size());
    // A property put must pass its new value as an argument named DISPID_PROPERTYPUT; objects may
    // refuse the call without it. putId is declared outside this block because the pointer to it
    // is read during the call below.
    if (flags == DISPATCH_PROPERTYPUT) {
        parameters.rgdispidNamedArgs = &putId;
        parameters.cNamedArgs = 1;
    }
    VARIANT result;
    ::VariantInit(&result);
    EXCEPINFO exception{};
    UINT wrongArgument = 0;
    const HRESULT invoked = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                            &result, &exception, &wrongArgument);
    // The text is built before the strings are freed, since it reads the description. All three
    // strings belong to the caller, and freeing a null one does nothing.
    const std::wstring failure =
        FAILED(invoked) ? FailureText(PathOf(member), invoked, exception) : std::wstring();
    ::SysFreeString(exception.bstrSource);
    ::SysFreeString(exception.bstrDescription);
    ::SysFreeString(exception.bstrHelpFile);
    if (FAILED(invoked)) {
        ::VariantClear(&result);
        throw AutomationError(failure);
    }
    return result;
}

}  // namespace kd::win32
