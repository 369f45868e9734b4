#pragma once
// Shared by the Qt backend's tests: a runtime per test over the real backend, a window
// built from a property list and a builder, and a helper for modal dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "framework/Control.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace qttest {

// The process's arguments, kept by main() for the backend's QApplication.
int& Argc();
char** Argv();

// A window whose Layout applies `props` and whose CreateControls runs `build`.
class TestWindow : public fw::Window {
 public:
  using Builder = std::function<void(TestWindow&)>;
  TestWindow(std::string name, fw::PropertyList props, Builder build)
      : fw::Window(std::move(name)), props_(std::move(props)), build_(std::move(build)) {}
  ~TestWindow() override {
    if (destroyed) ++*destroyed;
  }
  int* destroyed = nullptr;  // counts destructions, when set

 protected:
  void Layout() override { apply(props_); }
  void CreateControls() override {
    if (build_) build_(*this);
  }

 private:
  fw::PropertyList props_;
  Builder build_;
};

// Builds the window and hands it to the runtime as its implicit instance "name".
TestWindow& OpenWindow(const std::string& name, fw::PropertyList props, TestWindow::Builder build = {},
                       int* destroyed = nullptr);

// A fresh runtime over the Qt backend for every test.
class QtBackendTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  fw::Backend& backend() { return fw::Runtime::get().backend(); }
};

// Calls `act` with the next modal widget once it is up (then `act` must dismiss it).
void OnNextModal(std::function<void(QWidget*)> act);

// The colour at the centre of what the widget paints.
QColor CentreColor(QWidget* widget);

// True when two colours differ by at most `tolerance` in every channel.
bool Near(const QColor& a, const QColor& b, int tolerance);

// A PulseAudio of the test's own (a null sink, a native socket with anonymous auth) that every
// sound output of this process connects to while it exists; it can be stopped, as a frozen
// server is: it still takes connections but answers none.
class PrivateSoundServer {
 public:
  // Started and waited for; started() is false when pulseaudio is missing or did not come up.
  PrivateSoundServer();
  ~PrivateSoundServer();  // resumed and killed; this process's sound settings restored
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  bool started() const { return started_; }
  void stop();
  void resume();
  void kill();  // as a server that crashes
  // The names of its clients, pactl's own asking left out. Only while it runs.
  QStringList clients() const;
  // The source that hears what the server plays: its null sink's monitor.
  static QString monitor() { return QStringLiteral("null.monitor"); }

 private:
  void send(int signal);

  QTemporaryDir dir_;
  QProcess server_;
  bool started_ = false;
  std::optional<QByteArray> oldServer_, oldCookie_;
};

// For a test of the sound where no sound server answers and ALSA's default device takes the
// sound and plays it nowhere. ALSA keeps the settings it read for the first sound output a
// process opened, so the test runs again in a process of its own set up so: there this returns
// true and the test goes on. In the test's own process it waits for that run, shows its
// output, fails unless it passed, and returns false: the test then returns.
bool WithAlsaAlone();

}  // namespace qttest
