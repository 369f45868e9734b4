#pragma once
// The window every lesson-menu page is built on: the page window properties, and the
// creation of its controls from its table, each with its handlers bound by name.

#include <string>

#include "framework/Value.h"
#include "framework/Window.h"
#include "pages/PageTable.h"

namespace kelvora {

class PageWindow : public fw::Window {
 public:
  PageWindow(std::string instanceName, const PageTable& table);

  const PageTable& table() const { return table_; }
  std::int32_t indice_pagina() const { return table_.indice_pagina; }

 protected:
  void Layout() override;
  void CreateControls() override;

  // The design's _CreateControls0, 1, 2: each makes its own share of the table's rows.
  void CreateControls0() { CreateRows(0); }
  void CreateControls1() { CreateRows(1); }
  void CreateControls2() { CreateRows(2); }

 private:
  // The rows of one creation method.
  void CreateRows(std::size_t method);
  void CreateControl(const ControlRow& row);
  void BindEvents(const ControlRow& row);
  fw::Handler HandlerFor(const ControlRow& row, const std::string& eventName) const;

  const PageTable& table_;
};

}  // namespace kelvora
