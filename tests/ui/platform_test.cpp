#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/qt_platform.h"
#include "ui_test_support.h"

using namespace lumeira::uitest;

// The desktop side of the platform: the boxes as the reader sees them.
class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesCarryTheIconOfWhatTheySay();
};

namespace {

// Shows a box through the platform and tells which icon and title it had,
// closing it as the reader would.
std::pair<QMessageBox::Icon, QString> BoxShownBy(const std::function<void()>& show) {
  std::pair<QMessageBox::Icon, QString> seen{QMessageBox::NoIcon, {}};
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = {box->icon(), box->windowTitle()};
      box->accept();
    }
  });
  show();
  return seen;
}

}  // namespace

void PlatformTest::boxesCarryTheIconOfWhatTheySay() {
  lumeira::QtPlatform platform;
  const auto warning = BoxShownBy([&] { platform.ShowWarning("No Use"); });
  QCOMPARE(warning.first, QMessageBox::Warning);
  QCOMPARE(warning.second, U("Bíblia Lumeira"));
  QCOMPARE(BoxShownBy([&] { platform.ShowMessage("Fim"); }).first, QMessageBox::Information);
  QCOMPARE(BoxShownBy([&] { platform.ShowErrorBox("Erro"); }).first, QMessageBox::Critical);
}

static RegisterTests<PlatformTest> registered;

#include "platform_test.moc"
