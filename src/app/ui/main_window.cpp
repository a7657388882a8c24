#include "app/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/caption_clock.h"
#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "i18n/language_file.h"
#include "navigation/chapter_steps.h"
#include "navigation/inline_expansion.h"
#include "navigation/reference.h"
#include "platform/ui/text_codec.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"
#include "search/search_command.h"
#include "search/ui/scan_progress_bars.h"

namespace lumeira {

namespace {

// Windows colours of the form.
const QColor kSkyBlue(166, 202, 240);
const QColor kSplashColour(200, 250, 255);
const QColor kNavy(0, 0, 128);
const QColor kIndicatorGreen(0, 160, 0);

constexpr int kPsalmsIndex = 18;

// What a line of the language file sets: a caption or a hint of a control.
enum class Property { Caption, Hint };
struct LanguageRow {
  int Line;
  const char* Object;
  Property Target;
  const char* FormText;  // shown until a language file has been applied
};

// Lines 1..57 of the language file. Line 34 serves both find buttons.
constexpr LanguageRow kLanguageRows[] = {
    {1, "ajuda", Property::Caption, "&Auto Ajuda"},
    {2, "ajudace", Property::Caption, "Ajuda em Circunstâncias Especiais"},
    {3, "confrontando", Property::Caption, "Confrontando Sentimentos que Pertubam"},
    {4, "plano", Property::Caption, "&O Plano de Deus Para o Homem"},
    {5, "textos", Property::Caption, "&Textos Famosos da Bíblia"},
    {6, "comeco", Property::Caption, "O Começo"},
    {7, "pessoas", Property::Caption, "Pessoas de Grande Fé no Antigo Testamento"},
    {8, "vida", Property::Caption, "A Vida de Jesus"},
    {9, "ressurreicao", Property::Caption, "A Morte e Ressurreição de Jesus"},
    {10, "milagres", Property::Caption, "Milagres e Curas Realizados Por Jesus"},
    {11, "historias", Property::Caption, "Outras Histórias do Novo Testamento"},
    {12, "hinos", Property::Caption, "Hinos da Bíblia"},
    {14, "prof", Property::Caption, "&Profecías"},
    {15, "editor", Property::Caption, "&Anotacões"},
    {16, "ajudap", Property::Caption, "&Ajuda"},
    {17, "Label1", Property::Caption, "BUSCA"},
    {18, "Label1", Property::Hint, "Busca de Palavra ou Frase"},
    {19, "RadioButton1", Property::Caption, "V.T."},
    {20, "RadioButton1", Property::Hint, "Busca Velho Testamento"},
    {21, "RadioButton2", Property::Caption, "N.T."},
    {22, "RadioButton2", Property::Hint, "Busca Novo Testamento"},
    {23, "RadioButton3", Property::Caption, "V.N.T."},
    {24, "RadioButton3", Property::Hint, "Busca no Velho e Novo Testamento"},
    {25, "cb1", Property::Caption, "Exata"},
    {26, "cb1", Property::Hint, "Busca Tipo Exata"},
    {27, "cb2", Property::Caption, "Absoluta"},
    {28, "cb2", Property::Hint, "Busca Tipo Absoluta - Palavra Inteira"},
    {29, "cb3", Property::Caption, "Descatar Palavra"},
    {30, "cb3", Property::Hint, "Destaca Palavra em Letra Maiúscula"},
    {31, "cb4", Property::Caption, "Salvar em 0"},
    {34, "dl26", Property::Hint, "Localizar"},
    {34, "dl3", Property::Hint, "Localizar"},
    {35, "seta1", Property::Hint, "Anterior"},
    {36, "seta2", Property::Hint, "Próximo"},
    {37, "dl29", Property::Hint, "Voltar"},
    {38, "dl4", Property::Hint, "Selecionar e Copiar Todo o conteúdo da Lista"},
    {39, "dl5", Property::Hint, "Selecionar Fonte"},
    {40, "dl6", Property::Hint, "Selecionar Cor de Fundo"},
    {41, "dl18", Property::Hint, "Novo Documento"},
    {42, "dl14", Property::Hint, "Salvar Para a Lista"},
    {43, "dl21", Property::Hint, "Abre arquivo selecionado na lista"},
    {44, "dl15", Property::Hint, "Excluir Arquivo selecionado na Lista"},
    {45, "Label2", Property::Caption, "Endereço"},
    {46, "dlb", Property::Caption, "Ir"},
    {47, "browser_v", Property::Hint, "Voltar"},
    {48, "browser_a", Property::Hint, "Avançar"},
    {49, "Desfazer1", Property::Caption, "&Desfazer        Ctrl-Z"},
    {50, "Recortar1", Property::Caption, "Recotar  "},
    {51, "Copiar1", Property::Caption, "Copiar"},
    {52, "Colar1", Property::Caption, "Colar"},
    {53, "SelecionarTudo1", Property::Caption, "Selecionar Tudo "},
    {54, "Fonte1", Property::Caption, "Fonte"},
    {55, "CordeFundo1", Property::Caption, "Cor de Fundo"},
    {56, "AbrirComWord1", Property::Caption, "Abrir Com Word"},
    {57, "AbiriComBlocodeNotas1", Property::Caption, "Abrir Com Bloco de Notas"},
};

constexpr const char* kFlagFiles[6] = {"interface_pt.jpg", "interface_en.jpg", "interface_es.jpg",
                                       "edition_pt.jpg",   "edition_en.jpg",   "edition_es.jpg"};
constexpr const char* kFlagHints[6] = {
    "Interface - Português",      "Interface - English",
    "Interface - Spanish",        "Bible - Corrigida Fiel (ACF)",
    "Bible - King James Version", "Bible - Spanish Sagradas  Escrituras"};
constexpr const char* kLanguageBars[3] = {"mib", "mii", "mis"};
constexpr const char* kEditionBars[3] = {"mbb", "mbi", "mbs"};
constexpr int kFlagLefts[6] = {496, 528, 560, 624, 656, 688};
constexpr QSize kFlagSize(21, 14);

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

void SetCaption(QObject* object, const QString& text) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  }
}

