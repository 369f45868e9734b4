#include "shell/Module1.h"

#include <cmath>
#include <limits>

#include "framework/Control.h"
#include "framework/FolderItem.h"
#include "framework/Services.h"
#include "shell/Video.h"

namespace kelvora {

std::int32_t CvtReal64ToSInt32(double value) {
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated <= double(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (truncated >= double(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(truncated);
}

std::string RunningTimeText(double x) {
  const std::int32_t m = CvtReal64ToSInt32(x / 60.0);
  // m × 60 as a 32-bit product; widened so that a clamped m cannot overflow it.
  const std::int64_t whole = std::int64_t(m) * 60;
  const std::int32_t s = CvtReal64ToSInt32(x - double(whole));
  const std::string seconds = "0" + std::to_string(s);
  return std::to_string(m) + ":" + seconds.substr(seconds.size() - 2);
}

std::int32_t CentreOffset(std::int32_t d) { return CvtReal64ToSInt32(double(d) / 2.0); }

namespace {

// Texts are UTF-8; Len and Left count characters, not bytes.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (char c : text)
    if (!IsContinuationByte(c)) ++count;
  return count;
}

std::string LeftCharacters(const std::string& text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i]) && seen++ == n) return text.substr(0, i);
  }
  return text;
}

}  // namespace

namespace Module1 {

std::int32_t pagina_attiva = 0;

void EseguiVideo(const std::string& codice_lezione, const std::string& titolo_lezione) {
  VideoInstance().Show();

  // Lesson codes have four characters; the caption takes the chapter's two digits, and
  // the label's own text begins with the lesson's two digits.
  const std::string caption = CharacterCount(codice_lezione) == 4
                                  ? "Lezione " + LeftCharacters(codice_lezione, 2) + titolo_lezione
                                  : "Lezione " + titolo_lezione;
  VideoInstance().control<fw::StaticText>("DescrizioneLezione").setText(caption);

  // A missing VIDEO folder gives a child that does not exist either: the same failure.
  const fw::FolderItem movie = fw::GetFolderItem("", 0).Child("VIDEO").Child(codice_lezione + ".mov");
  if (movie.Exists()) {
    VideoInstance().control<fw::MoviePlayer>("MoviePlayer1").setMovie(movie.OpenAsMovie());
    return;
  }
  fw::Beep();
  fw::MsgBox("Video mancante! " + codice_lezione + " - Lezione " + titolo_lezione);
  fw::Quit(1);  // a failed end, not a success
}

}  // namespace Module1
}  // namespace kelvora
