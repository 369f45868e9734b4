// Playback and the player window: captions, the missing-movie end, the running time, the
// back button, later lessons, the web link and the window's design-time values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "framework/Runtime.h"
#include "kelvora/Settings.h"
#include "pages/Pages.h"
#include "shell/Module1.h"
#include "shell/Video.h"

namespace {

using fw::headless::HeadlessBackend;
using kelvora::test::DiscFixture;
using kelvora::test::IsMarked;
using kelvora::test::Mark;

// A lesson click runs the routine as a handler: Quit unwinds it there.
void Play(const std::string& code, const std::string& title) {
  // guard stops the unwinding, so Play returns normally even when the movie is missing and the
  // program has quit. Tests that care must look at quitCode or the log.
  fw::Runtime::get().guard([&] { kelvora::Module1::EseguiVideo(code, title); });
}

// VideoInstance builds a player if none is open, so after the back button this would give a fresh
// label, not the closed one. Tests of a closed player ask OpenInstance, which reports nullptr
// instead.
fw::StaticText& PlayerLabel(const std::string& name) {
  return kelvora::VideoInstance().control<fw::StaticText>(name);
}
fw::MoviePlayer& Player() { return kelvora::VideoInstance().control<fw::MoviePlayer>("MoviePlayer1"); }

// ---- pure helpers ----------------------------------------------------------------------

TEST(RunningTimeText, FormatsMinutesAndTwoDigitSeconds) {
  // Seconds are cut, not rounded, and minutes don't turn into hours: 569.4 becomes 569 = 9 * 60 +
  // 29, so 9:29; 3725.4 becomes 3725 = 62 * 60 + 5, so 62:05. 599.999 must stay 9:59, and a NaN
  // clock reads as zero.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0, "0:00"},       {0.4, "0:00"},    {9.5, "0:09"},          {59.99, "0:59"},
      {60, "1:00"},      {61.5, "1:01"},   {569.4, "9:29"},        {3725.4, "62:05"},
      {599.999, "9:59"}, {6000, "100:00"}, {std::nan(""), "0:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(kelvora::RunningTimeText(c.seconds), c.text) << c.seconds;
}

TEST(RunningTimeText, NoValueIsUndefined) {
  // Absurd clocks still give a text, by the clamped conversion.
  EXPECT_FALSE(kelvora::RunningTimeText(1e300).empty());
  // Only the presence of a text is fixed for such values, not its wording; the point is that a
  // huge, negative or infinite clock gets through the conversion to an integer.
  EXPECT_FALSE(kelvora::RunningTimeText(-1e300).empty());
  EXPECT_FALSE(kelvora::RunningTimeText(std::numeric_limits<double>::infinity()).empty());
}

// In C++ a plain cast of NaN, or of a double that doesn't fit an int32 once truncated, is
// undefined, so these inputs need results of their own. 2147483647.9 still truncates into range;
// 2147483648.0 is the first whole number past the top and is clamped to kMax.
TEST(CvtReal64ToSInt32, TruncatesTowardZeroAndClamps) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    double in;
    std::int32_t out;
  } cases[] = {
      {0.0, 0},
      {2.9999, 2},
      {-2.9999, -2},
      {12.5, 12},
      {-0.5, 0},
      {2147483647.9, kMax},
      {2147483648.0, kMax},
      {-2147483648.9, kMin},
      {1e300, kMax},
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(kelvora::CvtReal64ToSInt32(c.in), c.out) << c.in;
}

// The argument is the space left over, such as 1920 - 1000 = 920, which gives 460. Odd values lose
// the half toward zero: 25 gives 12 and -3 gives -1, where an arithmetic shift would give -2.
TEST(CentreOffset, HalvesAndTruncates) {
  EXPECT_EQ(kelvora::CentreOffset(24), 12);
  EXPECT_EQ(kelvora::CentreOffset(25), 12);
  EXPECT_EQ(kelvora::CentreOffset(920), 460);
  EXPECT_EQ(kelvora::CentreOffset(-3), -1);
  EXPECT_EQ(kelvora::CentreOffset(std::numeric_limits<std::int32_t>::min()), -1073741824);
}

// ---- captions and missing movies --------------------------------------------------------

struct CaptionCase {
  const char* code;
  const char* title;
  // Follows from the other two: a code of four characters puts its first two before the title, so
  // "0102" with "02 Creare" reads "Lezione 0102 Creare". The codes of two, three and five
  // characters below give "Lezione " and the title alone.
  const char* caption;
};

// The case's name in test listings: its code.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << "code " << c.code; }

class Caption : public DiscFixture, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(Caption, JoinsChapterDigitsAndTitle) {
  const CaptionCase& c = GetParam();
  // The movie must exist before Play, or the routine would take the missing-movie path and quit,
  // and the last check would fail.
  AddMovie(c.code);
  StartProgram();
  Play(c.code, c.title);
  EXPECT_EQ(PlayerLabel("DescrizioneLezione").Text(), c.caption);
  EXPECT_EQ(HeadlessBackend::movie(Player()).file, MovieFile(c.code));
  EXPECT_FALSE(Backend().quitCode.has_value());
}

// The three- and five-character codes sit on both sides of the length that adds chapter digits.
// The last code is è123: è takes two bytes in UTF-8, so counting bytes would give five and drop
// the prefix, and cutting after two bytes would lose the 1.
INSTANTIATE_TEST_SUITE_P(
    Lessons, Caption,
    ::testing::Values(CaptionCase{"_0", "Presentazione", "Lezione Presentazione"},
                      CaptionCase{"0102", "02 Creare e gestire le aree di lavoro (9:29)",
                                  "Lezione 0102 Creare e gestire le aree di lavoro (9:29)"},
                      CaptionCase{"0101", "01 L'interfaccia [TQ4] (12:00)",
                                  "Lezione 0101 L'interfaccia [TQ4] (12:00)"},
                      CaptionCase{"123", "Tre", "Lezione Tre"},
                      CaptionCase{"12345", "Cinque", "Lezione Cinque"},
                      // Four characters, five bytes: lengths and substrings count characters.
                      CaptionCase{"\xC3\xA8"
                                  "123",
                                  "Titolo",
                                  "Lezione \xC3\xA8"
                                  "1Titolo"}));

class PlaybackTest : public DiscFixture {};

// The presentation is played by start-up itself, so taking its movie away drives the whole
// missing-movie path from StartProgram: sound, message, then quit with status 1, in that order in
// the log.
TEST_F(PlaybackTest, MissingPresentationBeepsSaysSoAndEnds) {
  RemoveMovie("_0");
  StartProgram();
  EXPECT_EQ(Backend().log, (std::vector<std::string>{
                               "beep", "msgbox:Video mancante! _0 - Lezione Presentazione", "quit:1"}));
  // The player stands visible under the new caption, without a movie.
  fw::Window* player = OpenInstance("Video.Video");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Video.Video"});
  EXPECT_EQ(player->control<fw::StaticText>("DescrizioneLezione").Text(), "Lezione Presentazione");
  EXPECT_EQ(player->control<fw::MoviePlayer>("MoviePlayer1").Movie(), nullptr);
  // After Quit nothing is delivered: the timer stays silent.
  Backend().tickTimers();
  // In a running program a tick without a movie writes "0:00 di 0:00", so an empty label shows the
  // tick wasn't delivered.
  EXPECT_TRUE(player->control<fw::StaticText>("TempoCorrente").Text().empty());
}

TEST_F(PlaybackTest, MissingLessonEndsTheProgram) {
  RemoveMovie("0102");
  StartProgram();
  // Stays false if Quit leaves the routine by unwinding, because the assignment after the call is
  // then skipped. A Quit that merely returned would set it and let a lesson click carry on.
  bool afterCall = false;
  fw::Runtime::get().guard([&] {
    kelvora::Module1::EseguiVideo("0102", "02 Creare e gestire le aree di lavoro (9:29)");
    afterCall = true;  // a lesson click's steps after the call
  });
  EXPECT_FALSE(afterCall);
  // The message joins the code and the title as passed, without the chapter digits of the caption:
  // "Lezione 02 Creare", not "Lezione 0102 Creare".
  EXPECT_EQ(Backend().log,
            (std::vector<std::string>{
                "beep", "msgbox:Video mancante! 0102 - Lezione 02 Creare e gestire le aree di lavoro (9:29)",
                "quit:1"}));
  EXPECT_EQ(Backend().quitCode, 1);
}

TEST_F(PlaybackTest, MissingVideoFolderIsAMissingMovie) {
  RemoveVideoFolder();
  StartProgram();
  EXPECT_TRUE(Backend().unhandled.empty());
  EXPECT_EQ(Backend().log, (std::vector<std::string>{
                               "beep", "msgbox:Video mancante! _0 - Lezione Presentazione", "quit:1"}));
}

// ---- running time --------------------------------------------------------------------------

TEST_F(PlaybackTest, TimerShowsPositionAndLength) {
  StartProgram();
  auto& timer = kelvora::VideoInstance().control<fw::Timer>("Timer1");
  EXPECT_EQ(timer.Mode(), 2);
  EXPECT_EQ(timer.Period(), 333);
  EXPECT_TRUE(PlayerLabel("TempoCorrente").Text().empty()) << "empty until the first Action";

  auto& movie = HeadlessBackend::movie(Player());
  // movie is a reference to the backend's state, so values set here are what the next tick reads:
  // 65 seconds is 1:05 and 569.4 is cut to 9:29.
  movie.position = 65;
  movie.duration = 569.4;
  Backend().tickTimers();
  EXPECT_EQ(PlayerLabel("TempoCorrente").Text(), "1:05 di 9:29");
  movie.position = 3725.4;
  movie.duration = 3725.4;
  Backend().tickTimers();
  EXPECT_EQ(PlayerLabel("TempoCorrente").Text(), "62:05 di 62:05");
}

TEST_F(PlaybackTest, TimerRunsWithoutMovieInAHiddenWindow) {
  auto& player = kelvora::VideoInstance();  // built hidden, no movie set
  ASSERT_FALSE(player.Visible());
  auto& movie = HeadlessBackend::movie(player.control<fw::MoviePlayer>("MoviePlayer1"));
  movie.position = 5;  // a clock without a movie reads 0
  movie.duration = 9;
  // The tick must write the label although the window is still hidden. The 5 and 9 set above don't
  // appear, because no movie is loaded.
  Backend().tickTimers();
  EXPECT_EQ(player.control<fw::StaticText>("TempoCorrente").Text(), "0:00 di 0:00");
}

// ---- back button -------------------------------------------------------------------------

TEST_F(PlaybackTest, BackButtonStopsClosesAndShowsPageOneWhereThePlayerStood) {
  StartProgram();
  fw::Window* page1 = OpenInstance("Menu.Menu");
  ASSERT_NE(page1, nullptr);
  Mark(*page1);
  auto& player = kelvora::VideoInstance();
  player.peerMoved(301, 207);  // the user moved the player window

  // The handler is called directly inside guard so that the movie and closed() can be checked as
  // it returns. After the guard the player is looked up only through OpenInstance.
  fw::Runtime::get().guard([&] {
    auto& movie = HeadlessBackend::movie(player.control<fw::MoviePlayer>("MoviePlayer1"));
    player.BtnRitornoMenu_Action();
    EXPECT_EQ(movie.stops, 1);
    EXPECT_FALSE(movie.playing);
    EXPECT_TRUE(player.closed());
  });

  EXPECT_EQ(OpenInstance("Video.Video"), nullptr);
  EXPECT_EQ(OpenInstance("Menu.Menu"), page1) << "the same hidden page, not a new one";
  EXPECT_TRUE(IsMarked(*page1));
  EXPECT_EQ(page1->Left(), 301);
  EXPECT_EQ(page1->Top(), 207);
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Menu.Menu"});
  EXPECT_EQ(kelvora::Module1::pagina_attiva, 0);
}

TEST_F(PlaybackTest, BackButtonFromTheCentredPlayer) {
  // (1920 - 1000) / 2 = 460 and (1080 - 700) / 2 = 190: start-up centres the player there, and the
  // page must appear at the same spot.
  Backend().screenSize = {1920, 1080};
  StartProgram();
  fw::headless::Action(kelvora::VideoInstance().control<fw::PushButton>("BtnRitornoMenu"));
  fw::Window* page1 = OpenInstance("Menu.Menu");
  ASSERT_NE(page1, nullptr);
  EXPECT_TRUE(page1->Visible());
  EXPECT_EQ(page1->Left(), 460);
  EXPECT_EQ(page1->Top(), 190);
}

class BackToPage : public DiscFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BackToPage, ShowsThePageOfPaginaAttiva) {
  // Positions must follow the numbering of pagina_attiva and PageByIndex, and the number of names
  // must match the Range(0, 5) below, which runs from 0 to 4.
  static const char* const kNames[] = {"Menu.Menu", "Menu1.Menu1", "Menu2.Menu2", "Menu3.Menu3",
                                       "Menu4.Menu4"};
  const int index = GetParam();
  StartProgram();
  // The lesson came from this page: it exists, hidden.
  fw::Window& page = kelvora::PageByIndex(index);
  Mark(page);
  // Set by hand in place of a real lesson click, and after StartProgram because start-up sets the
  // index back to 0.
  kelvora::Module1::pagina_attiva = index;
  kelvora::VideoInstance().peerMoved(40, 50);

