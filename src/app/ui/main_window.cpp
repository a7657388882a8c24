#include "app/ui/main_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/notice_bars.h"
#include "app/views.h"
#include "base/cp1252.h"
#include "commentary/ui/commentary_pane.h"
#include "display/ui/pane_preferences.h"
#include "display/ui/pane_zoom.h"
#include "i18n/ui/flags_strip.h"
#include "i18n/ui/qt_texts.h"
#include "importing/ui/import_view.h"
#include "mail/ui/mail_view.h"
#include "navigation/ui/bookmarks_menu.h"
#include "navigation/ui/history_strip.h"
#include "navigation/ui/reading_view.h"
#include "notes/ui/notes_view.h"
#include "notes/ui/pane_context_menu.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "printing/ui/print_view.h"
#include "reading_mode/ui/full_screen_reading.h"
#include "scripture/edition_texts.h"
#include "scripture/loader.h"
#include "scripture/ui/edition_switch.h"
#include "search/ui/find_command.h"
#include "search/ui/search_strip.h"
#include "strongs/ui/strongs_view.h"
#include "study/ui/prophecy_view.h"
#include "study/ui/study_aids.h"
#include "web/ui/web_view.h"

namespace lumeira {

namespace {

const QColor kSplashColour(200, 250, 255);

// The tool strip: two rows of the form's height; the block right of the slot row
// spans these columns.
constexpr int kToolStripHeight = 62;
constexpr int kToolRowHeight = 33;
constexpr int kRightBlockLeft = 440;
constexpr int kRightBlockRight = 764;
constexpr int kNarrowBlockLeft = 8;
const QColor kNavy(0, 0, 128);

constexpr LanguageRow kBackRow[] = {
    {lang_line::kBackHint, "dl29", TextTarget::Hint, "Voltar"},
    {lang_line::kBackHint, "dl29", TextTarget::AccessibleName, "Voltar"},
};
// The status panels, as StatusPanel numbers them: their names until a language
// file says them, and what they are for.
constexpr const char* kStatusPanelNames[3] = {"Dicionário", "Verbete do dicionário", "Resumo"};
constexpr LanguageRow kStatusRows[] = {
    {lang_line::kStatusPanelDescriptions + 0, "StatusPanel1", TextTarget::AccessibleDescription,
     "O dicionário mostra ao lado a palavra sob o ponteiro"},
    {lang_line::kStatusPanelDescriptions + 1, "StatusPanel2", TextTarget::AccessibleDescription,
     "O verbete da palavra sob o ponteiro; um clique o abre inteiro"},
    {lang_line::kStatusPanelDescriptions + 2, "StatusPanel3", TextTarget::AccessibleDescription,
     "O que a vista mostra: o título da lista ou a contagem da busca"},
};

// The controls Tab stops at within a view or strip (the view itself too), in
// the order its own focus chain has them.
std::vector<QWidget*> TabStopsIn(QWidget* root) {
  std::vector<QWidget*> stops;
  if (root->focusPolicy() & Qt::TabFocus) stops.push_back(root);
  for (QWidget* next = root->nextInFocusChain(); next != root; next = next->nextInFocusChain()) {
    if (root->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)) stops.push_back(next);
  }
  return stops;
}

OtherView OpenerOf(ViewId view) {
  switch (view) {
    case ViewId::Prophecy:
      return OtherView::Prophecy;
    case ViewId::Notes:
      return OtherView::Notes;
    case ViewId::Mail:
      return OtherView::Mail;
    default:
      return OtherView::Web;
  }
}

}  // namespace

