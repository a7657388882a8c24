/*
 * Keeps the reader's bookmarks in navigation_.Bookmarks and shows them in a menu, two submenus and
 * a list window. The constructor builds the menu, reads the bookmark file and then sets the texts.
 * A handler that changes the bookmarks edits the vector first, then calls Rebuild to renew the
 * entries and the list window, then Save to write the file. Menu entries and list rows refer to
 * bookmarks by position in the vector, so that order has to be kept after each change.
 */
#include "navigation/ui/bookmarks_menu.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "base/small_file.h"
#include "i18n/language_lines.h"
#include "navigation/bookmarks.h"
#include "navigation/passage_check.h"
#include "navigation/ui/reading_view.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

// The texts of the menu: language line and the Portuguese text shown before a
// language file is read.
struct MenuText {
  int Line;
  const char* FormText;
};
constexpr MenuText kMenuTitle{lang_line::kBookmarksMenu, "&Marcadores"};
constexpr MenuText kAddText{lang_line::kBookmarkThisPassage, "Marcar esta passagem"};
constexpr MenuText kRenameText{lang_line::kBookmarksRename, "Renomear"};
constexpr MenuText kDeleteText{lang_line::kBookmarksDelete, "Excluir"};
constexpr MenuText kExportText{lang_line::kBookmarksExport, "Exportar marcadores…"};
constexpr MenuText kImportText{lang_line::kBookmarksImport, "Importar marcadores…"};
constexpr MenuText kEmptyText{lang_line::kBookmarksEmpty, "(nenhum marcador)"};

// Lines of an import file looked at; the lines past them are counted as not
// read in the report.
constexpr std::size_t kImportLineLimit = 100000;
// The bookmarks the menu itself lists, the newest: more do not fit a screen.
constexpr std::size_t kMenuBookmarks = 20;

// The book names the reader's interface language writes.
const BookTables& InterfaceBooks(const LanguageState& language) {
  // Portuguese, and a value outside these cases, falls through to the return after the switch.
  switch (language.UiLanguage) {
    case InterfaceLanguage::English:
      return BookTablesFor(Edition::KingJames);
    case InterfaceLanguage::Spanish:
      return BookTablesFor(Edition::Spanish);
    case InterfaceLanguage::Portuguese:
      break;
  }
  return BookTablesFor(Edition::Portuguese);
}

// A bookmark's name may hold "&", which a menu would take for an access key.
QString MenuItemText(const std::string& text) {
  // "Fé & Obras" becomes "Fé && Obras", which the menu draws with a single "&".
  return ToQString(text).replace('&', "&&");
}

}  // namespace

BookmarksMenu::BookmarksMenu(ViewHost& host, NavigationState& navigation,
                             const ScriptureStore& scripture, const LanguageState& language,
                             ReadingView& reading, QWidget* parent)
    : View(host, parent),
      navigation_(navigation),
      scripture_(scripture),
      language_(language),
      reading_(reading) {
  setObjectName("BookmarksMenu");
  // The menu belongs to the host's menu bar; this widget has nothing of its own to draw.
  hide();
  Bookmarks = host.AddMenu(MenuPlace::Bookmarks, "Bookmarks");
  // The actions and submenus start without text; ApplyLanguage fills them in at the end of the
  // constructor.
  BookmarkAdd = Named(Bookmarks->addAction(QString()), "BookmarkAdd");
  BookmarkAdd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // Rebuild inserts the bookmark entries before this separator, so they stand between BookmarkAdd
  // and it.
  listStart_ = Bookmarks->addSeparator();
  Bookmarks->addSeparator();
  BookmarksRename = Named(Bookmarks->addMenu(QString()), "BookmarksRename");
  BookmarksDelete = Named(Bookmarks->addMenu(QString()), "BookmarksDelete");
  Bookmarks->addSeparator();
  BookmarksExport = Named(Bookmarks->addAction(QString()), "BookmarksExport");
  BookmarksImport = Named(Bookmarks->addAction(QString()), "BookmarksImport");
  BookmarksAll = Named(Bookmarks->addAction(QString()), "BookmarksAll");

  GuardedConnect(BookmarkAdd, &QAction::triggered, this, &BookmarksMenu::BookmarkAddClick);
  GuardedConnect(BookmarksExport, &QAction::triggered, this, &BookmarksMenu::BookmarksExportClick);
  GuardedConnect(BookmarksImport, &QAction::triggered, this, &BookmarksMenu::BookmarksImportClick);
  GuardedConnect(BookmarksAll, &QAction::triggered, this, &BookmarksMenu::BookmarksAllClick);

  try {
    // If reading throws, the assignment does not take place: the error becomes a start-up notice
    // and the menu is still built.
    navigation_.Bookmarks = ReadBookmarks(BookmarksPath(host.Paths()));
  } catch (const std::exception& error) {
    host.AddStartupNotice(error.what());
  }
  // Comes after the read because it ends in Rebuild, which lists the bookmarks just loaded.
  ApplyLanguage();
}

