/*
 * Builds one shared context menu, opens it over whichever text pane was clicked, and runs the
 * chosen command on that pane. Control starts in eventFilter, which finds the pane behind the
 * event; OpenOn then records it in target_ and targetPane_, sets the items' enabled states and
 * shows the menu. The click handlers run later and rely on what OpenOn recorded, while the two
 * export handlers also look at the host's current view. Font and background choices leave as
 * signals carrying target_. Nothing opens until AttachToPanes has installed the event filter.
 */
#include "notes/ui/pane_context_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "i18n/language_lines.h"
#include "notes/ui/note_text_document.h"
#include "platform/platform.h"
#include "platform/shell_open.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "platform/ui/view_host.h"

namespace lumeira {
namespace {

// The names repeat the object names the constructor gives the items, so a spelling must be changed
// in both places, odd ones such as AbiriComBlocodeNotas1 included.
constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kUndoItem, "Desfazer1", TextTarget::Caption, "&Desfazer        Ctrl-Z"},
    {lang_line::kCutItem, "Recortar1", TextTarget::Caption, "Recotar  "},
    {lang_line::kCopyItem, "Copiar1", TextTarget::Caption, "Copiar"},
    {lang_line::kPasteItem, "Colar1", TextTarget::Caption, "Colar"},
    {lang_line::kSelectAllItem, "SelecionarTudo1", TextTarget::Caption, "Selecionar Tudo "},
    {lang_line::kFontItem, "Fonte1", TextTarget::Caption, "Fonte"},
    {lang_line::kBackgroundItem, "CordeFundo1", TextTarget::Caption, "Cor de Fundo"},
    {lang_line::kOpenWithWordItem, "AbrirComWord1", TextTarget::Caption, "Abrir Com Word"},
    {lang_line::kOpenWithNotepadItem, "AbiriComBlocodeNotas1", TextTarget::Caption,
     "Abrir Com Bloco de Notas"},
};

// The menu's target for each pane, in the order of TextPanes::All().
constexpr PopupTarget kTargets[] = {PopupTarget::ReadingPane, PopupTarget::ProphecyPane,
                                    PopupTarget::FulfilmentPane, PopupTarget::NotesEditor};

// The panes are QTextEdit and QPlainTextEdit; both offer the same editing calls.
template <typename Action>
void OnPane(QWidget* pane, Action action) {
  // The action is a generic lambda, instantiated once for each class. A null pane, or a widget of
  // another class, matches neither cast and the action is not run; the click handlers rely on this
  // when their pane is gone.
  if (auto* rich = qobject_cast<QTextEdit*>(pane)) {
    action(rich);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
    action(plain);
  }
}

// Null when the pane is null or is not a text edit, because OnPane then leaves the initial value
// alone.
QTextDocument* DocumentOf(QWidget* pane) {
  QTextDocument* document = nullptr;
  OnPane(pane, [&](auto* edit) { document = edit->document(); });
  return document;
}

// Every pane the menu serves with its target: the four panes, and the
// editions side by side, which stand in memo1's place and share its menu.
std::vector<std::pair<QWidget*, PopupTarget>> MenuPanes(const TextPanes& panes) {
  std::vector<std::pair<QWidget*, PopupTarget>> served;
  const auto all = panes.All();
  // Pairing is by index, so kTargets needs an entry for every pane All() returns. Null panes are
  // kept in the result; both callers skip them.
  for (std::size_t i = 0; i < all.size(); ++i) served.emplace_back(all[i], kTargets[i]);
  served.emplace_back(panes.Parallel, PopupTarget::ReadingPane);
  return served;
}

// A missing pane gives the same empty string as an empty one, so a single isEmpty() test covers
// both for the callers.
QString PlainTextOf(QWidget* pane) {
  QString text;
  OnPane(pane, [&](auto* edit) { text = edit->toPlainText(); });
  return text;
}

}  // namespace

