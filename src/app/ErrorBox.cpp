#include "app/ErrorBox.h"

#include "engine/Errors.h"
#include "ui/BatchTexts.h"
#include "ui/EngineText.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QStringList>

#include <exception>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorBox)
};

// Whether the box adds a full stop to message (ErrorBoxText).
bool TakesFullStop(const std::string& message)
{
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

} // namespace

std::string ErrorBoxText(const std::string& message)
{
    return TakesFullStop(message) ? message + '.' : message;
}

QString ErrorBoxDetails(const std::exception& failure)
{
    const auto* inOut = dynamic_cast<const EInOutError*>(&failure);
    if (inOut == nullptr || inOut->fileName().empty()) {
        return {};
    }
    const auto decoded = [](const std::string& bytes) {
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    };
    //: The error box's details: %1 the file where the rename stopped, %2 its new name.
    QString details = Texts::tr("Stopped at \"%1\", to be renamed \"%2\".")
                          .arg(decoded(inOut->fileName()), decoded(inOut->newName()));
    if (!inOut->systemText().empty()) {
        details += '\n' + decoded(ErrorBoxText(inOut->systemText()));
    }
    if (InOutErrorIsFileInUse(inOut->code())) {
        QStringList programs;
        for (const std::string& program : inOut->usedBy()) {
            programs << decoded(program);
        }
        if (programs.isEmpty()) {
            //: %1: a file's name.
            details +=
                '\n' +
                Texts::tr("\"%1\" is in use by another program.").arg(decoded(inOut->fileName()));
        } else {
            //: %1: a file's name, %2: the programs that hold it open, comma-separated.
            details += '\n' + Texts::tr("\"%1\" is in use by %2.")
                                  .arg(decoded(inOut->fileName()), programs.join(", "));
        }
    }
    if (inOut->renamedBefore()) {
        details += '\n' + RenamedCountText(*inOut->renamedBefore());
    }
    if (!inOut->aftermath().empty()) {
        details += '\n' + ShownText(inOut->aftermath());
    }
    return details;
}

namespace {

// ErrorBoxText in the user's language: the full stop it adds is the language's own ("。" in
// Japanese), and none is added to a message that already ends in it.
QString ShownErrorBoxText(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    if (!TakesFullStop(message)) {
        return text;
    }
    //: The error box's message (%1) with the full stop that the box adds where the message has
    //: none: "%1。" in Japanese and Chinese.
    const QString stopped = Texts::tr("%1.");
    const QString stop = QString(stopped).remove(QStringLiteral("%1"));
    if (stop != u"." && text.endsWith(stop)) {
        return text;
    }
    return stopped.arg(text);
}

} // namespace

void ShowErrorBox(const std::string& message, const QString& details)
{
    MessageBox::show(QApplication::activeWindow(), QMessageBox::Critical, "Numerant",
                     ShownErrorBoxText(message), QMessageBox::Ok, QMessageBox::NoButton, details);
}

void ShowFailure(const std::exception& failure)
{
    // The program's own failures say it in the user's language.
    const auto* text = dynamic_cast<const TextError*>(&failure);
    ShowErrorBox(text != nullptr ? ShownText(text->text()).toStdString() : failure.what(),
                 ErrorBoxDetails(failure));
}

void RunGuarded(const std::function<void()>& command)
{
    // Only failures derived from std::exception are caught; anything else passes on to the caller.
    try {
        command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}
