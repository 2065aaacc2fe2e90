#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

// The folder browser: folders only, no preselected folder. A test can supply the answer of the
// next call with setNextDirectory() (std::nullopt answers as a cancel).
class FolderBrowser {
public:
    // The chosen folder's path without a trailing separator (except for a root), or nullopt
    // when the user cancels.
    static std::optional<QString> chooseDirectory(QWidget* parent, const QString& title);

    static void setNextDirectory(std::optional<QString> path);

    // path as the browser would return the folder it names: absolute (a relative path is taken
    // from the current directory), cleaned, without a trailing separator except for a root.
    static QString pathAsChosen(const QString& path);
    // The same for a path given as bytes (a command line's), on the bytes themselves: a name
    // that is not UTF-8 comes back unaltered, where text would have replaced its bytes.
    static std::string pathAsChosen(const std::string& path);
};
