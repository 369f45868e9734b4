// Page 2 (window Menu1): what is its own beyond the page design that every page shares:
// its control and binding counts, its handler names, the places where its creation order
// leaves reading order, its page row, and the road of its lessons to the player and back.

#include <gtest/gtest.h>

#include <map>
#include <string>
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
using fw::Color;
using fw::ControlKind;
using fw::Cursor;

constexpr Color kLink{0x0000FF};
constexpr Color kHover{0xFF0000};
constexpr Color kBlack{0x000000};
constexpr const char* kVisited = "LEZIONE GIA' VISTA IN QUESTA SESSIONE DI LAVORO";

// The k-th lesson label of page 2 in reading order, named by its own rule.
std::string Lesson(int k) { return "lezione0512121221111111111111112" + std::string(std::size_t(k), '1'); }

// Page link names, by the number they show on page 2.
const std::map<int, std::string> kPageLink = {{1, "lezione0512121221111111111111111"},
                                              {3, "lezione05121212211111111111111111"},
                                              {4, "lezione051212122111111111111111111"},
                                              {5, "lezione0512121221111111111111111111"}};

class Page2Test : public test::DiscFixture {
 protected:
  static Menu1& Page() { return Menu1Instance(); }
  static fw::StaticText& Label(const std::string& name) { return Page().control<fw::StaticText>(name); }
  static fw::Control& At(int pos) { return *Page().controls().at(std::size_t(pos - 1)); }
  static fw::StaticText& TextAt(int pos) { return dynamic_cast<fw::StaticText&>(At(pos)); }
  static void Back() { hl::Action(VideoInstance().control<fw::PushButton>("BtnRitornoMenu")); }
  static std::string Caption() {
    return VideoInstance().control<fw::StaticText>("DescrizioneLezione").Text();
  }
  static std::filesystem::path PlayingFile() {
    return hl::HeadlessBackend::movie(VideoInstance().control<fw::MoviePlayer>("MoviePlayer1")).file;
  }
  // From the presentation to page 1, then page 1's link "2", as the user goes there.
  void OpenPageTwo() {
    StartProgram();
    Back();
    ASSERT_TRUE(MenuInstance().Visible());
    hl::MouseDown(MenuInstance().control<fw::StaticText>("lezione0512121221111111111111111"));
    ASSERT_TRUE(Page().Visible());
  }
};

TEST_F(Page2Test, HoldsSixtyEightControlsAndOneHundredFiftyFourBindings) {
  EXPECT_EQ(Page2Table().indice_pagina, 1);
  EXPECT_EQ(Page2Table().methodSizes, (std::vector<std::size_t>{30, 30, 8}));
  Menu1& page = Page();
  ASSERT_EQ(page.controls().size(), 68u);
  std::map<ControlKind, int> kinds;
  std::size_t first60 = 0, last8 = 0;
  for (std::size_t i = 0; i < page.controls().size(); ++i) {
    ++kinds[page.controls()[i]->kind()];
    (i < 60 ? first60 : last8) += page.controls()[i]->bindings().size();
  }
  EXPECT_EQ(kinds[ControlKind::StaticText], 61);
  EXPECT_EQ(kinds[ControlKind::ImageWell], 3);
  EXPECT_EQ(kinds[ControlKind::Line], 3);
  EXPECT_EQ(kinds[ControlKind::PushButton], 1);
  EXPECT_EQ(first60, 133u);
  EXPECT_EQ(last8, 21u);
  // The creation methods end with lessons "0817" and "1204".
  EXPECT_EQ(At(30).Name(), Lesson(9));
  EXPECT_EQ(At(60).Name(), Lesson(36));
  EXPECT_EQ(At(68).Name(), "titolo_CAP1112");
}