MainWindow::MainWindow(Platform& platform, ProgramPaths paths, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  state_.Paths = std::move(paths);
  setObjectName("Form1");
  setWindowTitle(U("==//=="));

  auto* central = Named(new QWidget(this), "Form1Client");
  setCentralWidget(central);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  menuBar()->setObjectName("MainMenu1");
  BuildToolStrip(central);
  column->addWidget(Panel1);
  qtTexts_ = std::make_unique<QtTexts>();
  notices_ = new NoticeBars(
      state_.Paths.ConfigDir, [this](int line) -> const std::string& { return UiText(line); },
      central);
  column->addWidget(notices_);
  BuildStatusBar();

  // The views. The strips lie on the tool strip; the five views share the
  // client area below it, one in front at a time. The reading view hears of
  // a language or edition switch last.
  editionTexts_ = std::make_unique<EditionTexts>(state_.Scripture, state_.Paths);
  auto* reading = new ReadingView(*this, state_.Navigation, state_.Scripture, state_.Search,
                                  *editionTexts_, central);
  auto* search = new SearchStrip(*this, state_.Search, state_.Scripture, state_.Language, *reading,
                                 *editionTexts_, Panel1);
  AddView(search, nullptr);
  auto* flags = new FlagsStrip(*this, state_.Language, Panel1);
  AddView(flags, nullptr);
  auto* editions = new EditionSwitch(*this, state_.Scripture, central);
  AddView(editions, nullptr);
  auto* find = new FindCommand(*this, state_.Search.Find, central);
  AddView(find, nullptr);
  panels_[ViewId::Reading] = reading;
  auto* study =
      new StudyAids(*this, state_.Study, state_.Scripture, state_.Language, *reading, central);
  AddView(study, nullptr);
  auto* strongs = new StrongsView(*this, state_.Strongs, state_.Scripture, central);
  AddView(strongs, nullptr);
  AddView(new HistoryStrip(*this, state_.Navigation, state_.Scripture, *reading), nullptr);
  AddView(new BookmarksMenu(*this, state_.Navigation, state_.Scripture, state_.Language, *reading,
                            central),
          nullptr);
  commentary_ = new CommentaryPane(*this, *reading, state_.Scripture, state_.Navigation);
  AddView(commentary_, nullptr);
  prophecy_ = new ProphecyView(*this, state_.Navigation, state_.Scripture, state_.Search, central);
  panels_[ViewId::Prophecy] = prophecy_;
  notes_ = new NotesView(*this, state_.Notes, central);
  panels_[ViewId::Notes] = notes_;
  auto* preferences = new PanePreferences(*this, central);
  AddView(preferences, nullptr);
  AddView(new PaneZoom(*this, central), nullptr);
  panels_[ViewId::Web] = new WebView(*this, state_.Web, central);
  mail_ = new MailView(*this, state_.Mail, central);
  panels_[ViewId::Mail] = mail_;
  // Its menu item goes into the web view's help menu.
  importer_ = new ImportView(
      *this, [editions](Edition edition, bool open) { editions->EditionImported(edition, open); },
      central);
  AddView(importer_, nullptr);
  editions->SetNoPortugueseBibleNotice(importer_->NoPortugueseBibleNotice());
  // Printing what the view in front shows, and reading full screen.
  AddView(new PrintView(
              *this,
              {{ViewId::Reading, reading}, {ViewId::Prophecy, prophecy_}, {ViewId::Notes, notes_}},
              central),
          nullptr);
  AddView(new FullScreenReading(*this, central), nullptr);
  for (ViewId id : {ViewId::Prophecy, ViewId::Notes, ViewId::Web, ViewId::Mail, ViewId::Reading}) {
    AddView(panels_[id], central);
  }

  // Where one view asks another to act.
  study->SetHoverNote(strongs);
  search->SetTagSource([library = state_.Strongs.Library](Edition edition, const TextBuffer& text) {
    return std::shared_ptr<const TagIndex>(library->TagsOf(edition, text));
  });
  GuardedConnect(flags, &FlagsStrip::EditionChosen, editions, &EditionSwitch::SwitchEdition);
  connect(editions, &EditionSwitch::EditionShown, flags, &FlagsStrip::ShowEditionIndicator);
  GuardedConnect(reading, &ReadingView::FindAsked, find, &FindCommand::dl3Click);
  GuardedConnect(notes_, &NotesView::FindAsked, find, &FindCommand::dl26Click);
  GuardedConnect(reading, &ReadingView::ListFontAsked, preferences, &PanePreferences::dl5Click);
  GuardedConnect(reading, &ReadingView::ListBackgroundAsked, preferences,
                 &PanePreferences::dl6Click);
  GuardedConnect(&notes_->ContextMenu(), &PaneContextMenu::FontAsked, preferences,
                 &PanePreferences::Fonte1Click);
  GuardedConnect(&notes_->ContextMenu(), &PaneContextMenu::BackgroundAsked, preferences,
                 &PanePreferences::CordeFundo1Click);
  GuardedConnect(notes_, &NotesView::NotesBackgroundChosen, preferences,
                 &PanePreferences::NotesBackgroundChosen);
  connect(preferences, &PanePreferences::NotesBackgroundRestored, notes_,
          &NotesView::ShowNotesBackgroundEntry);

  reading_ = reading;
  dl29->raise();
  // What the views put right of the slot row (the envelope, the flags, the back
  // button) moves as one block onto a row of its own in a narrow window.
  // The search strip spans the whole strip's width: whatever the views put
  // right of its slot row lies above it, or the strip's empty part would take
  // their clicks and tooltips.
  std::vector<QWidget*> rightStops;
  for (QWidget* child : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->x() < kRightBlockLeft) continue;
    rightBlock_.push_back({child, child->pos()});
    child->raise();
    for (QWidget* stop : TabStopsIn(child)) rightStops.push_back(stop);
  }
  // Tab goes through the strip's rows left to right, then into the view in
  // front: the views made their controls at different times, and a button
  // made with the reading view would otherwise come only after its pane.
  std::stable_sort(rightStops.begin(), rightStops.end(), [this](QWidget* a, QWidget* b) {
    return a->mapTo(Panel1, QPoint()).x() < b->mapTo(Panel1, QPoint()).x();
  });
  std::vector<QWidget*> tabStops = TabStopsIn(search);
  tabStops.insert(tabStops.end(), rightStops.begin(), rightStops.end());
  for (const auto& [id, panel] : panels_) {
    const std::vector<QWidget*> viewStops = TabStopsIn(panel);
    if (id == ViewId::Reading && !viewStops.empty()) tabStops.push_back(viewStops.front());
  }
  for (std::size_t i = 1; i < tabStops.size(); ++i) {
    QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
  }
  for (View* view : views_) view->AttachToPanes();

  BuildSplash(central);
  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);
  GuardedConnect(Timer1, &QTimer::timeout, this, &MainWindow::timeupdate);
  Timer1->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::AddView(View* view, QWidget* container) {
  views_.push_back(view);
  if (container == nullptr) return;
  container->layout()->addWidget(view);
  static_cast<QVBoxLayout*>(container->layout())->setStretchFactor(view, 1);
  view->hide();
}

