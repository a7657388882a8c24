#pragma once

#include <QObject>
#include <QPointer>

#include "notes/pane_menu.h"

class QAction;
class QMenu;
class QTextEdit;
class QWidget;

namespace lumeira {

class PanePreferences;
class ViewHost;

// PopupMenu1, the one context menu of the four text panes memo1, memo2, memo3
// and RichEdit1: undo, cut, copy, paste, select all, the pane's font and
// background, and the two exports to outside programs. It opens where the
// right mouse button is released over a pane.
class PaneContextMenu : public QObject {
 public:
  PaneContextMenu(ViewHost& host, PanePreferences& preferences, QWidget* parent);

  // Listens to the panes the host lists; once every view exists.
  void AttachToPanes();
  void ApplyLanguage();

  QMenu* Menu() const { return PopupMenu1; }
  PopupTarget Target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // rich_menu1 .. rich_menu4: record the pane, enable the items, open.
  void OpenOn(PopupTarget target, QWidget* pane, const QPoint& where);

  void Desfazer1Click();
  void Recortar1Click();
  void Copiar1Click();
  void Colar1Click();
  void SelecionarTudo1Click();
  void AbrirComWord1Click();
  void AbiriComBlocodeNotas1Click();

  ViewHost& host_;
  PanePreferences& preferences_;
  QMenu* PopupMenu1 = nullptr;
  PopupTarget target_ = PopupTarget::Memo1;
  QPointer<QWidget> targetPane_;  // the pane it was opened on
};

}  // namespace lumeira
