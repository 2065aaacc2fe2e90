/*
 * Draws a one-pixel red frame just inside the widget's edges.
 */
#include "ui/Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    // The pen draws one pixel beyond the rectangle's width and height, hence the shrinking.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