// ---------------------------------------------------------------------------
// Building the window

void MainWindow::BuildSplash(QWidget* central) {
  Label7 = Named(new QLabel(U("JESUS"), central), "Label7");
  QFont jesusFont("Verdana");
  jesusFont.setPixelSize(64);
  Label7->setFont(jesusFont);
  Label8 = Named(new QLabel(central), "Label8");
  QFont splashFont("Arial");
  splashFont.setPixelSize(16);
  splashFont.setBold(true);
  Label8->setFont(splashFont);
  Label8->setAlignment(Qt::AlignHCenter);
  for (QLabel* label : {Label7, Label8}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, OnPalette(kNavy));
    label->setPalette(palette);
  }
  const std::string splash =
      W("\"Eu sou a luz do mundo; quem me segue não andará em trevas, \rmas terá a luz da "
        "vida.\"\rJoão 8:12") +
      "\r\r\r" + W("\r\nBíblia Lumeira") +
      W("\r\n          Citações da Bíblia da Sociedade Bíblica Trinitariana do Brasil (ACF)    "
        "            ") +
      "\r\nKing James Version" + "\rSpanish Sagradas Escrituras";
  Label8->setText(ToPaneText(splash));
  Label7->adjustSize();
  Label8->adjustSize();

  // Centred on screens wider than the 800 x 600 the splash was laid out for.
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(800, 600);
  int dx = 0;
  int dy = 0;
  if (screenSize.width() > 800) {
    dx = (screenSize.width() - 800) / 2;
    dy = (screenSize.height() - 600) / 2;
  }
  Label7->move(dx + 280, dy + 80);
  Label8->move(dx + 60, dy + 170);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, OnPalette(kSplashColour));
  setPalette(palette);
  setWindowFlag(Qt::FramelessWindowHint, true);
  if (screen) setGeometry(screen->availableGeometry());
}

