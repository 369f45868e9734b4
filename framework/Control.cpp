#include "framework/Control.h"

#include "framework/Backend.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace fw {

std::string_view SignatureOf(std::string_view eventName) {
  if (eventName == event::MouseDown) return signature::MouseDown;
  if (eventName == event::MouseMove) return signature::MouseMove;
  return signature::NoArgs;
}

Control::Control(Window& owner, std::string name, ControlKind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {}

Control::~Control() { peer_.reset(); }

void Control::bind(std::string_view eventName, std::string handlerName, Handler fn) {
  bindings_.push_back(Binding{std::string(eventName), std::move(handlerName),
                              std::string(SignatureOf(eventName)), std::move(fn)});
}

const Binding* Control::bindingFor(std::string_view eventName) const {
  for (const auto& b : bindings_)
    if (b.event == eventName) return &b;
  return nullptr;
}

void Control::attachPeer() {
  if (!peer_) peer_ = Runtime::get().backend().createControlPeer(*this);
}

void Control::detachPeer() {
  if (peer_) peer_->close();
}

void Control::propertyChanged(std::string_view name) {
  if (peer_ && !owner_.closed()) peer_->propertyChanged(name);
}

void ImageWell::setImage(PicturePtr picture) {
  image_ = std::move(picture);
  if (peer() && !window().closed()) peer()->imageChanged();
}

void MoviePlayer::setMovie(MoviePtr movie) {
  movie_ = std::move(movie);
  if (peer() && !window().closed()) peer()->movieChanged();
}

void MoviePlayer::Stop() {
  if (peer()) peer()->stopMovie();
}

double MoviePlayer::Position() const { return movie_ && peer() ? peer()->moviePosition() : 0.0; }

double MoviePlayer::Duration() const { return movie_ && peer() ? peer()->movieDuration() : 0.0; }

}  // namespace fw
