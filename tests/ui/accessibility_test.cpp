#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <functional>
#include <utility>

#include "ui_test_support.h"

using lumeira::MainWindow;
using namespace lumeira::uitest;

// What a screen reader and the keyboard find in the window: every control has a
// name and a description in the interface language, and Tab walks the window in
// reading order.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlIsNamedInEachLanguage();
  void readingPaneAndListExposeTheirText();
  void tabWalksTheStripThenTheView();
  void otherViewsNameTheirControls();
};

namespace {

// The controls a reader reaches or is read: buttons, boxes, lists, text panes
// and the status panels. A combo box's own line edit and list are its parts;
// Qt's own controls (the menu bar's button for the menus that do not fit) are
// Qt's to name.
bool IsControl(QWidget* widget) {
  if (qobject_cast<QComboBox*>(widget->parentWidget())) return false;
  if (widget->objectName().startsWith("qt_")) return false;
  if (widget->objectName().startsWith("StatusPanel")) return true;
  return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
         qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
         qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget);
}

struct AccessibleTexts {
  QString Name;
  QString Description;
};

// The name and description a screen reader gets for each control the reader
// sees, by its object name.
QMap<QString, AccessibleTexts> ShownControls(QWidget& window) {
  QMap<QString, AccessibleTexts> controls;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || !IsControl(widget)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    const QString name = widget->objectName().isEmpty()
                             ? QString("(%1)").arg(widget->metaObject()->className())
                             : widget->objectName();
    controls[name] = {face->text(QAccessible::Name), face->text(QAccessible::Description)};
  }
  return controls;
}

// The controls without a name, and without a description when those are asked
// for too.
QStringList Unnamed(const QMap<QString, AccessibleTexts>& controls, bool described = true) {
  QStringList unnamed;
  for (auto control = controls.begin(); control != controls.end(); ++control) {
    if (control->Name.trimmed().isEmpty()) unnamed << control.key() + " (no name)";
    if (described && control->Description.trimmed().isEmpty()) {
      unnamed << control.key() + " (no description)";
    }
  }
  return unnamed;
}

}  // namespace

void AccessibilityTest::everyControlIsNamedInEachLanguage() {
  ProgramDir program;
  MainWindow& window = program.Start();
  QMap<QString, QMap<QString, AccessibleTexts>> byLanguage;
  for (const char* flag : {"Image1", "Image2", "Image3"}) {
    program.Click(flag);
    const auto controls = ShownControls(window);
    QVERIFY(controls.size() > 20);
    const QStringList unnamed = Unnamed(controls);
    QVERIFY2(unnamed.isEmpty(), qPrintable(flag + QString(": ") + unnamed.join(", ")));
    byLanguage[flag] = controls;
  }
  // What the language file says follows the language. The book box is named
  // by the book it shows (as Qt names a box on Linux) and the chapter button by
  // its chapter, which are the edition's: their descriptions follow.
  for (const char* control :
       {"Edit1", "button1", "dl3", "dl29", "ComboBox4", "livro_atual", "memo1", "ListBox1",
        "StatusPanel2", "Image1", "Image5", "SpeedButton1"}) {
    QStringList said;
    for (const char* flag : {"Image1", "Image2", "Image3"}) {
      const AccessibleTexts& texts = byLanguage[flag][control];
      said << texts.Name + " / " + texts.Description;
    }
    said.removeDuplicates();
    QVERIFY2(said.size() == 3, qPrintable(QString(control) + ": " + said.join(" | ")));
  }
}

