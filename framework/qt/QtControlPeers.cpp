#include <malloc.h>

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPalette>
#include <QSlider>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/qt/DecoderThreads.h"
#include "framework/qt/QtPaths.h"
#include "framework/qt/QtPeers.h"

namespace fw::qt {

namespace {
constexpr qint64 kStepMilliseconds = 5000;
// How long a retired player waits before its pipeline is torn down: long enough for the
// window shown in its place to be painted first.
constexpr int kRetireDelayMilliseconds = 200;
}  // namespace

QString SystemFontFamily() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : {"Liberation Sans", "DejaVu Sans"})
      if (families.contains(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
    return QString::fromLatin1("Sans Serif");
  }();
  return family;
}

namespace {

QColor ToQColor(fw::Color c) { return QColor(c.red(), c.green(), c.blue()); }

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The font a text control's properties describe: sizes are pixels (1 point = 1 pixel).
QFont FontOf(const fw::Control& control) {
  QFont font;
  const std::string face = control.getText("TextFont", "System");
  font.setFamily(face.empty() || face == "System" ? SystemFontFamily() : ToQString(face));
  const double size = control.getDouble("TextSize");
  font.setPixelSize(size > 0 ? std::max(1, static_cast<int>(std::lround(size))) : kDefaultTextPixelSize);
  font.setBold(control.getBool("Bold"));
  font.setItalic(control.getBool("Italic"));
  font.setUnderline(control.getBool("Underline"));
  return font;
}

bool IsFontProperty(std::string_view name) {
  return name.empty() || name == "TextFont" || name == "TextSize" || name == "Bold" || name == "Italic" ||
         name == "Underline";
}

}  // namespace

// ---- every control ----

QtControlPeer::QtControlPeer(fw::Control& control)
    : control_(control), link_(std::make_shared<ControlLink>(ControlLink{&control})) {}

QtControlPeer::~QtControlPeer() { link_->control = nullptr; }

void QtControlPeer::close() {
  closed_ = true;
  link_->control = nullptr;  // no more events
}

// ---- controls with a widget ----

RectPeer::RectPeer(fw::Control& control) : QtControlPeer(control) {}

RectPeer::~RectPeer() {
  if (widget_) {
    widget_->hide();
    // The widget may be inside its own event handler right now (its event closed the window).
    widget_->deleteLater();
  }
}

QWidget* RectPeer::parentWidget() const {
  if (auto* windowPeer = dynamic_cast<QtWindowPeer*>(control_.window().peer())) return windowPeer->widget();
  return nullptr;
}

void RectPeer::adopt(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(ToQString(control_.Name()));
  applyGeometry();
  widget_->setEnabled(rect().Enabled());
  widget_->setVisible(rect().Visible());
  applyOwn({});
}

void RectPeer::close() {
  QtControlPeer::close();
  if (widget_) widget_->hide();
}

void RectPeer::applyGeometry() {
  const auto& r = rect();
  widget_->setGeometry(r.Left(), r.Top(), std::max(0, r.Width()), std::max(0, r.Height()));
}

void RectPeer::propertyChanged(std::string_view name) {
  if (closed() || !widget_) return;
  const auto& r = rect();
  if (name == "Left" || name == "Top" || name == "Width" || name == "Height") {
    applyGeometry();
  } else if (name == "Visible") {
    widget_->setVisible(r.Visible());
  } else if (name == "Enabled") {
    widget_->setEnabled(r.Enabled());
  } else if (name == "HelpTag") {
    widget_->setToolTip(ToQString(r.HelpTag()));  // empty: no tooltip
  } else if (name == "MouseCursor") {
    widget_->setCursor(r.MouseCursor() == fw::Cursor::FingerPointer ? Qt::PointingHandCursor
                                                                    : Qt::ArrowCursor);
  } else {
    applyOwn(name);
  }
}

// ---- StaticText ----

