// Bundle pictures (read once, retried while missing, the teacher's only with the credits
// window) and the credits window (design, texts, closing and reopening).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/BundlePictures.h"
#include "framework/Control.h"
#include "framework/Runtime.h"
#include "kelvora/Settings.h"
#include "pages/Pages.h"
#include "shell/Credit.h"

namespace {

using fw::headless::HeadlessBackend;
using kelvora::test::DiscFixture;
using kelvora::test::IsMarked;
using kelvora::test::Mark;

// Splits a text at its CR line breaks. An empty text gives no lines at all, and a \n would stay
// inside its line, which is why the texts test looks for it separately.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line, '\r')) lines.push_back(line);
  // getline reports no piece after a closing separator, so the empty last line is added here:
  // "a\r" gives "a" from the loop and "" from this step, two lines in all.
  if (!text.empty() && text.back() == '\r') lines.push_back("");
  return lines;
}

// Numbers count from 1, as a reader counts lines, while the vector itself is indexed from 0: an
// empty lines[3] is reported as 4.
std::vector<int> EmptyLines(const std::vector<std::string>& lines) {
  std::vector<int> empty;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].empty()) empty.push_back(int(i) + 1);
  return empty;
}

// ---- bundle pictures ------------------------------------------------------------------

class BundlePicturesTest : public DiscFixture {};

// Start-up builds page 1 more than once, so a count of 1 shows that later builds take the picture
// from the cache. The teacher's count stays 0 because start-up doesn't build the credits window.
TEST_F(BundlePicturesTest, StartUpReadsEachPagePictureOnceAndNotTheTeacher) {
  StartProgram();
  ASSERT_FALSE(Backend().quitCode.has_value());
  EXPECT_EQ(PictureReads("DVDCOVER.JPG"), 1);
  EXPECT_EQ(PictureReads("logo_kelvora.jpg"), 1);
  EXPECT_EQ(PictureReads("logo_cvn.jpg"), 1);
  EXPECT_EQ(PictureReads("teacher.jpg"), 0);
}

TEST_F(BundlePicturesTest, EachPictureIsReadOnceAndShared) {
  using Accessor = fw::PicturePtr (*)();
  const struct {
    const char* file;
    Accessor get;
  } pictures[] = {{"DVDCOVER.JPG", kelvora::DVDCOVER},
                  {"logo_kelvora.jpg", kelvora::logo_kelvora},
                  {"logo_cvn.jpg", kelvora::logo_cvn},
                  {"teacher.jpg", kelvora::teacher}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.file);
    const fw::PicturePtr first = p.get();
    ASSERT_NE(first, nullptr);
    // Comparing the pointers, not the contents, shows that one picture is shared. Three calls in
    // all must leave the read count at 1.
    EXPECT_EQ(p.get(), first);
    EXPECT_EQ(p.get(), first);
    EXPECT_EQ(PictureReads(p.file), 1);
  }
  // Other files are never touched.
  EXPECT_EQ(Backend().pictureReads.size(), 4u);
}

// PictureReads counts failed attempts too, and the test relies on that: a miss isn't remembered,
// so each build of page 1 adds one to the count until the file appears. From then on the count
// stands still.
TEST_F(BundlePicturesTest, MissingPictureIsNilAndRetriedUntilItIsThere) {
  RemovePicture("logo_cvn.jpg");
  StartProgram();
  // Page 1 is built twice during start-up (and page 2 once): each build tries again.
  const int afterStart = PictureReads("logo_cvn.jpg");
  // A lower bound is enough here; the later checks count from the number actually seen, so they
  // don't depend on how often start-up builds the page.
  EXPECT_GE(afterStart, 2);
  EXPECT_EQ(PictureReads("DVDCOVER.JPG"), 1) << "the other pictures are unaffected";
  EXPECT_EQ(PictureReads("logo_kelvora.jpg"), 1);
  EXPECT_EQ(kelvora::MenuInstance().control<fw::ImageWell>("CVN_logo").Image(), nullptr);
  EXPECT_NE(kelvora::MenuInstance().control<fw::ImageWell>("DVD_cover").Image(), nullptr);

  // MenuInstance returns the open page if there is one, so the page must be closed first for the
  // next call to build a new one and look for the picture again.
  fw::Runtime::get().guard([] { kelvora::MenuInstance().Close(); });
  kelvora::MenuInstance();
  EXPECT_EQ(PictureReads("logo_cvn.jpg"), afterStart + 1);

  // Once the file is there, the next build loads it and keeps it.
  AddPicture("logo_cvn.jpg");
  fw::Runtime::get().guard([] { kelvora::MenuInstance().Close(); });
  const fw::PicturePtr loaded = kelvora::MenuInstance().control<fw::ImageWell>("CVN_logo").Image();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(kelvora::logo_cvn(), loaded);
  fw::Runtime::get().guard([] { kelvora::MenuInstance().Close(); });
  EXPECT_EQ(kelvora::MenuInstance().control<fw::ImageWell>("CVN_logo").Image(), loaded);
  // The two extra reads are the failed build after the first Close and the build that found the
  // file. The accessor call and the last rebuild add none.
  EXPECT_EQ(PictureReads("logo_cvn.jpg"), afterStart + 2);
}

