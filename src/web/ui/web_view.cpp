#include "web/ui/web_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"

namespace lumeira {

namespace {

constexpr LanguageRow kLanguageRows[] = {
    {45, "Label2", TextTarget::Caption, "Endereço"},
    {46, "dlb", TextTarget::Caption, "Ir"},
    {47, "browser_v", TextTarget::Hint, "Voltar"},
    {48, "browser_a", TextTarget::Hint, "Avançar"},
};

}  // namespace

WebView::WebView(ViewHost& host, QWidget* parent) : View(host, parent) {
  setObjectName("Panel6");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* Panel7 = ColouredPanel("Panel7", kSkyBlue, this);
  auto* bar = new QHBoxLayout(Panel7);
  bar->setContentsMargins(4, 2, 4, 2);
  bar->addWidget(Named(new QLabel(Panel7), "Label2"));
  ComboBox1 = Named(new QComboBox(Panel7), "ComboBox1");
  ComboBox1->setEditable(true);
  bar->addWidget(ComboBox1, 1);
  bar->addWidget(Named(new QPushButton(Panel7), "dlb"));
  bar->addWidget(IconButton("browser_v", QStyle::SP_ArrowBack, Panel7));
  bar->addWidget(IconButton("browser_a", QStyle::SP_ArrowForward, Panel7));
  bar->addWidget(Named(new QCheckBox(U("Off-Line"), Panel7), "CheckBox1"));
  auto* progress = Named(new QProgressBar(Panel7), "ProgressBar4");
  progress->setFixedWidth(120);
  progress->setTextVisible(false);
  bar->addWidget(progress);
  column->addWidget(Panel7);
  // The embedded browser takes this place.
  WebBrowser1 = ColouredPanel("WebBrowser1", Qt::white, this);
  column->addWidget(WebBrowser1, 1);
  ApplyLanguageRows(this, kLanguageRows);

  GuardedConnect(host.Menu("Internet1"), &QMenu::aboutToShow, this, &WebView::Internet1Click);
}

void WebView::ApplyLanguage() {
  ApplyLanguageRows(this, kLanguageRows,
                    [this](int line) -> const std::string& { return Host().UiText(line); });
}

void WebView::Internet1Click() {
  Host().OpenOtherView(ViewId::Web);
}

}  // namespace lumeira