// The handlers in the order the window declares them: by control in creation order, and for
// one control in its binding order.
TEST_F(Page2Test, HandlerNamesInDeclarationOrder) {
  std::vector<std::string> want = {"www_kelvoramedia_MouseDown", "www_kelvoramedia_MouseMove",
                                   "www_kelvoramedia_MouseExit", "Btn_Esci_Action",
                                   "mail_pirateria_MouseDown",   "mail_pirateria_MouseMove",
                                   "mail_pirateria_MouseExit",   "redazione_MouseDown",
                                   "redazione_MouseMove",        "redazione_MouseExit",
                                   "abbonamento_MouseMove",      "abbonamento_MouseExit",
                                   "abbonamento_MouseDown",      "registrati_MouseDown",
                                   "registrati_MouseMove",       "registrati_MouseExit",
                                   "esplora_DVD_MouseMove",      "esplora_DVD_MouseExit",
                                   "esplora_DVD_MouseDown"};
  auto threeOf = [&want](const std::string& name) {
    for (const char* event : {"_MouseMove", "_MouseExit", "_MouseDown"}) want.push_back(name + event);
  };
  threeOf(kPageLink.at(1));
  for (int k = 0; k <= 40; ++k) threeOf(Lesson(k));
  for (int number : {3, 4, 5}) threeOf(kPageLink.at(number));
  ASSERT_EQ(want.size(), 154u);

  std::vector<std::string> got;
  for (const auto& c : Page().controls())
    for (const fw::Binding& b : c->bindings()) {
      got.push_back(b.handler);
      EXPECT_EQ(b.handler, c->Name() + "_" + b.event);
      EXPECT_EQ(b.signature, b.event == "MouseDown"   ? "( Int32, Int32 ) as Boolean"
                             : b.event == "MouseMove" ? "( Int32, Int32 )"
                                                      : "(  )");
      EXPECT_TRUE(bool(b.fn)) << b.handler;
    }
  EXPECT_EQ(got, want);
  // Names as the course's own lists spell them out.
  EXPECT_EQ(got[19 + 3 + 3 * 13 + 2], "lezione05121212211111111111111121111111111111_MouseDown");
  EXPECT_EQ(got[19 + 3 + 3 * 27], "lezione0512121221111111111111112111111111111111111111111111_MouseMove");
  EXPECT_EQ(got[19 + 3 + 3 * 40 + 2],
            "lezione05121212211111111111111121111111111111111111111111111111111111111_MouseDown");
}

// Creation order is reading order but for the chapter 9 heading, made right after the grey
// page number; chapter 10 goes on at the top of the right column with no heading of its own.
TEST_F(Page2Test, CreationOrderAndReadingOrderPartWhereTheTablesSay) {
  EXPECT_EQ(At(19).Name(), "titolo_CAP112112");
  fw::StaticText& chapter9 = TextAt(20);
  EXPECT_EQ(chapter9.Name(), "titolo_CAP112111");
  EXPECT_EQ(chapter9.Text(), "Cap. 9 - MISCELARE I CANALI DI COLORE");
  EXPECT_EQ(chapter9.Left(), 439);
  EXPECT_EQ(chapter9.Top(), 44 + 26 * 13);
  EXPECT_EQ(chapter9.TabIndex(), 79);
  EXPECT_TRUE(chapter9.bindings().empty());
  // It stands between "0820" (row 12) and "0901" (row 14), both created after it.
  EXPECT_EQ(TextAt(33).Text(), "20 Il bianco e nero (6:54)");
  EXPECT_EQ(TextAt(33).Top(), 356);
  EXPECT_EQ(TextAt(34).Text(), "01 Il miscelatore canale (9:43)");
  EXPECT_EQ(TextAt(34).Top(), 408);

  // The page opens with lesson "0808" at the head of the left column, no heading above it.
  EXPECT_EQ(TextAt(21).Name(), Lesson(0));
  EXPECT_EQ(TextAt(21).Text(), "08 Introduzione alle curve (9:03)");
  EXPECT_EQ(TextAt(21).Left(), 439);
  EXPECT_EQ(TextAt(21).Top(), 44);

  // Chapter 10: heading at row 20 on the left, "1001" and "1002" below it, then "1003" as the
  // very next control at the head of the right column.
  EXPECT_EQ(At(40).Name(), "titolo_CAP1121111");
  EXPECT_EQ(TextAt(40).Top(), 564);
  EXPECT_EQ(TextAt(42).Text(), "02 Selez. rapida e bacchetta magica (7:52)");
  EXPECT_EQ(TextAt(42).Left(), 439);
  EXPECT_EQ(TextAt(42).Top(), 616);
  EXPECT_EQ(TextAt(43).Text(), "03 Selezione con gli strumenti Lazo (6:09)");
  EXPECT_EQ(TextAt(43).Left(), 713);
  EXPECT_EQ(TextAt(43).Top(), 44);

  // Exactly four headings, at these places; every lesson label follows its name rule in
  // creation order.
  std::map<int, std::string> headings;
  int k = 0;
  for (int pos = 20; pos <= 64; ++pos) {
    fw::StaticText& label = TextAt(pos);
    if (label.Underline()) {
      headings[pos] = label.Name();
      EXPECT_EQ(label.Height(), 20);
      continue;
    }
    EXPECT_EQ(label.Name(), Lesson(k++)) << pos;
    EXPECT_EQ(label.TabIndex(), pos + 68) << pos;
  }
  EXPECT_EQ(k, 41);
  EXPECT_EQ(headings, (std::map<int, std::string>{{20, "titolo_CAP112111"},
                                                  {40, "titolo_CAP1121111"},
                                                  {49, "titolo_CAP11211111"},
                                                  {56, "titolo_CAP112111111"}}));
}

