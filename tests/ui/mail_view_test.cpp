#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>

#include "mail/server_trust.h"
#include "support/smtp_test_server.h"
#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

class MailViewTest : public QObject {
  Q_OBJECT

 private slots:
  void openingShowsTheFormAndTheSenderDetails();
  void groupsAndAddressesThroughTheControls();
  void sendToAGroupThroughTheServer();
  void sendRunsBesideTheWindowAndCanBeCancelled();
  void twoClicksOnSendSendOnce();
  void everyRowHasItsCheckBoxAfterARestart();
  void aFileWhereTheGroupFolderBelongsLeavesThePanelUsable();
  void pastedLineBreaksBecomeBlanks();
  void textOutsideTheCodePageArrivesAsTyped();
  void aSelfSignedServerIsTrustedOnlyOnTheReadersWord();
};

namespace {

QString Text(ProgramDir& program, const char* name) {
  if (auto* edit = program.Window().findChild<QLineEdit*>(name)) return edit->text();
  if (auto* memo = program.Window().findChild<QPlainTextEdit*>(name)) return memo->toPlainText();
  if (auto* label = program.Window().findChild<QLabel*>(name)) return label->text();
  return program.Caption(name);
}

void Type(ProgramDir& program, const char* field, const QString& text) {
  auto* edit = program.Child<QLineEdit>(field);
  edit->clear();
  QTest::keyClicks(edit, text);
}

constexpr int kSendWait = 30000;  // ms: a slow machine may take long to start a server

// The sender's fields filled in for the server on the port, the login in
// clear allowed (the test servers speak no TLS unless asked).
void FillSender(ProgramDir& program, int port) {
  Type(program, "ass", U("Leitura"));
  Type(program, "snome", U("Ana Lima"));
  Type(program, "semail", U("ana@x.test"));
  Type(program, "slogin", U("tester"));
  Type(program, "ssenha", U("secret"));
  Type(program, "ssmtp", U("127.0.0.1:%1").arg(port));
  auto* clear = program.Child<QCheckBox>("CheckBox3");
  if (!clear->isChecked())
    QTest::mouseClick(clear, Qt::LeftButton, {}, QPoint(5, clear->height() / 2));
}

bool Sending(ProgramDir& program) {
  return !program.Child<QWidget>("enviar")->isEnabled();
}

}  // namespace

void MailViewTest::openingShowsTheFormAndTheSenderDetails() {
  ProgramDir program;
  program.Write("dados.txt", "Old\r\nana\r\nsmtp.x.test\r\nana@x.test\r\nAna Lima\r\nHello\r\n");
  program.Start();
  program.Click("SpeedButton1");

  QVERIFY(program.Shown("Panel9"));
  QVERIFY(!program.Shown("Panel4"));
  QVERIFY(program.Child<QWidget>("dl29")->isEnabled());
  QCOMPARE(program.Window().StatusText(lumeira::StatusPanel::Summary), std::string("Send Mail"));
  QVERIFY(std::filesystem::is_directory(program.AppDir() + "Email"));
  QCOMPARE(Text(program, "snome"), U("Ana Lima"));
  QCOMPARE(Text(program, "slogin"), U("ana"));
  QCOMPARE(Text(program, "ssmtp"), U("smtp.x.test"));
  QCOMPARE(Text(program, "semail"), U("ana@x.test"));
  QCOMPARE(Text(program, "ass"), U("Hello"));
  QCOMPARE(Text(program, "texto"), U("First log to send. "));
  QCOMPARE(Text(program, "Memo4"), U("Primeiro logar.Depois enviar."));
  QCOMPARE(Text(program, "Label16"), U("0"));
  QCOMPARE(Text(program, "Label15"), U("Total   0"));
  QCOMPARE(program.Caption("enviar"), U("1 - Send"));
  QCOMPARE(program.Child<QCheckBox>("CheckBox2")->text(), U("Send for all the groups "));
  QCOMPARE(program.Child<QLineEdit>("ssenha")->echoMode(), QLineEdit::Password);

  // The group list ends 10 pixels left of the address list and is 200 shorter;
  // its buttons stand 16 pixels in from its left edge.
  auto* grupo = program.Child<QListWidget>("grupo");
  auto* listbox4 = program.Child<QListWidget>("listbox4");
  QCOMPARE(grupo->geometry().right() + 1 + 10, listbox4->x());
  QCOMPARE(grupo->height(), listbox4->height() - 200);
  for (const char* name : {"Button6", "Button9", "Button12", "Label15"}) {
    QCOMPARE(program.Child<QWidget>(name)->x(), grupo->x() + 16);
  }

  // Attachments: "Add File" counts them, "Clear" empties the list.
  program.platform.OpenFileAnswers.push_back(program.AppDir() + "dados.txt");
  program.Click("Button4");
  QCOMPARE(Text(program, "Label16"), U("1"));
  program.Click("Button5");
  QCOMPARE(Text(program, "Label16"), U("0"));
}