  fw::headless::Action(kelvora::VideoInstance().control<fw::PushButton>("BtnRitornoMenu"));

  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{kNames[index]});
  fw::Window* shown = OpenInstance(kNames[index]);
  // The pointer and not just the name is compared: the hidden page must be shown again, not
  // replaced by a new one of the same name.
  ASSERT_EQ(shown, &page);
  EXPECT_EQ(shown->Left(), 40);
  EXPECT_EQ(shown->Top(), 50);
  EXPECT_EQ(kelvora::Module1::pagina_attiva, index);
}

INSTANTIATE_TEST_SUITE_P(Pages, BackToPage, ::testing::Range(0, 5));

class BackToNoPage : public DiscFixture, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(BackToNoPage, AnIndexOutsideThePagesShowsNoPageAndRaisesNothing) {
  const std::int32_t index = GetParam();
  StartProgram();
  kelvora::Module1::pagina_attiva = index;
  fw::headless::Action(kelvora::VideoInstance().control<fw::PushButton>("BtnRitornoMenu"));
  EXPECT_EQ(OpenInstance("Video.Video"), nullptr) << "the player still closes";
  // The empty list also covers page 1, which has existed hidden since start-up and must not be
  // shown as a fallback.
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{});
  EXPECT_TRUE(Backend().unhandled.empty());
  EXPECT_EQ(fw::Runtime::get().unhandledReports(), 0);
  EXPECT_FALSE(Backend().quitCode.has_value());
  EXPECT_EQ(kelvora::Module1::pagina_attiva, index);
}

