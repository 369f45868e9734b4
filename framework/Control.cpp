/*
 * Keeps the property names of each control kind and links a control's model to its backend peer.
 * The kind selects the names given to PropertyHolder at construction; handlers are collected by
 * event name, and attachPeer asks the running backend for the peer. From then on a change is
 * announced to the peer, which reads the new value back from the model. Before a peer exists, or
 * once the window is closed, such changes are not announced.
 */
#include "framework/Control.h"

#include <algorithm>
#include <array>

#include "framework/Backend.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace fw {

namespace {

using namespace std::string_view_literals;

// Every control with a place on the window: RectControl's typed properties and the
// design-time values every kind's table carries.
constexpr std::array kRectProperties{"Name"sv,        "Index"sv,         "Left"sv,          "Top"sv,
                                     "Width"sv,       "Height"sv,        "Visible"sv,       "Enabled"sv,
                                     "TabIndex"sv,    "TabStop"sv,       "TabPanelIndex"sv, "HelpTag"sv,
                                     "MouseCursor"sv, "InitialParent"sv, "LockLeft"sv,      "LockTop"sv,
                                     "LockRight"sv,   "LockBottom"sv,    "AutoDeactivate"sv};

// Joins the shared names and a kind's own at compile time, shared ones first: kLine has 19 + 6 =
// 25 names.
template <std::size_t N>
constexpr auto WithRect(const std::array<std::string_view, N>& own) {
  std::array<std::string_view, kRectProperties.size() + N> all{};
  std::copy(kRectProperties.begin(), kRectProperties.end(), all.begin());
  std::copy(own.begin(), own.end(), all.begin() + kRectProperties.size());
  return all;
}

constexpr auto kStaticText = WithRect(std::array{
    "Text"sv, "TextColor"sv, "TextSize"sv, "TextUnit"sv, "TextFont"sv, "Bold"sv, "Italic"sv, "Underline"sv,
    "TextAlign"sv, "Multiline"sv, "Selectable"sv, "Transparent"sv, "DataSource"sv, "DataField"sv});
constexpr auto kPushButton = WithRect(std::array{"Caption"sv, "TextFont"sv, "TextUnit"sv, "Bold"sv,
                                                 "Italic"sv, "Underline"sv, "Default"sv, "Cancel"sv});
constexpr auto kBevelButton =
    WithRect(std::array{"Caption"sv, "TextColor"sv,  "TextFont"sv,     "TextUnit"sv,     "Bold"sv,
                        "Italic"sv,  "Underline"sv,  "AcceptFocus"sv,  "BackColor"sv,    "HasBackColor"sv,
                        "Bevel"sv,   "ButtonType"sv, "CaptionAlign"sv, "CaptionDelta"sv, "CaptionPlacement"sv,
                        "HasMenu"sv, "MenuValue"sv,  "IconAlign"sv,    "IconDX"sv,       "IconDY"sv,
                        "Value"sv});
constexpr auto kLine = WithRect(std::array{"X1"sv, "Y1"sv, "X2"sv, "Y2"sv, "BorderWidth"sv, "LineColor"sv});
constexpr auto kMoviePlayer =
    WithRect(std::array{"AutoPlay"sv, "AutoResize"sv, "Border"sv, "Controller"sv, "HasStep"sv, "Looping"sv,
                        "Palindrome"sv, "PlayerType"sv, "Speaker"sv});
// A timer has no place on the window.
constexpr std::array kTimer{"Name"sv, "Index"sv, "Mode"sv, "Period"sv};

struct KindEntry {
  ControlKind kind;
  std::string_view name;
  PropertyNames properties;
};
// A new ControlKind needs a row here and a larger array size. Without a row, EntryOf would fall
// back to the first one and treat the kind as a StaticText, name and properties included.
constexpr std::array<KindEntry, 7> kKinds{{
    {ControlKind::StaticText, "StaticText", kStaticText},
    {ControlKind::PushButton, "PushButton", kPushButton},
    {ControlKind::BevelButton, "BevelButton", kBevelButton},
    {ControlKind::ImageWell, "ImageWell", kRectProperties},
    {ControlKind::Line, "Line", kLine},
    {ControlKind::MoviePlayer, "MoviePlayer", kMoviePlayer},
    {ControlKind::Timer, "Timer", kTimer},
}};

const KindEntry& EntryOf(ControlKind kind) {
  for (const KindEntry& entry : kKinds)
    if (entry.kind == kind) return entry;
  return kKinds.front();  // unreachable: every kind has its entry
}

}  // namespace

std::string_view KindName(ControlKind kind) { return EntryOf(kind).name; }

PropertyNames PropertyNamesOf(ControlKind kind) { return EntryOf(kind).properties; }

// Any event name other than these two, even an unknown one, is recorded as taking no arguments.
std::string_view SignatureOf(std::string_view eventName) {
  if (eventName == event::MouseDown) return signature::MouseDown;
  if (eventName == event::MouseMove) return signature::MouseMove;
  return signature::NoArgs;
}

// The base is initialised before kind_, so the names are looked up from the parameter. The owner
// is held by reference and must outlive the control.
Control::Control(Window& owner, std::string name, ControlKind kind)
    : PropertyHolder(PropertyNamesOf(kind)), owner_(owner), name_(std::move(name)), kind_(kind) {}

// The peer was created from a reference to this control, so it is destroyed while Control's own
// members still exist. What a derived class held, such as an ImageWell's picture, is already gone
// by then.
Control::~Control() { peer_.reset(); }

void Control::bind(std::string_view eventName, std::string handlerName, Handler fn) {
  bindings_.push_back(Binding{std::string(eventName), std::move(handlerName),
                              std::string(SignatureOf(eventName)), std::move(fn)});
}

// The first match wins: bind appends without looking for duplicates, so a second handler for the
// same event is never returned here. The pointer refers into bindings_, and a later bind may
// invalidate it.
const Binding* Control::bindingFor(std::string_view eventName) const {
  for (const auto& b : bindings_)
    if (b.event == eventName) return &b;
  return nullptr;
}

void Control::attachPeer() {
  if (!peer_) peer_ = Runtime::get().backend().createControlPeer(*this);
}

// Closes the peer but keeps the object until the destructor, so a later attachPeer does not create
// a new one.
void Control::detachPeer() {
  if (peer_) peer_->close();
}

void Control::propertyChanged(std::string_view name) {
  if (peer_ && !owner_.closed()) peer_->propertyChanged(name);
}

std::string Control::describe() const {
  return "window " + owner_.instanceName() + ", control " + name_ + " (" + std::string(KindName(kind_)) + ")";
}

// The picture is stored before the peer is told, because imageChanged carries no argument and the
// peer has to fetch it from the well.
void ImageWell::setImage(PicturePtr picture) {
  image_ = std::move(picture);
  if (peer() && !window().closed()) peer()->imageChanged();
}

// A nil movie is stored and announced too; Position and Duration then give 0.0.
void MoviePlayer::setMovie(MoviePtr movie) {
  movie_ = std::move(movie);
  if (peer() && !window().closed()) peer()->movieChanged();
}

// Unlike setMovie, this does not ask whether the window is closed: the stop is passed on as long
// as a peer exists.
void MoviePlayer::Stop() {
  if (peer()) peer()->stopMovie();
}

// 0.0 means no movie or no peer as well as the very beginning, so it does not prove that a movie
// is loaded.
double MoviePlayer::Position() const { return movie_ && peer() ? peer()->moviePosition() : 0.0; }

double MoviePlayer::Duration() const { return movie_ && peer() ? peer()->movieDuration() : 0.0; }

}  // namespace fw