LabelPeer::LabelPeer(fw::StaticText& label) : RectPeer(label) {
  label_ = new LabelWidget(link_, parentWidget());
  adopt(label_);
}

void LabelPeer::applyOwn(std::string_view name) {
  const auto& model = static_cast<const fw::StaticText&>(control_);
  if (name.empty() || name == "Text") {
    // CR breaks lines, also in a single-line label.
    label_->setText(ToQString(model.Text()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }
  if (name.empty() || name == "TextColor") {
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(model.TextColor()));
    label_->setPalette(palette);
  }
  if (IsFontProperty(name)) label_->setFont(FontOf(model));
  if (name.empty() || name == "TextAlign") {
    Qt::Alignment h = Qt::AlignLeft;
    if (model.TextAlign() == 1) h = Qt::AlignHCenter;
    if (model.TextAlign() == 2) h = Qt::AlignRight;
    label_->setAlignment(h | Qt::AlignTop);
  }
  if (name.empty() || name == "Multiline") label_->setWordWrap(model.Multiline());
}

// ---- PushButton and BevelButton ----

PushButtonPeer::PushButtonPeer(fw::Control& button) : RectPeer(button) {
  button_ = new QPushButton(parentWidget());
  // A push button takes no keyboard focus, as on the platform the design was made for: a
  // focused one is pressed by Space, and Space would end the session on "ESCI".
  if (button.kind() == fw::ControlKind::PushButton) button_->setFocusPolicy(Qt::NoFocus);
  ControlLinkPtr link = link_;
  QObject::connect(button_, &QPushButton::clicked, button_, [link] { Dispatch(link, fw::event::Action); });
  adopt(button_);
}

void PushButtonPeer::applyOwn(std::string_view name) {
  const bool bevel = control_.kind() == fw::ControlKind::BevelButton;
  if (name.empty() || name == "Caption") button_->setText(ToQString(control_.getText("Caption")));
  if (IsFontProperty(name)) button_->setFont(FontOf(control_));
  if (!bevel && (name.empty() || name == "Default")) button_->setDefault(control_.getBool("Default"));
  if (bevel && (name.empty() || name == "TextColor")) {
    QPalette palette = button_->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(control_.getColor("TextColor")));
    button_->setPalette(palette);
  }
  if (bevel && (name.empty() || name == "AcceptFocus"))
    button_->setFocusPolicy(control_.getBool("AcceptFocus") ? Qt::StrongFocus : Qt::NoFocus);
}

// ---- ImageWell ----

ImageWellPeer::ImageWellPeer(fw::ImageWell& well) : RectPeer(well) {
  image_ = new ImageWidget(parentWidget());
  adopt(image_);
  imageChanged();
}

void ImageWellPeer::imageChanged() {
  if (closed() || !image_) return;
  const auto& picture = static_cast<const fw::ImageWell&>(control_).Image();
  const auto* native = picture ? static_cast<const QImage*>(picture->native().get()) : nullptr;
  image_->setImage(native ? *native : QImage());
}

// ---- Line ----

LinePeer::LinePeer(fw::Line& line) : RectPeer(line) {
  line_ = new LineWidget(parentWidget());
  adopt(line_);
}

void LinePeer::applyGeometry() {
  // Only the line's own extent: its 100 x 50 box lies over labels that take the mouse.
  const auto& line = static_cast<const fw::Line&>(control_);
  const int width = std::max(0, line.BorderWidth());
  const int pad = (width + 1) / 2;
  const QPoint a(line.X1(), line.Y1());
  const QPoint b(line.X2(), line.Y2());
  const QRect extent = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                           .adjusted(-pad, -pad, pad, pad);
  widget_->setGeometry(extent);
  line_->setLine(a - extent.topLeft(), b - extent.topLeft(), width, ToQColor(line.LineColor()));
}

void LinePeer::applyOwn(std::string_view name) {
  if (name.empty() || name == "X1" || name == "Y1" || name == "X2" || name == "Y2" || name == "BorderWidth" ||
      name == "LineColor")
    applyGeometry();
}

