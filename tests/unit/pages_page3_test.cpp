// Page 3: what sets it apart from page 1 (its controls and bindings in their creation order,
// a page link created among the lessons, the heading of chapter 13 created before the lessons
// above it, its own TabIndex, texts spelled as the course spells them), and its lessons, page
// links and back button as the user meets them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Control.h"
#include "framework/Errors.h"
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

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kGrey = 0x808080;
constexpr const char* kVisited = "LEZIONE GIA' VISTA IN QUESTA SESSIONE DI LAVORO";

// The lesson labels of page 3 by their code: "1209" is the 40th of the naming rule's labels.
const std::vector<std::string>& LessonCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (const auto& [chapter, first, last] : std::vector<std::tuple<int, int, int>>{
             {12, 9, 14}, {13, 1, 3}, {14, 1, 8}, {15, 1, 8}, {16, 1, 6}, {17, 1, 4}, {18, 1, 4}})
      for (int n = first; n <= last; ++n) {
        char code[5];
        std::snprintf(code, sizeof code, "%02d%02d", chapter, n);
        all.emplace_back(code);
      }
    return all;
  }();
  return codes;
}
std::string LessonOf(const std::string& code) {
  for (std::size_t i = 0; i < LessonCodes().size(); ++i)
    if (LessonCodes()[i] == code) return LessonName(40 + int(i));
  ADD_FAILURE() << "no lesson " << code << " on page 3";
  return {};
}

using test::Handlers;
using test::kDownMoveExit;
using test::kMoveExitDown;

class Page3Test : public test::DiscFixture {
 protected:
  void SetUp() override {
    DiscFixture::SetUp();
    for (const char* code : {"1504", "1704", "1803", "0808"}) AddMovie(code);
  }
  static fw::StaticText& Label(const std::string& name) {
    return Menu2Instance().control<fw::StaticText>(name);
  }
  static fw::StaticText& Lesson(const std::string& code) { return Label(LessonOf(code)); }
  static std::string Caption() {
    return VideoInstance().control<fw::StaticText>("DescrizioneLezione").Text();
  }
  static std::filesystem::path PlayingFile() {
    return hl::HeadlessBackend::movie(VideoInstance().control<fw::MoviePlayer>("MoviePlayer1")).file;
  }
  static void Back() { hl::Action(VideoInstance().control<fw::PushButton>("BtnRitornoMenu")); }
  // Page 3 on screen where the user left the player, as the start of a session gets there.
  void ShowPage3() {
    StartProgram();
    Back();  // the presentation's player goes, page 1 shows
    hl::MouseDown(MenuInstance().control<fw::StaticText>(PageLinkName(2)));
    ASSERT_TRUE(Menu2Instance().Visible());
  }
};

TEST_F(Page3Test, SixtyEightControlsInThreeCreationMethodsOfThirtyThirtyAndEight) {
  const Menu2& page = Menu2Instance();
  std::map<ControlKind, int> kinds;
  for (const auto& c : page.controls()) ++kinds[c->kind()];
  EXPECT_EQ(page.controls().size(), 68u);
  EXPECT_EQ(kinds[ControlKind::StaticText], 61);
  EXPECT_EQ(kinds[ControlKind::ImageWell], 3);
  EXPECT_EQ(kinds[ControlKind::Line], 3);
  EXPECT_EQ(kinds[ControlKind::PushButton], 1);
  EXPECT_EQ(page.indice_pagina(), 2);
  EXPECT_EQ(Page3Table().methodSizes, (std::vector<std::size_t>{30, 30, 8}));
  // Each method's last row and the third's first: "1303", "1704", the chapter 18 heading.
  const auto& rows = Page3Table().rows;
  ASSERT_EQ(rows.size(), 68u);
  EXPECT_EQ(rows[29].code, "1303");
  EXPECT_EQ(rows[59].code, "1704");
  EXPECT_EQ(rows[60].name, HeadingName(11));
  EXPECT_EQ(rows[60].text, "Cap. 18 - ALLINEAM. AUT. LIVELLI E PANORAMA");
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(page.controls()[i]->Name(), rows[i].name) << i;
}

