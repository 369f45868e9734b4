// Start-up: the screen and QuickTime checks with their messages, the centred windows, the
// declared file type, the default window and the exit status of every way the run ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "framework/Control.h"
#include "framework/Services.h"
#include "pages/Pages.h"
#include "shell/App.h"
#include "shell/Module1.h"
#include "shell/Program.h"
#include "shell/Video.h"

namespace {

using kelvora::test::DiscFixture;
using kelvora::test::IsMarked;
using kelvora::test::Mark;

// The log is compared as whole strings, so this text must match the program's byte for byte,
// accents included. The sizes are printed signed: a width of -1 reads "-1".
std::string ScreenMessage(int width, int height) {
  return "La risoluzione di questo schermo è di " + std::to_string(width) + " x " + std::to_string(height) +
         " punti - Per vedere correttamente i video di questo corso bisogna impostare la risoluzione dello "
         "schermo almeno a 1024 x 768 punti.";
}

// Defined above the case list that uses it, because objects in one source file are initialised
// from top to bottom.
const std::string kQuickTimeMessage =
    "QuickTime non è installato! Installare QuickTime Player per poter vedere le lezioni. (Utenti Windows: "
    "trovate QuickTime Player anche nel DVD ROM)";

struct StartCase {
  std::int32_t width;
  std::int32_t height;
  bool quickTime;
  // Expected on success: both windows' place.
  std::int32_t left;
  // Rows with a failing start put 0 in left and top; the test returns before it would read them.
  std::int32_t top;
  // Expected: the whole backend log in order (empty on success), the beeps.
  std::vector<std::string> log;
  int beeps;
};

// GoogleTest finds this through the type's namespace, so it has to stand beside StartCase; without
// it the case would be printed as raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << (c.quickTime ? " with QuickTime" : " without QuickTime");
}

class StartUp : public DiscFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, ChecksScreenAndQuickTimeThenCentres) {
  const StartCase& c = GetParam();
  Backend().screenSize = {c.width, c.height};
  Backend().quickTime = c.quickTime;
  StartProgram();

  EXPECT_EQ(Backend().log, c.log);
  EXPECT_EQ(Backend().beeps, c.beeps);
  // An expected log entry marks a failing start, so the checks on visible and centred windows
  // further down don't apply and the test stops here.
  if (!c.log.empty()) {
    EXPECT_EQ(Backend().quitCode, 1);
    EXPECT_TRUE(VisibleWindowNames().empty()) << "a failed start shows no window";
    EXPECT_EQ(Backend().messages.size(), 1u);
    return;
  }
  EXPECT_FALSE(Backend().quitCode.has_value());
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Video.Video"});

  fw::Window* player = OpenInstance("Video.Video");
  fw::Window* page1 = OpenInstance("Menu.Menu");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(page1, nullptr);
  // Player and page 1 get the same size and place, so going back from an unmoved player doesn't
  // make the window jump.
  for (fw::Window* w : {player, page1}) {
    SCOPED_TRACE(w->instanceName());
    EXPECT_EQ(w->Width(), 1000);
    EXPECT_EQ(w->Height(), 700);
    EXPECT_EQ(w->Left(), c.left);
    EXPECT_EQ(w->Top(), c.top);
  }
  EXPECT_FALSE(page1->Visible());
  EXPECT_EQ(OpenInstance("Menu1.Menu1"), nullptr) << "page 2 is closed by the reset and not built again";
}

