// Pages 4 and 5: what sets them apart from page 1 (page 4's three creation methods and its
// irregular TabIndex, page 5's one method, lower page row, page links among its lessons and
// no legend), and their lessons, page links and back button as the user meets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Runtime.h"
#include "framework/headless/HeadlessBackend.h"
#include "pages/PageTable.h"
#include "pages/Pages.h"
#include "shell/Module1.h"
#include "shell/Video.h"
#include "tests/unit/TestSupport.h"

namespace kelvora {
namespace {

namespace hl = fw::headless;
using design::HeadingName;
using design::LessonName;
using design::PageLinkName;
using fw::Color;
using fw::ControlKind;

// Checks the windows of pages 4 and 5, whose indexes are 3 and 4, in two groups. Pages45Structure
// builds the windows directly and compares controls, handler names, TabIndex values and geometry
// with literal expectations. Pages45Behaviour starts the program, closes the opening player, then
// sends clicks and mouse moves and reads the outcome from the page windows, the player,
// Module1::pagina_attiva and the backend. Controls are found by names that the design helpers make
// from a number, and that number is neither the lesson code nor the page number the user sees.
constexpr std::uint32_t kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kGrey = 0x808080;
constexpr const char* kVisited = "LEZIONE GIA' VISTA IN QUESTA SESSIONE DI LAVORO";

using test::HandlerNames;
using test::Handlers;
using test::kDownMoveExit;
using test::kMoveExitDown;

// The side panel's and the first two page links' 25 handlers, the same at the head of both pages.
std::vector<std::string> FirstTwentyFiveHandlers() {
  // The list adds up as 3 handlers for this label, 1 for the exit button, 6 for the next two names
  // and 15 for the last five, 25 in all. Order matters, since the callers compare the whole list
  // with the window's.
  std::vector<std::string> want = Handlers("www_kelvoramedia", kDownMoveExit);
  want.push_back("Btn_Esci_Action");
  for (const char* name : {"mail_pirateria", "redazione"}) {
    const auto h = Handlers(name, kDownMoveExit);
    want.insert(want.end(), h.begin(), h.end());
  }
  // The binding order differs between neighbours here, so each name carries its own: registrati
  // has kDownMoveExit while the four around it have kMoveExitDown.
  for (const auto& [name, order] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"abbonamento", kMoveExitDown},
                                                                     {"registrati", kDownMoveExit},
                                                                     {"esplora_DVD", kMoveExitDown},
                                                                     {PageLinkName(1), kMoveExitDown},
                                                                     {PageLinkName(2), kMoveExitDown}}) {
    const auto h = Handlers(name, order);
    want.insert(want.end(), h.begin(), h.end());
  }
  return want;
}

// A kind that the page lacks gets no entry, so the tests' kinds.at raises for it instead of
// reading as 0.
std::map<ControlKind, int> Kinds(const fw::Window& page) {
  std::map<ControlKind, int> kinds;
  for (const auto& c : page.controls()) ++kinds[c->kind()];
  return kinds;
}

// A page-row or header label as the user sees it.
struct RowLabel {
  // The fields hold what differs from label to label; the alignment is the same for all and is
  // checked as a constant in ExpectLabels.
  std::string name;
  std::string text;
  int left, top, width, height;
  std::uint32_t color;
  bool multiline, bold, underline;
  double size;  // 0: none set
  int tabIndex;
};

void ExpectLabels(const fw::Window& page, const std::vector<RowLabel>& labels) {
  for (const RowLabel& want : labels) {
    SCOPED_TRACE(want.name);
    const auto& l = page.control<fw::StaticText>(want.name);
    EXPECT_EQ(l.Text(), want.text);
    EXPECT_EQ(l.Left(), want.left);
    EXPECT_EQ(l.Top(), want.top);
    EXPECT_EQ(l.Width(), want.width);
    EXPECT_EQ(l.Height(), want.height);
    EXPECT_EQ(l.TextColor(), Color(want.color));
    EXPECT_EQ(l.TextAlign(), 0);
    EXPECT_EQ(l.Multiline(), want.multiline);
    EXPECT_EQ(l.Bold(), want.bold);
    EXPECT_EQ(l.Underline(), want.underline);
    // A size of 0 in the row means that the property must be absent, not that it is zero, so
    // TextSize is read only for rows that give one.
    EXPECT_EQ(l.has("TextSize"), want.size != 0);
    if (want.size != 0) {
      EXPECT_EQ(l.TextSize(), want.size);
    }
    EXPECT_EQ(l.getInt("TabIndex"), want.tabIndex);
  }
}

