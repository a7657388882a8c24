#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/qt_platform.h"
#include "ui_test_support.h"

using namespace lumeira::uitest;

// The desktop's input box, as the find command and the notes use it: it shows
// its whole title, offers the text given, and tells OK from Cancel.
class FindPromptTest : public QObject {
  Q_OBJECT

 private slots:
  void inputBoxShowsItsTitleAndTellsCancelFromOk();
};

namespace {

// What the input box showed when it opened.
struct Seen {
  QString Title;
  QString Text;
  int Width = 0;
  int TitleWidth = 0;
};

// Answers the input box once it is open: notes what it shows, types `typed`
// when given, then presses the button as the reader would.
void AnswerInputBox(QDialogButtonBox::StandardButton button, Seen& seen,
                    std::optional<QString> typed = std::nullopt) {
  QTimer::singleShot(0, [button, &seen, typed] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;  // the caller's comparisons fail
    seen = {dialog->windowTitle(), dialog->textValue(), dialog->width(),
            dialog->fontMetrics().horizontalAdvance(dialog->windowTitle())};
    if (typed) {
      auto* edit = dialog->findChild<QLineEdit*>();
      edit->clear();
      QTest::keyClicks(edit, *typed);
    }
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
  });
}

}  // namespace

void FindPromptTest::inputBoxShowsItsTitleAndTellsCancelFromOk() {
  lumeira::QtPlatform platform;
  const std::string title = "Localizar - Search";
  Seen seen;
  AnswerInputBox(QDialogButtonBox::Cancel, seen);
  QVERIFY(!platform.InputBox(title, "Localizar Search text:", "paz").has_value());
  QCOMPARE(seen.Title, QString::fromStdString(title));
  QCOMPARE(seen.Text, U("paz"));
  // The title bar holds the whole title beside the window manager's buttons.
  QVERIFY2(seen.Width >= seen.TitleWidth + 150,
           qPrintable(QString("%1 px for a title of %2 px").arg(seen.Width).arg(seen.TitleWidth)));

  AnswerInputBox(QDialogButtonBox::Ok, seen, U("amor"));
  QCOMPARE(platform.InputBox(title, "Localizar Search text:", "paz"),
           std::optional<std::string>("amor"));
}

static RegisterTests<FindPromptTest> registered;

#include "find_prompt_test.moc"
