#pragma once

#include <functional>

#include "platform/ui/view_host.h"
#include "scripture/edition.h"

class QAction;

namespace lumeira {

class ImportDialog;

// The menu item "Importar uma Bíblia…" (importarBiblia, in the Ajuda menu) and
// the dialog it opens. An imported edition is handed to editionImported with
// the reader's answer to "open it now?".
class ImportView : public View {
 public:
  ImportView(ViewHost& host, std::function<void(Edition, bool open)> editionImported,
             QWidget* parent);

  void ApplyLanguage() override;

  // importarBiblia: opens the dialog (brings it forward when open already).
  void OpenImportDialog();

  // The notice bar's word that there is no Portuguese edition, with this
  // dialog a click away.
  Notice NoPortugueseBibleNotice();

 private:
  std::function<void(Edition, bool)> editionImported_;
  QAction* importarBiblia = nullptr;
  ImportDialog* dialog_ = nullptr;
};

}  // namespace lumeira
