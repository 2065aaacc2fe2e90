#pragma once

#include <QDialog>

#include <string>
#include <vector>

// The extension selection dialog. (Skeleton: the controls and handlers come with the dialog.)
//
// Interface used by the main window:
//   setInputList(names)   the input list that every showing scans (the dialog keeps the pointer)
//   exec()                1 when confirmed through OK, 2 when cancelled
//   RadioButton2->isChecked(), SelectedExtensions()   the choice, read after exec() returns
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void setInputList(const std::vector<std::string>* names);
};
