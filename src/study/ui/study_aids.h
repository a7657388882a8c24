#pragma once

#include <array>
#include <vector>

#include "i18n/language_state.h"
#include "platform/ui/view_host.h"
#include "scripture/scripture_state.h"
#include "study/reading_lists.h"
#include "study/study_state.h"
#include "study/ui/hover_note.h"

class QAction;

namespace lumeira {

class DictionaryHoverWatcher;
class ReadingView;

// The study aids that have no panel of their own: the ten reading lists of its
// menus "ajuda", "plano" and "textos", shown in the reading view's list, and
// the dictionary entry of the word under the pointer in every text pane. It
// shows nothing of its own: it stays hidden in the window.
class StudyAids : public View {
 public:
  StudyAids(ViewHost& host, StudyState& study, const ScriptureStore& scripture,
            const LanguageState& language, ReadingView& reading, QWidget* parent);

  // The lists are rebuilt with the edition's labels and the topic titles of
  // the language at that moment; a later language switch leaves them as built.
  // A list on show is shown again as rebuilt.
  void ApplyEdition() override;
  // The menus' captions.
  void ApplyLanguage() override;
  // What the hover says of a word beyond the dictionary (its Strong's numbers).
  void SetHoverNote(HoverNote* note);
  void AttachToPanes() override;

 private:
  void ajudaceClick();
  void confrontandoClick();
  void planoClick();
  void comecoClick();
  void pessoasClick();
  void vidaClick();
  void ressurreicaoClick();
  void milagresClick();
  void historiasClick();
  void hinosClick();

  // What each of the ten handlers does with its list (1..10).
  void ShowList(int list);
  // The list (1..10) the reading view's list shows as built, or 0.
  int ShownList() const;

  StudyState& study_;
  const ScriptureStore& scripture_;
  const LanguageState& language_;
  ReadingView& reading_;
  DictionaryHoverWatcher* hover_ = nullptr;
  std::array<QAction*, kReadingListCount> listItems_{};  // the menu item of each list
  std::vector<QObject*> menuRoots_;                      // "ajuda", "textos", "plano"
};

}  // namespace lumeira
