#pragma once
// The process-wide runtime: backend, windows, implicit instances, event dispatch, quit.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Backend.h"
#include "framework/Events.h"

namespace fw {

class Window;
class Control;

// The application object; Event_Open is raised once, after the start-up routine.
class Application {
 public:
  virtual ~Application() = default;
  virtual void Event_Open() {}
};

// Thrown by Quit() to unwind the running handler; only the dispatcher catches it.
struct QuitSignal {
  int exitCode = 0;
};

// The exit status of a run that ended on an unhandled exception.
inline constexpr int kUnhandledExceptionStatus = 1;

class Runtime {
 public:
  // RuntimeInit: a fresh runtime over the backend; tears down any earlier one.
  static Runtime& init(std::unique_ptr<Backend> backend);
  // The current runtime; NilObjectException when none is installed.
  static Runtime& get();
  static bool active();
  // Finalisation: releases every window, then the runtime itself.
  static void shutdown();
  // The framework's window lists released (every window destroyed).
  void releaseWindows();

  Backend& backend() { return *backend_; }

  // RunFrameworkInitialization: runs the start-up routine, then raises the application's
  // Open event, each as a handler (Quit and exceptions handled as in dispatch()).
  void initialize(const std::function<void()>& startup);
  // RuntimeRegisterAppObject.
  void registerApp(std::unique_ptr<Application> app);
  Application* app() const { return app_.get(); }

  // RuntimeRun: the event loop until the application quits. Returns the exit status.
  int run();

  // Delivers one control event to its bound handler. Returns the handler's result (false
  // when nothing is bound). After Quit nothing is delivered. An exception escaping the
  // handler goes to the unhandled-exception report, which ends the run.
  bool dispatch(Control& control, std::string_view eventName, const EventArgs& args = {});
  // Delivers one of a window's own events ("Resizing") with the same rules.
  void dispatchWindowEvent(Window& window, std::string_view eventName);
  // Runs code with the same rules as a handler.
  void guard(const std::function<void()>& code);

  void requestQuit(int exitCode);
  bool quitting() const { return exitCode_.has_value(); }
  std::optional<int> exitCode() const { return exitCode_; }
  // How many unhandled-exception reports this run made (at most one).
  int unhandledReports() const { return unhandledReports_; }

  // Windows: every window alive, in creation order, closed ones until they are destroyed.
  void adopt(Window* window);
  void forget(Window* window);
  const std::vector<Window*>& windows() const { return windows_; }
  void registerImplicit(std::unique_ptr<Window> window);
  Window* implicitWindow(std::string_view name) const;
  // Close: drops the implicit instance now; destroys the object once no handler runs.
  void closeWindow(Window& window);

  ~Runtime();

 private:
  explicit Runtime(std::unique_ptr<Backend> backend);
  void destroyClosedWindows();
  void reportUnhandled(const std::string& what);

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Application> app_;
  std::vector<Window*> windows_;                                          // not owning
  std::map<std::string, std::unique_ptr<Window>, std::less<>> implicit_;  // open implicit instances
  std::vector<std::unique_ptr<Window>> closing_;  // closed, destroyed after the handler
  std::optional<int> exitCode_;
  int depth_ = 0;
  int unhandledReports_ = 0;
};

}  // namespace fw