TEST_F(Page2Test, HeaderAndPageRow) {
  EXPECT_EQ(Label("titolo_CAP1131").Text(), "pag.2");
  struct Number {
    const char* name;
    const char* text;
    int left;
    Color color;
    std::size_t bindings;
    int tabIndex;
  };
  const std::vector<Number> row = {
      {"lezione0512121221111111111111111", "1", 852, kLink, 3, 87},
      {"titolo_CAP112112", "2", 870, Color(0x808080), 0, 88},
      {"lezione05121212211111111111111111", "3", 888, kLink, 3, 133},
      {"lezione051212122111111111111111111", "4", 906, kLink, 3, 134},
      {"lezione0512121221111111111111111111", "5", 924, kLink, 3, 135},
  };
  for (const Number& n : row) {
    SCOPED_TRACE(n.text);
    const fw::StaticText& l = Label(n.name);
    EXPECT_EQ(l.Text(), n.text);
    EXPECT_EQ(l.Left(), n.left);
    EXPECT_EQ(l.Top(), 621);
    EXPECT_EQ(l.Width(), 16);
    EXPECT_EQ(l.Height(), 14);
    EXPECT_EQ(l.TextColor(), n.color);
    EXPECT_TRUE(l.Bold());
    EXPECT_EQ(l.bindings().size(), n.bindings);
    EXPECT_EQ(l.TabIndex(), n.tabIndex);
    EXPECT_FALSE(l.has("TextSize"));
  }
  const fw::StaticText& legend = Label("titolo_CAP1112");
  EXPECT_EQ(legend.Text(), "[TQ4] indica novità della TQ4");
  EXPECT_EQ(legend.TabIndex(), 136);
  EXPECT_EQ(legend.TextColor(), kHover);
  EXPECT_FALSE(legend.Bold());
  EXPECT_FALSE(legend.has("TextSize"));
  EXPECT_TRUE(legend.bindings().empty());
  // The last batch's lessons carry size 11; all eight of it have text unit 0.
  for (int pos = 61; pos <= 68; ++pos) {
    SCOPED_TRACE(pos);
    EXPECT_EQ(TextAt(pos).TextUnit(), 0);
    EXPECT_EQ(TextAt(pos).has("TextSize"), pos <= 64);
    if (pos <= 64) {
      EXPECT_EQ(TextAt(pos).TextSize(), 11.0);
    }
  }
}

// The side panel, header rule, course title and caption are page 1's controls, value for value;
// the page label and the first two numbers of the page row differ only where page 2 is not page 1.
TEST_F(Page2Test, SharedControlsCarryPageOnesValues) {
  Menu1& two = Page();
  Menu& one = MenuInstance();
  for (int pos = 1; pos <= 19; ++pos) {
    const fw::Control& mine = At(pos);
    SCOPED_TRACE(mine.Name());
    const fw::Control& theirs = fw::Deref(one.controlByName(mine.Name()));
    auto a = mine.properties();
    auto b = theirs.properties();
    if (pos == 16) {
      EXPECT_EQ(mine.getText("Text"), "pag.2");
      a.erase("Text"), b.erase("Text");
    } else if (pos == 18 || pos == 19) {
      for (const char* differs : {"Text", "Left"}) a.erase(differs), b.erase(differs);
    }
    EXPECT_EQ(a, b);
    ASSERT_EQ(mine.bindings().size(), theirs.bindings().size());
    for (std::size_t e = 0; e < mine.bindings().size(); ++e) {
      EXPECT_EQ(mine.bindings()[e].event, theirs.bindings()[e].event);
      EXPECT_EQ(mine.bindings()[e].handler, theirs.bindings()[e].handler);
    }
  }
  for (const char* well : {"DVD_cover", "KELVORA_logo", "CVN_logo"})
    EXPECT_EQ(two.control<fw::ImageWell>(well).Image(), one.control<fw::ImageWell>(well).Image()) << well;
}

