// Page 1's lesson area: every heading and lesson label where the course puts it, with its
// text, TabIndex and the lesson it plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "framework/headless/HeadlessBackend.h"
#include "pages/PageTable.h"
#include "pages/Pages.h"
#include "shell/Module1.h"
#include "shell/Video.h"
#include "tests/unit/PageTables.h"
#include "tests/unit/TestSupport.h"

namespace kelvora {
namespace {

// One expected heading or lesson label. The table is a hand-written copy, kept apart from the one
// the program builds the page from, so a change to the page's content has to be made in both.
struct Item {
  // Positions are neither continuous nor in reading order: 5 to 12 belong to controls outside this
  // table, and position 2 stands below position 3 on the page.
  int pos;  // 1-based creation position
  const char* name;
  // Decides three expectations: a heading is 20 high, underlined and without handlers, while a
  // lesson is 14 high, plain and has three.
  bool heading;
  // Selects the column: true stands for a left edge of 439, false for 713.
  bool left;
  // Rows start at 44 and are 26 apart, so 96 is the third row of its column.
  int top;
  int width;
  const char* text;
  int tabIndex;
  const char* code;  // "" for a heading
};

// clang-format off
const std::vector<Item> kCatalogue = {
    {2, "lezione02", false, true, 96, 250, "02 Creare e gestire le aree di lavoro (9:29)", 2, "0102"},
    {3, "lezione01", false, true, 70, 240, "01 L'interfaccia [TQ4] (12:00)", 3, "0101"},
    {4, "titolo_CAP1", true, true, 44, 181, "Cap. 1 - L'AREA DI LAVORO", 4, ""},
    {13, "lezione03", false, true, 122, 256, "03 Impostare le preferenze [TQ4] (16:21)", 16, "0103"},
    {14, "lezione04", false, true, 148, 256, "04 La modalità dello schermo (5:24)", 17, "0104"},
    {15, "lezione05", false, true, 200, 250, "01 Aprire documenti [TQ4] (8:37)", 18, "0201"},
    {16, "titolo_CAP2", true, true, 174, 250, "Cap. 2 - GESTIONE DELL'IMMAGINE", 31, ""},
    {22, "lezione051", false, true, 226, 250, "02 Aggiungere info alle immagini (6:20)", 46, "0202"},
    {23, "lezione0511", false, true, 252, 250, "03 Disporre le schede (2:46)", 47, "0203"},
    {24, "lezione05111", false, true, 278, 250, "04 Disporre immagini multiple (4:38)", 48, "0204"},
    {25, "lezione051111", false, true, 304, 250, "05 Vari modi di zoomare [TQ4] (8:30)", 49, "0205"},
    {26, "lezione0511111", false, true, 330, 250, "06 Il navigatore (2:59)", 50, "0206"},
    {27, "lezione05111111", false, true, 356, 250, "07 Scorrimento e Ruota vista (5:37)", 51, "0207"},
    {28, "titolo_CAP11", true, true, 382, 250, "Cap. 3 - DIMENSIONE E RISOLUZIONE", 52, ""},
    {29, "lezione0512", false, true, 408, 250, "01 Grafica bitmap e vettoriale (8:44)", 53, "0301"},
    {30, "lezione05121", false, true, 434, 250, "02 Dimensione e risoluzione (6:45)", 54, "0302"},
    {31, "lezione051211", false, true, 460, 250, "03 Ricampionare un'immagine (9:04)", 55, "0303"},
    {32, "titolo_CAP111", true, true, 486, 250, "Cap. 4 - RITAGLI E RISOLUZIONE", 56, ""},
    {33, "lezione051212", false, true, 512, 250, "01 Tagliare con la taglierina (6:47)", 57, "0401"},
    {34, "lezione0512121", false, true, 538, 250, "02 Raddrizzare con la taglierina [TQ4] (6:19)", 58, "0402"},
    {35, "lezione05121211", false, true, 564, 250, "03 Nascondere aree con la taglierina (6:53)", 59, "0403"},
    {36, "lezione051212111", false, true, 590, 250, "04 Ritagliare in prospettiva (3:34)", 60, "0404"},
    {37, "lezione0512121111", false, true, 616, 250, "05 Raddrizzare con il righello [TQ4] (3:39)", 61, "0405"},
    {38, "titolo_CAP112", true, false, 44, 181, "Cap. 5 - PANNELLO STORIA", 62, ""},
    {39, "lezione05121212", false, false, 70, 250, "01 Gestire il pannello storia (15:00)", 63, "0501"},
    {40, "lezione051212121", false, false, 96, 250, "02 Il pennello Storia (5:59)", 64, "0502"},
    {41, "titolo_CAP1121", true, false, 122, 279, "Cap. 6 - LA TRASFORMAZIONE DEGLI OGGETTI", 65, ""},
    {42, "lezione051212122", false, false, 148, 250, "01 La trasformazione (9:55)", 66, "0601"},
    {46, "lezione0512121221", false, false, 174, 250, "02 L'alterazione (5:48)", 70, "0602"},
    {47, "lezione05121212211", false, false, 200, 250, "03 Alterazione a marionetta [TQ4] (7:25)", 71, "0603"},
    {48, "lezione051212122111", false, false, 226, 279, "04 Marionetta per testo e prospettiva [TQ4] (8:21)", 72, "0604"},
    {49, "lezione0512121221111", false, false, 252, 273, "05 Ridimensionare in base al contenuto (8:13)", 73, "0605"},
    {50, "titolo_CAP11211", true, false, 278, 142, "Cap. 7 - IL COLORE", 74, ""},
    {51, "lezione05121212211111", false, false, 304, 273, "01 Colori primo piano e sfondo (6:50)", 75, "0701"},
    {52, "lezione051212122111111", false, false, 330, 273, "02 Il selettore colore (10:02)", 76, "0702"},
    {53, "lezione0512121221111111", false, false, 356, 273, "03 Il selettore HUD [TQ4] (3:25)", 77, "0703"},
    {54, "lezione05121212211111111", false, false, 382, 142, "04 Fravelt (4:32)", 78, "0704"},
    {55, "titolo_CAP112111", true, false, 408, 279, "Cap. 8 - REGOLAZIONE TONALITA' E COLORE", 79, ""},
    {56, "lezione051212122111111111", false, false, 434, 231, "01 L'istogramma (10:42)", 80, "0801"},
    {57, "lezione0512121221111111111", false, false, 460, 231, "02 Il pannello canali  (9:32)", 81, "0802"},
    {58, "lezione05121212211111111111", false, false, 486, 279, "03 Introduzione al pannello regolazioni (6:17)", 82, "0803"},
    {59, "lezione051212122111111111111", false, false, 512, 250, "04 Il pannello regolazioni (6:50)", 83, "0804"},
    {60, "lezione0512121221111111111111", false, false, 538, 250, "05 Introduzione ai livelli (6:35)", 84, "0805"},
    {61, "lezione05121212211111111111111", false, false, 564, 250, "06 Gestione dei livelli (3:20)", 85, "0806"},
    {62, "lezione051212122111111111111111", false, false, 590, 250, "07 I canali di colore nei livelli (8:39)", 86, "0807"},
};
// clang-format on

class Page1LessonAreaTest : public test::DiscFixture {
 protected:
  void SetUp() override {
    DiscFixture::SetUp();
    // Every lesson gets a movie, so clicking any of them plays instead of ending the program.
    // Headings have no code and are skipped.
    for (const Item& item : kCatalogue)
      if (!item.heading) AddMovie(item.code);
    StartProgram();
  }
  // Takes the 1-based position of the table and turns it into an index. The position must be that
  // of a StaticText, which holds for every row of kCatalogue.
  static fw::StaticText& At(int pos) {
    return *dynamic_cast<fw::StaticText*>(MenuInstance().controls().at(std::size_t(pos - 1)).get());
  }
};

TEST_F(Page1LessonAreaTest, EveryItemStandsInItsPlaceWithItsTextAndStyle) {
  // Guards the table itself: a row lost in editing would otherwise just go unchecked.
  ASSERT_EQ(kCatalogue.size(), 45u);
  for (const Item& item : kCatalogue) {
    SCOPED_TRACE(std::to_string(item.pos) + " " + item.name);
    auto* c = MenuInstance().controls().at(std::size_t(item.pos - 1)).get();
    // Stops the test at the first wrong name. If the creation order shifts, the remaining checks
    // would compare each control with some other item's values and bury the cause.
    ASSERT_EQ(c->Name(), item.name);
    auto* label = dynamic_cast<fw::StaticText*>(c);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Left(), item.left ? 439 : 713);
    EXPECT_EQ(label->Top(), item.top);
    // With these widths the longest left item ends at 439 + 256 = 695 and the longest right one at
    // 713 + 279 = 992, both within the limits checked below.
    EXPECT_EQ(label->Width(), item.width);
    EXPECT_EQ(label->Height(), item.heading ? 20 : 14);
    EXPECT_EQ(label->Text(), item.text);
    EXPECT_EQ(label->TabIndex(), item.tabIndex);
    EXPECT_EQ(label->TextSize(), 11.0);
    EXPECT_EQ(label->TextColor(), kLessonColor);
    EXPECT_TRUE(label->Bold());
    EXPECT_EQ(label->Underline(), item.heading);
    EXPECT_FALSE(label->Italic());
    EXPECT_FALSE(label->Multiline());
    EXPECT_EQ(label->TextAlign(), 0);
    // No lesson is marked as played when the page is first built.
    EXPECT_EQ(label->HelpTag(), "");
    // Left-column items end at the rule, right-column ones inside the window.
    EXPECT_LE(label->Left() + label->Width(), item.left ? 701 : 994);
    // A lesson label has one handler each for hover, leave and click; a heading reacts to nothing.
    EXPECT_EQ(label->bindings().size(), item.heading ? 0u : 3u);
  }
}

// Read from the table the program builds page 1 from, not from the copy above.
TEST_F(Page1LessonAreaTest, EachColumnFillsItsGridRowsOnceFromTheTop) {
  // Collects the occupied row numbers for each left edge found in the table.
  std::map<int, std::set<int>> rowsByColumn;  // left -> k
  for (const ControlRow* item : test::FillOrder(Page1Table())) {
    // The top must lie exactly on the grid: 174 gives 130, which is row 5 with nothing left over.
    // The test stops otherwise, since the row number computed next would be rounded.
    ASSERT_EQ((item->top - 44) % 26, 0) << item->name;
    // The insertion reports false when the row is already taken, so two items on the same spot
    // fail here, under the name of the second.
    EXPECT_TRUE(rowsByColumn[item->left].insert((item->top - 44) / 26).second) << item->name;
  }
  std::set<int> left, right;
  // Rows 0 to 22 on the left and 0 to 21 on the right make 23 + 22 = 45 places, one for each item,
  // with no gap between them. The last left row lies at 44 + 26 * 22 = 616.
  for (int k = 0; k <= 22; ++k) left.insert(k);
  for (int k = 0; k <= 21; ++k) right.insert(k);
  EXPECT_EQ(rowsByColumn[439], left);
  EXPECT_EQ(rowsByColumn[713], right);
  // An item at any other left edge would have added a third column.
  EXPECT_EQ(rowsByColumn.size(), 2u);
}

// Reading order (down the left column, then the right) of page 1's table: each lesson's code
// is the chapter of the heading above it and the number its text opens with; the codes run
// "0101" to "0807", each once, in ascending order.
TEST_F(Page1LessonAreaTest, CodesFollowTheHeadingsAndLessonNumbersInReadingOrder) {
  // Holds the chapter of the last heading passed, and so carries over to all lessons below it,
  // also across the change of column.
  std::string chapter;
  std::vector<std::string> codes;
  for (const ControlRow* item : test::FillOrder(Page1Table())) {
    const std::string& text = item->text;
    if (test::IsHeading(*item)) {
      // Searching backwards from position 0 can only match at the start, so this asks whether the
      // text begins with "Cap. ".
      ASSERT_EQ(text.rfind("Cap. ", 0), 0u) << text;
      chapter = test::HeadingChapter(*item, chapter);
      continue;
    }
    // Under the heading of chapter 8, the text "02 Il pannello canali  (9:32)" has to belong to
    // code "0802": "08" from the heading and "02" from the text.
    EXPECT_EQ(item->code, chapter + text.substr(0, 2)) << text;
    codes.push_back(item->code);
  }
  ASSERT_EQ(codes.size(), 37u);
  EXPECT_EQ(codes.front(), "0101");
  EXPECT_EQ(codes.back(), "0807");
  // Comparing as text gives numeric order here because the codes are four digits with leading
  // zeros. Equal neighbours would still count as sorted, which is why the set below checks for
  // repeats.
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 37u);
}

