#include "study/ui/prophecy_view.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"

namespace lumeira {

ProphecyView::ProphecyView(ViewHost& host, QWidget* parent) : View(host, parent) {
  setObjectName("Panel3");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout;
  QFont headingFont = font();
  headingFont.setPixelSize(24);
  Label5 = Named(new QLabel(this), "Label5");
  Label5->setFont(headingFont);
  Label5->setFixedHeight(33);
  memo2 = Named(new QTextEdit(this), "memo2");
  Label4 = Named(new QLabel(this), "Label4");
  Label4->setFixedHeight(29);
  memo3 = Named(new QTextEdit(this), "memo3");
  // The two panes share the height between the headings equally; the layout
  // keeps them so on every resize.
  column->addWidget(Label5);
  column->addWidget(memo2, 1);
  column->addWidget(Label4);
  column->addWidget(memo3, 1);
  ListBox3 = Named(new QListWidget(this), "ListBox3");
  ListBox3->setFixedWidth(181);
  row->addLayout(column, 1);
  row->addWidget(ListBox3);

  GuardedConnect(host.MenuAction("prof"), &QAction::triggered, this, &ProphecyView::profClick);
}

void ProphecyView::profClick() {
  Host().OpenOtherView(ViewId::Prophecy);
}

}  // namespace lumeira
