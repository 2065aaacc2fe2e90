#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Two arrow buttons bound to a field (its associate). A step moves the position by 1 within
// [minimum, maximum], without wrapping, and writes it into the field as plain decimal digits,
// which is a change of the field's text whenever the digits differ from it.
//
// A step starts from the field's text when that text is a whole number (an optional "-" and
// decimal digits, nothing else) within the range, so that a number the user typed is stepped
// on; any other text is left as it is for the field's readers to judge, and the step starts
// from the position last held.
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setPosition(int position);
    int position() const noexcept { return position_; }
    int minimum() const noexcept { return minimum_; }
    int maximum() const noexcept { return maximum_; }

    // The field must outlive this up-down; its Up and Down keys step as the arrows do.
    void setAssociate(QLineEdit* field);
    void stepBy(int steps);

    QToolButton* upButton() const noexcept { return up_; }
    QToolButton* downButton() const noexcept { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* associate_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};
