// The yardstick of bench/ui_bench.py: a bare Qt 6 program that opens one movie in a
// QMediaPlayer window and nothing else.
//
//   bare_player MOVIE [MOVIE...] [--rect X,Y,W,H] [--click] [--sink]
//
// (--rect, not --geometry: Qt takes -geometry and --geometry for itself.)
//
// Without --click it plays the first MOVIE at once. With --click it waits: each left click
// opens the next MOVIE in turn (round and round) and plays it, a right click stops it, like
// a lesson and the back button. Given one movie, a left click replays it: QMediaPlayer keeps
// the pipeline of a source set again, so that is a replay, not an open.
// The movie shows in a QVideoWidget; with --sink, raster only: each frame of a QVideoSink
// converted by QVideoFrame::toImage() and drawn smoothly scaled by a plain widget.
#include <QApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <cstdio>
#include <cstring>

namespace {

class Clicks final : public QObject {
 public:
  Clicks(QMediaPlayer& player, QList<QUrl> movies) : player_(player), movies_(std::move(movies)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // One press reaches one native window; widgets get a second copy of it.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType()) return false;
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      player_.setSource(movies_[next_]);
      next_ = (next_ + 1) % movies_.size();
      player_.play();
    } else {
      player_.stop();
    }
    return false;
  }

 private:
  QMediaPlayer& player_;
  QList<QUrl> movies_;
  qsizetype next_ = 0;
};

class FrameWidget final : public QWidget {
 public:
  void show(const QVideoFrame& frame) {
    frame_ = frame.toImage();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) return;
    const QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                      frame_);
  }

 private:
  QImage frame_;
};

}  // namespace

int main(int argc, char** argv) {
  // The same media backend as the program.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  bool sink = false;
  for (int i = 1; i < argc; ++i) sink = sink || std::strcmp(argv[i], "--sink") == 0;
  if (sink) QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);  // toImage() on the CPU
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QList<QUrl> movies;
  QRect geometry(0, 0, 640, 480);
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QStringLiteral("--rect") && i + 1 < args.size()) {
      const QStringList v = args[++i].split(QLatin1Char(','));
      if (v.size() == 4) geometry = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
    } else if (!args[i].startsWith(QStringLiteral("--"))) {
      movies.append(QUrl::fromLocalFile(args[i]));
    }
  }
  if (movies.isEmpty()) {
    std::fprintf(stderr, "usage: bare_player MOVIE [MOVIE...] [--rect X,Y,W,H] [--click] [--sink]\n");
    return 2;
  }

  QVideoWidget video;
  FrameWidget frames;
  QWidget& window = sink ? static_cast<QWidget&>(frames) : video;
  window.setWindowTitle(QStringLiteral("bare_player"));
  window.setGeometry(geometry);
  QMediaPlayer player;
  QAudioOutput audio;
  player.setAudioOutput(&audio);
  QVideoSink frameSink;
  if (sink) {
    player.setVideoSink(&frameSink);
    QObject::connect(&frameSink, &QVideoSink::videoFrameChanged, &frames,
                     [&frames](const QVideoFrame& frame) { frames.show(frame); });
  } else {
    player.setVideoOutput(&video);
  }
  Clicks clicks(player, movies);
  if (args.contains(QStringLiteral("--click"))) {
    app.installEventFilter(&clicks);
  } else {
    player.setSource(movies.first());
    player.play();
  }
  window.show();
  return app.exec();
}
