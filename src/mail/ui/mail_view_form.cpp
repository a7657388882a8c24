// The mail panel's controls, as the form names them, and their places: the
// message fields on the left, the groups grupo and their buttons, and the
// addresses listbox4 on the right edge.

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "mail/ui/mail_controls.h"
#include "mail/ui/mail_view.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

constexpr int kListWidth = 210;     // listbox4, on the right edge
constexpr int kGroupWidth = 170;    // grupo
constexpr int kGroupGap = 10;       // between grupo and listbox4
constexpr int kButtonsBelow = 200;  // room under grupo for its buttons
constexpr int kButtonIndent = 16;   // the group buttons stand this far in from grupo's edge
constexpr int kMargin = 6;

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  return Named(new QPushButton(U(caption), parent), name);
}

QLineEdit* Field(const char* name, QWidget* parent) {
  return Named(new QLineEdit(parent), name);
}

}  // namespace

void MailView::BuildFields() {
  fieldsArea_ = new QWidget(this);
  auto* grid = new QGridLayout(fieldsArea_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(4);
  // Each label names the field beside it, as a screen reader says the field.
  auto label = [&](const char* name, const char* caption, QWidget* field) {
    auto* shown = Named(new QLabel(U(caption), fieldsArea_), name);
    shown->setBuddy(field);
    return shown;
  };

  dest = Field("dest", fieldsArea_);
  Button2 = Button("Button2", "ADD to List", fieldsArea_);
  Button3 = Button("Button3", "Exclude of List", fieldsArea_);
  auto* toRow = new QHBoxLayout;
  toRow->addWidget(dest, 1);
  toRow->addWidget(Button2);
  toRow->addWidget(Button3);
  grid->addWidget(label("Label9", "To", dest), 0, 0);
  grid->addLayout(toRow, 0, 1, 1, 3);

  ass = Field("ass", fieldsArea_);
  grid->addWidget(label("Label10", "Subject", ass), 1, 0);
  grid->addWidget(ass, 1, 1, 1, 3);

  texto = Named(new QPlainTextEdit(fieldsArea_), "texto");
  grid->addWidget(label("Label11", "Text", texto), 2, 0, Qt::AlignTop);
  grid->addWidget(texto, 2, 1, 1, 3);
  grid->setRowStretch(2, 1);

  Button4 = Button("Button4", "Add File", fieldsArea_);
  Button5 = Button("Button5", "Clear", fieldsArea_);
  Label16 = Named(new QLabel(fieldsArea_), "Label16");
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(Button4);
  fileRow->addWidget(Button5);
  fileRow->addWidget(Label16);
  fileRow->addStretch(1);
  grid->addLayout(fileRow, 3, 1, 1, 3);

  snome = Field("snome", fieldsArea_);
  semail = Field("semail", fieldsArea_);
  slogin = Field("slogin", fieldsArea_);
  ssenha = Field("ssenha", fieldsArea_);
  ssenha->setEchoMode(QLineEdit::Password);
  ssenha->setStyleSheet("lineedit-password-character: 42");  // "*"
  ssmtp = Field("ssmtp", fieldsArea_);
  grid->addWidget(label("Label12", "Name", snome), 4, 0);
  grid->addWidget(snome, 4, 1);
  grid->addWidget(label("Label13", "Email", semail), 4, 2);
  grid->addWidget(semail, 4, 3);
  grid->addWidget(label("Label14", "Login", slogin), 5, 0);
  grid->addWidget(slogin, 5, 1);
  grid->addWidget(label("Label17", "Password", ssenha), 5, 2);
  grid->addWidget(ssenha, 5, 3);
  grid->addWidget(label("Label18", "SMTP:", ssmtp), 6, 0);
  grid->addWidget(ssmtp, 6, 1);
  CheckBox2 = Named(new QCheckBox(U("Send for all the groups "), fieldsArea_), "CheckBox2");
  grid->addWidget(CheckBox2, 6, 2, 1, 2);
  // Visible on the panel, never a default: a login in clear is for a server on
  // the reader's own machine or network.
  CheckBox3 =
      Named(new QCheckBox(U("Login without encryption (server on my own network)"), fieldsArea_),
            "CheckBox3");
  grid->addWidget(CheckBox3, 7, 1, 1, 3);

  Memo4 = Named(new QPlainTextEdit(fieldsArea_), "Memo4");
  Memo4->setReadOnly(true);
  Memo4->setFixedHeight(52);
  sendProgress = Named(new QProgressBar(fieldsArea_), "sendProgress");
  sendProgress->setRange(0, 0);  // busy: a send has no measurable progress
  sendProgress->setTextVisible(false);
  sendProgress->setFixedHeight(10);
  enviar = Button("enviar", "1 - Send", fieldsArea_);
  enviar->setMinimumHeight(40);
  cancelar = Button("cancelar", "Cancel", fieldsArea_);
  // Shown only while a send runs; the panel does not move when they appear.
  for (QWidget* shownWhileSending : std::initializer_list<QWidget*>{sendProgress, cancelar}) {
    QSizePolicy policy = shownWhileSending->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    shownWhileSending->setSizePolicy(policy);
  }
  auto* statusColumn = new QVBoxLayout;
  statusColumn->setSpacing(2);
  statusColumn->addWidget(Memo4);
  statusColumn->addWidget(sendProgress);
  auto* sendColumn = new QVBoxLayout;
  sendColumn->setSpacing(2);
  sendColumn->addWidget(enviar);
  sendColumn->addWidget(cancelar);
  grid->addWidget(label("status", "Status:", Memo4), 8, 0, Qt::AlignTop);
  grid->addLayout(statusColumn, 8, 1, 1, 2);
  grid->addLayout(sendColumn, 8, 3);

  for (QLineEdit* field : {dest, ass, snome, semail, slogin, ssenha, ssmtp}) KeepOneLine(field);
}

void MailView::BuildGroupArea() {
  grupo = Named(new QListWidget(this), "grupo");
  listbox4 = Named(new QListWidget(this), "listbox4");
  const char* captions[] = {"Create Group", "Open Mial Folder", "Open Log File", "Copy Group",
                            "Paste",        "Delete",           "Rename"};
  for (int i = 0; i < 7; ++i) {
    const std::string name = "Button" + std::to_string(i + 6);
    groupButtons_.push_back(Button(name.c_str(), captions[i], this));
  }
  Label15 = Named(new QLabel(this), "Label15");
  Label15->setTextFormat(Qt::PlainText);
}

void MailView::resizeEvent(QResizeEvent* event) {
  View::resizeEvent(event);
  LayOut();
}

// listbox4 fills the right edge; grupo ends 10 pixels left of it and is 200
// pixels shorter; the group buttons and Label15 stand 16 pixels in from grupo's
// left edge, in the room below it; the fields take the rest.
void MailView::LayOut() {
  const int h = height() - 2 * kMargin;
  listbox4->setGeometry(width() - kMargin - kListWidth, kMargin, kListWidth, h);
  grupo->setGeometry(listbox4->x() - kGroupWidth - kGroupGap, kMargin, kGroupWidth,
                     std::max(40, h - kButtonsBelow));
  const int left = grupo->x() + kButtonIndent;
  const int step = kButtonsBelow / static_cast<int>(groupButtons_.size() + 1);
  int top = grupo->y() + grupo->height() + 4;
  for (QPushButton* button : groupButtons_) {
    button->setGeometry(left, top, kGroupWidth - kButtonIndent, step - 3);
    top += step;
  }
  Label15->setGeometry(left, top, kGroupWidth - kButtonIndent, step - 3);
  fieldsArea_->setGeometry(kMargin, kMargin, std::max(100, grupo->x() - 2 * kMargin), h);
}

}  // namespace lumeira
