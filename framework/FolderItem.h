#pragma once
// Folder items, pictures and movies.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace fw {

// A decoded picture. The backend keeps its native image behind `native`.
class Picture {
 public:
  Picture(std::int32_t width, std::int32_t height, std::shared_ptr<const void> native)
      : width_(width), height_(height), native_(std::move(native)) {}
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  const std::shared_ptr<const void>& native() const { return native_; }

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::shared_ptr<const void> native_;
};
using PicturePtr = std::shared_ptr<const Picture>;

// A movie file handed to a MoviePlayer; decoding is the player's business.
class Movie {
 public:
  explicit Movie(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};
using MoviePtr = std::shared_ptr<const Movie>;

class FolderItem {
 public:
  explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  std::string Name() const { return path_.filename().string(); }

  // An item also for a name that does not exist; Exists() tells.
  FolderItem Child(const std::string& name) const { return FolderItem(path_ / name); }
  // Raises NilObjectException at the root.
  FolderItem Parent() const;
  bool Exists() const;
  bool Directory() const;

  // A movie for an existing file, nil otherwise.
  MoviePtr OpenAsMovie() const;
  // Nil, never an exception, for a missing or unreadable picture file.
  PicturePtr OpenAsPicture() const;

  friend bool operator==(const FolderItem&, const FolderItem&) = default;

 private:
  std::filesystem::path path_;
};

// The running program's own item: its executable.
FolderItem ApplicationItem();
// The folder that holds the application: the folder beside the bundle when the
// executable lives in NAME.app/Contents/MacOS, else the executable's folder.
// A non-empty path is taken as it is; the path type is not read.
FolderItem GetFolderItem(const std::string& path = "", int pathType = 0);
// The bundle's Resources folder: the application item's parent's parent's child "Resources".
FolderItem ApplicationBundleResources();

}  // namespace fw
