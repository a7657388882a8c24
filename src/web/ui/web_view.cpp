#include "web/ui/web_view.h"

#include <tuple>

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/message_language.h"
#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "web/address_history.h"
#include "web/address_rule.h"
#include "web/http_transport.h"
#include "web/mirror_table.h"
#include "web/ui/web_browser.h"
#include "web/web_panel.h"

namespace lumeira {

namespace {

constexpr LanguageRow kMenuRows[] = {
    {lang_line::kHelpMenu, "ajudap", TextTarget::Caption, "&Ajuda"}};
constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kAddressLabel, "Label2", TextTarget::Caption, "Endereço"},
    {lang_line::kGoButton, "dlb", TextTarget::Caption, "Ir"},
    {lang_line::kBrowserBackHint, "browser_v", TextTarget::Hint, "Voltar"},
    {lang_line::kBrowserForwardHint, "browser_a", TextTarget::Hint, "Avançar"},
};

constexpr const char* kLinkItems[kLinkItemCount] = {"Link11", "Link21", "Link31", "link41"};

// What the browser is given for an address the rule let through: a program
// page as a local file, a web address parsed as it stands (its scheme written
// out by the rule, so nothing guesses it again).
QUrl ToUrl(const CheckedAddress& checked) {
  if (checked.Kind == AddressKind::ProgramPage) {
    QUrl url = QUrl::fromLocalFile(ToQString(checked.Path));
    if (!checked.Fragment.empty()) url.setFragment(ToQString(checked.Fragment));
    return url;
  }
  const QUrl url(ToQString(checked.Address));
  const SchemeRule rule = RuleForScheme(url.scheme().toStdString());
  return url.isValid() && rule == SchemeRule::Web ? url : QUrl();
}

// The engine's side of the rule, asked for every page it is about to go to
// (links and scripts inside pages too): web addresses, the program's pages,
// the blank page it starts with.
bool MayBrowse(const QUrl& url, const QString& pagesFolder) {
  switch (RuleForScheme(url.scheme().toStdString())) {
    case SchemeRule::Web:
      return true;
    case SchemeRule::LocalFile: {
      if (url.hasQuery() || !(url.host().isEmpty() || url.host() == "localhost")) return false;
      const QString path = url.toLocalFile();
      return std::any_of(
          kProgramPageNames.begin(), kProgramPageNames.end(), [&](std::string_view name) {
            return path == pagesFolder + QString::fromLatin1(name.data(), name.size());
          });
    }
    case SchemeRule::Blank:
      return url.toString() == "about:blank";
    case SchemeRule::Refused:
      break;
  }
  return false;
}

// An address as a refusal shows it: long ones cut in the middle.
std::string Shown(const std::string& address) {
  constexpr std::size_t kShown = 120;
  if (address.size() <= kShown) return address;
  return address.substr(0, kShown / 2) + "..." + address.substr(address.size() - kShown / 2);
}

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keys typed while the list is open that belong to the text, not to the list.
bool BelongsToText(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return !key->text().isEmpty() && key->text().at(0).isPrint();
  }
}

}  // namespace

