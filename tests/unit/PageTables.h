#pragma once
// The five page tables as the program builds from them, and the lesson area read from a
// table: which rows are lessons and headings, and their fill order.

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "pages/PageTable.h"

namespace kelvora::test {

struct PageCase {
  int number;  // 1 to 5
  const PageTable& (*table)();
  const char* instanceName;
  int leftRows, rightRows;  // lesson-area rows each column fills
};

inline void PrintTo(const PageCase& page, std::ostream* os) { *os << "page" << page.number; }

inline const std::vector<PageCase>& PageCases() {
  static const std::vector<PageCase> pages{{1, &Page1Table, "Menu.Menu", 23, 22},
                                           {2, &Page2Table, "Menu1.Menu1", 23, 22},
                                           {3, &Page3Table, "Menu2.Menu2", 23, 22},
                                           {4, &Page4Table, "Menu3.Menu3", 23, 22},
                                           {5, &Page5Table, "Menu4.Menu4", 7, 0}};
  return pages;
}

// A row's role follows from its events and its text, not from its name.
inline bool IsLesson(const ControlRow& row) { return row.click == Click::Lesson; }
inline bool IsHeading(const ControlRow& row) {
  return row.kind == fw::ControlKind::StaticText && row.events == EventOrder::None &&
         (row.text.rfind("Cap. ", 0) == 0 || row.text == "CONCLUSIONI");
}
inline bool InLessonArea(const ControlRow& row) { return IsLesson(row) || IsHeading(row); }
inline bool InLeftColumn(const ControlRow& row) { return row.left == design::kLeftColumn; }

// The lesson area in fill order: down the left column, then down the right one.
inline std::vector<const ControlRow*> FillOrder(const PageTable& page) {
  std::vector<const ControlRow*> items;
  for (const ControlRow& row : page.rows)
    if (InLessonArea(row)) items.push_back(&row);
  std::stable_sort(items.begin(), items.end(), [](const ControlRow* a, const ControlRow* b) {
    if (InLeftColumn(*a) != InLeftColumn(*b)) return InLeftColumn(*a);
    return a->top < b->top;
  });
  return items;
}

// The chapter a heading opens, two digits: "Cap. 7 - ..." is "07"; the closing group's heading
// carries no number and opens the chapter after `previous`.
inline std::string HeadingChapter(const ControlRow& heading, const std::string& previous) {
  if (heading.text.rfind("Cap. ", 0) != 0) {
    const int next = previous.empty() ? 1 : std::stoi(previous) + 1;
    return (next < 10 ? "0" : "") + std::to_string(next);
  }
  const std::string number = heading.text.substr(5, heading.text.find(" - ") - 5);
  return number.size() == 1 ? "0" + number : number;
}

}  // namespace kelvora::test
