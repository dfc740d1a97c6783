// What the tests and the peer process, their second process, agree on.
#pragma once

#include <windows.h>

#include <cstddef>

namespace kd::win32::test {

// Exit code of the peer when the lock it was to take is held elsewhere.
inline constexpr DWORD kPeerLockRefused = 3;

// The header the peer's appends put in front of a file they create.
inline constexpr char kPeerLogHeader[] = "header\r\n";
// The size of each content the peer's rewrites put in place.
inline constexpr std::size_t kPeerRewriteSize = 64 * 1024;
// How often an update the system refused is tried again before the peer gives up.
inline constexpr int kPeerUpdateAttempts = 1000;

// Set to a file path, a started peer only writes its arguments there, one per line, and ends.
inline constexpr wchar_t kRecordArgumentsVariable[] = L"KD_PEER_RECORD_ARGUMENTS";

// Messages the peer's windows take from the tests. Each does what the system does on its own and
// then raises the window event the system raises with it: wine leaves most of them out.
inline constexpr UINT kPeerMove = WM_APP + 1;      // wParam: MAKEWPARAM(x, y), lParam: (w, h)
inline constexpr UINT kPeerMinimise = WM_APP + 2;  // minimises, which also moves it out of sight
inline constexpr UINT kPeerActivate = WM_APP + 3;  // makes itself the foreground window

}  // namespace kd::win32::test
