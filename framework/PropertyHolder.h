#pragma once
// A bag of named properties. Reading one gives exactly what was last set; only the names
// the object's kind holds can be set, so a misspelt name in a table stops at once.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/Value.h"

namespace fw {

// The names an object's kind holds.
using PropertyNames = std::span<const std::string_view>;

class PropertyHolder {
 public:
  explicit PropertyHolder(PropertyNames names) : names_(names) {}
  virtual ~PropertyHolder() = default;

  // Applies every entry in order, as if each were set on its own. A list that names a
  // property the kind does not hold raises UnknownPropertyName before any entry is applied.
  void apply(const PropertyList& list);

  // Stores the value and tells the peer (propertyChanged) when it differs from the old one.
  // A name the kind does not hold raises UnknownPropertyName and changes nothing.
  void set(std::string_view name, Value value);
  // Stores the value without telling the peer: for changes that come from the peer itself.
  void setQuietly(std::string_view name, Value value);

  // Whether the kind holds a property of that name (set or not).
  bool holds(std::string_view name) const;

  bool has(std::string_view name) const;
  const Value& get(std::string_view name) const;  // monostate when never set

  std::int32_t getInt(std::string_view name, std::int32_t fallback = 0) const;
  bool getBool(std::string_view name, bool fallback = false) const;
  double getDouble(std::string_view name, double fallback = 0.0) const;
  std::string getText(std::string_view name, const std::string& fallback = {}) const;
  Color getColor(std::string_view name, Color fallback = Color(0)) const;

  const std::map<std::string, Value, std::less<>>& properties() const { return props_; }

 protected:
  // Called after a change made through set() or apply().
  virtual void propertyChanged(std::string_view name) = 0;
  // Who holds these properties, for messages: "window Window1.Window1, control Label1".
  virtual std::string describe() const = 0;

 private:
  void requireHeld(std::string_view name) const;

  PropertyNames names_;
  std::map<std::string, Value, std::less<>> props_;
};

}  // namespace fw
