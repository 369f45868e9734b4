#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "framework/Runtime.h"
#include "framework/qt/QtClickGuard.h"
#include "framework/qt/QtPeers.h"

namespace fw::qt {

// The top-level widget of a window. It talks to its peer only while the peer exists.
class WindowWidget final : public QWidget {
 public:
  explicit WindowWidget(QtWindowPeer* peer) : QWidget(nullptr, Qt::Window), peer_(peer) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
  }
  void detach() { peer_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The model decides: Close() hides the window; a window without close button stays.
    event->ignore();
    if (peer_) peer_->userClose();  // may destroy the peer: nothing after this
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (peer_) peer_->widgetMoved();
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // Only a size change from outside (the window system) is the window's Resizing event.
    if (peer_ && event->spontaneous() && event->oldSize().isValid() && event->oldSize() != event->size())
      peer_->widgetResized();
  }

 private:
  QtWindowPeer* peer_;
};

QtWindowPeer::QtWindowPeer(fw::Window& window) : window_(window), widget_(new WindowWidget(this)) {
  widget_->setObjectName(QString::fromStdString(window.instanceName()));
  applyFlags();
  applySize();
  widget_->setWindowTitle(QString::fromStdString(window.Title()));
}

QtWindowPeer::~QtWindowPeer() {
  if (widget_) {
    widget_->detach();
    CancelPendingHide(widget_);
    widget_->hide();
    // We may be inside one of this widget's own event handlers (a button's Action closed it).
    widget_->deleteLater();
  }
}

QWidget* QtWindowPeer::widget() const { return widget_; }

void QtWindowPeer::propertyChanged(std::string_view name) {
  if (closed_ || !widget_) return;
  if (name == "Width" || name == "Height") {
    applySize();
  } else if (name == "Left" || name == "Top") {
    if (window_.hasPosition()) applyPosition();
  } else if (name == "Title") {
    widget_->setWindowTitle(QString::fromStdString(window_.Title()));
  } else if (name == "CloseButton" || name == "MinimizeButton" || name == "MaximizeButton") {
    applyFlags();
  } else if (name == "Visible") {
    setShown(window_.Visible(), false);
  }
}

void QtWindowPeer::show() {
  if (closed_ || !widget_) return;
  setShown(true, true);
}

void QtWindowPeer::close() {
  if (closed_) return;
  closed_ = true;
  if (widget_) {
    widget_->detach();
    CancelPendingHide(widget_);
    widget_->hide();
  }
}

void QtWindowPeer::userClose() {
  if (closed_ || !window_.getBool("CloseButton", true) || !fw::Runtime::active()) return;
  fw::Window& window = window_;
  // The model may be destroyed inside: touch nothing of ours afterwards.
  fw::Runtime::get().guard([&window] { window.Close(); });
}

void QtWindowPeer::widgetResized() {
  if (!closed_) fw::Runtime::get().dispatchWindowEvent(window_, "Resizing");
}

void QtWindowPeer::widgetMoved() {
  if (closed_ || placing_ || !widget_ || !widget_->isVisible()) return;
  const QPoint origin = widget_->geometry().topLeft();
  if (origin.x() != window_.Left() || origin.y() != window_.Top() || !window_.hasPosition())
    window_.peerMoved(origin.x(), origin.y());
}

void QtWindowPeer::applyFlags() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (window_.getBool("CloseButton", true)) flags |= Qt::WindowCloseButtonHint;
  if (window_.getBool("MinimizeButton", true)) flags |= Qt::WindowMinimizeButtonHint;
  if (window_.getBool("MaximizeButton", false)) flags |= Qt::WindowMaximizeButtonHint;
  if (widget_->windowFlags() == flags) return;
  const bool wasVisible = widget_->isVisible();
  widget_->setWindowFlags(flags);  // hides a shown window
  if (wasVisible) widget_->show();
}

void QtWindowPeer::applySize() {
  // Fixed: the user cannot resize a window of ours.
  widget_->setFixedSize(std::max(1, window_.Width()), std::max(1, window_.Height()));
}

void QtWindowPeer::applyPosition() {
  placing_ = true;
  // The model's position is the content's origin, so geometry, not the frame's pos().
  widget_->setGeometry(QRect(QPoint(window_.Left(), window_.Top()), widget_->size()));
  placing_ = false;
  placed_ = true;
}

void QtWindowPeer::setShown(bool shown, bool front) {
  if (!shown) {
    HideWindow(widget_);
    return;
  }
  CancelPendingHide(widget_);
  if (!placed_) {
    if (window_.hasPosition()) {
      applyPosition();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      const QSize size = widget_->size();
      const QPoint centre(area.x() + (area.width() - size.width()) / 2,
                          area.y() + (area.height() - size.height()) / 2);
      placing_ = true;
      widget_->setGeometry(QRect(centre, size));
      placing_ = false;
      placed_ = true;
      // The model follows, so whoever reads Left/Top finds where the window stands.
      window_.peerMoved(centre.x(), centre.y());
    }
  }
  const bool wasShown = widget_->isVisible();
  widget_->show();
  if (!wasShown) GuardAgainstTheShowingClick(widget_);
  // A window made visible while none of ours is active takes the activation, or its help
  // tags would wait for a click (a window shown as the window clicked goes).
  const QWidget* active = QApplication::activeWindow();
  if (front || active == nullptr || !ShownToTheUser(active)) {
    widget_->raise();
    widget_->activateWindow();
  }
}

}  // namespace fw::qt
