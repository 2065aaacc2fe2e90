#pragma once

#include "engine/NameFormat.h"
#include "engine/NameList.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DirectoryHandle;
class NameFormatDialog;
class QAbstractButton;
class QWidget;

// The name format of the window: the format, the step and the daily restart that the preview,
// the rename and the example read, chosen in the "Name format" dialog that its button opens. The
// window starts with the designed names every time; only the saved formats outlive it. Also the
// dates of the names that {date} writes.
class NameFormatChoice : public QObject {
    Q_OBJECT

public:
    // button opens the dialog, a child of window; changed runs after each OK.
    NameFormatChoice(QAbstractButton* button, QWidget* window, std::function<void()> changed);

    NameFormatDialog* Dialog;

    std::string FormatText() const { return format_.toStdString(); }
    std::string StepText() const { return step_.toStdString(); }
    bool RestartsEachDay() const { return restartsEachDay_; }

    // Opens the dialog with the choice; takes what it holds on OK.
    void Choose();

    // Reads the dates of names for a command that walks them all, when the format writes dates:
    // on threads, all at once, as the "Date taken" order reads them; placed, where given, are
    // those dates as the order read them already.
    void ReadDates(const DirectoryHandle& directory, const NameList& names,
                   const std::optional<std::vector<std::optional<std::int64_t>>>& placed);
    // The date of entry index of names: from the dates read last when they were read for these
    // names, else read for this one file alone.
    std::optional<LocalDate> DateOf(const DirectoryHandle& directory, const NameList& names,
                                    std::size_t index) const;

private:
    std::function<void()> changed_;
    QString format_ = NameFormat::Default;
    QString step_ = "1";
    bool restartsEachDay_ = false;
    NameList datesNames_;
    std::vector<std::optional<LocalDate>> dates_;
};
