#include "framework/qt/QtBackend.h"

#include <fcntl.h>
#include <gst/gst.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/qt/MediaWarmup.h"
#include "framework/qt/PlayerPool.h"
#include "framework/qt/QtPeers.h"

namespace fw::qt {

namespace {

// Set when an earlier backend quit with no loop running: Qt then keeps refusing every event
// loop (modal boxes included) until QCoreApplication::exec() starts again.
bool g_quitOutsideLoop = false;
bool g_inLoop = false;

// How long the end waits for a movie player still busy, perhaps for ever.
constexpr std::chrono::milliseconds kStuckPlayerPatience{500};

// The whole content of a regular file, or nothing. Opened without blocking and checked after
// opening: a FIFO or a device under a picture's name must not hang the GUI thread. The path
// goes to the system as its bytes, so a folder name that is not UTF-8 still works.
std::optional<QByteArray> ReadRegularFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> data;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    data.emplace();
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        data->append(buffer, n);
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        data.reset();
        break;
      }
    }
  }
  ::close(fd);
  return data;
}

class QtBackend final : public fw::Backend {
 public:
  QtBackend() : state_(std::make_shared<BackendState>()) {
    if (g_quitOutsideLoop) {
      g_quitOutsideLoop = false;
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
      QCoreApplication::exec();  // clears the pending quit
    }
  }

  ~QtBackend() override {
    stopTimers();
    // Widgets of released windows wait for deleteLater; outside any handler they can go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // And every movie player: nothing may play or hold a file past the run, and a player
    // stuck in the read of a bad disc must not hold the program's end.
    PlayerPool::Get().endAll(kStuckPlayerPatience);
  }

  std::unique_ptr<fw::WindowPeer> createWindowPeer(fw::Window& window) override {
    return std::make_unique<QtWindowPeer>(window);
  }

  std::unique_ptr<fw::ControlPeer> createControlPeer(fw::Control& control) override {
    switch (control.kind()) {
      case fw::ControlKind::StaticText:
        return std::make_unique<LabelPeer>(static_cast<fw::StaticText&>(control));
      case fw::ControlKind::PushButton:
      case fw::ControlKind::BevelButton:
        return std::make_unique<PushButtonPeer>(control);
      case fw::ControlKind::ImageWell:
        return std::make_unique<ImageWellPeer>(static_cast<fw::ImageWell&>(control));
      case fw::ControlKind::Line:
        return std::make_unique<LinePeer>(static_cast<fw::Line&>(control));
      case fw::ControlKind::MoviePlayer:
        return std::make_unique<MoviePeer>(static_cast<fw::MoviePlayer&>(control));
      case fw::ControlKind::Timer:
        return std::make_unique<TimerPeer>(static_cast<fw::Timer&>(control), state_);
    }
    return nullptr;
  }

  void msgBox(const std::string& text) override {
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }

  void beep() override { QApplication::beep(); }

  void showURL(const std::string& url) override {
    const QString target = QString::fromStdString(url);
    // Straight to the program with the URL as one argument: never through a shell.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && QProcess::startDetached(opener, {target})) return;
    QDesktopServices::openUrl(QUrl(target));
  }