// The code a label plays is the one its row holds, not one worked out from its text or place:
// click every lesson and look at the movie the player got and the caption it shows.
TEST_F(Page1LessonAreaTest, EveryLessonLabelPlaysItsOwnCodeWithItsExactText) {
  for (const Item& item : kCatalogue) {
    if (item.heading) continue;
    SCOPED_TRACE(item.name);
    EXPECT_FALSE(fw::headless::MouseDown(At(item.pos)));
    // Looked up again for each lesson, because going back closes the player's window and a
    // reference from the previous round would no longer be valid.
    auto& player = VideoInstance().control<fw::MoviePlayer>("MoviePlayer1");
    EXPECT_EQ(fw::headless::HeadlessBackend::movie(player).file, MovieFile(item.code));
    // The caption ends with the chapter digits and the label's text, blanks and tag included.
    const std::string caption = VideoInstance().control<fw::StaticText>("DescrizioneLezione").Text();
    // For code "0802" the tail is "08" plus the label's text. The words in front of it are left
    // out of the comparison.
    const std::string tail = std::string(item.code).substr(0, 2) + item.text;
    // Must come first and stop the test: with a caption shorter than the tail, the unsigned
    // subtraction below would wrap round to a huge position.
    ASSERT_GE(caption.size(), tail.size());
    EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail);
    EXPECT_EQ(Module1::pagina_attiva, 0);
    // Calls the handler directly to return to page 1, so that the next label is clicked from
    // there.
    VideoInstance().BtnRitornoMenu_Action();
  }
  // A missing movie would beep and set a quit code, so these two checks confirm that none of the
  // clicks took that road.
  EXPECT_FALSE(Backend().quitCode.has_value());
  EXPECT_EQ(Backend().beeps, 0);
}

}  // namespace
}  // namespace kelvora
