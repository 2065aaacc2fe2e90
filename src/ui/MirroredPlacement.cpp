#include "ui/MirroredPlacement.h"

#include <QEvent>
#include <QGroupBox>
#include <QStyle>
#include <QWidget>

MirroredPlacement::MirroredPlacement(QWidget& window) : QObject(&window)
{
    if (window.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    QList<QWidget*> containers = {&window};
    for (QGroupBox* box : window.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        containers.append(box);
    }
    for (QWidget* container : containers) {
        for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow()) {
                continue;
            }
            designedLeft_.insert(control, control->x());
            place(*control);
            control->installEventFilter(this);
        }
    }
}

void MirroredPlacement::place(QWidget& control)
{
    const QRect designed(QPoint(designedLeft_.value(&control), control.y()), control.size());
    const QRect mirrored =
        QStyle::visualRect(Qt::RightToLeft, control.parentWidget()->rect(), designed);
    control.move(mirrored.topLeft());
}

bool MirroredPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        place(*static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}