TEST_F(Page2Test, StartUpClosesPageTwoAndItsAccessorBuildsItOnceUntilClosed) {
  StartProgram();
  EXPECT_EQ(OpenInstance("Menu1.Menu1"), nullptr);
  Menu1& first = Page();
  EXPECT_EQ(&Page(), &first);
  EXPECT_FALSE(first.Visible());
  EXPECT_EQ(first.controls().size(), 68u);
  Label(Lesson(0)).setTextColor(kLink);
  Label(Lesson(0)).setHelpTag(kVisited);
  first.Close();
  EXPECT_EQ(OpenInstance("Menu1.Menu1"), nullptr);
  Menu1& fresh = Page();
  EXPECT_FALSE(fresh.Visible());
  EXPECT_EQ(Label(Lesson(0)).TextColor(), kBlack);
  EXPECT_EQ(Label(Lesson(0)).HelpTag(), "");
}

// The lessons the tables single out: first rows of both columns (under the header rule's and
// the column rule's boxes), both sides of chapter 10's column break, the tagged and accented
// titles, and the last lesson of the last creation method.
TEST_F(Page2Test, LessonsPlayTheirOwnCodeStoreOneAndStayMarkedAfterBack) {
  struct Case {
    int k;
    const char* code;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "0808", "08 Introduzione alle curve (9:03)"},
      {1, "0809", "09 Impostare le curve (9:47)"},
      {7, "0815", "15 Regolare tonalità saturazione [TQ4] (6:06)"},
      {13, "0901", "01 Il miscelatore canale (9:43)"},
      {20, "1002", "02 Selez. rapida e bacchetta magica (7:52)"},
      {21, "1003", "03 Selezione con gli strumenti Lazo (6:09)"},
      {22, "1004", "04 Un migliora bordo potenziato [TQ4] (7:38)"},
      {23, "1005", "05 Spostare e copiare una selezione (6:24)"},
      {28, "1102", "02 I pennelli correttivi e toppa [TQ4] (12:56)"},
      {40, "1208", "08 La maschera di livelli (8:21)"},
  };
  for (const Case& c : cases) AddMovie(c.code);
  OpenPageTwo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Module1::pagina_attiva = 4;
    fw::StaticText& label = Label(Lesson(c.k));
    hl::MouseMove(label);
    EXPECT_EQ(label.TextColor(), kHover);
    EXPECT_EQ(label.MouseCursor(), Cursor::FingerPointer);
    EXPECT_FALSE(hl::MouseDown(label));
    EXPECT_EQ(label.TextColor(), kLink);
    EXPECT_EQ(label.HelpTag(), kVisited);
    EXPECT_FALSE(Page().Visible());
    EXPECT_EQ(Module1::pagina_attiva, 1);
    EXPECT_TRUE(VideoInstance().Visible());
    EXPECT_EQ(PlayingFile(), MovieFile(c.code));
    EXPECT_EQ(Caption(), "Lezione " + std::string(c.code).substr(0, 2) + c.text);

    VideoInstance().setLeft(40 + c.k);
    VideoInstance().setTop(30 + c.k);
    Back();
    EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu1.Menu1"});
    EXPECT_EQ(Page().Left(), 40 + c.k);
    EXPECT_EQ(Page().Top(), 30 + c.k);
    hl::MouseExit(label);
    EXPECT_EQ(label.TextColor(), kLink);
    EXPECT_EQ(label.MouseCursor(), Cursor::Standard);
  }
  // A played label plays again on a second click, marks unchanged.
  EXPECT_FALSE(hl::MouseDown(Label(Lesson(0))));
  EXPECT_EQ(PlayingFile(), MovieFile("0808"));
  EXPECT_EQ(Label(Lesson(0)).HelpTag(), kVisited);
  Back();
  // Marks belong to the labels clicked, and to page 2 alone.
  for (int k = 0; k <= 40; ++k) {
    const bool played = k == 0 || k == 1 || k == 7 || k == 13 || k == 20 || k == 21 || k == 22 || k == 23 ||
                        k == 28 || k == 40;
    EXPECT_EQ(Label(Lesson(k)).TextColor(), played ? kLink : kBlack) << k;
  }
  for (const auto& c : MenuInstance().controls())
    if (auto* l = dynamic_cast<fw::StaticText*>(c.get())) {
      EXPECT_NE(l->HelpTag(), kVisited) << l->Name();
    }
  EXPECT_FALSE(Backend().quitCode.has_value());
  EXPECT_EQ(Backend().beeps, 0);
}

