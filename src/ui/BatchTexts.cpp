#include "ui/BatchTexts.h"

#include <QCoreApplication>

QString RenamedCountText(std::size_t moved)
{
    if (moved == 0) {
        //: The end of a rename that stopped before its first file.
        return QCoreApplication::translate("BatchTexts", "No file got its new name.");
    }
    // lupdate reads no template argument in a count: the count is cast beforehand.
    const int count = static_cast<int>(moved);
    //: The end of a rename that stopped after %n files; Ctrl+Z is the undo key.
    return QCoreApplication::translate(
        "BatchTexts", "%n files got their new names. Ctrl+Z gives them their old names back.",
        nullptr, count);
}