void MailViewTest::groupsAndAddressesThroughTheControls() {
  ProgramDir program;
  program.Start();
  program.Click("SpeedButton1");

  program.platform.InputAnswers.push_back(std::string("my friends"));
  program.Click("Button6");
  auto* grupo = program.Child<QListWidget>("grupo");
  QCOMPARE(grupo->count(), 1);
  QCOMPARE(grupo->item(0)->text(), U("myfriends"));
  QCOMPARE(grupo->item(0)->checkState(), Qt::Checked);

  for (const char* address : {"bob@x.test", "ann @x.test"}) {
    Type(program, "dest", U(address));
    program.Click("Button2");
  }
  auto* listbox4 = program.Child<QListWidget>("listbox4");
  QCOMPARE(listbox4->count(), 2);
  QCOMPARE(listbox4->item(0)->text(), U("ann@x.test"));
  QCOMPARE(Text(program, "Label15"), U("Total   2"));
  QCOMPARE(Text(program, "dest"), QString());
  QCOMPARE(program.Read("Email/myfriends.txt"), std::string("1\r\n1ann@x.test\r\n1bob@x.test\r\n"));

  // Space on the current address toggles its mark, which is saved at once.
  program.ClickRow("listbox4", 1);
  QCOMPARE(Text(program, "dest"), U("bob@x.test"));
  QTest::keyClick(listbox4, Qt::Key_Space);
  QCOMPARE(listbox4->item(1)->checkState(), Qt::Unchecked);
  QCOMPARE(program.Read("Email/myfriends.txt"), std::string("1\r\n1ann@x.test\r\n0bob@x.test\r\n"));

  // Removing asks first; the address list keeps a selection.
  program.platform.YesNoAnswers.push_back(true);
  program.Click("Button3");
  QCOMPARE(listbox4->count(), 1);
  QCOMPARE(program.Read("Email/myfriends.txt"), std::string("1\r\n1ann@x.test\r\n"));

  // A forbidden name is refused with its message.
  program.platform.InputAnswers.push_back(std::string("a/b"));
  program.Click("Button12");
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Message).back(),
           std::string("No use /\\:*?\"<>|"));
  QCOMPARE(grupo->item(0)->text(), U("myfriends"));
}

void MailViewTest::sendToAGroupThroughTheServer() {
  ProgramDir program;
  lumeira::testing::SmtpTestServer server(program.AppDir() + "server");
  std::filesystem::create_directories(program.AppDir() + "Email");
  program.Write("Email/friends.txt", "1\r\n1ann@x.test\r\n0bob@x.test\r\n1carl@x.test\r\n");
  program.platform.Connected = true;
  program.Start();
  program.Tick();  // the caption clock
  program.Click("SpeedButton1");
  QCOMPARE(Text(program, "dest"), U("bob@x.test"));  // the first address of the list

  Type(program, "dest", U("friends"));
  FillSender(program, server.Port());
  program.Click("enviar");

  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QCOMPARE(Text(program, "Memo4"), U("1- Concluded operation.OK"));
  QCOMPARE(program.Caption("enviar"), U("2 - Send"));
  QCOMPARE(server.Count(), 1);
  QCOMPARE(server.Envelope(1),
           (std::vector<std::string>{"ana@x.test", "ann@x.test", "carl@x.test"}));
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Beep).size(), std::size_t{1});
  const std::string log = program.Read("log.txt");
  QVERIFY(log.find("friends\r\nann@x.test\r\ncarl@x.test\r\nSMTP: 127.0.0.1:") !=
          std::string::npos);
  QVERIFY(log.find(" de ") < log.find(" :: "));  // the caption's date, then its time
  QVERIFY(program.Read("dados.txt").find("secret") == std::string::npos);

  // A wrong password takes the next number and is not logged.
  Type(program, "ssenha", U("wrong"));
  program.Click("enviar");
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QVERIFY(Text(program, "Memo4").startsWith(U("2-")));
  QCOMPARE(program.Caption("enviar"), U("3 - Send"));
  QCOMPARE(program.Read("log.txt"), log);
}

