#pragma once
// A lesson-menu page as data: its controls in creation order. The rows of the side panel,
// the header, the page row and the lesson area come from the shared constructors below, so
// a page table names only what is its own (order, TabIndex, lesson texts and codes).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/FolderItem.h"
#include "framework/Value.h"

namespace kelvora {

// The events a control binds, in binding order.
enum class EventOrder : std::uint8_t { None, MoveExitDown, DownMoveExit, Action };

// What a MouseDown (or Action) does; a lesson's MouseMove and MouseExit take the lesson
// families, every other control's the link families.
enum class Click : std::uint8_t { None, Lesson, Url, Credits, ExploreDisc, PageLink, Quit };

using PictureSource = fw::PicturePtr (*)();

struct ControlRow {
  std::string name;
  fw::ControlKind kind = fw::ControlKind::StaticText;
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::string text;                      // StaticText text or PushButton caption
  std::optional<std::int32_t> tabIndex;  // none on lines
  double textSize = 0;                   // pixels; 0 leaves the framework's default
  fw::Color color{0x000000};             // StaticText only
  bool bold = false;
  bool underline = false;
  bool multiline = false;
  std::int32_t textAlign = 0;
  EventOrder events = EventOrder::None;
  Click click = Click::None;
  std::string code;                             // lesson label: its codice_lezione
  std::string url;                              // URL link
  std::int32_t target = -1;                     // page link: indice_pagina of the page it shows
  PictureSource picture = nullptr;              // image well
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line
};

struct PageTable {
  std::int32_t indice_pagina = 0;
  std::vector<ControlRow> rows;          // creation order
  std::vector<std::size_t> methodSizes;  // rows made by CreateControls0, 1, 2 in turn
};

// A page from its creation methods' rows, each method's in creation order.
PageTable MakePage(std::int32_t indice_pagina, std::vector<std::vector<ControlRow>> methods);

// A page has at most this many creation methods.
inline constexpr std::size_t kMaxCreationMethods = 3;

// The event names a row binds, in binding order.
std::vector<std::string> EventsOf(EventOrder order);

// The design-time property list of a row: its kind's defaults, then its own values.
fw::PropertyList PropertiesOf(const ControlRow& row);

namespace design {

// Lesson area grid.
inline constexpr std::int32_t kLeftColumn = 439;
inline constexpr std::int32_t kRightColumn = 713;
inline constexpr std::int32_t RowTop(int k) { return 44 + 26 * k; }

// Side panel: the same twelve controls, values and TabIndex on every page.
ControlRow DVD_cover();
ControlRow redazione();
ControlRow KELVORA_logo();
ControlRow CVN_logo();
ControlRow StaticText1();
ControlRow abbonamento();
ControlRow registrati();
ControlRow mail_pirateria();
ControlRow www_kelvoramedia();
ControlRow esplora_DVD();
ControlRow Btn_Esci();
ControlRow Line3();

// Page header (pageNumber 1 to 5).
ControlRow Line1();
ControlRow CourseTitle(std::int32_t tabIndex);
ControlRow PageLabel(int pageNumber, std::int32_t tabIndex);

// Page row: the caption, the page's own number, the four page links (ordinal 1 to 4, the
// other numbers in ascending order) and the legend (pages 1 to 4 only).
ControlRow Caption(int pageNumber, std::int32_t tabIndex);
ControlRow CurrentPageLabel(int pageNumber, std::int32_t tabIndex);
ControlRow PageLink(int pageNumber, int ordinal, std::int32_t tabIndex);
ControlRow Legend(std::int32_t tabIndex);
// The name of the page row's ordinal-th page link (the same names on every page).
std::string PageLinkName(int ordinal);

// Pages 2 to 5 all begin with the same nineteen controls: the side panel, the header, Line4,
// the caption, the link to page 1 and the page's own number. The first creation method's
// other rows follow them.
std::vector<ControlRow> AfterSharedOpening(int pageNumber, std::vector<ControlRow> rows);

// Lesson area. A row names its fields in the order the lesson tables give them:
//   Lesson({.name = LessonName(0), .column = Left, .top = 44, .width = 250,
//           .text = "08 Introduzione alle curve (9:03)", .tabIndex = 89, .code = "0808"})
ControlRow Line4();

enum class Column : std::uint8_t { Left, Right };
using enum Column;
std::int32_t ColumnLeft(Column column);

struct LessonRow {
  std::string name;
  Column column = Left;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::string text;
  std::int32_t tabIndex = 0;
  std::string code;  // codice_lezione
};
ControlRow Lesson(LessonRow row);

struct HeadingRow {
  std::string name;
  Column column = Left;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::string text;
  std::int32_t tabIndex = 0;
};
ControlRow Heading(HeadingRow row);

// The lesson-label names of pages 2 to 5: a fixed stem followed by `ones` "1" characters.
std::string LessonName(int ones);
// The chapter-heading names of pages 4 and 5, built the same way.
std::string HeadingName(int ones);

}  // namespace design

// The pages' tables, page 1 to page 5.
const PageTable& Page1Table();
const PageTable& Page2Table();
const PageTable& Page3Table();
const PageTable& Page4Table();
const PageTable& Page5Table();

}  // namespace kelvora
