#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Name format": the format of the new names, the step between numbers and the daily restart,
// with the user's saved formats (SavedFormats) to choose from, save, rename and delete. The
// window gives it its choice before showing it and reads it back after OK; the dialog keeps no
// choice of its own between showings.
class NameFormatDialog : public QDialog {
    Q_OBJECT

public:
    explicit NameFormatDialog(QWidget* parent = nullptr);

    // The choice shown in the fields, which OK leaves in them.
    void setChoice(const QString& format, const QString& step, bool restartsEachDay);
    QString format() const;
    QString step() const;
    bool restartsEachDay() const;

    // The name a test gives the next question for a name ("Save as…", "Rename…") instead of the
    // user; an empty name answers Cancel. Without one the question really opens.
    static void setNextName(const QString& name);

    QLineEdit* FormatEdit;
    QLineEdit* StepEdit;
    QCheckBox* RestartEachDay;
    QListWidget* SavedFormatsList;
    QPushButton* SaveAsButton;
    QPushButton* RenameFormatButton;
    QPushButton* DeleteFormatButton;

    // Checks the format and the step as the preview reads them; a mistake is shown in a box and
    // the dialog stays open.
    void accept() override;

private:
    void ShowSavedFormats(const QString& current);
    void SavedFormatChosen();
    void SaveAsClick();
    void RenameFormatClick();
    void DeleteFormatClick();
    void FormatChange();
    // The name the user gives, or an empty text for Cancel.
    QString AskName(const QString& title, const QString& text);
};
