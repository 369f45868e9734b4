// The course's catalogue (tools/lesson_codes.txt) and the page tables name the same
// chapters and lessons with the same texts: the demo generator makes a movie for each of its
// codes, and a code that a page plays but the disc lacks would end the program with
// "Video mancante!". A misspelt heading or a wrong running time on a page fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "pages/PageTable.h"
#include "tests/unit/Catalogue.h"
#include "tests/unit/PageTables.h"

namespace kelvora {
namespace {

using test::CatalogueLine;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<std::string> PlayedCodes(const PageTable& page) {
  std::vector<std::string> codes;
  for (const auto& row : page.rows)
    if (row.click == Click::Lesson) codes.push_back(row.code);
  std::sort(codes.begin(), codes.end());
  return codes;
}

// Chapters 1 to 25 and the closing group, each heading once and in order; in each chapter
// its lessons numbered from 01 without a gap, each code the chapter's two digits and the
// lesson's; each text the number, a blank, the title, and its running time in parentheses
// (minutes without a leading zero, two-digit seconds; one stored text has two blanks before it).
TEST(CatalogueTest, ListsEachChapterOnceWithItsLessonsNumberedInOrder) {
  const auto catalogue = test::ReadCatalogue();
  const std::regex lessonText(R"(\d\d \S.*\S {1,2}\([1-9]?\d:[0-5]\d\))");
  const std::regex headingText(R"(Cap\. [1-9]\d? - \S.*\S)");
  int chapter = 0, lesson = 0, headings = 0, lessons = 0;
  std::set<std::string> titles;
  for (const CatalogueLine& line : catalogue) {
    SCOPED_TRACE(line.code + " \"" + line.text + "\"");
    if (line.heading()) {
      ++chapter;
      ++headings;
      lesson = 0;
      if (chapter == 26)
        EXPECT_EQ(line.text, "CONCLUSIONI");
      else
        EXPECT_TRUE(std::regex_match(line.text, headingText));
      EXPECT_EQ(line.text.rfind("Cap. " + std::to_string(chapter) + " - ", 0) == 0, chapter != 26);
      EXPECT_TRUE(titles.insert(line.text).second) << "a heading twice";
      continue;
    }
    ++lesson;
    ++lessons;
    ASSERT_GT(chapter, 0) << "a lesson before the first heading";
    EXPECT_EQ(line.code, TwoDigits(chapter) + TwoDigits(lesson));
    EXPECT_EQ(line.text.substr(0, 2), line.code.substr(2)) << "the text opens with the lesson's number";
    EXPECT_TRUE(std::regex_match(line.text, lessonText));
  }
  EXPECT_EQ(headings, 26);
  EXPECT_EQ(lessons, 161);
}

// The five pages read in order, each down its left column and then its right one, list the
// catalogue line by line: every heading and every lesson text exactly (blanks, accents and
// running time included), every lesson with its code. A chapter that runs on into the next
// column or page has no second heading.
TEST(CatalogueTest, ThePagesListTheCatalogueInReadingOrderWithItsExactTexts) {
  std::vector<CatalogueLine> pages;
  std::vector<std::string> where;
  for (const test::PageCase& page : test::PageCases()) {
    for (const ControlRow* item : test::FillOrder(page.table())) {
      pages.push_back({test::IsHeading(*item) ? "" : item->code, item->text});
      where.push_back("page " + std::to_string(page.number) + " " + item->name);
    }
  }
  const auto catalogue = test::ReadCatalogue();
  ASSERT_EQ(catalogue.size(), 187u);
  ASSERT_EQ(pages.size(), catalogue.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(where[i]);
    EXPECT_EQ(pages[i].code, catalogue[i].code);
    EXPECT_EQ(pages[i].text, catalogue[i].text);
  }
}

TEST(CatalogueTest, PageOnePlaysTheFirstLessonsOfTheDiscInOrder) {
  const auto disc = test::CatalogueCodes();
  ASSERT_EQ(disc.size(), 161u);
  const auto page = PlayedCodes(Page1Table());
  ASSERT_EQ(page.size(), 37u);
  EXPECT_TRUE(std::equal(page.begin(), page.end(), disc.begin()))
      << "page 1 plays " << page.front() << ".." << page.back() << ", the disc starts " << disc.front();
}

}  // namespace
}  // namespace kelvora
