#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>
#include <vector>

#include "support/fixture_commentary.h"
#include "ui_test_support.h"

using namespace lumeira::uitest;
using lumeira::testing::FixtureCommentary;

// The commentary beside the text: toggled in the menu of the editions side by
// side, following every
// passage the reading view shows, its references opening their passages, its
// commentaries chosen by name, the toggle and the choice kept across runs.
class CommentaryViewTest : public QObject {
  Q_OBJECT

 private slots:
  void followsThePassageAndOpensItsReferences();
  void saysPlainlyWhenThereIsNothing();
};

namespace {

// Two commentaries on the tiny editions' books (Psalms is book 19, Matthew 40).
void InstallCommentaries(ProgramDir& program) {
  FixtureCommentary henry("Henry", "Concise Commentary");
  henry.Entry(19, 1, 0, 0, {"Psalm one opens the book."})
      .Entry(19, 1, 1, 3, {"# Blessed", "The righteous; compare [[40 2:1-2|Matthew 2:1-2]]."})
      .Entry(19, 2, 1, 2, {"The nations rage."})
      .Entry(40, 2, 1, 3, {"Herod is troubled."});
  FixtureCommentary david("David", "Treasury");
  david.Entry(19, 1, 1, 1, {"Treasury on verse one."});
  henry.WriteInto(program.Paths.DataDir);
  david.WriteInto(program.Paths.DataDir);
}

QString PaneText(ProgramDir& program) {
  return program.Child<QTextBrowser>("memoComentario")->toPlainText();
}

void OpenReference(ProgramDir& program, const char* reference) {
  auto* box = program.Child<QLineEdit>("Edit1");
  box->setText(U(reference));
  QTest::keyClick(box, Qt::Key_Return);
}

// Clicks the text of a link in the pane, as the reader does.
void ClickLink(ProgramDir& program, const QString& label) {
  auto* pane = program.Child<QTextBrowser>("memoComentario");
  // Laid out as on the screen, so that the text has its place.
  program.Window().resize(1200, 800);
  program.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));
  const QTextCursor found = pane->document()->find(label);
  QVERIFY2(!found.isNull(), qPrintable(label));
  QTextCursor inside(pane->document());
  inside.setPosition(found.selectionStart() + 1);
  const QPoint at = pane->cursorRect(inside).center();
  QTest::mouseMove(pane->viewport(), at);
  QCOMPARE(pane->anchorAt(at).left(8), U("passage:"));
  QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

