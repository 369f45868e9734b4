#pragma once
// The five lesson-menu page windows and their implicit-instance accessors.

#include <cstdint>

#include "common/Accessors.h"  // PageByIndex
#include "framework/Window.h"
#include "pages/PageWindow.h"

namespace kelvora {

class Menu : public PageWindow {
 public:
  Menu();
};
class Menu1 : public PageWindow {
 public:
  Menu1();
};
class Menu2 : public PageWindow {
 public:
  Menu2();
};
class Menu3 : public PageWindow {
 public:
  Menu3();
};
class Menu4 : public PageWindow {
 public:
  Menu4();
};

// Accessors ("Menu.Menu" ... "Menu4.Menu4"): the open page, or a new hidden one.
Menu& MenuInstance();
Menu1& Menu1Instance();
Menu2& Menu2Instance();
Menu3& Menu3Instance();
Menu4& Menu4Instance();

}  // namespace kelvora
