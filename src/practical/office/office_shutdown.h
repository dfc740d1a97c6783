// Closing the office application at the end of the practical test: its documents without saving
// (the answer files have been saved and closed before), then the application itself.
#pragma once

namespace kd {

// One attempt; true when there is nothing (left) to close. Word and PowerPoint close one document
// per attempt, Excel all of them.
bool CloseOfficeApplication();

// Up to 11 attempts, stopping as soon as one reports the application gone.
void ShutDownOfficeApplication();

}  // namespace kd
