#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "i18n/language_state.h"
#include "navigation/navigation_state.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"

class QAction;
class QDialog;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace lumeira {

class ReadingView;

// The Bookmarks menu: Ctrl+D marks the passage the reading view shows (with
// the edition and an optional name), the marked passages open from the menu,
// are renamed and deleted from its two submenus, and travel as a plain text
// file of references (export and import). The menu lists the newest few; all
// of them are managed in a list with a search box (BookmarksAll). The list is
// kept in the reader's configuration folder and written at every change.
class BookmarksMenu : public View {
  Q_OBJECT

 public:
  BookmarksMenu(ViewHost& host, NavigationState& navigation, const ScriptureStore& scripture,
                const LanguageState& language, ReadingView& reading, QWidget* parent);

  void ApplyLanguage() override;
  void ApplyEdition() override;

 private:
  void BookmarkAddClick();
  void OpenBookmark(std::size_t index);
  void RenameBookmark(std::size_t index);
  void DeleteBookmark(std::size_t index);
  void BookmarksExportClick();
  void BookmarksImportClick();
  // Opens the list of every bookmark (not modal: the reader reads on).
  void BookmarksAllClick();
  void FillBookmarkList();
  // The list window's title and buttons in the interface language.
  void ApplyDialogLanguage();
  // The bookmark of the list's current row, if any.
  std::optional<std::size_t> ChosenInList() const;
  void Rebuild();
  void Save();
  std::string Caption(std::size_t index) const;
  std::string Title() const;

  NavigationState& navigation_;
  const ScriptureStore& scripture_;
  const LanguageState& language_;
  ReadingView& reading_;

  QMenu* Bookmarks = nullptr;  // the menu on the menu bar
  QAction* BookmarkAdd = nullptr;
  QMenu* BookmarksRename = nullptr;
  QMenu* BookmarksDelete = nullptr;
  QAction* BookmarksExport = nullptr;
  QAction* BookmarksImport = nullptr;
  QAction* BookmarksAll = nullptr;
  QDialog* BookmarksDialog = nullptr;  // made at its first opening
  QLineEdit* BookmarksFilter = nullptr;
  QListWidget* BookmarksList = nullptr;
  QPushButton* BookmarksOpenOne = nullptr;
  QPushButton* BookmarksRenameOne = nullptr;
  QPushButton* BookmarksDeleteOne = nullptr;
  std::vector<std::size_t> listRows_;  // the bookmark of each row of BookmarksList
  QAction* listStart_ = nullptr;       // the separator after which the bookmarks are listed
  std::vector<QAction*> listed_;
};

}  // namespace lumeira