WebView::WebView(ViewHost& host, WebPanelState& web, QWidget* parent)
    : View(host, parent), web_(web) {
  setObjectName("Panel6");
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  auto* Panel7 = ColouredPanel("Panel7", kSkyBlue, this);
  auto* bar = new QHBoxLayout(Panel7);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addWidget(Named(new QLabel(Panel7), "Label2"));
  ComboBox1 = Named(new QComboBox(Panel7), "ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setCompleter(nullptr);  // the box offers its list, it never completes
  ComboBox1->setMaxVisibleItems(20);
  // The box keeps its size whatever it holds: an address of thousands of
  // characters must not widen the window (items are cut in the middle).
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboBox1->setMinimumContentsLength(20);
  ComboBox1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ComboBox1->view()->setTextElideMode(Qt::ElideMiddle);
  bar->addWidget(ComboBox1, 1);
  auto* dlb = Named(new QPushButton(Panel7), "dlb");
  bar->addWidget(dlb);
  auto* browser_v = IconButton("browser_v", QStyle::SP_ArrowBack, Panel7);
  auto* browser_a = IconButton("browser_a", QStyle::SP_ArrowForward, Panel7);
  bar->addWidget(browser_v);
  bar->addWidget(browser_a);
  CheckBox1 = Named(new QCheckBox(U("Off-Line"), Panel7), "CheckBox1");
  // Set by the panel when there is no connection; the reader cannot change it.
  CheckBox1->setEnabled(false);
  bar->addWidget(CheckBox1);
  ProgressBar4 = Named(new QProgressBar(Panel7), "ProgressBar4");
  ProgressBar4->setFixedWidth(120);
  ProgressBar4->setTextVisible(false);
  ProgressBar4->hide();
  bar->addWidget(ProgressBar4);
  column_->addWidget(Panel7);
  // WebBrowser1 takes this place the first time the panel is shown.
  placeholder_ = ColouredPanel("WebBrowser1Place", Qt::white, this);
  column_->addWidget(placeholder_, 1);
  ApplyLanguageRows(this, kLanguageRows);

  // The help menu: a page for each interface language.
  ajudap = host.AddMenu(MenuPlace::Help, "ajudap");
  ApplyLanguageRows(ajudap, kMenuRows);
  const std::tuple<const char*, const char*, const char*> helpItems[] = {
      {"Portugus1", "Português", kHelpPagePortuguese},
      {"English1", "English", kHelpPageEnglish},
      {"Spanish1", "Spanish", kHelpPageSpanish},
  };
  for (const auto& [name, caption, page] : helpItems) {
    auto* action = Named(new QAction(U(caption), ajudap), name);
    ajudap->addAction(action);
    GuardedConnect(action, &QAction::triggered, this, [this, page] { HelpClick(page); });
  }
  // The menu of the links the link list brings; hidden until it brings them.
  QMenu* Internet1 = host.AddMenu(MenuPlace::Internet, "Internet1");
  Internet1->setTitle(U("Internet"));
  GuardedConnect(Internet1, &QMenu::aboutToShow, this, &WebView::Internet1Click);
  webAusente = Named(new QAction(Internet1), "webAusente");
  webAusente->setEnabled(false);
  webAusente->setVisible(!WebBrowserInstalled());
  Internet1->addAction(webAusente);
  for (std::size_t i = 0; i < kLinkItemCount; ++i) {
    linkItems_[i] = Named(new QAction(QString("Link %1").arg(i + 1), Internet1), kLinkItems[i]);
    linkItems_[i]->setVisible(false);
    Internet1->addAction(linkItems_[i]);
    GuardedConnect(linkItems_[i], &QAction::triggered, this,
                   [this, i] { LinkClick(static_cast<int>(i)); });
  }
  GuardedConnect(dlb, &QPushButton::clicked, this, &WebView::dlbClick);
  GuardedConnect(browser_v, &QToolButton::clicked, this, &WebView::browser_vClick);
  GuardedConnect(browser_a, &QToolButton::clicked, this, &WebView::browser_aClick);
  GuardedConnect(CheckBox1, &QCheckBox::toggled, this, &WebView::CheckBox1Click);
  GuardedConnect(ComboBox1, &QComboBox::activated, this, &WebView::ComboBox1Select);
  // A keyboard's keys go to the box itself, which passes them to its text
  // field past any filter; keys sent to the text field (from the open list)
  // are looked at there.
  ComboBox1->installEventFilter(this);
  ComboBox1->lineEdit()->installEventFilter(this);
  ComboBox1->view()->installEventFilter(this);

  host.AddStartupStep(StartupStep::WaitingPage, [this] { ShowWaitingPage(); });
  host.AddStartupStep(StartupStep::LinkFetch, [this] { FetchAtStartUp(); });
}

WebView::~WebView() = default;

void WebView::ApplyLanguage() {
  const auto line = [this](int number) -> const std::string& { return Host().UiText(number); };
  ApplyLanguageRows(this, kLanguageRows, line);
  ApplyLanguageRows(ajudap, kMenuRows, line);
  webAusente->setText(ToQString(line(lang_line::kWebPanelMissing)));
}

bool WebView::SayWebPanelMissing() {
  if (WebBrowserInstalled()) return false;
  Notice notice;
  notice.Key = "sem_painel_web";
  notice.TextLine = lang_line::kWebPanelMissing;
  Host().ShowNotice(std::move(notice));
  return true;
}

// ---------------------------------------------------------------------------
// Menu items

void WebView::Internet1Click() {
  if (SayWebPanelMissing()) return;
  ShowWeb("");
  const bool connected = Host().HostPlatform().InternetConnected();
  const PanelOpening opening = PlanPanelOpening(web_, connected);
  if (opening.ShowOfflinePage) Open(Host().Paths().DataDir + kOfflinePage);
  if (opening.FetchList) StartLinkFetch();
  LoadHistory();
  if (opening.SetOfflineMark) CheckBox1->setChecked(true);
}

void WebView::LinkClick(int item) {
  ShowWeb(web_.Links[item].Address);
}

void WebView::HelpClick(const char* page) {
  if (SayWebPanelMissing()) {
    // The help pages open in the desktop's browser instead.
    Host().HostPlatform().OpenWithProgram(PagesFolder() + page);
    return;
  }
  Internet1Click();
  Open(PagesFolder() + page);
}

// ---------------------------------------------------------------------------
// The address bar

void WebView::dlbClick() {
  const QString text = ComboBox1->currentText();
  if (text.isEmpty()) return;
  if (Open(FromQString(text))) RecordOpenedAddress(Host().Paths().UserDataDir, FromQString(text));
}

// Enter opens what is typed. The list opens on its arrow or Alt+Down only: one
// that opened at every key took the Enter meant for the typed address.
void WebView::ComboBox1KeyDown(int key) {
  if (!IsEnter(key)) return;
  const QString text = ComboBox1->currentText();
  if (!text.isEmpty()) OpenTyped(text);
}

void WebView::ComboBox1Select(int index) {
  if (index < 0) return;
  const QString text = ComboBox1->itemText(index);
  ComboBox1->setEditText(text);
  OpenTyped(text);
}

void WebView::OpenTyped(const QString& text) {
  if (!Open(FromQString(text))) return;
  web_.LastSeenAddress = FromQString(BrowserAddress());
  RecordOpenedAddress(Host().Paths().UserDataDir, FromQString(text));
}

void WebView::browser_vClick() {
  if (WebBrowser1 == nullptr) return;
  NoteOtherNavigation(web_);
  WebBrowser1->Back();  // nothing to go back to: nothing happens
}

void WebView::browser_aClick() {
  if (WebBrowser1 == nullptr) return;
  NoteOtherNavigation(web_);
  WebBrowser1->Forward();
}

void WebView::CheckBox1Click() {
  web_.OfflineMark = CheckBox1->isChecked();
  if (WebBrowser1 != nullptr) WebBrowser1->SetOffline(web_.OfflineMark);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return View::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == ComboBox1 || watched == ComboBox1->lineEdit()) {
    const int code = key->key();
    if (IsEnter(code)) {
      // Taken here, so the box does not also treat it as choosing an entry.
      RunGuarded([this, code] { ComboBox1KeyDown(code); });
      return true;
    }
    return View::eventFilter(watched, event);
  }
  if (watched == ComboBox1->view() && BelongsToText(key)) {
    // While the list is open the reader goes on typing into the box.
    QCoreApplication::sendEvent(ComboBox1->lineEdit(), key);
    return true;
  }
  return View::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The browser

void WebView::WebBrowser1ProgressChange(int progress) {
  ProgressBar4->setMaximum(100);
  ProgressBar4->setValue(progress);
  ProgressBar4->show();
  const QString address = BrowserAddress();
  if (FromQString(address) != web_.LastSeenAddress) {
    ComboBox1->setEditText(address);
    web_.LastSeenAddress = FromQString(address);
  }
  if (progress == 100) ProgressBar4->hide();
}

void WebView::WebBrowser1DownloadComplete() {
  ProgressBar4->hide();
}

QString WebView::BrowserAddress() const {
  return WebBrowser1 == nullptr ? QString() : WebBrowser1->Url().toString();
}

void WebView::ShowWeb(const std::string& address) {
  Host().SetStatusText(StatusPanel::Summary, "");
  Host().OpenOtherView(ViewId::Web);
  EnsureBrowser();
  if (!address.empty() && Open(address)) ComboBox1->setEditText(ToQString(address));
}

void WebView::EnsureBrowser() {
  if (WebBrowser1 != nullptr) return;
  WebBrowserHooks hooks;
  hooks.OfflineStandIn = ToUrl(CheckAddress(PagesFolder() + kOfflinePage, PagesFolder()));
  hooks.MayOpen = [folder = ToQString(PagesFolder())](const QUrl& url) {
    return MayBrowse(url, folder);
  };
  hooks.MayLoad = [folder = ToQString(PagesFolder())](const QUrl& url) {
    return !url.isLocalFile() || url.toLocalFile().startsWith(folder);
  };
  hooks.Refused = [this](const QUrl& url) {
    RunGuarded([this, url] {
      Host().SayStatusText(StatusPanel::Summary,
                           [this, shown = Shown(FromQString(url.toString()))] {
                             return RefusalText(lang_line::kWebAddressRefused) + " " + shown;
                           });
    });
  };
  hooks.NewWindowRefused = [this](const QUrl& url) {
    RunGuarded([this, url] { TellRefused(lang_line::kWebNewWindowRefused, url); });
  };
  hooks.DownloadRefused = [this](const QUrl& url) {
    RunGuarded([this, url] { TellRefused(lang_line::kWebDownloadRefused, url); });
  };
  hooks.OpenableOffline = [](const QUrl& url) {
    return OpenableOffline(url.toString().toStdString());
  };
  hooks.LoadProgress = [this](int percent) {
    RunGuarded([this, percent] { WebBrowser1ProgressChange(percent); });
  };
  hooks.LoadFinished = [this] { RunGuarded([this] { WebBrowser1DownloadComplete(); }); };
  WebBrowser1 = MakeWebBrowser(std::move(hooks), this);
  WebBrowser1->SetOffline(CheckBox1->isChecked());
  // The layout hands back the item that held the placeholder: it is ours.
  delete column_->replaceWidget(placeholder_, WebBrowser1->Widget());
  delete placeholder_;
  placeholder_ = nullptr;
  if (!due_.isEmpty()) WebBrowser1->SetUrl(due_);
  due_.clear();
}

bool WebView::Open(const std::string& address) {
  const CheckedAddress checked = CheckAddress(address, PagesFolder());
  const QUrl url = ToUrl(checked);
  if (url.isEmpty()) {
    const int line = checked.Kind == AddressKind::TooLong ? lang_line::kWebAddressTooLong
                                                          : lang_line::kWebAddressRefused;
    Host().HostPlatform().ShowMessage(RefusalText(line) + "\r\n\r\n" + Shown(address));
    return false;
  }
  NoteOtherNavigation(web_);
  Navigate(url);
  return true;
}

void WebView::TellRefused(int line, const QUrl& url) {
  Host().SetStatusText(StatusPanel::Summary,
                       Host().UiText(line) + " " + Shown(FromQString(url.toString())));
}

std::string WebView::RefusalText(int line) const {
  const std::string& text = Host().UiText(line);
  if (!text.empty()) return text;
  // A language file of an older copy lacks the line: still say why.
  return line == lang_line::kWebAddressTooLong
             ? Say("Endereço longo demais", "Address too long", "Dirección demasiado larga")
             : Say("Endereço recusado", "Address refused", "Dirección rechazada");
}

std::string WebView::PagesFolder() const {
  return Host().Paths().DataDir;
}

void WebView::Navigate(const QUrl& url) {
  if (WebBrowser1 != nullptr) {
    WebBrowser1->SetUrl(url);
  } else {
    due_ = url;
  }
}

// ---------------------------------------------------------------------------
// The link list

void WebView::ShowWaitingPage() {
  Navigate(ToUrl(CheckAddress(PagesFolder() + kWaitingPage, PagesFolder())));
}

void WebView::FetchAtStartUp() {
  // The window stays with the reader: the list comes in beside it, and the
  // panel shows its pages the first time it is opened.
  if (!PlanPanelOpening(web_, true).FetchList) return;
  StartLinkFetch();
  LoadHistory();
}

void WebView::StartLinkFetch() {
  MirrorTable mirrors = ReadMirrorTable(Host().Paths().DataDir);
  ShowWaitingPage();
  BeginLinkFetch(web_, Host().Paths().DataDir);
  // The mirrors are asked beside the window; a window closing meanwhile cuts
  // the fetch short and never waits for it.
  fetch_ = std::make_unique<BackgroundJob<LinkFetchResult>>(this);
  fetch_->OnFinished([this](LinkFetchResult& result) { LinkFetchDone(result); });
  fetch_->Start([mirrors = std::move(mirrors)](JobControl<int>& control) {
    // The agent names the program, as its file is called.
    CurlLinkTransport transport("lumeira", HttpTimeouts{}, control.CancelToken());
    return FetchLinkList(mirrors, transport);
  });
}

void WebView::LinkFetchDone(const LinkFetchResult& result) {
  // A search that lets events through holds every handler back; the list
  // waits for it rather than being lost.
  if (BusyScope::Busy()) {
    QTimer::singleShot(100, this, [this, result] { LinkFetchDone(result); });
    return;
  }
  fetch_.reset();
  RunGuarded([this, &result] {
    const bool pageShownOrDue = !ComboBox1->currentText().isEmpty() || !due_.isEmpty() ||
                                (WebBrowser1 != nullptr && !WebBrowser1->Url().isEmpty());
    const auto pages = FinishLinkFetch(web_, result, pageShownOrDue, Host().Paths().DataDir);
    ShowLinkItems();
    for (const std::string& page : pages) {
      const QUrl url = ToUrl(CheckAddress(page, PagesFolder()));
      if (!url.isEmpty()) Navigate(url);
    }
  });
}

void WebView::ShowLinkItems() {
  for (std::size_t i = 0; i < kLinkItemCount; ++i) {
    if (linkItems_[i] == nullptr) continue;
    QString caption = ToQString(web_.Links[i].Caption);
    linkItems_[i]->setText(caption.replace('&', "&&"));
    if (web_.LinkItemsVisible) linkItems_[i]->setVisible(true);
  }
}

void WebView::LoadHistory() {
  std::vector<std::string> entries;
  for (int i = 0; i < ComboBox1->count(); ++i)
    entries.push_back(FromQString(ComboBox1->itemText(i)));
  const std::size_t before = entries.size();
  LoadAddressHistory(Host().Paths().UserDataDir, PagesFolder(), entries);
  if (entries.size() == before) return;
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) items.append(ToQString(entry));
  const QString text = ComboBox1->currentText();
  ComboBox1->clear();
  ComboBox1->addItems(items);  // one insertion, not one per entry
  ComboBox1->setEditText(text);
}

}  // namespace lumeira
