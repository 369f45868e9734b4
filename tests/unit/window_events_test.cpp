// Window events of the program's own windows: the player window alone binds one, its
// Resizing event, to a handler that changes nothing; no other window binds any.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "framework/Control.h"
#include "pages/Pages.h"
#include "shell/Credit.h"
#include "shell/Video.h"

namespace {

using kelvora::test::DiscFixture;

class WindowEventsTest : public DiscFixture {};

TEST_F(WindowEventsTest, OnlyThePlayerWindowBindsAWindowEventItsEmptyResizing) {
  StartProgram();
  auto& player = kelvora::VideoInstance();
  ASSERT_EQ(player.eventBindings().size(), 1u);
  EXPECT_EQ(player.eventBindings()[0].event, "Resizing");
  EXPECT_EQ(player.eventBindings()[0].handler, "Event_Resizing");

  const auto caption = player.control<fw::StaticText>("DescrizioneLezione").Text();
  fw::headless::WindowEvent(player, "Resizing");
  EXPECT_EQ(player.Width(), 1000);
  EXPECT_EQ(player.control<fw::StaticText>("DescrizioneLezione").Text(), caption);
  EXPECT_FALSE(Backend().quitCode.has_value()) << "the program goes on";

  EXPECT_TRUE(kelvora::MenuInstance().eventBindings().empty());
  EXPECT_TRUE(kelvora::Menu1Instance().eventBindings().empty());
  EXPECT_TRUE(kelvora::CreditInstance().eventBindings().empty());
}

}  // namespace