// A file that is present but can't be read counts as missing: nil is not kept, so two calls make
// two reads.
TEST_F(BundlePicturesTest, UnreadablePictureIsNilAndRetried) {
  AddUnreadablePicture("DVDCOVER.JPG");
  EXPECT_EQ(kelvora::DVDCOVER(), nullptr);
  EXPECT_EQ(kelvora::DVDCOVER(), nullptr);
  EXPECT_EQ(PictureReads("DVDCOVER.JPG"), 2);
}

TEST_F(BundlePicturesTest, NoResourcesFolderGivesNil) {
  std::filesystem::remove_all(ResourcesDir());
  EXPECT_EQ(kelvora::teacher(), nullptr);
  EXPECT_EQ(kelvora::logo_kelvora(), nullptr);
}

// The picture is read, dropped from the cache and read again, hence 2. Without the reset the
// second call would leave the count at 1.
TEST_F(BundlePicturesTest, ResetEmptiesTheCaches) {
  ASSERT_NE(kelvora::teacher(), nullptr);
  kelvora::ResetBundlePictures();
  ASSERT_NE(kelvora::teacher(), nullptr);
  EXPECT_EQ(PictureReads("teacher.jpg"), 2);
}

// ---- credits window ---------------------------------------------------------------------

class CreditsWindowTest : public DiscFixture {};

TEST_F(CreditsWindowTest, CreditsWindowProperties) {
  auto& credit = kelvora::CreditInstance();
  EXPECT_TRUE(credit.Visible()) << "visible from the moment it is built";
  EXPECT_EQ(credit.Width(), 502);
  EXPECT_EQ(credit.Height(), 578);
  EXPECT_EQ(credit.Title(), std::string("Redazione ") + kelvora::settings::kImprintName);
  EXPECT_EQ(credit.getInt("Placement"), 1);
  EXPECT_TRUE(credit.getBool("CloseButton"));
  EXPECT_FALSE(credit.getBool("MinimizeButton", true));
  EXPECT_FALSE(credit.getBool("MaximizeButton", true));
  EXPECT_FALSE(credit.getBool("Resizeable", true));
  EXPECT_FALSE(credit.hasPosition()) << "it stands where the framework puts a new window";
}

TEST_F(CreditsWindowTest, CreditsControlsInCreationOrder) {
  auto& credit = kelvora::CreditInstance();
  const struct {
    const char* name;
    fw::ControlKind kind;
    int left, top, width, height, tabIndex;
  } expected[] = {
      {"StaticText1", fw::ControlKind::StaticText, 20, 25, 470, 262, 0},
      {"BevelButton1", fw::ControlKind::BevelButton, 350, 542, 132, 22, 1},
      {"StaticText2", fw::ControlKind::StaticText, 164, 324, 282, 206, 3},
      {"insegnante", fw::ControlKind::ImageWell, 29, 327, 119, 154, 4},
  };
  // The size is asserted first because the loop indexes controls() by position; a shorter list
  // would be read past its end.
  ASSERT_EQ(credit.controls().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    const fw::Control& c = *credit.controls()[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.Name(), e.name);
    EXPECT_EQ(c.kind(), e.kind);
    EXPECT_EQ(c.getInt("Left"), e.left);
    EXPECT_EQ(c.getInt("Top"), e.top);
    EXPECT_EQ(c.getInt("Width"), e.width);
    EXPECT_EQ(c.getInt("Height"), e.height);
    EXPECT_EQ(c.getInt("TabIndex"), e.tabIndex);
  }
  auto& button = credit.control<fw::BevelButton>("BevelButton1");
  EXPECT_EQ(button.Caption(), "Chiudi");
  EXPECT_EQ(button.TextColor(), fw::Color(0x000000));
  EXPECT_FALSE(button.getBool("AcceptFocus", true));
  ASSERT_EQ(button.bindings().size(), 1u);
  EXPECT_EQ(button.bindings()[0].event, "Action");
  EXPECT_EQ(button.bindings()[0].handler, "BevelButton1_Action");
  EXPECT_EQ(button.bindings()[0].signature, "(  )");
  for (const auto& c : credit.controls()) {
    if (c->Name() == "BevelButton1") continue;
    EXPECT_TRUE(c->bindings().empty()) << c->Name();
  }
}

