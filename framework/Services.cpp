/*
 * Passes the program's system requests to the current Runtime's backend. Declared file types are
 * also kept in a process-wide list: toString() adds an entry and withdraw() removes it, telling
 * the backend only while a runtime is active.
 */
#include "framework/Services.h"

#include <algorithm>

#include "framework/Backend.h"
#include "framework/Errors.h"
#include "framework/Runtime.h"

namespace fw {

void MsgBox(const std::string& text) { Runtime::get().backend().msgBox(text); }

void Beep() { Runtime::get().backend().beep(); }

void Quit(int exitCode) {
  // Recorded before the throw, because the dispatcher's catch ignores the code inside the signal.
  // A second Quit keeps the first status.
  Runtime::get().requestQuit(exitCode);
  throw QuitSignal{exitCode};
}

void ShowURL(const std::string& url) { Runtime::get().backend().showURL(url); }

ScreenInfo Screen(int index) {
  auto size = Runtime::get().backend().screen(index);
  if (!size) throw NilObjectException("NilObjectException: no screen " + std::to_string(index));
  return ScreenInfo(size->width, size->height);
}

bool QuickTimeInstalled() { return Runtime::get().backend().quickTimeInstalled(); }

std::optional<FolderItem> OpenDialog::ShowModal() {
  std::optional<std::filesystem::path> initial;
  if (InitialDirectory) initial = InitialDirectory->path();
  auto chosen = Runtime::get().backend().openDialog(Title, PromptText, initial);
  if (!chosen) return std::nullopt;
  return FolderItem(*chosen);
}

namespace {
std::vector<FileTypeRegistration>& Registrations() {
  // Never destroyed: a file type that lives in a static (the program's own) withdraws from
  // this list during the exit handlers, in whatever order they run.
  static auto* const list = new std::vector<FileTypeRegistration>();
  return *list;
}
}  // namespace

const std::vector<FileTypeRegistration>& RegisteredFileTypes() { return Registrations(); }

FileType::~FileType() { withdraw(); }

void FileType::setName(std::string v) {
  // Must run while name_ still holds the registered text, since withdraw() finds the entry by
  // comparing fields. The type then stays unregistered until the next toString(). The other
  // setters follow the same order.
  withdraw();
  name_ = std::move(v);
}
void FileType::setExtensions(std::string v) {
  withdraw();
  extensions_ = std::move(v);
}
void FileType::setMacType(std::string v) {
  withdraw();
  macType_ = std::move(v);
}
void FileType::setMacCreator(std::string v) {
  withdraw();
  macCreator_ = std::move(v);
}

std::string FileType::toString() {
  if (!registered_) {
    FileTypeRegistration reg{name_, macCreator_, macType_, extensions_};
    Registrations().push_back(reg);
    if (Runtime::active()) Runtime::get().backend().registerFileType(reg);
    registered_ = true;
  }
  return name_;
}

void FileType::withdraw() {
  if (!registered_) return;
  registered_ = false;
  auto& list = Registrations();
  auto it = std::find_if(list.begin(), list.end(), [this](const FileTypeRegistration& r) {
    // Entries equal in all four fields are interchangeable, so removing the first match leaves the
    // right number behind.
    return r.name == name_ && r.macCreator == macCreator_ && r.macType == macType_ &&
           r.extensions == extensions_;
  });
  if (it == list.end()) return;
  // Copied because erase() invalidates the iterator and the backend call still needs the fields.
  FileTypeRegistration reg = *it;
  list.erase(it);
  if (Runtime::active()) Runtime::get().backend().unregisterFileType(reg);
}

}  // namespace fw
