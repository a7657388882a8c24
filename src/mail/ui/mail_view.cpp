#include "mail/ui/mail_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"

namespace lumeira {

MailView::MailView(ViewHost& host, QWidget* parent) : View(host, parent) {
  setObjectName("Panel9");
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const char* name : {"dest", "ass", "snome", "semail", "slogin", "ssenha", "ssmtp"}) {
    grid->addWidget(Named(new QLabel(U(name), this), (std::string("label_") + name).c_str()), row,
                    0);
    grid->addWidget(Named(new QLineEdit(this), name), row, 1);
    ++row;
  }
  grid->addWidget(Named(new QTextEdit(this), "texto"), row++, 0, 1, 2);
  grid->addWidget(Named(new QPlainTextEdit(this), "Memo4"), row++, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Named(new QPushButton(U("enviar"), this), "enviar"));
  for (int i = 2; i <= 12; ++i) {
    auto* button = new QPushButton(QString("Button%1").arg(i), this);
    button->setObjectName(QString("Button%1").arg(i));
    buttons->addWidget(button);
  }
  buttons->addWidget(Named(new QLabel(this), "Label15"));
  buttons->addStretch(1);
  grid->addLayout(buttons, 0, 2, row, 1);
  grid->addWidget(Named(new QListWidget(this), "grupo"), 0, 3, row, 1);
  grid->addWidget(Named(new QListWidget(this), "listbox4"), 0, 4, row, 1);

  // The envelope on the tool strip.
  SpeedButton1 = Named(new QToolButton(host.ToolStrip()), "SpeedButton1");
  SpeedButton1->setText(U("✉"));
  QFont envelope = SpeedButton1->font();
  envelope.setPixelSize(18);
  SpeedButton1->setFont(envelope);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setToolTip(U("Enviar Email"));
  SpeedButton1->setGeometry(448, 30, 28, 26);
  GuardedConnect(SpeedButton1, &QToolButton::clicked, this, &MailView::SpeedButton1Click);
}

void MailView::SpeedButton1Click() {
  Host().OpenOtherView(ViewId::Mail);
}

}  // namespace lumeira