void SetHint(QObject* object, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setToolTip(text);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setToolTip(text);
  }
}

template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

QWidget* ColouredPanel(const char* name, const QColor& colour, QWidget* parent) {
  auto* panel = Named(new QWidget(parent), name);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
  return panel;
}

QToolButton* IconButton(const char* name, QStyle::StandardPixmap icon, QWidget* parent) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(true);
  return button;
}

QFrame* IndicatorBar(const char* name, QWidget* parent) {
  auto* bar = Named(new QFrame(parent), name);
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, kIndicatorGreen);
  bar->setPalette(palette);
  return bar;
}

// Resets a flag on every way out of a handler, errors included.
struct FlagGuard {
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  bool& flag_;
};

}  // namespace

MainWindow::MainWindow(Platform& platform, std::string appDir, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  if (!appDir.empty() && appDir.back() != '/') appDir += '/';
  state_.AppDir = std::move(appDir);
  setObjectName("Form1");
  setWindowTitle(U("Bíblia Lumeira"));

  auto* central = Named(new QWidget(this), "Form1Client");
  setCentralWidget(central);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  BuildToolStrip(central);
  column->addWidget(Panel1);
  BuildReadingView();
  BuildProphecyView();
  BuildNotesView();
  BuildWebView();
  BuildMailView();
  for (QWidget* panel : {Panel4, Panel3, Panel2, Panel6, Panel9}) {
    column->addWidget(panel, 1);
    panel->hide();
  }
  BuildStatusBar();
  BuildMenus();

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

  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &MainWindow::timeupdate);

  FormCreate();
  Timer1->start();
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------
// Building the window

void MainWindow::BuildToolStrip(QWidget* central) {
  Panel1 = ColouredPanel("Panel1", kSkyBlue, central);
  Panel1->setFixedHeight(62);
  Panel1->hide();
  // The strip keeps the form's positions, which were laid out for a small font.
  QFont stripFont = Panel1->font();
  stripFont.setPixelSize(11);
  Panel1->setFont(stripFont);
  auto place = [](QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
  };

  // Search row.
  Label1 = Named(new QLabel(Panel1), "Label1");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  place(Label1, 6, 5, 54, 18);
  RadioButton1 = Named(new QRadioButton(Panel1), "RadioButton1");
  place(RadioButton1, 60, 4, 48, 20);
  RadioButton2 = Named(new QRadioButton(Panel1), "RadioButton2");
  place(RadioButton2, 108, 4, 48, 20);
  RadioButton3 = Named(new QRadioButton(Panel1), "RadioButton3");
  place(RadioButton3, 156, 4, 62, 20);
  RadioButton3->setChecked(true);
  cb1 = Named(new QCheckBox(Panel1), "cb1");
  place(cb1, 220, 4, 62, 20);
  cb2 = Named(new QCheckBox(Panel1), "cb2");
  place(cb2, 284, 4, 76, 20);
  cb3 = Named(new QCheckBox(Panel1), "cb3");
  place(cb3, 362, 4, 132, 20);
  Edit1 = Named(new QLineEdit(Panel1), "Edit1");
  place(Edit1, 496, 3, 209, 20);
  Edit1->setToolTip(U("Palavra ou Frase"));
  button1 = Named(new QPushButton(U("BUSCAR"), Panel1), "button1");
  place(button1, 724, 3, 64, 24);
  button1->setEnabled(false);

  // Slot row.
  cb4 = Named(new QCheckBox(Panel1), "cb4");
  place(cb4, 8, 37, 94, 20);
  constexpr int kSlotLefts[10] = {103, 136, 168, 200, 232, 264, 296, 328, 360, 392};
  for (int slot = 0; slot < 10; ++slot) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(QString("pes%1").arg(slot));
    button->setText(QString::number(slot));
    place(button, kSlotLefts[slot], 34, 25, 21);
    button->setEnabled(false);
    button->setToolTip(U("Vazio - Vacío - Empty"));
    pes.push_back(button);
  }
  SpeedButton1 = Named(new QToolButton(Panel1), "SpeedButton1");
  SpeedButton1->setText(U("✉"));
  QFont envelope = stripFont;
  envelope.setPixelSize(18);
  SpeedButton1->setFont(envelope);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setToolTip(U("Enviar Email"));
  place(SpeedButton1, 448, 30, 28, 26);
  connect(SpeedButton1, &QToolButton::clicked, this, &MainWindow::SpeedButton1Click);

  // Language and edition selectors.
  QFont small = font();
  small.setPixelSize(10);
  auto* rx1 = Named(new QLabel(U("Interface"), Panel1), "RxLabel1");
  rx1->setFont(small);
  place(rx1, 496, 29, 90, 11);
  auto* rx2 = Named(new QLabel(U("Biblia"), Panel1), "RxLabel2");
  rx2->setFont(small);
  place(rx2, 624, 29, 90, 11);
  for (int i = 0; i < 6; ++i) {
    auto* image = new QToolButton(Panel1);
    image->setObjectName(QString("Image%1").arg(i + 1));
    image->setToolTip(U(kFlagHints[i]));
    image->setAutoRaise(true);
    image->setIconSize(kFlagSize);
    image->setIcon(
        QIcon(QPixmap(QString::fromLocal8Bit(state_.AppDir.c_str()) + "flags/" + kFlagFiles[i])));
    place(image, kFlagLefts[i] - 2, 40, kFlagSize.width() + 4, kFlagSize.height() + 2);
    images.push_back(image);
  }
  connect(images[0], &QToolButton::clicked, this, &MainWindow::Image1Click);
  connect(images[1], &QToolButton::clicked, this, &MainWindow::Image2Click);
  connect(images[2], &QToolButton::clicked, this, &MainWindow::Image3Click);
  connect(images[3], &QToolButton::clicked, this, &MainWindow::Image4Click);
  connect(images[4], &QToolButton::clicked, this, &MainWindow::Image5Click);
  connect(images[5], &QToolButton::clicked, this, &MainWindow::Image6Click);
  for (int i = 0; i < 3; ++i) {
    languageBars.push_back(IndicatorBar(kLanguageBars[i], Panel1));
    place(languageBars.back(), kFlagLefts[i], 57, kFlagSize.width(), 3);
    editionBars.push_back(IndicatorBar(kEditionBars[i], Panel1));
    place(editionBars.back(), kFlagLefts[i + 3], 57, kFlagSize.width(), 3);
  }
  ShowLanguageIndicator(1);
  ShowEditionIndicator(1);

  dl29 = IconButton("dl29", QStyle::SP_ArrowBack, Panel1);
  place(dl29, 728, 32, 28, 26);
  connect(dl29, &QToolButton::clicked, this, &MainWindow::dl29Click);

  for (int bar = 0; bar < 3; ++bar) {
    auto* progress = new QProgressBar(Panel1);
    progress->setObjectName(QString("ProgressBar%1").arg(bar + 1));
    progress->setTextVisible(false);
    place(progress, 496 + bar * 72, 25, 68, 4);
    progress->hide();
    progressBars.push_back(progress);
  }

  connect(button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
  connect(Edit1, &QLineEdit::returnPressed, this, &MainWindow::HandleBoxRequest);
  connect(Edit1, &QLineEdit::textChanged, this, &MainWindow::Edit1Change);
  connect(RadioButton1, &QRadioButton::clicked, this, &MainWindow::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &MainWindow::RadioButton2Click);
  connect(RadioButton3, &QRadioButton::clicked, this, &MainWindow::RadioButton3Click);
  connect(cb1, &QCheckBox::clicked, this, &MainWindow::cb1Click);
  connect(cb2, &QCheckBox::clicked, this, &MainWindow::cb2Click);
  connect(cb3, &QCheckBox::clicked, this, &MainWindow::cb3Click);
  SetBold(RadioButton3, true);
}