// -1 and 5 are the nearest values outside 0 to 4; the int32 limits catch a check that does
// arithmetic on the index or tests only one side.
INSTANTIATE_TEST_SUITE_P(Outside, BackToNoPage,
                         ::testing::Values(-1, 5, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()));

TEST_F(PlaybackTest, LaterLessonBuildsANewPlayerWhereTheFrameworkPutsIt) {
  StartProgram();
  Mark(kelvora::VideoInstance());
  fw::headless::Action(kelvora::VideoInstance().control<fw::PushButton>("BtnRitornoMenu"));
  ASSERT_EQ(OpenInstance("Video.Video"), nullptr);

  Play("0102", "02 Creare e gestire le aree di lavoro (9:29)");
  fw::Window* player = OpenInstance("Video.Video");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(IsMarked(*player));
  EXPECT_TRUE(player->Visible());
  EXPECT_FALSE(player->hasPosition()) << "only the presentation's player is centred";
  EXPECT_EQ(player->Width(), 1000);
  EXPECT_EQ(player->control<fw::StaticText>("DescrizioneLezione").Text(),
            "Lezione 0102 Creare e gestire le aree di lavoro (9:29)");
  EXPECT_TRUE(player->control<fw::StaticText>("TempoCorrente").Text().empty());
  auto& movie = HeadlessBackend::movie(player->control<fw::MoviePlayer>("MoviePlayer1"));
  EXPECT_EQ(movie.file, MovieFile("0102"));
  EXPECT_TRUE(movie.playing);
  Backend().tickTimers();
  // Position and length of a new movie stand at 0 on the headless backend until a test sets them.
  EXPECT_EQ(player->control<fw::StaticText>("TempoCorrente").Text(), "0:00 di 0:00");
}

