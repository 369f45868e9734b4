// Page 1: chapters 1 to 7 and the start of chapter 8, lessons "0101" to "0807".

#include "pages/PageTable.h"

namespace kelvora {

// The table is a function-local static: the first call builds it, and later calls return a
// reference to that same object. Rows that show a tabIndex stand in ascending tabIndex order, not
// in screen order, which is why "lezione02" at top 96 comes before "lezione01" at top 70. Headings
// and lessons step down each column by 26, from 44 to 616 on the left and from 44 to 590 on the
// right, so a row inserted midway means moving every row below it. The designated initialisers
// must keep the field order of the struct they fill, or the file does not compile.
const PageTable& Page1Table() {
  using namespace design;
  // Page numbers count from 1 here, but MakePage takes kPage - 1, so this page passes 0 there and
  // 1 to PageLabel, Caption, PageLink and CurrentPageLabel. A lesson's code is its chapter and
  // then its number in that chapter, two digits each: "0201" is the row reading "01 Aprire
  // documenti" under "Cap. 2". Control names do not follow that scheme: "lezione05" carries "0201"
  // and "titolo_CAP11" heads chapter 3, so find a lesson by its code. The number opening a
  // lesson's text repeats the last two digits of its code; change both together.
  constexpr int kPage = 1;
  // One row a line, as the lesson tables read.
  // clang-format off
  static const PageTable page = MakePage(
      kPage - 1,
      {{
          DVD_cover(),
          Lesson({.name = "lezione02", .column = Left, .top = 96, .width = 250, .text = "02 Creare e gestire le aree di lavoro (9:29)", .tabIndex = 2, .code = "0102"}),
          Lesson({.name = "lezione01", .column = Left, .top = 70, .width = 240, .text = "01 L'interfaccia [TQ4] (12:00)", .tabIndex = 3, .code = "0101"}),
          Heading({.name = "titolo_CAP1", .column = Left, .top = 44, .width = 181, .text = "Cap. 1 - L'AREA DI LAVORO", .tabIndex = 4}),
          www_kelvoramedia(),
          Btn_Esci(),
          mail_pirateria(),
          Line1(),
          redazione(),
          CVN_logo(),
          StaticText1(),
          Line3(),
          Lesson({.name = "lezione03", .column = Left, .top = 122, .width = 256, .text = "03 Impostare le preferenze [TQ4] (16:21)", .tabIndex = 16, .code = "0103"}),
          Lesson({.name = "lezione04", .column = Left, .top = 148, .width = 256, .text = "04 La modalità dello schermo (5:24)", .tabIndex = 17, .code = "0104"}),
          Lesson({.name = "lezione05", .column = Left, .top = 200, .width = 250, .text = "01 Aprire documenti [TQ4] (8:37)", .tabIndex = 18, .code = "0201"}),
          Heading({.name = "titolo_CAP2", .column = Left, .top = 174, .width = 250, .text = "Cap. 2 - GESTIONE DELL'IMMAGINE", .tabIndex = 31}),
          KELVORA_logo(),
          abbonamento(),
          registrati(),
          esplora_DVD(),
          Line4(),
          Lesson({.name = "lezione051", .column = Left, .top = 226, .width = 250, .text = "02 Aggiungere info alle immagini (6:20)", .tabIndex = 46, .code = "0202"}),
          Lesson({.name = "lezione0511", .column = Left, .top = 252, .width = 250, .text = "03 Disporre le schede (2:46)", .tabIndex = 47, .code = "0203"}),
          Lesson({.name = "lezione05111", .column = Left, .top = 278, .width = 250, .text = "04 Disporre immagini multiple (4:38)", .tabIndex = 48, .code = "0204"}),
          Lesson({.name = "lezione051111", .column = Left, .top = 304, .width = 250, .text = "05 Vari modi di zoomare [TQ4] (8:30)", .tabIndex = 49, .code = "0205"}),
          Lesson({.name = "lezione0511111", .column = Left, .top = 330, .width = 250, .text = "06 Il navigatore (2:59)", .tabIndex = 50, .code = "0206"}),
          Lesson({.name = "lezione05111111", .column = Left, .top = 356, .width = 250, .text = "07 Scorrimento e Ruota vista (5:37)", .tabIndex = 51, .code = "0207"}),
          Heading({.name = "titolo_CAP11", .column = Left, .top = 382, .width = 250, .text = "Cap. 3 - DIMENSIONE E RISOLUZIONE", .tabIndex = 52}),
          Lesson({.name = "lezione0512", .column = Left, .top = 408, .width = 250, .text = "01 Grafica bitmap e vettoriale (8:44)", .tabIndex = 53, .code = "0301"}),
          Lesson({.name = "lezione05121", .column = Left, .top = 434, .width = 250, .text = "02 Dimensione e risoluzione (6:45)", .tabIndex = 54, .code = "0302"}),
      },
      {
          Lesson({.name = "lezione051211", .column = Left, .top = 460, .width = 250, .text = "03 Ricampionare un'immagine (9:04)", .tabIndex = 55, .code = "0303"}),
          Heading({.name = "titolo_CAP111", .column = Left, .top = 486, .width = 250, .text = "Cap. 4 - RITAGLI E RISOLUZIONE", .tabIndex = 56}),
          Lesson({.name = "lezione051212", .column = Left, .top = 512, .width = 250, .text = "01 Tagliare con la taglierina (6:47)", .tabIndex = 57, .code = "0401"}),
          Lesson({.name = "lezione0512121", .column = Left, .top = 538, .width = 250, .text = "02 Raddrizzare con la taglierina [TQ4] (6:19)", .tabIndex = 58, .code = "0402"}),
          Lesson({.name = "lezione05121211", .column = Left, .top = 564, .width = 250, .text = "03 Nascondere aree con la taglierina (6:53)", .tabIndex = 59, .code = "0403"}),
          Lesson({.name = "lezione051212111", .column = Left, .top = 590, .width = 250, .text = "04 Ritagliare in prospettiva (3:34)", .tabIndex = 60, .code = "0404"}),
          Lesson({.name = "lezione0512121111", .column = Left, .top = 616, .width = 250, .text = "05 Raddrizzare con il righello [TQ4] (3:39)", .tabIndex = 61, .code = "0405"}),
          Heading({.name = "titolo_CAP112", .column = Right, .top = 44, .width = 181, .text = "Cap. 5 - PANNELLO STORIA", .tabIndex = 62}),
          Lesson({.name = "lezione05121212", .column = Right, .top = 70, .width = 250, .text = "01 Gestire il pannello storia (15:00)", .tabIndex = 63, .code = "0501"}),
          Lesson({.name = "lezione051212121", .column = Right, .top = 96, .width = 250, .text = "02 Il pennello Storia (5:59)", .tabIndex = 64, .code = "0502"}),
          Heading({.name = "titolo_CAP1121", .column = Right, .top = 122, .width = 279, .text = "Cap. 6 - LA TRASFORMAZIONE DEGLI OGGETTI", .tabIndex = 65}),
          Lesson({.name = "lezione051212122", .column = Right, .top = 148, .width = 250, .text = "01 La trasformazione (9:55)", .tabIndex = 66, .code = "0601"}),
          CourseTitle(67),
          PageLabel(kPage, 68),
          Caption(kPage, 69),
          Lesson({.name = "lezione0512121221", .column = Right, .top = 174, .width = 250, .text = "02 L'alterazione (5:48)", .tabIndex = 70, .code = "0602"}),
          Lesson({.name = "lezione05121212211", .column = Right, .top = 200, .width = 250, .text = "03 Alterazione a marionetta [TQ4] (7:25)", .tabIndex = 71, .code = "0603"}),
          Lesson({.name = "lezione051212122111", .column = Right, .top = 226, .width = 279, .text = "04 Marionetta per testo e prospettiva [TQ4] (8:21)", .tabIndex = 72, .code = "0604"}),
          Lesson({.name = "lezione0512121221111", .column = Right, .top = 252, .width = 273, .text = "05 Ridimensionare in base al contenuto (8:13)", .tabIndex = 73, .code = "0605"}),
          Heading({.name = "titolo_CAP11211", .column = Right, .top = 278, .width = 142, .text = "Cap. 7 - IL COLORE", .tabIndex = 74}),
          Lesson({.name = "lezione05121212211111", .column = Right, .top = 304, .width = 273, .text = "01 Colori primo piano e sfondo (6:50)", .tabIndex = 75, .code = "0701"}),
          Lesson({.name = "lezione051212122111111", .column = Right, .top = 330, .width = 273, .text = "02 Il selettore colore (10:02)", .tabIndex = 76, .code = "0702"}),
          Lesson({.name = "lezione0512121221111111", .column = Right, .top = 356, .width = 273, .text = "03 Il selettore HUD [TQ4] (3:25)", .tabIndex = 77, .code = "0703"}),
          Lesson({.name = "lezione05121212211111111", .column = Right, .top = 382, .width = 142, .text = "04 Fravelt (4:32)", .tabIndex = 78, .code = "0704"}),
          Heading({.name = "titolo_CAP112111", .column = Right, .top = 408, .width = 279, .text = "Cap. 8 - REGOLAZIONE TONALITA' E COLORE", .tabIndex = 79}),
          Lesson({.name = "lezione051212122111111111", .column = Right, .top = 434, .width = 231, .text = "01 L'istogramma (10:42)", .tabIndex = 80, .code = "0801"}),
          Lesson({.name = "lezione0512121221111111111", .column = Right, .top = 460, .width = 231, .text = "02 Il pannello canali  (9:32)", .tabIndex = 81, .code = "0802"}),
          Lesson({.name = "lezione05121212211111111111", .column = Right, .top = 486, .width = 279, .text = "03 Introduzione al pannello regolazioni (6:17)", .tabIndex = 82, .code = "0803"}),
          Lesson({.name = "lezione051212122111111111111", .column = Right, .top = 512, .width = 250, .text = "04 Il pannello regolazioni (6:50)", .tabIndex = 83, .code = "0804"}),
          Lesson({.name = "lezione0512121221111111111111", .column = Right, .top = 538, .width = 250, .text = "05 Introduzione ai livelli (6:35)", .tabIndex = 84, .code = "0805"}),
      },
      {
          Lesson({.name = "lezione05121212211111111111111", .column = Right, .top = 564, .width = 250, .text = "06 Gestione dei livelli (3:20)", .tabIndex = 85, .code = "0806"}),
          Lesson({.name = "lezione051212122111111111111111", .column = Right, .top = 590, .width = 250, .text = "07 I canali di colore nei livelli (8:39)", .tabIndex = 86, .code = "0807"}),
          PageLink(kPage, 1, 87),
          CurrentPageLabel(kPage, 88),
          PageLink(kPage, 2, 89),
          PageLink(kPage, 3, 90),
          PageLink(kPage, 4, 91),
          Legend(92),
      }});
  // clang-format on
  return page;
}

}  // namespace kelvora
