// The rules every page table keeps, checked over the five tables the program builds from, so
// a mistyped row fails here whichever page it is on: unique names, distinct TabIndex values,
// the lesson grid and its columns, binding orders that match the clicks, lesson codes from
// their chapters, the demo course's codes, and every lesson label played for real.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/headless/HeadlessBackend.h"
#include "pages/PageTable.h"
#include "pages/Pages.h"
#include "shell/Module1.h"
#include "shell/Video.h"
#include "tests/unit/Catalogue.h"
#include "tests/unit/PageTables.h"
#include "tests/unit/TestSupport.h"

namespace kelvora {
namespace {

using test::PageCase;
using test::PageCases;

class PageTableTest : public ::testing::TestWithParam<PageCase> {
 protected:
  static const PageTable& Page() { return GetParam().table(); }
};

TEST_P(PageTableTest, NamesAreUniqueInTheWindow) {
  std::set<std::string> names;
  for (const ControlRow& row : Page().rows) EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

TEST_P(PageTableTest, TabIndexValuesAreDistinct) {
  std::map<std::int32_t, std::string> owners;
  for (const ControlRow& row : Page().rows) {
    if (!row.tabIndex) continue;  // lines have none
    const auto [it, fresh] = owners.emplace(*row.tabIndex, row.name);
    EXPECT_TRUE(fresh) << "TabIndex " << *row.tabIndex << " of " << row.name << " and " << it->second;
  }
}

// The lesson area's tab order follows its creation order, with gaps, on every page: a value
// typed on the wrong row breaks the rise.
TEST_P(PageTableTest, LessonAreaTabIndexRisesWithCreationOrder) {
  const ControlRow* previous = nullptr;
  for (const ControlRow& row : Page().rows) {
    if (!test::InLessonArea(row)) continue;
    if (previous != nullptr) {
      EXPECT_GT(row.tabIndex.value_or(-1), previous->tabIndex.value_or(-1))
          << row.name << " after " << previous->name;
    }
    previous = &row;
  }
}

// Each column fills its grid rows 44 + 26 × k once each from k = 0 down, and its items end
// before the rule (left column) or the window's edge (right column).
TEST_P(PageTableTest, LessonAreaFillsItsGridInsideItsColumns) {
  std::map<bool, std::set<int>> rows;  // left column? -> k
  for (const ControlRow* item : test::FillOrder(Page())) {
    SCOPED_TRACE(item->name + " \"" + item->text + "\"");
    const bool left = test::InLeftColumn(*item);
    EXPECT_TRUE(left || item->left == design::kRightColumn) << "Left " << item->left;
    EXPECT_LE(item->left + item->width, left ? 701 : 994);
    EXPECT_EQ(item->height, test::IsLesson(*item) ? 14 : 20);
    ASSERT_GE(item->top, 44);
    ASSERT_EQ((item->top - 44) % 26, 0) << "Top " << item->top;
    EXPECT_TRUE(rows[left].insert((item->top - 44) / 26).second) << "a second item on Top " << item->top;
  }
  const auto firstRows = [](int n) {
    std::set<int> ks;
    for (int k = 0; k < n; ++k) ks.insert(k);
    return ks;
  };
  EXPECT_EQ(rows[true], firstRows(GetParam().leftRows));
  EXPECT_EQ(rows[false], firstRows(GetParam().rightRows));
}

// Below the right column: the caption at 620 and the page numbers at 621, 7 pixels lower on
// page 5; the page links show the other four pages in ascending order.
TEST_P(PageTableTest, PageRowStandsBelowTheGridAndLinksTheOtherPages) {
  const int shift = GetParam().number == 5 ? 7 : 0;
  std::vector<std::int32_t> targets;
  int numbers = 0;
  for (const ControlRow& row : Page().rows) {
    SCOPED_TRACE(row.name);
    if (row.name == "titolo_CAP1111") {
      EXPECT_EQ(row.top, 620 + shift);
    }
    if (row.name == "titolo_CAP112112") {
      EXPECT_EQ(row.text, std::to_string(GetParam().number));
      EXPECT_EQ(row.top, 621 + shift);
      ++numbers;
    }
    if (row.click != Click::PageLink) continue;
    EXPECT_EQ(row.top, 621 + shift);
    EXPECT_EQ(row.text, std::to_string(row.target + 1));
    targets.push_back(row.target);
  }
  std::vector<std::int32_t> others;
  for (int index = 0; index < 5; ++index)
    if (index != Page().indice_pagina) others.push_back(index);
  EXPECT_EQ(Page().indice_pagina, GetParam().number - 1);
  EXPECT_EQ(targets, others);
  EXPECT_EQ(numbers, 1);
}

// What a click does decides the order its row binds: lessons and page links MouseMove first,
// the exit button its Action, a row without a click nothing.
TEST_P(PageTableTest, BindingOrderAgreesWithTheClick) {
  for (const ControlRow& row : Page().rows) {
    SCOPED_TRACE(row.name);
    switch (row.click) {
      case Click::None:
        EXPECT_EQ(row.events, EventOrder::None);
        break;
      case Click::Quit:
        EXPECT_EQ(row.events, EventOrder::Action);
        break;
      case Click::Lesson:
      case Click::PageLink:
        EXPECT_EQ(row.events, EventOrder::MoveExitDown);
        break;
      case Click::Url:
      case Click::Credits:
      case Click::ExploreDisc:
        EXPECT_TRUE(row.events == EventOrder::MoveExitDown || row.events == EventOrder::DownMoveExit);
        break;
    }
    if (row.click == Click::Lesson) {
      EXPECT_FALSE(row.code.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPages, PageTableTest, ::testing::ValuesIn(PageCases()));

// Across the pages in fill order: a lesson's code is the chapter of the nearest heading
// before it (on an earlier column or page when the chapter runs on) and the two digits its
// text opens with; a heading stands just before its chapter's lesson 01; codes rise.
TEST(PageTablesTest, LessonCodesFollowTheirChaptersAcrossThePages) {
  std::string chapter, previousCode;
  bool afterHeading = false;
  for (const PageCase& page : PageCases()) {
    for (const ControlRow* item : test::FillOrder(page.table())) {
      SCOPED_TRACE("page " + std::to_string(page.number) + " " + item->name + " \"" + item->text + "\"");
      if (test::IsHeading(*item)) {
        const std::string next = test::HeadingChapter(*item, chapter);
        EXPECT_GT(next, chapter) << "a chapter's heading comes once, before its lessons";
        EXPECT_FALSE(afterHeading) << "a heading with no lesson";
        chapter = next;
        afterHeading = true;
        continue;
      }
      ASSERT_FALSE(chapter.empty()) << "a lesson before any heading";
      ASSERT_GE(item->text.size(), 3u);
      EXPECT_EQ(item->text[2], ' ');
      EXPECT_EQ(item->code, chapter + item->text.substr(0, 2));
      EXPECT_EQ(afterHeading, item->text.rfind("01 ", 0) == 0) << "a heading takes the row before lesson 01";
      EXPECT_GT(item->code, previousCode);
      previousCode = item->code;
      afterHeading = false;
    }
  }
}

// A code a page plays that the disc lacks ends the program; one the disc has that no page
// plays is a lesson nobody can choose.
TEST(PageTablesTest, TheLessonCodesAreTheDemoCoursesCodesEachOnce) {
  std::vector<std::string> tables;
  for (const PageCase& page : PageCases())
    for (const ControlRow& row : page.table().rows)
      if (test::IsLesson(row)) tables.push_back(row.code);
  std::vector<std::string> generator = test::CatalogueCodes();
  ASSERT_EQ(generator.size(), 161u);
  std::sort(tables.begin(), tables.end());
  std::sort(generator.begin(), generator.end());
  EXPECT_EQ(std::adjacent_find(tables.begin(), tables.end()), tables.end()) << "a code played twice";
  EXPECT_EQ(tables, generator);
}

// ---- the pages as the program builds and the user clicks them ---------------------------

class BuiltPageTest : public test::DiscFixture, public ::testing::WithParamInterface<PageCase> {
 protected:
  static const PageTable& Page() { return GetParam().table(); }
  fw::Window& Window() { return PageByIndex(Page().indice_pagina); }
};

// The window holds the table's rows in creation order, each bound to its row's events in
// the row's order, under handler names from the control and the event.
TEST_P(BuiltPageTest, EveryRowIsBuiltInOrderWithItsBindings) {
  StartProgram();
  const auto& controls = Window().controls();
  ASSERT_EQ(controls.size(), Page().rows.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlRow& row = Page().rows[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(controls[i]->Name(), row.name);
    EXPECT_EQ(controls[i]->kind(), row.kind);
    std::vector<std::string> events, handlers, want;
    for (const auto& b : controls[i]->bindings()) {
      events.push_back(b.event);
      handlers.push_back(b.handler);
    }
    EXPECT_EQ(events, EventsOf(row.events));
    for (const auto& e : EventsOf(row.events)) want.push_back(row.name + "_" + e);
    EXPECT_EQ(handlers, want);
  }
}

// From page 1 (and its page link to the page), every lesson label clicked plays its own code
// under its own text, stores the page's index, and is still marked when the back button
// shows the page again.
TEST_P(BuiltPageTest, EveryLessonLabelPlaysItsOwnCodeAndStaysMarkedAfterBack) {
  std::vector<const ControlRow*> lessons;
  for (const ControlRow& row : Page().rows)
    if (test::IsLesson(row)) {
      lessons.push_back(&row);
      AddMovie(row.code);
    }
  StartProgram();
  fw::headless::Action(VideoInstance().control<fw::PushButton>("BtnRitornoMenu"));
  if (Page().indice_pagina != 0)
    fw::headless::MouseDown(
        MenuInstance().control<fw::StaticText>(design::PageLinkName(Page().indice_pagina)));
  ASSERT_EQ(VisibleWindowNames(), std::vector<std::string>{GetParam().instanceName});

  for (const ControlRow* row : lessons) {
    SCOPED_TRACE(row->name + " " + row->code);
    auto& label = Window().control<fw::StaticText>(row->name);
    EXPECT_FALSE(fw::headless::MouseDown(label));
    EXPECT_EQ(VisibleWindowNames(), std::vector<std::string>{"Video.Video"});
    auto& player = VideoInstance().control<fw::MoviePlayer>("MoviePlayer1");
    EXPECT_EQ(fw::headless::HeadlessBackend::movie(player).file, MovieFile(row->code));
    EXPECT_EQ(VideoInstance().control<fw::StaticText>("DescrizioneLezione").Text(),
              "Lezione " + row->code.substr(0, 2) + row->text);
    EXPECT_EQ(Module1::pagina_attiva, Page().indice_pagina);
    fw::headless::Action(VideoInstance().control<fw::PushButton>("BtnRitornoMenu"));
    ASSERT_EQ(VisibleWindowNames(), std::vector<std::string>{GetParam().instanceName});
  }
  for (const ControlRow* row : lessons) {
    SCOPED_TRACE(row->name);
    auto& label = Window().control<fw::StaticText>(row->name);
    EXPECT_EQ(label.TextColor(), kLinkColor);
    EXPECT_EQ(label.HelpTag(), kVisitedHelpTag);
  }
  EXPECT_FALSE(Backend().quitCode.has_value());
  EXPECT_EQ(Backend().beeps, 0);
  EXPECT_TRUE(Backend().unhandled.empty());
}

INSTANTIATE_TEST_SUITE_P(AllPages, BuiltPageTest, ::testing::ValuesIn(PageCases()));

}  // namespace
}  // namespace kelvora
