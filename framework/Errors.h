#pragma once
// The framework's exceptions.

#include <stdexcept>
#include <string>

namespace fw {

// Raised wherever a required object is nil (a missing window, control, screen, folder item).
class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& what = "NilObjectException") : std::runtime_error(what) {}
};

// Raised when a window is given a second control under a name it already holds: every
// later step finds a control by its name, so the second one would stay empty.
class DuplicateControlName : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Raised when a property is set under a name its window or control does not hold: it would
// be stored and never read, so a misspelt name in a table would pass unseen.
class UnknownPropertyName : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Returns *p, or raises NilObjectException for a null pointer.
template <class T>
T& Deref(T* p, const char* what = "NilObjectException") {
  if (p == nullptr) throw NilObjectException(what);
  return *p;
}

}  // namespace fw