TEST_F(PlaybackTest, PlayingAgainWhileOpenReusesThePlayer) {
  StartProgram();
  fw::Window* first = OpenInstance("Video.Video");
  Play("0101", "01 L'interfaccia [TQ4] (12:00)");
  EXPECT_EQ(OpenInstance("Video.Video"), first);
  // 12 is the place start-up gave the window, so playing another lesson in an open player doesn't
  // move it.
  EXPECT_EQ(first->Left(), 12);
  EXPECT_EQ(HeadlessBackend::movie(Player()).file, MovieFile("0101"));
}

// ---- web link ---------------------------------------------------------------------------

TEST_F(PlaybackTest, WebLinkHoverLeaveAndClick) {
  StartProgram();
  auto& link = PlayerLabel("www_kelvoramedia");
  EXPECT_EQ(link.Text(), kelvora::settings::kWebHost);
  EXPECT_EQ(link.TextColor(), fw::Color(0x0000FF));

  fw::headless::MouseMove(link);
  EXPECT_EQ(link.TextColor(), fw::Color(0xFF0000));
  EXPECT_EQ(link.MouseCursor(), fw::Cursor::FingerPointer);
  fw::headless::MouseExit(link);
  EXPECT_EQ(link.TextColor(), fw::Color(0x0000FF));
  EXPECT_EQ(link.MouseCursor(), fw::Cursor::Standard);

  // Sent after the pointer has left, so opening the address doesn't depend on the hover state. The
  // handler's Boolean result is expected to be false.
  EXPECT_FALSE(fw::headless::MouseDown(link));
  EXPECT_EQ(Backend().urls, std::vector<std::string>{std::string("http://") + kelvora::settings::kWebHost});
  EXPECT_EQ(Backend().urls.front(), kelvora::WebSiteUrl()) << "the same URL as the pages' web link";
}

