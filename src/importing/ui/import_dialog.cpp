/*
 * Lets the reader import a Bible from a file, or a module from a SWORD repository. Listing
 * modules, importing a Bible and importing a study module all go through StartWork, which runs one
 * function on a background job and keeps a second in whenDone_ for the result. Progress comes back
 * through ShowShare and the end through WorkEnded, which frees the controls before passing the
 * result on. Closing the dialog drops a pending result by clearing whenDone_. modules_ holds the
 * last list read, and the tree shows the part of it that fits the language filter.
 */
#include "importing/ui/import_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

// For plain UTF-8 such as addresses, module names and error messages; the interface texts that
// Text() gives go through ToQString instead.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Creates the widgets, sets their first values, lays them out and only then connects them, so that
// the values set here call no slot. ApplyLanguage and ShowSourceKind at the end supply the texts
// and the enabled states.
ImportDialog::ImportDialog(Setup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
  setObjectName("ImportarBiblia");
  // Not modal: while a list is read or a module downloaded, the reader reads
  // and searches on; the old edition stays until the new one is whole.
  setModal(false);
  resize(760, 620);

  OrigemArquivo = Named(new QRadioButton(this), "OrigemArquivo");
  CaminhoArquivo = Named(new QLineEdit(this), "CaminhoArquivo");
  ProcurarArquivo = Named(new QPushButton(this), "ProcurarArquivo");
  OrigemRepositorio = Named(new QRadioButton(this), "OrigemRepositorio");
  EnderecoRepositorio = Named(new QComboBox(this), "EnderecoRepositorio");
  ListarModulos = Named(new QPushButton(this), "ListarModulos");
  IdiomaRotulo = Named(new QLabel(this), "IdiomaRotulo");
  IdiomaModulos = Named(new QComboBox(this), "IdiomaModulos");
  ListaModulos = Named(new QTreeWidget(this), "ListaModulos");
  EdicaoRotulo = Named(new QLabel(this), "EdicaoRotulo");
  EdicaoDestino = Named(new QComboBox(this), "EdicaoDestino");
  ProgressoImportacao = Named(new QProgressBar(this), "ProgressoImportacao");
  EstadoImportacao = Named(new QLabel(this), "EstadoImportacao");
  RelatorioImportacao = Named(new QPlainTextEdit(this), "RelatorioImportacao");
  Importar = Named(new QPushButton(this), "Importar");
  CancelarImportacao = Named(new QPushButton(this), "CancelarImportacao");
  FecharImportacao = Named(new QPushButton(this), "FecharImportacao");

  // Radio buttons with one parent exclude each other by default, so checking one clears the other
  // and the rest of the code needs to ask only OrigemArquivo.
  OrigemRepositorio->setChecked(true);
  EnderecoRepositorio->setEditable(true);
  EnderecoRepositorio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Recent addresses go in first, so the first of them is the one shown when the dialog opens.
  for (const std::string& url : ReadRecentRepositories(setup_.RecentRepositoriesPath)) {
    EnderecoRepositorio->addItem(FromUtf8(url));
  }
  for (const auto& repository : setup_.Repositories) {
    // An address already present as a recent one is not added twice; that entry then goes without
    // the tooltip naming the repository.
    if (EnderecoRepositorio->findText(FromUtf8(repository.Url)) >= 0) continue;
    EnderecoRepositorio->addItem(FromUtf8(repository.Url));
    EnderecoRepositorio->setItemData(EnderecoRepositorio->count() - 1, FromUtf8(repository.Name),
                                     Qt::ToolTipRole);
  }
  // Module, language, description and kind: the Bibles come first, then the
  // Strong's lexicons and the commentaries, each marked in the last column.
  ListaModulos->setColumnCount(4);
  ListaModulos->setRootIsDecorated(false);
  ListaModulos->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The description takes the spare width while the other columns fit their contents. The last
  // section's own stretching is turned off below, or the kind column would widen too.
  ListaModulos->header()->setSectionResizeMode(2, QHeaderView::Stretch);
  ListaModulos->header()->setStretchLastSection(false);
  // Placeholders that ApplyLanguage fills with names. Their order matters: item i stands for
  // edition number i + 1 in ImportarClick.
  for (int i = 0; i < 3; ++i) EdicaoDestino->addItem(QString());
  ProgressoImportacao->setRange(0, 100);
  ProgressoImportacao->setValue(0);
  RelatorioImportacao->setReadOnly(true);
  RelatorioImportacao->setLineWrapMode(QPlainTextEdit::NoWrap);
  EstadoImportacao->setWordWrap(true);
  CancelarImportacao->setEnabled(false);
  Importar->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(OrigemArquivo, 0, 0, 1, 3);
  grid->addWidget(CaminhoArquivo, 1, 0, 1, 2);
  grid->addWidget(ProcurarArquivo, 1, 2);
  grid->addWidget(OrigemRepositorio, 2, 0, 1, 3);
  grid->addWidget(EnderecoRepositorio, 3, 0, 1, 2);
  grid->addWidget(ListarModulos, 3, 2);
  auto* languageRow = new QHBoxLayout;
  languageRow->addWidget(IdiomaRotulo);
  languageRow->addWidget(IdiomaModulos);
  languageRow->addStretch(1);
  languageRow->addWidget(EdicaoRotulo);
  languageRow->addWidget(EdicaoDestino);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ProgressoImportacao, 1);
  buttons->addWidget(Importar);
  buttons->addWidget(CancelarImportacao);
  buttons->addWidget(FecharImportacao);
  // Made on the dialog itself, so it becomes its layout and takes over the grid and the two rows,
  // which were created without a parent.
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addLayout(languageRow);
  column->addWidget(ListaModulos, 2);
  column->addLayout(buttons);
  column->addWidget(EstadoImportacao);
  column->addWidget(RelatorioImportacao, 1);

  GuardedConnect(ProcurarArquivo, &QPushButton::clicked, this, &ImportDialog::ProcurarArquivoClick);
  GuardedConnect(ListarModulos, &QPushButton::clicked, this, &ImportDialog::ListarModulosClick);
  GuardedConnect(IdiomaModulos, &QComboBox::currentIndexChanged, this,
                 &ImportDialog::IdiomaModulosChange);
  GuardedConnect(Importar, &QPushButton::clicked, this, &ImportDialog::ImportarClick);
  GuardedConnect(CancelarImportacao, &QPushButton::clicked, this,
                 &ImportDialog::CancelarImportacaoClick);
  GuardedConnect(FecharImportacao, &QPushButton::clicked, this, [this] { close(); });
  // One connection serves both buttons, as picking the other one toggles this one off.
  GuardedConnect(OrigemArquivo, &QRadioButton::toggled, this, &ImportDialog::ShowSourceKind);
  // Typing a path or choosing a module says which way the reader means.
  GuardedConnect(CaminhoArquivo, &QLineEdit::textEdited, this,
                 [this] { OrigemArquivo->setChecked(true); });
  // The test keeps a cleared selection from moving the choice to the repository. ShowSourceKind is
  // called directly because toggled does not fire when the button was checked already, while the
  // kind of the selected row may have changed.
  GuardedConnect(ListaModulos, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!ListaModulos->selectedItems().isEmpty()) OrigemRepositorio->setChecked(true);
    ShowSourceKind();
  });
  ApplyLanguage();
  ShowSourceKind();
}