void BookmarksMenu::ApplyLanguage() {
  // An empty language line falls back to the Portuguese text, so an entry is not left blank.
  const auto text = [this](const MenuText& menuText) {
    const std::string& line = Host().UiText(menuText.Line);
    return line.empty() ? U(menuText.FormText) : ToQString(line);
  };
  Bookmarks->setTitle(text(kMenuTitle));
  BookmarkAdd->setText(text(kAddText));
  BookmarksRename->setTitle(text(kRenameText));
  BookmarksDelete->setTitle(text(kDeleteText));
  BookmarksExport->setText(text(kExportText));
  BookmarksImport->setText(text(kImportText));
  BookmarksAll->setText(
      ToQString(Say("Todos os marcadores…", "All bookmarks…", "Todos los marcadores…")));
  // The window takes its title and two button texts from the menu, so the menu's texts must be set
  // first.
  if (BookmarksDialog) ApplyDialogLanguage();
  // Captions use the book names of the interface language, so the entries have to be made again.
  Rebuild();
}

void BookmarksMenu::ApplyDialogLanguage() {
  BookmarksDialog->setWindowTitle(WithoutMnemonic(Bookmarks->title()));
  BookmarksFilter->setPlaceholderText(ToQString(Say("Buscar", "Search", "Buscar")));
  BookmarksOpenOne->setText(ToQString(Say("Abrir", "Open", "Abrir")));
  BookmarksRenameOne->setText(BookmarksRename->title());
  BookmarksDeleteOne->setText(BookmarksDelete->title());
}

void BookmarksMenu::ApplyEdition() {
  Rebuild();
}

// The index is not checked here. Callers must pass a valid position in navigation_.Bookmarks, as
// Rebuild's loop and the test in DeleteBookmark ensure.
std::string BookmarksMenu::Caption(std::size_t index) const {
  return BookmarkCaption(navigation_.Bookmarks[index], InterfaceBooks(language_));
}

std::string BookmarksMenu::Title() const {
  return FromQString(WithoutMnemonic(Bookmarks->title()));
}