void MainWindow::BuildReadingView() {
  Panel4 = Named(new QWidget(this), "Panel4");
  auto* column = new QVBoxLayout(Panel4);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* Panel5 = ColouredPanel("Panel5", kSkyBlue, Panel4);
  Panel5->setFixedHeight(32);
  auto* strip = new QHBoxLayout(Panel5);
  strip->setContentsMargins(4, 2, 4, 2);
  seta1 = Named(new QPushButton(U("Salmos 1"), Panel5), "seta1");
  seta1->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  livro_atual = Named(new QPushButton(U("Salmos 1/150"), Panel5), "livro_atual");
  QFont bold = livro_atual->font();
  bold.setBold(true);
  livro_atual->setFont(bold);
  livro_atual->setMinimumWidth(150);
  seta2 = Named(new QPushButton(U("Salmos 2"), Panel5), "seta2");
  seta2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  seta2->setLayoutDirection(Qt::RightToLeft);
  ComboBox4 = Named(new QComboBox(Panel5), "ComboBox4");
  ComboBox4->setMinimumWidth(170);
  ComboBox4->setMaxVisibleItems(25);
  strip->addWidget(seta1);
  strip->addWidget(livro_atual);
  strip->addWidget(seta2);
  strip->addSpacing(12);
  strip->addWidget(ComboBox4);
  strip->addStretch(1);

  auto* Panel8 = Named(new QWidget(Panel5), "Panel8");
  auto* tools = new QHBoxLayout(Panel8);
  tools->setContentsMargins(0, 0, 0, 0);
  tools->setSpacing(2);
  dl3 = IconButton("dl3", QStyle::SP_FileDialogContentsView, Panel8);
  dl4 = IconButton("dl4", QStyle::SP_DialogSaveButton, Panel8);
  dl4->setEnabled(false);
  dl5 = Named(new QToolButton(Panel8), "dl5");
  dl5->setText("F");
  dl5->setAutoRaise(true);
  dl6 = Named(new QToolButton(Panel8), "dl6");
  dl6->setAutoRaise(true);
  QPixmap swatch(16, 16);
  swatch.fill(Qt::white);
  {
    QPainter painter(&swatch);
    painter.fillRect(0, 0, 8, 8, QColor(200, 0, 0));
    painter.fillRect(8, 0, 8, 8, QColor(0, 150, 0));
    painter.fillRect(0, 8, 8, 8, QColor(0, 0, 200));
    painter.fillRect(8, 8, 8, 8, QColor(230, 200, 0));
  }
  dl6->setIcon(QIcon(swatch));
  for (QToolButton* button : {dl3, dl4, dl5, dl6}) tools->addWidget(button);
  strip->addWidget(Panel8);
  column->addWidget(Panel5);

  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  memo1 = Named(new QPlainTextEdit(Panel4), "memo1");
  QFont memoFont("Sans Serif");
  memoFont.setPixelSize(19);
  memo1->setFont(memoFont);
  memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ListBox1 = Named(new QListWidget(Panel4), "ListBox1");
  ListBox1->setFixedWidth(181);
  ListBox1->setFont(QFont("Arial"));
  ListBox1->setUniformItemSizes(true);  // tens of thousands of result rows
  body->addWidget(memo1, 1);
  body->addWidget(ListBox1);
  column->addLayout(body, 1);

  connect(seta1, &QPushButton::clicked, this, &MainWindow::seta1Click);
  connect(seta2, &QPushButton::clicked, this, &MainWindow::seta2Click);
  connect(livro_atual, &QPushButton::clicked, this, &MainWindow::livro_atualClick);
  connect(ComboBox4, &QComboBox::activated, this, &MainWindow::ComboBox4Select);
  connect(ListBox1, &QListWidget::itemClicked, this, &MainWindow::ListBox1Click);
  connect(memo1, &QPlainTextEdit::textChanged, this, &MainWindow::Memo1Change);
}

