#include "framework/qt/QtPaths.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <system_error>

namespace fw::qt {

namespace {

bool IsUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; }

// The folder opened once for the process and kept open: /proc/self/fd/N then stands for it.
int FolderHandle(const std::filesystem::path& folder) {
  static std::map<std::string, int> handles;
  auto it = handles.find(folder.native());
  if (it == handles.end())
    it = handles.emplace(folder.native(), ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)).first;
  return it->second;
}

}  // namespace

QUrl LocalFileUrl(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(file, error);
  if (error) path = file;
  const QByteArray bytes = QByteArray::fromStdString(path.native());
  if (IsUtf8(bytes)) return QUrl::fromLocalFile(QString::fromUtf8(bytes));
  // Not UTF-8 (a file under a Latin-1 folder name): the same file through its open folder,
  // by a name that is all UTF-8 (when the file's own name is).
  const QByteArray name = QByteArray::fromStdString(path.filename().native());
  const int folder = FolderHandle(path.parent_path());
  if (folder < 0 || !IsUtf8(name)) return QUrl::fromLocalFile(QString::fromUtf8(bytes));
  return QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1/").arg(folder) + QString::fromUtf8(name));
}

}  // namespace fw::qt
