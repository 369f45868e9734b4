/*
 * Ties each page window class to its instance name and its table, and finds a page from its index.
 * Each accessor asks for the implicit instance under the same name that the constructor gives the
 * window.
 */
#include "pages/Pages.h"

#include <string>

#include "framework/Errors.h"
#include "pages/PageTable.h"

namespace kelvora {

Menu::Menu() : PageWindow("Menu.Menu", Page1Table()) {}
Menu1::Menu1() : PageWindow("Menu1.Menu1", Page2Table()) {}
Menu2::Menu2() : PageWindow("Menu2.Menu2", Page3Table()) {}
Menu3::Menu3() : PageWindow("Menu3.Menu3", Page4Table()) {}
Menu4::Menu4() : PageWindow("Menu4.Menu4", Page5Table()) {}

Menu& MenuInstance() { return fw::ImplicitInstance<Menu>("Menu.Menu"); }
Menu1& Menu1Instance() { return fw::ImplicitInstance<Menu1>("Menu1.Menu1"); }
Menu2& Menu2Instance() { return fw::ImplicitInstance<Menu2>("Menu2.Menu2"); }
Menu3& Menu3Instance() { return fw::ImplicitInstance<Menu3>("Menu3.Menu3"); }
Menu4& Menu4Instance() { return fw::ImplicitInstance<Menu4>("Menu4.Menu4"); }

// The index counts from 0 but the tables from 1: index 3 gives Menu3, built on Page4Table. Other
// values throw, including -1, the default target of a row.
fw::Window& PageByIndex(std::int32_t indice_pagina) {
  switch (indice_pagina) {
    case 0:
      return MenuInstance();
    case 1:
      return Menu1Instance();
    case 2:
      return Menu2Instance();
    case 3:
      return Menu3Instance();
    case 4:
      return Menu4Instance();
    default:
      throw fw::NilObjectException("NilObjectException: no page " + std::to_string(indice_pagina));
  }
}

}  // namespace kelvora
