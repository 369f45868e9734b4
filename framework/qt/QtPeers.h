#pragma once
// Qt peers of windows and controls. Internal to the Qt backend (and its tests): the
// program never sees a Qt type.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <set>
#include <string_view>

#include "framework/Backend.h"
#include "framework/Control.h"
#include "framework/Window.h"
#include "framework/qt/MovieEngine.h"
#include "framework/qt/QtWidgets.h"

namespace fw::qt {

// A label's size when its TextSize is 0 or unset, in pixels.
inline constexpr int kDefaultTextPixelSize = 12;

// The family that stands for the design's "System" font.
QString SystemFontFamily();

class TimerPeer;

// What the backend and its peers share; peers hold it weakly, as they may outlive the backend.
struct BackendState {
  std::set<TimerPeer*> timers;
  bool quitting = false;
};
using BackendStatePtr = std::shared_ptr<BackendState>;

class WindowWidget;

class QtWindowPeer final : public fw::WindowPeer {
 public:
  explicit QtWindowPeer(fw::Window& window);
  ~QtWindowPeer() override;

  void propertyChanged(std::string_view name) override;
  void show() override;
  void close() override;

  QWidget* widget() const;

  // From the widget: the user asked to close the window / the window moved.
  void userClose();
  void widgetMoved();
  void widgetResized();

 private:
  void applyFlags();
  void applySize();
  void applyPosition();
  void setShown(bool shown, bool front);

  fw::Window& window_;
  QPointer<WindowWidget> widget_;
  bool closed_ = false;
  bool placed_ = false;   // given a position on screen at least once
  bool placing_ = false;  // our own geometry change: not the user's move
};

// The peer of every control: clears its link on close or destruction.
class QtControlPeer : public fw::ControlPeer {
 public:
  explicit QtControlPeer(fw::Control& control);
  ~QtControlPeer() override;
  void close() override;

 protected:
  bool closed() const { return closed_; }
  fw::Control& control_;
  ControlLinkPtr link_;

 private:
  bool closed_ = false;
};

// A control with a widget placed on its window.
class RectPeer : public QtControlPeer {
 public:
  explicit RectPeer(fw::Control& control);
  ~RectPeer() override;
  void propertyChanged(std::string_view name) override;
  void close() override;
  QWidget* widget() const { return widget_; }

 protected:
  // Takes the widget (a child of the window's widget) and mirrors the whole model once.
  void adopt(QWidget* widget);
  virtual void applyGeometry();
  // Kind-specific properties; `name` empty means all of them.
  virtual void applyOwn(std::string_view name) = 0;
  fw::RectControl& rect() const { return static_cast<fw::RectControl&>(control_); }
  QWidget* parentWidget() const;

  QPointer<QWidget> widget_;
};

class LabelPeer final : public RectPeer {
 public:
  explicit LabelPeer(fw::StaticText& label);

 private:
  void applyOwn(std::string_view name) override;
  QPointer<LabelWidget> label_;
};

class PushButtonPeer final : public RectPeer {
 public:
  explicit PushButtonPeer(fw::Control& button);

 private:
  void applyOwn(std::string_view name) override;
  QPointer<QPushButton> button_;
};

class ImageWellPeer final : public RectPeer {
 public:
  explicit ImageWellPeer(fw::ImageWell& well);
  void imageChanged() override;

 private:
  void applyOwn(std::string_view) override {}
  QPointer<ImageWidget> image_;
};

class LinePeer final : public RectPeer {
 public:
  explicit LinePeer(fw::Line& line);

 private:
  void applyGeometry() override;
  void applyOwn(std::string_view name) override;
  QPointer<LineWidget> line_;
};

class MovieEngine;

// A movie control: its widget paints what the player sends; the player itself, with every call
// that could wait, lives on a thread of its own (see PlayerPool).
class MoviePeer final : public RectPeer {
 public:
  explicit MoviePeer(fw::MoviePlayer& player);
  ~MoviePeer() override;
  void movieChanged() override;
  void stopMovie() override;
  double moviePosition() const override;
  double movieDuration() const override;
  void close() override;
  MovieEngine* engine() const { return engine_; }

 private:
  struct Link;
  void applyGeometry() override;
  void applyOwn(std::string_view name) override;
  void takePlayer();
  // Hands the player back to the pool; idempotent. From here on no news reaches the widget.
  void retirePlayer();
  void onNews();
  // Reports of the state before request `number` are stale from now on.
  void await(std::uint64_t number) { awaited_ = number; }
  void showReport();
  void step(int direction);

  QPointer<MovieWidget> movie_;
  MovieEngine* engine_ = nullptr;  // lent by the pool from the first movie on
  std::shared_ptr<Link> newsLink_;
  MovieReport report_;  // what Position and Duration read: the last fresh report, or what a
                        // request already made sure of
  std::uint64_t awaited_ = 0;
  std::uint64_t movieNumber_ = 0;  // the open request of the movie shown
};

// The movie player behind a MoviePlayer of the Qt backend; nullptr before its first movie.
MovieEngine* MovieEngineOf(const fw::Control& control);

class TimerPeer final : public QtControlPeer {
 public:
  TimerPeer(fw::Timer& timer, const BackendStatePtr& state);
  ~TimerPeer() override;
  void propertyChanged(std::string_view name) override;
  void close() override;
  void stop();
  bool active() const { return timer_ && timer_->isActive(); }

 private:
  void apply();
  std::weak_ptr<BackendState> state_;
  QPointer<QTimer> timer_;
};

// The widget that mirrors a window or control of the Qt backend; nullptr for another backend's.
QWidget* WidgetOf(const fw::Window& window);
QWidget* WidgetOf(const fw::Control& control);

}  // namespace fw::qt
