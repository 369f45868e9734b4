// Page 4: the rest of chapter 18, chapters 19 to 24 and the start of chapter 25, lessons "1805" to "2502".

#include "pages/PageDesign.h"

namespace kelvora {

const PageDesign& Page4Design() {
  using namespace design;
  constexpr int kPage = 4;
  // One row a line, as the lesson tables read.
  // clang-format off
  static const PageDesign page = MakePage(kPage - 1, {});
  // clang-format on
  return page;
}

}  // namespace kelvora
