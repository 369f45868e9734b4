/*
 * Provides the widgets that show labels, images, lines and movies, and turns mouse input into
 * program events or player requests. LabelWidget sends its events through Dispatch, which checks
 * the shared link first. The image and movie widgets keep a picture and paint it fitted into their
 * area by FitCentred. MovieControllerBar drives no player itself: its signals carry the user's
 * requests, and its show methods set what it displays without causing new requests.
 */
#include "framework/qt/QtWidgets.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/Runtime.h"

namespace fw::qt {

void Dispatch(const ControlLinkPtr& link, std::string_view eventName, const fw::EventArgs& args) {
  // Keep the link alive across the handler: it may destroy the peer that owns the other copy.
  ControlLinkPtr keep = link;
  // A null control means the peer has closed or gone; with no active runtime there is nobody to
  // handle the event either.
  if (!keep || keep->control == nullptr || !fw::Runtime::active()) return;
  fw::Runtime::get().dispatch(*keep->control, eventName, args);
}

namespace {
fw::EventArgs ArgsAt(QPointF pos) {
  // Rounds down rather than towards zero: -0.5 becomes -1 and stays outside the label, where a
  // plain cast would give 0, a point inside it.
  return fw::EventArgs{static_cast<std::int32_t>(std::floor(pos.x())),
                       static_cast<std::int32_t>(std::floor(pos.y()))};
}
}  // namespace

LabelWidget::LabelWidget(ControlLinkPtr link, QWidget* parent) : QLabel(parent), link_(std::move(link)) {
  // Without tracking, Qt reports moves only while a button is held down. Plain text keeps a
  // caption containing tags from being read as rich text.
  setMouseTracking(true);
  setTextFormat(Qt::PlainText);
}

void LabelWidget::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  // Entering counts as a move, so the program hears of the pointer even if it comes to rest at
  // once.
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
  // Accepting the press keeps it from going on to the parent widget and makes the label receive
  // the moves and release that follow.
  event->accept();
  Dispatch(link_, fw::event::MouseDown, ArgsAt(event->position()));
}

QRect FitCentred(QSize source, QRect box) {
  if (source.isEmpty() || box.isEmpty()) return QRect();
  // A 640 by 480 picture in a 300 by 100 box at the origin is limited by the height: it becomes
  // 133 by 100 and starts at x = (300 - 133) / 2 = 83, y = 0.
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
  // Qt draws a pen of width 0 as a one-pixel line, so a line without width has to be skipped here.
  if (width_ <= 0) return;
  QPainter painter(this);
  painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(from_, to_);
}

