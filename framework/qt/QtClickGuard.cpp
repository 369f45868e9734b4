#include "framework/qt/QtClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace fw::qt {

namespace {

// A hand that presses three or four times drifts by a pixel or two more than the desktop
// allows between the two presses of a double-click.
constexpr int kBurstSlack = 3;

// Watches every mouse press of the application where the window system hands it to a
// window, before any widget sees it, so each press is judged once. Times are the events' own
// timestamps (the window system's clock), so a busy program that reads a queued press late
// still measures the intervals the user made. Also holds the windows a click hides until the
// click's delivery is over.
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

  void hide(QWidget* window) {
    if (!inClick_ || !window->isVisible()) {
      cancelHide(window);
      window->hide();
      return;
    }
    if (leaving(window)) return;
    leaving_.emplace_back(window);
    if (leaving_.size() > 1) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          const auto windows = std::exchange(leaving_, {});
          for (const QPointer<QWidget>& w : windows)
            if (w) w->hide();
        },
        Qt::QueuedConnection);
  }

  void cancelHide(const QWidget* window) {
    std::erase_if(leaving_, [window](const QPointer<QWidget>& w) { return w == window; });
  }

  bool leaving(const QWidget* window) const {
    return std::any_of(leaving_.begin(), leaving_.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
  }

  void windowShown(QWidget* window) {
    // The burst is the showing click's: it goes on from that click's press.
    if (inClick_ && last_) guarded_ = window;
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
      return false;
    // Whatever this press or release shows, it shows by a click; the flag drops once the
    // event's delivery is over and the loop runs again.
    if (!inClick_) {
      inClick_ = true;
      QMetaObject::invokeMethod(
          this, [this] { inClick_ = false; }, Qt::QueuedConnection);
    }
    auto* window = qobject_cast<QWindow*>(receiver);
    if (window == nullptr || type == QEvent::MouseButtonRelease) return false;
    // Qt hands the second press of a double-click to the window twice: as a press and at once
    // as a double-click. Both go the same way.
    if (type == QEvent::MouseButtonPress) swallowing_ = judge(window, static_cast<QMouseEvent*>(event));
    // A swallowed press never reaches a widget, so its release finds no button down either.
    return swallowing_;
  }

 private:
  using QObject::QObject;

  bool judge(QWindow* window, const QMouseEvent* mouse) {
    const QPointF place = mouse->globalPosition();
    const PressAt press{mouse->timestamp(), static_cast<int>(std::lround(place.x())),
                        static_cast<int>(std::lround(place.y()))};
    const QStyleHints* hints = QGuiApplication::styleHints();
    const BurstLimits limits{hints->mouseDoubleClickInterval(), hints->mouseDoubleClickDistance()};
    // Every press, swallowed or not, is the one the burst's next press is measured from.
    const bool continues = last_ && ContinuesBurst(*last_, press, limits);
    last_ = press;
    if (!continues) guarded_.clear();
    if (guarded_ && guarded_->windowHandle() == window) return true;
    const QWidget* widget = WidgetOf(window);
    return widget != nullptr && !ShownToTheUser(widget);
  }

  static const QWidget* WidgetOf(const QWindow* window) {
    for (const QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == window) return w;
    return nullptr;
  }

  bool inClick_ = false;
  bool swallowing_ = false;
  std::optional<PressAt> last_;
  QPointer<QWidget> guarded_;
  std::vector<QPointer<QWidget>> leaving_;  // hidden by the click being handled, still on screen
};

}  // namespace

bool ContinuesBurst(const PressAt& previous, const PressAt& next, const BurstLimits& limits) {
  if (next.time < previous.time || next.time - previous.time >= static_cast<std::uint64_t>(limits.intervalMs))
    return false;
  const int reach = limits.distance + kBurstSlack;
  return std::abs(next.x - previous.x) <= reach && std::abs(next.y - previous.y) <= reach;
}

void GuardAgainstTheShowingClick(QWidget* window) {
  if (qApp == nullptr || window == nullptr) return;
  ClickGuard::instance().windowShown(window);
}

void HideWindow(QWidget* window) {
  if (qApp == nullptr) {
    window->hide();
    return;
  }
  ClickGuard::instance().hide(window);
}

void CancelPendingHide(QWidget* window) {
  if (qApp != nullptr) ClickGuard::instance().cancelHide(window);
}

bool ShownToTheUser(const QWidget* window) {
  return window->isVisible() && (qApp == nullptr || !ClickGuard::instance().leaving(window));
}

}  // namespace fw::qt
