// Page 5: the rest of chapter 25 and the closing group, lessons "2503" to "2601".

#include "pages/PageTable.h"

namespace kelvora {

const PageTable& Page5Table() {
  using namespace design;
  constexpr int kPage = 5;
  // One row a line, as the lesson tables read. One creation method; the page links "3" and
  // "4" are made between the lessons, no TabIndex 222, no legend.
  // clang-format off
  static const PageTable page = MakePage(
      kPage - 1,
      {AfterSharedOpening(kPage, {
          PageLink(kPage, 2, 133),
          Lesson({.name = LessonName(115), .column = Left, .top = 44, .width = 250, .text = "03 Testo con effetto stile livello (4:33)", .tabIndex = 220, .code = "2503"}),
          PageLink(kPage, 3, 221),
          Lesson({.name = LessonName(116), .column = Left, .top = 70, .width = 250, .text = "04 Testiamo l'azione (5:10)", .tabIndex = 223, .code = "2504"}),
          Lesson({.name = LessonName(117), .column = Left, .top = 96, .width = 250, .text = "05 Gestire gli stili livello (7:07)", .tabIndex = 224, .code = "2505"}),
          Lesson({.name = LessonName(118), .column = Left, .top = 122, .width = 250, .text = "06 Salvare l'azione (6:23)", .tabIndex = 225, .code = "2506"}),
          Lesson({.name = LessonName(119), .column = Left, .top = 148, .width = 250, .text = "07 Elaborare i file in batch (9:13)", .tabIndex = 226, .code = "2507"}),
          PageLink(kPage, 4, 227),
          Heading({.name = HeadingName(17), .column = Left, .top = 174, .width = 161, .text = "CONCLUSIONI", .tabIndex = 228}),
          Lesson({.name = LessonName(120), .column = Left, .top = 200, .width = 250, .text = "01 Conclusioni (1:28)", .tabIndex = 229, .code = "2601"}),
      })});
  // clang-format on
  return page;
}

}  // namespace kelvora
