/*
 * Joins the mail panel's controls to the mail engine: a typical handler copies the fields into
 * panel_, calls an engine function on it and redraws the controls from it. While it redraws,
 * showing_ keeps the lists' signals from being taken for the reader's actions. A send has two
 * halves: SendMessage runs the checks and starts a job, and SendEnded takes the job's result,
 * finishes the send and may offer to trust the server's certificate, which sends again. sendJob_
 * is set between the two halves and marks a send under way.
 */
#include "mail/ui/mail_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "base/errors.h"
#include "i18n/language_lines.h"
#include "mail/address_book.h"
#include "mail/mail_files.h"
#include "mail/mail_send.h"
#include "mail/server_trust.h"
#include "mail/ui/mail_controls.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

MailView::MailView(ViewHost& host, MailPanel& panel, QWidget* parent)
    : View(host, parent), panel_(panel) {
  setObjectName("Panel9");
  // The control pointers start as null, and ConnectHandlers, ShowPanel and SetSending use them, so
  // both build steps and the tool button have to come first.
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
  // Without this call Cancel and the busy bar would show before the first send.
  SetSending(false);
}

// A send still running is cancelled and waited for (the job's destructor).
MailView::~MailView() = default;

void MailView::ApplyLanguage() {
  const auto line = [this](int n) { return ToQString(Host().UiText(n)); };
  // The envelope's caption is a symbol: a screen reader says what it does.
  SetAccessibleTexts(SpeedButton1, line(lang_line::kSendMailName), {});
  grupo->setAccessibleName(line(lang_line::kMailGroupsName));
  listbox4->setAccessibleName(line(lang_line::kMailAddressesName));
  // An empty text leaves the button's present caption instead of blanking it.
  if (!Host().UiText(lang_line::kMailCancelCaption).empty()) {
    cancelar->setText(line(lang_line::kMailCancelCaption));
  }
  // The caption's text decides for the hint as well: without a caption the tooltip is not touched.
  if (!Host().UiText(lang_line::kMailClearLoginCaption).empty()) {
    CheckBox3->setText(line(lang_line::kMailClearLoginCaption));
    CheckBox3->setToolTip(line(lang_line::kMailClearLoginHint));
  }
}

void MailView::ConnectHandlers() {
  GuardedConnect(SpeedButton1, &QToolButton::clicked, this, &MailView::SpeedButton1Click);
  GuardedConnect(enviar, &QPushButton::clicked, this, &MailView::SendMessage);
  GuardedConnect(cancelar, &QPushButton::clicked, this, &MailView::cancelarClick);
  GuardedConnect(Button2, &QPushButton::clicked, this, &MailView::AddAddressToGroup);
  GuardedConnect(Button3, &QPushButton::clicked, this, &MailView::RemoveSelectedAddress);
  GuardedConnect(Button4, &QPushButton::clicked, this, &MailView::AddAttachment);
  GuardedConnect(Button5, &QPushButton::clicked, this, &MailView::ClearAttachments);
  // Same order as groupButtons_, which BuildGroupArea fills from Button6 to Button12: entry 0 is
  // Create Group, entry 6 is Rename. A button added there needs its handler here at the same
  // index, or the loop reads past this array.
  void (MailView::*groupHandlers[])() = {
      &MailView::AddGroup,           &MailView::OpenMailFolder, &MailView::LoadLogIntoMessage,
      &MailView::CopyAddresses,      &MailView::PasteAddresses, &MailView::DeleteSelectedGroup,
      &MailView::RenameSelectedGroup};
  for (std::size_t i = 0; i < groupButtons_.size(); ++i) {
    GuardedConnect(groupButtons_[i], &QPushButton::clicked, this, groupHandlers[i]);
  }
  // A click or the arrow keys change the current row; toggling a check box
  // changes the item.
  GuardedConnect(grupo, &QListWidget::currentRowChanged, this, [this](int row) {
    // SelectGroup ends in ShowPanel, so a row change raised by filling the list would lead back
    // here again without this test.
    if (!showing_) SelectGroup(row);
  });
  GuardedConnect(grupo, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!showing_) SetGroupMark(grupo->row(item), item->checkState() == Qt::Checked);
  });
  GuardedConnect(listbox4, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) SelectAddress(row);
  });
  GuardedConnect(listbox4, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!showing_) SetAddressMark(listbox4->row(item), item->checkState() == Qt::Checked);
  });
}