void MainWindow::BuildProphecyView() {
  Panel3 = Named(new QWidget(this), "Panel3");
  auto* row = new QHBoxLayout(Panel3);
  row->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout;
  QFont headingFont = font();
  headingFont.setPixelSize(24);
  Label5 = Named(new QLabel(Panel3), "Label5");
  Label5->setFont(headingFont);
  Label5->setFixedHeight(33);
  memo2 = Named(new QTextEdit(Panel3), "memo2");
  Label4 = Named(new QLabel(Panel3), "Label4");
  Label4->setFixedHeight(29);
  memo3 = Named(new QTextEdit(Panel3), "memo3");
  // The two panes share the height between the headings equally; the layout
  // keeps them so on every resize.
  column->addWidget(Label5);
  column->addWidget(memo2, 1);
  column->addWidget(Label4);
  column->addWidget(memo3, 1);
  ListBox3 = Named(new QListWidget(Panel3), "ListBox3");
  ListBox3->setFixedWidth(181);
  row->addLayout(column, 1);
  row->addWidget(ListBox3);
  connect(ListBox3, &QListWidget::itemClicked, this, &MainWindow::ListBox1Click);
  connect(memo2, &QTextEdit::textChanged, this, &MainWindow::RichEdit1Change);
  connect(memo3, &QTextEdit::textChanged, this, &MainWindow::RichEdit1Change);
}

void MainWindow::BuildNotesView() {
  Panel2 = Named(new QWidget(this), "Panel2");
  auto* column = new QVBoxLayout(Panel2);
  column->setContentsMargins(0, 0, 0, 0);
  auto* ToolBar1 = Named(new QToolBar(Panel2), "ToolBar1");
  ComboBox2 = Named(new QComboBox(ToolBar1), "ComboBox2");
  ComboBox3 = Named(new QComboBox(ToolBar1), "ComboBox3");
  ToolBar1->addWidget(ComboBox2);
  ToolBar1->addWidget(ComboBox3);
  constexpr const char* kStyleButtons[5] = {"B", "I", "U", "S", "A"};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString("ToolButton%1").arg(i + 1));
    button->setText(kStyleButtons[i]);
    ToolBar1->addWidget(button);
  }
  for (const char* name : {"ColorBox1", "ColorBox2"}) {
    ToolBar1->addWidget(Named(new QComboBox(ToolBar1), name));
  }
  for (const auto& [name, icon] :
       {std::pair{"dl18", QStyle::SP_FileIcon}, std::pair{"dl14", QStyle::SP_DialogSaveButton},
        std::pair{"dl21", QStyle::SP_DialogOpenButton}, std::pair{"dl15", QStyle::SP_TrashIcon},
        std::pair{"dl26", QStyle::SP_FileDialogContentsView}}) {
    ToolBar1->addWidget(IconButton(name, icon, ToolBar1));
  }
  column->addWidget(ToolBar1);
  auto* body = new QHBoxLayout;
  RichEdit1 = Named(new QTextEdit(Panel2), "RichEdit1");
  ListBox2 = Named(new QListWidget(Panel2), "ListBox2");
  ListBox2->setFixedWidth(181);
  body->addWidget(RichEdit1, 1);
  body->addWidget(ListBox2);
  column->addLayout(body, 1);
  connect(ListBox2, &QListWidget::itemClicked, this, &MainWindow::ListBox1Click);
  connect(RichEdit1, &QTextEdit::textChanged, this, &MainWindow::RichEdit1Change);
}

void MainWindow::BuildWebView() {
  Panel6 = Named(new QWidget(this), "Panel6");
  auto* column = new QVBoxLayout(Panel6);
  column->setContentsMargins(0, 0, 0, 0);
  auto* Panel7 = ColouredPanel("Panel7", kSkyBlue, Panel6);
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
  WebBrowser1 = ColouredPanel("WebBrowser1", Qt::white, Panel6);
  column->addWidget(WebBrowser1, 1);
}

void MainWindow::BuildMailView() {
  Panel9 = Named(new QWidget(this), "Panel9");
  auto* grid = new QGridLayout(Panel9);
  int row = 0;
  for (const char* name : {"dest", "ass", "snome", "semail", "slogin", "ssenha", "ssmtp"}) {
    grid->addWidget(Named(new QLabel(U(name), Panel9), (std::string("label_") + name).c_str()), row,
                    0);
    grid->addWidget(Named(new QLineEdit(Panel9), name), row, 1);
    ++row;
  }
  grid->addWidget(Named(new QTextEdit(Panel9), "texto"), row++, 0, 1, 2);
  grid->addWidget(Named(new QPlainTextEdit(Panel9), "Memo4"), row++, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Named(new QPushButton(U("enviar"), Panel9), "enviar"));
  for (int i = 2; i <= 12; ++i) {
    auto* button = new QPushButton(QString("Button%1").arg(i), Panel9);
    button->setObjectName(QString("Button%1").arg(i));
    buttons->addWidget(button);
  }
  buttons->addWidget(Named(new QLabel(Panel9), "Label15"));
  buttons->addStretch(1);
  grid->addLayout(buttons, 0, 2, row, 1);
  grid->addWidget(Named(new QListWidget(Panel9), "grupo"), 0, 3, row, 1);
  grid->addWidget(Named(new QListWidget(Panel9), "listbox4"), 0, 4, row, 1);
}

