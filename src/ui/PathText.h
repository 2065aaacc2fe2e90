#pragma once

#include <QFile>
#include <QString>

#include <string>

// A path as the platform's file code takes it, the local encoding's bytes on POSIX systems and
// UTF-8 on Windows, whose names are UTF-16 text; and the same path as text for the windows.
inline QString PathText(const std::string& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdString(path);
#else
    return QFile::decodeName(QByteArray::fromStdString(path));
#endif
}

inline std::string PathBytes(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}
