#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <map>
#include <string_view>

#include "notes/pane_menu.h"

class QAction;
class QMenu;
class QTextEdit;
class QWidget;

namespace lumeira {

class ViewHost;

// PopupMenu1, the one context menu of the four text panes memo1, memo2, memo3
// and RichEdit1: undo, cut, copy, paste, select all, the pane's font and
// background, and the two exports to outside programs. It opens where the
// right mouse button is released over a pane. The font and background items
// ask the display preferences through its signals.
class PaneContextMenu : public QObject {
  Q_OBJECT

 public:
  PaneContextMenu(ViewHost& host, QWidget* parent);

  // Listens to the panes the host lists; once every view exists.
  void AttachToPanes();
  void ApplyLanguage();

  QMenu* Menu() const { return PopupMenu1; }
  PopupTarget Target() const { return target_; }

 signals:
  // Fonte1 and CordeFundo1, on the pane the menu was opened on.
  void FontAsked(PopupTarget target);
  void BackgroundAsked(PopupTarget target);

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
  QMenu* PopupMenu1 = nullptr;
  std::map<std::string_view, QAction*> items_;  // PopupMenu1's items by form name
  PopupTarget target_ = PopupTarget::ReadingPane;
  QList<QAction*> paneActions_;   // the open pane's own items, in the menu
  QPointer<QWidget> targetPane_;  // the pane it was opened on
};

}  // namespace lumeira