// Adds nothing to the disc fixture: these tests do not call StartProgram, and a page is built when
// its accessor or PageByIndex first asks for it.
class Pages45Structure : public test::DiscFixture {};

TEST_F(Pages45Structure, PageFourHoldsSixtyEightControlsInThreeMethodsWith145Handlers) {
  Menu3& page = Menu3Instance();
  EXPECT_EQ(page.indice_pagina(), 3);
  ASSERT_EQ(page.controls().size(), 68u);
  // 30 + 30 + 8 makes the 68 controls, so the methods end at indexes 29, 59 and 67, the three
  // positions looked up at the end of this test.
  EXPECT_EQ(Page4Table().methodSizes, (std::vector<std::size_t>{30, 30, 8}));
  const auto kinds = Kinds(page);
  // The four kinds account for the whole page: 61 + 3 + 3 + 1 = 68.
  EXPECT_EQ(kinds.at(ControlKind::StaticText), 61);
  EXPECT_EQ(kinds.at(ControlKind::ImageWell), 3);
  EXPECT_EQ(kinds.at(ControlKind::Line), 3);
  EXPECT_EQ(kinds.at(ControlKind::PushButton), 1);

  // Method order: the side panel and links "1", "2"; the 38 lessons; then links "3" and "5".
  std::vector<std::string> want = FirstTwentyFiveHandlers();
  // Lessons 78 to 115 are 38 labels with three handlers each, 114 in all; with the 25 before them
  // and the 6 of the two links below, the list reaches 145.
  for (int n = 78; n <= 115; ++n) {
    const auto h = Handlers(LessonName(n), kMoveExitDown);
    want.insert(want.end(), h.begin(), h.end());
  }
  // PageLinkName takes the link's place among the page's four links, not the page it shows: on
  // page 4 the fourth link reads "5", on page 5 it reads "4".
  for (int ordinal : {3, 4}) {
    const auto h = Handlers(PageLinkName(ordinal), kMoveExitDown);
    want.insert(want.end(), h.begin(), h.end());
  }
  ASSERT_EQ(want.size(), 145u);
  EXPECT_EQ(HandlerNames(page), want);
  // Written out in full because the list above gets its names from the same helpers as the tests'
  // lookups; this line pins the actual string.
  EXPECT_EQ(want.back(), "lezione0512121221111111111111111111_MouseDown");

  // Each creation method ends where it should: lesson "1907", lesson "2401", the legend.
  EXPECT_EQ(page.controls()[29]->Name(), LessonName(86));
  EXPECT_EQ(page.controls()[59]->Name(), LessonName(111));
  EXPECT_EQ(page.controls()[67]->Name(), "titolo_CAP1112");
}

TEST_F(Pages45Structure, PageFourMakesChapterNineteensHeadingBeforeTheTwoLessonsAboveIt) {
  const auto& c = Menu3Instance().controls();
  // Creation order and screen order differ here. Index 20 stands at Top 96, the third row of the
  // grid, while indexes 21 and 22 stand above it at 44 and 70. Sorting the table by position would
  // break this test and the handler list.
  EXPECT_EQ(c[20]->Name(), HeadingName(11));
  EXPECT_EQ(c[21]->Name(), LessonName(78));
  EXPECT_EQ(c[22]->Name(), LessonName(79));
  const auto& heading = Menu3Instance().control<fw::StaticText>(HeadingName(11));
  EXPECT_EQ(heading.Text(), "Cap. 19 - STRUMENTI DI PITTURA");
  EXPECT_EQ(heading.Top(), 96);
  EXPECT_EQ(Menu3Instance().control<fw::StaticText>(LessonName(78)).Top(), 44);
  EXPECT_EQ(Menu3Instance().control<fw::StaticText>(LessonName(79)).Top(), 70);
  // The page links "3" and "5" and the legend come after the last lesson.
  EXPECT_EQ(c[64]->Name(), LessonName(115));
  EXPECT_EQ(c[65]->Name(), PageLinkName(3));
  EXPECT_EQ(c[66]->Name(), PageLinkName(4));
}

