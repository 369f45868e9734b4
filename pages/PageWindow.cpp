#include "pages/PageWindow.h"

#include <utility>

#include "framework/Errors.h"
#include "framework/Events.h"
#include "pages/Design.h"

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

PageWindow::PageWindow(std::string instanceName, const PageDesign& design)
    : fw::Window(std::move(instanceName)), design_(design) {}

void PageWindow::Layout() { apply(PageWindowProperties()); }

void PageWindow::CreateControls() {
  // Smaller pages have fewer creation methods.
  const std::size_t methods = design_.methodSizes.size();
  if (methods > 0) CreateControls0();
  if (methods > 1) CreateControls1();
  if (methods > 2) CreateControls2();
}

void PageWindow::CreateRows(std::size_t method) {
  const auto& sizes = design_.methodSizes;
  std::size_t first = 0;
  for (std::size_t m = 0; m < method; ++m) first += sizes[m];
  for (std::size_t i = first; i < first + sizes[method]; ++i) CreateControl(design_.rows[i]);
}

void PageWindow::CreateControl(const ControlRow& row) {
  // Every step after the first finds the control again by its name, as the handlers do.
  switch (row.kind) {
    case fw::ControlKind::ImageWell:
      New<fw::ImageWell>(row.name);
      control<fw::ImageWell>(row.name).setImage(row.picture ? row.picture() : nullptr);
      control<fw::ImageWell>(row.name).apply(PropertiesOf(row));
      break;
    case fw::ControlKind::Line:
      New<fw::Line>(row.name);
      control<fw::Line>(row.name).apply(PropertiesOf(row));
      break;
    case fw::ControlKind::PushButton:
      New<fw::PushButton>(row.name);
      control<fw::PushButton>(row.name).setTextUnit(0);
      control<fw::PushButton>(row.name).apply(PropertiesOf(row));
      break;
    default:
      New<fw::StaticText>(row.name);
      if (row.textSize != 0) control<fw::StaticText>(row.name).setTextSize(row.textSize);
      control<fw::StaticText>(row.name).setTextUnit(0);
      control<fw::StaticText>(row.name).apply(PropertiesOf(row));
      break;
  }
  BindEvents(row);
}

void PageWindow::BindEvents(const ControlRow& row) {
  for (const std::string& eventName : EventsOf(row.events)) {
    fw::Control& c = fw::Deref(controlByName(row.name));
    c.bind(eventName, row.name + "_" + eventName, HandlerFor(row, eventName));
  }
}

fw::Handler PageWindow::HandlerFor(const ControlRow& row, const std::string& eventName) const {
  const bool lesson = row.role == Role::LessonLabel;
  if (eventName == fw::event::MouseMove) return lesson ? &LessonHover : &LinkHover;
  if (eventName == fw::event::MouseExit) return lesson ? &LessonLeave : &LinkLeave;
  switch (row.click) {
    case Click::Lesson:
      return LessonClick(row.code, design_.indicePagina);
    case Click::Url:
      return UrlLinkClick(row.url);
    case Click::Credits:
      return &RedazioneMouseDown;
    case Click::ExploreDisc:
      return &EsploraDvdMouseDown;
    case Click::PageLink:
      return PageLinkClick(row.target, design_.indicePagina);
    case Click::Quit:
      return &BtnEsciAction;
    case Click::None:
      break;
  }
  throw fw::NilObjectException("NilObjectException: no handler " + row.name + "_" + eventName);
}

}  // namespace kelvora