// Against a server that takes the connection and never answers, the window
// goes on: the send shows that it runs, Send and the fields are locked, and
// Cancel ends it with nothing typed lost.
void MailViewTest::sendRunsBesideTheWindowAndCanBeCancelled() {
  ProgramDir program;
  lumeira::testing::SilentServer silent;
  program.platform.Connected = true;
  program.Start();
  program.Click("SpeedButton1");
  Type(program, "dest", U("joe@x.test"));
  FillSender(program, silent.Port());
  program.Child<QPlainTextEdit>("texto")->setPlainText(U("Salmo 1\nSalmo 2"));
  auto* cancelar = program.Child<QPushButton>("cancelar");
  QVERIFY(cancelar->isHidden());

  program.Click("enviar");
  QVERIFY(Sending(program));
  QCOMPARE(Text(program, "Memo4"), U("Conecatando...."));
  QVERIFY(!cancelar->isHidden() && cancelar->isEnabled());
  QVERIFY(!program.Child<QProgressBar>("sendProgress")->isHidden());
  for (const char* field : {"dest", "ass", "texto", "ssmtp", "CheckBox2", "grupo", "Button2"}) {
    QVERIFY2(!program.Child<QWidget>(field)->isEnabled(), field);
  }
  // The window takes events meanwhile: a timer fires, another view opens.
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  QTRY_VERIFY(fired);
  QVERIFY(Sending(program));
  program.Click("enviar");  // locked: nothing happens

  program.Click("cancelar");
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QVERIFY(Text(program, "Memo4").startsWith(U("1-Envio cancelado")));
  QCOMPARE(program.Caption("enviar"), U("2 - Send"));
  QVERIFY(cancelar->isHidden());
  QVERIFY(program.Child<QWidget>("dest")->isEnabled());
  QCOMPARE(Text(program, "dest"), U("joe@x.test"));
  QCOMPARE(Text(program, "texto"), U("Salmo 1\nSalmo 2"));
  QCOMPARE(Text(program, "ssenha"), U("secret"));
  QVERIFY(!program.Exists("log.txt"));
}

// With a slow greeting, a second click on Send while the first send runs
// sends nothing more.
void MailViewTest::twoClicksOnSendSendOnce() {
  ProgramDir program;
  lumeira::testing::SmtpTestServer server(program.AppDir() + "server", {"--greet-delay", "1.5"});
  program.platform.Connected = true;
  program.Start();
  program.Click("SpeedButton1");
  Type(program, "dest", U("joe@x.test"));
  FillSender(program, server.Port());

  program.Click("enviar");
  program.Click("enviar");
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QCOMPARE(Text(program, "Memo4"), U("1- Concluded operation.OK"));
  QTest::qWait(2500);  // a second send, had one started, would be done by now
  QCOMPARE(server.Count(), 1);
  QCOMPARE(program.Caption("enviar"), U("2 - Send"));
}

// Unchecked groups and addresses read from their files show their boxes and
// can be checked again.
void MailViewTest::everyRowHasItsCheckBoxAfterARestart() {
  ProgramDir program;
  std::filesystem::create_directories(program.AppDir() + "Email");
  program.Write("Email/a.txt", "0\r\n0ann@x.test\r\n1bob@x.test\r\n");
  program.Write("Email/b.txt", "1\r\n1carl@x.test\r\n");
  program.Start();
  program.Click("SpeedButton1");

  for (const char* name : {"grupo", "listbox4"}) {
    auto* list = program.Child<QListWidget>(name);
    QCOMPARE(list->count(), 2);
    for (int row = 0; row < list->count(); ++row) {
      QVERIFY2(list->item(row)->data(Qt::CheckStateRole).isValid(), name);
    }
  }
  auto* grupo = program.Child<QListWidget>("grupo");
  QCOMPARE(grupo->item(0)->checkState(), Qt::Unchecked);
  QCOMPARE(grupo->currentRow(), 0);
  QTest::keyClick(grupo, Qt::Key_Space);
  QCOMPARE(grupo->item(0)->checkState(), Qt::Checked);
  auto* listbox4 = program.Child<QListWidget>("listbox4");
  QCOMPARE(listbox4->currentRow(), 0);
  QTest::keyClick(listbox4, Qt::Key_Space);
  QCOMPARE(program.Read("Email/a.txt"), std::string("1\r\n1ann@x.test\r\n1bob@x.test\r\n"));
}