void AccessibilityTest::readingPaneAndListExposeTheirText() {
  ProgramDir program;
  program.Start();
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(memo);
  QVERIFY(pane != nullptr && pane->textInterface() != nullptr);
  QAccessibleTextInterface* text = pane->textInterface();
  const QString all = text->text(0, text->characterCount());
  QVERIFY(!all.isEmpty());
  QCOMPARE(all, memo->toPlainText());

  // The list's rows are items of their own, each read as it is shown.
  auto* list = program.Child<QAbstractItemView>("ListBox1");
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
  QVERIFY(face != nullptr);
  const QStringList rows = program.ListRows("ListBox1");
  QVERIFY(rows.size() > 2);
  QStringList read;
  for (int i = 0; i < face->childCount(); ++i) {
    QAccessibleInterface* child = face->child(i);
    if (child->role() == QAccessible::ListItem) read << child->text(QAccessible::Name);
  }
  QVERIFY(read.size() >= 2);
  QCOMPARE(read, rows.mid(0, read.size()));

  // A status panel is read by its name, which carries the text it shows.
  auto* summary = program.Child<QLabel>("StatusPanel3");
  QVERIFY(!summary->text().trimmed().isEmpty());
  const QString said = QAccessible::queryAccessibleInterface(summary)->text(QAccessible::Name);
  QVERIFY2(said.startsWith(U("Resumo: ")) && said.endsWith(summary->text().trimmed()),
           qPrintable(said));
}

void AccessibilityTest::tabWalksTheStripThenTheView() {
  ProgramDir program;
  MainWindow& window = program.Start();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  program.Child<QWidget>("Edit1")->setFocus();
  QStringList walked;
  do {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    walked << focus->objectName();
    QTest::keyClick(focus, Qt::Key_Tab);
  } while (QApplication::focusWidget()->objectName() != "Edit1" && walked.size() < 100);
  // The scopes are one stop, the one chosen; disabled buttons (the empty slots,
  // the back button in the reading view) are passed over.
  QCOMPARE(walked.filter("RadioButton").size(), 1);
  walked.replaceInStrings(QRegularExpression("^RadioButton.$"), "RadioButton");
  const QStringList expected = {
      // The tool strip: the search row's rest, the slot row, then the block
      // right of it (envelope, flags, editions side by side) left to right.
      "Edit1", "cb4", "SpeedButton1", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
      "Paralelo",
      // The reading view: its chapter strip, the text, the list.
      "seta1", "HistoryList", "livro_atual", "seta2", "ComboBox4", "dl3", "dl5", "dl6", "memo1",
      "ListBox1",
      // Round again to the search row.
      "RadioButton", "cb1", "cb2", "cb3"};
  QCOMPARE(walked, expected);
}

void AccessibilityTest::otherViewsNameTheirControls() {
  ProgramDir program;
  MainWindow& window = program.Start();
  // Each view in front in turn: every control it shows is named. The notes'
  // font box is named by the font it shows, as Qt names a box on Linux, and
  // this machine may have none of the fonts it offers first.
  const std::pair<const char*, std::function<void()>> views[] = {
      {"prophecy", [&] { program.Trigger("prof"); }},
      {"notes", [&] { program.Trigger("editor"); }},
      {"mail", [&] { program.Click("SpeedButton1"); }},
  };
  QMap<QString, QMap<QString, AccessibleTexts>> shown;
  for (const auto& [view, open] : views) {
    open();
    auto controls = ShownControls(window);
    controls.remove("ComboBox2");
    const QStringList unnamed = Unnamed(controls, false);
    QVERIFY2(unnamed.isEmpty(), qPrintable(view + QString(": ") + unnamed.join(", ")));
    shown[view] = controls;
  }
  // The mail fields are named by the labels beside them.
  const std::pair<const char*, const char*> fields[] = {
      {"dest", "To"},         {"ass", "Subject"},  {"texto", "Text"},
      {"snome", "Name"},      {"semail", "Email"}, {"slogin", "Login"},
      {"ssenha", "Password"}, {"ssmtp", "SMTP:"},  {"Memo4", "Status:"}};
  for (const auto& [field, label] : fields) QCOMPARE(shown["mail"][field].Name, U(label));
  QCOMPARE(shown["prophecy"]["memo3"].Name, U("Cumprimento"));
}

static RegisterTests<AccessibilityTest> registered;

#include "accessibility_test.moc"
