/*
 * Tests paths on disk, opens them as movies or pictures, and finds the folders around the running
 * application. A movie only wraps its path, while a picture is loaded by the backend. The
 * application lookups start from the executable path the backend reports, so they need a current
 * Runtime.
 */
#include "framework/FolderItem.h"

#include <system_error>

#include "framework/Backend.h"
#include "framework/Errors.h"
#include "framework/Runtime.h"

namespace fw {

FolderItem FolderItem::Parent() const {
  auto parent = path_.parent_path();
  // A one-part relative path such as "movies" has an empty parent and the root is its own parent,
  // so both raise.
  if (path_.empty() || parent.empty() || parent == path_)
    throw NilObjectException("NilObjectException: no parent of " + path_.string());
  return FolderItem(parent);
}

bool FolderItem::Exists() const {
  std::error_code ec;
  return std::filesystem::exists(path_, ec);
}

bool FolderItem::Directory() const {
  std::error_code ec;
  return std::filesystem::is_directory(path_, ec);
}

MoviePtr FolderItem::OpenAsMovie() const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) return nullptr;
  return std::make_shared<Movie>(path_);
}

PicturePtr FolderItem::OpenAsPicture() const { return Runtime::get().backend().loadPicture(path_); }

FolderItem ApplicationItem() {
  auto exe = Runtime::get().backend().applicationPath();
  if (exe.empty()) throw NilObjectException("NilObjectException: no application item");
  return FolderItem(exe);
}

FolderItem GetFolderItem(const std::string& path, int /*pathType*/) {
  if (!path.empty()) return FolderItem(path);
  const auto exe = ApplicationItem().path();
  const auto macos = exe.parent_path();
  const auto contents = macos.parent_path();
  const auto bundle = contents.parent_path();
  // /Apps/Demo.app/Contents/MacOS/Demo gives /Apps; /opt/demo/bin/demo fails the test and gives
  // /opt/demo/bin.
  if (macos.filename() == "MacOS" && contents.filename() == "Contents" && bundle.extension() == ".app")
    return FolderItem(bundle.parent_path());
  return FolderItem(macos);
}

FolderItem ApplicationBundleResources() { return ApplicationItem().Parent().Parent().Child("Resources"); }

}  // namespace fw
