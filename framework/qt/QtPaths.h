#pragma once
// Paths are bytes on Linux and need not be UTF-8; Qt's strings and URLs carry only UTF-8 and
// would turn a byte such as Latin-1 "é" into another name.

#include <QUrl>
#include <filesystem>

namespace fw::qt {

// A file: URL that names exactly this file, whatever bytes its path holds.
QUrl LocalFileUrl(const std::filesystem::path& file);

}  // namespace fw::qt
