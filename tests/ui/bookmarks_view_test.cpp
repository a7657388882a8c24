#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "ui_test_support.h"

using lumeira::MainWindow;
using lumeira::ScriptedPlatform;
using namespace lumeira::uitest;

// The Bookmarks menu: Ctrl+D, opening, renaming, deleting, export and import,
// a bookmark the edition does not hold, and the list kept across runs.
class BookmarksViewTest : public QObject {
  Q_OBJECT

 private slots:
  void bookmarksThroughTheMenu();
  void exportImportAndAMissingReference();
  void manyBookmarksInAListWithSearch();
};

namespace {

// The bookmarks the menu lists (the rows before its first separator but one).
QStringList Listed(ProgramDir& program) {
  QStringList rows;
  const QList<QAction*> items = program.Child<QMenu>("Bookmarks")->actions();
  for (qsizetype i = 1; i < items.size() && !items[i]->isSeparator(); ++i) {
    rows.append(items[i]->text());
  }
  return rows;
}

QAction* SubmenuItem(ProgramDir& program, const char* submenu, int row) {
  return program.Child<QMenu>(submenu)->actions().at(row);
}

std::vector<std::string> Messages(ProgramDir& program) {
  return program.platform.TextsOf(ScriptedPlatform::Kind::Message);
}

}  // namespace

void BookmarksViewTest::bookmarksThroughTheMenu() {
  ProgramDir program;
  program.Start();
  program.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
  auto* memo = program.Child<QPlainTextEdit>("memo1");
  QVERIFY(program.Child<QMenu>("Bookmarks")->menuAction()->isVisible());
  QCOMPARE(Listed(program), QStringList{U("(nenhum marcador)")});

  // Ctrl+D with a name, then from the menu without one.
  TypeReference(program, "#mt 2.2");
  program.platform.InputAnswers = {Cp("Os magos & a estrela")};
  QTest::keyClick(memo, Qt::Key_D, Qt::ControlModifier);
  program.Choose("ComboBox4", 9);  // I Samuel
  program.platform.InputAnswers = {std::string()};
  program.Trigger("BookmarkAdd");
  // The same passage again, and cancelling the name: nothing is added.
  program.platform.InputAnswers = {std::nullopt};
  program.Click("seta2");
  program.Trigger("BookmarkAdd");
  program.Click("seta1");
  program.Trigger("BookmarkAdd");
  QCOMPARE(Listed(program),
           (QStringList{U("Os magos && a estrela - Mateus 2.2 (ACF)"), U("I Samuel 1 (ACF)")}));
  QCOMPARE(Messages(program),
           std::vector<std::string>{Cp("Esta passagem já está nos marcadores.")});
  QCOMPARE(program.Read("marcadores.txt"),
           Cp("40\t2.2\tc\t1\tOs magos & a estrela\r\n9\t1\tr\t1\t\r\n"));

  // Search results are no passage to mark.
  program.platform.ClearRecords();
  TypeReference(program, "Salmos 2:3");
  program.Trigger("BookmarkAdd");
  QCOMPARE(Messages(program),
           std::vector<std::string>{Cp("Nenhuma passagem está aberta para marcar.")});

  // Opening, from another view too.
  program.Trigger("editor");
  program.Child<QMenu>("Bookmarks")->actions()[1]->trigger();
  QCOMPARE(program.Window().State().Views.CurrentView, lumeira::ViewId::Reading);
  QVERIFY(program.MemoText().startsWith(U("Mateus - Mateus 2.2\n\n2 Mateus 2:2 (1)")));
  QCOMPARE(program.Caption("livro_atual"), U("Mateus 2/28"));

  // Renaming and deleting (after the question).
  program.platform.ClearRecords();
  program.platform.InputAnswers = {Cp("Começo de Samuel")};
  SubmenuItem(program, "BookmarksRename", 1)->trigger();
  program.platform.YesNoAnswers = {false};
  SubmenuItem(program, "BookmarksDelete", 0)->trigger();
  QCOMPARE(Listed(program).size(), 2);
  program.platform.YesNoAnswers = {true};
  SubmenuItem(program, "BookmarksDelete", 0)->trigger();
  QCOMPARE(program.platform.TextsOf(ScriptedPlatform::Kind::Question),
           (std::vector<std::string>{
               Cp("Excluir o marcador Os magos & a estrela - Mateus 2.2 (ACF)?"),
               Cp("Excluir o marcador Os magos & a estrela - Mateus 2.2 (ACF)?")}));
  QCOMPARE(Listed(program), QStringList{U("Começo de Samuel - I Samuel 1 (ACF)")});

  // The next run has them, in the interface language chosen.
  program.Close();
  program.Start();
  QCOMPARE(Listed(program), QStringList{U("Começo de Samuel - I Samuel 1 (ACF)")});
  program.Child<QAbstractButton>("Image2")->click();  // English interface
  QCOMPARE(program.Child<QMenu>("Bookmarks")->title(), U("&Bookmarks"));
  QCOMPARE(program.Child<QAction>("BookmarkAdd")->text(), U("Bookmark this passage"));
  QCOMPARE(Listed(program), QStringList{U("Começo de Samuel - I Samuel 1 (ACF)")});
  program.Child<QAbstractButton>("Image5")->click();  // King James
  program.Child<QMenu>("Bookmarks")->actions()[1]->trigger();
  QVERIFY(program.MemoText().contains(U("1 I Samuel 1:1 (2)")));
}

