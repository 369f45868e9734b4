#include "framework/qt/QtClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace fw::qt {

namespace {

// Watches every mouse press of the application. Times are the events' own timestamps (the
// window system's clock), so a busy program that reads a queued press late still measures
// the interval the user made.
class ClickGuard final : public QObject {
 public:
  static ClickGuard& instance() {
    static ClickGuard* guard = [] {
      auto* g = new ClickGuard(qApp);
      qApp->installEventFilter(g);
      return g;
    }();
    return *guard;
  }

  void windowShown(QWidget* window) {
    if (!inClick_) return;
    guarded_ = window;
    until_ = pressStamp_ + static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
      return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type != QEvent::MouseButtonRelease && swallowed(receiver, mouse)) return true;
    if (type == QEvent::MouseButtonPress) pressStamp_ = mouse->timestamp();
    // Whatever this press or release shows, it shows by a click; the flag drops once the
    // event's delivery is over and the loop runs again.
    if (!inClick_) {
      inClick_ = true;
      QMetaObject::invokeMethod(
          this, [this] { inClick_ = false; }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  using QObject::QObject;

  bool swallowed(QObject* receiver, const QMouseEvent* mouse) {
    if (!guarded_) return false;
    if (mouse->timestamp() >= until_) {
      guarded_.clear();
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr && widget->window() == guarded_;
  }

  bool inClick_ = false;
  quint64 pressStamp_ = 0;
  QPointer<QWidget> guarded_;
  quint64 until_ = 0;
};

}  // namespace

void GuardAgainstTheShowingClick(QWidget* window) {
  if (qApp == nullptr || window == nullptr) return;
  ClickGuard::instance().windowShown(window);
}

}  // namespace fw::qt