// 148 bindings, each to the handler named after its control and event, in the order the
// window class declares them: side panel, link "1", lesson "1209", link "2", the other
// lessons, links "4" and "5".
TEST_F(Page3Test, BindingsFollowTheClassOrderWithTheSecondPageLinkAfterTheFirstLesson) {
  std::vector<std::string> want = Handlers("www_kelvoramedia", kDownMoveExit);
  want.push_back("Btn_Esci_Action");
  for (const auto& [name, order] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"mail_pirateria", kDownMoveExit},
                                                                     {"redazione", kDownMoveExit},
                                                                     {"abbonamento", kMoveExitDown},
                                                                     {"registrati", kDownMoveExit},
                                                                     {"esplora_DVD", kMoveExitDown},
                                                                     {PageLinkName(1), kMoveExitDown},
                                                                     {LessonName(40), kMoveExitDown},
                                                                     {PageLinkName(2), kMoveExitDown}}) {
    const auto h = Handlers(name, order);
    want.insert(want.end(), h.begin(), h.end());
  }
  for (int k = 41; k <= 78; ++k) {
    const auto h = Handlers(LessonName(k), kMoveExitDown);
    want.insert(want.end(), h.begin(), h.end());
  }
  for (int ordinal : {3, 4}) {
    const auto h = Handlers(PageLinkName(ordinal), kMoveExitDown);
    want.insert(want.end(), h.begin(), h.end());
  }
  ASSERT_EQ(want.size(), 148u);

  std::vector<std::string> got;
  int sidePanel = 0, pageLinks = 0, lessons = 0;
  for (const auto& c : Menu2Instance().controls()) {
    for (const auto& b : c->bindings()) {
      got.push_back(b.handler);
      EXPECT_EQ(b.handler, c->Name() + "_" + b.event);
      EXPECT_TRUE(bool(b.fn)) << b.handler;
      EXPECT_EQ(b.signature, b.event == "MouseDown"   ? "( Int32, Int32 ) as Boolean"
                             : b.event == "MouseMove" ? "( Int32, Int32 )"
                                                      : "(  )")
          << b.handler;
    }
    const std::string& name = c->Name();
    const int n = int(c->bindings().size());
    if (name.rfind(LessonName(0), 0) == 0)
      lessons += n;
    else if (name.rfind(PageLinkName(1), 0) == 0)
      pageLinks += n;
    else
      sidePanel += n;
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(sidePanel, 19);
  EXPECT_EQ(pageLinks, 12);
  EXPECT_EQ(lessons, 117);
}

// Creation order is not screen order: the chapter 13 heading comes before the six lessons
// above it, and page link "2" between lessons "1209" and "1210"; TabIndex follows the
// creation place, but for that heading.
TEST_F(Page3Test, CreationOrderQuirksAndTheirTabIndex) {
  struct Place {
    std::size_t position;  // 1-based place in the creation order
    std::string name;
    int left, top, tabIndex;
  };
  const std::vector<Place> places = {
      {19, "titolo_CAP112112", 888, 621, 88}, {20, HeadingName(6), 439, 200, 124},
      {21, LessonName(40), 439, 44, 132},     {22, PageLinkName(2), 870, 621, 133},
      {23, LessonName(41), 439, 70, 134},     {31, HeadingName(7), 439, 304, 142},
      {40, HeadingName(8), 439, 538, 151},    {41, LessonName(57), 439, 564, 152},
      {43, LessonName(59), 439, 616, 154},    {44, LessonName(60), 713, 44, 155},
      {56, HeadingName(10), 713, 356, 167},   {65, LessonName(78), 713, 590, 176},
      {66, PageLinkName(3), 906, 621, 177},   {67, PageLinkName(4), 924, 621, 178},
      {68, "titolo_CAP1112", 701, 640, 179},
  };
  const auto& controls = Menu2Instance().controls();
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const fw::Control& c = *controls[p.position - 1];
    EXPECT_EQ(c.Name(), p.name);
    EXPECT_EQ(c.getInt("Left"), p.left);
    EXPECT_EQ(c.getInt("Top"), p.top);
    EXPECT_EQ(c.getInt("TabIndex"), p.tabIndex);
  }
  // No heading above "1209": it is the left column's top control, chapter 12 having begun on page 2.
  for (const auto& c : controls) {
    if (c->kind() == ControlKind::StaticText && c->getInt("Left") == 439 && c->Name() != LessonName(40)) {
      EXPECT_GT(c->getInt("Top"), 44) << c->Name();
    }
  }
}

