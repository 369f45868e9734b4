#pragma once
// A window that a click shows may appear under the pointer, where the user is about to click
// again: the second press of a slow double-click must not act on it (the back button shows a
// page whose "ESCI" lies under the button).

class QWidget;

namespace fw::qt {

// Call when a top-level window of ours is shown. If a mouse click is being handled right now,
// presses on that window are ignored until the desktop's double-click interval since the
// click's press has passed.
void GuardAgainstTheShowingClick(QWidget* window);

}  // namespace fw::qt
