// Page 1's structure: its controls in creation order with their bindings, the page window,
// the side panel, the header and the page row as the page design builds them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/BundlePictures.h"
#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Events.h"
#include "framework/headless/HeadlessBackend.h"
#include "kelvora/Settings.h"
#include "pages/PageTable.h"
#include "pages/Pages.h"
#include "tests/unit/TestSupport.h"

namespace kelvora {
namespace {

using fw::ControlKind;

// One expected control of page 1. The events field holds a short code, not event names: Expected
// turns it into the list of bindings, so a row stays on one line while the test still checks every
// binding.
struct Created {
  const char* name;
  ControlKind kind;
  int tabIndex;        // -1: none (lines)
  const char* events;  // "A", "B", "Act" or ""
};

// Compared with the page by position, so a new control must be entered at the exact place where it
// is created. Tab numbers follow neither the position nor an unbroken count: KELVORA_logo has 12
// but comes right after titolo_CAP2 with 31. Adding or removing a row also touches the totals of
// 68 controls and 142 bindings used by the tests below.
const std::vector<Created> kCreationOrder = {
    {"DVD_cover", fw::ControlKind::ImageWell, 0, ""},
    {"lezione02", fw::ControlKind::StaticText, 2, "A"},
    {"lezione01", fw::ControlKind::StaticText, 3, "A"},
    {"titolo_CAP1", fw::ControlKind::StaticText, 4, ""},
    {"www_kelvoramedia", fw::ControlKind::StaticText, 6, "B"},
    {"Btn_Esci", fw::ControlKind::PushButton, 7, "Act"},
    {"mail_pirateria", fw::ControlKind::StaticText, 9, "B"},
    {"Line1", fw::ControlKind::Line, -1, ""},
    {"redazione", fw::ControlKind::StaticText, 11, "B"},
    {"CVN_logo", fw::ControlKind::ImageWell, 13, ""},
    {"StaticText1", fw::ControlKind::StaticText, 14, ""},
    {"Line3", fw::ControlKind::Line, -1, ""},
    {"lezione03", fw::ControlKind::StaticText, 16, "A"},
    {"lezione04", fw::ControlKind::StaticText, 17, "A"},
    {"lezione05", fw::ControlKind::StaticText, 18, "A"},
    {"titolo_CAP2", fw::ControlKind::StaticText, 31, ""},
    {"KELVORA_logo", fw::ControlKind::ImageWell, 12, ""},
    {"abbonamento", fw::ControlKind::StaticText, 43, "A"},
    {"registrati", fw::ControlKind::StaticText, 44, "B"},
    {"esplora_DVD", fw::ControlKind::StaticText, 45, "A"},
    {"Line4", fw::ControlKind::Line, -1, ""},
    {"lezione051", fw::ControlKind::StaticText, 46, "A"},
    {"lezione0511", fw::ControlKind::StaticText, 47, "A"},
    {"lezione05111", fw::ControlKind::StaticText, 48, "A"},
    {"lezione051111", fw::ControlKind::StaticText, 49, "A"},
    {"lezione0511111", fw::ControlKind::StaticText, 50, "A"},
    {"lezione05111111", fw::ControlKind::StaticText, 51, "A"},
    {"titolo_CAP11", fw::ControlKind::StaticText, 52, ""},
    {"lezione0512", fw::ControlKind::StaticText, 53, "A"},
    {"lezione05121", fw::ControlKind::StaticText, 54, "A"},
    {"lezione051211", fw::ControlKind::StaticText, 55, "A"},
    {"titolo_CAP111", fw::ControlKind::StaticText, 56, ""},
    {"lezione051212", fw::ControlKind::StaticText, 57, "A"},
    {"lezione0512121", fw::ControlKind::StaticText, 58, "A"},
    {"lezione05121211", fw::ControlKind::StaticText, 59, "A"},
    {"lezione051212111", fw::ControlKind::StaticText, 60, "A"},
    {"lezione0512121111", fw::ControlKind::StaticText, 61, "A"},
    {"titolo_CAP112", fw::ControlKind::StaticText, 62, ""},
    {"lezione05121212", fw::ControlKind::StaticText, 63, "A"},
    {"lezione051212121", fw::ControlKind::StaticText, 64, "A"},
    {"titolo_CAP1121", fw::ControlKind::StaticText, 65, ""},
    {"lezione051212122", fw::ControlKind::StaticText, 66, "A"},
    {"titolo_CAP113", fw::ControlKind::StaticText, 67, ""},
    {"titolo_CAP1131", fw::ControlKind::StaticText, 68, ""},
    {"titolo_CAP1111", fw::ControlKind::StaticText, 69, ""},
    {"lezione0512121221", fw::ControlKind::StaticText, 70, "A"},
    {"lezione05121212211", fw::ControlKind::StaticText, 71, "A"},
    {"lezione051212122111", fw::ControlKind::StaticText, 72, "A"},
    {"lezione0512121221111", fw::ControlKind::StaticText, 73, "A"},
    {"titolo_CAP11211", fw::ControlKind::StaticText, 74, ""},
    {"lezione05121212211111", fw::ControlKind::StaticText, 75, "A"},
    {"lezione051212122111111", fw::ControlKind::StaticText, 76, "A"},
    {"lezione0512121221111111", fw::ControlKind::StaticText, 77, "A"},
    {"lezione05121212211111111", fw::ControlKind::StaticText, 78, "A"},
    {"titolo_CAP112111", fw::ControlKind::StaticText, 79, ""},
    {"lezione051212122111111111", fw::ControlKind::StaticText, 80, "A"},
    {"lezione0512121221111111111", fw::ControlKind::StaticText, 81, "A"},
    {"lezione05121212211111111111", fw::ControlKind::StaticText, 82, "A"},
    {"lezione051212122111111111111", fw::ControlKind::StaticText, 83, "A"},
    {"lezione0512121221111111111111", fw::ControlKind::StaticText, 84, "A"},
    {"lezione05121212211111111111111", fw::ControlKind::StaticText, 85, "A"},
    {"lezione051212122111111111111111", fw::ControlKind::StaticText, 86, "A"},
    {"lezione0512121221111111111111111", fw::ControlKind::StaticText, 87, "A"},
    {"titolo_CAP112112", fw::ControlKind::StaticText, 88, ""},
    {"lezione05121212211111111111111111", fw::ControlKind::StaticText, 89, "A"},
    {"lezione051212122111111111111111111", fw::ControlKind::StaticText, 90, "A"},
    {"lezione0512121221111111111111111111", fw::ControlKind::StaticText, 91, "A"},
    {"titolo_CAP1112", fw::ControlKind::StaticText, 92, ""},
};

// "A" and "B" stand for the same three mouse events and differ only in the order of binding, which
// matters because the caller compares bindings index by index. Any other code, the empty one
// included, gives an empty list, meaning that the control must have no bindings.
std::vector<std::string> Expected(const std::string& order) {
  if (order == "A") return {"MouseMove", "MouseExit", "MouseDown"};
  if (order == "B") return {"MouseDown", "MouseMove", "MouseExit"};
  if (order == "Act") return {"Action"};
  return {};
}

// The text is matched character for character, so the two spaces between the parentheses of an
// event without parameters count. MouseExit and Action both take that last return.
std::string SignatureText(const std::string& event) {
  if (event == "MouseDown") return "( Int32, Int32 ) as Boolean";
  if (event == "MouseMove") return "( Int32, Int32 )";
  return "(  )";
}

class PageStructureTest : public test::DiscFixture {
 protected:
  // Asks MenuInstance for the page on every call instead of keeping a reference, so after a page
  // is closed the same name leads to the label of its replacement.
  static fw::StaticText& Label(const std::string& name) {
    return MenuInstance().control<fw::StaticText>(name);
  }
};

TEST_F(PageStructureTest, ControlsComeInCreationOrderWithTheirBindings) {
  Menu& page = MenuInstance();
  // An ASSERT rather than an EXPECT, because the loop indexes both lists with the same i and a
  // shorter page would be read past its end.
  ASSERT_EQ(page.controls().size(), kCreationOrder.size());
  std::size_t bindings = 0;
  for (std::size_t i = 0; i < kCreationOrder.size(); ++i) {
    const Created& want = kCreationOrder[i];
    const fw::Control& c = *page.controls()[i];
    // Traces show the position counted from 1, so a failure at i = 0 reads "1 DVD_cover".
    SCOPED_TRACE(std::to_string(i + 1) + " " + want.name);
    EXPECT_EQ(c.Name(), want.name);
    EXPECT_EQ(c.kind(), want.kind);
    // The name is checked twice, once through the accessor and once as a stored property, so the
    // two must agree.
    EXPECT_EQ(c.getText("Name"), want.name);
    // Controls with numbered names such as lezione0511 are still separate controls, not members of
    // an indexed group.
    EXPECT_EQ(c.getInt("Index"), fw::kNoIndex);
    // For the lines the property must be absent altogether; a stored -1 would fail here.
    if (want.tabIndex < 0)
      EXPECT_FALSE(c.has("TabIndex"));
    else
      EXPECT_EQ(c.getInt("TabIndex"), want.tabIndex);
    const std::vector<std::string> events = Expected(want.events);
    // Stops the test at the first control with a wrong number of bindings, which keeps the
    // indexing by e below within range.
    ASSERT_EQ(c.bindings().size(), events.size());
    for (std::size_t e = 0; e < events.size(); ++e) {
      EXPECT_EQ(c.bindings()[e].event, events[e]);
      // Handler names are built from control and event, so Btn_Esci with Action must give
      // "Btn_Esci_Action".
      EXPECT_EQ(c.bindings()[e].handler, std::string(want.name) + "_" + events[e]);
      EXPECT_EQ(c.bindings()[e].signature, SignatureText(events[e]));
      // Name and signature are only text; this checks that a callable is really attached behind
      // them.
      EXPECT_TRUE(bool(c.bindings()[e].fn));
    }
    bindings += events.size();
  }
  // 43 labels with code "A" and 4 with code "B" bind three events each, and the button binds one:
  // 47 * 3 + 1 = 142.
  EXPECT_EQ(bindings, 142u);
}

TEST_F(PageStructureTest, HoldsSixtyEightControlsOfFourKinds) {
  // Indexing the map creates a missing kind with count 0, so a kind that is absent from the page
  // shows up below as a wrong count and not as an error.
  std::map<ControlKind, int> kinds;
  for (const auto& c : MenuInstance().controls()) ++kinds[c->kind()];
  EXPECT_EQ(MenuInstance().controls().size(), 68u);
  // The four counts add up to the total, 61 + 3 + 3 + 1 = 68, which leaves no room for a control
  // of a fifth kind.
  EXPECT_EQ(kinds[ControlKind::StaticText], 61);
  EXPECT_EQ(kinds[ControlKind::ImageWell], 3);
  EXPECT_EQ(kinds[ControlKind::Line], 3);
  EXPECT_EQ(kinds[ControlKind::PushButton], 1);
}

TEST_F(PageStructureTest, EachCreationMethodMakesItsThirtyRows) {
  // _CreateControls0 ends with lesson "0302", _CreateControls1 with "0805".
  const auto& rows = Page1Table().rows;
  // Must hold before rows 29 and 59 are read by index.
  ASSERT_EQ(rows.size(), 68u);
  // Index 29 is the thirtieth row and index 59 the sixtieth, the last ones of the first two
  // batches; the remaining 68 - 60 = 8 rows follow them. Inserting a row earlier in the table
  // shifts both boundaries.
  EXPECT_EQ(rows[29].name, "lezione05121");
  EXPECT_EQ(rows[59].name, "lezione0512121221111111111111");
  EXPECT_EQ(Page1Table().indice_pagina, 0);
}

TEST_F(PageStructureTest, TheWindowIsAHiddenFixedPageOfTheCourse) {
  Menu& page = MenuInstance();
  EXPECT_FALSE(page.Visible());
  EXPECT_EQ(page.Width(), 1000);
  EXPECT_EQ(page.Height(), 700);
  EXPECT_EQ(page.Title(), "KelvoraPlayer 1.0 - ORVANTIA N.70 - CORSO COMPLETO TRAMEDA TQ4");
  // Where false is expected, true is passed as the fallback, so a property that was never set
  // cannot pass for one set to false.
  EXPECT_FALSE(page.getBool("CloseButton", true));
  EXPECT_FALSE(page.getBool("Resizeable", true));
  EXPECT_FALSE(page.getBool("MaximizeButton", true));
  EXPECT_TRUE(page.getBool("MinimizeButton"));
  EXPECT_FALSE(page.getBool("FullScreen", true));
  EXPECT_TRUE(page.getBool("MenuBarVisible"));
  EXPECT_EQ(page.getColor("BackColor"), fw::Color(0xFFFFFF));
  // The size limits are stored on the window even though it cannot be resized.
  EXPECT_EQ(page.getInt("MinWidth"), 64);
  EXPECT_EQ(page.getInt("MaxHeight"), 32000);
}

TEST_F(PageStructureTest, EveryPageAccessorGivesOneHiddenPageWindowUntilItIsClosed) {
  const std::vector<std::string> names{"Menu.Menu", "Menu1.Menu1", "Menu2.Menu2", "Menu3.Menu3",
                                       "Menu4.Menu4"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(names[std::size_t(i)]);
    // Indices are zero-based while the page numbers shown to the user start at 1, so index 0 is
    // page 1 and index 4 is page 5.
    fw::Window& page = PageByIndex(i);
    EXPECT_EQ(page.instanceName(), names[std::size_t(i)]);
    // Compares addresses: a second request must return the same window, not an equal copy.
    EXPECT_EQ(&PageByIndex(i), &page);
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(page.Width(), 1000);
    EXPECT_EQ(page.Height(), 700);
    EXPECT_EQ(page.Title(), MenuInstance().Title());
  }
  // The cast brings both sides to the base class pointer, so the comparison is about the same
  // object seen through two accessors.
  EXPECT_EQ(&PageByIndex(1), static_cast<fw::Window*>(&Menu1Instance()));
  EXPECT_EQ(&PageByIndex(4), static_cast<fw::Window*>(&Menu4Instance()));
  // Valid indices run from 0 to 4, so 5 and -1 are the nearest values outside on either side, and
  // both must throw instead of returning some page.
  EXPECT_THROW(PageByIndex(5), fw::NilObjectException);
  EXPECT_THROW(PageByIndex(-1), fw::NilObjectException);
}

TEST_F(PageStructureTest, ShowingTheSamePageKeepsItsLabelsAndClosingItBuildsAFreshOne) {
  Menu& first = MenuInstance();
  // Colour and help tag are changed by hand to mark this instance. They live in the labels, so
  // they last exactly as long as the window does.
  Label("lezione02").setTextColor(kLinkColor);
  Label("lezione02").setHelpTag(kVisitedHelpTag);
  first.setVisible(true);
  first.setVisible(false);
  // Hiding is not closing: the same object comes back with its marks intact.
  EXPECT_EQ(&MenuInstance(), &first);
  EXPECT_EQ(Label("lezione02").TextColor(), kLinkColor);
  EXPECT_EQ(Label("lezione02").HelpTag(), kVisitedHelpTag);

  // From here on the test no longer uses first. The replacement is recognised by its reset label
  // state and not by its address, since a new object may be given the address of a freed one.
  first.Close();
  Menu& fresh = MenuInstance();
  EXPECT_FALSE(fresh.closed());
  EXPECT_FALSE(fresh.Visible());
  ASSERT_EQ(fresh.controls().size(), 68u);
  // The lesson is back to its starting colour and has an empty help tag, so marks of visited
  // lessons do not carry over from a closed page.
  EXPECT_EQ(Label("lezione02").TextColor(), kLessonColor);
  EXPECT_EQ(Label("lezione02").HelpTag(), "");
}

TEST_F(PageStructureTest, WellsHoldTheBundlePictures) {
  Menu& page = MenuInstance();
  // Checked before the comparison below, because two null pictures would also compare equal.
  EXPECT_NE(page.control<fw::ImageWell>("DVD_cover").Image(), nullptr);
  EXPECT_EQ(page.control<fw::ImageWell>("DVD_cover").Image(), DVDCOVER());
  EXPECT_EQ(page.control<fw::ImageWell>("KELVORA_logo").Image(), logo_kelvora());
  EXPECT_EQ(page.control<fw::ImageWell>("CVN_logo").Image(), logo_cvn());
}

TEST_F(PageStructureTest, AMissingPictureLeavesItsWellEmptyAndThePageWhole) {
  // Both picture changes have to come before the first MenuInstance call in this test, since the
  // wells get their pictures while the page is being built.
  RemovePicture("DVDCOVER.JPG");
  // Covers the second way a picture can fail: the file is there but cannot be read. The result
  // must be the same null image as for a file that is gone.
  AddUnreadablePicture("logo_cvn.jpg");
  Menu& page = MenuInstance();
  EXPECT_EQ(page.control<fw::ImageWell>("DVD_cover").Image(), nullptr);
  EXPECT_EQ(page.control<fw::ImageWell>("CVN_logo").Image(), nullptr);
  EXPECT_NE(page.control<fw::ImageWell>("KELVORA_logo").Image(), nullptr);
  ASSERT_EQ(page.controls().size(), 68u);
  std::size_t bindings = 0;
  for (const auto& c : page.controls()) bindings += c->bindings().size();
  EXPECT_EQ(bindings, 142u);
  // The last control of the creation order is present, so the build ran through to its end despite
  // the two failed pictures.
  EXPECT_EQ(page.controls().back()->Name(), "titolo_CAP1112");
}

// Expected look of one label. The text is a std::string because two of the rows are put together
// at run time from the settings.
struct Text {
  const char* name;
  int left, top, width, height;
  std::string text;
  std::uint32_t color;
  bool bold, underline, multiline;
  int align;
  double size;  // 0: not set
};

TEST_F(PageStructureTest, SidePanelHeaderAndPageRowLabels) {
  // Address and host come from the settings, so changing them there does not break this test. The
  // "\r" is the line break inside the label and is part of the compared text, as is the one that
  // ends "Abbonamento\r".
  const std::string mail = std::string("Per comunicazioni\r") + settings::kContactMail;
  const std::string web = std::string("Informazioni sugli altri corsi \r") + settings::kWebHost;
  // Lesson titles are left out. The five page numbers sit 18 pixels apart, from 852 for "1" to 924
  // for "5"; the current page is a grey titolo label and the other four are blue lezione labels.
  const std::vector<Text> labels = {
      {"redazione", 32, 565, 108, 19, "Redazione", 0x0000FF, true, false, true, 1, 0},
      {"StaticText1", 149, 640, 82, 33, "N.70", 0x000000, true, false, false, 0, 35},
      {"abbonamento", 138, 679, 108, 16, "Abbonamento\r", 0x0000FF, true, false, true, 1, 0},
      {"registrati", 266, 585, 131, 110,
       "Se vuoi essere avvisato delle uscite dei prossimi video training registrati nella mailing list "
       "cliccando QUI",
       0x0000FF, true, false, true, 1, 0},
      {"mail_pirateria", 431, 663, 148, 31, mail, 0x0000FF, true, false, true, 1, 0},
      {"www_kelvoramedia", 591, 664, 195, 31, web, 0x0000FF, true, false, true, 1, 0},
      {"esplora_DVD", 781, 671, 133, 15, "Foto XJ", 0x0000FF, true, false, true, 1, 0},
      {"titolo_CAP113", 557, 8, 320, 20, "CORSO COMPLETO TRAMEDA TQ4", 0xFF0000, true, false, false, 0, 16},
      {"titolo_CAP1131", 927, 8, 57, 20, "pag.1", 0xFF0000, true, false, false, 0, 16},
      {"titolo_CAP1111", 701, 620, 146, 20, "VAI ALLA PAGINA >>>", 0x0000FF, true, true, true, 0, 0},
      {"titolo_CAP112112", 852, 621, 16, 14, "1", 0x808080, true, false, false, 0, 0},
      {"lezione0512121221111111111111111", 870, 621, 16, 14, "2", 0x0000FF, true, false, false, 0, 0},
      {"lezione05121212211111111111111111", 888, 621, 16, 14, "3", 0x0000FF, true, false, false, 0, 0},
      {"lezione051212122111111111111111111", 906, 621, 16, 14, "4", 0x0000FF, true, false, false, 0, 0},
      {"lezione0512121221111111111111111111", 924, 621, 16, 14, "5", 0x0000FF, true, false, false, 0, 0},
      {"titolo_CAP1112", 701, 640, 200, 18, "[TQ4] indica novità della TQ4", 0xFF0000, false, false, false, 0,
       0},
  };
  for (const Text& want : labels) {
    SCOPED_TRACE(want.name);
    const fw::StaticText& l = Label(want.name);
    EXPECT_EQ(l.Left(), want.left);
    EXPECT_EQ(l.Top(), want.top);
    EXPECT_EQ(l.Width(), want.width);
    EXPECT_EQ(l.Height(), want.height);
    EXPECT_EQ(l.Text(), want.text);
    EXPECT_EQ(l.TextColor(), fw::Color(want.color));
    EXPECT_EQ(l.Bold(), want.bold);
    EXPECT_EQ(l.Underline(), want.underline);
    EXPECT_EQ(l.Multiline(), want.multiline);
    EXPECT_FALSE(l.Italic());
    EXPECT_EQ(l.TextAlign(), want.align);
    // A size that was never set reads as 0, so "redazione" passes with 0 here while the next check
    // requires that the property does not exist. StaticText1 must have it, with 35.
    EXPECT_EQ(l.TextSize(), want.size);
    EXPECT_EQ(l.has("TextSize"), want.size != 0);
    EXPECT_EQ(l.TextUnit(), 0);
    EXPECT_EQ(l.getText("TextFont"), "System");
    EXPECT_TRUE(l.Visible());
    EXPECT_TRUE(l.Enabled());
    EXPECT_EQ(l.HelpTag(), "");
  }
}

TEST_F(PageStructureTest, ExitButtonAndWells) {
  const auto& button = MenuInstance().control<fw::PushButton>("Btn_Esci");
  EXPECT_EQ(button.Caption(), "ESCI");
  EXPECT_TRUE(button.Bold());
  EXPECT_EQ(button.Left(), 915);
  EXPECT_EQ(button.Top(), 667);
  EXPECT_EQ(button.Width(), 65);
  EXPECT_EQ(button.Height(), 22);
  EXPECT_FALSE(button.getBool("Default", true));
  EXPECT_FALSE(button.getBool("Cancel", true));
  // With -1 as the fallback, the expected 0 has to come from a value that was actually stored.
  EXPECT_EQ(button.getInt("TextUnit", -1), 0);

  struct Well {
    const char* name;
    int left, top, width, height;
  };
  for (const Well& w : {Well{"DVD_cover", 36, 27, 377, 531}, Well{"KELVORA_logo", 36, 585, 105, 104},
                        Well{"CVN_logo", 149, 585, 105, 51}}) {
    SCOPED_TRACE(w.name);
    const auto& well = MenuInstance().control<fw::ImageWell>(w.name);
    EXPECT_EQ(well.Left(), w.left);
    EXPECT_EQ(well.Top(), w.top);
    EXPECT_EQ(well.Width(), w.width);
    EXPECT_EQ(well.Height(), w.height);
    // The wells take part in tabbing although they have no event bindings.
    EXPECT_TRUE(well.getBool("TabStop"));
  }
}

TEST_F(PageStructureTest, TheThreeRules) {
  struct Rule {
    const char* name;
    int x1, y1, x2, y2;
  };
  for (const Rule& r : {Rule{"Line1", 431, 28, 986, 28}, Rule{"Line3", 431, 658, 986, 658},
                        Rule{"Line4", 701, 50, 701, 610}}) {
    SCOPED_TRACE(r.name);
    const auto& line = MenuInstance().control<fw::Line>(r.name);
    EXPECT_EQ(line.X1(), r.x1);
    EXPECT_EQ(line.Y1(), r.y1);
    EXPECT_EQ(line.X2(), r.x2);
    EXPECT_EQ(line.Y2(), r.y2);
    // Left and Top repeat the starting point of the line.
    EXPECT_EQ(line.Left(), r.x1);
    EXPECT_EQ(line.Top(), r.y1);
    // Width and Height are the same for all three lines and say nothing about their extent: Line1
    // runs from 431 to 986, which is 555 pixels, yet its Width is 100. Only the end points
    // describe what the line covers.
    EXPECT_EQ(line.Width(), 100);
    EXPECT_EQ(line.Height(), 50);
    EXPECT_EQ(line.BorderWidth(), 3);
    EXPECT_EQ(line.LineColor(), kRuleColor);
    // The property must be missing, not merely false.
    EXPECT_FALSE(line.has("LockLeft"));
  }
}

// Pointer and clicks over what has no handler change nothing and reach no service.
TEST_F(PageStructureTest, InertControlsRunNoHandler) {
  // Takes in the three wells, the three lines and eight labels whose event code in kCreationOrder
  // is empty. Giving one of them a handler means removing it from this list.
  const std::vector<std::string> inert{
      "DVD_cover",      "KELVORA_logo",   "CVN_logo",         "Line1",         "Line3",
      "Line4",          "titolo_CAP1",    "titolo_CAP112111", "StaticText1",   "titolo_CAP113",
      "titolo_CAP1131", "titolo_CAP1111", "titolo_CAP112112", "titolo_CAP1112"};
  for (const std::string& name : inert) test::ExpectInert(fw::Deref(MenuInstance().controlByName(name)));
  EXPECT_TRUE(Backend().log.empty());
  EXPECT_EQ(MenuInstance().controls().size(), 68u);
}

// The shared page-row rows serve the other pages: page 2's "1" link, page 5's lower row.
TEST(PageRowDesign, NumbersLinksAndTheirPlacesOnEveryPage) {
  // page counts from 1, ordinal counts the links of that page from 1 while skipping the page
  // itself, and target is a zero-based page index. On page 2, ordinal 1 is "1" with target 0, but
  // ordinal 2 is already "3" with target 2.
  struct Case {
    int page, ordinal;
    const char* text;
    int left, top, target;
  };
  for (const Case& c :
       {Case{1, 1, "2", 870, 621, 1}, Case{1, 4, "5", 924, 621, 4}, Case{2, 1, "1", 852, 621, 0},
        Case{2, 2, "3", 888, 621, 2}, Case{3, 2, "2", 870, 621, 1}, Case{4, 4, "5", 924, 621, 4},
        Case{5, 1, "1", 852, 628, 0}, Case{5, 4, "4", 906, 628, 3}}) {
    SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.ordinal));
    const ControlRow row = design::PageLink(c.page, c.ordinal, 100);
    EXPECT_EQ(row.text, c.text);
    // The place follows the number shown and not the ordinal: 852 + 18 * (number - 1), so "5" is
    // at 924 on pages 1 and 4 alike. On page 5 the row sits 7 pixels lower, at 628 instead of 621.
    EXPECT_EQ(row.left, c.left);
    EXPECT_EQ(row.top, c.top);
    EXPECT_EQ(row.target, c.target);
    EXPECT_EQ(row.events, EventOrder::MoveExitDown);
  }
  // The name depends on the ordinal alone, so the same control name belongs to "2" on page 1 and
  // to "1" on page 2. Code that looks up a link by name must know which page it is on.
  EXPECT_EQ(design::PageLinkName(1), "lezione0512121221111111111111111");
  EXPECT_EQ(design::PageLinkName(4), "lezione0512121221111111111111111111");
  // The label of the current page fills the gap its links leave: on page 2 that is the second
  // place, 852 + 18 = 870.
  EXPECT_EQ(design::CurrentPageLabel(2, 88).left, 870);
  EXPECT_EQ(design::CurrentPageLabel(5, 88).top, 628);
  // The caption moves down by the same 7 pixels on page 5, from 620 to 627, and so stays level
  // with its page numbers.
  EXPECT_EQ(design::Caption(5, 69).top, 627);
  EXPECT_EQ(design::Caption(4, 69).top, 620);
  EXPECT_EQ(design::PageLabel(3, 68).text, "pag.3");
}

}  // namespace
}  // namespace kelvora
