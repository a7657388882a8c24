#include "app/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/caption_clock.h"
#include "app/views.h"
#include "base/cp1252.h"
#include "i18n/language_lines.h"
#include "i18n/ui/flags_strip.h"
#include "importing/ui/import_view.h"
#include "mail/ui/mail_view.h"
#include "navigation/ui/bookmarks_menu.h"
#include "navigation/ui/history_strip.h"
#include "navigation/ui/reading_view.h"
#include "notes/ui/notes_view.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/loader.h"
#include "search/ui/find_command.h"
#include "search/ui/search_strip.h"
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

// The menus: lines 1..16 of the language file.
constexpr LanguageRow kMenuRows[] = {
    {1, "ajuda", TextTarget::Caption, "&Auto Ajuda"},
    {2, "ajudace", TextTarget::Caption, "Ajuda em Circunstâncias Especiais"},
    {3, "confrontando", TextTarget::Caption, "Confrontando Sentimentos que Pertubam"},
    {4, "plano", TextTarget::Caption, "&O Plano de Deus Para o Homem"},
    {5, "textos", TextTarget::Caption, "&Textos Famosos da Bíblia"},
    {6, "comeco", TextTarget::Caption, "O Começo"},
    {7, "pessoas", TextTarget::Caption, "Pessoas de Grande Fé no Antigo Testamento"},
    {8, "vida", TextTarget::Caption, "A Vida de Jesus"},
    {9, "ressurreicao", TextTarget::Caption, "A Morte e Ressurreição de Jesus"},
    {10, "milagres", TextTarget::Caption, "Milagres e Curas Realizados Por Jesus"},
    {11, "historias", TextTarget::Caption, "Outras Histórias do Novo Testamento"},
    {12, "hinos", TextTarget::Caption, "Hinos da Bíblia"},
    {14, "prof", TextTarget::Caption, "&Profecías"},
    {15, "editor", TextTarget::Caption, "&Anotacões"},
    {16, "ajudap", TextTarget::Caption, "&Ajuda"},
};
constexpr LanguageRow kBackRow[] = {{37, "dl29", TextTarget::Hint, "Voltar"}};

constexpr const char* kMenus[] = {"ajuda", "textos", "ajudap", "Internet1"};
constexpr const char* kMenuItems[] = {"plano", "prof", "editor"};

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
  BuildMenus();
  BuildToolStrip(central);
  column->addWidget(Panel1);
  BuildStatusBar();

  // The views. The strips lie on the tool strip; the five views share the
  // client area below it, one in front at a time. The reading view hears of
  // a language or edition switch last.
  auto* reading =
      new ReadingView(*this, state_.Navigation, state_.Scripture, state_.Search, central);
  AddView(
      new SearchStrip(*this, state_.Search, state_.Scripture, state_.Language, *reading, Panel1),
      nullptr);
  auto* flags = new FlagsStrip(*this, state_.Language, state_.Scripture, Panel1);
  AddView(flags, nullptr);
  importer_ = new ImportView(
      *this, [flags](Edition edition, bool open) { flags->EditionImported(edition, open); },
      central);
  AddView(importer_, nullptr);
  flags->SetMissingFirstEditionOffer([this] { importer_->OfferImportForMissingEdition(); });
  AddView(new FindCommand(*this, state_.Search.Find, central), nullptr);
  panels_[ViewId::Reading] = reading;
  AddView(new StudyAids(*this, state_.Study, state_.Scripture, state_.Language, *reading, central),
          nullptr);
  AddView(new HistoryStrip(*this, state_.Navigation, state_.Scripture, *reading), nullptr);
  AddView(new BookmarksMenu(*this, state_.Navigation, state_.Scripture, state_.Language, *reading,
                            central),
          nullptr);
  panels_[ViewId::Prophecy] =
      new ProphecyView(*this, state_.Navigation, state_.Scripture, state_.Search, central);
  panels_[ViewId::Notes] = new NotesView(*this, state_.Notes, central);
  panels_[ViewId::Web] = new WebView(*this, state_.Web, central);
  panels_[ViewId::Mail] = new MailView(*this, state_.Mail, central);
  for (ViewId id : {ViewId::Prophecy, ViewId::Notes, ViewId::Web, ViewId::Mail, ViewId::Reading}) {
    AddView(panels_[id], central);
  }
  reading_ = reading;
  dl29->raise();
  // What the views put right of the slot row (the envelope, the flags, the back
  // button) moves as one block onto a row of its own in a narrow window.
  for (QWidget* child : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->x() >= kRightBlockLeft) rightBlock_.push_back({child, child->pos()});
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
    palette.setColor(QPalette::WindowText, kNavy);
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
  palette.setColor(QPalette::Window, kSplashColour);
  setPalette(palette);
  setWindowFlag(Qt::FramelessWindowHint, true);
  if (screen) setGeometry(screen->availableGeometry());
}

