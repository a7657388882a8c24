#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mail/mail_panel.h"
#include "mail/mail_send.h"
#include "mail/ui/mail_send_job.h"
#include "platform/ui/view_host.h"

class QCheckBox;
class QProgressBar;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lumeira {

// The mail panel Panel9: the message and sender fields, the group list grupo
// with its buttons, the address list listbox4, the attachments, the status box
// Memo4 and the send button enviar. Opened by SpeedButton1 on the tool strip,
// which this view puts there. What the panel holds lives in a MailPanel; each
// handler copies the fields in, runs the mail engine and shows the result.
class MailView : public View {
 public:
  MailView(ViewHost& host, MailPanel& panel, QWidget* parent);
  ~MailView() override;

  void ApplyLanguage() override;

  QListWidget* AddressList() const { return listbox4; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildFields();
  void BuildGroupArea();
  void ConnectHandlers();
  void LayOut();

  // Fields -> panel_, and panel_ -> every control.
  void ReadFields();
  void ShowPanel();
  // ShowPanel, then the notices the engine left for the reader.
  void Refresh();
  SendContext MakeContext();
  // While a send runs: Send and the fields locked, Cancel and the busy bar shown.
  void SetSending(bool sending);
  void SendEnded(MailSent sent);
  // The server showed a certificate no authority vouches for (or another than
  // the one trusted): the reader may trust it, and the message goes again.
  void OfferTrust(const std::string& server, const ServerCertificate& certificate);
  void cancelarClick();

  void SpeedButton1Click();
  void LoadGroupsOrSayWhy();
  void SendMessage();
  void AddAddressToGroup();
  void RemoveSelectedAddress();
  void AddAttachment();
  void ClearAttachments();
  void AddGroup();
  void OpenMailFolder();
  void LoadLogIntoMessage();
  void CopyAddresses();
  void PasteAddresses();
  void DeleteSelectedGroup();
  void RenameSelectedGroup();
  void SelectGroup(int row);
  void SetGroupMark(int row, bool checked);
  void SelectAddress(int row);
  void SetAddressMark(int row, bool checked);

  MailPanel& panel_;
  bool showing_ = false;  // ShowPanel is filling the controls

  QToolButton* SpeedButton1 = nullptr;
  QWidget* fieldsArea_ = nullptr;
  // The form's fields, named as the tests find them; each shows the MailPanel
  // field of the same meaning.
  QLineEdit* dest = nullptr;        // Recipient
  QLineEdit* ass = nullptr;         // Subject
  QPlainTextEdit* texto = nullptr;  // BodyLines
  QLineEdit* snome = nullptr;       // SenderName
  QLineEdit* semail = nullptr;      // SenderAddress
  QLineEdit* slogin = nullptr;      // SmtpLogin
  QLineEdit* ssenha = nullptr;      // SmtpPassword
  QLineEdit* ssmtp = nullptr;       // SmtpServer
  QCheckBox* CheckBox2 = nullptr;   // SendToAllGroups
  QPlainTextEdit* Memo4 = nullptr;  // StatusMessage
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;
  QListWidget* grupo = nullptr;
  QListWidget* listbox4 = nullptr;
  QPushButton* enviar = nullptr;
  QPushButton* cancelar = nullptr;
  QProgressBar* sendProgress = nullptr;
  QCheckBox* CheckBox3 = nullptr;  // login in clear allowed
  std::unique_ptr<MailSendJob> sendJob_;
  std::vector<QPushButton*> groupButtons_;  // Button6 .. Button12
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
};

}  // namespace lumeira
