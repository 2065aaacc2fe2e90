#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

// Every modal message box of the program goes through here, so that a test can answer it
// without a user: setNextAnswer() queues an answer, and the next show() records the box and
// returns that answer instead of opening it. With no queued answer the box really opens. A test
// that looks at the boxes themselves (their texts' room, their direction) sets onAnswered: each
// answered box is then made and shown as it would open, and handed to it first.
class MessageBox {
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QString informativeText;
    };

    // informativeText, when not empty, is the box's second line of smaller print.
    static QMessageBox::StandardButton
    show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
         const QString& informativeText = QString());

    static void setNextAnswer(QMessageBox::StandardButton answer);
    // Forgets the answers queued and not yet given.
    static void clearAnswers();
    // The boxes shown (or answered) since the last clearShown(), oldest first.
    static const QList<Shown>& shown();
    static void clearShown();
    // Empty: answered boxes are not made.
    static void onAnswered(std::function<void(QMessageBox&)> look);
};
