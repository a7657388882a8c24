#include "mail/ui/mail_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/errors.h"
#include "i18n/language_lines.h"
#include "mail/address_book.h"
#include "mail/mail_files.h"
#include "mail/mail_send.h"
#include "mail/ui/mail_controls.h"
#include "mail/ui/mail_send_job.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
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

MailView::MailView(ViewHost& host, MailPanel& panel, QWidget* parent)
    : View(host, parent), panel_(panel) {
  setObjectName("Panel9");
  BuildFields();
  BuildGroupArea();

  // The envelope on the tool strip.
  SpeedButton1 = Named(new QToolButton(host.ToolStrip()), "SpeedButton1");
  SpeedButton1->setText(U("✉"));
  QFont envelope = SpeedButton1->font();
  envelope.setPixelSize(18);
  SpeedButton1->setFont(envelope);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setToolTip(U("Enviar Email"));
  SpeedButton1->setGeometry(448, 30, 28, 26);

  ConnectHandlers();
  ShowPanel();
  SetSending(false);
}

// A send still running is cancelled and waited for (the job's destructor).
MailView::~MailView() = default;

void MailView::ApplyLanguage() {
  const auto line = [this](int n) { return ToQString(Host().UiText(n)); };
  if (!Host().UiText(lang_line::kMailCancelCaption).empty()) {
    cancelar->setText(line(lang_line::kMailCancelCaption));
  }
  if (!Host().UiText(lang_line::kMailClearLoginCaption).empty()) {
    CheckBox3->setText(line(lang_line::kMailClearLoginCaption));
    CheckBox3->setToolTip(line(lang_line::kMailClearLoginHint));
  }
}

void MailView::BuildFields() {
  fieldsArea_ = new QWidget(this);
  auto* grid = new QGridLayout(fieldsArea_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(4);
  auto label = [&](const char* name, const char* caption) {
    return Named(new QLabel(U(caption), fieldsArea_), name);
  };

  dest = Field("dest", fieldsArea_);
  Button2 = Button("Button2", "ADD to List", fieldsArea_);
  Button3 = Button("Button3", "Exclude of List", fieldsArea_);
  auto* toRow = new QHBoxLayout;
  toRow->addWidget(dest, 1);
  toRow->addWidget(Button2);
  toRow->addWidget(Button3);
  grid->addWidget(label("Label9", "To"), 0, 0);
  grid->addLayout(toRow, 0, 1, 1, 3);

  ass = Field("ass", fieldsArea_);
  grid->addWidget(label("Label10", "Subject"), 1, 0);
  grid->addWidget(ass, 1, 1, 1, 3);

  texto = Named(new QPlainTextEdit(fieldsArea_), "texto");
  grid->addWidget(label("Label11", "Text"), 2, 0, Qt::AlignTop);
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
  grid->addWidget(label("Label12", "Name"), 4, 0);
  grid->addWidget(snome, 4, 1);
  grid->addWidget(label("Label13", "Email"), 4, 2);
  grid->addWidget(semail, 4, 3);
  grid->addWidget(label("Label14", "Login"), 5, 0);
  grid->addWidget(slogin, 5, 1);
  grid->addWidget(label("Label17", "Password"), 5, 2);
  grid->addWidget(ssenha, 5, 3);
  grid->addWidget(label("Label18", "SMTP:"), 6, 0);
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
  grid->addWidget(label("status", "Status:"), 8, 0, Qt::AlignTop);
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

void MailView::ConnectHandlers() {
  GuardedConnect(SpeedButton1, &QToolButton::clicked, this, &MailView::SpeedButton1Click);
  GuardedConnect(enviar, &QPushButton::clicked, this, &MailView::enviarClick);
  GuardedConnect(cancelar, &QPushButton::clicked, this, &MailView::cancelarClick);
  GuardedConnect(Button2, &QPushButton::clicked, this, &MailView::Button2Click);
  GuardedConnect(Button3, &QPushButton::clicked, this, &MailView::Button3Click);
  GuardedConnect(Button4, &QPushButton::clicked, this, &MailView::Button4Click);
  GuardedConnect(Button5, &QPushButton::clicked, this, &MailView::Button5Click);
  void (MailView::*groupHandlers[])() = {&MailView::Button6Click,  &MailView::Button7Click,
                                         &MailView::Button8Click,  &MailView::Button9Click,
                                         &MailView::Button10Click, &MailView::Button11Click,
                                         &MailView::Button12Click};
  for (std::size_t i = 0; i < groupButtons_.size(); ++i) {
    GuardedConnect(groupButtons_[i], &QPushButton::clicked, this, groupHandlers[i]);
  }
  // A click or the arrow keys change the current row; toggling a check box
  // changes the item.
  GuardedConnect(grupo, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) grupoClick(row);
  });
  GuardedConnect(grupo, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!showing_) grupoClickCheck(grupo->row(item), item->checkState() == Qt::Checked);
  });
  GuardedConnect(listbox4, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) listbox4Click(row);
  });
  GuardedConnect(listbox4, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!showing_) listbox4ClickCheck(listbox4->row(item), item->checkState() == Qt::Checked);
  });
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

