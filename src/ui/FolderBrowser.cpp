#include "ui/FolderBrowser.h"

#include <QDir>
#include <QFileDialog>

namespace {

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
