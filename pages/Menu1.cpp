// Page 2: the rest of chapter 8, chapters 9 to 11 and the start of chapter 12, lessons "0808" to "1208".

#include "pages/PageTable.h"

namespace kelvora {

// Builds the second menu page's table on the first call and returns a reference to that one object
// on later calls too. Each Lesson, Heading, PageLink and Legend call yields one ControlRow.
// AfterSharedOpening puts 19 rows common to the pages in front of the first group, and MakePage
// joins the three groups into one row list while noting their sizes: 30 (19 shared and 11 own), 30
// and 8, so 68 rows. The list gives the order of the rows in the table; where a row stands on the
// page comes from its column and top instead.
const PageTable& Page2Table() {
  using namespace design;
  // The page number as the user sees it, counted from 1; MakePage takes kPage - 1 = 1, the same
  // 0-based count that PageLink stores as its target. For page 2 the ordinals 2, 3 and 4 below
  // give the numbers 3, 4 and 5, as the page skips itself, and ordinal 1 is already in the shared
  // opening. Rows stand 26 pixels apart from top 44: 23 fill the left column down to 616, 22 the
  // right one down to 590, above the page row at about 620. A lesson put in between means new tops
  // for the rows under it.
  constexpr int kPage = 2;
  // One row a line, as the lesson tables read. The chapter 9 heading is made before the
  // lessons above it; chapter 10 runs on into the right column without a second heading.
  // clang-format off
  static const PageTable page = MakePage(
      kPage - 1,
      {AfterSharedOpening(kPage, {
          Heading({.name = HeadingName(3), .column = Left, .top = 382, .width = 256, .text = "Cap. 9 - MISCELARE I CANALI DI COLORE", .tabIndex = 79}),
          Lesson({.name = LessonName(0), .column = Left, .top = 44, .width = 250, .text = "08 Introduzione alle curve (9:03)", .tabIndex = 89, .code = "0808"}),
          Lesson({.name = LessonName(1), .column = Left, .top = 70, .width = 250, .text = "09 Impostare le curve (9:47)", .tabIndex = 90, .code = "0809"}),
          Lesson({.name = LessonName(2), .column = Left, .top = 96, .width = 250, .text = "10 Esempi di curve varie (10:10)", .tabIndex = 91, .code = "0810"}),
          Lesson({.name = LessonName(3), .column = Left, .top = 122, .width = 250, .text = "11 Correz. autom. di toni e colori (10:43)", .tabIndex = 92, .code = "0811"}),
          Lesson({.name = LessonName(4), .column = Left, .top = 148, .width = 250, .text = "12 Neutralizzare un'immagine (10:01)", .tabIndex = 93, .code = "0812"}),
          Lesson({.name = LessonName(5), .column = Left, .top = 174, .width = 250, .text = "13 La ruota di colori (6:12)", .tabIndex = 94, .code = "0813"}),
          Lesson({.name = LessonName(6), .column = Left, .top = 200, .width = 250, .text = "14 Introd. alla tonalità saturazione (4:31)", .tabIndex = 95, .code = "0814"}),
          Lesson({.name = LessonName(7), .column = Left, .top = 226, .width = 262, .text = "15 Regolare tonalità saturazione [TQ4] (6:06)", .tabIndex = 96, .code = "0815"}),
          Lesson({.name = LessonName(8), .column = Left, .top = 252, .width = 250, .text = "16 Tonalità saturazione e vividezza (4:06)", .tabIndex = 97, .code = "0816"}),
          Lesson({.name = LessonName(9), .column = Left, .top = 278, .width = 250, .text = "17 Le variazioni (7:06)", .tabIndex = 98, .code = "0817"}),
      }),
      {
          Lesson({.name = LessonName(10), .column = Left, .top = 304, .width = 250, .text = "18 Luci e ombre (9:13)", .tabIndex = 99, .code = "0818"}),
          Lesson({.name = LessonName(11), .column = Left, .top = 330, .width = 250, .text = "19 Luminosità e contrasto (2:38)", .tabIndex = 100, .code = "0819"}),
          Lesson({.name = LessonName(12), .column = Left, .top = 356, .width = 250, .text = "20 Il bianco e nero (6:54)", .tabIndex = 101, .code = "0820"}),
          Lesson({.name = LessonName(13), .column = Left, .top = 408, .width = 250, .text = "01 Il miscelatore canale (9:43)", .tabIndex = 102, .code = "0901"}),
          Lesson({.name = LessonName(14), .column = Left, .top = 434, .width = 250, .text = "02 Miscelare i colori in monocrom. (4:11)", .tabIndex = 103, .code = "0902"}),
          Lesson({.name = LessonName(15), .column = Left, .top = 460, .width = 250, .text = "03 Il bilanciamento colore (5:46)", .tabIndex = 104, .code = "0903"}),
          Lesson({.name = LessonName(16), .column = Left, .top = 486, .width = 250, .text = "04 La correzione colore selettiva (6:37)", .tabIndex = 105, .code = "0904"}),
          Lesson({.name = LessonName(17), .column = Left, .top = 512, .width = 250, .text = "05 La mappa sfumatura (6:46)", .tabIndex = 106, .code = "0905"}),
          Lesson({.name = LessonName(18), .column = Left, .top = 538, .width = 256, .text = "06 Applicativi vari per effetti speciali (5:41)", .tabIndex = 107, .code = "0906"}),
          Heading({.name = HeadingName(4), .column = Left, .top = 564, .width = 256, .text = "Cap. 10 - SELEZIONI E MASCHERE", .tabIndex = 108}),
          Lesson({.name = LessonName(19), .column = Left, .top = 590, .width = 256, .text = "01 Strumenti di selez. rettangolare (10:14)", .tabIndex = 109, .code = "1001"}),
          Lesson({.name = LessonName(20), .column = Left, .top = 616, .width = 256, .text = "02 Selez. rapida e bacchetta magica (7:52)", .tabIndex = 110, .code = "1002"}),
          Lesson({.name = LessonName(21), .column = Right, .top = 44, .width = 267, .text = "03 Selezione con gli strumenti Lazo (6:09)", .tabIndex = 111, .code = "1003"}),
          Lesson({.name = LessonName(22), .column = Right, .top = 70, .width = 267, .text = "04 Un migliora bordo potenziato [TQ4] (7:38)", .tabIndex = 112, .code = "1004"}),
          Lesson({.name = LessonName(23), .column = Right, .top = 96, .width = 267, .text = "05 Spostare e copiare una selezione (6:24)", .tabIndex = 113, .code = "1005"}),
          Lesson({.name = LessonName(24), .column = Right, .top = 122, .width = 267, .text = "06 Sfumare i bordi (3:18)", .tabIndex = 114, .code = "1006"}),
          Lesson({.name = LessonName(25), .column = Right, .top = 148, .width = 267, .text = "07 Usare la corrispondenza colore (4:56)", .tabIndex = 115, .code = "1007"}),
          Lesson({.name = LessonName(26), .column = Right, .top = 174, .width = 281, .text = "08 Intervallo colori, maschere e canali (10:04)", .tabIndex = 116, .code = "1008"}),
          Heading({.name = HeadingName(5), .column = Right, .top = 200, .width = 256, .text = "Cap. 11 - IL RITOCCO DELL'IMMAGINE", .tabIndex = 117}),
          Lesson({.name = LessonName(27), .column = Right, .top = 226, .width = 233, .text = "01 Usare il pennello (11:45)", .tabIndex = 118, .code = "1101"}),
          Lesson({.name = LessonName(28), .column = Right, .top = 252, .width = 249, .text = "02 I pennelli correttivi e toppa [TQ4] (12:56)", .tabIndex = 119, .code = "1102"}),
          Lesson({.name = LessonName(29), .column = Right, .top = 278, .width = 249, .text = "03 Strumenti scherma e brucia (11:45)", .tabIndex = 120, .code = "1103"}),
          Lesson({.name = LessonName(30), .column = Right, .top = 304, .width = 249, .text = "04 Lo strumento Timbro clone (8:42)", .tabIndex = 121, .code = "1104"}),
          Lesson({.name = LessonName(31), .column = Right, .top = 330, .width = 249, .text = "05 Lo strumento Gomma (3:49)", .tabIndex = 122, .code = "1105"}),
          Lesson({.name = LessonName(32), .column = Right, .top = 356, .width = 249, .text = "06 Eliminare gli occhi rossi (2:55)", .tabIndex = 123, .code = "1106"}),
          Heading({.name = HeadingName(6), .column = Right, .top = 382, .width = 256, .text = "Cap. 12 - I LIVELLI", .tabIndex = 124}),
          Lesson({.name = LessonName(33), .column = Right, .top = 408, .width = 256, .text = "01 Cosa sono i livelli (7:30)", .tabIndex = 125, .code = "1201"}),
          Lesson({.name = LessonName(34), .column = Right, .top = 434, .width = 256, .text = "02 Creare un nuovo livello (2:46)", .tabIndex = 126, .code = "1202"}),
          Lesson({.name = LessonName(35), .column = Right, .top = 460, .width = 256, .text = "03 Il livello sfondo (3:15)", .tabIndex = 127, .code = "1203"}),
          Lesson({.name = LessonName(36), .column = Right, .top = 486, .width = 256, .text = "04 Selezionare i livelli (5:43)", .tabIndex = 128, .code = "1204"}),
      },
      {
          Lesson({.name = LessonName(37), .column = Right, .top = 512, .width = 256, .text = "05 Copiare e spostare i livelli (8:59)", .tabIndex = 129, .code = "1205"}),
          Lesson({.name = LessonName(38), .column = Right, .top = 538, .width = 256, .text = "06 Creare gruppi di livelli (6:07)", .tabIndex = 130, .code = "1206"}),
          Lesson({.name = LessonName(39), .column = Right, .top = 564, .width = 281, .text = "07 Spostare, collegare e selez. contenuti (9:37)", .tabIndex = 131, .code = "1207"}),
          Lesson({.name = LessonName(40), .column = Right, .top = 590, .width = 273, .text = "08 La maschera di livelli (8:21)", .tabIndex = 132, .code = "1208"}),
          PageLink(kPage, 2, 133),
          PageLink(kPage, 3, 134),
          PageLink(kPage, 4, 135),
          Legend(136),
      }});
  // clang-format on
  return page;
}

}  // namespace kelvora