void MainWindow::BuildStatusBar() {
  auto* bar = Named(new QStatusBar(this), "StatusBar1");
  setStatusBar(bar);
  constexpr int kWidths[3] = {260, 260, 50};
  for (int i = 0; i < 3; ++i) {
    statusPanels[i] = new QLabel(bar);
    statusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
    statusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanels[i]->setMinimumWidth(kWidths[i]);
    bar->addWidget(statusPanels[i], i == 2 ? 1 : 0);
  }
  statusPanels[0]->setText(U("    Dicionário -->>"));
  bar->hide();
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  auto menu = [&](const char* name) {
    QMenu* m = Named(bar->addMenu(QString()), name);
    return m;
  };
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
  connect(item(bar, "prof"), &QAction::triggered, this, &MainWindow::profClick);
  connect(item(bar, "editor"), &QAction::triggered, this, &MainWindow::editorClick);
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
  connect(internet, &QMenu::aboutToShow, this, &MainWindow::Internet1Click);

  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  for (const char* name : {"Desfazer1", "Recortar1", "Copiar1", "Colar1", "SelecionarTudo1",
                           "Fonte1", "CordeFundo1", "AbrirComWord1", "AbiriComBlocodeNotas1"}) {
    item(PopupMenu1, name);
  }

  for (const LanguageRow& row : kLanguageRows) {
    QObject* target = findChild<QObject*>(QString::fromLatin1(row.Object));
    if (target == nullptr) continue;
    if (row.Target == Property::Caption) {
      SetCaption(target, U(row.FormText));
    } else {
      SetHint(target, U(row.FormText));
    }
  }
  for (QMenu* m : {ajuda, textos, ajudap, internet}) m->menuAction()->setVisible(false);
  for (const char* name : {"plano", "prof", "editor"}) {
    findChild<QAction*>(name)->setVisible(false);
  }
}

void MainWindow::FormCreate() {
  findChild<QMenu*>("ajuda")->menuAction()->setVisible(false);
  state_.Navigation.ShowReference = true;

  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(800, 600);
  int dx = 0;
  int dy = 0;
  if (screenSize.width() > 800) {
    dx = (screenSize.width() - 800) / 2;
    dy = (screenSize.height() - 600) / 2;
  }
  state_.Navigation.FreshReference = true;

  ComboBox2->addItems(QFontDatabase::families());
  ComboBox2->setCurrentIndex(
      ComboBox2->findText("Arial", Qt::MatchExactly | Qt::MatchCaseSensitive));
  ComboBox3->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                       "36", "48", "72"});
  ComboBox3->setCurrentIndex(0);
  state_.Navigation.ChapterCount = 150;

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSplashColour);
  setPalette(palette);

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
  Label7->move(dx + 280, dy + 80);
  Label8->move(dx + 60, dy + 170);

  CreateFolders(state_.AppDir + "Anotacoes_Biblia");
  setWindowFlag(Qt::FramelessWindowHint, true);
  if (screen) setGeometry(screen->availableGeometry());
}

void MainWindow::FillScreen() {
  // Without a window manager (a bare X server, a kiosk) "maximized" is only a
  // wish, so the window also takes the screen's size itself.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  showMaximized();
}

// ---------------------------------------------------------------------------
// Start-up and the timer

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
  ReportLoaderMessages();

  state_.Language.UiLanguage = ReadChoiceFile(state_.AppDir + "lang.txt");
  state_.Scripture.BibleEdition = StartEdition();
  ApplyLanguage();
  if (EditionAvailable(state_.Scripture, state_.AppDir, state_.Scripture.BibleEdition)) {
    ApplyEdition();
  } else {
    ApplyEditionTables();  // nothing to read: the loader has said which files are missing
  }
  state_.Views.ListMode = kBibleListMode;
  dl4->setEnabled(false);
  memo1->setFocus();
  statusBar()->show();
  ShowWaitingPage();
  ShowPlanReadingList();
  if (platform_.InternetConnected()) FetchLinkList();
}

int MainWindow::StartEdition() {
  const int stored = ReadChoiceFile(state_.AppDir + "langb.txt");
  if (EditionAvailable(state_.Scripture, state_.AppDir, stored)) return stored;
  // The loader has reported a missing edition 1; the others it never looks at.
  if (stored != 1) {
    platform_.ShowMessage(MissingDataFileMessage(state_.AppDir, EditionFileName(stored)));
  }
  // Open the first edition at hand without touching the stored choice, so the
  // reader's edition comes back by itself once its file is made.
  for (int edition = 1; edition <= 3; ++edition) {
    if (EditionAvailable(state_.Scripture, state_.AppDir, edition)) return edition;
  }
  return stored;
}

void MainWindow::ClockTick() {
  setWindowTitle(ToQString(CaptionText(state_.Language.UiLanguage, platform_.Now())));
  // memo2 and memo3 are balanced by the prophecy view's layout on every resize,
  // so the tick has no heights to correct.
  if (state_.Views.CurrentView == ViewId::Reading) state_.Views.SavedStatusText = StatusText(3);
}

void MainWindow::RunLoader() {
  const std::vector<std::string> messages = LoadData(state_);
  RestoreSavedSearches();
  ShowReadingView();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSkyBlue);
  setPalette(palette);
  state_.Navigation.ReferenceText = W("Salmos 1");
  Panel1->show();
  for (const char* name : {"ajuda", "textos", "ajudap", "Internet1"}) {
    findChild<QMenu*>(name)->menuAction()->setVisible(true);
  }
  for (const char* name : {"plano", "prof", "editor"}) {
    findChild<QAction*>(name)->setVisible(true);
  }
  ApplyDisplayPreferences();
  if (ListBox1->count() > 0) {
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    ListBox1->setCurrentRow(0);
  }
  loaderMessages_ = messages;
}