// Items are created without captions and get them from ApplyLanguageRows at the end, which
// therefore has to come after the last item. The order of the calls is the order in the menu.
PaneContextMenu::PaneContextMenu(ViewHost& host, QWidget* parent) : QObject(parent), host_(host) {
  PopupMenu1 = Named(new QMenu(parent), "PopupMenu1");
  auto item = [this](const char* name, void (PaneContextMenu::*handler)()) {
    QAction* action = PopupMenu1->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    // The map's keys are string views that do not own their text. The names passed in are string
    // literals, which outlive the map; a temporary string would leave a dangling key.
    items_[name] = action;
    GuardedConnect(action, &QAction::triggered, this, handler);
  };
  item("Desfazer1", &PaneContextMenu::Desfazer1Click);
  PopupMenu1->addSeparator()->setObjectName("N3");
  item("Recortar1", &PaneContextMenu::Recortar1Click);
  item("Copiar1", &PaneContextMenu::Copiar1Click);
  item("Colar1", &PaneContextMenu::Colar1Click);
  item("SelecionarTudo1", &PaneContextMenu::SelecionarTudo1Click);
  PopupMenu1->addSeparator()->setObjectName("N2");
  QAction* font = PopupMenu1->addAction(QString());
  font->setObjectName("Fonte1");
  items_["Fonte1"] = font;
  // target_ is read when the item is triggered, not when the connection is made, so the signal
  // names the pane of the latest opening. CordeFundo1 below works the same way.
  connect(font, &QAction::triggered, this, [this] { emit FontAsked(target_); });
  QAction* background = PopupMenu1->addAction(QString());
  background->setObjectName("CordeFundo1");
  items_["CordeFundo1"] = background;
  connect(background, &QAction::triggered, this, [this] { emit BackgroundAsked(target_); });
  item("AbrirComWord1", &PaneContextMenu::AbrirComWord1Click);
  item("AbiriComBlocodeNotas1", &PaneContextMenu::AbiriComBlocodeNotas1Click);
  ApplyLanguageRows(PopupMenu1, kLanguageRows);
}

// Runs the constructor's rows again, this time with the host's text for each language line.
void PaneContextMenu::ApplyLanguage() {
  ApplyLanguageRows(PopupMenu1, kLanguageRows,
                    [this](int line) -> const std::string& { return host_.UiText(line); });
}

void PaneContextMenu::AttachToPanes() {
  for (const auto& [widget, target] : MenuPanes(host_.Panes())) {
    if (widget == nullptr) continue;
    // The panes' own menus give way to the shared one.
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    // A scroll area receives mouse events on its viewport but keyboard events on the widget
    // itself, so the filter has to watch both. Calling this method again does not double the
    // filter, since Qt drops the earlier registration first.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
      area->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
      area->viewport()->installEventFilter(this);
    }
    widget->installEventFilter(this);
  }
}

bool PaneContextMenu::eventFilter(QObject* watched, QEvent* event) {
  const bool release = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
  // The menu key opens it as well, at the caret's pane.
  const bool key = event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
  // Everything but a right-button release or a context-menu event from the keyboard goes on to the
  // pane untouched.
  if (!release && !key) return false;
  for (const auto& [widget, target] : MenuPanes(host_.Panes())) {
    if (widget == nullptr) continue;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // The event may have been delivered to the pane or to its viewport; either one identifies the
    // same entry.
    if (watched == widget || (area && watched == area->viewport())) {
      const QPoint where = release ? static_cast<QMouseEvent*>(event)->globalPosition().toPoint()
                                   : static_cast<QContextMenuEvent*>(event)->globalPos();
      RunGuarded([&] { OpenOn(target, widget, where); });
      // The keyboard event is consumed here. A mouse release is passed on, so that the edit still
      // sees the end of the press it was given.
      return key;
    }
  }
  return false;
}

void PaneContextMenu::OpenOn(PopupTarget target, QWidget* pane, const QPoint& where) {
  // Both members are set before the null test, so a null pane also clears the previous one and
  // later editing commands do nothing.
  target_ = target;
  targetPane_ = pane;
  if (pane == nullptr) return;
  PaneFacts facts;
  OnPane(pane, [&](auto* edit) {
    facts.Modified = edit->document()->isModified();
    facts.HasSelection = edit->textCursor().hasSelection();
    facts.Empty = edit->document()->isEmpty();
  });
  Platform& platform = host_.HostPlatform();
  // The two clipboard facts can differ: a copied picture gives no text, yet the clipboard does
  // hold something.
  facts.ClipboardHasText = !platform.ClipboardText().empty();
  facts.ClipboardHasAnything = platform.ClipboardHasData();
  const PaneMenuState state = MenuStateFor(target, facts);
  // at() throws for a name the constructor did not register. AbiriComBlocodeNotas1 is not switched
  // here; its handler skips empty text itself.
  auto enable = [this](const char* name, bool on) { items_.at(name)->setEnabled(on); };
  enable("Desfazer1", state.Undo);
  enable("Recortar1", state.CutCopy);
  enable("Copiar1", state.CutCopy);
  enable("Colar1", state.Paste);
  enable("SelecionarTudo1", state.SelectAll);
  enable("Fonte1", state.FontAndBackground);
  enable("CordeFundo1", state.FontAndBackground);
  enable("AbrirComWord1", state.OpenInWordProcessor);
  // A pane's own commands (the reading pane's copy with reference) stand
  // beside the shared copy while the menu is open on that pane.
  for (QAction* own : paneActions_) PopupMenu1->removeAction(own);
  // The previous pane's actions were taken out just above, so they do not pile up from one opening
  // to the next. removeAction only detaches them; it does not delete them.
  paneActions_ = pane->actions();
  // Inserting before Colar1 puts them directly after Copiar1.
  PopupMenu1->insertActions(items_.at("Colar1"), paneActions_);
  // popup() returns at once and does not wait for a choice, which is why the pane is kept in
  // members for the handlers.
  PopupMenu1->popup(where);
}