MovieControllerBar::MovieControllerBar(QWidget* parent)
    : QWidget(parent),
      playPause_(new QToolButton(this)),
      stepBack_(new QToolButton(this)),
      stepForward_(new QToolButton(this)),
      position_(new QSlider(Qt::Horizontal, this)),
      mute_(new QToolButton(this)),
      volume_(new QSlider(Qt::Horizontal, this)) {
  setObjectName(QStringLiteral("controller"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
  setPalette(palette);
  const auto icon = [this](QStyle::StandardPixmap which) { return style()->standardIcon(which); };
  stepBack_->setIcon(icon(QStyle::SP_MediaSeekBackward));
  stepForward_->setIcon(icon(QStyle::SP_MediaSeekForward));
  const std::pair<QToolButton*, const char*> buttons[] = {
      {playPause_, "playPause"}, {stepBack_, "stepBack"}, {stepForward_, "stepForward"}, {mute_, "mute"}};
  for (auto [button, name] : buttons) {
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  position_->setObjectName(QStringLiteral("position"));
  position_->setFocusPolicy(Qt::NoFocus);
  volume_->setObjectName(QStringLiteral("volume"));
  volume_->setFocusPolicy(Qt::NoFocus);
  // The range comes before the value, as a slider's default maximum of 99 would cut 100 short.
  // Both are set before the signal is connected, so building the bar requests no volume.
  volume_->setRange(0, 100);
  volume_->setValue(100);
  volume_->setFixedWidth(80);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 1, 4, 1);
  row->setSpacing(2);
  row->addWidget(playPause_);
  row->addWidget(stepBack_);
  row->addWidget(stepForward_);
  row->addWidget(position_, 1);
  row->addWidget(mute_);
  row->addWidget(volume_);
  showPlaying(false);
  showMuted(false);
  // The click leaves playing_ and the icon unchanged; they change when the owner answers with
  // showPlaying.
  connect(playPause_, &QToolButton::clicked, this,
          [this] { playing_ ? emit pauseRequested() : emit playRequested(); });
  connect(stepBack_, &QToolButton::clicked, this, [this] { emit stepRequested(-1); });
  connect(stepForward_, &QToolButton::clicked, this, [this] { emit stepRequested(+1); });
  // Listens to sliderMoved, which comes from dragging, not to valueChanged, which playback updates
  // would raise too.
  connect(position_, &QSlider::sliderMoved, this, [this](int ms) { emit seekRequested(ms); });
  // When this signal arrives, sliderPosition already holds the new place but value does not yet.
  // Drags are left out because sliderMoved has reported them.
  connect(position_, &QSlider::actionTriggered, this, [this](int action) {
    // A click on the groove moves the slider by a page: the movie follows it.
    if (action != QAbstractSlider::SliderMove) emit seekRequested(position_->sliderPosition());
  });
  connect(mute_, &QToolButton::clicked, this, [this] { emit muteRequested(!muted_); });
  connect(volume_, &QSlider::valueChanged, this, [this](int percent) { emit volumeRequested(percent); });
}

int MovieControllerBar::volumeLevel() const { return volume_->value(); }

void MovieControllerBar::configure(bool hasStep, bool speaker) {
  stepBack_->setVisible(hasStep);
  stepForward_->setVisible(hasStep);
  mute_->setVisible(speaker);
  volume_->setVisible(speaker);
}

void MovieControllerBar::showPlaying(bool playing) {
  // The icon check lets the constructor's first call through, which has to set an icon even if the
  // state is unchanged.
  if (playing == playing_ && !playPause_->icon().isNull()) return;
  playing_ = playing;
  playPause_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void MovieControllerBar::showMuted(bool muted) {
  if (muted == muted_ && !mute_->icon().isNull()) return;
  muted_ = muted;
  mute_->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
}

void MovieControllerBar::showDuration(qint64 ms) {
  // A shorter range can force the slider's value down; with signals blocked, that is not mistaken
  // for a seek by the user.
  const QSignalBlocker quiet(position_);
  position_->setRange(0, static_cast<int>(std::clamp<qint64>(ms, 0, INT_MAX)));
}

void MovieControllerBar::showPosition(qint64 ms) {
  // While the user holds the handle, reports of the playing position must not pull it away.
  if (position_->isSliderDown()) return;
  const QSignalBlocker quiet(position_);
  position_->setValue(static_cast<int>(std::clamp<qint64>(ms, 0, INT_MAX)));
}

MovieWidget::MovieWidget(QWidget* parent) : QWidget(parent), controller_(new MovieControllerBar(this)) {
  // Qt does not erase the background of such a widget, so paintEvent has to fill its whole area,
  // bare parts included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  controller_->hide();
}

void MovieWidget::setFrame(QImage frame) {
  frame_ = std::move(frame);
  update();
}

void MovieWidget::clear() {
  frame_ = QImage();
  update();
}

void MovieWidget::setControllerShown(bool shown) {
  controller_->setVisible(shown);
  controller_->setGeometry(0, height() - MovieControllerBar::kHeight, width(), MovieControllerBar::kHeight);
  update();
}

QRect MovieWidget::frameArea() const {
  QRect area = rect();
  // Asks isHidden, not isVisible, which is also false while the window itself is not shown yet. In
  // a widget of kHeight + 100 rows, the bottom moves from row kHeight + 99 to row 99, leaving 100
  // rows for the picture.
  if (!controller_->isHidden()) area.setBottom(area.bottom() - MovieControllerBar::kHeight);
  return area;
}

void MovieWidget::resizeEvent(QResizeEvent*) {
  // Keeps the bar along the bottom edge at full width, even while hidden.
  controller_->setGeometry(0, height() - MovieControllerBar::kHeight, width(), MovieControllerBar::kHeight);
}

void MovieWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = frameArea();
  // Empty when there is no frame; the whole area is then painted black and nothing is drawn over
  // it.
  const QRect picture = FitCentred(frame_.size(), area);
  // Black only where the picture leaves the area bare: the picture covers the rest.
  for (const QRect& bar : QRegion(area).subtracted(QRegion(picture))) painter.fillRect(bar, Qt::black);
  if (picture.isEmpty()) return;
  // A frame that already has the size it is shown at is copied as it is.
  if (picture.size() != frame_.size()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(picture, frame_);
}

}  // namespace fw::qt
