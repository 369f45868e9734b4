#pragma once
// The player window: the lesson's movie, caption and running time, the copyright line,
// the publisher's web link and the way back to the lesson menu.

#include "framework/Window.h"

namespace kelvora {

class Video : public fw::Window {
 public:
  Video();

  // Timer1's Action: "<position> di <length>" in TempoCorrente.
  void Timer1_Action();
  // Stops the movie, closes this window and shows the page of Module1::pagina_attiva
  // where this window stood.
  void BtnRitornoMenu_Action();
  // The window's Resizing event: nothing to do, the user cannot resize it.
  void Event_Resizing() {}

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void CreateControls0();
};

// Video.Video: the open player window, or a new hidden one.
Video& VideoInstance();

}  // namespace kelvora
