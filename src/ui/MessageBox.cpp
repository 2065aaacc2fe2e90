/*
 * Answers a request for a modal box from a queue of prepared answers, or runs a real QMessageBox
 * when the queue is empty. Queue and record are function-local statics, shared by the whole
 * process and kept until cleared. Every request is recorded, whichever way it is answered.
 */
#include "ui/MessageBox.h"

#include <QQueue>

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

} // namespace

QMessageBox::StandardButton MessageBox::show(QWidget* parent, QMessageBox::Icon icon,
                                             const QString& caption, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton,
                                             const QString& informativeText)
{
    // Recorded before exec() blocks, so an open box is already in shown().
    shownBoxes().append({icon, caption, text, buttons, defaultButton, informativeText});
    // With Yes and No queued, two calls return them in that order and a third opens a box.
    if (!queuedAnswers().isEmpty()) {
        return queuedAnswers().dequeue();
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    box.setInformativeText(informativeText);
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
