#pragma once
// The widgets behind the Qt peers. A widget reaches its model only through a ControlLink,
// which the peer clears when it goes: the model may be destroyed while one of these
// widgets is still inside its own event handler.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <string_view>

#include "framework/Events.h"

namespace fw {
class Control;
}

namespace fw::qt {

// The model control a widget reports to; null once the control is closed or gone.
struct ControlLink {
  fw::Control* control = nullptr;
};
using ControlLinkPtr = std::shared_ptr<ControlLink>;

// Delivers one event through the framework's dispatcher, if the control is still there.
void Dispatch(const ControlLinkPtr& link, std::string_view eventName, const fw::EventArgs& args = {});

// StaticText: mouse tracking on; reports moves (also on entering), leaving and left presses.
class LabelWidget final : public QLabel {
 public:
  LabelWidget(ControlLinkPtr link, QWidget* parent);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ControlLinkPtr link_;
};

// ImageWell: the picture fitted inside the well, aspect ratio kept, centred.
class ImageWidget final : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent);
  void setImage(QImage image);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// Line: drawn in the widget's own coordinates; the widget covers only the line itself.
class LineWidget final : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  void setLine(QPoint from, QPoint to, int width, QColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  int width_ = 1;
  QColor color_;
};

// The movie player's controller: play/pause, steps, a position slider and the sound. It knows
// no player: it emits what the user asks for, and its slots show the player's state.
class MovieControllerBar final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 26;
  explicit MovieControllerBar(QWidget* parent);

  // Its parts, for tests that press them.
  QToolButton* playPause() const { return playPause_; }
  QToolButton* stepBack() const { return stepBack_; }
  QToolButton* stepForward() const { return stepForward_; }
  QSlider* position() const { return position_; }
  QToolButton* mute() const { return mute_; }
  QSlider* volume() const { return volume_; }

  // What the controller shows: steps and the sound controls may be left out.
  void configure(bool hasStep, bool speaker);
  // The sound level the user has set, 0 to 100.
  int volumeLevel() const;

 signals:
  void playRequested();
  void pauseRequested();
  void stepRequested(int direction);  // -1 back, +1 ahead
  void seekRequested(qint64 ms);
  void volumeRequested(int percent);
  void muteRequested(bool muted);

 public slots:
  void showPlaying(bool playing);
  void showMuted(bool muted);
  // The movie's length and position in milliseconds; the position waits while the user drags.
  void showDuration(qint64 ms);
  void showPosition(qint64 ms);

 private:
  QToolButton* playPause_;
  QToolButton* stepBack_;
  QToolButton* stepForward_;
  QSlider* position_;
  QToolButton* mute_;
  QSlider* volume_;
  bool playing_ = false;
  bool muted_ = false;
};

// MoviePlayer: the latest video frame on black, aspect ratio kept, centred, above its
// controller bar when it has one.
class MovieWidget final : public QWidget {
 public:
  explicit MovieWidget(QWidget* parent);
  void setFrame(QImage frame);
  void clear();
  // Shows or hides the controller bar along the bottom edge.
  void setControllerShown(bool shown);
  MovieControllerBar* controller() const { return controller_; }
  // Where frames are drawn: the whole widget, less the controller bar.
  QRect frameArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage frame_;
  MovieControllerBar* controller_;
};

// The rectangle of `source` scaled to fit `box` with its aspect ratio, centred in it.
QRect FitCentred(QSize source, QRect box);

}  // namespace fw::qt
