#pragma once

#include <QHash>
#include <QList>
#include <QRect>

class MirroredPlacement;
class QWidget;

// Room for texts longer than the design's: a label, button, check box, radio button or group
// caption whose text is wider than its designed place grows to its size hint (a label that wraps
// grows in width within its container, then in height), and the controls after it on its row keep
// the design's order: a control that follows close by (kAdjacent) keeps its distance, one
// further off moves only as far as it must. A group box or frame grows with its contents, and
// the window reports how much it has to grow. Texts that fit move nothing, so the design's
// places and sizes stay exact; in English nothing is fitted at all. Left to right:
// MirroredPlacement mirrors the result.
class FittedTexts {
public:
    // Takes the places of window's controls (on the window and in its group boxes and frames) as
    // designed, as they are now, and fits them. placedByWindow are placed by the window itself
    // as it grows (anchored to its edges or sized by their hints): they are neither moved nor
    // sized here, but their room counts, and a container among them has its contents fitted.
    explicit FittedTexts(QWidget& window, QList<QWidget*> placedByWindow = {});

    // Fits again from the designed places, for texts set since; through mirrored where the
    // window has one, so that a control moved here stays mirrored.
    void Fit(MirroredPlacement* mirrored);

    // Whether the windows show translated texts. In the sources' own English every window keeps
    // the design's places and sizes exactly, and nothing is fitted. The program's language sets
    // it; false until then.
    static void SetTranslated(bool translated);
    // Whether windows are fitted: their texts are translated, and there is a font to measure
    // them with.
    static bool Fitting();

    // How much wider and taller than designed the window has to be for its fitted controls.
    QSize Growth() const { return growth_; }

    // The width at which control shows its whole text in one line: its own where it does.
    static int FittingWidth(const QWidget& control);

private:
    QSize fitContainer(QWidget& container, MirroredPlacement* mirrored);

    QWidget& window_;
    QList<QWidget*> placedByWindow_;
    // Each control's and container's designed place in its container.
    QHash<QWidget*, QRect> designed_;
    QSize growth_{0, 0};
};
