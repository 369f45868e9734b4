/*
 * Plays the part of screen, desktop and movie player in memory, so that tests run without any of
 * them. What the framework asks for is recorded in lists and counters, and what it wants to know
 * is answered from fields the test has set. Window and control peers hold the state that showCount
 * and movie read back. InstallHeadless puts such a backend under the runtime, and the free
 * functions at the end raise events through the runtime's dispatcher.
 */
#include "framework/headless/HeadlessBackend.h"

#include <fstream>

#include "framework/Errors.h"
#include "framework/Runtime.h"

namespace fw::headless {

namespace {

// Counts only show() calls: a window that becomes visible through its property list gets
// propertyChanged("Visible") from Constructor, which leaves the count at 0.
class HeadlessWindowPeer : public WindowPeer {
 public:
  void propertyChanged(std::string_view) override {}
  void show() override { ++shows; }
  void close() override { closed = true; }
  int shows = 0;
  bool closed = false;
};

class HeadlessControlPeer : public ControlPeer {
 public:
  explicit HeadlessControlPeer(Control& control) : control_(control) {}
  void propertyChanged(std::string_view) override {}
  void movieChanged() override {
    // The cast is unchecked, and createControlPeer gives this peer to every kind of control, so
    // movieChanged may be called for a MoviePlayer only.
    auto& player = static_cast<MoviePlayer&>(control_);
    movie.file = player.Movie() ? player.Movie()->file() : std::filesystem::path();
    movie.playing = player.Movie() && player.AutoPlay();
    // A new movie starts at 0, so a test sets the position after loading; duration and stops carry
    // over from the movie before.
    movie.position = 0.0;
  }
  void stopMovie() override {
    movie.playing = false;
    ++movie.stops;
  }
  double moviePosition() const override { return movie.position; }
  double movieDuration() const override { return movie.duration; }
  void close() override {
    closed = true;
    movie.playing = false;
  }

  MovieState movie;
  bool closed = false;

 private:
  Control& control_;
};

}  // namespace

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

// The reference points into the player's peer and must not be kept longer than that peer lives.
MovieState& HeadlessBackend::movie(MoviePlayer& player) {
  return Deref(dynamic_cast<HeadlessControlPeer*>(player.peer()), "NilObjectException: no movie peer").movie;
}

int HeadlessBackend::showCount(Window& window) {
  return Deref(dynamic_cast<HeadlessWindowPeer*>(window.peer()), "NilObjectException: no window peer").shows;
}

void HeadlessBackend::tickTimers() {
  auto windows = Runtime::get().windows();  // a tick may close or open windows
  for (Window* w : windows) {
    if (w->closed()) continue;
    // Collected before dispatching, because a handler that adds a control may reallocate the
    // window's list under a running loop. A timer added during the tick waits for the next one.
    std::vector<Control*> timers;
    for (const auto& c : w->controls())
      if (c->kind() == ControlKind::Timer && static_cast<Timer&>(*c).Mode() != 0) timers.push_back(c.get());
    for (Control* t : timers) Runtime::get().dispatch(*t, event::Action);
  }
}

std::unique_ptr<WindowPeer> HeadlessBackend::createWindowPeer(Window&) {
  return std::make_unique<HeadlessWindowPeer>();
}

std::unique_ptr<ControlPeer> HeadlessBackend::createControlPeer(Control& control) {
  return std::make_unique<HeadlessControlPeer>(control);
}

void HeadlessBackend::msgBox(const std::string& text) {
  messages.push_back(text);
  log.push_back("msgbox:" + text);
}

void HeadlessBackend::beep() {
  ++beeps;
  log.push_back("beep");
}

void HeadlessBackend::showURL(const std::string& url) {
  urls.push_back(url);
  log.push_back("url:" + url);
}

std::optional<std::filesystem::path> HeadlessBackend::openDialog(
    const std::string& title, const std::string& prompt,
    const std::optional<std::filesystem::path>& initialDir) {
  dialogs.push_back(DialogRequest{title, prompt, initialDir});
  log.push_back("dialog:" + title);
  // The answer is copied, not used up: a second dialog gets the same one unless the test changes
  // it.
  return dialogAnswer;
}

std::optional<ScreenSize> HeadlessBackend::screen(int index) {
  if (index != 0) return std::nullopt;
  return screenSize;
}

bool HeadlessBackend::quickTimeInstalled() { return quickTime; }

PicturePtr HeadlessBackend::loadPicture(const std::filesystem::path& file) {
  // Counted before the file is opened, so failed reads count too.
  ++pictureReads[file];
  std::ifstream in(file, std::ios::binary);
  unsigned char magic[3] = {0, 0, 0};
  // A missing file or one shorter than three bytes ends here.
  if (!in.read(reinterpret_cast<char*>(magic), 3)) return nullptr;
  // JPEG's start-of-image marker is all a test picture needs.
  if (magic[0] != 0xFF || magic[1] != 0xD8 || magic[2] != 0xFF) return nullptr;
  return std::make_shared<Picture>(0, 0, nullptr);
}

std::filesystem::path HeadlessBackend::applicationPath() { return executable; }

void HeadlessBackend::registerFileType(const FileTypeRegistration& type) { fileTypeCalls.push_back(type); }

void HeadlessBackend::unregisterFileType(const FileTypeRegistration&) { ++fileTypeWithdrawals; }

void HeadlessBackend::runEventLoop() {}

void HeadlessBackend::quit(int exitCode) {
  // The first code stays while the log takes each call: quit(1) then quit(0) leaves quitCode at 1
  // and logs "quit:1", "quit:0".
  if (!quitCode) quitCode = exitCode;
  log.push_back("quit:" + std::to_string(exitCode));
}

void HeadlessBackend::reportUnhandledException(const std::string& what) {
  unhandled.push_back(what);
  log.push_back("unhandled:" + what);
}

HeadlessBackend& InstallHeadless() {
  auto backend = std::make_unique<HeadlessBackend>();
  // Taken before the move, after which the runtime owns the backend and the local pointer is null.
  HeadlessBackend& ref = *backend;
  Runtime::init(std::move(backend));
  return ref;
}

bool MouseDown(Control& c, int x, int y) { return Runtime::get().dispatch(c, event::MouseDown, {x, y}); }
void MouseMove(Control& c, int x, int y) { Runtime::get().dispatch(c, event::MouseMove, {x, y}); }
void MouseExit(Control& c) { Runtime::get().dispatch(c, event::MouseExit); }
void Action(Control& c) { Runtime::get().dispatch(c, event::Action); }
void WindowEvent(Window& w, const std::string& eventName) {
  Runtime::get().dispatchWindowEvent(w, eventName);
}

}  // namespace fw::headless
