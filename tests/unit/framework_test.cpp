// The framework model on the headless backend: implicit instances, deferred destruction,
// properties, bindings, Quit and the unhandled-exception path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Runtime.h"
#include "framework/Services.h"
#include "framework/Window.h"
#include "framework/headless/HeadlessBackend.h"

namespace {

using fw::headless::HeadlessBackend;

// Runs a small window, its controls and the framework's services on a simulated backend and
// compares what comes back with literal values. Probe is the window most of these tests use: its
// handlers write to trace as they go, and global counters record construction and destruction, so
// a test can tell which steps ran and whether the window was still alive. The fixture installs a
// backend before each of its tests and shuts the runtime down afterwards; the folder and file-type
// tests do both by hand. Input goes in through the fw::headless functions, and results are read
// from properties, trace, the counters or the backend's records.
int g_built = 0;
int g_destroyed = 0;
// Starts at -1 so that a close handler that never ran cannot pass for one that saw zero
// destructions.
int g_destroyedAfterClose = -1;  // g_destroyed as the close handler saw it right after Close

// Each button's handler ends in a different way: quit leaves through fw::Quit, close closes its
// own window and goes on, nil fails on a missing control. The label's two handlers return
// normally, one false and one true.
class Probe : public fw::Window {
 public:
  // The exception texts compared below contain this name, and the tests look the window up by the
  // same string.
  Probe() : fw::Window("Probe.Probe") { ++g_built; }
  ~Probe() override { ++g_destroyed; }
  std::vector<std::string> trace;

 protected:
  // The tests rely on these values: Visible false gives the "built hidden" check, and Width 300
  // and Title are read back after other properties have changed.
  void Layout() override { apply({{"Width", 300}, {"Height", 200}, {"Visible", false}, {"Title", "Probe"}}); }
  // The label has to stay the first control created, because a test reaches it as controls()[0].
  void CreateControls() override {
    auto& label = New<fw::StaticText>("label");
    label.apply({{"Left", 10}, {"Top", 20}, {"Text", "Hello"}, {"TextColor", fw::Color(0x000000)}});
    label.bind(fw::event::MouseMove, "label_MouseMove", [this](fw::Control&, const fw::EventArgs& a) {
      trace.push_back("move " + std::to_string(a.x) + "," + std::to_string(a.y));
      return false;
    });
    // The true returned here is what fw::headless::MouseDown hands back to the test, which expects
    // it.
    label.bind(fw::event::MouseDown, "label_MouseDown", [this](fw::Control&, const fw::EventArgs&) {
      trace.push_back("down");
      return true;
    });
    auto& quit = New<fw::PushButton>("quit");
    quit.bind(fw::event::Action, "quit_Action", [this](fw::Control&, const fw::EventArgs&) {
      trace.push_back("before quit");
      // Control leaves the handler from inside this call, so the expected trace is "before quit"
      // alone.
      fw::Quit(0);
      trace.push_back("after quit");  // must never run
      return false;
    });
    auto& close = New<fw::PushButton>("close");
    close.bind(fw::event::Action, "close_Action", [this](fw::Control& me, const fw::EventArgs&) {
      Close();
      // Sampled while the handler is still running; a 1 here would mean that Close destroyed the
      // window at once, with the handler still using its members.
      g_destroyedAfterClose = g_destroyed;
      // The window is closed but still alive: the handler goes on.
      trace.push_back("after close " + me.Name());
      return false;
    });
    auto& nil = New<fw::PushButton>("nil");
    nil.bind(fw::event::Action, "nil_Action", [this](fw::Control&, const fw::EventArgs&) {
      // The missing control ends the handler with a NilObjectException, so the entry below is not
      // written and trace stays empty.
      control<fw::StaticText>("no such control").setText("x");
      trace.push_back("after nil");
      return false;
    });
  }
};

// Builds the window on the first call and returns the same one until it is closed; the call after
// that builds a new one.
Probe& ProbeInstance() { return fw::ImplicitInstance<Probe>("Probe.Probe"); }

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = &fw::headless::InstallHeadless();
    // The counters are globals that outlive a test, so counts left by an earlier one would upset
    // exact checks such as g_built == 1.
    g_built = g_destroyed = 0;
    g_destroyedAfterClose = -1;
  }
  void TearDown() override { fw::Runtime::shutdown(); }
  // Set anew by SetUp and never deleted here; it refers to the backend that InstallHeadless
  // returned.
  HeadlessBackend* backend = nullptr;
};