void BookmarksViewTest::exportImportAndAMissingReference() {
  ProgramDir program;
  program.Write("marcadores.txt", Cp("40\t2.2\tc\t1\tMagos\r\n19\t23\tr\t2\t\r\n"));
  program.Start();
  QCOMPARE(Listed(program), (QStringList{U("Magos - Mateus 2.2 (ACF)"), U("Salmos 23 (KJV)")}));

  const std::string exported = program.AppDir() + "exported.txt";
  program.platform.SaveFileAnswers = {exported};
  program.Trigger("BookmarksExport");
  QCOMPARE(lumeira::ReadFileBytes(exported),
           Cp("Mateus 2.2\tMagos\tACF\tc\r\nSalmos 23\t\tKJV\tr\r\n"));
  QCOMPARE(Messages(program), std::vector<std::string>{Cp("Marcadores exportados: 2")});

  // A file a person wrote: the known ones are added once, the rest named;
  // a passage the edition does not have (John, a verse past a chapter's end)
  // is refused and counted.
  program.platform.ClearRecords();
  program.Write("mine.txt", Cp("jo 3.16\tO amor\r\nnada\r\n\r\nSalmos 23\r\nMateus 2.2\r\n"
                               "Salmos 23.99\r\n"));
  program.platform.OpenFileAnswers = {program.AppDir() + "mine.txt"};
  program.Trigger("BookmarksImport");
  QCOMPARE(Messages(program),
           std::vector<std::string>{Cp("Marcadores importados: 1\r\n"
                                       "Linhas que não são referências: 2\r\n"
                                       "Passagens que esta edição não tem: 2 (linhas 1, 6)\r\n"
                                       "Já marcadas: 1")});
  QCOMPARE(Listed(program), (QStringList{U("Magos - Mateus 2.2 (ACF)"), U("Salmos 23 (KJV)"),
                                         U("Salmos 23 (ACF)")}));

  // A bookmark of a passage the edition does not have (from the file, or
  // from another edition) says so and the pane keeps its passage.
  program.Write("marcadores.txt", Cp("43\t3.16\tc\t1\tO amor\r\n"));
  program.Close();
  program.Start();
  program.platform.ClearRecords();
  const QString before = program.MemoText();
  program.Child<QMenu>("Bookmarks")->actions()[1]->trigger();
  QCOMPARE(Messages(program),
           std::vector<std::string>{Cp("Esta passagem não existe na edição da Bíblia aberta: "
                                       "João 3.16 (ACF)")});
  QCOMPARE(program.MemoText(), before);
  QCOMPARE(program.platform.Records.size(), std::size_t{1});

  // Cancelled dialogs change nothing.
  program.platform.ClearRecords();
  program.Trigger("BookmarksExport");
  program.Trigger("BookmarksImport");
  QVERIFY(Messages(program).empty());
}

// More bookmarks than fit a menu: the menu lists the newest, the list holds
// them all and finds them by name or reference.
void BookmarksViewTest::manyBookmarksInAListWithSearch() {
  ProgramDir program;
  std::string file;
  for (int i = 1; i <= 40; ++i)
    file += "19\t" + std::to_string(i) + "\tc\t1\tSalmo n" + std::to_string(i) + "\r\n";
  file += "40\t2.2\tc\t1\tMagos\r\n";
  program.Write("marcadores.txt", Cp(file.c_str()));
  program.Start();
  const QStringList listed = Listed(program);
  QCOMPARE(listed.size(), 20);
  QCOMPARE(listed.back(), U("Magos - Mateus 2.2 (ACF)"));

  program.Trigger("BookmarksAll");
  auto* dialog = program.Child<QDialog>("BookmarksDialog");
  QVERIFY(dialog->isVisible());
  QVERIFY(!dialog->isModal());
  auto* list = program.Child<QListWidget>("BookmarksList");
  QCOMPARE(list->count(), 41);
  QTest::keyClicks(program.Child<QLineEdit>("BookmarksFilter"), "mag");
  QCOMPARE(list->count(), 1);
  QTest::mouseClick(program.Child<QPushButton>("BookmarksOpenOne"), Qt::LeftButton);
  QVERIFY(program.MemoText().contains(U("Mateus 2:2")));

  // Deleted from the list: gone from the list, the menu and the file.
  program.platform.YesNoAnswers = {true};
  QTest::mouseClick(program.Child<QPushButton>("BookmarksDeleteOne"), Qt::LeftButton);
  QCOMPARE(list->count(), 0);
  QVERIFY(!Listed(program).contains(U("Magos - Mateus 2.2 (ACF)")));
  QVERIFY(!QString::fromStdString(program.Read("marcadores.txt")).contains("Magos"));
}

static RegisterTests<BookmarksViewTest> registered;

#include "bookmarks_view_test.moc"
