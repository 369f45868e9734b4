// Page 3: the rest of chapter 12, chapters 13 to 17 and the start of chapter 18, lessons "1209" to "1804".

#include "pages/PageDesign.h"

namespace kelvora {

const PageDesign& Page3Design() {
  using namespace design;
  constexpr int kPage = 3;
  // One row a line, as the lesson tables read.
  // clang-format off
  static const PageDesign page = MakePage(kPage - 1, {});
  // clang-format on
  return page;
}

}  // namespace kelvora
