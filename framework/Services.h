#pragma once
// System services the program calls: messages, sounds, URLs, screens, dialogs, file types.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/FolderItem.h"

namespace fw {

// A modal message box with one text; returns when the user dismisses it.
void MsgBox(const std::string& text);
// The system alert sound.
void Beep();
// Ends the application at once: nothing after it in the running handler runs and no
// later event is delivered. Unwinds the handler by throwing QuitSignal, which the
// dispatcher catches.
[[noreturn]] void Quit(int exitCode);
// Hands one complete URL (web page or mailto:) to the system's default handler. Never
// through a shell.
void ShowURL(const std::string& url);

class ScreenInfo {
 public:
  ScreenInfo(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  std::int32_t width_;
  std::int32_t height_;
};
// Screen 0 is the main display. NilObjectException for a screen that does not exist.
ScreenInfo Screen(int index);

// True when QuickTime movies can be demuxed and decoded here.
bool QuickTimeInstalled();

// A modal file-open dialog.
class OpenDialog {
 public:
  std::string Title;
  std::string PromptText;
  std::optional<FolderItem> InitialDirectory;
  // The chosen file, or nothing when the user cancels.
  std::optional<FolderItem> ShowModal();
};

// A declared document type. Converting it to text registers it once; changing a field
// withdraws an earlier registration; destruction withdraws it.
class FileType {
 public:
  FileType() = default;
  ~FileType();
  FileType(const FileType&) = delete;
  FileType& operator=(const FileType&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Extensions() const { return extensions_; }
  const std::string& MacType() const { return macType_; }
  const std::string& MacCreator() const { return macCreator_; }
  void setName(std::string v);
  void setExtensions(std::string v);
  void setMacType(std::string v);
  void setMacCreator(std::string v);

  // FileType.Operator_Convert: registers if not yet registered, yields the Name.
  std::string toString();
  bool registered() const { return registered_; }

 private:
  void withdraw();
  std::string name_, extensions_, macType_, macCreator_;
  bool registered_ = false;
};

struct FileTypeRegistration {
  std::string name, macCreator, macType, extensions;  // in the order they are passed
};
// What is registered right now, in registration order.
const std::vector<FileTypeRegistration>& RegisteredFileTypes();

}  // namespace fw