// Copies what the reader types or ticks on the form; attachments, selections and the status text
// are changed in panel_ directly. It has to run before a handler's Refresh, which would otherwise
// put the older panel_ values over newly typed text.
void MailView::ReadFields() {
  panel_.Recipient = FromQString(dest->text());
  panel_.Subject = FromQString(ass->text());
  panel_.BodyLines = SplitText(texto->toPlainText());
  panel_.SenderName = FromQString(snome->text());
  panel_.SenderAddress = FromQString(semail->text());
  panel_.SmtpLogin = FromQString(slogin->text());
  panel_.SmtpPassword = FromQString(ssenha->text());
  panel_.SmtpServer = FromQString(ssmtp->text());
  panel_.SendToAllGroups = CheckBox2->isChecked();
  panel_.AllowClearLogin = CheckBox3->isChecked();
  // Text the code page cannot hold goes out as typed, in UTF-8.
  const QString body = texto->toPlainText();
  // The three texts are kept or dropped together: one character in the subject that does not fit
  // is enough to store name, subject and body in UTF-8. Once all three fit, reset removes the copy
  // an earlier read left.
  if (FitsCodePage(snome->text()) && FitsCodePage(ass->text()) && FitsCodePage(body)) {
    panel_.MessageUtf8.reset();
  } else {
    panel_.MessageUtf8 = MailPanel::Utf8Texts{snome->text().toStdString(),
                                              ass->text().toStdString(), SplitTextUtf8(body)};
  }
}

void MailView::ShowPanel() {
  showing_ = true;
  SetText(dest, panel_.Recipient);
  SetText(ass, panel_.Subject);
  // setPlainText puts the cursor at the start and clears the undo history, so the body is replaced
  // only when its lines differ from panel_.
  if (SplitText(texto->toPlainText()) != panel_.BodyLines)
    texto->setPlainText(JoinLines(panel_.BodyLines));
  SetText(snome, panel_.SenderName);
  SetText(semail, panel_.SenderAddress);
  SetText(slogin, panel_.SmtpLogin);
  SetText(ssenha, panel_.SmtpPassword);
  SetText(ssmtp, panel_.SmtpServer);
  CheckBox2->setChecked(panel_.SendToAllGroups);
  CheckBox3->setChecked(panel_.AllowClearLogin);
  Memo4->setPlainText(ToQString(panel_.StatusMessage));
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
  // The notices share one message box: "A" and "B" become "A\r\nB", with no line break before the
  // first.
  for (const std::string& notice : panel_.Notices) text += (text.empty() ? "" : "\r\n") + notice;
  // Emptied before the box opens, so a Refresh that runs meanwhile does not show the same notices
  // again.
  panel_.Notices.clear();
  Host().HostPlatform().ShowMessage(text);
}

SendContext MailView::MakeContext() {
  SendContext context;
  context.AppDir = Host().Paths().UserDataDir;
  context.platform = &Host().HostPlatform();
  // The log stamps a send with the caption clock's time and date texts.
  const CaptionClockTexts clock = Host().CaptionClock();
  context.Stamp = {clock.Date, clock.Time};
  // Lets the engine show a new status text in the middle of a call, without a full ShowPanel. It
  // captures this, so the context must not outlive the view.
  context.ShowStatus = [this] { Memo4->setPlainText(ToQString(panel_.StatusMessage)); };
  return context;
}

