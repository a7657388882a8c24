#include "notes/ui/notes_view.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/file_io.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"

namespace lumeira {

namespace {

constexpr LanguageRow kLanguageRows[] = {
    {34, "dl26", TextTarget::Hint, "Localizar"},
    {41, "dl18", TextTarget::Hint, "Novo Documento"},
    {42, "dl14", TextTarget::Hint, "Salvar Para a Lista"},
    {43, "dl21", TextTarget::Hint, "Abre arquivo selecionado na lista"},
    {44, "dl15", TextTarget::Hint, "Excluir Arquivo selecionado na Lista"},
    {49, "Desfazer1", TextTarget::Caption, "&Desfazer        Ctrl-Z"},
    {50, "Recortar1", TextTarget::Caption, "Recotar  "},
    {51, "Copiar1", TextTarget::Caption, "Copiar"},
    {52, "Colar1", TextTarget::Caption, "Colar"},
    {53, "SelecionarTudo1", TextTarget::Caption, "Selecionar Tudo "},
    {54, "Fonte1", TextTarget::Caption, "Fonte"},
    {55, "CordeFundo1", TextTarget::Caption, "Cor de Fundo"},
    {56, "AbrirComWord1", TextTarget::Caption, "Abrir Com Word"},
    {57, "AbiriComBlocodeNotas1", TextTarget::Caption, "Abrir Com Bloco de Notas"},
};

}  // namespace

NotesView::NotesView(ViewHost& host, QWidget* parent) : View(host, parent) {
  setObjectName("Panel2");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* ToolBar1 = Named(new QToolBar(this), "ToolBar1");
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
  RichEdit1 = Named(new QTextEdit(this), "RichEdit1");
  ListBox2 = Named(new QListWidget(this), "ListBox2");
  ListBox2->setFixedWidth(181);
  body->addWidget(RichEdit1, 1);
  body->addWidget(ListBox2);
  column->addLayout(body, 1);

  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  for (const char* name : {"Desfazer1", "Recortar1", "Copiar1", "Colar1", "SelecionarTudo1",
                           "Fonte1", "CordeFundo1", "AbrirComWord1", "AbiriComBlocodeNotas1"}) {
    PopupMenu1->addAction(Named(new QAction(PopupMenu1), name));
  }
  ApplyLanguageRows(this, kLanguageRows);

  // The font and size boxes of the tool bar: every installed font, Arial
  // chosen when there is one.
  ComboBox2->addItems(QFontDatabase::families());
  ComboBox2->setCurrentIndex(
      ComboBox2->findText("Arial", Qt::MatchExactly | Qt::MatchCaseSensitive));
  ComboBox3->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                       "36", "48", "72"});
  ComboBox3->setCurrentIndex(0);
  CreateFolders(host.AppDir() + "Anotacoes_Biblia");

  GuardedConnect(host.MenuAction("editor"), &QAction::triggered, this, &NotesView::editorClick);
}

void NotesView::ApplyLanguage() {
  ApplyLanguageRows(this, kLanguageRows,
                    [this](int line) -> const std::string& { return Host().UiText(line); });
}

void NotesView::editorClick() {
  Host().OpenOtherView(ViewId::Notes);
}

}  // namespace lumeira
