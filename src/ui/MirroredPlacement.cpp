/*
 * Remembers the left edge each control was designed with and computes its mirrored position from
 * that, never from the current one, so placing a control again gives the same result. The
 * constructor fills the table and installs the event filter; later resizes and calls of Place() go
 * through the same place(). In a left-to-right window the table stays empty, and Place() just sets
 * the geometry.
 */
#include "ui/MirroredPlacement.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QStyle>
#include <QWidget>

QList<QWidget*> PlacedContainers(QWidget& window)
{
    QList<QWidget*> containers = {&window};
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The exact class is compared because labels and lists derive from QFrame too, and a cast
        // would take them for containers.
        if (qobject_cast<QGroupBox*>(child) != nullptr ||
            child->metaObject() == &QFrame::staticMetaObject) {
            containers.append(child);
        }
    }
    return containers;
}

QList<QWidget*> PlacedControls(const QWidget& container)
{
    QList<QWidget*> controls = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* control) { return control->isWindow(); });
    return controls;
}

MirroredPlacement::MirroredPlacement(QWidget& window) : QObject(&window)
{
    if (window.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    for (QWidget* container : PlacedContainers(window)) {
        for (QWidget* control : PlacedControls(*container)) {
            designedLeft_.insert(control, control->x());
            place(*control);
            control->installEventFilter(this);
        }
        container->installEventFilter(this);
    }
}

void MirroredPlacement::Place(QWidget& control, const QRect& leftToRight)
{
    const auto designed = designedLeft_.find(&control);
    if (designed == designedLeft_.end()) {
        control.setGeometry(leftToRight);
        return;
    }
    *designed = leftToRight.left();
    // The new left edge is stored before this, since resizing can run the event filter, which
    // places the control from the table. The last place() is still needed: an unchanged size sends
    // no resize event.
    control.resize(leftToRight.size());
    control.move(control.x(), leftToRight.top());
    place(control);
}

void MirroredPlacement::place(QWidget& control)
{
    // In a container 300 wide, a control designed at left 10 with width 80 moves to 300 - 10 - 80
    // = 210.
    const QRect designed(QPoint(designedLeft_.value(&control), control.y()), control.size());
    const QRect mirrored =
        QStyle::visualRect(Qt::RightToLeft, control.parentWidget()->rect(), designed);
    control.move(mirrored.topLeft());
}

bool MirroredPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        auto* widget = static_cast<QWidget*>(watched);
        if (designedLeft_.contains(widget)) {
            place(*widget);
        }
        // A container that changed its width moves the right edge its controls keep to.
        for (QWidget* control : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (designedLeft_.contains(control)) {
                place(*control);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