void MainWindow::BuildToolStrip(QWidget* central) {
  Panel1 = ColouredPanel("Panel1", kSkyBlue, central);
  Panel1->setFixedHeight(kToolStripHeight);
  ShowToolButtonFocus(Panel1);
  Panel1->hide();
  // The strip keeps the form's positions, which were laid out for a small font.
  QFont stripFont = Panel1->font();
  stripFont.setPixelSize(11);
  Panel1->setFont(stripFont);
  dl29 = IconButton("dl29", QStyle::SP_ArrowBack, Panel1);
  dl29->setGeometry(728, 32, 28, 26);
  ApplyLanguageRows(Panel1, kBackRow);
  GuardedConnect(dl29, &QToolButton::clicked, this, &MainWindow::dl29Click);
}

void MainWindow::BuildStatusBar() {
  auto* bar = Named(new QStatusBar(this), "StatusBar1");
  setStatusBar(bar);
  // Three equal panels whatever their texts: a long dictionary entry never
  // holds the window wide.
  for (int i = 0; i < 3; ++i) {
    statusPanels[i] = new QLabel(bar);
    statusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
    statusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(statusPanels[i], 1);
  }
  statusPanels[0]->setText(U("    Dicionário -->>"));
  ApplyLanguageRows(bar, kStatusRows);
  for (int i = 0; i < 3; ++i) NameStatusPanel(i);
  bar->hide();
}

QAction* MainWindow::PlaceOnMenuBar(MenuPlace place, QAction* entry) {
  // Before the first entry of a later place: the bar keeps the places' order
  // whichever view asks first.
  const auto later = menuPlaces_.upper_bound(place);
  menuBar()->insertAction(later == menuPlaces_.end() ? nullptr : later->second, entry);
  menuPlaces_[place] = entry;
  // Hidden until the data are loaded.
  entry->setVisible(menusShown_);
  return entry;
}

QMenu* MainWindow::AddMenu(MenuPlace place, const char* name) {
  auto* menu = Named(new QMenu(menuBar()), name);
  PlaceOnMenuBar(place, menu->menuAction());
  return menu;
}

QAction* MainWindow::AddMenuItem(MenuPlace place, const char* name) {
  return PlaceOnMenuBar(place, Named(new QAction(menuBar()), name));
}

QMenu* MainWindow::MenuAt(MenuPlace place) {
  const auto entry = menuPlaces_.find(place);
  return entry == menuPlaces_.end() ? nullptr : entry->second->menu();
}

QWidget* MainWindow::NoticeBar() {
  return notices_;
}

TextPanes MainWindow::Panes() const {
  return {reading_->ReadingPane(), prophecy_->ProphecyPane(), prophecy_->FulfilmentPane(),
          notes_->Editor(),        reading_->ParallelPane(),  commentary_->Pane()};
}

std::vector<QWidget*> MainWindow::StyledLists() const {
  return {reading_->List(), notes_->NoteList(), prophecy_->ProphecyList(), mail_->AddressList()};
}

void MainWindow::FillScreen() {
  // Without a window manager (a bare X server, a kiosk) "maximized" is only a
  // wish, so the window also takes the screen's size itself.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  showMaximized();
}

// ---------------------------------------------------------------------------
// Views

void MainWindow::LanguageChanged() {
  const auto line = [this](int n) -> const std::string& { return UiText(n); };
  ApplyLanguageRows(Panel1, kBackRow, line);
  ApplyLanguageRows(statusBar(), kStatusRows, line);
  for (int i = 0; i < 3; ++i) NameStatusPanel(i);
  qtTexts_->Apply(state_.Language.UiLanguage);
  for (View* view : views_) view->ApplyLanguage();
  notices_->ApplyLanguage();
  // A status text written since is the panel's own: it stays.
  for (auto said = saidStatus_.begin(); said != saidStatus_.end();) {
    if (StatusLabel(said->first)->text() != said->second.Shown) {
      said = saidStatus_.erase(said);
      continue;
    }
    SetStatusText(said->first, said->second.Say());
    said->second.Shown = StatusLabel(said->first)->text();
    ++said;
  }
}

void MainWindow::ShowNotice(Notice notice) {
  notices_->Show(std::move(notice));
}

