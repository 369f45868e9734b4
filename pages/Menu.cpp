// Page 1: chapters 1 to 7 and the start of chapter 8, lessons "0101" to "0807".

#include "pages/PageDesign.h"

namespace kelvora {

const PageDesign& Page1Design() {
  using namespace design;
  constexpr int kPage = 1;
  constexpr std::int32_t L = kLeftColumn, R = kRightColumn;
  static const PageDesign page{
      kPage - 1,
      {
          DVD_cover(),
          Lesson("lezione02", L, 96, 250, "02 Creare e gestire le aree di lavoro (9:29)", 2, "0102"),
          Lesson("lezione01", L, 70, 240, "01 L'interfaccia [TQ4] (12:00)", 3, "0101"),
          Heading("titolo_CAP1", L, 44, 181, "Cap. 1 - L'AREA DI LAVORO", 4),
          www_kelvoramedia(),
          Btn_Esci(),
          mail_pirateria(),
          Line1(),
          redazione(),
          CVN_logo(),
          StaticText1(),
          Line3(),
          Lesson("lezione03", L, 122, 256, "03 Impostare le preferenze [TQ4] (16:21)", 16, "0103"),
          Lesson("lezione04", L, 148, 256, "04 La modalità dello schermo (5:24)", 17, "0104"),
          Lesson("lezione05", L, 200, 250, "01 Aprire documenti [TQ4] (8:37)", 18, "0201"),
          Heading("titolo_CAP2", L, 174, 250, "Cap. 2 - GESTIONE DELL'IMMAGINE", 31),
          KELVORA_logo(),
          abbonamento(),
          registrati(),
          esplora_DVD(),
          Line4(),
          Lesson("lezione051", L, 226, 250, "02 Aggiungere info alle immagini (6:20)", 46, "0202"),
          Lesson("lezione0511", L, 252, 250, "03 Disporre le schede (2:46)", 47, "0203"),
          Lesson("lezione05111", L, 278, 250, "04 Disporre immagini multiple (4:38)", 48, "0204"),
          Lesson("lezione051111", L, 304, 250, "05 Vari modi di zoomare [TQ4] (8:30)", 49, "0205"),
          Lesson("lezione0511111", L, 330, 250, "06 Il navigatore (2:59)", 50, "0206"),
          Lesson("lezione05111111", L, 356, 250, "07 Scorrimento e Ruota vista (5:37)", 51, "0207"),
          Heading("titolo_CAP11", L, 382, 250, "Cap. 3 - DIMENSIONE E RISOLUZIONE", 52),
          Lesson("lezione0512", L, 408, 250, "01 Grafica bitmap e vettoriale (8:44)", 53, "0301"),
          Lesson("lezione05121", L, 434, 250, "02 Dimensione e risoluzione (6:45)", 54, "0302"),
          // _CreateControls1
          Lesson("lezione051211", L, 460, 250, "03 Ricampionare un'immagine (9:04)", 55, "0303"),
          Heading("titolo_CAP111", L, 486, 250, "Cap. 4 - RITAGLI E RISOLUZIONE", 56),
          Lesson("lezione051212", L, 512, 250, "01 Tagliare con la taglierina (6:47)", 57, "0401"),
          Lesson("lezione0512121", L, 538, 250, "02 Raddrizzare con la taglierina [TQ4] (6:19)", 58, "0402"),
          Lesson("lezione05121211", L, 564, 250, "03 Nascondere aree con la taglierina (6:53)", 59, "0403"),
          Lesson("lezione051212111", L, 590, 250, "04 Ritagliare in prospettiva (3:34)", 60, "0404"),
          Lesson("lezione0512121111", L, 616, 250, "05 Raddrizzare con il righello [TQ4] (3:39)", 61, "0405"),
          Heading("titolo_CAP112", R, 44, 181, "Cap. 5 - PANNELLO STORIA", 62),
          Lesson("lezione05121212", R, 70, 250, "01 Gestire il pannello storia (15:00)", 63, "0501"),
          Lesson("lezione051212121", R, 96, 250, "02 Il pennello Storia (5:59)", 64, "0502"),
          Heading("titolo_CAP1121", R, 122, 279, "Cap. 6 - LA TRASFORMAZIONE DEGLI OGGETTI", 65),
          Lesson("lezione051212122", R, 148, 250, "01 La trasformazione (9:55)", 66, "0601"),
          CourseTitle(67),
          PageLabel(kPage, 68),
          Caption(kPage, 69),
          Lesson("lezione0512121221", R, 174, 250, "02 L'alterazione (5:48)", 70, "0602"),
          Lesson("lezione05121212211", R, 200, 250, "03 Alterazione a marionetta [TQ4] (7:25)", 71, "0603"),
          Lesson("lezione051212122111", R, 226, 279, "04 Marionetta per testo e prospettiva [TQ4] (8:21)", 72,
                 "0604"),
          Lesson("lezione0512121221111", R, 252, 273, "05 Ridimensionare in base al contenuto (8:13)", 73,
                 "0605"),
          Heading("titolo_CAP11211", R, 278, 142, "Cap. 7 - IL COLORE", 74),
          Lesson("lezione05121212211111", R, 304, 273, "01 Colori primo piano e sfondo (6:50)", 75, "0701"),
          Lesson("lezione051212122111111", R, 330, 273, "02 Il selettore colore (10:02)", 76, "0702"),
          Lesson("lezione0512121221111111", R, 356, 273, "03 Il selettore HUD [TQ4] (3:25)", 77, "0703"),
          Lesson("lezione05121212211111111", R, 382, 142, "04 Fravelt (4:32)", 78, "0704"),
          Heading("titolo_CAP112111", R, 408, 279, "Cap. 8 - REGOLAZIONE TONALITA' E COLORE", 79),
          Lesson("lezione051212122111111111", R, 434, 231, "01 L'istogramma (10:42)", 80, "0801"),
          Lesson("lezione0512121221111111111", R, 460, 231, "02 Il pannello canali  (9:32)", 81, "0802"),
          Lesson("lezione05121212211111111111", R, 486, 279, "03 Introduzione al pannello regolazioni (6:17)",
                 82, "0803"),
          Lesson("lezione051212122111111111111", R, 512, 250, "04 Il pannello regolazioni (6:50)", 83,
                 "0804"),
          Lesson("lezione0512121221111111111111", R, 538, 250, "05 Introduzione ai livelli (6:35)", 84,
                 "0805"),
          // _CreateControls2
          Lesson("lezione05121212211111111111111", R, 564, 250, "06 Gestione dei livelli (3:20)", 85, "0806"),
          Lesson("lezione051212122111111111111111", R, 590, 250, "07 I canali di colore nei livelli (8:39)",
                 86, "0807"),
          PageLink(kPage, 1, 87),
          CurrentPageLabel(kPage, 88),
          PageLink(kPage, 2, 89),
          PageLink(kPage, 3, 90),
          PageLink(kPage, 4, 91),
          Legend(92),
      }};
  return page;
}

}  // namespace kelvora