// Traced: 1366 x 768 gives (1366 - 1000) / 2 = 183 and (768 - 700) / 2 = 34; 1025 x 769 leaves 25
// and 69, cut to 12 and 34. 1023 x 800 fails on width alone, 1280 x 720 and 1024 x 767 on height
// alone, while 1024 x 768 just passes.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartUp,
    ::testing::Values(StartCase{1024, 768, true, 12, 34, {}, 0}, StartCase{1920, 1080, true, 460, 190, {}, 0},
                      StartCase{1366, 768, true, 183, 34, {}, 0},
                      // Odd differences truncate.
                      StartCase{1025, 769, true, 12, 34, {}, 0},
                      StartCase{1023, 800, true, 0, 0, {"msgbox:" + ScreenMessage(1023, 800), "quit:1"}, 0},
                      StartCase{1280, 720, true, 0, 0, {"msgbox:" + ScreenMessage(1280, 720), "quit:1"}, 0},
                      StartCase{1024, 767, true, 0, 0, {"msgbox:" + ScreenMessage(1024, 767), "quit:1"}, 0},
                      // Signed comparisons: a nonsense negative size fails too.
                      StartCase{-1, 768, true, 0, 0, {"msgbox:" + ScreenMessage(-1, 768), "quit:1"}, 0},
                      // The screen is checked first: no QuickTime message, no beep.
                      StartCase{800, 600, false, 0, 0, {"msgbox:" + ScreenMessage(800, 600), "quit:1"}, 0},
                      StartCase{
                          1024, 768, false, 0, 0, {"beep", "msgbox:" + kQuickTimeMessage, "quit:1"}, 1}));

class StartUpTest : public DiscFixture {};

TEST_F(StartUpTest, SuccessfulStartPlaysThePresentation) {
  StartProgram();
  auto& player = kelvora::VideoInstance();
  EXPECT_EQ(player.control<fw::StaticText>("DescrizioneLezione").Text(), "Lezione Presentazione");
  auto& movie = fw::headless::HeadlessBackend::movie(player.control<fw::MoviePlayer>("MoviePlayer1"));
  EXPECT_EQ(movie.file, MovieFile("_0"));
  EXPECT_TRUE(movie.playing);
  EXPECT_GE(fw::headless::HeadlessBackend::showCount(player), 1);
  EXPECT_TRUE(Backend().log.empty());
}

TEST_F(StartUpTest, FailedQuickTimeCheckLeavesTheCentredWindowsHidden) {
  Backend().quickTime = false;
  StartProgram();
  fw::Window* player = OpenInstance("Video.Video");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->Visible());
  // Windows are centred before QuickTime is checked, so the player already exists at its centred
  // place but has had no Show call.
  EXPECT_EQ(player->Left(), 12);
  EXPECT_EQ(fw::headless::HeadlessBackend::showCount(*player), 0);
  EXPECT_TRUE(player->control<fw::StaticText>("DescrizioneLezione").Text().empty())
      << "the presentation must not start";
}

TEST_F(StartUpTest, PageIndexIsZeroBeforeStartUp) {
  kelvora::Module1::pagina_attiva = 3;  // left over from an earlier run in this test process
  StartProgram();
  EXPECT_EQ(kelvora::Module1::pagina_attiva, 0);
}

TEST_F(StartUpTest, OpenEventReplacesTheDefaultWindow) {
  // The start-up routine alone, then the Open event: page 1 of the routine is closed and
  // a new one takes its place.
  kelvora::InitialiseModules();
  fw::Window* defaultView = nullptr;
  fw::Runtime::get().guard([&] {
    kelvora::Startup();
    defaultView = OpenInstance("Menu.Menu");
    // Inside the lambda a failed ASSERT leaves only the lambda, so the test goes on after guard;
    // the app check below still protects the Event_Open call.
    ASSERT_NE(defaultView, nullptr);
    EXPECT_FALSE(defaultView->Visible());
    EXPECT_EQ(OpenInstance("Video.Video"), nullptr);
    // The mark shows after Event_Open whether page 1 was replaced or merely kept.
    Mark(*defaultView);
  });
  ASSERT_NE(fw::Runtime::get().app(), nullptr);
  fw::Runtime::get().guard([] { fw::Runtime::get().app()->Event_Open(); });
  fw::Window* page1 = OpenInstance("Menu.Menu");
  ASSERT_NE(page1, nullptr);
  EXPECT_FALSE(IsMarked(*page1));
  EXPECT_EQ(page1->Left(), 12);
}

