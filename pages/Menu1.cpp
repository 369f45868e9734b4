// Page 2: the rest of chapter 8, chapters 9 to 11 and the start of chapter 12, lessons "0808" to "1208".

#include "pages/PageDesign.h"

namespace kelvora {

const PageDesign& Page2Design() {
  using namespace design;
  constexpr int kPage = 2;
  // One row a line, as the lesson tables read.
  // clang-format off
  static const PageDesign page = MakePage(kPage - 1, {});
  // clang-format on
  return page;
}

}  // namespace kelvora
