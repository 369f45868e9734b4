// The program's layers as its includes give them: common/ below pages/ and shell/, which
// reach each other only through common/Accessors.h, and no program file includes Qt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Reads the #include lines of the source folders as text and compares how each target begins with
// the prefixes its folder must not use. IncludesUnder walks one folder and its subfolders and
// returns a pair for each matching line; the tests choose folders and prefixes. The including file
// is kept with the target so that a failure can name both.
struct Include {
  std::string file;    // relative to the source tree
  std::string target;  // what it includes
};

std::vector<Include> IncludesUnder(const std::string& dir) {
  const std::filesystem::path root(KELVORA_SOURCE_DIR);
  // Takes quoted and angle-bracket includes alike, with blanks allowed around the #. Group 1 is
  // the bare path, such as shell/Video.h.
  const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<Include> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, include))
        found.push_back({std::filesystem::relative(entry.path(), root).string(), m[1]});
    }
  }
  return found;
}

// Searching backwards from position 0 can match only at the start, so a prefix deeper in a path
// does not count.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

TEST(LayersTest, PagesAndShellMeetOnlyThroughCommon) {
  for (const auto& [dir, other] : {std::pair{"pages", "shell/"}, std::pair{"shell", "pages/"}}) {
    const auto includes = IncludesUnder(dir);
    // With an empty list the loop below would pass without having checked a line.
    ASSERT_FALSE(includes.empty()) << dir;
    for (const Include& i : includes)
      EXPECT_FALSE(StartsWith(i.target, other)) << i.file << " includes " << i.target;
  }
}

TEST(LayersTest, CommonIncludesNeitherPagesNorShell) {
  for (const Include& i : IncludesUnder("common"))
    EXPECT_FALSE(StartsWith(i.target, "pages/") || StartsWith(i.target, "shell/"))
        << i.file << " includes " << i.target;
}

TEST(LayersTest, TheProgramIncludesNoQtHeader) {
  for (const char* dir : {"common", "pages", "shell"})
    for (const Include& i : IncludesUnder(dir))
      EXPECT_FALSE(StartsWith(i.target, "Q") || StartsWith(i.target, "qt") || StartsWith(i.target, "Qt"))
          << i.file << " includes " << i.target;
}

}  // namespace