void MainWindow::EditionChanged() {
  for (View* view : views_) view->ApplyEdition();
}

void MainWindow::ShowReadingView() {
  // Its notices wait for the first tick, which makes this the reader's window.
  if (!state_.Scripture.DataLoaded) RunLoader();
  if (!EnterReadingView(state_.Views)) return;
  dl29->setEnabled(false);
  for (const auto& [id, panel] : panels_) panel->setVisible(id == ViewId::Reading);
}

bool MainWindow::OpenOtherView(ViewId view) {
  // Its notices wait for the first tick, which makes this the reader's window.
  if (!state_.Scripture.DataLoaded) RunLoader();
  if (!EnterOtherView(state_.Views, OpenerOf(view),
                      {StatusText(StatusPanel::Summary), reading_->CopyEnabled()})) {
    return false;
  }
  for (const auto& [id, panel] : panels_) panel->setVisible(id == view);
  reading_->SetCopyEnabled(false);
  dl29->setEnabled(true);
  return true;
}

void MainWindow::ReturnToReadingView() {
  if (state_.Views.CurrentView != ViewId::Reading) {
    SetStatusText(StatusPanel::Summary, state_.Views.SavedStatusText);
    reading_->SetCopyEnabled(state_.Views.SavedCopyEnabled);
  }
  ShowReadingView();
}

void MainWindow::dl29Click() {
  ReturnToReadingView();
  reading_->ShowListTools();
}

QLabel* MainWindow::StatusLabel(StatusPanel panel) const {
  return statusPanels[static_cast<int>(panel) - 1];
}

void MainWindow::NameStatusPanel(int index) {
  const std::string& line = UiText(lang_line::kStatusPanelNames + index);
  const QString name = line.empty() ? U(kStatusPanelNames[index]) : ToQString(line);
  const QString shown = statusPanels[index]->text().trimmed();
  statusPanels[index]->setAccessibleName(shown.isEmpty() ? name : name + U(": ") + shown);
}

std::string MainWindow::StatusText(StatusPanel panel) const {
  return FromQString(StatusLabel(panel)->text());
}

void MainWindow::SetStatusText(StatusPanel panel, const std::string& text,
                               const std::string& hint) {
  QLabel* label = StatusLabel(panel);
  QString shown = ToQString(text);
  // A dictionary entry is as long as it is: the panel shows what fits.
  if (panel == StatusPanel::Dictionary) {
    shown = label->fontMetrics().elidedText(shown, Qt::ElideRight, label->width() - 6);
  }
  label->setText(shown);
  NameStatusPanel(static_cast<int>(panel) - 1);
  if (!hint.empty()) {
    label->setToolTip(Qt::convertFromPlainText(ToQString(hint), Qt::WhiteSpacePre));
  }
}

void MainWindow::SayStatusText(StatusPanel panel, std::function<std::string()> say) {
  SetStatusText(panel, say());
  saidStatus_[panel] = {std::move(say), StatusLabel(panel)->text()};
}

void MainWindow::OnStatusPanelClick(StatusPanel panel, std::function<void()> action) {
  QLabel* label = StatusLabel(panel);
  if (!statusClicks_.contains(label)) label->installEventFilter(this);
  statusClicks_[label] = std::move(action);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto click = statusClicks_.find(watched);
    if (click != statusClicks_.end()) RunGuarded(click->second);
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Window events

void MainWindow::closeEvent(QCloseEvent* event) {
  for (View* view : views_) {
    if (!view->ConfirmClose()) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // memo1, RichEdit1 and the prophecy panes take the width beside their lists
  // through their layouts, the status panels a third each through theirs. The
  // tool strip's second row needs the form's width; narrower, its right block
  // goes under the slot row.
  const bool narrow = width() < kRightBlockRight;
  Panel1->setFixedHeight(narrow ? kToolStripHeight + kToolRowHeight : kToolStripHeight);
  const QPoint shift =
      narrow ? QPoint(kNarrowBlockLeft - kRightBlockLeft, kToolRowHeight) : QPoint();
  for (const auto& [control, formPosition] : rightBlock_) {
    if (control) control->move(formPosition + shift);
  }
}

}  // namespace lumeira
