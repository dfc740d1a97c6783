// Work a window's first frame does not need, put off until that frame is on the screen.
#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace kd {

// Calls `call` on the turn of the event loop after each of `windows` has been painted for the
// first time (a window hidden or deleted before its paint counts as painted). `windows` must not
// be empty; when the first of them is deleted first, nothing is called.
void CallAfterFirstPaint(const QList<QWidget*>& windows, std::function<void()> call);

}  // namespace kd
