#pragma once

#include <QObject>

class QAction;
class QWidget;

// The check entries of the input list's context menu that the preview, the rename and Auto
// follow: off at start, after a separator.
class BatchOptions : public QObject {
    Q_OBJECT

public:
    // Adds the entries to list's context menu; owner owns this object.
    BatchOptions(QWidget* list, QObject* owner);

    // "Number a photo's files together" and "Renumber among themselves".
    QAction* NumberSetsTogetherEntry;
    QAction* RenumberAmongThemselvesEntry;
};
