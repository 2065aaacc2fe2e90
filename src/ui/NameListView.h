#pragma once

#include <QListView>

// A list view that shows its keyboard focus also when it holds no item to draw a focus
// rectangle on: a focused empty list is framed by the style's focus rectangle. A NameListModel
// shown in it draws its stop mark for the view's palette, whatever changes the palette (the
// desktop's colours, a style sheet).
class NameListView : public QListView {
    Q_OBJECT

public:
    explicit NameListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateStopMark();
};
