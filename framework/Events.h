#pragma once
// Events and their bindings: a control event is bound by name to a named handler.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fw {

class Control;

namespace event {
inline constexpr std::string_view MouseMove = "MouseMove";
inline constexpr std::string_view MouseExit = "MouseExit";
inline constexpr std::string_view MouseDown = "MouseDown";
inline constexpr std::string_view Action = "Action";
}  // namespace event

// Signature texts of the delegates, as the handlers declare them.
namespace signature {
inline constexpr std::string_view MouseDown = "( Int32, Int32 ) as Boolean";
inline constexpr std::string_view MouseMove = "( Int32, Int32 )";
inline constexpr std::string_view NoArgs = "(  )";  // two blanks
}  // namespace signature

// The signature text that belongs to an event name.
std::string_view SignatureOf(std::string_view eventName);

struct EventArgs {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// A handler gets the control that raised the event (Me). Its result matters only for MouseDown.
using Handler = std::function<bool(Control& me, const EventArgs& args)>;

struct Binding {
  std::string event;      // "MouseDown"
  std::string handler;    // "Label1_MouseDown"
  std::string signature;  // "( Int32, Int32 ) as Boolean"
  Handler fn;
};

}  // namespace fw
