/*
 * Keeps Qt widgets, timers and movie players in step with the framework's control models. A widget
 * peer's constructor makes its widget and hands it to adopt, which applies geometry, state and
 * kind-specific properties; later changes arrive in propertyChanged and end in applyGeometry or
 * applyOwn. Events go the other way through a shared ControlLink, whose control pointer is cleared
 * when the peer closes or dies, so late events find nobody. The movie peer also borrows a player
 * from PlayerPool and uses the numbers its requests return to tell stale reports from fresh ones.
 */
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "framework/qt/PlayerPool.h"
#include "framework/qt/QtPeers.h"

namespace fw::qt {

namespace {
constexpr std::int64_t kStepMilliseconds = 5000;
}  // namespace

// Looked up once and kept for the process. The first call needs the application object to exist,
// because Qt's font database depends on it. If neither candidate is installed, the generic name
// leaves the choice to Qt's font matching.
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
  // An empty face and the literal "System" both mean the system family; another name goes to Qt as
  // it is.
  font.setFamily(face.empty() || face == "System" ? SystemFontFamily() : ToQString(face));
  const double size = control.getDouble("TextSize");
  // Qt accepts only pixel sizes above zero, so a tiny size is raised to 1: 11.6 gives 12, 0.4
  // rounds to 0 and becomes 1, and 0 itself takes the default of 12.
  font.setPixelSize(size > 0 ? std::max(1, static_cast<int>(std::lround(size))) : kDefaultTextPixelSize);
  font.setBold(control.getBool("Bold"));
  font.setItalic(control.getBool("Italic"));
  font.setUnderline(control.getBool("Underline"));
  return font;
}

// True for the empty name too, which adopt passes to mean all properties. A change to one of these
// rebuilds the whole font through FontOf.
bool IsFontProperty(std::string_view name) {
  return name.empty() || name == "TextFont" || name == "TextSize" || name == "Bold" || name == "Italic" ||
         name == "Underline";
}

}  // namespace

// ---- every control ----

QtControlPeer::QtControlPeer(fw::Control& control)
    : control_(control), link_(std::make_shared<ControlLink>(ControlLink{&control})) {}

// The widget can outlive the peer until its deferred deletion; clearing the shared link keeps its
// last events from reaching a dead control.
QtControlPeer::~QtControlPeer() { link_->control = nullptr; }

void QtControlPeer::close() {
  closed_ = true;
  link_->control = nullptr;  // no more events
}

// ---- controls with a widget ----

RectPeer::RectPeer(fw::Control& control) : QtControlPeer(control) {}

RectPeer::~RectPeer() {
  if (widget_) {
    // Deferred deletion waits for the event loop, so the widget is taken off the screen now. The
    // pointer is null here if the parent widget has already deleted its children.
    widget_->hide();
    // The widget may be inside its own event handler right now (its event closed the window).
    widget_->deleteLater();
  }
}

QWidget* RectPeer::parentWidget() const {
  if (auto* windowPeer = dynamic_cast<QtWindowPeer*>(control_.window().peer())) return windowPeer->widget();
  return nullptr;
}

// Derived constructors call this last, after setting their own widget pointer: applyGeometry and
// applyOwn are virtual and use that pointer, and neither override could be reached from RectPeer's
// own constructor.
void RectPeer::adopt(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(ToQString(control_.Name()));
  applyGeometry();
  widget_->setEnabled(rect().Enabled());
  widget_->setVisible(rect().Visible());
  applyOwn({});
}

void RectPeer::close() {
  // The link is cleared before the widget is hidden, so an event that the hiding itself causes,
  // such as a leave, runs no handler.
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
    // A name that is not common to all widget controls is left to the concrete peer, which ignores
    // those it does not know.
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
    // Changes one role in a copy of the current palette, so the label's other colours stay as they
    // are.
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(model.TextColor()));
    label_->setPalette(palette);
  }
  if (IsFontProperty(name)) label_->setFont(FontOf(model));
  if (name.empty() || name == "TextAlign") {
    // 1 centres and 2 aligns right; any other value falls back to left.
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
  // focused one would be pressed by a stray Space or Return.
  if (button.kind() == fw::ControlKind::PushButton) button_->setFocusPolicy(Qt::NoFocus);
  // The slot holds a copy of the link, not the peer: the button may still exist when the peer is
  // gone, and Dispatch then sees a null control.
  ControlLinkPtr link = link_;
  QObject::connect(button_, &QPushButton::clicked, button_, [link] { Dispatch(link, fw::event::Action); });
  adopt(button_);
}