// The header, the page row and the side panel's TabIndex, as page 3 carries them.
TEST_F(Page3Test, FixedControlsCarryPageThreesValues) {
  struct Fixed {
    std::string name;
    int left, top, width, height;
    std::string text;
    std::uint32_t color;
    int tabIndex;
    std::size_t bindings;
  };
  const std::vector<Fixed> labels = {
      {"titolo_CAP113", 557, 8, 320, 20, "CORSO COMPLETO TRAMEDA TQ4", kRed, 67, 0},
      {"titolo_CAP1131", 927, 8, 57, 20, "pag.3", kRed, 68, 0},
      {"titolo_CAP1111", 701, 620, 146, 20, "VAI ALLA PAGINA >>>", kBlue, 69, 0},
      {PageLinkName(1), 852, 621, 16, 14, "1", kBlue, 87, 3},
      {"titolo_CAP112112", 888, 621, 16, 14, "3", kGrey, 88, 0},
      {PageLinkName(2), 870, 621, 16, 14, "2", kBlue, 133, 3},
      {PageLinkName(3), 906, 621, 16, 14, "4", kBlue, 177, 3},
      {PageLinkName(4), 924, 621, 16, 14, "5", kBlue, 178, 3},
      {"titolo_CAP1112", 701, 640, 200, 18, "[TQ4] indica novità della TQ4", kRed, 179, 0},
      {"StaticText1", 149, 640, 82, 33, "N.70", kBlack, 14, 0},
      {"redazione", 32, 565, 108, 19, "Redazione", kBlue, 11, 3},
      {"abbonamento", 138, 679, 108, 16, "Abbonamento\r", kBlue, 43, 3},
      {"esplora_DVD", 781, 671, 133, 15, "Foto XJ", kBlue, 45, 3},
  };
  for (const Fixed& want : labels) {
    SCOPED_TRACE(want.name);
    const fw::StaticText& l = Label(want.name);
    EXPECT_EQ(l.Left(), want.left);
    EXPECT_EQ(l.Top(), want.top);
    EXPECT_EQ(l.Width(), want.width);
    EXPECT_EQ(l.Height(), want.height);
    EXPECT_EQ(l.Text(), want.text);
    EXPECT_EQ(l.TextColor(), Color(want.color));
    EXPECT_EQ(l.getInt("TabIndex"), want.tabIndex);
    EXPECT_EQ(l.bindings().size(), want.bindings);
  }
  EXPECT_FALSE(Label("titolo_CAP1112").Bold());
  EXPECT_TRUE(Label("titolo_CAP1111").Underline());
  EXPECT_EQ(Label("titolo_CAP1131").TextSize(), 16);
  EXPECT_FALSE(Label("titolo_CAP112112").has("TextSize"));
  for (const auto& [name, tabIndex] : std::vector<std::pair<std::string, int>>{{"DVD_cover", 0},
                                                                               {"www_kelvoramedia", 6},
                                                                               {"Btn_Esci", 7},
                                                                               {"mail_pirateria", 9},
                                                                               {"KELVORA_logo", 12},
                                                                               {"CVN_logo", 13},
                                                                               {"registrati", 44}})
    EXPECT_EQ(fw::Deref(Menu2Instance().controlByName(name)).getInt("TabIndex"), tabIndex) << name;
  for (const char* line : {"Line1", "Line3", "Line4"})
    EXPECT_FALSE(fw::Deref(Menu2Instance().controlByName(line)).has("TabIndex")) << line;
}