void MailView::SetSending(bool sending) {
  // A new control that edits panel_ belongs in this list, or the panel could change between
  // PrepareSend and FinishSend.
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
  // If the view does not open, the sender details are not read and the form is not redrawn.
  if (!Host().OpenOtherView(ViewId::Mail)) return;
  Host().SetStatusText(StatusPanel::Summary, "Send Mail");
  // Runs after ReadFields, which would otherwise put the form's older texts over what this call
  // sets in panel_; Refresh then shows it.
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
    // Drops whatever LoadGroups had filled in before it threw; -1 stands for no selected row.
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
void MailView::SendMessage() {
  // The locked button stops only presses; this test also covers calls from code, such as the one
  // in OfferTrust.
  if (sendJob_) return;
  ReadFields();
  const SendContext context = MakeContext();
  SendOutcome stopped = SendOutcome::Stopped;
  std::optional<PreparedSend> send;
  try {
    send = PrepareSend(panel_, context, stopped);
  } catch (...) {
    // A throw must not leave the flag set. The panel is redrawn as the engine left it, and the
    // exception goes on to the guarded caller.
    panel_.SendingFlag = false;
    ShowPanel();
    throw;
  }
  // Nothing prepared means the send stops here. The controls are not locked yet, so showing the
  // notices is all that is left to do.
  if (!send) {
    Refresh();
    return;
  }
  Refresh();
  SetSending(true);
  sendJob_ = std::make_unique<MailSendJob>(this);
  // Both handlers are set before the job starts, so that even a send that ends at once finds them.
  // They touch widgets and so have to run on the window's thread.
  sendJob_->OnProgress([this](const MailSending&) {
    panel_.StatusMessage = "Enviando...";
    Memo4->setPlainText(ToQString(panel_.StatusMessage));
  });
  sendJob_->OnFinished([this](MailSent& sent) { SendEnded(std::move(sent)); });
  // The prepared send moves into the job and comes back as MailSent::Send for FinishSend; the view
  // keeps no copy to use meanwhile.
  StartMailSend(*sendJob_, std::move(*send));
}

void MailView::cancelarClick() {
  if (!sendJob_) return;
  // This only asks the exchange to stop: sendJob_ stays set and the fields stay locked until
  // SendEnded runs.
  sendJob_->Cancel();
  cancelar->setEnabled(false);
}

// Takes the result by value, so that it outlasts both the timer's wait and the job destroyed
// below.
void MailView::SendEnded(MailSent sent) {
  // A long operation holding the window (a search) ends first.
  if (BusyScope::Busy()) {
    QTimer::singleShot(100, this,
                       [this, sent = std::move(sent)]() mutable { SendEnded(std::move(sent)); });
    return;
  }
  // Has to come before OfferTrust, whose SendMessage returns at once while sendJob_ is set.
  sendJob_.reset();
  // This can be called from a plain timer, outside GuardedConnect, so it brings its own guard for
  // exceptions.
  RunGuarded([&] {
    ReadFields();
    // Unlocked before FinishSend, so that a throw there does not leave the form locked.
    SetSending(false);
    try {
      FinishSend(panel_, MakeContext(), sent.Send, sent.Error, sent.Cancelled);
    } catch (...) {
      ShowPanel();
      throw;
    }
    Refresh();
    // Asked after Refresh, so the reader has seen the notices of the failed send before the
    // question.
    if (sent.Send.Untrusted) OfferTrust(sent.Send.Untrusted->first, sent.Send.Untrusted->second);
  });
}

void MailView::OfferTrust(const std::string& server, const ServerCertificate& certificate) {
  const std::string& folder = Host().Paths().UserDataDir;
  // A stored key means this server was trusted before, so the question speaks of a changed
  // certificate, not an unknown one.
  const bool changed = !TrustedServerKey(folder, server).empty();
  const std::string question =
      Host().UiText(changed ? lang_line::kMailCertificateChanged
                            : lang_line::kMailCertificateUnknown) +
      " " + server + "\r\n\r\n" + Host().UiText(lang_line::kMailCertificateFingerprint) + "\r\n" +
      certificate.Fingerprint + "\r\n\r\n" + Host().UiText(lang_line::kMailTrustQuestion);
  if (!Host().HostPlatform().AskYesNo(question)) return;
  // The key is stored before sending again, so that the new exchange can find it. SendMessage
  // reads the fields and prepares the message anew; the earlier PreparedSend is not reused.
  TrustServerKey(folder, server, certificate.Key);
  SendMessage();
}

void MailView::AddAddressToGroup() {
  ReadFields();
  // The prefix picks the engine's free function. Without it the name finds this method, which
  // takes no arguments, and the call does not compile; the handlers below do the same.
  lumeira::AddAddressToGroup(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::RemoveSelectedAddress() {
  ReadFields();
  lumeira::RemoveSelectedAddress(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::AddAttachment() {
  ReadFields();
  // A dialog closed without a choice gives no path and adds nothing. A file chosen twice is listed
  // twice, and Label16 counts both.
  if (const auto path = Host().HostPlatform().OpenFileDialog()) {
    panel_.Attachments.push_back(*path);
  }
  Refresh();
}

void MailView::ClearAttachments() {
  ReadFields();
  panel_.Attachments.clear();
  Refresh();
}

void MailView::AddGroup() {
  ReadFields();
  lumeira::AddGroup(panel_, Host().HostPlatform());
  Refresh();
}

void MailView::OpenMailFolder() {
  // Needs no ReadFields or Refresh, because panel_ is neither read nor changed.
  lumeira::OpenMailFolder(Host().Paths().UserDataDir, Host().HostPlatform());
}

void MailView::LoadLogIntoMessage() {
  ReadFields();
  lumeira::LoadLogIntoMessage(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::CopyAddresses() {
  ReadFields();
  lumeira::CopyAddresses(panel_);
  Refresh();
}

void MailView::PasteAddresses() {
  ReadFields();
  lumeira::PasteAddresses(panel_, Host().Paths().UserDataDir);
  Refresh();
}

void MailView::DeleteSelectedGroup() {
  ReadFields();
  lumeira::DeleteSelectedGroup(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

void MailView::RenameSelectedGroup() {
  ReadFields();
  lumeira::RenameSelectedGroup(panel_, Host().Paths().UserDataDir, Host().HostPlatform());
  Refresh();
}

// The row is passed on as Qt reports it, which is -1 when the list has no current row;
// SelectAddress does the same.
void MailView::SelectGroup(int row) {
  ReadFields();
  lumeira::SelectGroup(panel_, Host().Paths().UserDataDir, row);
  Refresh();
}

// Qt raises itemChanged for other changes to an item besides its tick, so checked can equal the
// mark already held.
void MailView::SetGroupMark(int row, bool checked) {
  ReadFields();
  lumeira::SetGroupMark(panel_, Host().Paths().UserDataDir, row, checked);
  Refresh();
}

void MailView::SelectAddress(int row) {
  ReadFields();
  lumeira::SelectAddress(panel_, row);
  Refresh();
}

void MailView::SetAddressMark(int row, bool checked) {
  ReadFields();
  lumeira::SetAddressMark(panel_, Host().Paths().UserDataDir, row, checked);
  Refresh();
}

}  // namespace lumeira
