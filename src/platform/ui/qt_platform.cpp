#include "platform/ui/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkInformation>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "base/cp1252.h"
#include "platform/network_route.h"
#include "platform/shell_open.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

QString Title() {
  return ToQString(W("Bíblia Lumeira"));
}

// Room a title bar takes besides the title: the window manager's buttons and
// margins, and a title font somewhat larger than the dialog's.
constexpr int kTitleBarButtons = 160;

}  // namespace

void QtPlatform::ShowMessage(const std::string& text) {
  QMessageBox::information(parent_, Title(), ToPaneText(text));
}

void QtPlatform::ShowWarning(const std::string& text) {
  QMessageBox::warning(parent_, Title(), ToPaneText(text));
}

void QtPlatform::ShowErrorBox(const std::string& text) {
  QMessageBox::critical(parent_, Title(), ToPaneText(text));
}

bool QtPlatform::AskYesNo(const std::string& question) {
  return QMessageBox::question(parent_, Title(), ToPaneText(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> QtPlatform::InputBox(const std::string& title, const std::string& prompt,
                                                const std::string& initialText) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(ToQString(title));
  dialog.setLabelText(ToPaneText(prompt));
  dialog.setTextValue(ToQString(initialText));
  // Qt sizes the box to its prompt alone; the title bar, with the window
  // manager's buttons beside the title, needs room for the whole title.
  // The box keeps to its layout's size, so the room is given to the field.
  const int titleWidth = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
  if (auto* field = dialog.findChild<QLineEdit*>()) {
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    field->setMinimumWidth(titleWidth + kTitleBarButtons - margins.left() - margins.right());
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQString(dialog.textValue());
}

std::optional<std::string> QtPlatform::OpenFileDialog() {
  const QString path = QFileDialog::getOpenFileName(parent_, Title(), {}, "All Files (*)");
  if (path.isEmpty()) return std::nullopt;
  return QFile::encodeName(path).toStdString();
}

std::optional<std::string> QtPlatform::SaveFileDialog(const std::string& suggestedPath) {
  // A bare name is offered in the reader's home folder.
  const QString suggested =
      QDir(QDir::homePath()).filePath(QFile::decodeName(QByteArray::fromStdString(suggestedPath)));
  const QString filter = QFileInfo(suggested).suffix().compare("pdf", Qt::CaseInsensitive) == 0
                             ? "PDF (*.pdf);;All Files (*)"
                             : "Text Files (*.txt);;All Files (*)";
  const QString path = QFileDialog::getSaveFileName(parent_, Title(), suggested, filter);
  if (path.isEmpty()) return std::nullopt;
  return QFile::encodeName(path).toStdString();
}

std::optional<FontChoice> QtPlatform::FontDialog(const FontChoice& initial) {
  QFont font(ToQString(initial.Family), initial.PointSize);
  font.setBold(initial.Bold);
  font.setItalic(initial.Italic);
  font.setUnderline(initial.Underline);
  font.setStrikeOut(initial.StrikeOut);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, parent_, Title());
  if (!ok) return std::nullopt;
  FontChoice choice = initial;
  choice.Family = FromQString(chosen.family());
  choice.PointSize = chosen.pointSize();
  choice.Bold = chosen.bold();
  choice.Italic = chosen.italic();
  choice.Underline = chosen.underline();
  choice.StrikeOut = chosen.strikeOut();
  return choice;
}

std::optional<std::uint32_t> QtPlatform::ColorDialog(std::uint32_t initial) {
  const QColor color = QColorDialog::getColor(QColor::fromRgb(initial), parent_, Title());
  if (!color.isValid()) return std::nullopt;
  return static_cast<std::uint32_t>(color.rgb() & 0xFFFFFFu);
}

void QtPlatform::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(ToQString(text));
}

std::string QtPlatform::ClipboardText() {
  return FromQString(QApplication::clipboard()->text());
}

bool QtPlatform::ClipboardHasData() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && !data->formats().isEmpty();
}

bool QtPlatform::InternetConnected() {
  // Qt's network information, where the system offers a backend for it (the
  // desktop's network monitor) and it knows the answer.
  static const bool haveBackend =
      QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  if (haveBackend) {
    const auto reachability = QNetworkInformation::instance()->reachability();
    if (reachability != QNetworkInformation::Reachability::Unknown) {
      return reachability == QNetworkInformation::Reachability::Online;
    }
  }
  // Otherwise: an interface other than loopback, up, with a default route.
  QFile routes("/proc/net/route");
  if (!routes.open(QIODevice::ReadOnly)) return false;
  return HasDefaultRoute(routes.readAll().toStdString(), [](const std::string& name) {
    QFile flags(QString::fromStdString("/sys/class/net/" + name + "/flags"));
    QFile state(QString::fromStdString("/sys/class/net/" + name + "/operstate"));
    if (!flags.open(QIODevice::ReadOnly) || !state.open(QIODevice::ReadOnly)) return false;
    constexpr unsigned kInterfaceUp = 0x1;  // IFF_UP
    bool ok = false;
    const unsigned bits = flags.readAll().trimmed().toUInt(&ok, 16);
    return ok && (bits & kInterfaceUp) != 0 && state.readAll().trimmed() != "down";
  });
}

bool QtPlatform::OpenWithProgram(const std::string& path) {
  const QString file = QFile::decodeName(path.c_str());
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  // xdg-open says by its exit status whether a program was set for the file
  // (0) or not. It is waited for on the event loop, never here; the process
  // object has no parent, so leaving the program never ends a program that
  // xdg-open is still running in the foreground.
  auto* process = new QProcess;
  QObject::connect(process, &QProcess::finished, process,
                   [this, process, path](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (status == QProcess::NormalExit && exitCode != 0) {
                       ShowWarning(NoProgramToOpenMessage(path));
                     }
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [this, process, path](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     process->deleteLater();
                     ShowWarning(NoProgramToOpenMessage(path));
                   });
  process->start(opener, {file});
  return true;
}

bool QtPlatform::StartEditor(const std::string& path) {
  const QString file = QFile::decodeName(path.c_str());
  for (const char* editor :
       {"gnome-text-editor", "gedit", "mousepad", "kate", "kwrite", "xed", "pluma", "leafpad"}) {
    const QString program = QStandardPaths::findExecutable(editor);
    if (!program.isEmpty()) return QProcess::startDetached(program, {file});
  }
  return OpenWithProgram(path);
}

void QtPlatform::Beep() {
  QApplication::beep();
}

LocalDateTime QtPlatform::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  LocalDateTime moment;
  moment.Year = now.date().year();
  moment.Month = now.date().month();
  moment.Day = now.date().day();
  moment.DayOfWeek = now.date().dayOfWeek() % 7 + 1;  // Qt counts Monday 1 .. Sunday 7
  moment.Hour = now.time().hour();
  moment.Minute = now.time().minute();
  moment.Second = now.time().second();
  return moment;
}

}  // namespace lumeira