// ---- MoviePlayer ----

MoviePeer::MoviePeer(fw::MoviePlayer& player) : RectPeer(player) {
  movie_ = new MovieWidget(parentWidget());
  movie_->controller()->setEnabled(false);  // nothing to control before a movie
  adopt(movie_);
}

void MoviePeer::applyOwn(std::string_view name) {
  if (!(name.empty() || name == "Controller" || name == "HasStep" || name == "Speaker")) return;
  movie_->controller()->configure(control_.getBool("HasStep"), control_.getBool("Speaker"));
  movie_->setControllerShown(control_.getInt("Controller") != 0);
}

void MoviePeer::connectController() {
  MovieControllerBar* bar = movie_->controller();
  QMediaPlayer* player = player_;
  QAudioOutput* audio = audio_;
  bar->setEnabled(true);
  QObject::connect(bar->playPause(), &QToolButton::clicked, player, [player] {
    if (player->playbackState() == QMediaPlayer::PlayingState)
      player->pause();
    else
      player->play();
  });
  // A step skips a few seconds, back or ahead, and keeps playing or pausing: what a lesson
  // needs to see a passage again.
  const auto step = [player](int direction) {
    player->setPosition(std::clamp<qint64>(player->position() + direction * kStepMilliseconds, 0,
                                           std::max<qint64>(0, player->duration() - 1)));
  };
  QObject::connect(bar->stepBack(), &QToolButton::clicked, player, [step] { step(-1); });
  QObject::connect(bar->stepForward(), &QToolButton::clicked, player, [step] { step(+1); });
  QObject::connect(bar->position(), &QSlider::sliderMoved, player,
                   [player](int ms) { player->setPosition(ms); });
  QObject::connect(bar->position(), &QSlider::actionTriggered, player, [player, bar](int action) {
    // A click on the groove moves the slider by a page: follow it.
    if (action != QAbstractSlider::SliderMove) player->setPosition(bar->position()->sliderPosition());
  });
  QObject::connect(player, &QMediaPlayer::durationChanged, bar, [bar](qint64 ms) { bar->showDuration(ms); });
  QObject::connect(player, &QMediaPlayer::positionChanged, bar, [bar](qint64 ms) { bar->showPosition(ms); });
  QObject::connect(
      player, &QMediaPlayer::playbackStateChanged, bar,
      [bar](QMediaPlayer::PlaybackState state) { bar->showPlaying(state == QMediaPlayer::PlayingState); });
  QObject::connect(bar->mute(), &QToolButton::clicked, audio,
                   [audio] { audio->setMuted(!audio->isMuted()); });
  QObject::connect(audio, &QAudioOutput::mutedChanged, bar, [bar](bool muted) { bar->showMuted(muted); });
  QObject::connect(bar->volume(), &QSlider::valueChanged, audio,
                   [audio](int v) { audio->setVolume(v / 100.0f); });
}

MoviePeer::~MoviePeer() { retirePlayer(); }

namespace {

// The thread that video sinks live on. GStreamer's video sink hands each frame to its sink's
// thread and waits for it; on the GUI thread, every call that waits for the pipeline there
// (stop, a new source, destruction) would wait for the sink while the sink waits for it,
// until the sink's 300 ms timeout broke the tie.
QThread* FrameThread() {
  // Never destroyed: a sink may outlive any backend, and a running QThread's destructor aborts.
  static QThread* const thread = [] {
    auto* t = new QThread();
    t->setObjectName(QStringLiteral("movie frames"));
    t->start();
    return t;
  }();
  return thread;
}

// An object on the frame thread, to run work there.
QObject* FrameThreadContext() {
  static QObject* const context = [] {
    auto* object = new QObject();
    object->moveToThread(FrameThread());
    return object;
  }();
  return context;
}

struct RetiredPlayer {
  QPointer<QMediaPlayer> player;
  QPointer<QVideoSink> sink;
};

std::vector<RetiredPlayer>& Retired() {
  static auto* const list = new std::vector<RetiredPlayer>();  // outlives every backend
  return *list;
}

// One retired player kept stopped and empty for the next movie: a new player would build its
// pipeline and probe the audio outputs again, which the user would wait for at every lesson.
RetiredPlayer& Spare() {
  static auto* const spare = new RetiredPlayer();  // outlives every backend
  return *spare;
}

void Destroy(const RetiredPlayer& retired) {
  // Stops the pipeline and lets go of the file and the sink, which goes on its own thread.
  delete retired.player;
  if (retired.sink) retired.sink->deleteLater();
}

void RetirePlayer(QMediaPlayer* player, QVideoSink* sink) {
  Retired().push_back({player, sink});
  if (Retired().size() == 1)
    QTimer::singleShot(kRetireDelayMilliseconds, QCoreApplication::instance(),
                       [] { FinishRetiredPlayers(); });
}

}  // namespace