void PushButtonPeer::applyOwn(std::string_view name) {
  // Both button kinds share this peer: the default state belongs to push buttons, the text colour
  // and the focus choice to bevel buttons.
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
  // The picture is not among the properties adopt applies (applyOwn is empty here), so the first
  // one is set by hand.
  imageChanged();
}

void ImageWellPeer::imageChanged() {
  if (closed() || !image_) return;
  const auto& picture = static_cast<const fw::ImageWell&>(control_).Image();
  // The cast is unchecked: the picture's native object must be a QImage. With no picture or no
  // native object, the well gets a null image and paints nothing.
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
  // Half the width, rounded up, so an odd width is not cut off: 3 gives 2.
  const int pad = (width + 1) / 2;
  const QPoint a(line.X1(), line.Y1());
  const QPoint b(line.X2(), line.Y2());
  // A line from (10,20) to (110,20) of width 1 gets a pad of 1: the widget sits at (9,19), 103 by
  // 3 pixels, as QRect counts both end points. The line is then drawn in the widget's own
  // coordinates, from (1,1) to (101,1).
  const QRect extent = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                           .adjusted(-pad, -pad, pad, pad);
  widget_->setGeometry(extent);
  line_->setLine(a - extent.topLeft(), b - extent.topLeft(), width, ToQColor(line.LineColor()));
}

void LinePeer::applyOwn(std::string_view name) {
  // The end points and the width decide the widget's place and size, so they go through the
  // geometry step; the colour travels with them in setLine.
  if (name.empty() || name == "X1" || name == "Y1" || name == "X2" || name == "Y2" || name == "BorderWidth" ||
      name == "LineColor")
    applyGeometry();
}

// ---- MoviePlayer ----

// What the player's news reach: cleared when the peer goes, so that news still on their way
// to the GUI thread find nobody.
struct MoviePeer::Link {
  MoviePeer* peer;
};

MoviePeer::MoviePeer(fw::MoviePlayer& player)
    : RectPeer(player), newsLink_(std::make_shared<Link>(Link{this})) {
  movie_ = new MovieWidget(parentWidget());
  MovieControllerBar* bar = movie_->controller();
  bar->setEnabled(false);  // nothing to control before a movie
  // What the user asks of the controller goes to the player this peer has at that moment.
  const std::weak_ptr<Link> link = newsLink_;
  // Wraps an action so that it runs only while the peer lives and holds a player, then passes on
  // both along with the signal's arguments. The weak link keeps the bar's slots from prolonging
  // the link's life.
  const auto withPlayer = [link](auto action) {
    return [link, action](auto... args) {
      if (auto l = link.lock(); l && l->peer && l->peer->engine_)
        action(*l->peer, *l->peer->engine_, args...);
    };
  };
  QObject::connect(bar, &MovieControllerBar::playRequested, bar,
                   withPlayer([](MoviePeer& self, MovieEngine& e) {
                     // The pattern for requests here: await the request's number so that older
                     // reports are ignored, then show the expected state at once. Without the
                     // first step, a report sent before the request could flip the button back.
                     self.await(e.play());
                     self.report_.playing = true;
                     self.showReport();
                   }));
  QObject::connect(bar, &MovieControllerBar::pauseRequested, bar,
                   withPlayer([](MoviePeer& self, MovieEngine& e) {
                     self.await(e.pause());
                     self.report_.playing = false;
                     self.showReport();
                   }));
  QObject::connect(bar, &MovieControllerBar::stepRequested, bar,
                   withPlayer([](MoviePeer& self, MovieEngine&, int direction) { self.step(direction); }));
  QObject::connect(bar, &MovieControllerBar::seekRequested, bar,
                   withPlayer([](MoviePeer& self, MovieEngine& e, qint64 ms) {
                     self.await(e.seek(ms));
                     // The slider already stands where the user put it, so only the stored
                     // position needs to follow.
                     self.report_.positionMs = ms;
                   }));
  QObject::connect(bar, &MovieControllerBar::volumeRequested, bar,
                   withPlayer([](MoviePeer&, MovieEngine& e, int percent) { e.setVolume(percent / 100.0); }));
  QObject::connect(bar, &MovieControllerBar::muteRequested, bar,
                   withPlayer([](MoviePeer& self, MovieEngine& e, bool muted) {
                     e.setMuted(muted);
                     self.report_.muted = muted;
                     self.showReport();
                   }));
  adopt(movie_);
}

