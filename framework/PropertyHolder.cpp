/*
 * Keeps named values in a map and converts them when they are read. Writes first check the name
 * against the kind's list; set() then reports the change through propertyChanged(), which
 * setQuietly() skips. The typed getters read through get() and return their fallback when the
 * value is unset or of a type they do not convert.
 */
#include "framework/PropertyHolder.h"

#include <algorithm>
#include <cmath>

#include "framework/Errors.h"

namespace fw {

namespace {
// get() returns a reference, so its answer for an unset name must be an object that outlives the
// call.
const Value kUnset{};
}

void PropertyHolder::apply(const PropertyList& list) {
  for (const auto& entry : list) requireHeld(entry.first);
  for (const auto& [name, value] : list) set(name, value);
}

bool PropertyHolder::holds(std::string_view name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

void PropertyHolder::requireHeld(std::string_view name) const {
  if (!holds(name)) throw UnknownPropertyName(describe() + " has no property named " + std::string(name));
}

void PropertyHolder::set(std::string_view name, Value value) {
  requireHeld(name);
  auto it = props_.find(name);
  if (it != props_.end()) {
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    // A first set notifies even when the value equals a getter's fallback, because there is no
    // stored entry to compare with.
    props_.emplace(std::string(name), std::move(value));
  }
  // Comes after the store, so an override that reads the property sees the new value.
  propertyChanged(name);
}

void PropertyHolder::setQuietly(std::string_view name, Value value) {
  requireHeld(name);
  auto it = props_.find(name);
  if (it != props_.end())
    it->second = std::move(value);
  else
    props_.emplace(std::string(name), std::move(value));
}

bool PropertyHolder::has(std::string_view name) const { return props_.find(name) != props_.end(); }

const Value& PropertyHolder::get(std::string_view name) const {
  auto it = props_.find(name);
  return it == props_.end() ? kUnset : it->second;
}

std::int32_t PropertyHolder::getInt(std::string_view name, std::int32_t fallback) const {
  const Value& v = get(name);
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* d = std::get_if<double>(&v)) {
    // NaN and infinities give the fallback. The bounds are tested before the cast because
    // converting an out-of-range double is undefined: 3e9 becomes INT32_MAX, while -2.7 truncates
    // to -2.
    if (!std::isfinite(*d)) return fallback;
    if (*d >= 2147483647.0) return INT32_MAX;
    if (*d <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(*d);
  }
  if (auto* c = std::get_if<Color>(&v)) return static_cast<std::int32_t>(c->rgb);
  return fallback;
}

// Integers convert, doubles do not: a stored 1.0 yields the fallback.
bool PropertyHolder::getBool(std::string_view name, bool fallback) const {
  const Value& v = get(name);
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i != 0;
  return fallback;
}

double PropertyHolder::getDouble(std::string_view name, double fallback) const {
  const Value& v = get(name);
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return fallback;
}

std::string PropertyHolder::getText(std::string_view name, const std::string& fallback) const {
  const Value& v = get(name);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return fallback;
}

Color PropertyHolder::getColor(std::string_view name, Color fallback) const {
  const Value& v = get(name);
  if (auto* c = std::get_if<Color>(&v)) return *c;
  if (auto* i = std::get_if<std::int32_t>(&v)) return Color(static_cast<std::uint32_t>(*i));
  return fallback;
}

}  // namespace fw
