#include "ui/NameFormatDialog.h"

#include "engine/Errors.h"
#include "engine/NameFormat.h"
#include "engine/NamingRules.h"
#include "ui/EngineText.h"
#include "ui/MessageBox.h"
#include "ui/SavedFormats.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QQueue>
#include <QVBoxLayout>

namespace {

QQueue<QString>& NextNames()
{
    static QQueue<QString> names;
    return names;
}

QPushButton* button(const char* name, const QString& text)
{
    auto* pushButton = new QPushButton(text);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

NameFormatDialog::NameFormatDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("NameFormatDialog");
    //: The caption of the dialog of the new names' format, and of its warnings.
    setWindowTitle(tr("Name format"));

    FormatEdit = new QLineEdit;
    FormatEdit->setObjectName("FormatEdit");
    //: The fields in braces are the format's own words: they stay as they are.
    FormatEdit->setToolTip(tr("The new name before its extension: {prefix} the prefix, {n} the "
                              "number, {name} the old name without its extension, {date} the "
                              "date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ "
                              "and }} for braces"));
    //: Below the format's field; %1 is the list of the format's fields, which stay as they are.
    auto* fields = new QLabel(tr("Fields: %1").arg("{prefix} {n} {name} {date} {date:yyyy-MM-dd}"));
    fields->setObjectName("FieldsLabel");
    StepEdit = new QLineEdit;
    StepEdit->setObjectName("StepEdit");
    StepEdit->setToolTip(tr("The step from one number to the next; negative counts down"));
    RestartEachDay = new QCheckBox(tr("Start the number again each day"));
    RestartEachDay->setObjectName("RestartEachDay");
    //: {date} is a field of the format: it stays as it is.
    RestartEachDay->setToolTip(tr("With {date} in the format: the number starts again at the "
                                  "first number on each new date"));

    auto* form = new QFormLayout;
    //: The label of the format's field.
    form->addRow(tr("&Format:"), FormatEdit);
    form->addRow(QString(), fields);
    //: The label of the field of the step from one number to the next.
    form->addRow(tr("&Step:"), StepEdit);
    form->addRow(QString(), RestartEachDay);

    SavedFormatsList = new QListWidget;
    SavedFormatsList->setObjectName("SavedFormatsList");
    //: A button: saves the format under a name that it asks for.
    SaveAsButton = button("SaveAsButton", tr("Save as…"));
    //: A button: gives the chosen saved format another name.
    RenameFormatButton = button("RenameFormatButton", tr("Rename…"));
    //: A button: deletes the chosen saved format.
    DeleteFormatButton = button("DeleteFormatButton", tr("Delete"));
    auto* savedButtons = new QVBoxLayout;
    for (QPushButton* each : {SaveAsButton, RenameFormatButton, DeleteFormatButton}) {
        savedButtons->addWidget(each);
    }
    savedButtons->addStretch();
    auto* saved = new QHBoxLayout;
    saved->addWidget(SavedFormatsList);
    saved->addLayout(savedButtons);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("ButtonBox");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Saved formats:")));
    layout->addLayout(saved);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &NameFormatDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NameFormatDialog::reject);
    connect(SavedFormatsList, &QListWidget::itemClicked, this,
            &NameFormatDialog::SavedFormatChosen);
    connect(SavedFormatsList, &QListWidget::currentRowChanged, this, [this] {
        const bool chosen = SavedFormatsList->currentItem() != nullptr;
        RenameFormatButton->setEnabled(chosen);
        DeleteFormatButton->setEnabled(chosen);
    });
    connect(SaveAsButton, &QPushButton::clicked, this, &NameFormatDialog::SaveAsClick);
    connect(RenameFormatButton, &QPushButton::clicked, this, &NameFormatDialog::RenameFormatClick);
    connect(DeleteFormatButton, &QPushButton::clicked, this, &NameFormatDialog::DeleteFormatClick);
    connect(FormatEdit, &QLineEdit::textChanged, this, &NameFormatDialog::FormatChange);
}

