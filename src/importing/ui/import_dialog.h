#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "importing/bible_import.h"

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
// of a SWORD repository), the edition it becomes, and the import itself, which
// runs on a worker thread with a progress bar and Cancel and ends with the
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
  bool Working() const { return worker_.joinable(); }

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

  void ShowModules();
  void ShowSourceKind();
  // Starts work on the worker thread; done runs on this thread afterwards.
  void StartWork(const std::string& status, std::function<void()> work, std::function<void()> done);
  void WorkEnded();
  void ImportEnded(Edition edition, const ImportOutcome& outcome);
  void SetWorking(bool working);
  void StopWorker();
  const std::string& Text(int line) const { return setup_.Line(line); }

  Setup setup_;
  std::vector<OfferedModule> modules_;
  std::thread worker_;
  std::function<void()> whenDone_;
  std::atomic<bool> cancel_{false};
  std::shared_ptr<std::atomic<int>> shownPercent_;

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
