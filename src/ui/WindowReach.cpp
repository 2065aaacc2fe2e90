#include "ui/WindowReach.h"

#include "ui/ClickableImage.h"
#include "ui/Main.h"
#include "ui/UpDown.h"
#include "ui/WindowKeys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

// The key's control clicked, as a mouse would: only while the control is enabled.
void Click(QWidget* control)
{
    if (!control->isEnabled()) {
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else if (auto* image = qobject_cast<ClickableImage*>(control)) {
        emit image->clicked();
    }
}

// The up-down's two arrow buttons, named after the field they step.
void NameArrows(UpDown* arrows, const QString& field)
{
    for (QToolButton* arrow : arrows->findChildren<QToolButton*>()) {
        arrow->setAccessibleName(field + (arrow->arrowType() == Qt::UpArrow ? " up" : " down"));
    }
}

} // namespace

void MakeReachable(TForm1& form)
{
    struct Naming {
        QWidget* control;
        QString name;
    };
    const Naming namings[] = {
        {form.Image1, "About Numerant"},
        // Until the first choice the label holds only spaces.
        {form.lblDirectory, "No directory chosen"},
        {form.SpeedButton1, "Refresh listing"},
        {form.SpeedButton4, "Directory"},
        {form.ListBox1, "Input filenames list"},
        {form.ListBox2, "Output filenames list"},
        {form.SpeedButton3, "Preview"},
        {form.Rea, "Rename"},
        {form.Edit1, "Filename prefix"},
        {form.Edit2, "First number"},
        {form.UpDown1, "First number up-down"},
        {form.Edit3, "Digit places"},
        {form.UpDown2, "Digit places up-down"},
        {form.SpeedButton2, "Auto"},
        {form.ProgressBar1, "Rename progress"},
    };
    for (const Naming& naming : namings) {
        naming.control->setAccessibleName(naming.name);
    }
    // The extension button is named by its caption, the filter text, which its accessible name
    // follows as long as none is set.
    NameArrows(form.UpDown1, "First number");
    NameArrows(form.UpDown2, "Digit places");
    form.lblDirectory->setAccessibleDescription("The chosen directory");
    form.ListBox1->setAccessibleDescription("The files of the chosen directory, in numbering "
                                            "order");
    form.ListBox2->setAccessibleDescription("The new names of the last preview");
    form.ProgressBar1->setAccessibleDescription("Progress of the last rename");

    for (const WindowKey& key : WindowKeys) {
        auto* control = form.findChild<QWidget*>(key.control);
        Q_ASSERT(control != nullptr);
        auto* shortcut = new QShortcut(QKeySequence(key.keys), &form);
        shortcut->setObjectName(QString("Key_") + key.control);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, control, [control] { Click(control); });
        // Where the control has a hint, the description is the hint with the key; elsewhere
        // the command with the key.
        const QString hint = control->toolTip();
        control->setAccessibleDescription(
            (hint.isEmpty() ? QString(key.command) : hint) + " (" +
            QKeySequence(key.keys).toString(QKeySequence::NativeText) + ")");
    }
}