void CommentaryViewTest::followsThePassageAndOpensItsReferences() {
  ProgramDir program;
  InstallCommentaries(program);
  program.Start();
  QVERIFY(!program.Shown("PanelComentario"));

  // On: the first commentary by name, on Psalm 1, opened at start-up.
  program.Trigger("Comentario");
  QVERIFY(program.Shown("PanelComentario"));
  auto* chooser = program.Child<QComboBox>("ComboComentario");
  QCOMPARE(chooser->count(), 2);
  QCOMPARE(chooser->itemText(0), U("David — Treasury"));
  QCOMPARE(chooser->itemText(1), U("Henry — Concise Commentary"));
  QCOMPARE(PaneText(program), U("Salmos 1.1\nTreasury on verse one."));

  // Another commentary: the chapter's introduction first, then its sections.
  program.Choose("ComboComentario", 1);
  QCOMPARE(PaneText(program), U("Salmos 1\nPsalm one opens the book.\nSalmos 1.1-3\nBlessed\n"
                                "The righteous; compare Matthew 2:1-2."));
  // Every way to a passage: the pane follows, and stays on the passage while
  // the reading pane shows search results.
  const QString herod = U("Mateus 2.1-3\nHerod is troubled.");
  const QString rage = U("Salmos 2.1-2\nThe nations rage.");
  struct Way {
    const char* name;
    std::function<void()> go;
    QString expected;
  };
  const std::vector<Way> ways = {
      {"chapter step", [&] { program.Click("seta2"); }, rage},
      {"book list",
       [&] {
         program.Choose("ComboBox4", program.Child<QComboBox>("ComboBox4")->findText(U("Mateus")));
       },
       U("Este comentário não diz nada sobre Mateus 1.")},
      {"next chapter", [&] { program.Click("seta2"); }, herod},
      {"search results", [&] { program.SearchFor(U("Salmos 2:1")); }, herod},
      {"result row", [&] { program.ClickRow("ListBox1", 0); }, rage},
      {"history back", [&] { program.Click("HistoryBack"); }, herod},
      {"history forward", [&] { program.Click("HistoryForward"); }, rage},
  };
  for (const Way& way : ways) {
    way.go();
    QVERIFY2(PaneText(program) == way.expected,
             qPrintable(QString(way.name) + ": " + PaneText(program)));
  }
  // A verse inside a section, typed in the box.
  OpenReference(program, "#sl 1.2");
  QVERIFY(program.MemoText().contains(U("Salmos 1:2 (1)")));
  QCOMPARE(PaneText(program), U("Salmos 1.1-3\nBlessed\nThe righteous; compare Matthew 2:1-2."));

  // A reference in the entry opens its passage in the reading pane, and the
  // commentary follows it there.
  ClickLink(program, U("Matthew 2:1-2"));
  QVERIFY(program.MemoText().contains(U("Mateus 2:1 (1)")));
  QVERIFY(program.MemoText().contains(U("Mateus 2:2 (1)")));
  QVERIFY(!program.MemoText().contains(U("Mateus 2:3 (1)")));
  QCOMPARE(PaneText(program), U("Mateus 2.1-3\nHerod is troubled."));

  // Another edition opens Psalm 1: the pane follows, its titles in the
  // edition's names.
  program.Click("Image5");  // King James
  QVERIFY(PaneText(program).startsWith(U("Psalms 1\nPsalm one opens the book.\nPsalms 1.1-3")));

  // Another run: the pane is on again, with the commentary chosen.
  QCOMPARE(QString::fromStdString(program.Read("comentario.txt")), U("1\r\nHenry\r\n"));
  program.Close();
  program.Start();
  QVERIFY(program.Shown("PanelComentario"));
  QVERIFY(program.Child<QAction>("Comentario")->isChecked());
  QCOMPARE(program.Child<QComboBox>("ComboComentario")->currentIndex(), 1);
  QVERIFY(PaneText(program).startsWith(U("Psalms 1\nPsalm one opens the book.")));

  // Off, and so it stays.
  program.Trigger("Comentario");
  QVERIFY(!program.Shown("PanelComentario"));
  QCOMPARE(QString::fromStdString(program.Read("comentario.txt")), U("0\r\nHenry\r\n"));
}

void CommentaryViewTest::saysPlainlyWhenThereIsNothing() {
  {
    // None installed: how to get one.
    ProgramDir program;
    program.Start();
    program.Trigger("Comentario");
    QVERIFY(PaneText(program).contains(U("lumeira-import")));
    QVERIFY(!program.Child<QComboBox>("ComboComentario")->isEnabled());
  }
  {
    // A chapter the commentary says nothing on.
    ProgramDir program;
    InstallCommentaries(program);
    program.Start();
    program.Trigger("Comentario");
    program.Choose("ComboComentario", 1);
    OpenReference(program, "#sl 23");
    QCOMPARE(PaneText(program), U("Este comentário não diz nada sobre Salmos 23."));
  }
  {
    // A damaged commentary is named in the pane; the reading goes on.
    ProgramDir program;
    FixtureCommentary broken("Broken", "");
    const std::string path =
        broken.WriteInto(program.Paths.DataDir, "LUMEIRA COMMENTARY 1\r\nBroken\tx\r\n@19 1 1\r\n");
    program.Start();
    program.Trigger("Comentario");
    QVERIFY2(PaneText(program).contains(QString::fromStdString(path)),
             qPrintable(PaneText(program)));
    QVERIFY(PaneText(program).contains(U("lumeira-import")));
    QVERIFY(program.platform.Records.empty());
    program.Click("seta2");
    QVERIFY(program.MemoText().contains(U("Salmos 2:1 (1)")));
  }
}

static RegisterTests<CommentaryViewTest> registered;

#include "commentary_view_test.moc"