TEST_F(Pages45Structure, PageFoursTabIndexSkipsWhereItsTableSkips) {
  const Menu3& page = Menu3Instance();
  // Picks the values around the jumps: the heading has 172, and the lessons made after it 176, 178
  // and 179.
  const std::vector<std::pair<std::string, int>> irregular{
      {HeadingName(11), 172},  {LessonName(78), 176},  {LessonName(79), 178},    {LessonName(80), 179},
      {PageLinkName(2), 133},  {LessonName(115), 220}, {PageLinkName(3), 221},   {PageLinkName(4), 222},
      {"titolo_CAP1112", 223}, {PageLinkName(1), 87},  {"titolo_CAP112112", 88}, {"titolo_CAP1131", 68}};
  for (const auto& [name, tab] : irregular) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fw::Deref(page.controlByName(name)).getInt("TabIndex"), tab);
  }
  // Controls without a TabIndex are passed over, and the rest go into a set, so that the gaps can
  // be asked for by number.
  std::set<std::int32_t> used;
  for (const auto& c : page.controls())
    if (c->has("TabIndex")) used.insert(c->getInt("TabIndex"));
  // These four numbers are the holes between 172 and 178 once 176 is taken; a table renumbered
  // without gaps would fill them.
  for (int skipped : {173, 174, 175, 177}) EXPECT_EQ(used.count(skipped), 0u) << skipped;
}

TEST_F(Pages45Structure, PageFoursHeaderAndPageRow) {
  // The page numbers stand 18 pixels apart from Left 852, and the page's own number takes its
  // place in the row in grey: for page 4 that is 852 + 3 × 18 = 906. The links after it keep to
  // the same step, so "5" is at 924.
  ExpectLabels(
      Menu3Instance(),
      {
          {"titolo_CAP1131", "pag.4", 927, 8, 57, 20, kRed, false, true, false, 16, 68},
          {"titolo_CAP1111", "VAI ALLA PAGINA >>>", 701, 620, 146, 20, kBlue, true, true, true, 0, 69},
          {PageLinkName(1), "1", 852, 621, 16, 14, kBlue, false, true, false, 0, 87},
          {"titolo_CAP112112", "4", 906, 621, 16, 14, kGrey, false, true, false, 0, 88},
          {PageLinkName(2), "2", 870, 621, 16, 14, kBlue, false, true, false, 0, 133},
          {PageLinkName(3), "3", 888, 621, 16, 14, kBlue, false, true, false, 0, 221},
          {PageLinkName(4), "5", 924, 621, 16, 14, kBlue, false, true, false, 0, 222},
          {"titolo_CAP1112", "[TQ4] indica novità della TQ4", 701, 640, 200, 18, kRed, false, false, false, 0,
           223},
          {"titolo_CAP113", "CORSO COMPLETO TRAMEDA TQ4", 557, 8, 320, 20, kRed, false, true, false, 16, 67},
      });
}

// Left column 256 wide for all; right column lessons 280, headings 256; the right column
// stops at Top 590 where the left holds "2104" at 616.
TEST_F(Pages45Structure, PageFoursColumnsKeepTheirWidths) {
  int lessons = 0, headings = 0, lowestRight = 0;
  for (const auto& c : Menu3Instance().controls()) {
    const std::string& name = c->Name();
    // LessonName(0) serves as the common beginning of the lesson names, and HeadingName(11) in the
    // same way for this page's headings, numbers 11 to 17. The totals of 38 and 7 below would show
    // a control matched by mistake.
    const bool lesson = name.rfind(LessonName(0), 0) == 0;
    const bool heading = name.rfind(HeadingName(11), 0) == 0;
    if (!lesson && !heading) continue;
    SCOPED_TRACE(name);
    lessons += lesson, headings += heading;
    const int left = c->getInt("Left"), width = c->getInt("Width");
    // Has to hold before the width check, which takes whatever is not at 713 for the left column.
    ASSERT_TRUE(left == 439 || left == 713);
    EXPECT_EQ(width, left == 713 && lesson ? 280 : 256);
    EXPECT_EQ(c->getInt("Height"), lesson ? 14 : 20);
    EXPECT_EQ(c->bindings().size(), lesson ? 3u : 0u);
    if (left == 713) lowestRight = std::max(lowestRight, c->getInt("Top"));
  }
  EXPECT_EQ(lessons, 38);
  EXPECT_EQ(headings, 7);
  // With rows every 26 pixels from 44, the right column's last item at 44 + 21 × 26 = 590 is its
  // 22nd row and the left column's at 616 is its 23rd. Together they hold 45 items, the 38 lessons
  // and 7 headings counted above.
  EXPECT_EQ(lowestRight, 590);
  EXPECT_EQ(Menu3Instance().control<fw::StaticText>(LessonName(97)).Top(), 616);
}