// A job still running is cancelled and let go: it stops at its next check on
// its own, and nothing of it reaches the dialog any more.
ImportDialog::~ImportDialog() = default;

// Can be run again at any time: it replaces texts in place and keeps rows, selection and chosen
// items. The status line and the report are not touched and stay in the language they were written
// in.
void ImportDialog::ApplyLanguage() {
  setWindowTitle(ToQString(Text(lang_line::kImportDialogTitle)));
  OrigemArquivo->setText(ToQString(Text(lang_line::kImportFromFile)));
  ProcurarArquivo->setText(ToQString(Text(lang_line::kImportBrowse)));
  OrigemRepositorio->setText(ToQString(Text(lang_line::kImportFromRepository)));
  ListarModulos->setText(ToQString(Text(lang_line::kImportListModules)));
  ListaModulos->setHeaderLabels({ToQString(Text(lang_line::kImportListHeaders)),
                                 ToQString(Text(lang_line::kImportListHeaders + 1)),
                                 ToQString(Text(lang_line::kImportListHeaders + 2)),
                                 ToQString(Text(lang_line::kImportKindHeader))});
  // Each row keeps its kind as a number under UserRole, so the word shown can be looked up again
  // without going back to modules_.
  for (int i = 0; i < ListaModulos->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = ListaModulos->topLevelItem(i);
    row->setText(3,
                 ToQString(Text(lang_line::kImportKindNames + row->data(3, Qt::UserRole).toInt())));
  }
  IdiomaRotulo->setText(ToQString(Text(lang_line::kImportLanguageLabel)));
  EdicaoRotulo->setText(ToQString(Text(lang_line::kImportEditionLabel)));
  for (int i = 0; i < 3; ++i) {
    EdicaoDestino->setItemText(i, ToQString(Text(lang_line::kImportEditionNames + i)));
  }
  Importar->setText(ToQString(Text(lang_line::kImportButton)));
  CancelarImportacao->setText(ToQString(Text(lang_line::kImportCancel)));
  FecharImportacao->setText(ToQString(Text(lang_line::kImportClose)));
  // Once a list has been read, the last item is the one for all languages. The items before it are
  // language codes, which need no translation; before the first list the box is empty.
  if (IdiomaModulos->count() > 0) {
    IdiomaModulos->setItemText(IdiomaModulos->count() - 1,
                               ToQString(Text(lang_line::kImportAllLanguages)));
  }
}

