/*
 * Takes a window from construction to closing and keeps its controls, event bindings and peer
 * together. Constructor creates the peer first, so controls added by Layout or CreateControls have
 * a window peer to live in. Property changes reach the peer through propertyChanged, which the
 * closed_ and constructing_ flags hold back. Once Close has set closed_, nothing here clears it,
 * so Show and a second Close do nothing.
 */
#include "framework/Window.h"

#include <array>

#include "framework/Backend.h"
#include "framework/Runtime.h"

namespace fw {

namespace {

using namespace std::string_view_literals;

// What every window holds: its typed properties and the design-time values of its table.
constexpr std::array kWindowProperties{"Left"sv,           "Top"sv,
                                       "Width"sv,          "Height"sv,
                                       "Title"sv,          "Visible"sv,
                                       "Placement"sv,      "MinWidth"sv,
                                       "MinHeight"sv,      "MaxWidth"sv,
                                       "MaxHeight"sv,      "Frame"sv,
                                       "Composite"sv,      "HasBackColor"sv,
                                       "BackColor"sv,      "FullScreen"sv,
                                       "MenuBarVisible"sv, "CloseButton"sv,
                                       "Resizeable"sv,     "LiveResize"sv,
                                       "MaximizeButton"sv, "MinimizeButton"sv,
                                       "MacProcID"sv};

}  // namespace

Window::Window(std::string instanceName)
    : PropertyHolder(kWindowProperties), instanceName_(std::move(instanceName)), runtime_(&Runtime::get()) {
  runtime_->adopt(this);
}

// Left to the language, members would go in reverse order of declaration, peer_ before controls_,
// so both are released by hand.
Window::~Window() {
  // Controls first: their peers live inside the window's peer.
  controls_.clear();
  peer_.reset();
  runtime_->forget(this);
}

void Window::Constructor() {
  constructing_ = true;
  peer_ = runtime_->backend().createWindowPeer(*this);
  try {
    Layout();
    CreateControls();
  } catch (...) {
    // Lowered on failure too, or later changes of Visible would not reach the peer.
    constructing_ = false;
    throw;
  }
  constructing_ = false;
  // Visibility waits for the finished window, so nothing half-built is ever shown.
  if (Visible() && peer_) peer_->propertyChanged("Visible");
}

void Window::Show() {
  if (closed_) return;
  setQuietly("Visible", true);
  if (peer_) peer_->show();
}

void Window::Close() {
  if (closed_) return;
  // Set before the rest, so a nested Close returns at once and propertyChanged forwards nothing
  // more.
  closed_ = true;
  setQuietly("Visible", false);
  for (auto& c : controls_) c->detachPeer();
  if (peer_) peer_->close();
  runtime_->closeWindow(*this);
}

Control* Window::controlByName(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

void Window::peerMoved(std::int32_t left, std::int32_t top) {
  setQuietly("Left", left);
  setQuietly("Top", top);
}

void Window::propertyChanged(std::string_view name) {
  if (!peer_ || closed_) return;
  if (constructing_ && name == "Visible") return;
  peer_->propertyChanged(name);
}

void Window::addControl(std::unique_ptr<Control> control) {
  if (controlByName(control->Name()) != nullptr)
    throw DuplicateControlName("window " + instanceName_ + " already has a control named " + control->Name());
  // The reference is taken before the move empties the pointer. The control joins the list before
  // its peer is attached, so controlByName already finds it during attachPeer; a duplicate name
  // has thrown by then and left the list unchanged.
  Control& ref = *control;
  controls_.push_back(std::move(control));
  ref.attachPeer();
}

void Window::bindEvent(std::string_view eventName, std::string handlerName, std::function<void()> fn) {
  eventBindings_.push_back(EventBinding{std::string(eventName), std::move(handlerName), std::move(fn)});
}

// With two bindings for one event the earlier one wins. The pointer goes into eventBindings_, so a
// later bindEvent may invalidate it.
const Window::EventBinding* Window::eventBindingFor(std::string_view eventName) const {
  for (const auto& b : eventBindings_)
    if (b.event == eventName) return &b;
  return nullptr;
}

void RegisterImplicitWindow(std::unique_ptr<Window> window) {
  Runtime::get().registerImplicit(std::move(window));
}

Window* GetImplicitWindow(std::string_view instanceName) {
  return Runtime::get().implicitWindow(instanceName);
}

}  // namespace fw