// A line break pasted into a one-line field becomes a blank before anything is
// stored, so dados.txt keeps one value a line.
void MailViewTest::pastedLineBreaksBecomeBlanks() {
  ProgramDir program;
  program.Start();
  program.Click("SpeedButton1");
  Type(program, "dest", U("joe@x.test"));
  FillSender(program, 25);
  QApplication::clipboard()->setText(U("Line one\r\nLine two\nthree"));
  auto* ass = program.Child<QLineEdit>("ass");
  ass->clear();
  ass->setFocus();
  QTest::keyClick(ass, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(ass->text(), U("Line one Line two three"));

  program.platform.Connected = false;  // dados.txt is written, nothing is sent
  program.Click("enviar");
  QCOMPARE(Text(program, "Memo4"), U("No Conected.Não conectado."));
  const auto lines = lumeira::SplitLines(program.Read("dados.txt"));
  QCOMPARE(lines.size(), std::size_t{7});
  QCOMPARE(lines[0], std::string("Ana Lima"));
  QCOMPARE(lines[5], std::string("Line one Line two three"));
}

// Greek and Hebrew in the subject and text reach the reader's correspondent as
// typed, and stay in the fields.
void MailViewTest::textOutsideTheCodePageArrivesAsTyped() {
  ProgramDir program;
  lumeira::testing::SmtpTestServer server(program.AppDir() + "server");
  program.platform.Connected = true;
  program.Start();
  program.Click("SpeedButton1");
  Type(program, "dest", U("joe@x.test"));
  FillSender(program, server.Port());
  const QString greek = U("Γειά σου κόσμε");
  const QString hebrew = U("שלום עולם");
  auto* ass = program.Child<QLineEdit>("ass");
  ass->clear();
  TypeText(ass, greek);
  auto* texto = program.Child<QPlainTextEdit>("texto");
  texto->clear();
  TypeText(texto, hebrew);

  program.Click("enviar");
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QCOMPARE(Text(program, "Memo4"), U("1- Concluded operation.OK"));
  QCOMPARE(QString::fromStdString(server.Subject(1)), greek);
  QCOMPARE(QString::fromStdString(server.PartBytes(1, 0)), hebrew + "\r\n");
  QCOMPARE(ass->text(), greek);
  QCOMPARE(texto->toPlainText(), hebrew);
}

void MailViewTest::aFileWhereTheGroupFolderBelongsLeavesThePanelUsable() {
  ProgramDir program;
  program.Write("Email", "not a folder");
  program.Start();
  for (int opening = 0; opening < 2; ++opening) {
    program.Click("SpeedButton1");
    QVERIFY(program.Shown("Panel9"));
    QVERIFY(program.Child<QWidget>("enviar")->isEnabled());
  }
  // Said once, naming what is in the way; the file is left as it was.
  const auto errors = program.platform.TextsOf(ScriptedPlatform::Kind::ErrorBox);
  QCOMPARE(errors.size(), 1u);
  QVERIFY2(errors[0].find("Email") != std::string::npos, errors[0].c_str());
  QCOMPARE(program.Read("Email"), std::string("not a folder"));
  QCOMPARE(program.Child<QListWidget>("grupo")->count(), 0);
}

// The reader's own server with a certificate it signed itself: the first send
// stops before the login and asks, showing the fingerprint; No sends nothing,
// Yes keeps that certificate for that server and sends, and later sends go
// without asking.
void MailViewTest::aSelfSignedServerIsTrustedOnlyOnTheReadersWord() {
  ProgramDir program;
  lumeira::testing::SmtpTestServer server(program.AppDir() + "server", {"--tls", "starttls"});
  program.Write("lang.txt", "2\r\n");
  program.platform.Connected = true;
  program.Start();
  program.Click("SpeedButton1");
  Type(program, "dest", U("joe@x.test"));
  FillSender(program, server.Port());
  auto* clear = program.Child<QCheckBox>("CheckBox3");
  QTest::mouseClick(clear, Qt::LeftButton, {}, QPoint(5, clear->height() / 2));
  QVERIFY(!clear->isChecked());

  const auto questions = [&] { return program.platform.TextsOf(ScriptedPlatform::Kind::Question); };
  program.platform.YesNoAnswers.push_back(false);
  program.Click("enviar");
  QTRY_VERIFY_WITH_TIMEOUT(questions().size() == 1, kSendWait);
  const std::string question = questions().front();
  QVERIFY(question.find("No authority known") != std::string::npos);
  QVERIFY(question.find("127.0.0.1:" + std::to_string(server.Port())) != std::string::npos);
  QVERIFY(question.find("SHA-256") != std::string::npos);
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QCOMPARE(server.Count(), 0);
  QCOMPARE(server.AuthLog(), std::string());  // the login did not go to it
  QVERIFY(!program.Exists(lumeira::kTrustedServersFileName));

  program.platform.YesNoAnswers.push_back(true);
  program.Click("enviar");
  QTRY_VERIFY_WITH_TIMEOUT(server.Count() == 1, kSendWait);
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QCOMPARE(questions().size(), std::size_t{2});
  QCOMPARE(server.AuthLog(), std::string("LOGIN tester tls=True\n"));
  QVERIFY(program.Read(lumeira::kTrustedServersFileName)
              .starts_with("127.0.0.1:" + std::to_string(server.Port()) + " sha256//"));

  program.Click("enviar");
  QTRY_VERIFY_WITH_TIMEOUT(server.Count() == 2, kSendWait);
  QTRY_VERIFY_WITH_TIMEOUT(!Sending(program), kSendWait);
  QCOMPARE(questions().size(), std::size_t{2});
}

static RegisterTests<MailViewTest> registered;

#include "mail_view_test.moc"