// Texts as the course spells them: the chapter 17 heading beside lessons that spell the name
// otherwise, "[TQ4]" inside a title, "à" one character.
TEST_F(Page3Test, TextsAreTheCoursesOwnSpelling) {
  EXPECT_EQ(Label(HeadingName(10)).Text(), "Cap. 17 - ZENHTAR E HDR VIRAGGIO");
  EXPECT_EQ(Lesson("1704").Text(), "04 Zenthar [TQ4] (13:44)");
  EXPECT_EQ(Lesson("1803").Text(), "03 Riempi in base al contenuto - [TQ4] p. 1 (3:33)");
  EXPECT_EQ(Lesson("1804").Text(), "04 Riempi in base al contenuto - [TQ4] p. 2 (9:03)");
  EXPECT_EQ(Lesson("1606").Text(), "06 Lo strumento Contrasta [TQ4] (3:15)");
  EXPECT_EQ(Lesson("1507").Text(), "07 Maschera di luminosit\xC3\xA0 (4:48)");
  int tagged = 0, headings = 0;
  for (const auto& c : Menu2Instance().controls()) {
    if (c->kind() != ControlKind::StaticText) continue;
    const std::string text = c->getText("Text");
    if (c->Name().rfind(LessonName(0), 0) == 0 && text.find("[TQ4]") != std::string::npos) ++tagged;
    if (text.rfind("Cap. ", 0) == 0) {
      ++headings;
      EXPECT_TRUE(c->bindings().empty()) << text;
      EXPECT_EQ(c->getInt("Height"), 20) << text;
      EXPECT_TRUE(c->getBool("Underline")) << text;
    }
  }
  EXPECT_EQ(tagged, 9);
  EXPECT_EQ(headings, 6);
}

// A lesson of page 3 plays its own movie under its caption, stores 2, and is marked blue when
// the back button brings page 3 back; a second click runs the whole click again.
TEST_F(Page3Test, ALessonPlaysStoresTwoAndStaysMarkedAfterBack) {
  ShowPage3();
  Menu2& page = Menu2Instance();
  page.setLeft(40);
  page.setTop(30);
  fw::StaticText& label = Lesson("1704");
  hl::MouseMove(label, 200, 3);
  EXPECT_EQ(label.TextColor(), Color(kRed));
  EXPECT_EQ(label.MouseCursor(), fw::Cursor::FingerPointer);
  EXPECT_FALSE(hl::MouseDown(label, 250, 13));
  EXPECT_EQ(label.TextColor(), Color(kBlue));
  EXPECT_EQ(label.HelpTag(), kVisited);
  EXPECT_FALSE(page.Visible());
  EXPECT_EQ(Module1::pagina_attiva, 2);
  EXPECT_EQ(Caption(), "Lezione 1704 Zenthar [TQ4] (13:44)");
  EXPECT_EQ(PlayingFile(), MovieFile("1704"));

  Back();
  EXPECT_EQ(&Menu2Instance(), &page);
  EXPECT_TRUE(page.Visible());
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu2.Menu2"});
  EXPECT_EQ(label.TextColor(), Color(kBlue));
  EXPECT_EQ(label.HelpTag(), kVisited);
  hl::MouseMove(label);
  hl::MouseExit(label);
  EXPECT_EQ(label.TextColor(), Color(kBlue));
  EXPECT_EQ(label.MouseCursor(), fw::Cursor::Standard);
  EXPECT_EQ(Lesson("1803").TextColor(), Color(kBlack));

  // Played again, and then its neighbour: each plays its own code with its text as shown.
  Module1::pagina_attiva = 0;
  hl::MouseDown(label);
  EXPECT_FALSE(page.Visible());
  EXPECT_EQ(Module1::pagina_attiva, 2);
  EXPECT_EQ(PlayingFile(), MovieFile("1704"));
  Back();
  hl::MouseDown(Lesson("1803"));
  EXPECT_EQ(Caption(), "Lezione 1803 Riempi in base al contenuto - [TQ4] p. 1 (3:33)");
  EXPECT_EQ(PlayingFile(), MovieFile("1803"));
  Back();
  EXPECT_TRUE(page.Visible());
  EXPECT_EQ(Lesson("1704").TextColor(), Color(kBlue));
  EXPECT_EQ(Lesson("1803").TextColor(), Color(kBlue));
  EXPECT_EQ(Lesson("1804").TextColor(), Color(kBlack));
  EXPECT_FALSE(Backend().quitCode.has_value());
}

