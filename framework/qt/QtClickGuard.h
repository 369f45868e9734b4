#pragma once
// A window that a click shows may appear under the pointer, where the user is about to press
// again: the rest of a burst of presses (a slow double-click, a triple press) must not act on
// it (a button may show a window with another button right under the pointer).

#include <cstdint>

class QWidget;

namespace fw::qt {

// A press as the guard sees it: the window system's time in milliseconds, the screen place.
struct PressAt {
  std::uint64_t time = 0;
  int x = 0;
  int y = 0;
};

// The desktop's double-click settings the guard measures a burst with.
struct BurstLimits {
  int intervalMs = 400;
  int distance = 5;
};

// Whether `next` continues the burst whose latest press was `previous`: it comes within the
// double-click interval of it, near the same place (the double-click distance and a little
// slack, as a hand drifts over a burst of three or four).
bool ContinuesBurst(const PressAt& previous, const PressAt& next, const BurstLimits& limits);

// Call when a top-level window of ours is shown. If a mouse click is being handled right now,
// presses on that window are ignored for as long as the click's burst goes on.
void GuardAgainstTheShowingClick(QWidget* window);

// Hides a top-level window of ours. One that a click hides stays on screen until the click's
// delivery is over, so that the window the same click shows is mapped first: unmapped first,
// it would leave the pointer over no window of ours for a moment, and a release that the
// window system handles then is lost (Qt would keep the button down and send every move to
// the hidden window's widget). Presses that still reach a hidden window were read late, and
// are ignored: read in time, they would have found the window gone.
void HideWindow(QWidget* window);
// Drops a pending hide: call before the window is shown again or hidden at once.
void CancelPendingHide(QWidget* window);
// Visible and not on its way out after a click.
bool ShownToTheUser(const QWidget* window);

}  // namespace fw::qt
