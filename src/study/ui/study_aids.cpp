/*
 * Puts the ten reading lists into the menus, shows the chosen one in the reading view, and
 * connects the dictionary hover to the text panes. A menu click runs a small handler that calls
 * ShowList with the list's number, and ShowList takes its rows from the texts in StudyState.
 * ApplyEdition rebuilds those texts, so it has to run before a list can show rows. Lists are
 * numbered from 1, while the arrays that hold their texts, items, places and handlers share one
 * order counted from 0.
 */
#include "study/ui/study_aids.h"
#include "i18n/language_lines.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>

#include "navigation/ui/reading_view.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "study/reading_lists.h"
#include "study/ui/dictionary_hover.h"

namespace lumeira {

namespace {

// The menus of the reading lists: lines 1..12 of the language file.
constexpr LanguageRow kMenuRows[] = {
    {lang_line::kSelfHelpMenu, "ajuda", TextTarget::Caption, "&Auto Ajuda"},
    {lang_line::kSpecialCircumstancesMenu, "ajudace", TextTarget::Caption,
     "Ajuda em Circunstâncias Especiais"},
    {lang_line::kTroublingFeelingsMenu, "confrontando", TextTarget::Caption,
     "Confrontando Sentimentos que Pertubam"},
    {lang_line::kGodsPlanMenu, "plano", TextTarget::Caption, "&O Plano de Deus Para o Homem"},
    {lang_line::kFamousTextsMenu, "textos", TextTarget::Caption, "&Textos Famosos da Bíblia"},
    {lang_line::kBeginningMenu, "comeco", TextTarget::Caption, "O Começo"},
    {lang_line::kPeopleOfFaithMenu, "pessoas", TextTarget::Caption,
     "Pessoas de Grande Fé no Antigo Testamento"},
    {lang_line::kLifeOfJesusMenu, "vida", TextTarget::Caption, "A Vida de Jesus"},
    {lang_line::kResurrectionMenu, "ressurreicao", TextTarget::Caption,
     "A Morte e Ressurreição de Jesus"},
    {lang_line::kMiraclesMenu, "milagres", TextTarget::Caption,
     "Milagres e Curas Realizados Por Jesus"},
    {lang_line::kOtherStoriesMenu, "historias", TextTarget::Caption,
     "Outras Histórias do Novo Testamento"},
    {lang_line::kHymnsMenu, "hinos", TextTarget::Caption, "Hinos da Bíblia"},
};

// Where each reading list's item sits: the menu "ajuda", the bar itself, or
// the menu "textos" (a separator before "historias").
constexpr MenuPlace kListPlaces[kReadingListCount] = {
    MenuPlace::SelfHelp,    MenuPlace::SelfHelp,    MenuPlace::GodsPlan,    MenuPlace::FamousTexts,
    MenuPlace::FamousTexts, MenuPlace::FamousTexts, MenuPlace::FamousTexts, MenuPlace::FamousTexts,
    MenuPlace::FamousTexts, MenuPlace::FamousTexts};

}  // namespace

StudyAids::StudyAids(ViewHost& host, StudyState& study, const ScriptureStore& scripture,
                     const LanguageState& language, ReadingView& reading, QWidget* parent)
    : View(host, parent),
      study_(study),
      scripture_(scripture),
      language_(language),
      reading_(reading) {
  setObjectName("StudyAids");
  hide();
  // This object is the watcher's Qt parent and so deletes it; the watcher also takes the parent's
  // window as owner of its entry window.
  hover_ = new DictionaryHoverWatcher(host, study, scripture, this);
  using Handler = void (StudyAids::*)();
  // Must keep the order of kReadingLists: entry n is connected to item n, and its handler shows
  // list n + 1.
  constexpr Handler kHandlers[kReadingListCount] = {
      &StudyAids::ajudaceClick,      &StudyAids::confrontandoClick, &StudyAids::planoClick,
      &StudyAids::comecoClick,       &StudyAids::pessoasClick,      &StudyAids::vidaClick,
      &StudyAids::ressurreicaoClick, &StudyAids::milagresClick,     &StudyAids::historiasClick,
      &StudyAids::hinosClick};
  // Both menus are made before the loop, which asks the host for them by place.
  menuRoots_ = {host.AddMenu(MenuPlace::SelfHelp, "ajuda"),
                host.AddMenu(MenuPlace::FamousTexts, "textos")};
  for (int n = 0; n < kReadingListCount; ++n) {
    const std::string name(kReadingLists[n].MenuItem);
    QAction* item = nullptr;
    if (kListPlaces[n] == MenuPlace::GodsPlan) {
      item = host.AddMenuItem(MenuPlace::GodsPlan, name.c_str());
      // This item sits outside the two menus, so it becomes a root of its own and gets its caption
      // with them.
      menuRoots_.push_back(item);
    } else {
      QMenu* menu = host.MenuAt(kListPlaces[n]);
      if (name == "historias") menu->addSeparator();
      // The menu is made the parent because addAction alone does not take ownership of the action.
      item = Named(new QAction(menu), name.c_str());
      menu->addAction(item);
    }
    listItems_[n] = item;
    GuardedConnect(item, &QAction::triggered, this, kHandlers[n]);
  }
  // Runs after the loop, when the items to be captioned exist under their names.
  for (QObject* root : menuRoots_) ApplyLanguageRows(root, kMenuRows);
  // List 3 is the one shown at startup. Its text must be built by the time this step runs, since
  // an empty text gives no rows.
  host.AddStartupStep(StartupStep::ReadingList, [this] { planoClick(); });
}

// Changes the menu captions only; topic titles inside the built lists stay in the former language
// until ApplyEdition builds them again.
void StudyAids::ApplyLanguage() {
  for (QObject* root : menuRoots_) {
    ApplyLanguageRows(root, kMenuRows,
                      [this](int line) -> const std::string& { return Host().UiText(line); });
  }
}

void StudyAids::ApplyEdition() {
  // A list on show names its books as the old edition does, and the new text
  // would not know them: it is shown again as the new edition labels it, on the
  // same row.
  const int shown = ShownList();
  // ShownList has to be asked before this line: it compares the reading view's rows with the old
  // texts, which are replaced here.
  study_.ReadingLists = BuildReadingLists(scripture_.BibleEdition, language_.LanguageFile);
  if (shown == 0) return;
  const int row = reading_.SelectedListRow();
  reading_.SetListRows(ReadingListRows(study_.ReadingLists[shown - 1]));
  // The old position may be no row at all (negative) or lie past the end of the new rows; in both
  // cases nothing is selected.
  if (row >= 0 && row < reading_.ListRowCount()) reading_.SelectListRow(row);
}

// Recognises the list by its content, not by a stored number, and returns 1 to 10, or 0 when the
// rows belong to no reading list. The early return for empty rows matters: texts not yet built
// also give no rows, so list 1 would seem to be on show.
int StudyAids::ShownList() const {
  const std::vector<std::string>& rows = reading_.ListRows();
  if (rows.empty()) return 0;
  for (int list = 1; list <= kReadingListCount; ++list) {
    if (ReadingListRows(study_.ReadingLists[list - 1]) == rows) return list;
  }
  return 0;
}

void StudyAids::AttachToPanes() {
  for (QWidget* pane : Host().Panes().All()) {
    if (pane != nullptr) hover_->Watch(pane);
  }
  // The editions side by side: every column's words.
  if (QWidget* parallel = Host().Panes().Parallel) hover_->Watch(parallel);
}

// Expects a number from 1 to 10 and does not check it; ShowList(3) reads ReadingLists[2] and
// listItems_[2]. The title comes from the menu item, so it follows the language of the menus.
void StudyAids::ShowList(int list) {
  Host().SetShownList(ReadingListShown(list));
  reading_.SetCopyEnabled(false);
  Host().ShowReadingView();
  reading_.SetListRows(ReadingListRows(study_.ReadingLists[list - 1]));
  // The list's title as the menu names it, without the access-key mark.
  Host().SetStatusText(StatusPanel::Summary,
                       FromQString(WithoutMnemonic(listItems_[list - 1]->text())));
}

// In this and the following handlers the number is the list's place in kReadingLists plus one, so
// reordering that table means changing them as well.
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

// The note is not owned here: it must outlive the watcher or be replaced first. Null is accepted,
// as the watcher tests the pointer before it calls the note.
void StudyAids::SetHoverNote(HoverNote* note) {
  hover_->SetNote(note);
}

}  // namespace lumeira
