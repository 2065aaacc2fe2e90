/*
 * Steps a whole number that is edited in an associated line edit. Clicks on the two arrows and the
 * field's Up and Down keys, caught by an event filter, all end in stepBy(), which rereads the
 * field, moves the held position, clamps it and writes it back. Changing the range or the position
 * alone leaves the field's text as it is.
 */
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <charconv>

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Keeps the keyboard focus in the field while an arrow is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    // A held arrow goes on emitting clicked, and so goes on stepping.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow))
{
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    // std::clamp needs minimum <= maximum, so callers must pass the bounds in that order.
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::setAssociate(QLineEdit* field)
{
    associate_ = field;
    associate_->installEventFilter(this);
}

void UpDown::stepBy(int steps)
{
    if (associate_ != nullptr) {
        const QByteArray typed = associate_->text().toLatin1();
        int value = 0;
        // Stopping short of the end rejects text such as "12a".
        const auto [end, error] = std::from_chars(typed.cbegin(), typed.cend(), value);
        if (error == std::errc() && end == typed.cend() && !typed.isEmpty() && value >= minimum_ &&
            value <= maximum_) {
            position_ = value;
        }
    }
    // The sum is made in long long: at 2147483647 a step of 1 would overflow int before the clamp.
    position_ = static_cast<int>(std::clamp(static_cast<long long>(position_) + steps,
                                            static_cast<long long>(minimum_),
                                            static_cast<long long>(maximum_)));
    if (associate_ != nullptr) {
        associate_->setText(QString::number(position_));
    }
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key, so the line edit does not see it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    // Takes the odd pixel: a height of 25 splits into 12 and 13.
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
    QWidget::resizeEvent(event);
}
