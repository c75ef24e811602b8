#pragma once

#include <QFile>
#include <QString>
#include <string>

// `path` as the file system names it, for the plain C++ floors below the window.
inline std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