// Each page link of page 3 puts its page where page 3 stood and leaves pagina_attiva alone;
// a page whose lessons were played comes back with its marks.
TEST_F(Page3Test, PageLinksPutTheirPageInPageThreesPlace) {
  ShowPage3();
  // A lesson of page 2 played first: page 2 exists with one mark.
  Menu2Instance().setVisible(false);
  Menu1Instance().setVisible(true);
  hl::MouseDown(Menu1Instance().control<fw::StaticText>(LessonName(0)));  // "0808"
  ASSERT_EQ(Module1::pagina_attiva, 1);
  Back();
  hl::MouseDown(Menu1Instance().control<fw::StaticText>(PageLinkName(2)));  // page 2's "3"
  ASSERT_TRUE(Menu2Instance().Visible());
  ASSERT_FALSE(Menu1Instance().Visible());

  struct Case {
    int ordinal;
    const char* instance;
    int target;
  };
  for (const Case& c : {Case{1, "Menu.Menu", 0}, Case{2, "Menu1.Menu1", 1}, Case{3, "Menu3.Menu3", 3},
                        Case{4, "Menu4.Menu4", 4}}) {
    SCOPED_TRACE(c.instance);
    Menu2& page = Menu2Instance();
    page.setLeft(10 + c.ordinal);
    page.setTop(20 + c.ordinal);
    page.setVisible(true);
    const bool existed = OpenInstance(c.instance) != nullptr;
    EXPECT_EQ(existed, c.target <= 1);  // pages 4 and 5 are built by the click

    fw::StaticText& link = Label(PageLinkName(c.ordinal));
    hl::MouseMove(link);
    EXPECT_EQ(link.TextColor(), Color(kRed));
    EXPECT_FALSE(hl::MouseDown(link));
    hl::MouseExit(link);
    EXPECT_EQ(link.TextColor(), Color(kBlue));

    fw::Window* target = OpenInstance(c.instance);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, &PageByIndex(c.target));
    EXPECT_EQ(target->Left(), 10 + c.ordinal);
    EXPECT_EQ(target->Top(), 20 + c.ordinal);
    EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{c.instance});
    EXPECT_EQ(Module1::pagina_attiva, 1);
    target->setVisible(false);
  }
  const auto& marked = Menu1Instance().control<fw::StaticText>(LessonName(0));
  EXPECT_EQ(marked.TextColor(), Color(kBlue));
  EXPECT_EQ(marked.HelpTag(), kVisited);
  // The back button still returns to page 2, whose lesson was played last.
  Menu2Instance().setVisible(true);
  hl::MouseDown(Lesson("1504"));
  Back();
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu2.Menu2"});
}

// The headings, the current page's "3", the caption, the legend, the header, the issue
// number, the wells and the rules react to nothing.
TEST_F(Page3Test, InertControlsRunNoHandler) {
  ShowPage3();
  std::vector<std::string> inert{"DVD_cover",      "KELVORA_logo",   "CVN_logo",         "Line1",
                                 "Line3",          "Line4",          "StaticText1",      "titolo_CAP113",
                                 "titolo_CAP1131", "titolo_CAP1111", "titolo_CAP112112", "titolo_CAP1112"};
  for (int m = 6; m <= 11; ++m) inert.push_back(HeadingName(m));
  const std::size_t logBefore = Backend().log.size();
  for (const std::string& name : inert) test::ExpectInert(fw::Deref(Menu2Instance().controlByName(name)));
  EXPECT_EQ(Backend().log.size(), logBefore);
  EXPECT_TRUE(Menu2Instance().Visible());
}

// Page 3 exists only once asked for; asked again, it is the same window with its marks.
TEST_F(Page3Test, BuiltHiddenOnFirstUseAndKeptAfter) {
  StartProgram();
  EXPECT_EQ(OpenInstance("Menu2.Menu2"), nullptr);
  Menu2& page = Menu2Instance();
  EXPECT_FALSE(page.Visible());
  EXPECT_EQ(page.controls().size(), 68u);
  Lesson("1209").setTextColor(Color(kBlue));
  page.setVisible(true);
  EXPECT_EQ(&Menu2Instance(), &page);
  EXPECT_EQ(page.controls().size(), 68u);
  EXPECT_EQ(Lesson("1209").TextColor(), Color(kBlue));
}

}  // namespace
}  // namespace kelvora