  std::optional<std::filesystem::path> openDialog(
      const std::string& title, const std::string& prompt,
      const std::optional<std::filesystem::path>& initialDir) override {
    QFileDialog dialog(nullptr, QString::fromStdString(title),
                       initialDir ? QFile::decodeName(initialDir->c_str()) : QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!prompt.empty()) {
      auto* label = new QLabel(QString::fromStdString(prompt), &dialog);
      label->setObjectName(QStringLiteral("prompt"));
      label->setWordWrap(true);
      if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen.first()).toStdString());
  }

  std::optional<fw::ScreenSize> screen(int index) override {
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
      screens.removeAll(primary);
      screens.prepend(primary);
    }
    if (index < 0 || index >= screens.size()) return std::nullopt;
    const QRect area = screens[index]->geometry();
    return fw::ScreenSize{area.width(), area.height()};
  }

  bool quickTimeInstalled() override {
    // QMediaFormat of Qt 6.4 leaves QuickTime out even where it plays: ask GStreamer itself.
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
      if (error) g_error_free(error);
      return false;
    }
    GstElementFactory* demuxer = gst_element_factory_find("qtdemux");
    if (demuxer == nullptr) return false;
    gst_object_unref(demuxer);
    // A real video decoder that playback would pick (class "Codec/Decoder/Video", ranked):
    // the generic decodebin and decodebin3 also accept H.264 but decode nothing themselves.
    GList* decoders = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO, GST_RANK_MARGINAL);
    GstCaps* h264 = gst_caps_from_string("video/x-h264");
    GList* matching = gst_element_factory_list_filter(decoders, h264, GST_PAD_SINK, FALSE);
    const bool found = matching != nullptr;
    gst_plugin_feature_list_free(matching);
    gst_plugin_feature_list_free(decoders);
    gst_caps_unref(h264);
    return found;
  }

  fw::PicturePtr loadPicture(const std::filesystem::path& file) override {
    const std::optional<QByteArray> data = ReadRegularFile(file);
    if (!data) return nullptr;
    QImage image;
    if (!image.loadFromData(*data) || image.isNull()) return nullptr;
    const int width = image.width();
    const int height = image.height();
    std::shared_ptr<const void> native = std::make_shared<const QImage>(std::move(image));
    return std::make_shared<fw::Picture>(width, height, std::move(native));
  }

  std::filesystem::path applicationPath() override {
    // The system's own bytes: a path that is not UTF-8 would not survive a QString.
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !exe.empty()) return exe;
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
  }

  void runEventLoop() override {
    // exit() before exec() would be lost: a quit that came first ends the run here.
    if (state_->quitting) return;
    g_inLoop = true;
    QApplication::exec();
    g_inLoop = false;
  }

  void quit(int exitCode) override {
    state_->quitting = true;
    stopTimers();
    if (!g_inLoop) g_quitOutsideLoop = true;
    QCoreApplication::exit(exitCode);
  }

  void reportUnhandledException(const std::string& what) override {
    const std::string text = "Unhandled exception: " + what;
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

 private:
  void stopTimers() {
    for (TimerPeer* timer : state_->timers) timer->stop();
  }

  BackendStatePtr state_;
};

}  // namespace

namespace {

// Qt's X11 platform aborts the process when it cannot open its display. Only that platform is
// asked about here: another one, or a list with fallbacks, is Qt's to decide.
bool DisplayOpens() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "xcb") return true;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opens;
}

void SayNoDisplay(const char* program) {
  const char* display = std::getenv("DISPLAY");
  const std::string name = std::filesystem::path(program ? program : "").filename().string();
  const std::string where = display && *display ? "cannot open the display \"" + std::string(display) + "\""
                                                : "no display (DISPLAY is not set)";
  std::fprintf(stderr, "%s: %s: it needs a graphical display to run\n", name.c_str(), where.c_str());
}

}  // namespace

std::unique_ptr<fw::Backend> MakeBackend(int& argc, char** argv) {
  if (QCoreApplication::instance() == nullptr) {
    if (!DisplayOpens()) {
      SayNoDisplay(argc > 0 ? argv[0] : nullptr);
      return nullptr;
    }
    // While the application and the windows are built, the first movie's plugins load.
    StartMediaWarmup();
    // Our widgets are all raster. It also keeps QVideoFrame::toImage() on the CPU: through
    // OpenGL it would render and read back every frame, and start a GL context for the first.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // One application for the whole process, never destroyed: runtimes come and go over it
    // (tests make one per case), and tearing Qt down during static destruction is not safe.
    auto* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);  // the program ends only through Quit
    // The program writes no file, but Qt's file dialog keeps its history in the user's
    // settings (QtProject.conf): point that store where no file can ever be made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
  }
  return std::make_unique<QtBackend>();
}

}  // namespace fw::qt