void NameFormatDialog::setChoice(const QString& format, const QString& step, bool restartsEachDay)
{
    FormatEdit->setText(format);
    StepEdit->setText(step);
    RestartEachDay->setChecked(restartsEachDay);
    FormatChange();
    ShowSavedFormats(QString());
}

QString NameFormatDialog::format() const
{
    return FormatEdit->text();
}

QString NameFormatDialog::step() const
{
    return StepEdit->text();
}

bool NameFormatDialog::restartsEachDay() const
{
    return RestartEachDay->isEnabled() && RestartEachDay->isChecked();
}

void NameFormatDialog::setNextName(const QString& name)
{
    NextNames().enqueue(name);
}

void NameFormatDialog::accept()
{
    try {
        NameFormat(FormatEdit->text().toStdString());
        ParseInteger(StepEdit->text().toStdString());
    } catch (const EConvertError& error) {
        MessageBox::show(this, QMessageBox::Warning, "Name format", ShownText(error.text()) + ".");
        return;
    }
    QDialog::accept();
}

void NameFormatDialog::ShowSavedFormats(const QString& current)
{
    SavedFormatsList->clear();
    for (const SavedFormat& saved : SavedFormats::all()) {
        SavedFormatsList->addItem(saved.name);
        if (saved.name == current) {
            SavedFormatsList->setCurrentRow(SavedFormatsList->count() - 1);
        }
    }
    const bool chosen = SavedFormatsList->currentItem() != nullptr;
    RenameFormatButton->setEnabled(chosen);
    DeleteFormatButton->setEnabled(chosen);
}

void NameFormatDialog::SavedFormatChosen()
{
    const QListWidgetItem* item = SavedFormatsList->currentItem();
    if (item == nullptr) {
        return;
    }
    for (const SavedFormat& saved : SavedFormats::all()) {
        if (saved.name == item->text()) {
            FormatEdit->setText(saved.format);
            StepEdit->setText(saved.step);
            RestartEachDay->setChecked(saved.restartsEachDay);
        }
    }
}

void NameFormatDialog::SaveAsClick()
{
    //: The caption and the question of the box that asks for a saved format's name.
    const QString name = AskName(tr("Save as"), tr("Name of the format:"));
    if (name.isEmpty()) {
        return;
    }
    SavedFormats::save({name, format(), step(), restartsEachDay()});
    ShowSavedFormats(name);
}

void NameFormatDialog::RenameFormatClick()
{
    const QListWidgetItem* item = SavedFormatsList->currentItem();
    if (item == nullptr) {
        return;
    }
    const QString from = item->text();
    //: The caption and the question of the box that asks for a saved format's new name.
    const QString to = AskName(tr("Rename"), tr("New name of the format:"));
    if (to.isEmpty()) {
        return;
    }
    if (!SavedFormats::rename(from, to)) {
        //: %1 is the name that the user gave the saved format.
        MessageBox::show(this, QMessageBox::Warning, tr("Name format"),
                         tr("A saved format is named \"%1\" already.").arg(to));
        return;
    }
    ShowSavedFormats(to);
}

void NameFormatDialog::DeleteFormatClick()
{
    const QListWidgetItem* item = SavedFormatsList->currentItem();
    if (item == nullptr) {
        return;
    }
    SavedFormats::remove(item->text());
    ShowSavedFormats(QString());
}

void NameFormatDialog::FormatChange()
{
    // The restart follows the dates of the names: without one in the format it has none.
    bool usesDate = false;
    try {
        usesDate = NameFormat(FormatEdit->text().toStdString()).usesDate();
    } catch (const EConvertError&) {
        // Said on OK; while the user types, a brace may stand open.
    }
    RestartEachDay->setEnabled(usesDate);
}

QString NameFormatDialog::AskName(const QString& title, const QString& text)
{
    if (!NextNames().isEmpty()) {
        return NextNames().dequeue().trimmed();
    }
    return QInputDialog::getText(this, title, text).trimmed();
}
