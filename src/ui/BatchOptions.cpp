#include "ui/BatchOptions.h"

#include <QAction>
#include <QWidget>

BatchOptions::BatchOptions(QWidget* list, QObject* owner) : QObject(owner)
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    list->addAction(separator);
    //: A check entry of the input list's context menu: a photo's files share one number.
    NumberSetsTogetherEntry = new QAction(tr("Number a photo's files together"), this);
    NumberSetsTogetherEntry->setObjectName("NumberSetsTogetherEntry");
    //: A check entry of the input list's context menu: the files are numbered again among
    //: themselves.
    RenumberAmongThemselvesEntry = new QAction(tr("Renumber among themselves"), this);
    RenumberAmongThemselvesEntry->setObjectName("RenumberAmongThemselvesEntry");
    for (QAction* entry : {NumberSetsTogetherEntry, RenumberAmongThemselvesEntry}) {
        entry->setCheckable(true);
        entry->setChecked(false);
        list->addAction(entry);
    }
}

void BatchOptions::FolderChosen(const std::string& path)
{
    if (path == folder_) {
        return;
    }
    folder_ = path;
    for (QAction* entry : {NumberSetsTogetherEntry, RenumberAmongThemselvesEntry}) {
        entry->setChecked(false);
    }
}
