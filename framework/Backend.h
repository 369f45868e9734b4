#pragma once
// What a backend supplies: a peer per window and control, and the system services.
// The Qt backend is the real one; the headless backend serves the tests.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/FolderItem.h"
#include "framework/Services.h"

namespace fw {

class Window;
class Control;

class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  // A property of the model changed; read the new value from the model.
  virtual void propertyChanged(std::string_view name) = 0;
  // Visible and frontmost.
  virtual void show() = 0;
  // The window goes away now (hidden, timers and movies stopped); the peer object is
  // destroyed later, with the model.
  virtual void close() = 0;
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void propertyChanged(std::string_view name) = 0;
  // ImageWell: the picture changed.
  virtual void imageChanged() {}
  // MoviePlayer: the movie changed (play it when AutoPlay is true); stop; position and length.
  virtual void movieChanged() {}
  virtual void stopMovie() {}
  virtual double moviePosition() const { return 0.0; }
  virtual double movieDuration() const { return 0.0; }
  // The window is closing: stop timers and movies, deliver no more events.
  virtual void close() {}
};

struct ScreenSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::unique_ptr<WindowPeer> createWindowPeer(Window& window) = 0;
  virtual std::unique_ptr<ControlPeer> createControlPeer(Control& control) = 0;

  virtual void msgBox(const std::string& text) = 0;
  virtual void beep() = 0;
  virtual void showURL(const std::string& url) = 0;
  virtual std::optional<std::filesystem::path> openDialog(
      const std::string& title, const std::string& prompt,
      const std::optional<std::filesystem::path>& initialDir) = 0;
  // Nothing for a screen that does not exist.
  virtual std::optional<ScreenSize> screen(int index) = 0;
  virtual bool quickTimeInstalled() = 0;
  // Nil for a missing or unreadable file.
  virtual PicturePtr loadPicture(const std::filesystem::path& file) = 0;
  // The running executable.
  virtual std::filesystem::path applicationPath() = 0;
  virtual void registerFileType(const FileTypeRegistration&) {}
  virtual void unregisterFileType(const FileTypeRegistration&) {}

  // Delivers events until quit() is called; returns at once if it already was.
  virtual void runEventLoop() = 0;
  // Leaves the event loop; no further event reaches the program.
  virtual void quit(int exitCode) = 0;
  // The last-resort report of an exception that escaped a handler.
  virtual void reportUnhandledException(const std::string& what) = 0;
};

}  // namespace fw