TEST_F(Page2Test, AMissingMovieFindsTheLabelMarkedAndPageTwoHidden) {
  OpenPageTwo();
  Backend().log.clear();
  fw::StaticText& label = Label(Lesson(26));  // "1008": not on this disc
  hl::MouseDown(label);
  EXPECT_EQ(label.TextColor(), kLink);
  EXPECT_EQ(label.HelpTag(), kVisited);
  EXPECT_FALSE(Page().Visible());
  EXPECT_EQ(Module1::pagina_attiva, 1);
  ASSERT_GE(Backend().log.size(), 2u);
  EXPECT_EQ(Backend().log[0], "beep");
  EXPECT_EQ(Backend().log[1],
            "msgbox:Video mancante! 1008 - Lezione 08 Intervallo colori, maschere e canali (10:04)");
  EXPECT_TRUE(Backend().quitCode.has_value());
}

// Page 1's "2" puts page 2 where page 1 stood; page 2's links do the same for their pages,
// and none of them touches the page index.
TEST_F(Page2Test, PageLinksSwapPagesInPlace) {
  StartProgram();
  Back();
  MenuInstance().setLeft(17);
  MenuInstance().setTop(23);
  Module1::pagina_attiva = 3;
  EXPECT_EQ(OpenInstance("Menu1.Menu1"), nullptr);
  hl::MouseDown(MenuInstance().control<fw::StaticText>("lezione0512121221111111111111111"));
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu1.Menu1"});
  EXPECT_EQ(Page().Left(), 17);
  EXPECT_EQ(Page().Top(), 23);

  struct Case {
    int number;
    const char* instance;
  };
  for (const Case& c :
       {Case{1, "Menu.Menu"}, Case{3, "Menu2.Menu2"}, Case{4, "Menu3.Menu3"}, Case{5, "Menu4.Menu4"}}) {
    SCOPED_TRACE(c.instance);
    Page().setLeft(60 + c.number);
    Page().setTop(70 + c.number);
    Page().setVisible(true);
    fw::StaticText& link = Label(kPageLink.at(c.number));
    hl::MouseMove(link);
    EXPECT_EQ(link.TextColor(), kHover);
    EXPECT_FALSE(hl::MouseDown(link));
    hl::MouseExit(link);
    EXPECT_EQ(link.TextColor(), kLink);
    EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{c.instance});
    fw::Window& target = PageByIndex(c.number - 1);
    EXPECT_EQ(target.Left(), 60 + c.number);
    EXPECT_EQ(target.Top(), 70 + c.number);
    EXPECT_EQ(Module1::pagina_attiva, 3);
    target.setVisible(false);
  }
}

// What has no handler on page 2 reacts to nothing: the headings, the grey "2", the caption,
// the legend, the title, the issue number, the pictures and the rules.
TEST_F(Page2Test, InertControlsRunNoHandler) {
  StartProgram();
  Backend().log.clear();
  const std::vector<std::string> inert{"titolo_CAP112111",
                                       "titolo_CAP1121111",
                                       "titolo_CAP11211111",
                                       "titolo_CAP112111111",
                                       "titolo_CAP112112",
                                       "titolo_CAP1111",
                                       "titolo_CAP1112",
                                       "titolo_CAP113",
                                       "titolo_CAP1131",
                                       "StaticText1",
                                       "DVD_cover",
                                       "KELVORA_logo",
                                       "CVN_logo",
                                       "Line1",
                                       "Line3",
                                       "Line4"};
  Page().setVisible(true);
  for (const std::string& name : inert) test::ExpectInert(fw::Deref(Page().controlByName(name)));
  EXPECT_TRUE(Page().Visible());
  EXPECT_TRUE(Backend().log.empty());
}

}  // namespace
}  // namespace kelvora