int RetiredPlayerCount() { return static_cast<int>(Retired().size()); }

void FinishRetiredPlayers(bool keepSpare) {
  std::vector<RetiredPlayer> batch = std::move(Retired());
  Retired().clear();
  if (!keepSpare && Spare().player) {
    batch.push_back(Spare());
    Spare() = {};
  }
  for (const RetiredPlayer& retired : batch) {
    if (keepSpare && !Spare().player && retired.player && retired.sink) {
      // Stopped and without a source: nothing plays and no file stays open.
      retired.player->stop();
      retired.player->setSource(QUrl());
      Spare() = retired;
      continue;
    }
    Destroy(retired);
  }
#ifdef __GLIBC__
  // A pipeline's threads leave their freed memory in malloc's per-thread arenas, where it
  // would stay: lesson after lesson the program grew by tens of megabytes. Handing it back
  // takes some milliseconds: on the frame thread, after the sinks, not on the GUI thread.
  if (!batch.empty())
    QMetaObject::invokeMethod(
        FrameThreadContext(), [] { malloc_trim(0); }, Qt::QueuedConnection);
#endif
}

void MoviePeer::retirePlayer() {
  if (!player_) return;
  // First every way back into the widget: from here on no frame, error or state reaches it,
  // and no click of the controller reaches the player. Qt's own connections stay.
  if (movie_) {
    MovieControllerBar* bar = movie_->controller();
    QObject::disconnect(sink_, nullptr, movie_, nullptr);
    QObject::disconnect(player_, nullptr, movie_, nullptr);
    QObject::disconnect(player_, nullptr, bar, nullptr);
    QObject::disconnect(audio_, nullptr, bar, nullptr);
    for (QObject* control : bar->findChildren<QObject*>()) {
      QObject::disconnect(control, nullptr, player_, nullptr);
      QObject::disconnect(control, nullptr, audio_, nullptr);
    }
    bar->setEnabled(false);
  }
  // Silent at once; the rest of the teardown waits for RetirePlayer's timer.
  if (player_->playbackState() == QMediaPlayer::PlayingState) player_->pause();
  RetirePlayer(player_, sink_);
  player_ = nullptr;
  sink_ = nullptr;
  audio_ = nullptr;
}