// Must be called after each change of source, selection or working state, as it derives the
// enabled states from all three.
void ImportDialog::ShowSourceKind() {
  const bool file = OrigemArquivo->isChecked();
  CaminhoArquivo->setEnabled(file || !Working());
  ProcurarArquivo->setEnabled(!Working());
  // A lexicon or a commentary goes where its kind belongs: no edition to choose.
  EdicaoDestino->setEnabled(!Working() && (file || SelectedKind() == OfferedKind::Bible));
}

OfferedKind ImportDialog::SelectedKind() const {
  const QTreeWidgetItem* row = ListaModulos->currentItem();
  // A row can be current without being selected. Without a selected row the answer is Bible, which
  // leaves the choice of edition open.
  if (row == nullptr || !row->isSelected()) return OfferedKind::Bible;
  return static_cast<OfferedKind>(row->data(3, Qt::UserRole).toInt());
}

void ImportDialog::ProcurarArquivoClick() {
  // No path given leaves both the field and the chosen source as they were. setText does not fire
  // textEdited, so the radio button has to be checked here.
  if (const auto path = setup_.HostPlatform->OpenFileDialog()) {
    CaminhoArquivo->setText(ToQString(*path));
    OrigemArquivo->setChecked(true);
  }
}

void ImportDialog::ListarModulosClick() {
  // Read here and copied into both functions below, because the first runs on the worker, where
  // widgets must not be touched.
  const std::string url = EnderecoRepositorio->currentText().trimmed().toStdString();
  OrigemRepositorio->setChecked(true);
  StartWork(
      Text(lang_line::kImportReadingList), false,
      [url](const ImportProgress& progress) {
        WorkDone listed;
        // A failure comes back inside Outcome, which the second function tests before it uses the
        // modules.
        listed.Modules = ListOfferedModules(url, progress, listed.Outcome);
        return listed;
      },
      [this, url](WorkDone& listed) {
        if (!listed.Outcome.Done) {
          // The list of another repository is not this one's.
          modules_.clear();
          ListaModulos->clear();
          EstadoImportacao->setText(listed.Outcome.Cancelled
                                        ? ToQString(Text(lang_line::kImportCancelled))
                                        : ToQString(Text(lang_line::kImportFailed)));
          RelatorioImportacao->setPlainText(FromUtf8(listed.Outcome.Error));
          return;
        }
        EstadoImportacao->clear();
        modules_ = std::move(listed.Modules);
        // Reached only after a list was read, so an address that failed is not remembered. With an
        // empty path nothing is stored.
        if (!setup_.RecentRepositoriesPath.empty()) {
          RememberRepository(setup_.RecentRepositoriesPath, url);
        }
        // Portuguese first; the filter starts on it when the repository has any.
        QSignalBlocker quiet(IdiomaModulos);
        // Signals are blocked while the box is refilled, as clearing it and adding the first item
        // would each rebuild the tree. That is why ShowModules is called by hand at the end.
        IdiomaModulos->clear();
        for (const std::string& language : LanguagesOf(modules_)) {
          IdiomaModulos->addItem(FromUtf8(language), FromUtf8(language));
        }
        // Its data is an empty string, which ShowModules passes on as an empty filter.
        IdiomaModulos->addItem(ToQString(Text(lang_line::kImportAllLanguages)), QString());
        // With "en" and "pt" listed, the item for "pt" is chosen; with "en" and "de" the search
        // gives -1 and the last item, all languages, is taken.
        IdiomaModulos->setCurrentIndex(IdiomaModulos->findData("pt") >= 0
                                           ? IdiomaModulos->findData("pt")
                                           : IdiomaModulos->count() - 1);
        ShowModules();
      });
}

