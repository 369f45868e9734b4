#include "pages/PageWindow.h"

#include <utility>

namespace kelvora {

const fw::PropertyList& PageWindowProperties() {
  static const fw::PropertyList list = {
      {"Placement", std::int32_t(0)},
      {"Width", std::int32_t(1000)},
      {"Height", std::int32_t(700)},
      {"MinWidth", std::int32_t(64)},
      {"MinHeight", std::int32_t(64)},
      {"MaxWidth", std::int32_t(32000)},
      {"MaxHeight", std::int32_t(32000)},
      {"Frame", std::int32_t(0)},
      {"Composite", true},
      {"HasBackColor", false},
      {"BackColor", fw::Color(0xFFFFFF)},
      {"Title", std::string("KelvoraPlayer 1.0 - ORVANTIA N.70 - CORSO COMPLETO TRAMEDA TQ4")},
      {"Visible", false},
      {"FullScreen", false},
      {"MenuBarVisible", true},
      {"CloseButton", false},
      {"Resizeable", false},
      {"LiveResize", false},
      {"MaximizeButton", false},
      {"MinimizeButton", true},
      {"MacProcID", std::int32_t(0)},
  };
  return list;
}

PageWindow::PageWindow(std::string instanceName) : fw::Window(std::move(instanceName)) {}

void PageWindow::Layout() { apply(PageWindowProperties()); }

}  // namespace kelvora
