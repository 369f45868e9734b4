#pragma once
// Design-time values: what a window's or control's property list holds.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fw {

// A 24-bit RGB colour, compared as a whole.
struct Color {
  std::uint32_t rgb = 0;
  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t value) : rgb(value & 0xFFFFFFu) {}
  constexpr int red() const { return int((rgb >> 16) & 0xFF); }
  constexpr int green() const { return int((rgb >> 8) & 0xFF); }
  constexpr int blue() const { return int(rgb & 0xFF); }
  friend constexpr bool operator==(Color, Color) = default;
};

// The value of one property; monostate means "never set".
using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string, Color>;

// Name-value pairs applied in order, as one design-time list.
using PropertyList = std::vector<std::pair<std::string, Value>>;

// `base` with each entry of `changes` put in place of the entry of the same name (or added at
// the end): one list told as another with a few differences keeps the other's order.
inline PropertyList WithChanges(PropertyList base, const PropertyList& changes) {
  for (const auto& [name, value] : changes) {
    auto it = base.begin();
    while (it != base.end() && it->first != name) ++it;
    if (it != base.end())
      it->second = value;
    else
      base.emplace_back(name, value);
  }
  return base;
}

// The mark of a control that belongs to no control array.
inline constexpr std::int32_t kNoIndex = INT32_MIN;

}  // namespace fw