// targetPane_ is a QPointer and turns null if the pane is destroyed while the menu is open; OnPane
// then does nothing. The next four handlers depend on the same rule.
void PaneContextMenu::Desfazer1Click() {
  OnPane(targetPane_, [](auto* edit) { edit->undo(); });
}

void PaneContextMenu::Recortar1Click() {
  OnPane(targetPane_, [](auto* edit) { edit->cut(); });
}

void PaneContextMenu::Copiar1Click() {
  OnPane(targetPane_, [](auto* edit) { edit->copy(); });
}

void PaneContextMenu::Colar1Click() {
  OnPane(targetPane_, [](auto* edit) { edit->paste(); });
}

void PaneContextMenu::SelecionarTudo1Click() {
  OnPane(targetPane_, [](auto* edit) { edit->selectAll(); });
}

// The pane comes from the current view, not from targetPane_. In any view other than Notes or
// Reading it stays null, DocumentOf returns null and no file is written.
void PaneContextMenu::AbrirComWord1Click() {
  QWidget* pane = nullptr;
  if (host_.CurrentView() == ViewId::Notes) {
    pane = host_.Panes().Notes;
  } else if (host_.CurrentView() == ViewId::Reading) {
    pane = host_.Panes().Reading;
  }
  QTextDocument* document = DocumentOf(pane);
  if (document == nullptr || document->isEmpty()) return;
  const std::string path = WriteWordExport(host_.Paths().UserDataDir, ToNoteDocument(*document));
  // The export is already on disk at this point, so the warning can name its path.
  if (!host_.HostPlatform().OpenWithProgram(path)) {
    host_.HostPlatform().ShowWarning(NoProgramToOpenMessage(path));
  }
}

void PaneContextMenu::AbiriComBlocodeNotas1Click() {
  Platform& platform = host_.HostPlatform();
  // Writes the text first and then starts the editor on the resulting path; a failed start ends in
  // a warning, with the file left in place.
  auto exportText = [&](const std::string& text) {
    const std::string path = WriteTextExport(host_.Paths().UserDataDir, text);
    if (!platform.StartEditor(path)) platform.ShowWarning(NoProgramToOpenMessage(path));
  };
  // In UTF-8: the export keeps what Windows-1252 cannot hold.
  if (target_ == PopupTarget::NotesEditor) {
    const QString text = PlainTextOf(host_.Panes().Notes);
    if (!text.isEmpty()) exportText(PaneTextToUtf8(text));
  }
  if (host_.CurrentView() == ViewId::Reading) {
    const QString text = PlainTextOf(host_.Panes().Reading);
    if (!text.isEmpty()) exportText(PaneTextToUtf8(text));
  }
  if (host_.CurrentView() == ViewId::Prophecy) {
    const QString prophecy = PlainTextOf(host_.Panes().Prophecy);
    // The prophecy text decides: when it is empty nothing is exported, even if the fulfilment pane
    // has text. An empty fulfilment does not stop the export.
    if (!prophecy.isEmpty()) {
      // The headings come from the host in Windows-1252 and the pane texts from Qt strings; each
      // part is converted to UTF-8 before they are joined, so the file has one encoding.
      exportText(ProphecyExportText(Cp1252ToUtf8(host_.UiText(lang_line::kProphecyHeading)),
                                    PaneTextToUtf8(prophecy),
                                    Cp1252ToUtf8(host_.UiText(lang_line::kFulfilmentHeading)),
                                    PaneTextToUtf8(PlainTextOf(host_.Panes().Fulfilment))));
    }
  }
}

}  // namespace lumeira
