#pragma once

#include "engine/NameList.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The extension selection dialog: every showing scans the input list for its distinct
// extensions; the user chooses all files or some of the listed extensions.
//
// Interface used by the main window:
//   setInputList(names)   the input list that every showing scans (the dialog keeps the pointer)
//   exec()                1 when confirmed through OK, 2 when cancelled
//   RadioButton2->isChecked(), SelectedExtensions()   the choice, read after exec() returns
// The radio buttons keep their state between showings; the items and their selection do not.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void setInputList(const NameList* names);

    // The captions of the selected items in list order, as the exact bytes of the extensions.
    std::vector<std::string> SelectedExtensions() const;

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QListView* ListView1;
    QPushButton* Button1;
    QPushButton* Button2;

    void FormShow();
    void ListView1Change();
    void Button1Click();

    // Every way of closing other than OK ends the dialog with 2.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const NameList* names_ = nullptr;
};