// The bookmarks in the menu and in its two submenus, in the order they were
// made.
void BookmarksMenu::Rebuild() {
  // Deleting a QAction also takes it out of the menu. The main menu cannot simply be cleared like
  // the submenus, since that would remove its fixed entries too.
  for (QAction* item : listed_) delete item;
  listed_.clear();
  BookmarksRename->clear();
  BookmarksDelete->clear();
  const std::vector<Bookmark>& bookmarks = navigation_.Bookmarks;
  // With 25 bookmarks first is 5, so positions 5 to 24 are listed; with 20 or fewer it is 0.
  const std::size_t first =
      bookmarks.size() > kMenuBookmarks ? bookmarks.size() - kMenuBookmarks : 0;
  for (std::size_t i = first; i < bookmarks.size(); ++i) {
    const QString text = MenuItemText(Caption(i));
    auto* open = new QAction(text, Bookmarks);
    // Object names count from 1 over the whole vector: position 5 is "Bookmark6", even when it is
    // the first one listed.
    open->setObjectName(QString("Bookmark%1").arg(i + 1));
    // Each entry goes directly before the separator, and so after those inserted earlier, which
    // keeps the vector's order.
    Bookmarks->insertAction(listStart_, open);
    listed_.push_back(open);
    // The position is captured by value and fits only the vector as it is now; after an insertion
    // or removal the entry must be replaced.
    GuardedConnect(open, &QAction::triggered, this, [this, i] { OpenBookmark(i); });
    QAction* rename = BookmarksRename->addAction(text);
    GuardedConnect(rename, &QAction::triggered, this, [this, i] { RenameBookmark(i); });
    QAction* remove = BookmarksDelete->addAction(text);
    GuardedConnect(remove, &QAction::triggered, this, [this, i] { DeleteBookmark(i); });
  }
  if (bookmarks.empty()) {
    const std::string& line = Host().UiText(kEmptyText.Line);
    auto* empty = new QAction(line.empty() ? U(kEmptyText.FormText) : ToQString(line), Bookmarks);
    empty->setEnabled(false);
    Bookmarks->insertAction(listStart_, empty);
    // The placeholder is recorded like a bookmark entry so that the next Rebuild removes it.
    listed_.push_back(empty);
  }
  // Import is left enabled, since it can fill an empty list.
  BookmarksRename->setEnabled(!bookmarks.empty());
  BookmarksDelete->setEnabled(!bookmarks.empty());
  BookmarksExport->setEnabled(!bookmarks.empty());
  if (BookmarksDialog) FillBookmarkList();
}

// Callers run Rebuild first, so if writing throws, the menu still agrees with the bookmarks in
// memory.
void BookmarksMenu::Save() {
  // The folder has to exist before the file can be written into it.
  CreateFolders(Host().Paths().ConfigDir);
  WriteBookmarks(BookmarksPath(Host().Paths()), navigation_.Bookmarks);
}

// Ctrl+D: the passage the reading view shows, with the edition it is read in.
void BookmarksMenu::BookmarkAddClick() {
  Platform& platform = Host().HostPlatform();
  const std::optional<PassageRef>& shown = reading_.ShownPassage();
  // The reading view may still hold a passage while another view is in front; such a passage is
  // not marked.
  if (!shown || Host().CurrentView() != ViewId::Reading) {
    platform.ShowMessage(Host().UiText(lang_line::kNoPassageToBookmark));
    return;
  }
  const Edition edition = scripture_.BibleEdition;
  // Tested before the prompt, so the reader is not asked for a name that would then be thrown
  // away.
  if (FindBookmark(navigation_.Bookmarks, *shown, edition)) {
    platform.ShowMessage(Host().UiText(lang_line::kPassageAlreadyBookmarked));
    return;
  }
  const std::optional<std::string> label =
      platform.InputBox(Title(), Host().UiText(lang_line::kBookmarkLabelPrompt), "");
  // No value means the prompt was cancelled and nothing changes; an empty text goes on, because
  // the name is optional.
  if (!label) return;
  navigation_.Bookmarks.push_back({*shown, edition, CleanBookmarkLabel(*label)});
  Rebuild();
  Save();
}

void BookmarksMenu::OpenBookmark(std::size_t index) {
  if (index >= navigation_.Bookmarks.size()) return;
  // A copy, so that the message below does not depend on the vector staying unchanged while
  // OpenPassage runs.
  const PassageRef passage = navigation_.Bookmarks[index].Passage;
  // Only the passage is handed over, not the edition stored with the bookmark. The message
  // therefore names the edition being read and uses its book names.
  if (reading_.OpenPassage(passage)) return;
  Host().HostPlatform().ShowMessage(Host().UiText(lang_line::kPassageNotInEdition) + " " +
                                    PassageReferenceText(passage, scripture_.Books) + " (" +
                                    EditionShortName(scripture_.BibleEdition) + ")");
}

