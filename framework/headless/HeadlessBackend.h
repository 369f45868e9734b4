#pragma once
// The in-memory backend for tests: a scripted screen and QuickTime answer, recorded
// messages, beeps, URLs, dialogs and quits, a movie clock a test can set.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Backend.h"
#include "framework/Control.h"
#include "framework/Window.h"

namespace fw::headless {

struct DialogRequest {
  std::string title;
  std::string prompt;
  std::optional<std::filesystem::path> initialDir;
};

// What a headless control peer knows beyond the model.
struct MovieState {
  std::filesystem::path file;  // empty without a movie
  bool playing = false;
  int stops = 0;
  double position = 0.0;  // set by the test
  double duration = 0.0;  // set by the test
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // Scripted by the test.
  ScreenSize screenSize{1024, 768};
  bool quickTime = true;
  std::filesystem::path executable;                   // empty: the program has no application item
  std::optional<std::filesystem::path> dialogAnswer;  // what the next open dialog returns

  // Recorded, in order: "msgbox:<text>", "beep", "url:<url>", "dialog:<title>", "quit:<code>",
  // "unhandled:<what>".
  std::vector<std::string> log;
  std::vector<std::string> messages;
  std::vector<std::string> urls;
  std::vector<DialogRequest> dialogs;
  std::vector<std::string> unhandled;
  int beeps = 0;
  std::optional<int> quitCode;
  std::map<std::filesystem::path, int> pictureReads;  // every loadPicture call, per file

  // The movie state of a MoviePlayer (NilObjectException for another kind).
  static MovieState& movie(MoviePlayer& player);
  // Raises Action on every live timer of every open window, as one tick of the clock.
  void tickTimers();
  // Each window's peer counts its show() calls (frontmost requests).
  static int showCount(Window& window);

  std::unique_ptr<WindowPeer> createWindowPeer(Window& window) override;
  std::unique_ptr<ControlPeer> createControlPeer(Control& control) override;
  void msgBox(const std::string& text) override;
  void beep() override;
  void showURL(const std::string& url) override;
  std::optional<std::filesystem::path> openDialog(
      const std::string& title, const std::string& prompt,
      const std::optional<std::filesystem::path>& initialDir) override;
  std::optional<ScreenSize> screen(int index) override;
  bool quickTimeInstalled() override;
  PicturePtr loadPicture(const std::filesystem::path& file) override;
  std::filesystem::path applicationPath() override;
  void registerFileType(const FileTypeRegistration& type) override;
  void unregisterFileType(const FileTypeRegistration& type) override;
  void runEventLoop() override;
  void quit(int exitCode) override;
  void reportUnhandledException(const std::string& what) override;

  std::vector<FileTypeRegistration> fileTypeCalls;  // every registration, in order
  int fileTypeWithdrawals = 0;
};

// Installs a fresh runtime over a new headless backend and returns the backend.
HeadlessBackend& InstallHeadless();

// Raising events as the user would; each goes through the dispatcher.
bool MouseDown(Control& c, int x = 1, int y = 1);
void MouseMove(Control& c, int x = 1, int y = 1);
void MouseExit(Control& c);
void Action(Control& c);
void WindowEvent(Window& w, const std::string& eventName);

}  // namespace fw::headless
