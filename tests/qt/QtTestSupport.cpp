#include "QtTestSupport.h"

#include <cstdlib>

#include "framework/qt/QtBackend.h"

namespace qttest {

TestWindow& OpenWindow(const std::string& name, fw::PropertyList props, TestWindow::Builder build,
                       int* destroyed) {
  auto window = std::make_unique<TestWindow>(name, std::move(props), std::move(build));
  window->destroyed = destroyed;
  TestWindow& ref = *window;
  ref.Constructor();
  fw::RegisterImplicitWindow(std::move(window));
  return ref;
}

void QtBackendTest::SetUp() {
  ASSERT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
  fw::Runtime::init(fw::qt::MakeBackend(Argc(), Argv()));
}

void QtBackendTest::TearDown() { fw::Runtime::shutdown(); }

void OnNextModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(modal);
  });
  poll->start();
}

QColor CentreColor(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace qttest