MoviePeer::~MoviePeer() {
  // The player goes back while the movie widget still exists, since retiring also clears the
  // frame; RectPeer's destructor releases the widget afterwards.
  retirePlayer();
  newsLink_->peer = nullptr;
}

void MoviePeer::applyGeometry() {
  // The widget must have its new size first, because frameArea is computed from it.
  RectPeer::applyGeometry();
  if (engine_ && movie_) engine_->setDisplaySize(movie_->frameArea().size());
}

void MoviePeer::applyOwn(std::string_view name) {
  if (!(name.empty() || name == "Controller" || name == "HasStep" || name == "Speaker")) return;
  movie_->controller()->configure(control_.getBool("HasStep"), control_.getBool("Speaker"));
  movie_->setControllerShown(control_.getInt("Controller") != 0);
  // Showing or hiding the controller changes the room left for the picture, so the player is told
  // the new size.
  if (engine_) engine_->setDisplaySize(movie_->frameArea().size());
}

void MoviePeer::takePlayer() {
  // One player serves successive movies of this control; it is kept until retirePlayer.
  if (engine_) return;
  engine_ = &PlayerPool::Get().take();
  const std::weak_ptr<Link> link = newsLink_;
  engine_->setListener(OnGuiThread([link] {
    if (auto l = link.lock(); l && l->peer) l->peer->onNews();
  }));
  engine_->setDisplaySize(movie_->frameArea().size());
  // A kept player comes with the last movie's sound: it starts as the new controller shows it.
  MovieControllerBar* bar = movie_->controller();
  engine_->setVolume(bar->volumeLevel() / 100.0);
  engine_->setMuted(false);
  report_.muted = false;
  bar->setEnabled(true);
}

void MoviePeer::retirePlayer() {
  if (!engine_) return;
  MovieEngine& player = *engine_;
  // Cleared before anything else is touched, so that news or controller requests arriving from now
  // on stop at their check for a player.
  engine_ = nullptr;
  movieNumber_ = 0;
  report_ = {};
  if (movie_) {
    movie_->controller()->setEnabled(false);
    // The frame shown holds its pipeline's frame buffers: they go back with the player.
    movie_->clear();
  }
  PlayerPool::Get().retire(player);
}

void MoviePeer::onNews() {
  if (!engine_ || !movie_) return;
  MovieEngine::News news = engine_->collect();
  // After a seek that returned 7, a report for request 6 still describes the old position and is
  // dropped; one for 7 or later is taken.
  if (news.report.request >= awaited_) {
    report_ = news.report;
    // A file that holds no playable movie shows nothing; the program is told nothing.
    if (report_.failed) movie_->clear();
  }
  // Frames are matched by movie rather than by request, so a late frame of the previous movie
  // cannot reappear after the change, while playback frames are still shown when their report is
  // stale.
  if (!news.frame.isNull() && news.frameMovie == movieNumber_ && !report_.failed)
    movie_->setFrame(std::move(news.frame));
  showReport();
}

void MoviePeer::showReport() {
  if (!movie_) return;
  MovieControllerBar* bar = movie_->controller();
  // The range goes first because the slider clamps its value to it: with a range still at 0 to 0,
  // a position of 5000 would end up at 0.
  bar->showDuration(report_.durationMs);
  bar->showPosition(report_.positionMs);
  bar->showPlaying(report_.playing);
  bar->showMuted(report_.muted);
}

// A step skips a few seconds, back or ahead, and keeps playing or pausing: what a viewer needs
// to see a passage again.
void MoviePeer::step(int direction) {
  // Direction is -1 or +1. From 3000 ms, a step back gives -2000, raised to 0. From 58000 ms in a
  // movie of 60000, a step ahead gives 63000, cut by the next statement to 59999, just short of
  // the end.
  std::int64_t target = std::max<std::int64_t>(0, report_.positionMs + direction * kStepMilliseconds);
  // A movie still opening has no length yet: the player stops the step at its end once it has.
  if (report_.durationMs > 0) target = std::min(target, report_.durationMs - 1);
  await(engine_->seek(target));
  report_.positionMs = target;
  showReport();
}