TEST_F(FrameworkTest, AccessorReturnsTheSameWindowUntilClosedThenAFreshOne) {
  Probe& first = ProbeInstance();
  EXPECT_EQ(&first, &ProbeInstance());
  EXPECT_EQ(g_built, 1);
  EXPECT_FALSE(first.Visible()) << "built hidden";

  // Moves the old window away from its design colour, so that a reused window would show 0x0000FF
  // where the test expects 0x000000.
  first.controls()[0]->set("TextColor", fw::Color(0x0000FF));
  first.Close();
  EXPECT_EQ(fw::GetImplicitWindow("Probe.Probe"), nullptr) << "Close drops the instance at once";
  Probe& second = ProbeInstance();
  EXPECT_EQ(g_built, 2);
  EXPECT_TRUE(second.control<fw::StaticText>("label").TextColor() == fw::Color(0x000000))
      << "a fresh window has its design-time values";
}

TEST_F(FrameworkTest, CloseInsideAHandlerDestroysTheWindowOnlyAfterTheHandler) {
  Probe& p = ProbeInstance();
  auto& button = p.control<fw::PushButton>("close");
  // The window is destroyed by the time this returns, so neither p nor button may be used below.
  // The handler saw a count of 0 and the test reads 1, which places the destruction between the
  // two.
  fw::headless::Action(button);
  EXPECT_EQ(g_destroyedAfterClose, 0) << "destroyed inside the handler, under its feet";
  EXPECT_EQ(g_destroyed, 1);
  // The handler's last step ran on the closed window: recorded before destruction.
  EXPECT_EQ(fw::GetImplicitWindow("Probe.Probe"), nullptr);
}

// A second control under a taken name would receive the first one's later steps and stay
// empty itself; the window refuses it, naming both.
TEST_F(FrameworkTest, ASecondControlUnderATakenNameIsRefused) {
  Probe& p = ProbeInstance();
  // Taken before the attempt, so that a control added and then refused would show as a changed
  // count.
  const auto before = p.controls().size();
  try {
    p.New<fw::StaticText>("label");
    // FAIL returns from the test at once, so an accepted duplicate does not run on into the checks
    // below.
    FAIL() << "the duplicate was accepted";
  } catch (const fw::DuplicateControlName& e) {
    EXPECT_STREQ(e.what(), "window Probe.Probe already has a control named label");
  }
  EXPECT_EQ(p.controls().size(), before);
  EXPECT_EQ(p.control<fw::StaticText>("label").Text(), "Hello") << "the first control is untouched";
  p.New<fw::StaticText>("label2");  // a new name is still welcome
  EXPECT_EQ(p.controls().size(), before + 1);
}

