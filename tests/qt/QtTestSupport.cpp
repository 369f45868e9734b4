/*
 * Gives the Qt backend's tests their surroundings: a runtime for each test, windows owned by it,
 * help with modal dialogs and colours, and a private sound server. OpenWindow registers with the
 * current runtime, so SetUp must have run first. The sound server works through the process
 * environment: PULSE_SERVER and PULSE_COOKIE point to it once it is up, and its destructor puts
 * the old values back.
 */
#include "QtTestSupport.h"

#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>

#include "framework/qt/QtBackend.h"

namespace qttest {

TestWindow& OpenWindow(const std::string& name, fw::PropertyList props, TestWindow::Builder build,
                       int* destroyed) {
  auto window = std::make_unique<TestWindow>(name, std::move(props), std::move(build));
  // The window's destructor increments this counter, so the caller's int must outlive the window.
  window->destroyed = destroyed;
  // Taken before the pointer is moved: ownership changes hands but the object stays put, so the
  // reference lasts as long as the window.
  TestWindow& ref = *window;
  ref.Constructor();
  fw::RegisterImplicitWindow(std::move(window));
  return ref;
}

void QtBackendTest::SetUp() {
  // A failed assertion leaves SetUp here, before a backend is made; an unset variable fails too.
  ASSERT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
  fw::Runtime::init(fw::qt::MakeBackend(Argc(), Argv()));
}

void QtBackendTest::TearDown() { fw::Runtime::shutdown(); }

// Call it before opening the dialog: the timer keeps firing inside the dialog's own event loop,
// while the caller is blocked.
void OnNextModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // Stopped before act runs, since act may spin an event loop in which another tick would call
    // it twice. deleteLater is used because this code runs inside the timer's own signal.
    poll->stop();
    poll->deleteLater();
    act(modal);
  });
  poll->start();
}

QColor CentreColor(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  // Uses the image's size, not the widget's, as a grab on a scaled display has more pixels.
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The limit is inclusive and alpha is ignored: with a tolerance of 5, reds of 200 and 205 match,
// 200 and 206 do not.
bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

namespace {

// An empty optional means the variable was unset, which RestoreEnv must tell apart from set but
// empty. The old value is copied before setenv, which may invalidate getenv's pointer.
std::optional<QByteArray> SetEnv(const char* name, const QByteArray& value) {
  std::optional<QByteArray> old;
  if (const char* was = std::getenv(name)) old = QByteArray(was);
  setenv(name, value.constData(), 1);
  return old;
}

void RestoreEnv(const char* name, const std::optional<QByteArray>& old) {
  if (old)
    setenv(name, old->constData(), 1);
  else
    unsetenv(name);
}

}  // namespace

// Every early return leaves started_ false and the environment untouched.
PrivateSoundServer::PrivateSoundServer() {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
  if (program.isEmpty() || !dir_.isValid()) return;
  const QString socket = dir_.filePath(QStringLiteral("native"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), dir_.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
  server_.setProcessEnvironment(env);
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(QProcess::nullDevice());
  server_.start(program,
                {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L", "module-null-sink",
                 "-L", "module-native-protocol-unix socket=" + socket + " auth-anonymous=1"});
  if (!server_.waitForStarted(10000)) return;
  QElapsedTimer clock;
  // A started process is not yet listening, so the socket file is polled every 20 ms for up to 30
  // seconds.
  clock.start();
  while (!QFile::exists(socket) && clock.elapsed() < 30000) QThread::msleep(20);
  if (!QFile::exists(socket)) return;
  // A cookie of its own, so that no client writes one into the real home; anonymous auth
  // takes any.
  QFile cookie(dir_.filePath(QStringLiteral("cookie")));
  if (!cookie.open(QIODevice::WriteOnly) || cookie.write(QByteArray(256, '\0')) != 256) return;
  cookie.close();
  oldServer_ = SetEnv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
  oldCookie_ = SetEnv("PULSE_COOKIE", cookie.fileName().toLocal8Bit());
  started_ = true;
}

PrivateSoundServer::~PrivateSoundServer() {
  // Runs even when started_ is false, as the process may be up without its socket having appeared.
  kill();
  if (started_) {
    RestoreEnv("PULSE_SERVER", oldServer_);
    RestoreEnv("PULSE_COOKIE", oldCookie_);
  }
}

void PrivateSoundServer::stop() { send(SIGSTOP); }
void PrivateSoundServer::resume() { send(SIGCONT); }

void PrivateSoundServer::kill() {
  // Makes a second call harmless, such as the destructor's after a test has already killed the
  // server.
  if (server_.state() == QProcess::NotRunning) return;
  resume();
  server_.kill();
  server_.waitForFinished(10000);
}

// The leading :: picks the system call, which the member kill() would otherwise hide.
void PrivateSoundServer::send(int signal) {
  // Never to pid 0: that would stop this whole process group.
  if (const qint64 pid = server_.processId(); pid > 0) ::kill(static_cast<pid_t>(pid), signal);
}

// pactl inherits this process's environment and so asks the private server. A timeout returns a
// marker entry, so that it is not mistaken for having no clients.
QStringList PrivateSoundServer::clients() const {
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"), {"list", "short", "clients"});
  if (!pactl.waitForFinished(30000)) return {QStringLiteral("(pactl did not end)")};
  QStringList names;
  for (const QString& line :
       QString::fromUtf8(pactl.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
    // The name is the last tab-separated field: a line with the fields 7, a driver and tester
    // gives tester.
    const QString name = line.section('\t', -1);
    if (name != QLatin1String("pactl")) names << name;
  }
  return names;
}

}  // namespace qttest
