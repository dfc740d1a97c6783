// Writing new files below a folder without following a link: each folder on the way is held open
// without sharing deletion, so that none can be renamed or swapped for a link meanwhile.
#pragma once

#include "platform/win32/owned_handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kd::win32 {

// Step tells where it failed: 0 the base folder, k the k-th step below it, the number of steps
// plus one the file itself.
class FolderStepError : public std::runtime_error {
public:
    enum class Kind { System, LinkInTheWay, FileInTheWay, Exists };
    FolderStepError(Kind kind, unsigned long code, std::size_t step)
        : std::runtime_error("folder step failed"), Reason(kind), Code(code), Step(step) {}
    Kind Reason;
    unsigned long Code;  // the system's error code for Kind::System
    std::size_t Step;
};

class PinnedFolders {
public:
    // Opens base, which may be reached through links, then each of steps below it, making the
    // missing ones. Throws FolderStepError.
    PinnedFolders(const std::wstring& base, const std::vector<std::wstring>& steps);

    // Creates the new file name in the last folder with what produce hands to its sink, last
    // written at lastWriteMs (since 1970, UTC) when given. The data goes to a temporary file that
    // takes the name once produce has returned, never replacing anything; on any failure the
    // temporary file is removed and the error thrown: FolderStepError, or what produce throws.
    using Sink = std::function<void(std::string_view)>;
    void WriteNewFile(const std::wstring& name, std::optional<std::int64_t> lastWriteMs,
                      const std::function<void(const Sink&)>& produce) const;

private:
    std::wstring path_;
    std::size_t steps_ = 0;
    std::vector<OwnedHandle> held_;
};

}  // namespace kd::win32