void MainWindow::ReportLoaderMessages() {
  const std::vector<std::string> messages = std::move(loaderMessages_);
  loaderMessages_.clear();
  ShowMessages(messages);
}

// Later parts of the program hook in here.
void MainWindow::RestoreSavedSearches() {}     // the ten slot buttons pes0..pes9
void MainWindow::ApplyDisplayPreferences() {}  // fonts and colours from the Font folder
void MainWindow::RefillProphecyRows() {}       // ListBox3: the 22 prophecies of the edition
void MainWindow::RebuildReadingLists() {}      // the ten topical reading lists
void MainWindow::ShowWaitingPage() {}          // WebBrowser1 on aguarde.htm
void MainWindow::ShowPlanReadingList() {}      // "O Plano de Deus Para o Homem" in ListBox1
void MainWindow::FetchLinkList() {}            // links.txt from the mirrors

// ---------------------------------------------------------------------------
// Views

void MainWindow::ShowOnly(QWidget* panel) {
  for (QWidget* view : {Panel4, Panel3, Panel2, Panel6, Panel9}) view->setVisible(view == panel);
}

void MainWindow::ShowReadingView() {
  if (!state_.Scripture.DataLoaded) {
    RunLoader();
    ReportLoaderMessages();
  }
  if (!EnterReadingView(state_.Views)) return;
  dl29->setEnabled(false);
  ShowOnly(Panel4);
}

void MainWindow::OpenOtherView(OtherView view, QWidget* panel) {
  if (!state_.Scripture.DataLoaded) {
    RunLoader();
    ReportLoaderMessages();
  }
  if (!EnterOtherView(state_.Views, view, {StatusText(3), dl4->isEnabled()})) return;
  ShowOnly(panel);
  dl4->setEnabled(false);
  dl29->setEnabled(true);
}

void MainWindow::dl29Click() {
  ShowReadingView();
  SetStatusText(3, state_.Views.SavedStatusText);
  dl4->setEnabled(state_.Views.SavedCopyEnabled);
  for (QToolButton* button : {dl4, dl5, dl6}) button->setVisible(true);
}

void MainWindow::profClick() {
  OpenOtherView(OtherView::Prophecy, Panel3);
}
void MainWindow::editorClick() {
  OpenOtherView(OtherView::Notes, Panel2);
}
void MainWindow::Internet1Click() {
  OpenOtherView(OtherView::Web, Panel6);
}
void MainWindow::SpeedButton1Click() {
  OpenOtherView(OtherView::Mail, Panel9);
}

std::string MainWindow::StatusText(int panel) const {
  return FromQString(statusPanels[panel - 1]->text());
}

void MainWindow::SetStatusText(int panel, const std::string& text) {
  statusPanels[panel - 1]->setText(ToQString(text));
}

// ---------------------------------------------------------------------------
// Interface language and edition

void MainWindow::ShowLanguageIndicator(int language) {
  for (int i = 0; i < 3; ++i) languageBars[i]->setVisible(i + 1 == language);
}

void MainWindow::ShowEditionIndicator(int edition) {
  for (int i = 0; i < 3; ++i) editionBars[i]->setVisible(i + 1 == edition);
}

void MainWindow::ApplyLanguage() {
  // Read first: a file that cannot be read leaves every text as it was.
  std::vector<std::string> lines =
      ReadLanguageFile(state_.AppDir + LanguageFileName(state_.Language.UiLanguage));
  ShowLanguageIndicator(state_.Language.UiLanguage);
  state_.Language.LanguageFile = std::move(lines);
  for (const LanguageRow& row : kLanguageRows) {
    QObject* target = findChild<QObject*>(QString::fromLatin1(row.Object));
    if (target == nullptr) continue;
    const QString text = ToQString(state_.Language.UiText(row.Line));
    if (row.Target == Property::Caption) {
      SetCaption(target, text);
    } else {
      SetHint(target, text);
    }
  }
}

void MainWindow::SwitchLanguage(int language) {
  if (state_.Language.UiLanguage == language) return;
  const int previous = state_.Language.UiLanguage;
  state_.Language.UiLanguage = language;
  try {
    ApplyLanguage();
  } catch (...) {
    state_.Language.UiLanguage = previous;
    throw;
  }
  WriteChoiceFile(state_.AppDir + "lang.txt", language);
  ShowLanguageIndicator(language);
}

void MainWindow::ApplyEditionTables() {
  const int edition = state_.Scripture.BibleEdition;
  ShowEditionIndicator(edition);
  state_.Scripture.Books = BookTablesFor(edition);
  RefillProphecyRows();
  RebuildReadingLists();
  ComboBox4->clear();
  for (const std::string& entry : BookListEntries(
           state_.Scripture.Books, state_.Language.UiText(69), state_.Language.UiText(70))) {
    ComboBox4->addItem(ToQString(entry));
  }
  ComboBox4->setCurrentIndex(kBookListPsalmsIndex);
  const std::string& psalms = state_.Scripture.Books.BookNames[kPsalmsIndex];
  livro_atual->setText(ToQString(psalms + " 1/150"));
  // The step buttons follow, so the strip never shows two editions' names.
  seta1->setText(ToQString(psalms + " 1"));
  seta2->setText(ToQString(psalms + " 2"));
  state_.Navigation.ChapterCount = 150;
  state_.Navigation.ReferenceText = psalms + " 1";
}