// A name the window or control does not hold would be stored and never read: a misspelt
// table entry raises at once, naming the window, the control and the property, and changes
// nothing (not even the list's other entries). Each kind holds its own names: a line has no
// text, a timer no place.
TEST_F(FrameworkTest, ANameItsKindDoesNotHoldIsRefusedNamingWindowControlAndProperty) {
  // A case picks the object to change through holder, makes the refused call through set, and
  // gives the exact exception text expected from it.
  struct Case {
    const char* what;
    std::function<fw::PropertyHolder&(Probe&)> holder;
    std::function<void(fw::PropertyHolder&)> set;
    const char* name;
    const char* message;
  };
  const auto label = [](Probe& p) -> fw::PropertyHolder& { return p.control<fw::StaticText>("label"); };
  const std::vector<Case> cases{
      {"a misspelt entry of a control's list", label,
       [](fw::PropertyHolder& h) {
         // Bold is a name the label does hold and it comes first, so a list applied entry by entry
         // would leave it set when Italik raises. Comparing the properties before and after
         // catches that.
         h.apply({{"Bold", true}, {"Italik", false}});
       },
       "Italik", "window Probe.Probe, control label (StaticText) has no property named Italik"},
      {"another kind's property",
       [](Probe& p) -> fw::PropertyHolder& { return p.control<fw::PushButton>("quit"); },
       [](fw::PropertyHolder& h) { h.set("Text", std::string("x")); }, "Text",
       "window Probe.Probe, control quit (PushButton) has no property named Text"},
      {"a line's text", [](Probe& p) -> fw::PropertyHolder& { return p.New<fw::Line>("rule"); },
       [](fw::PropertyHolder& h) { h.set("Text", std::string("x")); }, "Text",
       "window Probe.Probe, control rule (Line) has no property named Text"},
      {"a timer's place", [](Probe& p) -> fw::PropertyHolder& { return p.New<fw::Timer>("clock"); },
       [](fw::PropertyHolder& h) { h.set("Left", 3); }, "Left",
       "window Probe.Probe, control clock (Timer) has no property named Left"},
      {"a misspelt entry of a window's list", [](Probe& p) -> fw::PropertyHolder& { return p; },
       [](fw::PropertyHolder& h) {
         h.apply({{"Title", std::string("T")}, {"Resizable", false}});
       },
       "Resizable", "window Probe.Probe has no property named Resizable"},
      {"a change from the peer", [](Probe& p) -> fw::PropertyHolder& { return p; },
       [](fw::PropertyHolder& h) { h.setQuietly("left", 4); }, "left",
       "window Probe.Probe has no property named left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe& p = ProbeInstance();
    // Two cases create their control (rule, clock) in this call, so it has to come before the
    // properties are copied for the comparison.
    fw::PropertyHolder& holder = c.holder(p);
    const auto before = holder.properties();
    try {
      c.set(holder);
      FAIL() << "the name was accepted";
    } catch (const fw::UnknownPropertyName& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(holder.properties(), before);
    EXPECT_FALSE(holder.holds(c.name));
    // Closing makes the next case start from a newly built Probe, so a control added by one case
    // does not carry over into the next.
    fw::Runtime::get().guard([&] { p.Close(); });
  }
}

TEST_F(FrameworkTest, PropertiesReadBackExactlyWhatWasSet) {
  Probe& p = ProbeInstance();
  auto& label = p.control<fw::StaticText>("label");
  EXPECT_EQ(label.Left(), 10);
  EXPECT_EQ(label.Text(), "Hello");
  label.setTextColor(fw::Color(0xFF0000));
  EXPECT_TRUE(label.TextColor() == fw::Color(0xFF0000));
  label.setTextSize(11);
  // The size is given as the integer 11 and read back as the floating-point 11.0.
  EXPECT_EQ(label.TextSize(), 11.0);
  p.setLeft(-5);
  EXPECT_EQ(p.Left(), -5);
  // Stands for a move that comes from the window's peer: Left and Top follow it, replacing the -5
  // set above, while the width and title keep their design values.
  p.peerMoved(40, 50);
  EXPECT_EQ(p.Left(), 40);
  EXPECT_EQ(p.Top(), 50);
  EXPECT_EQ(p.Width(), 300);
  EXPECT_EQ(p.Title(), "Probe");
}

TEST_F(FrameworkTest, EventsReachOnlyTheirNamedHandlers) {
  Probe& p = ProbeInstance();
  auto& label = p.control<fw::StaticText>("label");
  ASSERT_EQ(label.bindings().size(), 2u);
  EXPECT_EQ(label.bindings()[0].handler, "label_MouseMove");
  // The C++ handlers all return bool, but the recorded signature names a Boolean result for
  // MouseDown and none for MouseMove or Action.
  EXPECT_EQ(label.bindings()[0].signature, "( Int32, Int32 )");
  EXPECT_EQ(label.bindings()[1].signature, "( Int32, Int32 ) as Boolean");
  EXPECT_EQ(p.control<fw::PushButton>("quit").bindings()[0].signature, "(  )");

  fw::headless::MouseMove(label, 3, 4);
  EXPECT_TRUE(fw::headless::MouseDown(label));
  fw::headless::MouseExit(label);  // not bound: nothing runs
  EXPECT_EQ(p.trace, (std::vector<std::string>{"move 3,4", "down"}));
}

TEST_F(FrameworkTest, QuitEndsTheHandlerAndEveryLaterEvent) {
  Probe& p = ProbeInstance();
  fw::headless::Action(p.control<fw::PushButton>("quit"));
  EXPECT_EQ(backend->quitCode, 0);
  // A label with a bound handler and the timers are both tried after Quit; trace must not grow
  // through either.
  fw::headless::MouseMove(p.control<fw::StaticText>("label"));
  backend->tickTimers();
  EXPECT_EQ(p.trace, (std::vector<std::string>{"before quit"}));
  // Quit has already been asked for, so run is expected to return its code, 0.
  EXPECT_EQ(fw::Runtime::get().run(), 0);
}

TEST_F(FrameworkTest, NilObjectInAHandlerEndsInOneReportAndAFailedRun) {
  Probe& p = ProbeInstance();
  fw::headless::Action(p.control<fw::PushButton>("nil"));
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(backend->unhandled.size(), 1u);
  EXPECT_NE(backend->unhandled[0].find("NilObjectException"), std::string::npos);
  EXPECT_EQ(backend->quitCode, fw::kUnhandledExceptionStatus);
  EXPECT_TRUE(p.trace.empty());
  fw::headless::Action(p.control<fw::PushButton>("nil"));
  EXPECT_EQ(backend->unhandled.size(), 1u) << "no event after the report";
}

TEST_F(FrameworkTest, ScreenAndServicesGoToTheBackend) {
  // A size chosen by the test shows that Screen(0) asks the backend; index 1 has no screen behind
  // it and raises.
  backend->screenSize = {1366, 768};
  EXPECT_EQ(fw::Screen(0).Width(), 1366);
  EXPECT_THROW(fw::Screen(1), fw::NilObjectException);
  fw::Beep();
  fw::MsgBox("ciao");
  fw::ShowURL("http://www.kelvora.example");
  EXPECT_EQ(backend->log,
            (std::vector<std::string>{"beep", "msgbox:ciao", "url:http://www.kelvora.example"}));
}

TEST(FolderItemTest, TheApplicationFolderIsTheOneThatHoldsTheBundle) {
  struct Case {
    const char* exe;
    const char* folder;
    const char* resources;
  };
  // In the first case the program sits in KelvoraPlayer.app/Contents/MacOS, so the application
  // folder is the one above the bundle, /d. In the second there is no bundle and the folder is the
  // program's own, /opt/k. The resources are in both cases the Resources folder beside the one
  // that holds the executable, hence /opt/Resources.
  const Case cases[] = {
      {"/d/KelvoraPlayer.app/Contents/MacOS/KelvoraPlayer", "/d", "/d/KelvoraPlayer.app/Contents/Resources"},
      {"/opt/k/KelvoraPlayer", "/opt/k", "/opt/Resources"},
  };
  for (const auto& c : cases) {
    auto& backend = fw::headless::InstallHeadless();
    backend.executable = c.exe;
    EXPECT_EQ(fw::GetFolderItem().path(), c.folder) << c.exe;
    EXPECT_EQ(fw::ApplicationBundleResources().path(), c.resources) << c.exe;
    fw::Runtime::shutdown();
  }
}

TEST(FolderItemTest, ChildOfAMissingFolderIsAnItemThatDoesNotExist) {
  fw::headless::InstallHeadless();
  const auto dir = std::filesystem::temp_directory_path() / "kfw_folder_test";
  std::filesystem::create_directories(dir);
  // This file exists but holds plain text, so the null expected for it comes from its content, not
  // from a missing file as with none.jpg.
  std::ofstream(dir / "bad.jpg") << "not a picture";
  // Stepping through the absent VIDEO folder must not raise; the result is an ordinary item whose
  // Exists is false and which opens as null.
  fw::FolderItem missing = fw::FolderItem(dir).Child("VIDEO").Child("0101.mov");
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.OpenAsMovie(), nullptr);
  EXPECT_EQ(fw::FolderItem(dir).Child("none.jpg").OpenAsPicture(), nullptr);
  EXPECT_EQ(fw::FolderItem(dir).Child("bad.jpg").OpenAsPicture(), nullptr);
  EXPECT_THROW(fw::FolderItem("/").Parent(), fw::NilObjectException);
  std::filesystem::remove_all(dir);
  fw::Runtime::shutdown();
}

TEST(FileTypeTest, RegistersOnceOnConversionAndWithdrawsOnChangeAndDestruction) {
  auto& backend = fw::headless::InstallHeadless();
  {
    // Lives in an inner block so that its destructor runs before the last checks and before the
    // runtime shuts down.
    fw::FileType type;
    type.setName("video/quicktime");
    type.setExtensions(".moov;.mov;.qt;.mqv");
    type.setMacType("MooV");
    type.setMacCreator("TVOD");
    EXPECT_EQ(type.toString(), "video/quicktime");
    EXPECT_EQ(type.toString(), "video/quicktime");
    ASSERT_EQ(backend.fileTypeCalls.size(), 1u);
    EXPECT_EQ(backend.fileTypeCalls[0].macCreator, "TVOD");
    EXPECT_EQ(fw::RegisteredFileTypes().size(), 1u);
    // A change to a registered type withdraws it, which is the first withdrawal. The conversion
    // below registers it again, so the destructor has something to withdraw and the total comes to
    // 2.
    type.setMacType("MooV2");
    EXPECT_EQ(fw::RegisteredFileTypes().size(), 0u);
    type.toString();
  }
  EXPECT_EQ(fw::RegisteredFileTypes().size(), 0u);
  EXPECT_EQ(backend.fileTypeWithdrawals, 2);
  fw::Runtime::shutdown();
}

}  // namespace

namespace {

TEST(PropertyListTest, WithChangesReplacesInPlaceAndAppendsTheRest) {
  const fw::PropertyList base{{"Placement", 0}, {"Width", 1000}, {"Title", std::string("T")}};
  // Width and Placement are in the base list and keep their places there whatever the order of the
  // changes; Extra is new and goes to the end.
  const fw::PropertyList changed = fw::WithChanges(base, {{"Width", 502}, {"Extra", true}, {"Placement", 1}});
  const fw::PropertyList expected{
      {"Placement", 1}, {"Width", 502}, {"Title", std::string("T")}, {"Extra", true}};
  EXPECT_EQ(changed, expected);
}

}  // namespace
