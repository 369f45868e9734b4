/*
 * Supports GUI tests that run a Qt backend on the offscreen platform, and sound tests that need a
 * controlled audio setup. The fixture creates the runtime before a test body and shuts it down
 * afterwards, so windows are opened in between. Sound tests either talk to a private PulseAudio
 * process, reached through environment variables that are put back later, or re-run themselves in
 * a child process where ALSA is the only output. Both environments are inherited, so they must be
 * in place before a sound client starts.
 */
#include "QtTestSupport.h"

#include <gst/gst.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "framework/qt/QtBackend.h"

namespace qttest {

TestWindow& OpenWindow(const std::string& name, fw::PropertyList props, TestWindow::Builder build,
                       int* destroyed) {
  auto window = std::make_unique<TestWindow>(name, std::move(props), std::move(build));
  window->destroyed = destroyed;
  // Taken before the move below empties the pointer; the registry then owns the window, and the
  // caller gets a plain reference.
  TestWindow& ref = *window;
  ref.Constructor();
  fw::RegisterImplicitWindow(std::move(window));
  return ref;
}

void QtBackendTest::SetUp() {
  // A fatal failure here returns before the runtime is created, and the test body is then not run.
  ASSERT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
  fw::Runtime::init(fw::qt::MakeBackend(Argc(), Argv()));
}

void QtBackendTest::TearDown() { fw::Runtime::shutdown(); }

// Must be called before the modal opens, because a modal's own event loop blocks the caller while
// this timer keeps firing. It polls until a visible modal appears, then acts once.
void OnNextModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    // Stopped before acting, since `act` may run an event loop of its own and would otherwise be
    // called again. Deletion is deferred because the running lambda belongs to this timer's
    // connection.
    poll->stop();
    poll->deleteLater();
    act(modal);
  });
  poll->start();
}

QColor CentreColor(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  // Measured on the image, whose size can differ from the widget's on a scaled display; a 100 x 40
  // image is read at (50, 20).
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

namespace {

// Returns the earlier value, copied before setenv can invalidate it. An empty optional means the
// variable was unset, which differs from set but empty.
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
  // A started process may not be listening yet, so the socket file is awaited for up to 30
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
  // Reached only when both variables have been replaced; the destructor restores them on this
  // condition.
  started_ = true;
}

PrivateSoundServer::~PrivateSoundServer() {
  kill();
  if (started_) {
    RestoreEnv("PULSE_SERVER", oldServer_);
    RestoreEnv("PULSE_COOKIE", oldCookie_);
  }
}

// Freezes the process without closing its socket, so clients meet a server that does not answer.
void PrivateSoundServer::stop() { send(SIGSTOP); }
void PrivateSoundServer::resume() { send(SIGCONT); }

void PrivateSoundServer::kill() {
  // Lets the destructor run after a test has already killed the server.
  if (server_.state() == QProcess::NotRunning) return;
  resume();
  server_.kill();
  server_.waitForFinished(10000);
}

void PrivateSoundServer::send(int signal) {
  // Never to pid 0: that would stop this whole process group.
  if (const qint64 pid = server_.processId(); pid > 0) ::kill(static_cast<pid_t>(pid), signal);
}

QStringList PrivateSoundServer::clients() const {
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"), {"list", "short", "clients"});
  // The placeholder keeps a failed query from looking like an empty client list.
  if (!pactl.waitForFinished(30000)) return {QStringLiteral("(pactl did not end)")};
  QStringList names;
  for (const QString& line :
       QString::fromUtf8(pactl.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
    const QString name = line.section('\t', -1);
    // pactl is itself a client while it asks, so it is left out.
    if (name != QLatin1String("pactl")) names << name;
  }
  return names;
}

namespace {

bool WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

// True tells the caller to run its test body, which happens in the child; the parent gets false
// and should return, as the child's result has been reported here.
bool WithAlsaAlone() {
  if (qEnvironmentVariableIsSet("KFW_QT_ALSA_ALONE")) {
    // A failure, not a skip: the README promises ALSA where there is no sound server, and
    // tools/kelvora.sh installs its plugin.
    gst_init(nullptr, nullptr);
    GstElementFactory* alsa = gst_element_factory_find("alsasink");
    if (!alsa) {
      ADD_FAILURE() << "GStreamer has no alsasink here: install gstreamer1.0-alsa";
      return false;
    }
    gst_object_unref(alsa);
    return true;
  }
  // Must outlive the child, which reads its settings from this folder.
  QTemporaryDir dir;
  if (!dir.isValid()) {
    ADD_FAILURE() << "no temporary folder";
    return false;
  }
  // ALSA reads $XDG_CONFIG_HOME/alsa/asoundrc after the system's files and the user's
  // ~/.asoundrc, so its default wins over theirs, and over the one that sends ALSA to a
  // PulseAudio that runs. No PulseAudio runs for it: the server named is a socket that is not
  // there, and none is started on demand.
  if (!QDir(dir.path()).mkpath(QStringLiteral("alsa")) ||
      !WriteFile(dir.filePath(QStringLiteral("alsa/asoundrc")), "pcm.!default { type null }\n") ||
      !WriteFile(dir.filePath(QStringLiteral("client.conf")), "autospawn = no\n")) {
    ADD_FAILURE() << "could not write the sound settings in " << dir.path().toStdString();
    return false;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Marks the child, so that the same test takes the branch above instead of starting another
  // process.
  env.insert(QStringLiteral("KFW_QT_ALSA_ALONE"), QStringLiteral("1"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
  env.insert(QStringLiteral("PULSE_SERVER"),
             QStringLiteral("unix:") + dir.filePath(QStringLiteral("no-server")));
  env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dir.filePath(QStringLiteral("client.conf")));
  env.remove(QStringLiteral("PULSE_COOKIE"));
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name());
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
            {QStringLiteral("--gtest_filter=") + name});
  const bool ended = run.waitForFinished(120000);
  if (!ended) run.kill();
  const QByteArray output = run.readAll();
  std::fprintf(stderr, "---- %s in a process of its own, ALSA alone ----\n%s---- end of that run ----\n",
               qPrintable(name), output.constData());
  EXPECT_TRUE(ended) << "that run did not end";
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0);
  // An exit code of 0 is not enough: a filter that matches nothing, or a skipped test, also ends
  // with 0 but reports 0 tests passed.
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << "that run did not pass";
  return false;
}

}  // namespace qttest
