#pragma once
// The course's catalogue, tools/lesson_codes.txt: chapter headings and lessons in the order
// the pages list them. A lesson line is its code, a tab and its text; any other line that
// is not a comment ("# ...") or empty is a heading.

#include <fstream>
#include <string>
#include <vector>

namespace kelvora::test {

struct CatalogueLine {
  std::string code;  // empty for a heading
  std::string text;
  bool heading() const { return code.empty(); }
};

inline std::vector<CatalogueLine> ReadCatalogue() {
  std::ifstream in(std::string(KELVORA_SOURCE_DIR) + "/tools/lesson_codes.txt");
  std::vector<CatalogueLine> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos)
      lines.push_back({"", line});
    else
      lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return lines;
}

// The codes the demo-course generator makes a movie for (besides the presentation).
inline std::vector<std::string> CatalogueCodes() {
  std::vector<std::string> codes;
  for (const CatalogueLine& line : ReadCatalogue())
    if (!line.heading()) codes.push_back(line.code);
  return codes;
}

}  // namespace kelvora::test
