#pragma once

#include <QObject>
#include <functional>

namespace lumeira {

// Runs `work` on the thread of `context` once the events that wait now have
// been handled, the window's repaint among them (Qt posts it at low priority,
// and this goes after it): for work the reader need not wait for, such as
// freeing what a big result replaced. Dropped if `context` goes first.
void AfterPendingPaint(QObject* context, std::function<void()> work);

// A big search or slot load frees tens of megabytes of working texts at once;
// handing them back keeps the process from growing with every search.
void ReleaseFreedMemory();

}  // namespace lumeira