TEST_F(Pages45Structure, PageFiveHoldsTwentyNineControlsInOneMethodWith49Handlers) {
  Menu4& page = Menu4Instance();
  EXPECT_EQ(page.indice_pagina(), 4);
  ASSERT_EQ(page.controls().size(), 29u);
  // A single creation method makes the page, so the list has one entry equal to the number of
  // controls.
  EXPECT_EQ(Page5Table().methodSizes, std::vector<std::size_t>{29});
  const auto kinds = Kinds(page);
  EXPECT_EQ(kinds.at(ControlKind::StaticText), 22);
  EXPECT_EQ(kinds.at(ControlKind::ImageWell), 3);
  EXPECT_EQ(kinds.at(ControlKind::Line), 3);
  EXPECT_EQ(kinds.at(ControlKind::PushButton), 1);

  // The page links "3" and "4" are made between the lessons, and their handlers stand there.
  std::vector<std::string> want = FirstTwentyFiveHandlers();
  // Eight labels with three handlers each add 24 to the first 25, giving 49. The heading made
  // before the last lesson is left out because it binds nothing.
  for (const std::string& name : {LessonName(115), PageLinkName(3), LessonName(116), LessonName(117),
                                  LessonName(118), LessonName(119), PageLinkName(4), LessonName(120)}) {
    const auto h = Handlers(name, kMoveExitDown);
    want.insert(want.end(), h.begin(), h.end());
  }
  ASSERT_EQ(want.size(), 49u);
  EXPECT_EQ(HandlerNames(page), want);

  // The first 20 controls are the side panel, the header and the start of the page row, so these
  // nine fill indexes 20 to 28. They are listed in creation order, with the heading this time.
  const std::vector<std::pair<std::string, int>> tail{
      {LessonName(115), 220}, {PageLinkName(3), 221}, {LessonName(116), 223},
      {LessonName(117), 224}, {LessonName(118), 225}, {LessonName(119), 226},
      {PageLinkName(4), 227}, {HeadingName(17), 228}, {LessonName(120), 229}};
  for (std::size_t i = 0; i < tail.size(); ++i) {
    SCOPED_TRACE(tail[i].first);
    EXPECT_EQ(page.controls()[20 + i]->Name(), tail[i].first);
    EXPECT_EQ(page.controls()[20 + i]->getInt("TabIndex"), tail[i].second);
  }
  // The numbers jump from 221 on link 3 to 223 on lesson 116; no control of this page may take
  // 222, which on page 4 belongs to a page link.
  for (const auto& c : page.controls())
    if (c->has("TabIndex")) {
      EXPECT_NE(c->getInt("TabIndex"), 222) << c->Name();
    }
}

