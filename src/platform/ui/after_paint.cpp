/*
 * Puts work off until waiting events are handled, by posting an event to a one-shot object that
 * owns the work; with glibc it also returns free heap memory to the system.
 */
#include "platform/ui/after_paint.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>

namespace lumeira {

namespace {

// Carries the work through the event queue at the repaint's own priority.
class PendingWork : public QObject {
 public:
  PendingWork(std::function<void()> work, QObject* context)
      : QObject(context), work_(std::move(work)) {}

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    // Held in a local because the work may destroy the context, and this child object with it.
    const std::function<void()> work = std::move(work_);
    deleteLater();
    work();
    return true;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterPendingPaint(QObject* context, std::function<void()> work) {
  QCoreApplication::postEvent(new PendingWork(std::move(work), context), new QEvent(QEvent::User),
                              Qt::LowEventPriority);
}

void ReleaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace lumeira
