// The demo course generator and the page catalogues name the same lessons: a code that a
// page plays but the disc lacks would end the program with "Video mancante!".

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "pages/PageTable.h"

namespace {

std::vector<std::string> DiscCodes() {
  std::ifstream in(std::string(KELVORA_SOURCE_DIR) + "/tools/lesson_codes.txt");
  std::vector<std::string> codes;
  for (std::string code; in >> code;) codes.push_back(code);
  return codes;
}

std::vector<std::string> PlayedCodes(const kelvora::PageTable& page) {
  std::vector<std::string> codes;
  for (const auto& row : page.rows)
    if (row.click == kelvora::Click::Lesson) codes.push_back(row.code);
  std::sort(codes.begin(), codes.end());
  return codes;
}

TEST(CatalogueTest, PageOnePlaysTheFirstLessonsOfTheDiscInOrder) {
  const auto disc = DiscCodes();
  ASSERT_EQ(disc.size(), 161u);
  const auto page = PlayedCodes(kelvora::Page1Table());
  ASSERT_EQ(page.size(), 37u);
  EXPECT_TRUE(std::equal(page.begin(), page.end(), disc.begin()))
      << "page 1 plays " << page.front() << ".." << page.back() << ", the disc starts " << disc.front();
}

}  // namespace