void MoviePeer::ensurePlayer() {
  if (player_) return;
  if (Spare().player && Spare().sink && Spare().player->audioOutput()) {
    player_ = Spare().player;
    sink_ = Spare().sink;
    audio_ = Spare().player->audioOutput();
    Spare() = {};
    // As a new output starts, and as the new controller shows it.
    audio_->setMuted(false);
    audio_->setVolume(static_cast<float>(movie_->controller()->volume()->value()) / 100.0f);
  } else {
    // Done by the media warm-up as a rule; here too, in case it has not got that far.
    LimitVideoDecoderThreads();
    // Only now: with no decoders at hand, merely constructing a QMediaPlayer can crash.
    player_ = new QMediaPlayer();
    audio_ = new QAudioOutput(player_);
    player_->setAudioOutput(audio_);
    sink_ = new QVideoSink();
    sink_->moveToThread(FrameThread());  // before the player builds its GStreamer sink
    player_->setVideoSink(sink_);
  }
  // Queued to the widget: delivered only while the widget is whole.
  QPointer<MovieWidget> target = movie_;
  QObject::connect(
      sink_, &QVideoSink::videoFrameChanged, movie_,
      [target](const QVideoFrame& frame) {
        if (target && frame.isValid()) target->setFrame(frame.toImage());
      },
      Qt::QueuedConnection);
  // A file that holds no playable movie shows nothing; the program is told nothing.
  QObject::connect(player_, &QMediaPlayer::errorOccurred, movie_,
                   [target](QMediaPlayer::Error, const QString&) {
                     if (target) target->clear();
                   });
  connectController();
}

void MoviePeer::movieChanged() {
  if (closed() || !movie_) return;
  const auto& model = static_cast<const fw::MoviePlayer&>(control_);
  movie_->clear();
  if (!model.Movie()) {
    if (player_) {
      player_->stop();
      player_->setSource(QUrl());
    }
    return;
  }
  ensurePlayer();
  player_->stop();
  player_->setSource(LocalFileUrl(model.Movie()->file()));
  if (model.AutoPlay()) {
    player_->setPosition(0);
    player_->play();
  }
}

void MoviePeer::stopMovie() {
  if (player_) player_->stop();
}

double MoviePeer::moviePosition() const {
  if (!player_ || player_->source().isEmpty()) return 0.0;
  return static_cast<double>(player_->position()) / 1000.0;
}

double MoviePeer::movieDuration() const {
  if (!player_ || player_->source().isEmpty()) return 0.0;
  return static_cast<double>(std::max<qint64>(0, player_->duration())) / 1000.0;
}

QMediaPlayer* MoviePeer::mediaPlayer() const { return player_; }

void MoviePeer::close() {
  retirePlayer();
  RectPeer::close();
}

// ---- Timer ----

TimerPeer::TimerPeer(fw::Timer& timer, const BackendStatePtr& state)
    : QtControlPeer(timer), state_(state), timer_(new QTimer()) {
  ControlLinkPtr link = link_;
  QObject::connect(timer_, &QTimer::timeout, timer_, [link] { Dispatch(link, fw::event::Action); });
  state->timers.insert(this);
  apply();
}

TimerPeer::~TimerPeer() {
  if (auto state = state_.lock()) state->timers.erase(this);
  if (timer_) {
    timer_->stop();
    timer_->deleteLater();  // its own timeout may be running: the Action closed the window
  }
}

void TimerPeer::propertyChanged(std::string_view name) {
  if (name == "Mode" || name == "Period") apply();
}

void TimerPeer::close() {
  QtControlPeer::close();
  stop();
}

void TimerPeer::stop() {
  if (timer_) timer_->stop();
}

void TimerPeer::apply() {
  if (!timer_) return;
  auto state = state_.lock();
  const auto& model = static_cast<const fw::Timer&>(control_);
  const int mode = model.Mode();
  if (closed() || !state || state->quitting || (mode != 1 && mode != 2)) {
    timer_->stop();
    return;
  }
  timer_->setSingleShot(mode == 1);
  timer_->start(std::max(1, model.Period()));
}

// ---- lookup ----

QWidget* WidgetOf(const fw::Window& window) {
  auto* peer = dynamic_cast<QtWindowPeer*>(window.peer());
  return peer ? peer->widget() : nullptr;
}

QWidget* WidgetOf(const fw::Control& control) {
  auto* peer = dynamic_cast<RectPeer*>(control.peer());
  return peer ? peer->widget() : nullptr;
}

QMediaPlayer* MediaPlayerOf(const fw::Control& control) {
  auto* peer = dynamic_cast<MoviePeer*>(control.peer());
  return peer ? peer->mediaPlayer() : nullptr;
}

}  // namespace fw::qt
