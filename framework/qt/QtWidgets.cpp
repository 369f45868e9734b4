#include "framework/qt/QtWidgets.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "framework/Runtime.h"

namespace fw::qt {

void Dispatch(const ControlLinkPtr& link, std::string_view eventName, const fw::EventArgs& args) {
  // Keep the link alive across the handler: it may destroy the peer that owns the other copy.
  ControlLinkPtr keep = link;
  if (!keep || keep->control == nullptr || !fw::Runtime::active()) return;
  fw::Runtime::get().dispatch(*keep->control, eventName, args);
}

namespace {
fw::EventArgs ArgsAt(QPointF pos) {
  return fw::EventArgs{static_cast<std::int32_t>(std::floor(pos.x())),
                       static_cast<std::int32_t>(std::floor(pos.y()))};
}
}  // namespace

LabelWidget::LabelWidget(ControlLinkPtr link, QWidget* parent) : QLabel(parent), link_(std::move(link)) {
  setMouseTracking(true);
  setTextFormat(Qt::PlainText);
}

void LabelWidget::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  Dispatch(link_, fw::event::MouseMove, ArgsAt(event->position()));
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  Dispatch(link_, fw::event::MouseMove, ArgsAt(event->position()));
}

void LabelWidget::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  Dispatch(link_, fw::event::MouseExit);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event);
    return;
  }
  event->accept();
  Dispatch(link_, fw::event::MouseDown, ArgsAt(event->position()));
}

QRect FitCentred(QSize source, QRect box) {
  if (source.isEmpty() || box.isEmpty()) return QRect();
  const QSize fitted = source.scaled(box.size(), Qt::KeepAspectRatio);
  const QPoint origin(box.x() + (box.width() - fitted.width()) / 2,
                      box.y() + (box.height() - fitted.height()) / 2);
  return QRect(origin, fitted);
}

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::setImage(QImage image) {
  image_ = std::move(image);
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;  // an empty well: nothing but the window behind it
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(FitCentred(image_.size(), rect()), image_);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  // The labels under a line's box must get their mouse events in full.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QPoint from, QPoint to, int width, QColor color) {
  from_ = from;
  to_ = to;
  width_ = width;
  color_ = color;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  if (width_ <= 0) return;
  QPainter painter(this);
  painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(from_, to_);
}

MovieWidget::MovieWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void MovieWidget::setFrame(QImage frame) {
  frame_ = std::move(frame);
  update();
}

void MovieWidget::clear() {
  frame_ = QImage();
  update();
}

void MovieWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (frame_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(FitCentred(frame_.size(), rect()), frame_);
}

}  // namespace fw::qt
