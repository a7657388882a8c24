#pragma once

#include <QFont>
#include <QPointer>
#include <string>
#include <vector>

#include "display/zoom_files.h"
#include "platform/ui/view_host.h"

class QTimer;

namespace lumeira {

// Zoom in every text pane: Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0, and the
// wheel with Ctrl held, each pane on its own. A step enlarges the pane's own
// font (the one the reader chose, or the program's) by a tenth; the steps
// are kept beside the font files and come back at the next start. Choosing
// a font for a pane starts its zoom afresh from that font. The notes editor
// keeps its own size box: its text carries sizes of its own.
class PaneZoom : public View {
  Q_OBJECT

 public:
  PaneZoom(ViewHost& host, QWidget* parent);
  ~PaneZoom() override;

  void AttachToPanes() override;

  int Steps(ZoomPane pane) const;
  // Steps taken from the keyboard or the wheel; kept in a moment.
  void ZoomBy(ZoomPane pane, int steps);
  void ResetZoom(ZoomPane pane);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Zoomed {
    ZoomPane Which;
    QPointer<QWidget> Pane;
    QFont Own;  // the pane's font without the zoom
    int Steps = 0;
    int WheelRest = 0;  // wheel turns short of a whole step
  };
  Zoomed* Find(ZoomPane pane);
  Zoomed* FindByWidget(const QObject* widget);
  void Attach(ZoomPane which, QWidget* pane);
  void Restore();
  void Apply(Zoomed& zoomed);
  // The pane's steps written once the zooming stops.
  void KeepLater(ZoomPane pane);
  void SaveChanged();

  const std::string configDir_;  // where the zoom files are kept
  std::vector<Zoomed> panes_;
  std::vector<ZoomPane> unsaved_;
  bool restored_ = false;
  bool applying_ = false;
  QTimer* saveTimer_ = nullptr;
};

}  // namespace lumeira