void MoviePeer::movieChanged() {
  if (closed() || !movie_) return;
  const auto& model = static_cast<const fw::MoviePlayer&>(control_);
  movie_->clear();
  if (!model.Movie()) {
    // The movie is unloaded but the player stays with this peer for the next one. Awaiting the
    // unload keeps reports about the old movie from filling the cleared state again.
    if (engine_) await(engine_->unload());
    movieNumber_ = 0;
    report_ = MovieReport{.volume = report_.volume, .muted = report_.muted};
    showReport();
    return;
  }
  takePlayer();
  // The number of the open request serves twice: it marks the frames of this movie and is the
  // oldest request whose reports count.
  movieNumber_ = engine_->open(model.Movie()->file(), model.AutoPlay());
  await(movieNumber_);
  // Assumes the file will open until a report says otherwise; length and position restart at zero,
  // while volume and mute carry over from the previous movie.
  report_ = MovieReport{
      .playing = model.AutoPlay(), .loaded = true, .volume = report_.volume, .muted = report_.muted};
  showReport();
}

void MoviePeer::stopMovie() {
  if (!engine_ || movieNumber_ == 0) return;
  await(engine_->stop());
  // Set at once, so a program that reads the position right after stopping gets 0 without waiting
  // for a report.
  report_.positionMs = 0;
  report_.playing = false;
  showReport();
}

double MoviePeer::moviePosition() const {
  if (!engine_ || movieNumber_ == 0) return 0.0;
  // Reads the stored report instead of asking the player, so it does not wait. Milliseconds become
  // seconds, 1500 giving 1.5, and a negative value counts as 0.
  return static_cast<double>(std::max<std::int64_t>(0, report_.positionMs)) / 1000.0;
}

double MoviePeer::movieDuration() const {
  if (!engine_ || movieNumber_ == 0) return 0.0;
  return static_cast<double>(std::max<std::int64_t>(0, report_.durationMs)) / 1000.0;
}

void MoviePeer::close() {
  // After this the position and duration read 0, as there is no player left.
  retirePlayer();
  RectPeer::close();
}

// ---- Timer ----

TimerPeer::TimerPeer(fw::Timer& timer, const BackendStatePtr& state)
    : QtControlPeer(timer), state_(state), timer_(new QTimer()) {
  ControlLinkPtr link = link_;
  QObject::connect(timer_, &QTimer::timeout, timer_, [link] { Dispatch(link, fw::event::Action); });
  // The shared set holds plain pointers, so the destructor has to take this one out again.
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
  // Leaves the model's Mode alone: a later change of Mode or Period can start the timer again,
  // unless the peer is closed or the backend is quitting.
  if (timer_) timer_->stop();
}

void TimerPeer::apply() {
  if (!timer_) return;
  auto state = state_.lock();
  const auto& model = static_cast<const fw::Timer&>(control_);
  const int mode = model.Mode();
  // Mode 1 fires once and 2 repeatedly; any other mode stops the timer, as do closing, quitting
  // and a backend that is gone.
  if (closed() || !state || state->quitting || (mode != 1 && mode != 2)) {
    timer_->stop();
    return;
  }
  timer_->setSingleShot(mode == 1);
  // Starting a running timer begins its interval anew, so changing Period halfway discards the
  // time already waited. The floor of 1 ms matters because a zero interval would fire on every
  // pass of the event loop.
  timer_->start(std::max(1, model.Period()));
}

// ---- lookup ----

QWidget* WidgetOf(const fw::Window& window) {
  auto* peer = dynamic_cast<QtWindowPeer*>(window.peer());
  return peer ? peer->widget() : nullptr;
}

QWidget* WidgetOf(const fw::Control& control) {
  // The cast also yields null for a control without a peer and for a timer, whose peer has no
  // widget.
  auto* peer = dynamic_cast<RectPeer*>(control.peer());
  return peer ? peer->widget() : nullptr;
}

MovieEngine* MovieEngineOf(const fw::Control& control) {
  auto* peer = dynamic_cast<MoviePeer*>(control.peer());
  return peer ? peer->engine() : nullptr;
}

}  // namespace fw::qt
