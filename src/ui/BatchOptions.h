#pragma once

#include <QObject>

#include <string>

class QAction;
class QWidget;

// The check entries of the input list's context menu that the preview, the rename and Auto
// follow: off at start, after a separator, and off again for each new folder.
class BatchOptions : public QObject {
    Q_OBJECT

public:
    // Adds the entries to list's context menu; owner owns this object.
    BatchOptions(QWidget* list, QObject* owner);

    // "Number a photo's files together" and "Renumber among themselves".
    QAction* NumberSetsTogetherEntry;
    QAction* RenumberAmongThemselvesEntry;

    // The window turns to the folder at path: another folder than the last starts with both
    // entries off; the same folder keeps what the user turned on for it.
    void FolderChosen(const std::string& path);

private:
    std::string folder_;
};
