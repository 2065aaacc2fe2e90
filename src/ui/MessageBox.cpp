/*
 * Records each requested box, then takes one of three paths: hand back a queued answer with no
 * widget built, show the box to the look function and then answer, or run it modally. The answers,
 * the record and the look function are static, so they carry over from one caller to the next
 * until cleared or replaced.
 */
#include "ui/MessageBox.h"

#include <QQueue>

#include <utility>

namespace {

QQueue<QMessageBox::StandardButton>& queuedAnswers()
{
    static QQueue<QMessageBox::StandardButton> answers;
    return answers;
}

QList<MessageBox::Shown>& shownBoxes()
{
    static QList<MessageBox::Shown> boxes;
    return boxes;
}

std::function<void(QMessageBox&)>& answeredLook()
{
    static std::function<void(QMessageBox&)> look;
    return look;
}

} // namespace

QMessageBox::StandardButton MessageBox::show(QWidget* parent, QMessageBox::Icon icon,
                                             const QString& caption, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton,
                                             const QString& informativeText)
{
    shownBoxes().append({icon, caption, text, buttons, defaultButton, informativeText});
    // Answers go out first in, first out: with Yes and No queued, the first call returns Yes, the
    // second No, and a third opens its box.
    const bool answered = !queuedAnswers().isEmpty();
    if (answered && !answeredLook()) {
        return queuedAnswers().dequeue();
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    box.setInformativeText(informativeText);
    if (answered) {
        // Unlike exec(), this returns at once, so look gets a visible box. The box is a local:
        // look must not keep the reference.
        box.show();
        answeredLook()(box);
        return queuedAnswers().dequeue();
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    queuedAnswers().enqueue(answer);
}

void MessageBox::clearAnswers()
{
    queuedAnswers().clear();
}

const QList<MessageBox::Shown>& MessageBox::shown()
{
    return shownBoxes();
}

void MessageBox::clearShown()
{
    shownBoxes().clear();
}

void MessageBox::onAnswered(std::function<void(QMessageBox&)> look)
{
    answeredLook() = std::move(look);
}