void MainWindow::ApplyEdition() {
  // The text comes first: an edition whose file is missing throws here, before
  // anything on screen has changed, and the reader stays on the edition they had.
  LoadEditionText(state_.Scripture, state_.AppDir, state_.Scripture.BibleEdition);
  ApplyEditionTables();
  if (state_.Scripture.BibleEdition == 2 || state_.Scripture.BibleEdition == 3) ShowReadingView();
  RunLookup();
}

void MainWindow::SwitchEdition(int edition) {
  if (state_.Scripture.BibleEdition == edition) return;
  const int previous = state_.Scripture.BibleEdition;
  state_.Scripture.BibleEdition = edition;
  try {
    ApplyEdition();
  } catch (...) {
    state_.Scripture.BibleEdition = previous;
    throw;
  }
  WriteChoiceFile(state_.AppDir + "langb.txt", edition);
  ShowEditionIndicator(edition);
  state_.Views.ListMode = kBibleListMode;
  dl4->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Reading

void MainWindow::ShowMessages(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) platform_.ShowMessage(message);
}

void MainWindow::SetMemoText(const std::string& text) {
  FlagGuard guard(settingMemoText_);
  memo1->setPlainText(ToPaneText(text));
}

void MainWindow::RunLookup() {
  const LookupOutcome outcome = LookupReference(state_.Navigation, state_.Scripture, state_.Search);
  if (state_.Navigation.ShowReference &&
      ((outcome.Found && state_.Navigation.ReadingViewRequested) ||
       state_.Views.CurrentView == ViewId::Reading)) {
    if (state_.Views.CurrentView != ViewId::Reading) {
      SetStatusText(3, state_.Views.SavedStatusText);
      dl4->setEnabled(state_.Views.SavedCopyEnabled);
    }
    ShowReadingView();
    state_.Navigation.ReadingViewRequested = false;
    if (outcome.Found) {
      const std::string heading = dl4->isEnabled() ? ShortenHeading(state_.Navigation.ReferenceText)
                                                   : state_.Navigation.ReferenceText;
      SetMemoText(PassageDisplayText(state_.Navigation, state_.Scripture.ScriptureText, heading));
      memo1->setFocus();
      QTextCursor cursor = memo1->textCursor();
      cursor.movePosition(QTextCursor::Start);
      memo1->setTextCursor(cursor);
      memo1->verticalScrollBar()->setValue(0);
      memo1->ensureCursorVisible();
    }
  }
  ShowMessages(outcome.Messages);
  for (QProgressBar* bar : progressBars) bar->hide();
}

void MainWindow::ApplyStep(const std::string& current, const std::string& previous,
                           const std::string& next) {
  livro_atual->setText(ToQString(current));
  seta1->setText(ToQString(previous));
  seta2->setText(ToQString(next));
}

void MainWindow::seta1Click() {
  const auto step =
      PreviousChapterStep(FromQString(livro_atual->text()), state_.Navigation.ChapterCount);
  if (!step) return;
  state_.Navigation.ReferenceText = step->Reference;
  RunLookup();
  ApplyStep(step->Current, step->Previous, step->Next);
}

void MainWindow::seta2Click() {
  const auto step =
      NextChapterStep(FromQString(livro_atual->text()), state_.Navigation.ChapterCount);
  if (!step) return;
  state_.Navigation.ReferenceText = step->Reference;
  RunLookup();
  ApplyStep(step->Current, step->Previous, step->Next);
}

void MainWindow::livro_atualClick() {
  state_.Navigation.ReferenceText = CurrentChapterReference(FromQString(livro_atual->text()));
  RunLookup();
}

void MainWindow::ComboBox4Select(int index) {
  const std::string entry = FromQString(ComboBox4->itemText(index));
  state_.Navigation.ReferenceText = entry;
  if (entry.size() > 1 && entry != " ") {
    OpenEntry();
    memo1->setFocus();
  }
}

void MainWindow::ListBox1Click() {
  QListWidget* list = nullptr;
  switch (state_.Views.CurrentView) {
    case ViewId::Reading:
      list = ListBox1;
      break;
    case ViewId::Prophecy:
      list = ListBox3;
      break;
    case ViewId::Notes:
      list = ListBox2;
      break;
    default:
      return;
  }
  const int row = list->currentRow();
  if (row < 0) throw LumeiraError("List index out of bounds (" + std::to_string(row) + ")");
  state_.Navigation.ReferenceText = FromQString(list->item(row)->text());
  OpenEntry();
}

void MainWindow::OpenEntry() {
  const EntryOpening opening =
      PlanOpenEntry(state_.Navigation, state_.Scripture.Books, state_.Views.CurrentView,
                    state_.Search.ListPrefixWidth);
  switch (opening.OpeningKind) {
    case EntryOpening::Kind::Nothing:
      return;
    case EntryOpening::Kind::Prophecy:
      return;  // the prophecy view shows its pair here
    case EntryOpening::Kind::Lookup:
      state_.Navigation.ReferenceText = opening.Text;
      RunLookup();
      return;
    case EntryOpening::Kind::OpenBook: {
      const BookOpening book =
          PlanOpenBook(state_.Navigation, state_.Scripture.Books, opening.Text);
      state_.Navigation.ReferenceText = book.Reference;
      RunLookup();
      state_.Navigation.ChapterCount = book.ChapterCount;
      ApplyStep(book.Current, book.Previous, book.Next);
      state_.Navigation.ReferenceText = book.Reference;
      return;
    }
  }
}

