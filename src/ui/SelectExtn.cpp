#include "ui/SelectExtn.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    setWindowTitle("Select extensions to rename");
    setFixedSize(374, 253);
}

void TForm2::setInputList(const std::vector<std::string>*) {}
