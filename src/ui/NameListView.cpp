/*
 * Lets the list paint itself, then frames the viewport one pixel in from its edges if the view has
 * focus and no rows.
 */
#include "ui/NameListView.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

NameListView::NameListView(QWidget* parent) : QListView(parent) {}

void NameListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!hasFocus() || model() == nullptr || model()->rowCount(rootIndex()) > 0) {
        return;
    }
    // Only one painter at a time may draw on the viewport, so this follows the base call.
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
