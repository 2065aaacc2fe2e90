#pragma once

#include <QListView>

// A list view that shows its keyboard focus also when it holds no item to draw a focus
// rectangle on: a focused empty list is framed by the style's focus rectangle.
class NameListView : public QListView {
    Q_OBJECT

public:
    explicit NameListView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
