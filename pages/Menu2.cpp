// Page 3: the rest of chapter 12, chapters 13 to 17 and the start of chapter 18, lessons "1209" to "1804".

#include "pages/PageTable.h"

namespace kelvora {

// Builds the third menu page's table once, in a function static, so the returned reference stays
// valid until the program's statics are destroyed and the rows can't be changed through it.
// Builder calls turn each line into a ControlRow, AfterSharedOpening prepends the shared panel and
// page row to the first group, and MakePage flattens the groups and keeps their lengths, here 30,
// 30 and 8. The braces around a group therefore carry meaning: moving a row across one leaves the
// row list as it is but changes two of the recorded sizes.
const PageTable& Page3Table() {
  using namespace design;
  // Given to the builders as the 1-based number, while MakePage gets the 0-based 2. On page 3 the
  // ordinals 1 to 4 give the numbers 1, 2, 4 and 5, so ordinal 3 below shows "4". Names are unique
  // within this page but not between pages: LessonName(40) is lesson 1209 here and 1208 on page 2,
  // and HeadingName(6) is chapter 13 here and chapter 12 there. A lookup by name must therefore
  // stay inside one page. The fields in each row follow the declared order of the struct, which
  // C++ requires of designated initializers.
  constexpr int kPage = 3;
  // One row a line, as the lesson tables read.
  // clang-format off
  static const PageTable page = MakePage(
      kPage - 1,
      {AfterSharedOpening(kPage, {
          Heading({.name = HeadingName(6), .column = Left, .top = 200, .width = 256, .text = "Cap. 13 - I METODI DI FUSIONE", .tabIndex = 124}),
          Lesson({.name = LessonName(40), .column = Left, .top = 44, .width = 250, .text = "09 Collegamento maschera e livello (6:15)", .tabIndex = 132, .code = "1209"}),
          PageLink(kPage, 2, 133),
          Lesson({.name = LessonName(41), .column = Left, .top = 70, .width = 250, .text = "10 Maschere di ritaglio (10:15)", .tabIndex = 134, .code = "1210"}),
          Lesson({.name = LessonName(42), .column = Left, .top = 96, .width = 250, .text = "11 Maschere vettoriali (7:38)", .tabIndex = 135, .code = "1211"}),
          Lesson({.name = LessonName(43), .column = Left, .top = 122, .width = 250, .text = "12 Livelli testo e allineamenti (7:28)", .tabIndex = 136, .code = "1212"}),
          Lesson({.name = LessonName(44), .column = Left, .top = 148, .width = 250, .text = "13 Blocchi e riempimenti (8:01)", .tabIndex = 137, .code = "1213"}),
          Lesson({.name = LessonName(45), .column = Left, .top = 174, .width = 250, .text = "14 Composizione livelli (8:28)", .tabIndex = 138, .code = "1214"}),
          Lesson({.name = LessonName(46), .column = Left, .top = 226, .width = 256, .text = "01 Introd. ai metodi di fusione [TQ4] (3:34)", .tabIndex = 139, .code = "1301"}),
          Lesson({.name = LessonName(47), .column = Left, .top = 252, .width = 256, .text = "02 Scurisci e schiarisci (6:53)", .tabIndex = 140, .code = "1302"}),
          Lesson({.name = LessonName(48), .column = Left, .top = 278, .width = 250, .text = "03 Contrasto e HSB [TQ4] (12:53)", .tabIndex = 141, .code = "1303"}),
      }),
      {
          Heading({.name = HeadingName(7), .column = Left, .top = 304, .width = 256, .text = "Cap. 14 - GLI STILI LIVELLO", .tabIndex = 142}),
          Lesson({.name = LessonName(49), .column = Left, .top = 330, .width = 250, .text = "01 Introduzione allo stile livello (3:47)", .tabIndex = 143, .code = "1401"}),
          Lesson({.name = LessonName(50), .column = Left, .top = 356, .width = 250, .text = "02 Effetti ombre e traccia (9:54)", .tabIndex = 144, .code = "1402"}),
          Lesson({.name = LessonName(51), .column = Left, .top = 382, .width = 250, .text = "03 Effetti combinati (7:32)", .tabIndex = 145, .code = "1403"}),
          Lesson({.name = LessonName(52), .column = Left, .top = 408, .width = 250, .text = "04 Effetti ombra e smusso (7:45)", .tabIndex = 146, .code = "1404"}),
          Lesson({.name = LessonName(53), .column = Left, .top = 434, .width = 256, .text = "05 Modificare, copiare e salvare gli stili (9:03)", .tabIndex = 147, .code = "1405"}),
          Lesson({.name = LessonName(54), .column = Left, .top = 460, .width = 256, .text = "06 Nascondi effetti con maschera (4:29)", .tabIndex = 148, .code = "1406"}),
          Lesson({.name = LessonName(55), .column = Left, .top = 486, .width = 256, .text = "07 La foratura (4:08)", .tabIndex = 149, .code = "1407"}),
          Lesson({.name = LessonName(56), .column = Left, .top = 512, .width = 256, .text = "08 Fondi se (5:25)", .tabIndex = 150, .code = "1408"}),
          Heading({.name = HeadingName(8), .column = Left, .top = 538, .width = 256, .text = "Cap. 15 - GLI OGGETTI E I FILTRI AVANZATI", .tabIndex = 151}),
          Lesson({.name = LessonName(57), .column = Left, .top = 564, .width = 256, .text = "01 Caratteristica dell'oggetto avanzato (8:03)", .tabIndex = 152, .code = "1501"}),
          Lesson({.name = LessonName(58), .column = Left, .top = 590, .width = 256, .text = "02 Modificare un oggetto avanzato (3:46)", .tabIndex = 153, .code = "1502"}),
          Lesson({.name = LessonName(59), .column = Left, .top = 616, .width = 256, .text = "03 Duplicare oggetti avanzati (3:28)", .tabIndex = 154, .code = "1503"}),
          Lesson({.name = LessonName(60), .column = Right, .top = 44, .width = 256, .text = "04 La nidificazione (3:56)", .tabIndex = 155, .code = "1504"}),
          Lesson({.name = LessonName(61), .column = Right, .top = 70, .width = 256, .text = "05 Oggetti avanzati raggruppati (9:30)", .tabIndex = 156, .code = "1505"}),
          Lesson({.name = LessonName(62), .column = Right, .top = 96, .width = 256, .text = "06 Filtri avanzati (7:03)", .tabIndex = 157, .code = "1506"}),
          Lesson({.name = LessonName(63), .column = Right, .top = 122, .width = 256, .text = "07 Maschera di luminosità (4:48)", .tabIndex = 158, .code = "1507"}),
          Lesson({.name = LessonName(64), .column = Right, .top = 148, .width = 280, .text = "08 Maschera di densità e ritocco trucco (5:49)", .tabIndex = 159, .code = "1508"}),
          Heading({.name = HeadingName(9), .column = Right, .top = 174, .width = 256, .text = "Cap. 16 - IL CONTRASTO", .tabIndex = 160}),
          Lesson({.name = LessonName(65), .column = Right, .top = 200, .width = 280, .text = "01 Introduzione al concetto di contrasto (8:53)", .tabIndex = 161, .code = "1601"}),
          Lesson({.name = LessonName(66), .column = Right, .top = 226, .width = 280, .text = "02 Il filtro Contrasta migliore (9:20)", .tabIndex = 162, .code = "1602"}),
          Lesson({.name = LessonName(67), .column = Right, .top = 252, .width = 280, .text = "03 Contrastare con Accentua passaggio (6:05)", .tabIndex = 163, .code = "1603"}),
          Lesson({.name = LessonName(68), .column = Right, .top = 278, .width = 280, .text = "04 Contrastare la luminosità (2:35)", .tabIndex = 164, .code = "1604"}),
          Lesson({.name = LessonName(69), .column = Right, .top = 304, .width = 280, .text = "05 Tecnica avanzata di contrasto (7:22)", .tabIndex = 165, .code = "1605"}),
          Lesson({.name = LessonName(70), .column = Right, .top = 330, .width = 280, .text = "06 Lo strumento Contrasta [TQ4] (3:15)", .tabIndex = 166, .code = "1606"}),
          Heading({.name = HeadingName(10), .column = Right, .top = 356, .width = 256, .text = "Cap. 17 - ZENHTAR E HDR VIRAGGIO", .tabIndex = 167}),
          Lesson({.name = LessonName(71), .column = Right, .top = 382, .width = 267, .text = "01 HDR viraggio [TQ4] (11:22)", .tabIndex = 168, .code = "1701"}),
          Lesson({.name = LessonName(72), .column = Right, .top = 408, .width = 267, .text = "02 Metodo adattamento locale [TQ4] (9:52)", .tabIndex = 169, .code = "1702"}),
          Lesson({.name = LessonName(73), .column = Right, .top = 434, .width = 280, .text = "03 La storia per aggirare livello unico [TQ4] (3:29)", .tabIndex = 170, .code = "1703"}),
          Lesson({.name = LessonName(74), .column = Right, .top = 460, .width = 267, .text = "04 Zenthar [TQ4] (13:44)", .tabIndex = 171, .code = "1704"}),
      },
      {
          Heading({.name = HeadingName(11), .column = Right, .top = 486, .width = 280, .text = "Cap. 18 - ALLINEAM. AUT. LIVELLI E PANORAMA", .tabIndex = 172}),
          Lesson({.name = LessonName(75), .column = Right, .top = 512, .width = 280, .text = "01 Allineamento autom. dei livelli - p. 1 (5:02)", .tabIndex = 173, .code = "1801"}),
          Lesson({.name = LessonName(76), .column = Right, .top = 538, .width = 280, .text = "02 Allineamento autom. dei livelli - p. 2 (9:21)", .tabIndex = 174, .code = "1802"}),
          Lesson({.name = LessonName(77), .column = Right, .top = 564, .width = 280, .text = "03 Riempi in base al contenuto - [TQ4] p. 1 (3:33)", .tabIndex = 175, .code = "1803"}),
          Lesson({.name = LessonName(78), .column = Right, .top = 590, .width = 280, .text = "04 Riempi in base al contenuto - [TQ4] p. 2 (9:03)", .tabIndex = 176, .code = "1804"}),
          PageLink(kPage, 3, 177),
          PageLink(kPage, 4, 178),
          Legend(179),
      }});
  // clang-format on
  return page;
}

}  // namespace kelvora