// ---- design-time values -------------------------------------------------------------------

TEST_F(PlaybackTest, PlayerWindowProperties) {
  auto& player = kelvora::VideoInstance();
  EXPECT_FALSE(player.Visible());
  EXPECT_EQ(player.Title(), "KelvoraPlayer 1.0 - ORVANTIA N.70 - CORSO COMPLETO TRAMEDA TQ4");
  EXPECT_EQ(player.Width(), 1000);
  EXPECT_EQ(player.Height(), 700);
  EXPECT_EQ(player.getInt("MinWidth"), 1000);
  EXPECT_EQ(player.getInt("MinHeight"), 700);
  EXPECT_EQ(player.getInt("Placement"), 1);
  EXPECT_FALSE(player.getBool("CloseButton", true));
  EXPECT_FALSE(player.getBool("Resizeable", true));
  EXPECT_FALSE(player.getBool("MaximizeButton", true));
  EXPECT_TRUE(player.getBool("MinimizeButton"));
  EXPECT_FALSE(player.getBool("FullScreen", true));
  EXPECT_FALSE(player.getBool("Composite", true));
  EXPECT_FALSE(player.hasPosition());
}

TEST_F(PlaybackTest, PlayerControlsInCreationOrder) {
  auto& player = kelvora::VideoInstance();
  const struct {
    const char* name;
    fw::ControlKind kind;
    int left, top, width, height, tabIndex;
  } expected[] = {
      {"MoviePlayer1", fw::ControlKind::MoviePlayer, 26, 6, 948, 648, 0},
      {"Timer1", fw::ControlKind::Timer, 0, 0, 0, 0, 0},
      {"Copyright", fw::ControlKind::StaticText, 615, 659, 170, 13, 2},
      {"BtnRitornoMenu", fw::ControlKind::PushButton, 788, 676, 186, 22, 3},
      {"DescrizioneLezione", fw::ControlKind::StaticText, 26, 678, 696, 20, 4},
      {"TempoCorrente", fw::ControlKind::StaticText, 26, 659, 165, 13, 5},
      {"www_kelvoramedia", fw::ControlKind::StaticText, 821, 659, 153, 14, 6},
  };
  ASSERT_EQ(player.controls().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    const fw::Control& c = *player.controls()[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.Name(), e.name);
    EXPECT_EQ(c.kind(), e.kind);
    // A timer has no place on the window, so the zeros in its row are fillers and are skipped, its
    // TabIndex included.
    if (e.kind == fw::ControlKind::Timer) continue;
    EXPECT_EQ(c.getInt("Left"), e.left);
    EXPECT_EQ(c.getInt("Top"), e.top);
    EXPECT_EQ(c.getInt("Width"), e.width);
    EXPECT_EQ(c.getInt("Height"), e.height);
    EXPECT_EQ(c.getInt("TabIndex"), e.tabIndex);
  }
  auto& movie = player.control<fw::MoviePlayer>("MoviePlayer1");
  EXPECT_TRUE(movie.AutoPlay());
  EXPECT_FALSE(movie.getBool("AutoResize", true));
  EXPECT_TRUE(movie.getBool("Speaker"));
  auto& button = player.control<fw::PushButton>("BtnRitornoMenu");
  EXPECT_EQ(button.Caption(), "VAI AL MENU LEZIONI");
  EXPECT_TRUE(button.Bold());
  EXPECT_EQ(player.control<fw::StaticText>("Copyright").Text(), kelvora::settings::kCopyrightNotice);
  auto& link = player.control<fw::StaticText>("www_kelvoramedia");
  EXPECT_TRUE(link.Bold());
  EXPECT_TRUE(link.Multiline());
  EXPECT_EQ(link.TextAlign(), 1);
  // These three share one plain style. The web link differs in weight, line mode, alignment and
  // colour, so it is checked on its own.
  for (const char* name : {"Copyright", "DescrizioneLezione", "TempoCorrente"}) {
    auto& label = player.control<fw::StaticText>(name);
    SCOPED_TRACE(name);
    EXPECT_FALSE(label.Bold());
    EXPECT_FALSE(label.Multiline());
    EXPECT_EQ(label.TextAlign(), 0);
    EXPECT_EQ(label.TextColor(), fw::Color(0x000000));
    EXPECT_EQ(label.TextSize(), 0.0) << "no text size of its own";
    EXPECT_TRUE(label.has("TextUnit"));
  }
}

TEST_F(PlaybackTest, PlayerBindingsByName) {
  auto& player = kelvora::VideoInstance();
  // Each binding is flattened to one string, so a single comparison fixes its control, event,
  // handler, signature and order, and a binding too many or too few also fails. Controls without
  // handlers, such as MoviePlayer1, simply leave no entry.
  std::vector<std::string> bound;
  for (const auto& c : player.controls())
    for (const auto& b : c->bindings())
      bound.push_back(c->Name() + " " + b.event + " " + b.handler + " " + b.signature);
  EXPECT_EQ(bound, (std::vector<std::string>{
                       "Timer1 Action Timer1_Action (  )",
                       "BtnRitornoMenu Action BtnRitornoMenu_Action (  )",
                       "www_kelvoramedia MouseDown www_kelvoramedia_MouseDown ( Int32, Int32 ) as Boolean",
                       "www_kelvoramedia MouseMove www_kelvoramedia_MouseMove ( Int32, Int32 )",
                       "www_kelvoramedia MouseExit www_kelvoramedia_MouseExit (  )",
                   }));
}

}  // namespace
