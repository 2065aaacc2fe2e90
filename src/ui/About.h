#pragma once

#include <QDialog>

// The About box. (Skeleton: the controls and handlers come with the box.)
// Interface used by the main window: exec(), whose result is ignored.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
