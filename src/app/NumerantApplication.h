#pragma once

#include "app/ProgramLanguage.h"

#include <QApplication>

// The application object: title, organisation and icon, the language of the texts (the first of
// the system's languages that Numerant is translated into, else English), and the top-level
// error box around every event handler of every window.
class NumerantApplication : public QApplication {
    Q_OBJECT

public:
    NumerantApplication(int& argc, char** argv);

    // Delivers the event; a failure that leaves the handler ends it and is shown in the
    // top-level error box, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    ProgramLanguage& language() { return language_; }

private:
    ProgramLanguage language_;
};