TEST_F(StartUpTest, FileTypeIsRegisteredOnceWithItsFourValues) {
  StartProgram();
  // The list of calls and RegisteredFileTypes are separate records: one shows the values passed,
  // the other that the type is still registered. The size is asserted before front(), which needs
  // a non-empty vector.
  ASSERT_EQ(Backend().fileTypeCalls.size(), 1u);
  const fw::FileTypeRegistration& reg = Backend().fileTypeCalls.front();
  // The order the registration passes them: Name, MacCreator, MacType, Extensions.
  EXPECT_EQ(reg.name, "video/quicktime");
  EXPECT_EQ(reg.macCreator, "TVOD");
  EXPECT_EQ(reg.macType, "MooV");
  EXPECT_EQ(reg.extensions, ".moov;.mov;.qt;.mqv");
  EXPECT_EQ(Backend().fileTypeWithdrawals, 0);
  ASSERT_EQ(fw::RegisteredFileTypes().size(), 1u);
  EXPECT_EQ(fw::RegisteredFileTypes().front().name, "video/quicktime");
}

TEST_F(StartUpTest, FileTypeStaysRegisteredUntilFinalisation) {
  StartProgram();
  // Called without a guard, so movie 0101 has to be present: for a missing one Quit would unwind
  // into the test.
  kelvora::Module1::EseguiVideo("0101", "01 L'interfaccia [TQ4] (12:00)");
  EXPECT_EQ(fw::RegisteredFileTypes().size(), 1u);
  EXPECT_EQ(Backend().fileTypeWithdrawals, 0);
  kelvora::FinaliseModules();
  EXPECT_TRUE(fw::RegisteredFileTypes().empty());
  EXPECT_EQ(Backend().fileTypeWithdrawals, 1);
}

TEST_F(StartUpTest, UnhandledExceptionEndsTheRunOnceWithStatusOne) {
  Backend().executable.clear();  // no application item: the folder lookups raise NilObjectException
  StartProgram();
  // One entry, not several: the quit that follows the exception must not be reported as a second
  // one.
  EXPECT_EQ(Backend().unhandled.size(), 1u);
  EXPECT_EQ(Backend().quitCode, 1);
}

// The whole process on the headless backend, whose event loop returns at once.
struct ExitCase {
  const char* name;
  std::int32_t width;
  std::int32_t height;
  bool quickTime;
  // false removes the movie _0 before the run, so start-up ends on the missing-movie path.
  bool presentation;
  // false clears the application's path, which makes the folder lookups raise an exception that
  // nothing handles.
  bool executable;
  int status;
};

// The case's name in test listings (ctest takes the printed parameter, not a name generator's).
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitStatus : public DiscFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitStatus, FailedEndsReportOne) {
  const ExitCase& c = GetParam();
  Backend().screenSize = {c.width, c.height};
  Backend().quickTime = c.quickTime;
  if (!c.presentation) RemoveMovie("_0");
  if (!c.executable) Backend().executable.clear();
  // ProgramEntry goes through the run and finalisation itself, unlike StartProgram in the tests
  // above, after which the file type is still registered. The settings must therefore be in place
  // before this call.
  EXPECT_EQ(kelvora::ProgramEntry(), c.status);
  EXPECT_FALSE(fw::Runtime::active()) << "the entry ends the runtime";
  EXPECT_TRUE(fw::RegisteredFileTypes().empty()) << "finalisation withdraws the file type";
}

// The first row is the passing setup; each later row breaks one condition, so a status of 1 can be
// traced to a single cause.
INSTANTIATE_TEST_SUITE_P(Ends, ExitStatus,
                         ::testing::Values(ExitCase{"success", 1024, 768, true, true, true, 0},
                                           ExitCase{"small_screen", 1023, 800, true, true, true, 1},
                                           ExitCase{"no_quicktime", 1024, 768, false, true, true, 1},
                                           ExitCase{"missing_presentation", 1024, 768, true, false, true, 1},
                                           ExitCase{"unhandled_exception", 1024, 768, true, true, false, 1}));

}  // namespace