TEST_F(Pages45Structure, PageFivesRowStandsSevenPixelsLowerWithNoLegend) {
  const Menu4& page = Menu4Instance();
  ExpectLabels(
      page, {
                {"titolo_CAP1131", "pag.5", 927, 8, 57, 20, kRed, false, true, false, 16, 68},
                {"titolo_CAP1111", "VAI ALLA PAGINA >>>", 701, 627, 146, 20, kBlue, true, true, true, 0, 69},
                {PageLinkName(1), "1", 852, 628, 16, 14, kBlue, false, true, false, 0, 87},
                {"titolo_CAP112112", "5", 924, 628, 16, 14, kGrey, false, true, false, 0, 88},
                {PageLinkName(2), "2", 870, 628, 16, 14, kBlue, false, true, false, 0, 133},
                {PageLinkName(3), "3", 888, 628, 16, 14, kBlue, false, true, false, 0, 221},
                {PageLinkName(4), "4", 906, 628, 16, 14, kBlue, false, true, false, 0, 227},
            });
  // controlByName gives null for a name the window lacks. The loop below also looks for the
  // legend's text, so a legend under another name would be found too.
  EXPECT_EQ(page.controlByName("titolo_CAP1112"), nullptr);
  for (const auto& c : page.controls())
    if (c->kind() == ControlKind::StaticText) {
      EXPECT_NE(c->getText("Text"), "[TQ4] indica novità della TQ4") << c->Name();
    }
  // Nothing below the row's labels down to the rule at 658.
  for (const auto& c : page.controls()) {
    // Lines are left out, since their place is given by end points such as X1 and not read through
    // Left and Top.
    if (c->kind() == ControlKind::Line) continue;
    const int left = c->getInt("Left"), top = c->getInt("Top");
    // From 701 on is the right half of the page. Both bounds are strict, so the page row's own
    // labels at 627 and 628 pass.
    if (left >= 701) {
      EXPECT_FALSE(top > 628 && top < 658) << c->Name();
    }
  }
}

TEST_F(Pages45Structure, PageFiveUsesTheLeftColumnOnlyAndItsHeadingIsInert) {
  const Menu4& page = Menu4Instance();
  int lessons = 0;
  for (const auto& c : page.controls()) {
    const std::string& name = c->Name();
    // Keeps the names that begin like a lesson's; the count of 6 below, lessons 115 to 120, shows
    // that the filter caught the right ones.
    if (name.rfind(LessonName(0), 0) != 0) continue;
    SCOPED_TRACE(name);
    ++lessons;
    EXPECT_EQ(c->getInt("Left"), 439);
    // Six pixels narrower than the 256 of page 4's left column, so the two pages cannot share one
    // width.
    EXPECT_EQ(c->getInt("Width"), 250);
    EXPECT_EQ(c->getInt("Height"), 14);
    EXPECT_EQ(c->getColor("TextColor"), Color(kBlack));
  }
  EXPECT_EQ(lessons, 6);
  EXPECT_EQ(page.control<fw::Line>("Line4").X1(), 701);  // drawn with the right half empty

  auto& heading = page.control<fw::StaticText>(HeadingName(17));
  EXPECT_EQ(heading.Text(), "CONCLUSIONI");
  EXPECT_EQ(heading.Left(), 439);
  // 44 + 5 × 26 = 174, the sixth row: five lessons stand above the heading, and the last one is
  // made after it.
  EXPECT_EQ(heading.Top(), 174);
  EXPECT_EQ(heading.Width(), 161);
  EXPECT_EQ(heading.Height(), 20);
  EXPECT_TRUE(heading.Underline());
  EXPECT_EQ(heading.TextSize(), 11);
  EXPECT_TRUE(heading.bindings().empty());
}

// Page 5's first lesson and its heading bear names of page 4's controls; each window finds its own.
TEST_F(Pages45Structure, ANameNamesAControlOnlyWithinItsWindow) {
  // The number 115 gives page 4's last lesson and page 5's first, with different texts, so a
  // lookup that went across windows would return the wrong label for one of them.
  EXPECT_EQ(Menu3Instance().control<fw::StaticText>(LessonName(115)).Text(),
            "02 Iniziare una registrazione (7:42)");
  EXPECT_EQ(Menu4Instance().control<fw::StaticText>(LessonName(115)).Text(),
            "03 Testo con effetto stile livello (4:33)");
  EXPECT_EQ(Menu3Instance().control<fw::StaticText>(HeadingName(17)).Text(), "Cap. 25 - L'AUTOMATIZZAZIONE");
  EXPECT_EQ(Menu4Instance().control<fw::StaticText>(HeadingName(17)).Text(), "CONCLUSIONI");
  // Page 4's lessons end at number 115. The pointer form of the lookup is used because an absent
  // name is the expected result here.
  EXPECT_EQ(Menu3Instance().controlByName(LessonName(120)), nullptr);
}