void MailView::ReadFields() {
  panel_.dest = FromQString(dest->text());
  panel_.ass = FromQString(ass->text());
  panel_.texto = SplitText(texto->toPlainText());
  panel_.snome = FromQString(snome->text());
  panel_.semail = FromQString(semail->text());
  panel_.slogin = FromQString(slogin->text());
  panel_.ssenha = FromQString(ssenha->text());
  panel_.ssmtp = FromQString(ssmtp->text());
  panel_.CheckBox2 = CheckBox2->isChecked();
  panel_.AllowClearLogin = CheckBox3->isChecked();
  // Text the code page cannot hold goes out as typed, in UTF-8.
  const QString body = texto->toPlainText();
  if (FitsCodePage(snome->text()) && FitsCodePage(ass->text()) && FitsCodePage(body)) {
    panel_.MessageUtf8.reset();
  } else {
    panel_.MessageUtf8 = MailPanel::Utf8Texts{snome->text().toStdString(),
                                              ass->text().toStdString(), SplitTextUtf8(body)};
  }
}

void MailView::ShowPanel() {
  showing_ = true;
  SetText(dest, panel_.dest);
  SetText(ass, panel_.ass);
  if (SplitText(texto->toPlainText()) != panel_.texto) texto->setPlainText(JoinLines(panel_.texto));
  SetText(snome, panel_.snome);
  SetText(semail, panel_.semail);
  SetText(slogin, panel_.slogin);
  SetText(ssenha, panel_.ssenha);
  SetText(ssmtp, panel_.ssmtp);
  CheckBox2->setChecked(panel_.CheckBox2);
  CheckBox3->setChecked(panel_.AllowClearLogin);
  Memo4->setPlainText(ToQString(panel_.Memo4));
  SyncList(grupo, panel_.Groups, panel_.SelectedGroup,
           [](const GroupEntry& group) { return group.Name; });
  SyncList(listbox4, panel_.Addresses, panel_.SelectedAddress,
           [](const AddressEntry& entry) { return entry.Text; });
  Label15->setText(ToQString(TotalText(panel_)));
  Label16->setText(QString::number(panel_.Attachments.size()));
  enviar->setText(ToQString(SendCaption(panel_)));
  showing_ = false;
}

void MailView::Refresh() {
  ShowPanel();
  if (panel_.Notices.empty()) return;
  std::string text;
  for (const std::string& notice : panel_.Notices) text += (text.empty() ? "" : "\r\n") + notice;
  panel_.Notices.clear();
  Host().HostPlatform().ShowMessage(text);
}

SendContext MailView::MakeContext() {
  SendContext context;
  context.AppDir = Host().Paths().UserDataDir;
  context.platform = &Host().HostPlatform();
  // The log stamps a send with the caption clock's time and date texts.
  const std::string caption = FromQString(window()->windowTitle());
  const auto first = caption.find(" :: ");
  const auto second = first == std::string::npos ? first : caption.find(" :: ", first + 4);
  if (second != std::string::npos) {
    context.Stamp = {caption.substr(second + 4), caption.substr(first + 4, second - first - 4)};
  }
  context.ShowStatus = [this] { Memo4->setPlainText(ToQString(panel_.Memo4)); };
  return context;
}

void MailView::SetSending(bool sending) {
  std::vector<QWidget*> locked{dest,    ass,     texto,   snome,     semail,    slogin,
                               ssenha,  ssmtp,   enviar,  CheckBox2, CheckBox3, Button2,
                               Button3, Button4, Button5, grupo,     listbox4};
  locked.insert(locked.end(), groupButtons_.begin(), groupButtons_.end());
  for (QWidget* control : locked) control->setEnabled(!sending);
  cancelar->setEnabled(sending);
  cancelar->setVisible(sending);
  sendProgress->setVisible(sending);
}

void MailView::SpeedButton1Click() {
  ReadFields();
  if (!panel_.GroupsLoaded) LoadGroupsOrSayWhy();
  if (!Host().OpenOtherView(ViewId::Mail)) return;
  Host().SetStatusText(StatusPanel::Summary, "Send Mail");
  ReadSenderDetails(panel_, Host().Paths().UserDataDir);
  Refresh();
  LayOut();
}

