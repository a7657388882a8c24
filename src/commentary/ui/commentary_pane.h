#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "commentary/commentary_file.h"
#include "commentary/installed_commentaries.h"
#include "navigation/navigation_state.h"
#include "navigation/passage_ref.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"

class QAction;
class QComboBox;
class QTextBrowser;
class QUrl;

namespace lumeira {

class ReadingView;

// The commentary beside the reading pane: the toggle Comentario in the menu of
// the editions side by side (under their toggle on the tool strip), and,
// while it is on, the pane
// PanelComentario between the text and the list: the chooser ComboComentario
// of the installed commentaries and memoComentario, the chosen commentary's
// entries for the passage the reading view shows. It follows every passage
// the reading view shows; a reference in an entry opens its passage there.
// The toggle and the commentary chosen are kept in comentario.txt.
class CommentaryPane : public View {
  Q_OBJECT

 public:
  CommentaryPane(ViewHost& host, ReadingView& reading, const ScriptureStore& scripture,
                 const NavigationState& navigation);

  void ApplyLanguage() override;
  // The entries' titles name the books as the edition does.
  void ApplyEdition() override;

  // The commentary's text pane memoComentario.
  QTextBrowser* Pane() const { return memoComentario; }

 private:
  // The toggle: the pane shown or hidden.
  void ComentarioClick();
  // The chooser: another commentary.
  void ComboComentarioSelect(int index);
  // A reference in an entry: its passage in the reading view.
  void memoComentarioLink(const QUrl& link);

  void RestoreChoice();
  void Follow(const PassageRef& passage);
  void FollowLeft();
  // Reads the installed commentaries again and opens the chosen one.
  void Refresh();
  void OpenChosen();
  void Render();
  // The HTML of the entries from next on, a piece of about kPieceLength;
  // next moves past them.
  // Where the pane's text has come to: an entry, and a paragraph of it.
  struct PieceStart {
    std::size_t Entry = 0;
    std::size_t Paragraph = 0;
  };
  QString NextPiece(const std::vector<CommentaryEntry>& entries, PieceStart& next) const;
  // Adds the next piece to the pane once the window idles, then the next one,
  // unless the pane has been filled anew meanwhile.
  void AppendLater(std::vector<CommentaryEntry> entries, PieceStart next);
  void ShowMessage(const std::string& cp1252);
  void Store();

  ReadingView& reading_;
  const ScriptureStore& scripture_;
  const NavigationState& navigation_;
  CommentaryChoice choice_;
  std::vector<InstalledCommentary> installed_;
  std::optional<CommentaryFile> open_;
  std::string openProblem_;  // why the chosen one could not be opened
  std::optional<PassageRef> shown_;
  std::optional<CommentaryPassage> passage_;
  unsigned rendering_ = 0;  // counts the fillings of the pane

  QAction* Comentario = nullptr;  // the toggle, in the menu of the editions side by side
  QComboBox* ComboComentario = nullptr;
  QTextBrowser* memoComentario = nullptr;
};

}  // namespace lumeira