TEST_F(Pages45Structure, EachAccessorBuildsOneHiddenWindowOnce) {
  for (int i : {3, 4}) {
    SCOPED_TRACE(i);
    // Counted afresh for each page, since the window built in the previous round is still there.
    const std::size_t windows = fw::Runtime::get().windows().size();
    fw::Window& first = PageByIndex(i);
    EXPECT_EQ(fw::Runtime::get().windows().size(), windows + 1);
    const std::size_t controls = first.controls().size();
    // A second call must return the same object and leave the counts of windows and controls as
    // they were; a rebuilt page would lose its marks on played lessons.
    EXPECT_EQ(&PageByIndex(i), &first);
    EXPECT_EQ(fw::Runtime::get().windows().size(), windows + 1);
    EXPECT_EQ(first.controls().size(), controls);
    EXPECT_FALSE(first.Visible());
  }
}

TEST_F(Pages45Structure, MissingPicturesLeaveEmptyWellsOnBothPages) {
  // The disc has to be changed before PageByIndex builds the pages. Two pictures are missing and
  // the third is there but unreadable, so both kinds of failure are covered.
  RemovePicture("DVDCOVER.JPG");
  RemovePicture("logo_kelvora.jpg");
  AddUnreadablePicture("logo_cvn.jpg");
  for (int i : {3, 4}) {
    SCOPED_TRACE(i);
    fw::Window& page = PageByIndex(i);
    for (const char* well : {"DVD_cover", "KELVORA_logo", "CVN_logo"})
      EXPECT_EQ(page.control<fw::ImageWell>(well).Image(), nullptr) << well;
    // A picture that fails to load leaves its control in place, so the page keeps its full number
    // of controls.
    EXPECT_EQ(page.controls().size(), i == 3 ? 68u : 29u);
  }
}

class Pages45Behaviour : public test::DiscFixture {
 protected:
  // The order counts: the base fixture comes first, then the movies, and only then the program.
  // Back then closes the opening player, so each test begins with page 1 showing.
  void SetUp() override {
    DiscFixture::SetUp();
    for (const char* code : {"2101", "2502", "2601"}) AddMovie(code);
    StartProgram();
    Back();  // the presentation's player closed, page 1 shown
  }
  // Presses the player's own button as the user would. After a lesson this brings back the page on
  // which the lesson was clicked.
  static void Back() { hl::Action(VideoInstance().control<fw::PushButton>("BtnRitornoMenu")); }
  static std::string Caption() {
    return VideoInstance().control<fw::StaticText>("DescrizioneLezione").Text();
  }
  // Takes the page's index, one less than its number, and builds the page if it does not exist
  // yet. A test that needs a page to be absent must not call this for it beforehand.
  static fw::StaticText& On(int indice, const std::string& name) {
    return PageByIndex(indice).control<fw::StaticText>(name);
  }
  // Shows only page `indice`, at a place of its own; builds no other page.
  static fw::Window& ShowOnly(int indice, int left, int top) {
    // OpenInstance gives null for a window not yet built, so the loop hides the pages that exist
    // without creating the others, as PageByIndex would.
    for (const char* name : {"Menu.Menu", "Menu1.Menu1", "Menu2.Menu2", "Menu3.Menu3", "Menu4.Menu4"})
      if (fw::Window* open = OpenInstance(name)) open->setVisible(false);
    fw::Window& page = PageByIndex(indice);
    page.setLeft(left);
    page.setTop(top);
    page.setVisible(true);
    return page;
  }
};

