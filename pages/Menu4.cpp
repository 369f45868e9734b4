// Page 5: the rest of chapter 25 and the closing group, lessons "2503" to "2601".

#include "pages/PageDesign.h"

namespace kelvora {

const PageDesign& Page5Design() {
  using namespace design;
  constexpr int kPage = 5;
  // One row a line, as the lesson tables read.
  // clang-format off
  static const PageDesign page = MakePage(kPage - 1, {});
  // clang-format on
  return page;
}

}  // namespace kelvora
