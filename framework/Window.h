#pragma once
// Windows: model objects with design-time properties and controls kept by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/PropertyHolder.h"

namespace fw {

class WindowPeer;
class Runtime;

class Window : public PropertyHolder {
 public:
  // `instanceName` is the implicit-instance key, e.g. "Window1.Window1".
  explicit Window(std::string instanceName);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& instanceName() const { return instanceName_; }

  // Builds the window: the peer, then Layout, then CreateControls. Not visible meanwhile,
  // whatever Layout sets; a visible property list shows the window once construction is done.
  void Constructor();

  std::int32_t Left() const { return getInt("Left"); }
  std::int32_t Top() const { return getInt("Top"); }
  std::int32_t Width() const { return getInt("Width"); }
  std::int32_t Height() const { return getInt("Height"); }
  void setLeft(std::int32_t v) { set("Left", v); }
  void setTop(std::int32_t v) { set("Top", v); }
  void setWidth(std::int32_t v) { set("Width", v); }
  void setHeight(std::int32_t v) { set("Height", v); }
  std::string Title() const { return getText("Title"); }
  bool Visible() const { return getBool("Visible"); }
  void setVisible(bool v) { set("Visible", v); }
  bool hasPosition() const { return has("Left") && has("Top"); }

  // Visible and frontmost.
  void Show();
  // Drops the implicit instance at once; the object is destroyed after the running handler.
  void Close();
  bool closed() const { return closed_; }

  // Window.__New + constructor + _AddControl: a new control of kind C under `name`.
  template <class C>
  C& New(std::string name) {
    static_assert(std::is_base_of_v<Control, C>);
    auto owned = std::make_unique<C>(*this, name);
    C& ref = *owned;
    addControl(std::move(owned));
    return ref;
  }

  // The control of that name, or nullptr.
  Control* controlByName(std::string_view name) const;
  // The control of that name converted to its kind; NilObjectException when there is none.
  template <class C>
  C& control(std::string_view name) const {
    auto* c = dynamic_cast<C*>(controlByName(name));
    if (c == nullptr) throw NilObjectException("NilObjectException: no control " + std::string(name));
    return *c;
  }
  // In creation order.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  WindowPeer* peer() const { return peer_.get(); }

  // The window's own events, bound by name as the class's event table gives them
  // ("Resizing" to "Event_Resizing").
  struct EventBinding {
    std::string event;
    std::string handler;
    std::function<void()> fn;
  };
  void bindEvent(std::string_view eventName, std::string handlerName, std::function<void()> fn);
  const std::vector<EventBinding>& eventBindings() const { return eventBindings_; }
  const EventBinding* eventBindingFor(std::string_view eventName) const;

  // The peer reports where the user moved the window.
  void peerMoved(std::int32_t left, std::int32_t top);

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  void propertyChanged(std::string_view name) override;
  std::string describe() const override { return "window " + instanceName_; }

 private:
  void addControl(std::unique_ptr<Control> control);

  std::string instanceName_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<EventBinding> eventBindings_;
  std::unique_ptr<WindowPeer> peer_;
  Runtime* runtime_;
  bool closed_ = false;
  bool constructing_ = false;
};

// Registers a freshly constructed window as the implicit instance under its name.
void RegisterImplicitWindow(std::unique_ptr<Window> window);
// The open implicit window of that name, or nullptr (RuntimeGetImplicitWindow).
Window* GetImplicitWindow(std::string_view instanceName);

// The accessor of a window class: the open instance, or a new one built with its
// design-time properties. W must be default-constructible.
template <class W>
W& ImplicitInstance(std::string_view instanceName) {
  if (auto* open = dynamic_cast<W*>(GetImplicitWindow(instanceName))) return *open;
  auto owned = std::make_unique<W>();
  W& ref = *owned;
  ref.Constructor();
  RegisterImplicitWindow(std::move(owned));
  return ref;
}

}  // namespace fw