TEST_F(Pages45Behaviour, ALessonPlaysAndTheBackButtonBringsItsOwnPageWithTheMark) {
  struct Case {
    int indice;
    std::string label, code, caption;
  };
  // The caption is "Lezione ", the first two digits of the code and the label's text: code "1805"
  // with the text "05 Ricostruire ..." gives "Lezione 1805 Ricostruire ...". Number 115 appears
  // twice because each page has its own label of that name, one playing "2502" and the other
  // "2503".
  const std::vector<Case> cases{
      {3, LessonName(78), "1805", "Lezione 1805 Ricostruire con strumenti vari [TQ4] (9:20)"},
      {3, LessonName(94), "2101", "Lezione 2101 Il testo in Trameda (8:17)"},  // the code is not its text
      {3, LessonName(115), "2502", "Lezione 2502 Iniziare una registrazione (7:42)"},
      {4, LessonName(115), "2503", "Lezione 2503 Testo con effetto stile livello (4:33)"},
      {4, LessonName(120), "2601", "Lezione 2601 Conclusioni (1:28)"},  // closes the course
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fw::Window& page = ShowOnly(c.indice, 17, 29);
    // Set to page 1's index, which none of the cases uses, so that the value found after the click
    // must have been stored by the click.
    Module1::pagina_attiva = 0;
    fw::StaticText& label = On(c.indice, c.label);
    // Hovering first turns the label red, so the blue found after the click is a real change and
    // not the colour it already had.
    hl::MouseMove(label);
    EXPECT_EQ(label.TextColor(), Color(kRed));
    EXPECT_FALSE(hl::MouseDown(label));
    EXPECT_EQ(label.TextColor(), Color(kBlue));
    EXPECT_EQ(label.HelpTag(), kVisited);
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(Module1::pagina_attiva, c.indice);
    ASSERT_TRUE(VideoInstance().Visible());
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(hl::HeadlessBackend::movie(VideoInstance().control<fw::MoviePlayer>("MoviePlayer1")).file,
              MovieFile(c.code));
    // Read while the player is open, because the page must come back where the player stood, which
    // need not be the 17, 29 it was given.
    const int playerLeft = VideoInstance().Left(), playerTop = VideoInstance().Top();

    Back();
    // The page was hidden, not rebuilt: being the same object is what lets the label keep its
    // colour and help tag.
    EXPECT_EQ(&PageByIndex(c.indice), &page);
    EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{page.instanceName()});
    EXPECT_EQ(page.Left(), playerLeft);
    EXPECT_EQ(page.Top(), playerTop);
    EXPECT_EQ(On(c.indice, c.label).TextColor(), Color(kBlue));
    EXPECT_EQ(On(c.indice, c.label).HelpTag(), kVisited);
    // The colour is read once the pointer has left, where a return to the black of an unplayed
    // lesson would show.
    hl::MouseMove(label);  // a played label keeps its colour under the pointer
    hl::MouseExit(label);
    EXPECT_EQ(label.TextColor(), Color(kBlue));
  }
  // Only the clicked labels are marked.
  EXPECT_EQ(On(3, LessonName(80)).TextColor(), Color(kBlack));
  // The neighbours of the clicked labels, one on each page, stay black.
  EXPECT_EQ(On(4, LessonName(116)).TextColor(), Color(kBlack));
  EXPECT_FALSE(Backend().quitCode.has_value());
}

TEST_F(Pages45Behaviour, PageLinksPutTheirPageInPlace) {
  struct Case {
    int from, ordinal, target;
  };
  // The links leave out the page they stand on. From index 3, links 1 to 3 lead to indexes 0 to 2
  // and link 4 skips to index 4; from index 4, link 4 leads to index 3.
  const std::vector<Case> cases{{3, 1, 0}, {3, 2, 1}, {3, 3, 2}, {3, 4, 4},
                                {4, 1, 0}, {4, 2, 1}, {4, 3, 2}, {4, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from + 1) + " -> " + std::to_string(c.target + 1));
    // Each case gets a place of its own, for instance 44, 63 for the fourth link of page 4, so a
    // target left where an earlier case put it would not match.
    fw::Window& own = ShowOnly(c.from, 40 + c.ordinal, 60 + c.from);
    // Index 1 must still be stored afterwards: changing pages leaves pagina_attiva alone, and a
    // lesson click is what sets it.
    Module1::pagina_attiva = 1;
    fw::StaticText& link = On(c.from, PageLinkName(c.ordinal));
    EXPECT_EQ(link.Text(), std::to_string(c.target + 1));
    EXPECT_FALSE(hl::MouseDown(link));
    fw::Window& target = PageByIndex(c.target);
    EXPECT_EQ(target.Left(), 40 + c.ordinal);
    EXPECT_EQ(target.Top(), 60 + c.from);
    EXPECT_EQ(target.Width(), 1000);
    EXPECT_FALSE(own.Visible());
    EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{target.instanceName()});
    EXPECT_EQ(Module1::pagina_attiva, 1);
  }
}

