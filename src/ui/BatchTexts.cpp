#include "ui/BatchTexts.h"

QString RenamedCountText(std::size_t moved)
{
    if (moved == 0) {
        return "No file got its new name.";
    }
    if (moved == 1) {
        return "1 file got its new name. Ctrl+Z gives it its old name back.";
    }
    return QString::number(moved) +
           " files got their new names. Ctrl+Z gives them their old names back.";
}