void ImportDialog::IdiomaModulosChange() {
  ShowModules();
}

void ImportDialog::ShowModules() {
  const std::string filter = IdiomaModulos->currentData().toString().toStdString();
  // The tree is rebuilt from modules_ at each change of filter, so a selection made before is
  // lost.
  ListaModulos->clear();
  for (const OfferedModule& module : modules_) {
    if (!MatchesLanguage(module, filter)) continue;
    QString description = FromUtf8(module.Description);
    if (module.Locked) description = U("[precisa de chave - needs a key] ") + description;
    const int kind = static_cast<int>(module.Kind);
    auto* row = new QTreeWidgetItem(ListaModulos,
                                    {FromUtf8(module.Name), FromUtf8(module.Language), description,
                                     ToQString(Text(lang_line::kImportKindNames + kind))});
    // The name and the kind are stored as data, so that importing does not depend on the texts
    // shown in the columns.
    row->setData(0, Qt::UserRole, FromUtf8(module.Name));
    row->setData(3, Qt::UserRole, kind);
    if (module.Locked) {
      row->setToolTip(2, U("Módulo cifrado: o texto só se lê com a chave do editor - An enciphered "
                           "module: its text reads only with a key from its publisher"));
    }
  }
}

void ImportDialog::ImportarClick() {
  ImportRequest request;
  // Box positions 0 to 2 become edition numbers 1 to 3. The result is dereferenced unchecked,
  // which relies on EditionFromNumber knowing all three and on the box having a current item.
  request.Target = *EditionFromNumber(EdicaoDestino->currentIndex() + 1);
  request.AppDir = setup_.AppDir;
  OfferedKind kind = OfferedKind::Bible;
  if (OrigemArquivo->isChecked()) {
    // A path as the system spells it (UTF-8), not as the panes' texts.
    request.Source = CaminhoArquivo->text().trimmed().toStdString();
  } else if (QTreeWidgetItem* row = ListaModulos->currentItem();
             row != nullptr && row->isSelected()) {
    request.Source = row->data(0, Qt::UserRole).toString().toStdString();
    // Filled only on this branch: from here on an empty Repository means that Source is a path.
    request.Repository = EnderecoRepositorio->currentText().trimmed().toStdString();
    kind = SelectedKind();
  }
  // Catches an empty path as well as a repository without a selected row.
  if (request.Source.empty()) {
    setup_.HostPlatform->ShowMessage(Text(lang_line::kImportChooseSource));
    return;
  }
  // Copied out because the function for the end needs the edition after this method has returned;
  // the request is captured by value for the same reason.
  const Edition edition = request.Target;
  const bool download = !request.Repository.empty();
  // A study module replaces no edition, so its end only shows the outcome, without the question
  // whether to open the edition.
  if (kind != OfferedKind::Bible) {
    StartWork(
        Text(lang_line::kImportDownloading), true,
        [request](const ImportProgress& progress) {
          WorkDone imported;
          imported.Outcome = ImportStudyModule(request, progress);
          return imported;
        },
        [this](WorkDone& imported) { ShowOutcome(imported.Outcome); });
    return;
  }
  StartWork(
      Text(download ? lang_line::kImportDownloading : lang_line::kImportImporting), download,
      [request](const ImportProgress& progress) {
        WorkDone imported;
        imported.Outcome = ImportBible(request, progress);
        return imported;
      },
      [this, edition](WorkDone& imported) { ImportEnded(edition, imported.Outcome); });
}

void ImportDialog::ImportEnded(Edition edition, const ImportOutcome& outcome) {
  ShowOutcome(outcome);
  // After a failure or a cancel there is no new edition, so nobody is asked or told.
  if (!outcome.Done) return;
  const bool open = setup_.HostPlatform->AskYesNo(Text(lang_line::kImportOpenEditionQuestion));
  // Called whichever way the reader answers, with the answer as its second argument; the callback
  // may be unset.
  if (setup_.EditionImported) setup_.EditionImported(edition, open);
}

void ImportDialog::ShowOutcome(const ImportOutcome& outcome) {
  // The bar may still be in its busy state (0 to 0), where a value would not show, so the range
  // comes first.
  ProgressoImportacao->setRange(0, 100);
  ProgressoImportacao->setValue(outcome.Done ? 100 : 0);
  std::string report = outcome.Report;
  // Report "A" with error "B" gives two lines; an error alone is shown without an empty line
  // before it.
  if (!outcome.Error.empty()) report += (report.empty() ? "" : "\n") + outcome.Error;
  RelatorioImportacao->setPlainText(FromUtf8(report));
  const int status = outcome.Done        ? lang_line::kImportFinished
                     : outcome.Cancelled ? lang_line::kImportCancelled
                                         : lang_line::kImportFailed;
  EstadoImportacao->setText(ToQString(Text(status)));
}

