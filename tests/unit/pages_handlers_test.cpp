// Page 1's behaviour: the lesson labels' three states, the side panel's links and Exit
// button, the page links, and the road of a lesson from the page to the player and back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "framework/FolderItem.h"
#include "framework/headless/HeadlessBackend.h"
#include "kelvora/Settings.h"
#include "pages/Pages.h"
#include "shell/Credit.h"
#include "shell/Module1.h"
#include "shell/Video.h"
#include "tests/unit/TestSupport.h"

namespace kelvora {
namespace {

namespace hl = fw::headless;
using fw::Color;
using fw::Cursor;

// A label's name does not contain the code of its lesson, so these constants pair the two. The
// neighbouring names differ only in how many 1s they end with: one fewer here names lesson "0801",
// one more "0803".
constexpr const char* kLesson0802 = "lezione0512121221111111111";
constexpr const char* kLesson0102 = "lezione02";

// Every test starts with the presentation in the player and page 1 hidden, so a test that needs
// the page on screen presses Back() first. The fixture adds the movie of "0802", which makes
// kLesson0802 the label to click when a lesson has to play; "lezione05" has no movie and leads to
// the failure road.
class PageHandlersTest : public test::DiscFixture {
 protected:
  // The override replaces the base set-up in the framework's eyes, so it has to call that one
  // itself.
  void SetUp() override {
    DiscFixture::SetUp();
    AddMovie("0802");
    StartProgram();
  }
  static fw::StaticText& Label(const std::string& name) {
    return MenuInstance().control<fw::StaticText>(name);
  }
  // The player's back button, as the user presses it.
  static void Back() { hl::Action(VideoInstance().control<fw::PushButton>("BtnRitornoMenu")); }
  static std::string Caption() {
    return VideoInstance().control<fw::StaticText>("DescrizioneLezione").Text();
  }
};

// The lesson label's states: rest, hovered, played, and a colour that is neither (only the
// exact link colour counts as played).
enum class Ev { Move, Exit, Down };
// One row of the label's state table: the look to set, the event to send, and the look expected
// afterwards.
struct Transition {
  const char* what;
  std::uint32_t colorBefore;
  const char* helpTagBefore;
  Ev event;
  std::uint32_t colorAfter;
  const char* helpTagAfter;
  Cursor cursorAfter;
  // True for the click rows. It also decides whether the page should be hidden and whether the
  // active page index should have been written.
  bool plays;
};

// Each row sets up its own starting look instead of relying on the row before, so rows can be
// added or moved freely. That also reaches a colour no event produces: 0x0000FE is not the link
// colour, so a hover turns it red and a leave turns it black, while 0x0000FF stays blue through
// both.
TEST_F(PageHandlersTest, LessonLabelStateMachine) {
  const char* visited = kVisitedHelpTag;
  // The click rows expect the standard cursor because the loop sets it before the event and a
  // click leaves the cursor alone; only hover and leave change it.
  const std::vector<Transition> table = {
      {"rest, hover", 0x000000, "", Ev::Move, 0xFF0000, "", Cursor::FingerPointer, false},
      {"rest, leave", 0x000000, "", Ev::Exit, 0x000000, "", Cursor::Standard, false},
      {"rest, click", 0x000000, "", Ev::Down, 0x0000FF, visited, Cursor::Standard, true},
      {"hovered, hover", 0xFF0000, "", Ev::Move, 0xFF0000, "", Cursor::FingerPointer, false},
      {"hovered, leave", 0xFF0000, "", Ev::Exit, 0x000000, "", Cursor::Standard, false},
      {"hovered, click", 0xFF0000, "", Ev::Down, 0x0000FF, visited, Cursor::Standard, true},
      {"played, hover", 0x0000FF, visited, Ev::Move, 0x0000FF, visited, Cursor::FingerPointer, false},
      {"played, leave", 0x0000FF, visited, Ev::Exit, 0x0000FF, visited, Cursor::Standard, false},
      {"played, click", 0x0000FF, visited, Ev::Down, 0x0000FF, visited, Cursor::Standard, true},
      {"near blue, hover", 0x0000FE, "", Ev::Move, 0xFF0000, "", Cursor::FingerPointer, false},
      {"near blue, leave", 0x0000FE, "", Ev::Exit, 0x000000, "", Cursor::Standard, false},
  };
  for (const Transition& t : table) {
    SCOPED_TRACE(t.what);
    Menu& page = MenuInstance();
    // A click hides the page, so visibility is set again to give every row the same start.
    page.setVisible(true);
    // 3 is a marker. Page 1 writes 0 when a lesson starts, so finding 3 afterwards proves that a
    // hover or leave wrote nothing.
    Module1::pagina_attiva = 3;
    fw::StaticText& label = Label(kLesson0802);
    label.setTextColor(Color(t.colorBefore));
    label.setHelpTag(t.helpTagBefore);
    label.setMouseCursor(Cursor::Standard);
    bool result = true;
    switch (t.event) {
      case Ev::Move:
        hl::MouseMove(label);
        break;
      case Ev::Exit:
        hl::MouseExit(label);
        break;
      case Ev::Down:
        result = hl::MouseDown(label);
        EXPECT_FALSE(result);
        break;
    }
    EXPECT_EQ(label.TextColor(), Color(t.colorAfter));
    EXPECT_EQ(label.HelpTag(), t.helpTagAfter);
    EXPECT_EQ(label.MouseCursor(), t.cursorAfter);
    // The double blank before the time belongs to the title; no event may alter the text.
    EXPECT_EQ(label.Text(), "02 Il pannello canali  (9:32)");
    EXPECT_EQ(page.Visible(), !t.plays);
    EXPECT_EQ(Module1::pagina_attiva, t.plays ? 0 : 3);
    if (t.plays) {
      EXPECT_TRUE(VideoInstance().Visible());
      EXPECT_EQ(hl::HeadlessBackend::movie(VideoInstance().control<fw::MoviePlayer>("MoviePlayer1")).file,
                MovieFile("0802"));
      // Leaves the player, so that the next row starts from page 1 again.
      Back();
    }
  }
  // A movie that could not be found would have set a quit code, so this confirms that every click
  // reached a playable lesson.
  EXPECT_FALSE(Backend().quitCode.has_value());
}

// The whole road: the presentation, back to page 1, a lesson, back again with its mark.
TEST_F(PageHandlersTest, ALessonPlaysUnderItsCaptionAndStaysMarkedAfterBack) {
  EXPECT_FALSE(MenuInstance().Visible());
  Back();
  ASSERT_TRUE(MenuInstance().Visible());
  // Back closes the player's window rather than hiding it: there is no open instance left. The
  // lesson click below has to bring one back.
  ASSERT_EQ(OpenInstance("Video.Video"), nullptr);

  fw::StaticText& label = Label(kLesson0802);
  hl::MouseMove(label);
  EXPECT_EQ(label.TextColor(), kHoverColor);
  EXPECT_FALSE(hl::MouseDown(label));
  EXPECT_FALSE(MenuInstance().Visible());
  EXPECT_EQ(Module1::pagina_attiva, 0);
  ASSERT_NE(OpenInstance("Video.Video"), nullptr);
  EXPECT_TRUE(VideoInstance().Visible());
  // The caption is "Lezione ", the first two digits of the code and the label's whole text: "08"
  // followed by "02 Il pannello canali  (9:32)" reads as "0802 Il pannello canali  (9:32)".
  EXPECT_EQ(Caption(), "Lezione 0802 Il pannello canali  (9:32)");
  EXPECT_EQ(hl::HeadlessBackend::movie(VideoInstance().control<fw::MoviePlayer>("MoviePlayer1")).file,
            MovieFile("0802"));

  Back();
  EXPECT_TRUE(MenuInstance().Visible());
  EXPECT_EQ(Label(kLesson0802).TextColor(), kLinkColor);
  EXPECT_EQ(Label(kLesson0802).HelpTag(), kVisitedHelpTag);
  // A lesson that was not clicked keeps its resting colour, so the mark belongs to one label and
  // not to the page.
  EXPECT_EQ(Label(kLesson0102).TextColor(), kLessonColor);

  // Away to page 3 and back (as its own "1" link does): the same window, the mark kept.
  Menu* before = &MenuInstance();
  // The argument counts pages from 0, so 2 is the link to page 3, the window Menu2.
  hl::MouseDown(Label(design::PageLinkName(2)));
  EXPECT_FALSE(MenuInstance().Visible());
  MenuInstance().setVisible(true);
  EXPECT_EQ(&MenuInstance(), before);
  EXPECT_EQ(Label(kLesson0802).TextColor(), kLinkColor);
  EXPECT_EQ(Label(kLesson0802).HelpTag(), kVisitedHelpTag);
}

// The click marks the label, stores the page index and hides the page before the missing movie is
// noticed, and none of this is undone when the program beeps and quits.
TEST_F(PageHandlersTest, AMissingMovieFindsTheLabelMarkedAndThePageHidden) {
  Back();
  fw::StaticText& label = Label("lezione05");  // "0201": not on this disc
  hl::MouseDown(label);
  EXPECT_EQ(label.TextColor(), kLinkColor);
  EXPECT_EQ(label.HelpTag(), kVisitedHelpTag);
  EXPECT_FALSE(MenuInstance().Visible());
  EXPECT_EQ(Module1::pagina_attiva, 0);
  EXPECT_EQ(Backend().beeps, 1);
  EXPECT_TRUE(Backend().quitCode.has_value());
}

// Unlike a lesson label, which goes back to black unless it was played, a link always turns blue
// on leave. The starting colours include black and an arbitrary one to show that the handlers do
// not look at the old colour.
TEST_F(PageHandlersTest, LinkLabelsHoverRedAndLeaveBlueWhateverCameBefore) {
  const std::vector<std::string> links{"www_kelvoramedia",
                                       "mail_pirateria",
                                       "redazione",
                                       "abbonamento",
                                       "registrati",
                                       "esplora_DVD",
                                       design::PageLinkName(1),
                                       design::PageLinkName(2),
                                       design::PageLinkName(3),
                                       design::PageLinkName(4)};
  for (const std::string& name : links) {
    SCOPED_TRACE(name);
    fw::StaticText& label = Label(name);
    for (std::uint32_t before : {0x0000FFu, 0xFF0000u, 0x000000u, 0x123456u}) {
      label.setTextColor(Color(before));
      hl::MouseMove(label);
      EXPECT_EQ(label.TextColor(), kHoverColor);
      EXPECT_EQ(label.MouseCursor(), Cursor::FingerPointer);
      // The hover has just turned the label red, so the starting colour is set again; otherwise
      // the leave would be tested from red every time.
      label.setTextColor(Color(before));
      hl::MouseExit(label);
      EXPECT_EQ(label.TextColor(), kLinkColor);
      EXPECT_EQ(label.MouseCursor(), Cursor::Standard);
    }
    // Links never receive the help tag that marks a played lesson.
    EXPECT_EQ(label.HelpTag(), "");
  }
}

TEST_F(PageHandlersTest, UrlLinksHandTheirExactUrlsAndLeaveTheLabelAsItWas) {
  const std::string web = std::string("http://") + settings::kWebHost;
  struct Case {
    const char* name;
    std::string url;
  };
  // The expected addresses are built from the same settings the program uses, so changing the host
  // needs no change here, while the paths are spelled out in full.
  const std::vector<Case> cases = {
      {"www_kelvoramedia", web},
      {"mail_pirateria", std::string("mailto:") + settings::kContactMail},
      {"abbonamento", web + "/index.php?option=com_content&view=category&layout=blog&id=38&Itemid=64"},
      {"registrati", web + "/videotraining"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that exactly one recorded address means one click opened one
    // address.
    Backend().urls.clear();
    fw::StaticText& label = Label(c.name);
    hl::MouseMove(label);
    EXPECT_FALSE(hl::MouseDown(label));
    ASSERT_EQ(Backend().urls.size(), 1u);
    EXPECT_EQ(Backend().urls[0], c.url);
    EXPECT_EQ(label.TextColor(), kHoverColor);  // until the pointer leaves
    EXPECT_EQ(label.MouseCursor(), Cursor::FingerPointer);
  }
  EXPECT_EQ(WebSiteUrl(), web);
  EXPECT_EQ(web.back(), 'e');  // no trailing slash on the host
}

// A second click must show the existing window again, and a click after it was closed must build
// another.
TEST_F(PageHandlersTest, RedazioneShowsTheOneCreditsWindow) {
  ASSERT_EQ(OpenInstance("Credit.Credit"), nullptr);
  EXPECT_FALSE(hl::MouseDown(Label("redazione")));
  fw::Window* first = OpenInstance("Credit.Credit");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Visible());
  // The baseline for the next click. The same pointer alone would not tell whether that click did
  // anything; one more show does.
  const int shows = hl::HeadlessBackend::showCount(*first);

  hl::MouseDown(Label("redazione"));
  EXPECT_EQ(OpenInstance("Credit.Credit"), first);
  EXPECT_EQ(hl::HeadlessBackend::showCount(*first), shows + 1);

  // The window's own button closes it, which clears the open instance, so the next click cannot
  // fall back on the old window.
  CreditInstance().BevelButton1_Action();
  ASSERT_EQ(OpenInstance("Credit.Credit"), nullptr);
  hl::MouseDown(Label("redazione"));
  fw::Window* fresh = OpenInstance("Credit.Credit");
  // Only presence is checked, not a difference from the first pointer, since a new window may be
  // given the old address.
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->Visible());
}

// Runs once with a file chosen and once cancelled, and expects the same outcome both times: the
// answer is ignored.
TEST_F(PageHandlersTest, ExploreDiscOpensTheDialogOnTheProgramsFolderAndUsesNothing) {
  for (bool pick : {true, false}) {
    SCOPED_TRACE(pick ? "a file picked" : "cancelled");
    Backend().dialogs.clear();
    Backend().log.clear();
    if (pick)
      Backend().dialogAnswer = MovieFile("0802");
    else
      Backend().dialogAnswer.reset();
    // Taken before the click, to show that the dialog leaves the set of visible windows as it was.
    const auto visible = VisibleWindowNames();
    EXPECT_FALSE(hl::MouseDown(Label("esplora_DVD")));
    ASSERT_EQ(Backend().dialogs.size(), 1u);
    EXPECT_EQ(Backend().dialogs[0].title, "Title Property");
    EXPECT_EQ(Backend().dialogs[0].prompt, "Prompt Text");
    ASSERT_TRUE(Backend().dialogs[0].initialDir.has_value());
    EXPECT_EQ(*Backend().dialogs[0].initialDir, fw::GetFolderItem("", 0).path());
    EXPECT_EQ(*Backend().dialogs[0].initialDir, DiscDir());
    // The whole log is compared, so opening the chosen file or any other logged action would fail
    // here.
    EXPECT_EQ(Backend().log, std::vector<std::string>{"dialog:Title Property"});
    EXPECT_EQ(VisibleWindowNames(), visible);
  }
}

TEST_F(PageHandlersTest, ExitEndsWithStatusZeroAndNothingFollows) {
  Back();
  hl::MouseDown(Label(kLesson0802));  // a lesson playing, the page hidden
  Back();
  // Clears what start-up and the lesson logged, so the final comparison sees only what Exit and
  // the later clicks cause.
  Backend().log.clear();
  hl::Action(MenuInstance().control<fw::PushButton>("Btn_Esci"));
  EXPECT_EQ(Backend().quitCode, 0);
  EXPECT_EQ(fw::Runtime::get().exitCode(), 0);
  // No later event is delivered.
  hl::MouseDown(Label(kLesson0102));
  hl::MouseDown(Label("www_kelvoramedia"));
  // Had the click been delivered, this label would be blue. Together with the empty address list
  // and the log holding only the quit, it shows that events stop after Exit.
  EXPECT_EQ(Label(kLesson0102).TextColor(), kLessonColor);
  EXPECT_TRUE(Backend().urls.empty());
  EXPECT_EQ(Backend().log, std::vector<std::string>{"quit:0"});
}

// A page link copies the position of page 1 to its target, shows the target and hides page 1. It
// does not touch the active page index, which only a lesson click sets.
TEST_F(PageHandlersTest, PageLinksPutTheirPageInPageOnesPlace) {
  struct Case {
    int ordinal;
    const char* instance;
    int target;
  };
  Back();  // the presentation's player gone, page 1 shown
  for (const Case& c : {Case{1, "Menu1.Menu1", 1}, Case{2, "Menu2.Menu2", 2}, Case{3, "Menu3.Menu3", 3},
                        Case{4, "Menu4.Menu4", 4}}) {
    SCOPED_TRACE(c.instance);
    Menu& page = MenuInstance();
    // The position differs in each case, so a target cannot pass with a place left from an earlier
    // one: ordinal 2 expects 125 and 47.
    page.setLeft(123 + c.ordinal);
    page.setTop(45 + c.ordinal);
    page.setVisible(true);
    Module1::pagina_attiva = 2;
    EXPECT_EQ(OpenInstance(c.instance), nullptr);  // built by the click, placed before it shows

    fw::StaticText& link = Label(design::PageLinkName(c.ordinal));
    hl::MouseMove(link);
    EXPECT_FALSE(hl::MouseDown(link));

    fw::Window* target = OpenInstance(c.instance);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, &PageByIndex(c.target));
    EXPECT_EQ(target->Left(), 123 + c.ordinal);
    EXPECT_EQ(target->Top(), 45 + c.ordinal);
    // Only the position is handed over; the target keeps its own width.
    EXPECT_EQ(target->Width(), 1000);
    EXPECT_TRUE(target->Visible());
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(page.Left(), 123 + c.ordinal);
    EXPECT_EQ(Module1::pagina_attiva, 2);
    EXPECT_EQ(link.TextColor(), kHoverColor);  // only the leave turns it blue again
    // Hidden, not closed: the window must survive for the second visit below, and must not appear
    // in the final list of visible windows.
    target->setVisible(false);
  }
  // A second visit shows the same window.
  fw::Window* page3 = OpenInstance("Menu2.Menu2");
  // Page 1 is still hidden from the last case, so after this click only the target can be visible.
  hl::MouseDown(Label(design::PageLinkName(2)));
  EXPECT_EQ(OpenInstance("Menu2.Menu2"), page3);
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu2.Menu2"});
}

}  // namespace
}  // namespace kelvora
