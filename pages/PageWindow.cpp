/*
 * Builds a page window from its table. CreateControls runs one creation method per entry in
 * methodSizes, up to three; CreateRows finds that method's rows, and CreateControl makes each
 * control and then binds its events. HandlerFor picks the handler from the row's click kind and
 * the event name. The table is held by reference, so it must outlive the window.
 */
#include "pages/PageWindow.h"

#include <utility>

#include "common/ControlDefaults.h"
#include "common/SharedDesign.h"
#include "framework/Errors.h"
#include "framework/Events.h"
#include "pages/PageHandlers.h"

namespace kelvora {

PageWindow::PageWindow(std::string instanceName, const PageTable& table)
    : fw::Window(std::move(instanceName)), table_(table) {}

void PageWindow::Layout() { apply(PageWindowProperties()); }

void PageWindow::CreateControls() {
  // Smaller pages have fewer creation methods.
  const std::size_t methods = table_.methodSizes.size();
  if (methods > 0) CreateControls0();
  if (methods > 1) CreateControls1();
  if (methods > 2) CreateControls2();
}

// The rows sit in one flat vector, so a method's share starts after the earlier sizes: with sizes
// {19, 30, 5}, method 2 starts at 49 and makes rows 49 to 53.
void PageWindow::CreateRows(std::size_t method) {
  const auto& sizes = table_.methodSizes;
  std::size_t first = 0;
  for (std::size_t m = 0; m < method; ++m) first += sizes[m];
  for (std::size_t i = first; i < first + sizes[method]; ++i) CreateControl(table_.rows[i]);
}

void PageWindow::CreateControl(const ControlRow& row) {
  // The qualifier is needed: the member of the same name hides the free function.
  kelvora::CreateControl(*this, {.name = row.name,
                                 .kind = row.kind,
                                 .properties = PropertiesOf(row),
                                 .textSize = row.textSize,
                                 .picture = row.picture});
  // Must follow creation, since binding finds the control by name.
  BindEvents(row);
}

void PageWindow::BindEvents(const ControlRow& row) {
  for (const std::string& eventName : EventsOf(row.events)) {
    fw::Control& c = fw::Deref(controlByName(row.name));
    c.bind(eventName, row.name + "_" + eventName, HandlerFor(row, eventName));
  }
}

fw::Handler PageWindow::HandlerFor(const ControlRow& row, const std::string& eventName) const {
  const bool lesson = row.click == Click::Lesson;
  if (eventName == fw::event::MouseMove) return lesson ? &LessonHover : &LinkHover;
  if (eventName == fw::event::MouseExit) return lesson ? &LessonLeave : &LinkLeave;
  switch (row.click) {
    case Click::Lesson:
      return LessonClick(row.code, table_.indice_pagina);
    case Click::Url:
      return UrlLinkClick(row.url);
    case Click::Credits:
      return &RedazioneMouseDown;
    case Click::ExploreDisc:
      return &EsploraDvdMouseDown;
    case Click::PageLink:
      return PageLinkClick(row.target, table_.indice_pagina);
    case Click::Quit:
      return &BtnEsciAction;
    case Click::None:
      break;
  }
  // Reached when a row binds a press or action but has Click::None; it throws while the page is
  // being built, not at the click.
  throw fw::NilObjectException("NilObjectException: no handler " + row.name + "_" + eventName);
}

}  // namespace kelvora
