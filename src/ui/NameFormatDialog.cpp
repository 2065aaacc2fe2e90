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
    setWindowTitle("Name format");

    FormatEdit = new QLineEdit;
    FormatEdit->setObjectName("FormatEdit");
    FormatEdit->setToolTip("The new name before its extension: {prefix} the prefix, {n} the "
                           "number, {name} the old name without its extension, {date} the date "
                           "taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} "
                           "for braces");
    auto* fields = new QLabel("Fields: {prefix} {n} {name} {date} {date:yyyy-MM-dd}");
    fields->setObjectName("FieldsLabel");
    StepEdit = new QLineEdit;
    StepEdit->setObjectName("StepEdit");
    StepEdit->setToolTip("The step from one number to the next; negative counts down");
    RestartEachDay = new QCheckBox("Start the number again each day");
    RestartEachDay->setObjectName("RestartEachDay");
    RestartEachDay->setToolTip("With {date} in the format: the number starts again at the first "
                               "number on each new date");

    auto* form = new QFormLayout;
    form->addRow("&Format:", FormatEdit);
    form->addRow(QString(), fields);
    form->addRow("&Step:", StepEdit);
    form->addRow(QString(), RestartEachDay);

    SavedFormatsList = new QListWidget;
    SavedFormatsList->setObjectName("SavedFormatsList");
    SaveAsButton = button("SaveAsButton", "Save as…");
    RenameFormatButton = button("RenameFormatButton", "Rename…");
    DeleteFormatButton = button("DeleteFormatButton", "Delete");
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
    layout->addWidget(new QLabel("Saved formats:"));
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
    const QString name = AskName("Save as", "Name of the format:");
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
    const QString to = AskName("Rename", "New name of the format:");
    if (to.isEmpty()) {
        return;
    }
    if (!SavedFormats::rename(from, to)) {
        MessageBox::show(this, QMessageBox::Warning, "Name format",
                         QString("A saved format is named \"%1\" already.").arg(to));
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
