#include "common/BundlePictures.h"

#include <string>

namespace kelvora {

namespace {

struct PictureCache {
  const char* file;
  fw::PicturePtr picture;
};

PictureCache gDvdCover{"DVDCOVER.JPG", nullptr};
PictureCache gLogoKelvora{"logo_kelvora.jpg", nullptr};
PictureCache gLogoCvn{"logo_cvn.jpg", nullptr};
PictureCache gTeacher{"teacher.jpg", nullptr};

// Only a picture is kept: a failed load is tried again on the next call.
fw::PicturePtr Load(PictureCache& cache) {
  if (!cache.picture) cache.picture = fw::ApplicationBundleResources().Child(cache.file).OpenAsPicture();
  return cache.picture;
}

}  // namespace

fw::PicturePtr DVDCOVER() { return Load(gDvdCover); }
fw::PicturePtr logo_kelvora() { return Load(gLogoKelvora); }
fw::PicturePtr logo_cvn() { return Load(gLogoCvn); }
fw::PicturePtr teacher() { return Load(gTeacher); }

void ResetBundlePictures() {
  for (PictureCache* cache : {&gDvdCover, &gLogoKelvora, &gLogoCvn, &gTeacher}) cache->picture.reset();
}

}  // namespace kelvora