void MainWindow::ExpandInline(QWidget* pane) {
  if (expanding_ || settingMemoText_) return;
  QTextCursor cursor;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
    cursor = plain->textCursor();
  } else {
    cursor = static_cast<QTextEdit*>(pane)->textCursor();
  }
  const int caret = cursor.position();
  if (caret == 0) return;
  // Enough of the text before the caret for the longest reference that expands.
  QTextCursor before(cursor.document());
  before.setPosition(std::max(0, caret - 40));
  before.setPosition(caret, QTextCursor::KeepAnchor);
  const auto reference = BracketedReference(FromPaneText(before.selectedText()));
  if (!reference) return;

  FlagGuard guard(expanding_);
  std::vector<std::string> messages;
  const auto expansion =
      ExpandReference(state_.Navigation, state_.Scripture, state_.Search, *reference, &messages);
  if (expansion) {
    cursor.clearSelection();
    cursor.insertText(ToPaneText(*expansion));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) {
      plain->setTextCursor(cursor);
    } else {
      static_cast<QTextEdit*>(pane)->setTextCursor(cursor);
    }
  }
  ShowMessages(messages);
}

void MainWindow::Memo1Change() {
  ExpandInline(state_.Views.CurrentView == ViewId::Reading ? static_cast<QWidget*>(memo1)
                                                           : RichEdit1);
}

void MainWindow::RichEdit1Change() {
  if (expanding_) return;
  RichEdit1->document()->setModified(true);
  ExpandInline(RichEdit1);
}

// ---------------------------------------------------------------------------
// Search box

void MainWindow::Edit1Change() {
  state_.Navigation.FreshReference = true;
  button1->setEnabled(Edit1->text().size() >= 2);
}

void MainWindow::HandleBoxRequest() {
  state_.Navigation.FreshReference = true;
  state_.Navigation.ReadingViewRequested = true;
  const std::string boxText = FromQString(Edit1->text());
  const BoxRequest request = ParseBoxRequest(boxText);
  try {
    if (request.RequestKind == BoxRequest::Kind::Reference) {
      state_.Navigation.ReferenceText = request.Text;
      RunLookup();
    } else if (request.RequestKind == BoxRequest::Kind::Search) {
      RunBoxSearch(request.Text, boxText, platform_.Now().Second);
    }
  } catch (...) {
    state_.Navigation.ReadingViewRequested = false;
    throw;
  }
  state_.Navigation.ReadingViewRequested = false;
}

void MainWindow::RunBoxSearch(const std::string& query, const std::string& boxText,
                              int startSecond) {
  ScanProgressBars progress({progressBars[0], progressBars[1], progressBars[2]});
  const SearchOutcome outcome =
      RunSearch(state_.Search, state_.Scripture.ScriptureText, query, boxText, &progress);
  switch (outcome.SearchStatus) {
    case SearchOutcome::Status::Silent:
      return;
    case SearchOutcome::Status::TooManyWords:
      platform_.ShowMessage(outcome.Message);
      return;
    case SearchOutcome::Status::NotFound:
      platform_.ShowMessage(outcome.Message);
      dl4->setEnabled(false);
      CleanUpSearch(state_.Search, &progress);
      return;
    case SearchOutcome::Status::Found:
      break;
  }
  const SearchOutput output =
      BuildSearchOutput(state_.Search, state_.Language, outcome,
                        ElapsedSeconds(startSecond, platform_.Now().Second), &progress);
  state_.Search.SearchBuffer = output.ResultsText;
  ListBox1->clear();
  dl4->setEnabled(true);
  SetStatusText(3, output.StatusText);
  state_.Search.SearchTitle = output.SearchTitle;
  state_.Search.ListPrefixWidth = output.ListPrefixWidth;
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(output.Rows.size()));
  for (const std::string& row : output.Rows) rows.append(ToQString(row));
  ListBox1->addItems(rows);
  ShowReadingView();
  SetMemoText(output.ResultsText);
  memo1->setFocus();
  QTextCursor cursor = memo1->textCursor();
  cursor.movePosition(QTextCursor::Start);
  memo1->setTextCursor(cursor);
  memo1->ensureCursorVisible();
  if (cb4->isChecked()) SaveSlotFiles();
  CleanUpSearch(state_.Search, &progress);
}

void MainWindow::SetBold(QWidget* control, bool bold) {
  QFont font = control->font();
  font.setBold(bold);
  control->setFont(font);
}

void MainWindow::SelectScope(int scope) {
  state_.Search.Scan.SearchScope = scope;
  SetBold(RadioButton1, scope == 1);
  SetBold(RadioButton2, scope == 2);
  SetBold(RadioButton3, scope == 3);
}

// Every click toggles the flag, so flag and tick stay together as long as the
// box is only ever changed by the reader.
void MainWindow::cb1Click() {
  state_.Search.Scan.ExactMode = 1 - state_.Search.Scan.ExactMode;
  SetBold(cb1, state_.Search.Scan.ExactMode == 1);
}

void MainWindow::cb2Click() {
  state_.Search.Scan.WholeWordMode = 1 - state_.Search.Scan.WholeWordMode;
  SetBold(cb2, state_.Search.Scan.WholeWordMode == 1);
}

void MainWindow::cb3Click() {
  state_.Search.Scan.HighlightMode = 1 - state_.Search.Scan.HighlightMode;
  SetBold(cb3, state_.Search.Scan.HighlightMode == 1);
}

void MainWindow::SaveSlotFiles() {}  // the current save slot (pesN.txt ...)

// ---------------------------------------------------------------------------
// Window events

void MainWindow::closeEvent(QCloseEvent* event) {
  if (RichEdit1->document()->isModified() && !RichEdit1->toPlainText().isEmpty()) {
    const bool keepEditing = platform_.AskYesNo(state_.Language.UiText(61));
    editorClick();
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
  // through their layouts; the first two status panels share two thirds.
  const int width = frameGeometry().width();
  statusPanels[0]->setFixedWidth(width / 3);
  statusPanels[1]->setFixedWidth(width / 3);
}

}  // namespace lumeira