void BookmarksMenu::RenameBookmark(std::size_t index) {
  if (index >= navigation_.Bookmarks.size()) return;
  const std::optional<std::string> label = Host().HostPlatform().InputBox(
      Title(), Host().UiText(lang_line::kBookmarkLabelPrompt), navigation_.Bookmarks[index].Label);
  if (!label) return;
  navigation_.Bookmarks[index].Label = CleanBookmarkLabel(*label);
  Rebuild();
  Save();
}

void BookmarksMenu::DeleteBookmark(std::size_t index) {
  if (index >= navigation_.Bookmarks.size()) return;
  const std::string question =
      Host().UiText(lang_line::kBookmarkDeleteQuestion) + " " + Caption(index) + "?";
  if (!Host().HostPlatform().AskYesNo(question)) return;
  // Later bookmarks move down by one: after position 3 is erased, the old position 4 is 3. The
  // positions held by the entries are wrong until Rebuild has run.
  navigation_.Bookmarks.erase(navigation_.Bookmarks.begin() + static_cast<std::ptrdiff_t>(index));
  Rebuild();
  Save();
}

void BookmarksMenu::BookmarksExportClick() {
  Platform& platform = Host().HostPlatform();
  const std::optional<std::string> path = platform.SaveFileDialog("marcadores.txt");
  if (!path) return;
  // Writes the whole vector, not just the newest ones in the menu. The message follows the write,
  // so an export that throws is not announced as done.
  WriteFileAtomic(*path, ExportBookmarksText(navigation_.Bookmarks, InterfaceBooks(language_)));
  platform.ShowMessage(Host().UiText(lang_line::kBookmarksExported) + " " +
                       std::to_string(navigation_.Bookmarks.size()));
}

void BookmarksMenu::BookmarksImportClick() {
  Platform& platform = Host().HostPlatform();
  const std::optional<std::string> path = platform.OpenFileDialog();
  if (!path) return;
  SmallFileLimits limits;
  // One line beyond the limit is allowed for, so that a file of exactly 100000 lines can be told
  // from a longer one.
  limits.MaxLines = kImportLineLimit + 1;
  std::vector<std::string> lines = ReadSmallFileLines(*path, limits);
  // A flag, not a count: 100000 lines give 0 and 100001 give 1. The extra line is then dropped
  // before the import.
  const std::size_t notRead = lines.size() > kImportLineLimit ? 1 : 0;
  if (notRead > 0) lines.resize(kImportLineLimit);
  // Only passages the edition has: a bookmark that cannot open is no bookmark.
  PassageCheck check(scripture_);
  const BookmarkImport imported =
      ImportBookmarkLines(lines, scripture_.Books, scripture_.BibleEdition,
                          [&check](const PassageRef& passage) { return check.InText(passage); });
  const BookmarkMerge merged = MergeBookmarks(navigation_.Bookmarks, imported.Bookmarks);
  // When nothing was added, the menu and the file are left alone, but the report is still shown.
  if (merged.Added > 0) {
    Rebuild();
    Save();
  }
  std::string report =
      BookmarkImportReport(imported, merged, Host().UiText(lang_line::kBookmarksImported),
                           Host().UiText(lang_line::kBookmarkLinesRefused));
  if (notRead > 0) {
    report +=
        Say("\r\nSó as primeiras {1} linhas foram lidas", "\r\nOnly the first {1} lines were read",
            "\r\nSolo se leyeron las primeras {1} líneas", {std::to_string(kImportLineLimit)});
  }
  platform.ShowMessage(report);
}