// Groups that cannot be kept (a file named Email where their folder belongs,
// no right to make it) leave the panel open for typed addresses: the reader
// is told why once, not at every opening.
void MailView::LoadGroupsOrSayWhy() {
  try {
    LoadGroups(panel_, Host().Paths().UserDataDir);
  } catch (const LumeiraError& error) {
    panel_.Groups.clear();
    panel_.Addresses.clear();
    panel_.SelectedGroup = -1;
    panel_.SelectedAddress = -1;
    panel_.GroupsLoaded = true;
    ReportError(error.what());
  }
}

// The checks run here; the network part runs on a thread of its own while
// the window goes on, with Send and the fields locked so that nothing typed
// meanwhile is lost and a second press cannot send the message again.
void MailView::enviarClick() {
  if (sendJob_) return;
  ReadFields();
  const SendContext context = MakeContext();
  SendOutcome stopped = SendOutcome::Stopped;
  std::optional<PreparedSend> send;
  try {
    send = PrepareSend(panel_, context, stopped);
  } catch (...) {
    panel_.SendingFlag = false;
    ShowPanel();
    throw;
  }
  if (!send) {
    Refresh();
    return;
  }
  Refresh();
  SetSending(true);
  sendJob_ = std::make_unique<MailSendJob>(
      std::move(*send), this,
      [this] {
        panel_.Memo4 = "Enviando...";
        Memo4->setPlainText(ToQString(panel_.Memo4));
      },
      [this](const std::optional<std::string>& error, bool cancelled) {
        SendEnded(error, cancelled);
      });
  sendJob_->Start();
}

void MailView::cancelarClick() {
  if (!sendJob_) return;
  sendJob_->Cancel();
  cancelar->setEnabled(false);
}

void MailView::SendEnded(const std::optional<std::string>& error, bool cancelled) {
  // A long operation holding the window (a search) ends first.
  if (BusyScope::Busy()) {
    QTimer::singleShot(100, this, [this, error, cancelled] { SendEnded(error, cancelled); });
    return;
  }
  const std::unique_ptr<MailSendJob> job = std::move(sendJob_);
  const PreparedSend& send = job->Finished();
  RunGuarded([&] {
    ReadFields();
    SetSending(false);
    try {
      FinishSend(panel_, MakeContext(), send, error, cancelled);
    } catch (...) {
      ShowPanel();
      throw;
    }
    Refresh();
  });
}

void MailView::Button2Click() {
  ReadFields();
  lumeira::Button2Click(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::Button3Click() {
  ReadFields();
  lumeira::Button3Click(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::Button4Click() {
  ReadFields();
  if (const auto path = Host().HostPlatform().OpenFileDialog()) {
    panel_.Attachments.push_back(*path);
  }
  Refresh();
}

void MailView::Button5Click() {
  ReadFields();
  panel_.Attachments.clear();
  Refresh();
}

void MailView::Button6Click() {
  ReadFields();
  lumeira::Button6Click(panel_, Host().HostPlatform());
  Refresh();
}

void MailView::Button7Click() {
  lumeira::Button7Click(Host().Paths().UserDataDir, Host().HostPlatform());
}

void MailView::Button8Click() {
  ReadFields();
  lumeira::Button8Click(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::Button9Click() {
  ReadFields();
  lumeira::Button9Click(panel_);
  Refresh();
}

void MailView::Button10Click() {
  ReadFields();
  lumeira::Button10Click(panel_, Host().Paths().UserDataDir);
  Refresh();
}

void MailView::Button11Click() {
  ReadFields();
  lumeira::Button11Click(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::Button12Click() {
  ReadFields();
  lumeira::Button12Click(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::grupoClick(int row) {
  ReadFields();
  lumeira::grupoClick(panel_, Host().Paths().UserDataDir, row);
  Refresh();
}

void MailView::grupoClickCheck(int row, bool checked) {
  ReadFields();
  lumeira::grupoClickCheck(panel_, Host().Paths().UserDataDir, row, checked);
  Refresh();
}

void MailView::listbox4Click(int row) {
  ReadFields();
  lumeira::listbox4Click(panel_, row);
  Refresh();
}

void MailView::listbox4ClickCheck(int row, bool checked) {
  ReadFields();
  lumeira::listbox4ClickCheck(panel_, Host().Paths().UserDataDir, row, checked);
  Refresh();
}

}  // namespace lumeira