// Runs work on a background job and returns at once; done gets the result later through WorkEnded.
// No other job may be running, since job_ and whenDone_ are overwritten; SetWorking keeps the
// buttons that lead here disabled meanwhile.
void ImportDialog::StartWork(const std::string& status, bool showsShare, Work work,
                             std::function<void(WorkDone&)> done) {
  whenDone_ = std::move(done);
  job_ = std::make_unique<BackgroundJob<WorkDone>>(this);
  // Both callbacks are in place before Start, so neither an early report nor a quick end is
  // missed.
  job_->OnProgress([this](const int& percent) { ShowShare(percent); });
  job_->OnFinished([this](WorkDone& result) { WorkEnded(result); });
  SetWorking(true);
  EstadoImportacao->setText(ToQString(status));
  RelatorioImportacao->clear();
  ProgressoImportacao->setRange(0, 0);  // busy until a share is known
  job_->Start([showsShare, work = std::move(work)](JobControl<int>& control) {
    ImportProgress progress;
    // This token is how job_->Cancel() reaches the running import.
    progress.Cancel = control.CancelToken();
    if (showsShare) {
      // The share downloaded; a repaint only when the shown percent changes.
      progress.Report = [&control, shown = -2](double share) mutable {
        // Shares of 0.424 and 0.428 both give 42, so the second is not sent. An unknown share
        // gives -1; shown starts at -2, a value no share yields, so the first report goes out even
        // when it is -1.
        const int percent = share < 0 ? -1 : static_cast<int>(share * 100);
        if (std::exchange(shown, percent) != percent) control.Report(percent);
      };
    }
    return work(progress);
  });
}

void ImportDialog::ShowShare(int percent) {
  if (percent < 0) {
    // QProgressBar shows a range of 0 to 0 as busy, without a percentage.
    ProgressoImportacao->setRange(0, 0);
  } else {
    ProgressoImportacao->setRange(0, 100);
    ProgressoImportacao->setValue(percent);
  }
}

void ImportDialog::WorkEnded(WorkDone& result) {
  // The job is let go before the controls come back, since SetWorking(false) leads to
  // ShowSourceKind, which asks Working().
  job_.reset();
  SetWorking(false);
  // Empty when the dialog was closed during the work: the controls are freed and the result is
  // dropped. It is moved out and cleared before the call, so that done may start new work and set
  // whenDone_ again.
  if (auto done = std::move(whenDone_)) {
    whenDone_ = nullptr;
    done(result);
  }
}

void ImportDialog::SetWorking(bool working) {
  // The list type is spelled out because the controls are of different classes. FecharImportacao
  // is left out on purpose, so the dialog can be closed during work.
  for (QWidget* control : std::initializer_list<QWidget*>{
           OrigemArquivo, CaminhoArquivo, ProcurarArquivo, OrigemRepositorio, EnderecoRepositorio,
           ListarModulos, IdiomaModulos, ListaModulos, EdicaoDestino, Importar}) {
    control->setEnabled(!working);
  }
  CancelarImportacao->setEnabled(working);
  if (!working) {
    // Ends the busy display even when no outcome is shown afterwards; ShowSourceKind then narrows
    // what the loop has just enabled.
    ProgressoImportacao->setRange(0, 100);
    ShowSourceKind();
  }
}

void ImportDialog::CancelarImportacaoClick() {
  // Only a request: the controls stay disabled until the job ends and WorkEnded runs. The button
  // is turned off, as asking once is enough.
  if (job_) job_->Cancel();
  CancelarImportacao->setEnabled(false);
  EstadoImportacao->setText(ToQString(Text(lang_line::kImportCancelling)));
}

void ImportDialog::closeEvent(QCloseEvent* event) {
  // Closing cancels the work and never waits for it: the worker ends at its
  // next check, and its end is taken in as any other (its result dropped).
  if (Working()) {
    job_->Cancel();
    whenDone_ = nullptr;
    CancelarImportacao->setEnabled(false);
    EstadoImportacao->setText(ToQString(Text(lang_line::kImportCancelled)));
  }
  // Passed on whether or not work was running, so a job does not hold the dialog open.
  QDialog::closeEvent(event);
}

}  // namespace lumeira