void BookmarksMenu::BookmarksAllClick() {
  // The window is built once and closing it only hides it, so the filter text and the connections
  // last until the next opening. Its parent, the main window, destroys it.
  if (!BookmarksDialog) {
    BookmarksDialog = Named(new QDialog(window()), "BookmarksDialog");
    auto* column = new QVBoxLayout(BookmarksDialog);
    BookmarksFilter = Named(new QLineEdit(BookmarksDialog), "BookmarksFilter");
    BookmarksFilter->setClearButtonEnabled(true);
    BookmarksList = Named(new QListWidget(BookmarksDialog), "BookmarksList");
    // Lets Qt measure one row and use that size for the others, which keeps a long list quick to
    // lay out.
    BookmarksList->setUniformItemSizes(true);
    auto* buttons = new QHBoxLayout;
    BookmarksOpenOne = Named(new QPushButton(BookmarksDialog), "BookmarksOpenOne");
    BookmarksRenameOne = Named(new QPushButton(BookmarksDialog), "BookmarksRenameOne");
    BookmarksDeleteOne = Named(new QPushButton(BookmarksDialog), "BookmarksDeleteOne");
    // Sets texts on the filter and the three buttons, so it can run only after they have been
    // created.
    ApplyDialogLanguage();
    buttons->addWidget(BookmarksOpenOne);
    buttons->addWidget(BookmarksRenameOne);
    buttons->addWidget(BookmarksDeleteOne);
    buttons->addStretch();
    column->addWidget(BookmarksFilter);
    column->addWidget(BookmarksList, 1);
    column->addLayout(buttons);
    BookmarksDialog->resize(520, 480);
    GuardedConnect(BookmarksFilter, &QLineEdit::textChanged, this, [this] { FillBookmarkList(); });
    // Makes a handler that looks up the current row when the signal arrives, not when it is
    // connected, and does nothing if no row is chosen. The inner lambda copies this and action
    // because it outlives this call.
    const auto onChosen = [this](void (BookmarksMenu::*action)(std::size_t)) {
      return [this, action] {
        if (const auto index = ChosenInList()) (this->*action)(*index);
      };
    };
    GuardedConnect(BookmarksOpenOne, &QPushButton::clicked, this,
                   onChosen(&BookmarksMenu::OpenBookmark));
    // The activated item passed by the signal is not used; the handler goes by the current row, as
    // the buttons do.
    GuardedConnect(BookmarksList, &QListWidget::itemActivated, this,
                   onChosen(&BookmarksMenu::OpenBookmark));
    GuardedConnect(BookmarksRenameOne, &QPushButton::clicked, this,
                   onChosen(&BookmarksMenu::RenameBookmark));
    GuardedConnect(BookmarksDeleteOne, &QPushButton::clicked, this,
                   onChosen(&BookmarksMenu::DeleteBookmark));
  }
  // At the first opening no Rebuild has filled the list yet, because the window did not exist.
  FillBookmarkList();
  // show() does not wait for the window to close. For a window that is already open it changes
  // nothing, so raise() and activateWindow() bring it to the front.
  BookmarksDialog->show();
  BookmarksDialog->raise();
  BookmarksDialog->activateWindow();
  BookmarksFilter->setFocus();
}

void BookmarksMenu::FillBookmarkList() {
  // Read before clear(), which loses the current row.
  const int row = BookmarksList->currentRow();
  // listRows_ and the captions are made in the same order, so row n of the list stands for
  // listRows_[n]. Changing one without the other would make the buttons act on the wrong bookmark.
  listRows_ = FilterBookmarks(navigation_.Bookmarks, InterfaceBooks(language_),
                              FromQString(BookmarksFilter->text()));
  QStringList captions;
  captions.reserve(static_cast<int>(listRows_.size()));
  for (const std::size_t index : listRows_) captions.append(ToQString(Caption(index)));
  BookmarksList->clear();
  BookmarksList->addItems(captions);
  // Keeps the selection near its old place: after the last of five rows is deleted, row 4 becomes
  // 3, and -1 (no row) becomes 0. An empty list is skipped because std::clamp needs its lower
  // bound not to exceed the upper, here 0 and -1.
  if (!captions.isEmpty())
    BookmarksList->setCurrentRow(std::clamp(row, 0, int(captions.size()) - 1));
}

std::optional<std::size_t> BookmarksMenu::ChosenInList() const {
  // The list is null until the window is first opened; -1 then leads to no choice, as it does when
  // no row is current.
  const int row = BookmarksList ? BookmarksList->currentRow() : -1;
  if (row < 0 || row >= static_cast<int>(listRows_.size())) return std::nullopt;
  return listRows_[row];
}

}  // namespace lumeira
