#pragma once

#include <QWidget>

// A one-pixel red outline with a clear interior, laid around another control to point the user
// at it. It never takes a mouse click: clicks fall through to whatever lies below.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