TEST_F(CreditsWindowTest, CreditsTextsKeepTheirLinesAndEmptyLines) {
  auto& credit = kelvora::CreditInstance();
  auto& credits = credit.control<fw::StaticText>("StaticText1");
  auto& teacherText = credit.control<fw::StaticText>("StaticText2");
  EXPECT_EQ(credits.Text(), kelvora::settings::kCreditsText);
  EXPECT_EQ(teacherText.Text(), kelvora::settings::kTeacherText);

  const auto creditLines = Lines(credits.Text());
  ASSERT_EQ(creditLines.size(), 16u);
  EXPECT_EQ(EmptyLines(creditLines), (std::vector<int>{4, 7, 13, 15}));
  EXPECT_NE(creditLines[10].find(std::string(": ") + kelvora::settings::kContactMail), std::string::npos);
  EXPECT_EQ(creditLines[11], kelvora::settings::kWebHost);
  EXPECT_EQ(credits.Text().find('\n'), std::string::npos) << "CR is the line break";
  EXPECT_EQ(credits.TextAlign(), 1);
  EXPECT_TRUE(credits.Multiline());

  const auto teacherLines = Lines(teacherText.Text());
  ASSERT_EQ(teacherLines.size(), 12u);
  EXPECT_EQ(EmptyLines(teacherLines), (std::vector<int>{2, 4, 7, 10}));
  EXPECT_EQ(teacherText.TextAlign(), 0);
  EXPECT_TRUE(teacherText.Multiline());
}

TEST_F(CreditsWindowTest, SecondOpenBringsTheSameWindowToTheFront) {
  auto& first = kelvora::CreditInstance();
  first.Show();
  auto& second = kelvora::CreditInstance();
  EXPECT_EQ(&second, &first);
  second.Show();
  // Two Show calls give 2, so building the window, although it makes it visible, isn't counted as
  // a Show.
  EXPECT_EQ(HeadlessBackend::showCount(first), 2);
  EXPECT_EQ(PictureReads("teacher.jpg"), 1);
}

TEST_F(CreditsWindowTest, ChiudiAndTheCloseButtonCloseIt) {
  auto& first = kelvora::CreditInstance();
  // The mark sits on this one window object, so a window that no longer carries it must have been
  // built anew. Comparing addresses wouldn't prove that, since a freed address can be used again.
  Mark(first);
  fw::headless::Action(first.control<fw::BevelButton>("BevelButton1"));
  EXPECT_EQ(OpenInstance("Credit.Credit"), nullptr);

  auto& second = kelvora::CreditInstance();
  EXPECT_FALSE(IsMarked(second)) << "a fresh window after closing";
  EXPECT_TRUE(second.Visible());
  EXPECT_EQ(second.control<fw::StaticText>("StaticText1").Text(), kelvora::settings::kCreditsText);
  EXPECT_EQ(second.control<fw::ImageWell>("insegnante").Image(), kelvora::teacher());
  // Two windows have been built and the accessor called once, yet the file was read once: the
  // cache outlives the window.
  EXPECT_EQ(PictureReads("teacher.jpg"), 1);

  // The window's own close button: the framework closes it the same way.
  Mark(second);
  fw::Runtime::get().guard([&] { second.Close(); });
  EXPECT_EQ(OpenInstance("Credit.Credit"), nullptr);
  EXPECT_FALSE(IsMarked(kelvora::CreditInstance()));
}

TEST_F(CreditsWindowTest, CreditsWithoutTeacherPicture) {
  RemovePicture("teacher.jpg");
  auto& credit = kelvora::CreditInstance();
  EXPECT_EQ(credit.controls().size(), 4u);
  EXPECT_EQ(credit.control<fw::ImageWell>("insegnante").Image(), nullptr);
  EXPECT_FALSE(credit.control<fw::StaticText>("StaticText2").Text().empty());
  // Closing by the button makes the next call build a second window. A missing picture isn't
  // cached, so that makes one read per build.
  fw::headless::Action(credit.control<fw::BevelButton>("BevelButton1"));
  kelvora::CreditInstance();
  EXPECT_EQ(PictureReads("teacher.jpg"), 2) << "the next build tries again";
}

// The credits window joins the list beside the player and leaves it again on closing; neither step
// hides or closes the player. The single teacher read belongs to the credits window, as start-up
// makes none.
TEST_F(CreditsWindowTest, CreditsOpenAndCloseLeaveThePlayerAlone) {
  StartProgram();
  auto& credit = kelvora::CreditInstance();
  credit.Show();
  EXPECT_EQ(VisibleWindowNames(), (std::vector<std::string>{"Video.Video", "Credit.Credit"}));
  fw::headless::Action(credit.control<fw::BevelButton>("BevelButton1"));
  EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Video.Video"});
  EXPECT_EQ(PictureReads("teacher.jpg"), 1);
}

}  // namespace
