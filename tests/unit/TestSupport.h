#pragma once
// A fresh program run on the headless backend over a temporary disc:
//   <tmp>/disc/KelvoraPlayer.app/Contents/MacOS/KelvoraPlayer   (the executable's path)
//   <tmp>/disc/KelvoraPlayer.app/Contents/Resources/             (the four bundle pictures)
//   <tmp>/disc/VIDEO/                                            ("_0.mov" and some lessons)
// The pictures are tiny files with the JPEG start marker, which the headless backend
// takes as pictures; the movies are a few bytes, which it takes as movies.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Runtime.h"
#include "framework/Window.h"
#include "framework/headless/HeadlessBackend.h"
#include "shell/Program.h"

namespace kelvora::test {

inline const std::vector<std::string>& BundlePictureFiles() {
  static const std::vector<std::string> files{"DVDCOVER.JPG", "logo_kelvora.jpg", "logo_cvn.jpg",
                                              "teacher.jpg"};
  return files;
}

// The lessons whose movies a fresh disc holds besides the presentation "_0".
inline const std::vector<std::string>& DefaultLessonMovies() {
  static const std::vector<std::string> codes{"0101", "0102", "0808", "1209", "1805", "2503"};
  return codes;
}

class DiscFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvora-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(MacOSDir());
    std::filesystem::create_directories(ResourcesDir());
    std::filesystem::create_directories(VideoDir());
    WriteFile(Executable(), "#!/bin/false\n");
    for (const auto& name : BundlePictureFiles()) AddPicture(name);
    AddMovie("_0");
    for (const auto& code : DefaultLessonMovies()) AddMovie(code);

    backend_ = &fw::headless::InstallHeadless();
    backend_->executable = Executable();
    // Each test is a new process: fresh globals and picture caches.
    kelvora::InitialiseModules();
  }

  void TearDown() override {
    // What a run leaves behind goes with it: windows, the declared file type, the runtime.
    if (fw::Runtime::active()) fw::Runtime::get().releaseWindows();
    kelvora::FinaliseModules();
    fw::Runtime::shutdown();
    backend_ = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  fw::headless::HeadlessBackend& Backend() { return *backend_; }

  // Module initialisation, start-up routine and Open event, as the program's entry runs them.
  void StartProgram() { kelvora::ProgramStart(); }

  // The disc's places.
  std::filesystem::path DiscDir() const { return root_ / "disc"; }
  std::filesystem::path BundleDir() const { return DiscDir() / "KelvoraPlayer.app"; }
  std::filesystem::path MacOSDir() const { return BundleDir() / "Contents" / "MacOS"; }
  std::filesystem::path ResourcesDir() const { return BundleDir() / "Contents" / "Resources"; }
  std::filesystem::path Executable() const { return MacOSDir() / "KelvoraPlayer"; }
  std::filesystem::path VideoDir() const { return DiscDir() / "VIDEO"; }
  std::filesystem::path MovieFile(const std::string& code) const { return VideoDir() / (code + ".mov"); }
  std::filesystem::path PictureFile(const std::string& name) const { return ResourcesDir() / name; }

  // Changing the disc.
  void AddPicture(const std::string& name) {
    WriteFile(PictureFile(name), std::string("\xFF\xD8\xFF\xE0", 4));
  }
  void AddUnreadablePicture(const std::string& name) { WriteFile(PictureFile(name), "not a picture"); }
  void RemovePicture(const std::string& name) { std::filesystem::remove(PictureFile(name)); }
  void AddMovie(const std::string& code) { WriteFile(MovieFile(code), "moov"); }
  void RemoveMovie(const std::string& code) { std::filesystem::remove(MovieFile(code)); }
  void RemoveVideoFolder() { std::filesystem::remove_all(VideoDir()); }

  // How often the backend was asked to read a bundle picture.
  int PictureReads(const std::string& name) {
    auto it = Backend().pictureReads.find(PictureFile(name));
    return it == Backend().pictureReads.end() ? 0 : it->second;
  }

  // Every window alive and not closed, in creation order; and those of them shown.
  static std::vector<fw::Window*> OpenWindows() {
    std::vector<fw::Window*> open;
    for (fw::Window* w : fw::Runtime::get().windows())
      if (!w->closed()) open.push_back(w);
    return open;
  }
  static std::vector<std::string> VisibleWindowNames() {
    std::vector<std::string> names;
    for (fw::Window* w : OpenWindows())
      if (w->Visible()) names.push_back(w->instanceName());
    return names;
  }
  // The open implicit instance of a name, or nullptr; builds nothing.
  static fw::Window* OpenInstance(const std::string& instanceName) {
    return fw::GetImplicitWindow(instanceName);
  }

  static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

 private:
  std::filesystem::path root_;
  fw::headless::HeadlessBackend* backend_ = nullptr;
};

// Marks a window so that a test can tell it from a fresh instance of its class: a design-time
// value every window holds and the program never changes.
inline void Mark(fw::Window& window) { window.set("MacProcID", std::int32_t(7)); }
inline bool IsMarked(const fw::Window& window) { return window.getInt("MacProcID") == 7; }

// Every handler a window binds, control by control in creation order.
inline std::vector<std::string> HandlerNames(const fw::Window& window) {
  std::vector<std::string> names;
  for (const auto& c : window.controls())
    for (const auto& b : c->bindings()) names.push_back(b.handler);
  return names;
}

// The handler names of one control for its events, in binding order.
inline std::vector<std::string> Handlers(const std::string& control, const std::vector<std::string>& events) {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(control + "_" + e);
  return names;
}
// A control that binds nothing: pointing at it, pressing and leaving it run nothing and
// change nothing on it.
inline void ExpectInert(fw::Control& c) {
  SCOPED_TRACE(c.Name());
  const auto before = c.properties();
  fw::headless::MouseMove(c);
  EXPECT_FALSE(fw::headless::MouseDown(c));
  fw::headless::MouseExit(c);
  EXPECT_TRUE(c.bindings().empty());
  EXPECT_EQ(c.properties(), before);
}

inline const std::vector<std::string> kMoveExitDown{"MouseMove", "MouseExit", "MouseDown"};
inline const std::vector<std::string> kDownMoveExit{"MouseDown", "MouseMove", "MouseExit"};

}  // namespace kelvora::test