void MainWindow::BuildToolStrip(QWidget* central) {
  Panel1 = ColouredPanel("Panel1", kSkyBlue, central);
  Panel1->setFixedHeight(kToolStripHeight);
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
  bar->hide();
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  auto menu = [&](const char* name) { return Named(bar->addMenu(QString()), name); };
  auto item = [&](QWidget* owner, const char* name) {
    auto* action = Named(new QAction(owner), name);
    owner->addAction(action);
    return action;
  };
  QMenu* ajuda = menu("ajuda");
  item(ajuda, "ajudace");
  item(ajuda, "confrontando");
  item(bar, "plano");
  QMenu* textos = menu("textos");
  for (const char* name : {"comeco", "pessoas", "vida", "ressurreicao", "milagres"}) {
    item(textos, name);
  }
  textos->addSeparator();
  item(textos, "historias");
  item(textos, "hinos");
  item(bar, "prof");
  item(bar, "editor");
  QMenu* ajudap = menu("ajudap");
  item(ajudap, "Portugus1")->setText(U("Português"));
  item(ajudap, "English1")->setText(U("English"));
  item(ajudap, "Spanish1")->setText(U("Spanish"));
  QMenu* internet = menu("Internet1");
  internet->setTitle(U("Internet"));
  int link = 1;
  for (const char* name : {"Link11", "Link21", "Link31", "link41"}) {
    QAction* action = item(internet, name);
    action->setText(QString("Link %1").arg(link++));
    action->setVisible(false);
  }
  ApplyLanguageRows(bar, kMenuRows);
  // Hidden until the data are loaded.
  for (const char* name : kMenus) Menu(name)->menuAction()->setVisible(false);
  for (const char* name : kMenuItems) MenuAction(name)->setVisible(false);
}

