/*
 * Asks for a folder, through the system dialog or an answer queued beforehand, and brings the path
 * into one absolute, cleaned form. A queued answer takes the same route through pathAsChosen as a
 * picked folder.
 */
#include "ui/FolderBrowser.h"

#include "platform/FilePath.h"

#include <QDir>
#include <QFileDialog>

#include <filesystem>
#include <system_error>

namespace {

// pending is kept apart from path because an empty path is itself an answer: a cancel.
struct QueuedAnswer {
    bool pending = false;
    std::optional<QString> path;
};

QueuedAnswer& queuedAnswer()
{
    static QueuedAnswer answer;
    return answer;
}

} // namespace

std::optional<QString> FolderBrowser::chooseDirectory(QWidget* parent, const QString& title)
{
    std::optional<QString> chosen;
    if (queuedAnswer().pending) {
        // Cleared on use, so one queued answer serves one call and the next opens the dialog.
        queuedAnswer().pending = false;
        chosen = queuedAnswer().path;
    } else {
        const QString path =
            QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
        if (!path.isEmpty()) {
            chosen = path;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    return pathAsChosen(*chosen);
}

QString FolderBrowser::pathAsChosen(const QString& path)
{
    // cleanPath drops a trailing separator but keeps the one of a root ("/", "C:/").
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

void FolderBrowser::setNextDirectory(std::optional<QString> path)
{
    queuedAnswer() = {true, std::move(path)};
}

std::string FolderBrowser::pathAsChosen(const std::string& path)
{
    // With an error code, absolute() gives an empty path on failure instead of throwing; the input
    // is then returned unaltered.
    std::error_code noCurrentDirectory;
    std::filesystem::path chosen =
        std::filesystem::absolute(FilesystemPath(path.empty() ? "." : path), noCurrentDirectory);
    if (chosen.empty()) {
        return path;
    }
    chosen = chosen.lexically_normal();
    // "a/b/" normalizes to "a/b/" with an empty last part; a root keeps its separator.
    if (!chosen.has_filename() && chosen.has_relative_path()) {
        // An empty path in /home/a becomes "/home/a/.", normalizes to "/home/a/" and ends as
        // "/home/a".
        chosen = chosen.parent_path();
    }
    return BytesOfPath(chosen.make_preferred());
}
