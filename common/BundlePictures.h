#pragma once
// The four pictures of the application bundle's Resources folder, each read on first use
// and shared by every image well for the rest of the process.

#include "framework/FolderItem.h"

namespace kelvora {

// Nil when the picture could not be loaded; the next call tries again.
fw::PicturePtr DVDCOVER();
fw::PicturePtr logo_kelvora();
fw::PicturePtr logo_cvn();
fw::PicturePtr teacher();

// Empties the caches, as a fresh process has them (module initialisation).
void ResetBundlePictures();

}  // namespace kelvora
