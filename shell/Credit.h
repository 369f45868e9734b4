#pragma once
// The credits window: who made the disc and the course, with the teacher's picture.

#include "framework/Window.h"

namespace kelvora {

class Credit : public fw::Window {
 public:
  Credit() : fw::Window("Credit.Credit") {}

  // "Chiudi": closes the window.
  void BevelButton1_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void CreateControls0();
};

// Credit.Credit: the open credits window, or a new one (visible at once).
Credit& CreditInstance();

}  // namespace kelvora
