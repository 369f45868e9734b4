/*
 * Turns compact descriptions of a menu page into control rows, and a row into the property list of
 * its control. The builders in the design namespace make the rows: Picture, Rule and Label fill
 * the fields for one kind of control, and the named functions add place, text, colour and click.
 * AfterSharedOpening sets the shared rows before a page's own, and MakePage flattens the page's
 * groups into a PageTable. PropertiesOf and EventsOf then read a finished row's fields without
 * changing them. Row order is kept throughout, so the order in which a page lists its rows is the
 * order in its table.
 */
#include "pages/PageTable.h"

#include <utility>

#include "common/BundlePictures.h"
#include "common/ControlDefaults.h"
#include "common/SharedDesign.h"
#include "framework/Events.h"
#include "kelvora/Settings.h"

namespace kelvora {

// Gives the event names in the order the row asks for, so MoveExitDown and DownMoveExit hold the
// same three names and differ in sequence alone. Lessons and page links use the first, the credits
// link the second.
std::vector<std::string> EventsOf(EventOrder order) {
  const std::string move(fw::event::MouseMove), exit(fw::event::MouseExit), down(fw::event::MouseDown);
  switch (order) {
    case EventOrder::MoveExitDown:
      return {move, exit, down};
    case EventOrder::DownMoveExit:
      return {down, move, exit};
    case EventOrder::Action:
      return {std::string(fw::event::Action)};
    // Leaves the switch for the empty list below, so a row without events yields no names and the
    // caller can loop over the result without a special case.
    case EventOrder::None:
      break;
  }
  return {};
}

// Flattens the groups into one list and keeps each group's length, so the borders can be found
// again: sizes 30, 30 and 8 put the third group at rows 60 to 67. The sizes must add up to
// rows.size(); code that adds or drops a row later has to adjust both. An empty group is kept as a
// size of 0. The index is 0-based.
PageTable MakePage(std::int32_t indice_pagina, std::vector<std::vector<ControlRow>> methods) {
  PageTable page;
  page.indice_pagina = indice_pagina;
  for (auto& method : methods) {
    page.methodSizes.push_back(method.size());
    // Moves the strings out, which is fine because the groups were taken by value. Moving the
    // elements doesn't change method.size(), recorded just before.
    for (auto& row : method) page.rows.push_back(std::move(row));
  }
  return page;
}

// Chooses the property set by the row's kind. A line gets its full list here; the other kinds hand
// their own values to DesignList together with the defaults for that kind. The row's events,
// click, code, url and picture are not part of the list, so a change to those fields has no effect
// on the result.
fw::PropertyList PropertiesOf(const ControlRow& row) {
  using fw::PropertyList;
  // The four box values shared by the image, button and text branches. The line branch writes its
  // own, since there they stand between Index and X1 in the list.
  const PropertyList place{
      {"Left", row.left}, {"Top", row.top}, {"Width", row.width}, {"Height", row.height}};
  switch (row.kind) {
    case fw::ControlKind::Line:
      // A line has no locks and no TabIndex; its box comes from its row (Rule).
      return {{"Name", row.name},
              {"Index", fw::kNoIndex},
              {"Left", row.left},
              {"Top", row.top},
              {"Width", row.width},
              {"Height", row.height},
              {"X1", row.x1},
              {"X2", row.x2},
              {"Y1", row.y1},
              {"Y2", row.y2},
              {"TabPanelIndex", std::int32_t(0)},
              {"Visible", true},
              {"BorderWidth", std::int32_t(3)},
              {"LineColor", kRuleColor},
              {"InitialParent", std::string()}};
    case fw::ControlKind::ImageWell: {
      PropertyList own = place;
      // tabIndex is optional, and a row that never set one gets 0. An image takes nothing else
      // from its row here but its name and box.
      own.emplace_back("TabIndex", row.tabIndex.value_or(0));
      return DesignList(row.name, ImageWellDefaults(), own);
    }
    case fw::ControlKind::PushButton: {
      PropertyList own = place;
      // The row's text becomes the Caption of a button, while the text branch below stores the
      // same field as Text. A button's colour, alignment and underline are not read from the row.
      own.insert(own.end(),
                 {{"TabIndex", row.tabIndex.value_or(0)}, {"Caption", row.text}, {"Bold", row.bold}});
      return DesignList(row.name, PushButtonDefaults(), own);
    }
    // Takes static text and also any kind without a case above. A new kind of control would come
    // out with text properties until it gets its own branch.
    default: {
      PropertyList own = place;
      own.insert(own.end(), {{"TabIndex", row.tabIndex.value_or(0)},
                             {"Text", row.text},
                             {"TextAlign", row.textAlign},
                             {"TextColor", row.color},
                             {"Multiline", row.multiline},
                             {"Bold", row.bold},
                             {"Underline", row.underline}});
      return DesignList(row.name, StaticTextDefaults(), own);
    }
  }
}

namespace design {
namespace {

ControlRow Picture(std::string name, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height, std::int32_t tabIndex, PictureSource picture) {
  // Starts from ControlRow's own defaults and sets what an image needs; events and click stay
  // untouched, so the pictures get no click action from here.
  ControlRow r;
  r.name = std::move(name);
  r.kind = fw::ControlKind::ImageWell;
  r.left = left, r.top = top, r.width = width, r.height = height;
  r.tabIndex = tabIndex;
  r.picture = picture;
  return r;
}

// Takes the two end points as x1, y1, x2, y2 and sets no tabIndex, in keeping with PropertiesOf,
// which writes none for a line.
ControlRow Rule(std::string name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  ControlRow r;
  r.name = std::move(name);
  r.kind = fw::ControlKind::Line;
  // A line's box is always 100 x 50 at its first end point.
  r.left = x1, r.top = y1, r.width = 100, r.height = 50;
  // The end points hold the real extent, and the box does not: Line3 runs 555 pixels, from 431 to
  // 986, with a box that stays 100 wide. Code that needs the length must use these four.
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  return r;
}

// Base of the text rows: headings, lessons, links and page numbers pass through it and then change
// single fields. It leaves textSize, underline, events and click at their defaults, so a caller
// sets what differs.
ControlRow Label(std::string name, std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height, std::string text, std::int32_t tabIndex, fw::Color color) {
  ControlRow r;
  r.name = std::move(name);
  r.kind = fw::ControlKind::StaticText;
  r.left = left, r.top = top, r.width = width, r.height = height;
  r.text = std::move(text);
  r.tabIndex = tabIndex;
  r.color = color;
  // Bold is the starting point for text rows; Legend is the one that switches it off again.
  r.bold = true;
  return r;
}

// The side panel's links: blue, bold, centred, multiline.
ControlRow LinkLabel(std::string name, std::int32_t left, std::int32_t top, std::int32_t width,
                     std::int32_t height, std::string text, std::int32_t tabIndex, EventOrder events,
                     Click click, std::string url = {}) {
  ControlRow r = Label(std::move(name), left, top, width, height, std::move(text), tabIndex, kLinkColor);
  r.textAlign = 1;
  r.multiline = true;
  r.events = events;
  r.click = click;
  r.url = std::move(url);
  return r;
}

// The page row stands 7 pixels lower on page 5.
std::int32_t PageRowShift(int pageNumber) { return pageNumber == 5 ? 7 : 0; }
// Numbers stand 18 pixels apart from 852, so page 3 is at 852 + 18 * 2 = 888 and page 5 at 924.
// With boxes 16 wide, 2 pixels stay free between neighbours; wider boxes would overlap.
std::int32_t NumberLeft(int number) { return 852 + 18 * (number - 1); }

}  // namespace

ControlRow DVD_cover() { return Picture("DVD_cover", 36, 27, 377, 531, 0, &DVDCOVER); }
ControlRow KELVORA_logo() { return Picture("KELVORA_logo", 36, 585, 105, 104, 12, &logo_kelvora); }
ControlRow CVN_logo() { return Picture("CVN_logo", 149, 585, 105, 51, 13, &logo_cvn); }

ControlRow redazione() {
  return LinkLabel("redazione", 32, 565, 108, 19, "Redazione", 11, EventOrder::DownMoveExit, Click::Credits);
}
// The address is fetched while the row is built. A page table kept in a static holds that value
// from then on, so a later change of what SubscriptionUrl returns would not reach it.
ControlRow abbonamento() {
  return LinkLabel("abbonamento", 138, 679, 108, 16, "Abbonamento\r", 43, EventOrder::MoveExitDown,
                   Click::Url, SubscriptionUrl());
}
ControlRow registrati() {
  return LinkLabel(
      "registrati", 266, 585, 131, 110,
      "Se vuoi essere avvisato delle uscite dei prossimi video training registrati nella mailing "
      "list cliccando QUI",
      44, EventOrder::DownMoveExit, Click::Url, MailingListUrl());
}
ControlRow mail_pirateria() {
  // The explicit std::string makes + join the two texts; two plain character arrays could not be
  // added. The \r breaks the line, which works together with the multiline setting of LinkLabel.
  return LinkLabel("mail_pirateria", 431, 663, 148, 31,
                   std::string("Per comunicazioni\r") + settings::kContactMail, 9, EventOrder::DownMoveExit,
                   Click::Url, MailUrl());
}
ControlRow www_kelvoramedia() {
  return LinkLabel("www_kelvoramedia", 591, 664, 195, 31,
                   std::string("Informazioni sugli altri corsi \r") + settings::kWebHost, 6,
                   EventOrder::DownMoveExit, Click::Url, WebSiteUrl());
}
// Passes no address, so url stays empty: this click is told apart by Click::ExploreDisc and not by
// a link target.
ControlRow esplora_DVD() {
  return LinkLabel("esplora_DVD", 781, 671, 133, 15, "Foto XJ", 45, EventOrder::MoveExitDown,
                   Click::ExploreDisc);
}

ControlRow StaticText1() {
  ControlRow r = Label("StaticText1", 149, 640, 82, 33, "N.70", 14, kLessonColor);
  r.textSize = 35;
  return r;
}

// Filled field by field because Label would make static text. The kind sends the row to the button
// branch of PropertiesOf, and the single Action event replaces the three mouse events of the
// links.
ControlRow Btn_Esci() {
  ControlRow r;
  r.name = "Btn_Esci";
  r.kind = fw::ControlKind::PushButton;
  r.left = 915, r.top = 667, r.width = 65, r.height = 22;
  r.text = "ESCI";
  r.tabIndex = 7;
  r.bold = true;
  r.events = EventOrder::Action;
  r.click = Click::Quit;
  return r;
}

// Puts the 19 shared rows first and the page's own after them, so a page's first group counts
// both: 19 + 11 = 30 on page 2. The first page link is already among the shared rows, which is why
// the pages add ordinals 2 to 4 themselves. TabIndex 67 to 69, 87 and 88 are taken here, besides
// the low ones of the side panel, and must not be reused by a page.
std::vector<ControlRow> AfterSharedOpening(int pageNumber, std::vector<ControlRow> rows) {
  std::vector<ControlRow> all = {
      DVD_cover(),
      www_kelvoramedia(),
      Btn_Esci(),
      mail_pirateria(),
      Line1(),
      redazione(),
      CVN_logo(),
      StaticText1(),
      Line3(),
      KELVORA_logo(),
      abbonamento(),
      registrati(),
      esplora_DVD(),
      Line4(),
      CourseTitle(67),
      PageLabel(pageNumber, 68),
      Caption(pageNumber, 69),
      PageLink(pageNumber, 1, 87),
      CurrentPageLabel(pageNumber, 88),
  };
  // The page's rows keep their relative order. They were taken by value, so their strings can be
  // moved instead of copied.
  for (auto& row : rows) all.push_back(std::move(row));
  return all;
}

ControlRow Line3() { return Rule("Line3", 431, 658, 986, 658); }
ControlRow Line1() { return Rule("Line1", 431, 28, 986, 28); }
// Equal x values make this one vertical, from 50 down to 610. It ends 10 pixels above the caption,
// which starts at the same left of 701.
ControlRow Line4() { return Rule("Line4", 701, 50, 701, 610); }

// Uses the hover colour as a fixed text colour, as PageLabel and Legend do. Changing kHoverColor
// for the lessons would recolour these three as well.
ControlRow CourseTitle(std::int32_t tabIndex) {
  ControlRow r = Label("titolo_CAP113", 557, 8, 320, 20, "CORSO COMPLETO TRAMEDA TQ4", tabIndex, kHoverColor);
  r.textSize = 16;
  return r;
}

ControlRow PageLabel(int pageNumber, std::int32_t tabIndex) {
  ControlRow r =
      Label("titolo_CAP1131", 927, 8, 57, 20, "pag." + std::to_string(pageNumber), tabIndex, kHoverColor);
  r.textSize = 16;
  return r;
}

// Looks like a link with its colour and underline, but gets no events or click; the numbers beside
// it do the work. It ends at 701 + 146 = 847, 5 pixels before the first number. On page 5 its top
// is 627 instead of 620.
ControlRow Caption(int pageNumber, std::int32_t tabIndex) {
  ControlRow r = Label("titolo_CAP1111", 701, 620 + PageRowShift(pageNumber), 146, 20, "VAI ALLA PAGINA >>>",
                       tabIndex, kLinkColor);
  r.underline = true;
  r.multiline = true;
  return r;
}

// Fills the place that the page links leave free: on page 3 it stands at 888 between the links 2
// and 4. It has a colour of its own and no click, as the page is already open.
ControlRow CurrentPageLabel(int pageNumber, std::int32_t tabIndex) {
  return Label("titolo_CAP112112", NumberLeft(pageNumber), 621 + PageRowShift(pageNumber), 16, 14,
               std::to_string(pageNumber), tabIndex, kCurrentPageColor);
}

// Needs an ordinal of 1 or more: 1 adds nothing and 4 adds "111". With 0 the count would wrap to a
// huge size and std::string would throw.
std::string PageLinkName(int ordinal) {
  // The first page link's name, with one more "1" for each later one.
  return "lezione0512121221111111111111111" + std::string(std::size_t(ordinal - 1), '1');
}

ControlRow PageLink(int pageNumber, int ordinal, std::int32_t tabIndex) {
  // On page 3 the ordinals 1 and 2 stay as they are, while 3 and 4 become 4 and 5, so the own
  // number never appears as a link. Ordinals run from 1 to 4; a 5 would give a sixth page.
  const int number = ordinal < pageNumber ? ordinal : ordinal + 1;  // the other numbers, ascending
  ControlRow r = Label(PageLinkName(ordinal), NumberLeft(number), 621 + PageRowShift(pageNumber), 16, 14,
                       std::to_string(number), tabIndex, kLinkColor);
  r.events = EventOrder::MoveExitDown;
  r.click = Click::PageLink;
  // Stored 0-based like indice_pagina, while the label shows the 1-based number: the link "4" has
  // target 3.
  r.target = number - 1;
  return r;
}

ControlRow Legend(std::int32_t tabIndex) {
  ControlRow r =
      Label("titolo_CAP1112", 701, 640, 200, 18, "[TQ4] indica novità della TQ4", tabIndex, kHoverColor);
  r.bold = false;
  return r;
}

// Anything but Left is treated as the right column, so a third column would need its own case
// here.
std::int32_t ColumnLeft(Column column) { return column == Left ? kLeftColumn : kRightColumn; }

// Starts in kLessonColor because the colour also records the state: LessonHover and LessonLeave
// leave a label in kLinkColor alone, as LessonClick sets that colour once a lesson is played. A
// lesson built in the link colour would count as played from the start.
ControlRow Lesson(LessonRow row) {
  ControlRow r = Label(std::move(row.name), ColumnLeft(row.column), row.top, row.width, 14,
                       std::move(row.text), row.tabIndex, kLessonColor);
  r.textSize = 11;
  r.events = EventOrder::MoveExitDown;
  r.click = Click::Lesson;
  r.code = std::move(row.code);
  return r;
}

// Same column, size and colour as a lesson, but 20 high instead of 14, underlined and without
// events. At the pages' 26 pixel row step, 6 pixels stay free under it.
ControlRow Heading(HeadingRow row) {
  ControlRow r = Label(std::move(row.name), ColumnLeft(row.column), row.top, row.width, 20,
                       std::move(row.text), row.tabIndex, kLessonColor);
  r.textSize = 11;
  r.underline = true;
  return r;
}

// The 2 before the added ones keeps lesson names apart from page link names, which have just ones
// in that stretch. Zero is valid and gives the bare name, used for the first lesson of page 2; a
// negative count would make std::string throw.
std::string LessonName(int ones) {
  return "lezione0512121221111111111111112" + std::string(std::size_t(ones), '1');
}
// HeadingName(3) gives "titolo_CAP112111". Just ones follow the fixed part, so no heading can take
// the name "titolo_CAP112112" of the current page label.
std::string HeadingName(int ones) { return "titolo_CAP112" + std::string(std::size_t(ones), '1'); }

}  // namespace design
}  // namespace kelvora
