#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

// The containers of window's controls placed by coordinates: the window itself first, then its
// group boxes and plain frames.
QList<QWidget*> PlacedContainers(QWidget& window);
// The controls that container places by coordinates: its children, but for windows of their own.
QList<QWidget*> PlacedControls(const QWidget& container);

// The fixed places of a window's controls, mirrored where the window runs right to left: each
// control placed by coordinates on the window or in one of its group boxes and frames keeps its
// designed distance from the right edge instead of the left one (QStyle::visualRect), also when its
// size changes later (a label that fits its text, a text that FittedTexts grows). Controls placed
// by their own widget (a list's viewport, an up-down's arrows) follow their widget's direction. A
// container that grows places its controls again. Left to right, nothing changes. Owned by the
// window; set up once, after its controls exist.
class MirroredPlacement : public QObject {
public:
    explicit MirroredPlacement(QWidget& window);

    // Gives control the place leftToRight in its container as the design would have it, and
    // mirrors it there when the window runs right to left: for a layout that moves controls
    // after set-up, as a window that grows does.
    void Place(QWidget& control, const QRect& leftToRight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget& control);

    // Each mirrored control's designed left edge in its container.
    QHash<QWidget*, int> designedLeft_;
};
