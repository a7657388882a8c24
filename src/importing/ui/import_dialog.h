#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "importing/bible_import.h"
#include "platform/ui/background_job.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace lumeira {

class Platform;

// The dialog "Importar uma Bíblia": a source (a file or folder, or a module
// of a SWORD repository: a Bible, a Strong's lexicon or a commentary), the
// edition a Bible becomes (the others go where their kind belongs), and the
// import itself, which
// runs on a background job with a progress bar and Cancel and ends with the
// importer's report. Texts through `line` (the language file, Windows-1252).
class ImportDialog : public QDialog {
 public:
  struct Setup {
    Platform* HostPlatform = nullptr;
    std::string AppDir;
    std::vector<RepositoryEntry> Repositories;
    // The file of the addresses listed last (offered first).
    std::string RecentRepositoriesPath;
    std::function<const std::string&(int)> Line;
    // After a successful import: the edition and whether the reader wants it now.
    std::function<void(Edition, bool open)> EditionImported;
  };

  ImportDialog(Setup setup, QWidget* parent);
  ~ImportDialog() override;

  void ApplyLanguage();
  bool Working() const { return job_ != nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // ProcurarArquivo: the open-file dialog for the source file.
  void ProcurarArquivoClick();
  // ListarModulos: reads the repository's module list.
  void ListarModulosClick();
  // IdiomaModulos: shows the modules of the language chosen.
  void IdiomaModulosChange();
  // Importar: runs the import.
  void ImportarClick();
  // CancelarImportacao: asks the running work to stop.
  void CancelarImportacaoClick();

  // What a listing or an import hands back from its worker.
  struct WorkDone {
    ImportOutcome Outcome;
    std::vector<OfferedModule> Modules;  // of a listing
  };
  using Work = std::function<WorkDone(const ImportProgress&)>;

  void ShowModules();
  void ShowSourceKind();
  // Starts work on a background job (its Cancel and progress wired to the
  // dialog); done runs on this thread afterwards, unless the dialog was
  // closed meanwhile.
  void StartWork(const std::string& status, bool showsShare, Work work,
                 std::function<void(WorkDone&)> done);
  void WorkEnded(WorkDone& result);
  void ShowShare(int percent);
  void ImportEnded(Edition edition, const ImportOutcome& outcome);
  // The report and the state line of a listing's or import's end.
  void ShowOutcome(const ImportOutcome& outcome);
  // The kind of the module chosen in the list (a Bible when none is).
  OfferedKind SelectedKind() const;
  void SetWorking(bool working);
  const std::string& Text(int line) const { return setup_.Line(line); }

  Setup setup_;
  std::vector<OfferedModule> modules_;
  std::unique_ptr<BackgroundJob<WorkDone>> job_;  // the listing or import running
  std::function<void(WorkDone&)> whenDone_;       // none once the dialog was closed

  QRadioButton* OrigemArquivo;
  QLineEdit* CaminhoArquivo;
  QPushButton* ProcurarArquivo;
  QRadioButton* OrigemRepositorio;
  QComboBox* EnderecoRepositorio;
  QPushButton* ListarModulos;
  QLabel* IdiomaRotulo;
  QComboBox* IdiomaModulos;
  QTreeWidget* ListaModulos;
  QLabel* EdicaoRotulo;
  QComboBox* EdicaoDestino;
  QProgressBar* ProgressoImportacao;
  QLabel* EstadoImportacao;
  QPlainTextEdit* RelatorioImportacao;
  QPushButton* Importar;
  QPushButton* CancelarImportacao;
  QPushButton* FecharImportacao;
};

}  // namespace lumeira
