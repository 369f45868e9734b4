#include "framework/Runtime.h"

#include <algorithm>
#include <exception>

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Window.h"

namespace fw {

namespace {
std::unique_ptr<Runtime>& Current() {
  // Never destroyed by the exit handlers: a library may call exit() under a running program
  // (Qt does when the X display goes away), and tearing windows down after Qt's own teardown
  // crashes. The runtime ends only through shutdown().
  static auto* const runtime = new std::unique_ptr<Runtime>();
  return *runtime;
}
}  // namespace

Runtime& Runtime::init(std::unique_ptr<Backend> backend) {
  shutdown();
  Current().reset(new Runtime(std::move(backend)));
  return *Current();
}

Runtime& Runtime::get() {
  auto& rt = Current();
  if (!rt) throw NilObjectException("NilObjectException: no runtime");
  return *rt;
}

bool Runtime::active() { return Current() != nullptr; }

void Runtime::shutdown() {
  // Destroy while the pointer still answers get(): windows and peers may ask for it.
  if (auto& rt = Current()) {
    rt->releaseWindows();
    rt->app_.reset();
    rt->backend_.reset();
    rt.reset();
  }
}

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

Runtime::~Runtime() { releaseWindows(); }

void Runtime::releaseWindows() {
  // Moved out first: destroying a window updates the lists.
  auto open = std::move(implicit_);
  implicit_.clear();
  auto closing = std::move(closing_);
  closing_.clear();
  for (auto& [name, w] : open) w.reset();
  closing.clear();
}

void Runtime::initialize(const std::function<void()>& startup) {
  guard(startup);
  if (!quitting() && app_) guard([this] { app_->Event_Open(); });
}

void Runtime::registerApp(std::unique_ptr<Application> app) { app_ = std::move(app); }

int Runtime::run() {
  if (!quitting()) backend_->runEventLoop();
  destroyClosedWindows();
  return exitCode_.value_or(0);
}

bool Runtime::dispatch(Control& control, std::string_view eventName, const EventArgs& args) {
  if (quitting() || control.window().closed()) return false;
  const Binding* binding = control.bindingFor(eventName);
  if (binding == nullptr || !binding->fn) return false;
  Handler fn = binding->fn;  // the handler may rebind or close its own window
  bool result = false;
  guard([&] { result = fn(control, args); });
  return result;
}

void Runtime::dispatchWindowEvent(Window& window, std::string_view eventName) {
  if (quitting() || window.closed()) return;
  const Window::EventBinding* binding = window.eventBindingFor(eventName);
  if (binding == nullptr || !binding->fn) return;
  std::function<void()> fn = binding->fn;
  guard(fn);
}

void Runtime::guard(const std::function<void()>& code) {
  if (quitting()) return;
  ++depth_;
  try {
    code();
  } catch (const QuitSignal&) {
    // Quit already recorded the exit status; the handler simply ends here.
  } catch (const std::exception& e) {
    reportUnhandled(e.what());
  } catch (...) {
    reportUnhandled("unknown exception");
  }
  --depth_;
  if (depth_ == 0) destroyClosedWindows();
}

void Runtime::requestQuit(int exitCode) {
  if (exitCode_) return;
  exitCode_ = exitCode;
  backend_->quit(exitCode);
}

void Runtime::reportUnhandled(const std::string& what) {
  if (unhandledReports_ > 0 || quitting()) return;
  ++unhandledReports_;
  backend_->reportUnhandledException(what);
  requestQuit(kUnhandledExceptionStatus);
}

void Runtime::adopt(Window* window) { windows_.push_back(window); }

void Runtime::forget(Window* window) { std::erase(windows_, window); }

void Runtime::registerImplicit(std::unique_ptr<Window> window) {
  const std::string name = window->instanceName();
  auto it = implicit_.find(name);
  if (it != implicit_.end()) {
    closing_.push_back(std::move(it->second));
    it->second = std::move(window);
  } else {
    implicit_.emplace(name, std::move(window));
  }
}

Window* Runtime::implicitWindow(std::string_view name) const {
  auto it = implicit_.find(name);
  return it == implicit_.end() ? nullptr : it->second.get();
}

void Runtime::closeWindow(Window& window) {
  auto it = implicit_.find(window.instanceName());
  if (it != implicit_.end() && it->second.get() == &window) {
    closing_.push_back(std::move(it->second));
    implicit_.erase(it);
  }
}

void Runtime::destroyClosedWindows() {
  while (!closing_.empty()) {
    auto batch = std::move(closing_);
    closing_.clear();
    batch.clear();
  }
}

}  // namespace fw
