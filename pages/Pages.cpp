#include "pages/Pages.h"

#include <string>

#include "framework/Errors.h"
#include "pages/PageDesign.h"

namespace kelvora {

namespace {
// Pages 2 to 5 until their catalogues are written: hidden page windows without controls.
const PageDesign& EmptyPage(std::int32_t indicePagina) {
  static const PageDesign pages[] = {{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}};
  return pages[indicePagina];
}
}  // namespace

Menu::Menu() : PageWindow("Menu.Menu", Page1Design()) {}
Menu1::Menu1() : PageWindow("Menu1.Menu1", EmptyPage(1)) {}
Menu2::Menu2() : PageWindow("Menu2.Menu2", EmptyPage(2)) {}
Menu3::Menu3() : PageWindow("Menu3.Menu3", EmptyPage(3)) {}
Menu4::Menu4() : PageWindow("Menu4.Menu4", EmptyPage(4)) {}

Menu& MenuInstance() { return fw::ImplicitInstance<Menu>("Menu.Menu"); }
Menu1& Menu1Instance() { return fw::ImplicitInstance<Menu1>("Menu1.Menu1"); }
Menu2& Menu2Instance() { return fw::ImplicitInstance<Menu2>("Menu2.Menu2"); }
Menu3& Menu3Instance() { return fw::ImplicitInstance<Menu3>("Menu3.Menu3"); }
Menu4& Menu4Instance() { return fw::ImplicitInstance<Menu4>("Menu4.Menu4"); }

fw::Window& PageByIndex(std::int32_t indicePagina) {
  switch (indicePagina) {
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
      throw fw::NilObjectException("NilObjectException: no page " + std::to_string(indicePagina));
  }
}

}  // namespace kelvora
