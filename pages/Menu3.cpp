// Page 4: the rest of chapter 18, chapters 19 to 24 and the start of chapter 25, lessons "1805" to "2502".

#include "pages/PageTable.h"

namespace kelvora {

// Builds the fourth menu page's table on the first call and keeps it for later ones; the language
// guarantees that the static is set up once even if two threads call together. The rows pass from
// the builders through AfterSharedOpening, for the first group, into MakePage, which stores them
// in one list with the group sizes 30, 30 and 8. Groups follow a row count and not the chapters:
// lesson 2401 closes the second group while 2402, of the same chapter, opens the third.
const PageTable& Page4Table() {
  using namespace design;
  // Goes as 4 to the builders and as 3 to MakePage. On page 4 the ordinals 2, 3 and 4 show the
  // numbers 2, 3 and 5, since the fourth link steps over the page's own number. The lesson names
  // run from LessonName(78) to LessonName(115) and the headings from HeadingName(11) to
  // HeadingName(17), without a gap; a new row needs a count not yet used here, or two controls on
  // the page share a name. The argument counts trailing ones in the name and is neither a chapter
  // nor a lesson number.
  constexpr int kPage = 4;
  // One row a line, as the lesson tables read. The heading of chapter 19 is made before the
  // two lessons of chapter 18 above it, and TabIndex skips 173 to 175 and 177.
  // clang-format off
  static const PageTable page = MakePage(
      kPage - 1,
      {AfterSharedOpening(kPage, {
          PageLink(kPage, 2, 133),
          Heading({.name = HeadingName(11), .column = Left, .top = 96, .width = 256, .text = "Cap. 19 - STRUMENTI DI PITTURA", .tabIndex = 172}),
          Lesson({.name = LessonName(78), .column = Left, .top = 44, .width = 256, .text = "05 Ricostruire con strumenti vari [TQ4] (9:20)", .tabIndex = 176, .code = "1805"}),
          Lesson({.name = LessonName(79), .column = Left, .top = 70, .width = 256, .text = "06 Foto panoramiche [TQ4] (10:31)", .tabIndex = 178, .code = "1806"}),
          Lesson({.name = LessonName(80), .column = Left, .top = 122, .width = 256, .text = "01 Introduzione ai pennelli [TQ4] (7:35)", .tabIndex = 179, .code = "1901"}),
          Lesson({.name = LessonName(81), .column = Left, .top = 148, .width = 256, .text = "02 I pennelli predefiniti [TQ4] (8:15)", .tabIndex = 180, .code = "1902"}),
          Lesson({.name = LessonName(82), .column = Left, .top = 174, .width = 256, .text = "03 Le opzioni standard (4:56)", .tabIndex = 181, .code = "1903"}),
          Lesson({.name = LessonName(83), .column = Left, .top = 200, .width = 256, .text = "04 Gli elementi dinamici dei pennelli (6:43)", .tabIndex = 182, .code = "1904"}),
          Lesson({.name = LessonName(84), .column = Left, .top = 226, .width = 256, .text = "05 Il pennello setola [TQ4] (4:59)", .tabIndex = 183, .code = "1905"}),
          Lesson({.name = LessonName(85), .column = Left, .top = 252, .width = 256, .text = "06 Pennello miscela colori [TQ4] (8:27)", .tabIndex = 184, .code = "1906"}),
          Lesson({.name = LessonName(86), .column = Left, .top = 278, .width = 256, .text = "07 Dalla foto al dipinto [TQ4] (10:51)", .tabIndex = 185, .code = "1907"}),
      }),
      {
          Heading({.name = HeadingName(12), .column = Left, .top = 304, .width = 256, .text = "Cap. 20 - I FILTRI", .tabIndex = 186}),
          Lesson({.name = LessonName(87), .column = Left, .top = 330, .width = 256, .text = "01 La galleria filtri (9:16)", .tabIndex = 187, .code = "2001"}),
          Lesson({.name = LessonName(88), .column = Left, .top = 356, .width = 256, .text = "02 Sfocatura e contrasto (10:18)", .tabIndex = 188, .code = "2002"}),
          Lesson({.name = LessonName(89), .column = Left, .top = 382, .width = 256, .text = "03 I filtri di sfocatura (6:07)", .tabIndex = 189, .code = "2003"}),
          Lesson({.name = LessonName(90), .column = Left, .top = 408, .width = 256, .text = "04 Agitare le acque (8:36)", .tabIndex = 190, .code = "2004"}),
          Lesson({.name = LessonName(91), .column = Left, .top = 434, .width = 256, .text = "05 Il filtro fluidifica (12:35)", .tabIndex = 191, .code = "2005"}),
          Lesson({.name = LessonName(92), .column = Left, .top = 460, .width = 256, .text = "06 Il filtro fuoco prospettico (15:10)", .tabIndex = 192, .code = "2006"}),
          Lesson({.name = LessonName(93), .column = Left, .top = 486, .width = 256, .text = "07 Il filtro correzione lente [TQ4] (8:20)", .tabIndex = 193, .code = "2007"}),
          Heading({.name = HeadingName(13), .column = Left, .top = 512, .width = 256, .text = "Cap. 21 - IL TESTO", .tabIndex = 194}),
          Lesson({.name = LessonName(94), .column = Left, .top = 538, .width = 256, .text = "01 Il testo in Trameda (8:17)", .tabIndex = 195, .code = "2101"}),
          Lesson({.name = LessonName(95), .column = Left, .top = 564, .width = 256, .text = "02 Il testo carattere (10:25)", .tabIndex = 196, .code = "2102"}),
          Lesson({.name = LessonName(96), .column = Left, .top = 590, .width = 256, .text = "03 Il testo paragrafo (9:02)", .tabIndex = 197, .code = "2103"}),
          Lesson({.name = LessonName(97), .column = Left, .top = 616, .width = 256, .text = "04 Testo su tracciato (6:26)", .tabIndex = 198, .code = "2104"}),
          Heading({.name = HeadingName(14), .column = Right, .top = 44, .width = 256, .text = "Cap. 22 - STRUMENTI VETTORIALI", .tabIndex = 199}),
          Lesson({.name = LessonName(98), .column = Right, .top = 70, .width = 280, .text = "01 Introduzione agli strumenti di disegno (2:27)", .tabIndex = 200, .code = "2201"}),
          Lesson({.name = LessonName(99), .column = Right, .top = 96, .width = 280, .text = "02 Metodo di disegno delle forme (8:19)", .tabIndex = 201, .code = "2202"}),
          Lesson({.name = LessonName(100), .column = Right, .top = 122, .width = 280, .text = "03 Gestire le forme personali (9:23)", .tabIndex = 202, .code = "2203"}),
          Lesson({.name = LessonName(101), .column = Right, .top = 148, .width = 280, .text = "04 Applicare effetti e sfumature [TQ4] (6:48)", .tabIndex = 203, .code = "2204"}),
          Lesson({.name = LessonName(102), .column = Right, .top = 174, .width = 280, .text = "05 Salvare forme personali (2:30)", .tabIndex = 204, .code = "2205"}),
          Lesson({.name = LessonName(103), .column = Right, .top = 200, .width = 280, .text = "06 Lo strumento Penna (12:52)", .tabIndex = 205, .code = "2206"}),
          Lesson({.name = LessonName(104), .column = Right, .top = 226, .width = 280, .text = "07 Modificare un tracciato (8:41)", .tabIndex = 206, .code = "2207"}),
          Lesson({.name = LessonName(105), .column = Right, .top = 252, .width = 280, .text = "08 Le funzioni dei tracciati (5:27)", .tabIndex = 207, .code = "2208"}),
          Lesson({.name = LessonName(106), .column = Right, .top = 278, .width = 280, .text = "09 Tracciati di ritaglio (2:32)", .tabIndex = 208, .code = "2209"}),
          Heading({.name = HeadingName(15), .column = Right, .top = 304, .width = 256, .text = "Cap. 23 - SALVATAGGIO ED ESPORTAZIONE", .tabIndex = 209}),
          Lesson({.name = LessonName(107), .column = Right, .top = 330, .width = 280, .text = "01 Aggiungere i metadati (6:21)", .tabIndex = 210, .code = "2301"}),
          Lesson({.name = LessonName(108), .column = Right, .top = 356, .width = 280, .text = "02 Salvare in Trameda (4:44)", .tabIndex = 211, .code = "2302"}),
          Lesson({.name = LessonName(109), .column = Right, .top = 382, .width = 280, .text = "03 Salvare per il web (11:50)", .tabIndex = 212, .code = "2303"}),
          Lesson({.name = LessonName(110), .column = Right, .top = 408, .width = 280, .text = "04 Creare una web gallery (6:08)", .tabIndex = 213, .code = "2304"}),
          Heading({.name = HeadingName(16), .column = Right, .top = 434, .width = 256, .text = "Cap. 24 - LA STAMPA", .tabIndex = 214}),
          Lesson({.name = LessonName(111), .column = Right, .top = 460, .width = 280, .text = "01 La dimensione di stampa (4:44)", .tabIndex = 215, .code = "2401"}),
      },
      {
          Lesson({.name = LessonName(112), .column = Right, .top = 486, .width = 280, .text = "02 Le opzioni di output (4:08)", .tabIndex = 216, .code = "2402"}),
          Lesson({.name = LessonName(113), .column = Right, .top = 512, .width = 280, .text = "03 Gestione colore (7:10)", .tabIndex = 217, .code = "2403"}),
          Heading({.name = HeadingName(17), .column = Right, .top = 538, .width = 256, .text = "Cap. 25 - L'AUTOMATIZZAZIONE", .tabIndex = 218}),
          Lesson({.name = LessonName(114), .column = Right, .top = 564, .width = 280, .text = "01 Introduzione alle azioni (3:29)", .tabIndex = 219, .code = "2501"}),
          Lesson({.name = LessonName(115), .column = Right, .top = 590, .width = 280, .text = "02 Iniziare una registrazione (7:42)", .tabIndex = 220, .code = "2502"}),
          PageLink(kPage, 3, 221),
          PageLink(kPage, 4, 222),
          Legend(223),
      }});
  // clang-format on
  return page;
}

}  // namespace kelvora