// Page 5 first appears through page 4's "5": built hidden by the click, placed, then shown.
TEST_F(Pages45Behaviour, PageFiveIsBuiltByTheFirstLinkThatLeadsThere) {
  fw::Window& four = ShowOnly(3, 111, 22);
  // The test means something only if page 5 does not exist yet; ShowOnly above is careful not to
  // build it.
  ASSERT_EQ(OpenInstance("Menu4.Menu4"), nullptr);
  hl::MouseDown(On(3, PageLinkName(4)));
  fw::Window* five = OpenInstance("Menu4.Menu4");
  ASSERT_NE(five, nullptr);
  // The new window takes over the place of the page that was clicked, 111 and 22, although it did
  // not exist when that place was set.
  EXPECT_EQ(five->Left(), 111);
  EXPECT_EQ(five->Top(), 22);
  EXPECT_TRUE(five->Visible());
  EXPECT_FALSE(four.Visible());
  EXPECT_EQ(five->controls().size(), 29u);
}

TEST_F(Pages45Behaviour, AMarkSurvivesGoingToTheOtherPageAndBack) {
  ShowOnly(3, 5, 5);
  hl::MouseDown(On(3, LessonName(78)));  // "1805"
  Back();
  hl::MouseDown(On(3, PageLinkName(4)));  // to page 5
  hl::MouseDown(On(4, LessonName(115)));  // "2503"
  Back();
  // The same call as three lines up, but on page 5, where the fourth link leads to page 4. Both
  // pages are then looked at again, including page 4's label 115, which shares its name with the
  // one played on page 5 and must not be marked.
  hl::MouseDown(On(4, PageLinkName(4)));  // back to page 4
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu3.Menu3"});
  EXPECT_EQ(On(3, LessonName(78)).TextColor(), Color(kBlue));
  EXPECT_EQ(On(3, LessonName(78)).HelpTag(), kVisited);
  EXPECT_EQ(On(4, LessonName(115)).TextColor(), Color(kBlue));
  EXPECT_EQ(On(3, LessonName(115)).TextColor(), Color(kBlack));  // page 4's label of that name
}

// A played lesson clicked again plays again with the same code, and stores its page again.
TEST_F(Pages45Behaviour, APlayedLessonPlaysAgain) {
  // The second round clicks a label already marked by the first. The stored index is cleared in
  // each round, so finding 4 shows that the repeated click stored it again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ShowOnly(4, 5, 5);
    Module1::pagina_attiva = 0;
    hl::MouseDown(On(4, LessonName(120)));
    EXPECT_EQ(Module1::pagina_attiva, 4);
    EXPECT_EQ(Caption(), "Lezione 2601 Conclusioni (1:28)");
    EXPECT_EQ(On(4, LessonName(120)).HelpTag(), kVisited);
    Back();
    EXPECT_TRUE(Menu4Instance().Visible());
  }
}

TEST_F(Pages45Behaviour, WhatBindsNothingReactsToNothing) {
  struct Case {
    int indice;
    std::string name;
  };
  // The names cover labels, a picture well on each page and lines, so the control is fetched by
  // plain name below and not as one particular kind.
  const std::vector<Case> cases{
      {3, "titolo_CAP112112"}, {3, "titolo_CAP1112"}, {3, "titolo_CAP1111"},
      {3, "titolo_CAP1131"},   {3, HeadingName(11)},  {3, HeadingName(17)},
      {3, "StaticText1"},      {3, "DVD_cover"},      {3, "Line4"},
      {4, "titolo_CAP112112"}, {4, HeadingName(17)},  {4, "titolo_CAP113"},
      {4, "CVN_logo"},         {4, "Line3"},
  };
  // Starting the program and closing the player may already have written to the log; clearing it
  // makes the final check speak for these cases alone.
  Backend().log.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.indice + 1) + " " + c.name);
    ShowOnly(c.indice, 5, 5);
    test::ExpectInert(fw::Deref(PageByIndex(c.indice).controlByName(c.name)));
    EXPECT_TRUE(PageByIndex(c.indice).Visible());
  }
  EXPECT_TRUE(Backend().log.empty());
}

TEST_F(Pages45Behaviour, ExitOnPageFiveEndsWithZero) {
  ShowOnly(4, 5, 5);
  hl::Action(Menu4Instance().control<fw::PushButton>("Btn_Esci"));
  // The optional code must be present and 0, so a click that did not end the program would fail
  // here as well.
  EXPECT_EQ(Backend().quitCode, 0);
}

}  // namespace
}  // namespace kelvora
