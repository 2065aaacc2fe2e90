#include "app/ErrorBox.h"

#include "ui/MessageBox.h"

#include <QApplication>

#include <exception>

std::string ErrorBoxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

void ShowErrorBox(const std::string& message)
{
    MessageBox::show(QApplication::activeWindow(), QMessageBox::Critical, "Numerant",
                     QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok);
}

void RunGuarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& failure) {
        ShowErrorBox(failure.what());
    }
}
