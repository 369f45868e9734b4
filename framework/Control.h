#pragma once
// Controls: plain model objects; the backend's peer mirrors them on screen.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Events.h"
#include "framework/FolderItem.h"
#include "framework/PropertyHolder.h"

namespace fw {

class Window;
class ControlPeer;

enum class ControlKind { StaticText, PushButton, BevelButton, ImageWell, Line, MoviePlayer, Timer };

// "StaticText", "PushButton", ...: the kind as messages name it.
std::string_view KindName(ControlKind kind);
// The properties a control of that kind holds: its typed ones and the design-time values
// its tables give it.
PropertyNames PropertyNamesOf(ControlKind kind);

// The stock mouse cursors.
enum class Cursor : std::int32_t { Standard = 0, FingerPointer = 1 };

class Control : public PropertyHolder {
 public:
  Control(Window& owner, std::string name, ControlKind kind);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Window& window() const { return owner_; }

  // Binds an event by name to a named handler; the signature comes from the event.
  void bind(std::string_view eventName, std::string handlerName, Handler fn);
  const std::vector<Binding>& bindings() const { return bindings_; }
  const Binding* bindingFor(std::string_view eventName) const;

  ControlPeer* peer() const { return peer_.get(); }
  // Called once by the window right after the control is added (Window::New).
  void attachPeer();
  void detachPeer();

 protected:
  void propertyChanged(std::string_view name) override;
  std::string describe() const override;

 private:
  Window& owner_;
  std::string name_;
  ControlKind kind_;
  std::vector<Binding> bindings_;
  std::unique_ptr<ControlPeer> peer_;
};

// A control with a place on the window.
class RectControl : public Control {
 public:
  using Control::Control;

  std::int32_t Left() const { return getInt("Left"); }
  std::int32_t Top() const { return getInt("Top"); }
  std::int32_t Width() const { return getInt("Width"); }
  std::int32_t Height() const { return getInt("Height"); }
  void setLeft(std::int32_t v) { set("Left", v); }
  void setTop(std::int32_t v) { set("Top", v); }
  void setWidth(std::int32_t v) { set("Width", v); }
  void setHeight(std::int32_t v) { set("Height", v); }

  bool Visible() const { return getBool("Visible", true); }
  void setVisible(bool v) { set("Visible", v); }
  bool Enabled() const { return getBool("Enabled", true); }
  std::int32_t TabIndex() const { return getInt("TabIndex"); }

  std::string HelpTag() const { return getText("HelpTag"); }
  void setHelpTag(const std::string& v) { set("HelpTag", v); }

  Cursor MouseCursor() const { return Cursor(getInt("MouseCursor", 0)); }
  void setMouseCursor(Cursor c) { set("MouseCursor", std::int32_t(c)); }
};

class StaticText : public RectControl {
 public:
  StaticText(Window& owner, std::string name)
      : RectControl(owner, std::move(name), ControlKind::StaticText) {}

  // CR ("\r") breaks lines in a multiline label.
  std::string Text() const { return getText("Text"); }
  void setText(const std::string& v) { set("Text", v); }
  Color TextColor() const { return getColor("TextColor"); }
  void setTextColor(Color c) { set("TextColor", c); }
  // In pixels; 0 means the framework's default size.
  double TextSize() const { return getDouble("TextSize"); }
  void setTextSize(double v) { set("TextSize", v); }
  std::int32_t TextUnit() const { return getInt("TextUnit"); }
  void setTextUnit(std::int32_t v) { set("TextUnit", v); }
  bool Bold() const { return getBool("Bold"); }
  bool Italic() const { return getBool("Italic"); }
  bool Underline() const { return getBool("Underline"); }
  std::int32_t TextAlign() const { return getInt("TextAlign"); }  // 0 left, 1 centre, 2 right
  bool Multiline() const { return getBool("Multiline"); }
};

class PushButton : public RectControl {
 public:
  PushButton(Window& owner, std::string name)
      : RectControl(owner, std::move(name), ControlKind::PushButton) {}
  std::string Caption() const { return getText("Caption"); }
  bool Bold() const { return getBool("Bold"); }
  void setTextUnit(std::int32_t v) { set("TextUnit", v); }
};

class BevelButton : public RectControl {
 public:
  BevelButton(Window& owner, std::string name)
      : RectControl(owner, std::move(name), ControlKind::BevelButton) {}
  std::string Caption() const { return getText("Caption"); }
  Color TextColor() const { return getColor("TextColor"); }
  void setTextUnit(std::int32_t v) { set("TextUnit", v); }
};

class ImageWell : public RectControl {
 public:
  ImageWell(Window& owner, std::string name) : RectControl(owner, std::move(name), ControlKind::ImageWell) {}
  // A nil picture shows an empty well.
  const PicturePtr& Image() const { return image_; }
  void setImage(PicturePtr picture);

 private:
  PicturePtr image_;
};

// A straight line from (X1, Y1) to (X2, Y2). Its Width/Height box takes no mouse events.
class Line : public RectControl {
 public:
  Line(Window& owner, std::string name) : RectControl(owner, std::move(name), ControlKind::Line) {}
  std::int32_t X1() const { return getInt("X1"); }
  std::int32_t Y1() const { return getInt("Y1"); }
  std::int32_t X2() const { return getInt("X2"); }
  std::int32_t Y2() const { return getInt("Y2"); }
  std::int32_t BorderWidth() const { return getInt("BorderWidth", 1); }
  Color LineColor() const { return getColor("LineColor"); }
};

class MoviePlayer : public RectControl {
 public:
  MoviePlayer(Window& owner, std::string name)
      : RectControl(owner, std::move(name), ControlKind::MoviePlayer) {}
  // With AutoPlay true, setting a movie starts it from its beginning.
  const MoviePtr& Movie() const { return movie_; }
  void setMovie(MoviePtr movie);
  bool AutoPlay() const { return getBool("AutoPlay"); }
  void Stop();
  // Seconds; 0 without a movie.
  double Position() const;
  double Duration() const;

 private:
  MoviePtr movie_;
};

// Mode 2 repeats the Action every Period milliseconds for as long as its window exists.
class Timer : public Control {
 public:
  Timer(Window& owner, std::string name) : Control(owner, std::move(name), ControlKind::Timer) {}
  std::int32_t Mode() const { return getInt("Mode"); }
  std::int32_t Period() const { return getInt("Period", 1000); }
};

}  // namespace fw