QAction* MainWindow::MenuAction(const char* name) {
  return menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

QMenu* MainWindow::Menu(const char* name) {
  return menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
}

QWidget* MainWindow::Pane(const std::string& name) {
  for (const char* pane : {"memo1", "memo2", "memo3", "RichEdit1"}) {
    if (name == pane) return findChild<QWidget*>(QString::fromLatin1(pane));
  }
  return nullptr;
}

void MainWindow::FillScreen() {
  // Without a window manager (a bare X server, a kiosk) "maximized" is only a
  // wish, so the window also takes the screen's size itself.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  showMaximized();
}

// ---------------------------------------------------------------------------
// Start-up and the timer

void MainWindow::AddStartupStep(StartupStep step, std::function<void()> action) {
  steps_[step].push_back(std::move(action));
}

void MainWindow::RunSteps(StartupStep step) {
  for (const auto& action : steps_[step]) action();
}

void MainWindow::RunLoaderSteps(StartupStep step) {
  for (const auto& action : steps_[step]) {
    try {
      action();
    } catch (const std::exception& error) {
      startupNotices_.push_back(error.what());
    } catch (...) {
      startupNotices_.push_back("Unknown error");
    }
  }
}

void MainWindow::AddStartupNotice(const std::string& message) {
  startupNotices_.push_back(message);
  if (noticesShown_) ReportStartupNotices();
}

void MainWindow::timeupdate() {
  if (!startedUp_) {
    StartUp();
  } else {
    ClockTick();
  }
}

void MainWindow::StartUp() {
  Timer1->stop();
  Timer1->setInterval(1000);
  // A view opened before this tick has loaded the data already.
  if (!state_.Scripture.DataLoaded) RunLoader();
  // From here on the ticks keep the clock, even when a step below fails.
  startedUp_ = true;
  Label7->hide();
  Label8->hide();
  setWindowFlag(Qt::FramelessWindowHint, false);
  setGeometry(145, 134, 545, 398);
  Timer1->start();
  FillScreen();
  // Said once the window is the reader's window, not over the splash.
  noticesShown_ = true;
  ReportStartupNotices();

  RunSteps(StartupStep::LanguageAndEdition);
  RunSteps(StartupStep::EditionApplied);
  statusBar()->show();
  RunSteps(StartupStep::WaitingPage);
  RunSteps(StartupStep::ReadingList);
  if (!steps_[StartupStep::LinkFetch].empty() && platform_.InternetConnected()) {
    RunSteps(StartupStep::LinkFetch);
  }
}

void MainWindow::ClockTick() {
  setWindowTitle(ToQString(CaptionText(state_.Language.UiLanguage, platform_.Now())));
  // memo2 and memo3 are balanced by the prophecy view's layout on every resize,
  // so the tick has no heights to correct.
  if (state_.Views.CurrentView == ViewId::Reading) state_.Views.SavedStatusText = StatusText(3);
}

void MainWindow::RunLoader() {
  // Nothing here may stop the start-up: a splash left standing would be a
  // dead window. What fails is said once the window is the reader's.
  LoadReport loaded;
  try {
    loaded = LoadData(state_);
  } catch (const std::exception& error) {
    loaded.Messages.push_back(error.what());
    state_.Scripture.DataLoaded = true;  // the loader runs once, whatever it met
  }
  startupNotices_.insert(startupNotices_.end(), loaded.Messages.begin(), loaded.Messages.end());
  // Without their folder there are no saved searches to restore; the loader
  // has said so.
  if (loaded.SavedSearchesFolder) RunLoaderSteps(StartupStep::RestoreSavedSearches);
  ShowReadingView();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSkyBlue);
  setPalette(palette);
  state_.Navigation.ReferenceText = W("Salmos 1");
  Panel1->show();
  for (const char* name : kMenus) Menu(name)->menuAction()->setVisible(true);
  for (const char* name : kMenuItems) MenuAction(name)->setVisible(true);
  RunLoaderSteps(StartupStep::DisplayPreferences);
}

void MainWindow::ReportStartupNotices() {
  const std::vector<std::string> notices = std::move(startupNotices_);
  startupNotices_.clear();
  for (const std::string& notice : notices) platform_.ShowWarning(notice);
}

// ---------------------------------------------------------------------------
// Views

void MainWindow::LanguageChanged() {
  const auto line = [this](int n) -> const std::string& { return UiText(n); };
  ApplyLanguageRows(menuBar(), kMenuRows, line);
  ApplyLanguageRows(Panel1, kBackRow, line);
  for (View* view : views_) view->ApplyLanguage();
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
  if (!EnterOtherView(state_.Views, OpenerOf(view), {StatusText(3), reading_->CopyEnabled()})) {
    return false;
  }
  for (const auto& [id, panel] : panels_) panel->setVisible(id == view);
  reading_->SetCopyEnabled(false);
  dl29->setEnabled(true);
  return true;
}

void MainWindow::ReturnToReadingView() {
  if (state_.Views.CurrentView != ViewId::Reading) {
    SetStatusText(3, state_.Views.SavedStatusText);
    reading_->SetCopyEnabled(state_.Views.SavedCopyEnabled);
  }
  ShowReadingView();
}

void MainWindow::dl29Click() {
  ReturnToReadingView();
  reading_->ShowListTools();
}

std::string MainWindow::StatusText(int panel) const {
  return FromQString(statusPanels[panel - 1]->text());
}

void MainWindow::SetStatusText(int panel, const std::string& text) {
  statusPanels[panel - 1]->setText(ToQString(text));
}

// ---------------------------------------------------------------------------
// Window events

void MainWindow::closeEvent(QCloseEvent* event) {
  auto* notes = qobject_cast<QTextEdit*>(Pane("RichEdit1"));
  if (notes != nullptr && notes->document()->isModified() && !notes->toPlainText().isEmpty()) {
    const bool keepEditing = platform_.AskYesNo(UiText(lang_line::kUnsavedNotesQuestion));
    OpenOtherView(ViewId::Notes);
    if (keepEditing) {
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
