// Late-bound calls to an automation object: members by name, arguments as variants, as a script
// would call them.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kd::win32 {

// A call to an automation object failed: the object refused it, is busy, or went away.
class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(std::wstring text);
    // The member and the reason, for example "Workbooks.Count: 0x80010001 ...".
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
};

// Arguments that own nothing, so that they need no clearing.
VARIANT BoolArgument(bool value);
VARIANT IntArgument(int value);

// One reference to an object's IDispatch. Every member throws AutomationError when the call fails;
// its text names the member by the way it was reached ("Workbooks.Item.Close").
class DispatchObject {
public:
    // Takes over the reference.
    explicit DispatchObject(IDispatch* object);
    ~DispatchObject();
    DispatchObject(DispatchObject&& other) noexcept;
    DispatchObject& operator=(DispatchObject&& other) noexcept;
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    // The object a property answers, an indexed one too ("Item" with the index).
    DispatchObject Child(const std::wstring& member,
                         const std::vector<VARIANT>& arguments = {}) const;
    // A property read as text or as a whole number.
    std::wstring GetText(const std::wstring& member) const;
    int GetInt(const std::wstring& member) const;
    void Call(const std::wstring& member, const std::vector<VARIANT>& arguments = {}) const;
    void Put(const std::wstring& member, const VARIANT& value) const;

private:
    DispatchObject(IDispatch* object, std::wstring path);
    std::wstring PathOf(const std::wstring& member) const;
    // The caller clears the result.
    VARIANT Invoke(const std::wstring& member, WORD flags,
                   const std::vector<VARIANT>& arguments) const;

    IDispatch* object_ = nullptr;
    std::wstring path_;
};

}  // namespace kd::win32
