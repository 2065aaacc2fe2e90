/*
 * Keeps the model's stop mark in step with the view's palette, and draws a focus frame when a
 * focused list has no rows to show one.
 */
#include "ui/NameListView.h"

#include "ui/NameListModel.h"
#include "ui/StopMark.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

NameListView::NameListView(QWidget* parent) : QListView(parent) {}

void NameListView::setModel(QAbstractItemModel* model)
{
    // The base call comes first because updateStopMark() reads model(), which must already be the
    // new one.
    QListView::setModel(model);
    updateStopMark();
}

void NameListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        updateStopMark();
    }
}

void NameListView::updateStopMark()
{
    if (auto* names = qobject_cast<NameListModel*>(model())) {
        names->setStopMark(StopMarkFor(palette()));
    }
}

void NameListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!hasFocus() || model() == nullptr || model()->rowCount(rootIndex()) > 0) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Set after initFrom(), which fills in the widget's own rectangle; a 100 by 50 viewport gets a
    // 98 by 48 frame.
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
