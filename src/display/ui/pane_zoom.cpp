#include "display/ui/pane_zoom.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "base/errors.h"
#include "display/zoom_files.h"
#include "platform/ui/guarded.h"

namespace lumeira {
namespace {

// A wheel notch is 120 units of angle.
constexpr int kWheelStep = 120;
// The steps of a turn of the wheel are written once it stops.
constexpr int kSaveDelayMs = 400;

QFont ZoomedFont(const QFont& own, int steps) {
  QFont font = own;
  if (own.pixelSize() > 0) {
    font.setPixelSize(ZoomedSize(own.pixelSize(), steps));
  } else if (own.pointSize() > 0) {
    font.setPointSize(ZoomedSize(own.pointSize(), steps));
  }
  return font;
}

}  // namespace

PaneZoom::PaneZoom(ViewHost& host, QWidget* parent)
    : View(host, parent), configDir_(host.Paths().ConfigDir) {
  setObjectName("PaneZoom");
  hide();
  saveTimer_ = new QTimer(this);
  saveTimer_->setSingleShot(true);
  saveTimer_->setInterval(kSaveDelayMs);
  GuardedConnect(saveTimer_, &QTimer::timeout, this, &PaneZoom::SaveChanged);
  // After the font files: the zoom is counted from the fonts they set.
  host.AddStartupStep(StartupStep::DisplayPreferences, [this] { Restore(); });
}

PaneZoom::~PaneZoom() {
  // A zoom taken just before closing is kept too. The window's own state is
  // gone by now (its views go with its widgets, after its members): only
  // what this view holds is used.
  if (!saveTimer_->isActive()) return;
  try {
    SaveChanged();
  } catch (const std::exception&) {
    // The window is going; the file keeps the zoom it had.
  }
}

void PaneZoom::AttachToPanes() {
  const TextPanes panes = Host().Panes();
  Attach(ZoomPane::Reading, panes.Reading);
  Attach(ZoomPane::Prophecy, panes.Prophecy);
  Attach(ZoomPane::Fulfilment, panes.Fulfilment);
  Attach(ZoomPane::Parallel, panes.Parallel);
  Attach(ZoomPane::Commentary, panes.Commentary);
}

void PaneZoom::Attach(ZoomPane which, QWidget* pane) {
  if (pane == nullptr) return;
  panes_.push_back({which, pane, pane->font()});
  pane->installEventFilter(this);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(pane))
    area->viewport()->installEventFilter(this);
  struct Key {
    QKeySequence Keys;
    int Steps;  // 0 resets
  };
  const Key keys[] = {{QKeySequence::ZoomIn, 1},
                      {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                      {QKeySequence::ZoomOut, -1},
                      {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
  // Shortcuts of the pane's own, not actions: the pane's context menu shows
  // the actions a pane holds.
  for (const Key& key : keys) {
    auto* shortcut =
        new QShortcut(key.Keys, pane, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    const int steps = key.Steps;
    GuardedConnect(shortcut, &QShortcut::activated, this, [this, which, steps] {
      if (steps == 0) {
        ResetZoom(which);
      } else {
        ZoomBy(which, steps);
      }
    });
  }
}

PaneZoom::Zoomed* PaneZoom::Find(ZoomPane pane) {
  auto it = std::find_if(panes_.begin(), panes_.end(),
                         [pane](const Zoomed& zoomed) { return zoomed.Which == pane; });
  return it == panes_.end() ? nullptr : &*it;
}

PaneZoom::Zoomed* PaneZoom::FindByWidget(const QObject* widget) {
  for (Zoomed& zoomed : panes_) {
    if (zoomed.Pane == widget) return &zoomed;
    auto* area = qobject_cast<QAbstractScrollArea*>(zoomed.Pane.data());
    if (area != nullptr && area->viewport() == widget) return &zoomed;
  }
  return nullptr;
}

int PaneZoom::Steps(ZoomPane pane) const {
  for (const Zoomed& zoomed : panes_) {
    if (zoomed.Which == pane) return zoomed.Steps;
  }
  return 0;
}

void PaneZoom::Restore() {
  restored_ = true;
  for (Zoomed& zoomed : panes_) {
    zoomed.Own = zoomed.Pane ? zoomed.Pane->font() : zoomed.Own;
    zoomed.Steps = ReadZoomFile(ZoomFilePath(configDir_, zoomed.Which)).value_or(0);
    if (zoomed.Steps != 0) Apply(zoomed);
  }
}

void PaneZoom::Apply(Zoomed& zoomed) {
  if (!zoomed.Pane) return;
  applying_ = true;
  zoomed.Pane->setFont(ZoomedFont(zoomed.Own, zoomed.Steps));
  applying_ = false;
}

void PaneZoom::ZoomBy(ZoomPane pane, int steps) {
  Zoomed* zoomed = Find(pane);
  if (zoomed == nullptr) return;
  const int next = ClampZoomStep(zoomed->Steps + steps);
  if (next == zoomed->Steps) return;
  zoomed->Steps = next;
  Apply(*zoomed);
  KeepLater(pane);
}

void PaneZoom::KeepLater(ZoomPane pane) {
  if (std::find(unsaved_.begin(), unsaved_.end(), pane) == unsaved_.end()) unsaved_.push_back(pane);
  saveTimer_->start();
}

void PaneZoom::ResetZoom(ZoomPane pane) {
  const Zoomed* zoomed = Find(pane);
  if (zoomed != nullptr) ZoomBy(pane, -zoomed->Steps);
}

void PaneZoom::SaveChanged() {
  const std::vector<ZoomPane> unsaved = std::move(unsaved_);
  unsaved_.clear();
  for (ZoomPane pane : unsaved) WriteZoomFile(ZoomFilePath(configDir_, pane), Steps(pane));
}

bool PaneZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FontChange && !applying_) {
    // A font set from outside (the font files at start, the reader's choice
    // later) is the pane's own font from now on; a choice made after the
    // start is what the reader wants to see, so its zoom starts afresh.
    if (Zoomed* zoomed = FindByWidget(watched); zoomed != nullptr && zoomed->Pane == watched) {
      zoomed->Own = zoomed->Pane->font();
      if (restored_ && zoomed->Steps != 0) {
        zoomed->Steps = 0;
        KeepLater(zoomed->Which);
      }
    }
  } else if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      if (Zoomed* zoomed = FindByWidget(watched)) {
        zoomed->WheelRest += wheel->angleDelta().y();
        const int steps = zoomed->WheelRest / kWheelStep;
        zoomed->WheelRest -= steps * kWheelStep;
        if (steps != 0) ZoomBy(zoomed->Which, steps);
        return true;
      }
    }
  }
  return View::eventFilter(watched, event);
}

}  // namespace lumeira
