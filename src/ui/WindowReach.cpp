#include "ui/WindowReach.h"

#include "ui/ClickableImage.h"
#include "ui/Main.h"
#include "ui/UpDown.h"
#include "ui/WindowKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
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

// The names that a screen reader says, one context for the window's reach.
struct WindowReach {
    Q_DECLARE_TR_FUNCTIONS(WindowReach)
};

// The up-down's two arrow buttons, named after the field they step.
void NameArrows(UpDown* arrows, const QString& field)
{
    for (QToolButton* arrow : arrows->findChildren<QToolButton*>()) {
        if (arrow->arrowType() == Qt::UpArrow) {
            //: The accessible name of an up-down's upper arrow; %1 names the field it steps
            //: ("First number").
            arrow->setAccessibleName(WindowReach::tr("%1 up").arg(field));
        } else {
            //: The accessible name of an up-down's lower arrow; %1 names the field it steps.
            arrow->setAccessibleName(WindowReach::tr("%1 down").arg(field));
        }
    }
}

} // namespace

void MakeReachable(TForm1& form)
{
    struct Naming {
        QWidget* control;
        QString name;
    };
    // What a screen reader calls each control.
    const Naming namings[] = {
        {form.Image1, WindowReach::tr("About Numerant")},
        // Until the first choice the label holds only spaces.
        {form.lblDirectory, WindowReach::tr("No directory chosen")},
        {form.SpeedButton1, WindowReach::tr("Refresh listing")},
        //: The button that opens the folder browser.
        {form.SpeedButton4, WindowReach::tr("Directory")},
        {form.ListBox1, WindowReach::tr("Input filenames list")},
        {form.ListBox2, WindowReach::tr("Output filenames list")},
        {form.SpeedButton3, WindowReach::tr("Preview")},
        {form.Rea, WindowReach::tr("Rename")},
        {form.Edit1, WindowReach::tr("Filename prefix")},
        {form.Edit2, WindowReach::tr("First number")},
        {form.UpDown1, WindowReach::tr("First number up-down")},
        {form.Edit3, WindowReach::tr("Digit places")},
        {form.UpDown2, WindowReach::tr("Digit places up-down")},
        //: The button that proposes the digit places for the files listed.
        {form.SpeedButton2, WindowReach::tr("Auto")},
        {form.ProgressBar1, WindowReach::tr("Rename progress")},
    };
    for (const Naming& naming : namings) {
        naming.control->setAccessibleName(naming.name);
    }
    // The extension button is named by its caption, the filter text, which its accessible name
    // follows as long as none is set.
    NameArrows(form.UpDown1, WindowReach::tr("First number"));
    NameArrows(form.UpDown2, WindowReach::tr("Digit places"));
    form.lblDirectory->setAccessibleDescription(WindowReach::tr("The chosen directory"));
    form.ListBox1->setAccessibleDescription(
        WindowReach::tr("The files of the chosen directory, in numbering order"));
    form.ListBox2->setAccessibleDescription(WindowReach::tr("The new names of the last preview"));
    form.ProgressBar1->setAccessibleDescription(WindowReach::tr("Progress of the last rename"));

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
        //: A control's accessible description: %1 is its hint or what it does, %2 its key.
        control->setAccessibleDescription(WindowReach::tr("%1 (%2)").arg(
            hint.isEmpty() ? WindowKeyCommand(key) : hint,
            QKeySequence(key.keys).toString(QKeySequence::NativeText)));
    }
}
