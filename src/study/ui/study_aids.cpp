#include "study/ui/study_aids.h"

#include <QAction>

#include "navigation/ui/reading_view.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "study/reading_lists.h"
#include "study/ui/dictionary_hover.h"

namespace lumeira {

StudyAids::StudyAids(ViewHost& host, StudyState& study, const ScriptureStore& scripture,
                     const LanguageState& language, ReadingView& reading, QWidget* parent)
    : View(host, parent),
      study_(study),
      scripture_(scripture),
      language_(language),
      reading_(reading) {
  setObjectName("StudyAids");
  hide();
  hover_ = new DictionaryHoverWatcher(host, study, scripture, this);
  using Handler = void (StudyAids::*)();
  constexpr Handler kHandlers[kReadingListCount] = {
      &StudyAids::ajudaceClick,      &StudyAids::confrontandoClick, &StudyAids::planoClick,
      &StudyAids::comecoClick,       &StudyAids::pessoasClick,      &StudyAids::vidaClick,
      &StudyAids::ressurreicaoClick, &StudyAids::milagresClick,     &StudyAids::historiasClick,
      &StudyAids::hinosClick};
  for (int n = 0; n < kReadingListCount; ++n) {
    QAction* item = host.MenuAction(std::string(kReadingLists[n].MenuItem).c_str());
    if (item != nullptr) GuardedConnect(item, &QAction::triggered, this, kHandlers[n]);
  }
  host.AddStartupStep(StartupStep::ReadingList, [this] { planoClick(); });
}

void StudyAids::ApplyEdition() {
  study_.ReadingLists = BuildReadingLists(scripture_.BibleEdition, language_.LanguageFile);
}

void StudyAids::AttachToPanes() {
  for (const char* name : {"memo1", "memo2", "memo3", "RichEdit1"}) {
    if (QWidget* pane = Host().Pane(name)) hover_->Watch(pane);
  }
}

void StudyAids::ShowList(int list) {
  Host().SetListMode(list);
  reading_.SetCopyEnabled(false);
  Host().ShowReadingView();
  reading_.SetListRows(ReadingListRows(study_.ReadingLists[list - 1]));
  const QAction* item = Host().MenuAction(std::string(kReadingLists[list - 1].MenuItem).c_str());
  // The list's title as the menu names it, without the access-key mark.
  Host().SetStatusText(3, FromQString(WithoutMnemonic(item->text())));
}

void StudyAids::ajudaceClick() {
  ShowList(1);
}
void StudyAids::confrontandoClick() {
  ShowList(2);
}
void StudyAids::planoClick() {
  ShowList(3);
}
void StudyAids::comecoClick() {
  ShowList(4);
}
void StudyAids::pessoasClick() {
  ShowList(5);
}
void StudyAids::vidaClick() {
  ShowList(6);
}
void StudyAids::ressurreicaoClick() {
  ShowList(7);
}
void StudyAids::milagresClick() {
  ShowList(8);
}
void StudyAids::historiasClick() {
  ShowList(9);
}
void StudyAids::hinosClick() {
  ShowList(10);
}

}  // namespace lumeira
