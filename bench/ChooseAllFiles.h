#pragma once

#include "engine/ExtensionFilter.h"
#include "ui/Main.h"
#include "ui/SelectExtn.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <stdexcept>

// Presses the extension button of form and answers its dialog form2 with "* (Everything)" once
// the dialog is on screen; throws when the filter did not become every file.
inline void ChooseAllFiles(TForm1& form, TForm2& form2)
{
    std::function<void()> answer = [&] {
        if (!form2.windowHandle() || !form2.windowHandle()->isVisible()) {
            QTimer::singleShot(0, &form2, answer);
            return;
        }
        form2.RadioButton1->setChecked(true);
        form2.Button1->click();
    };
    QTimer::singleShot(0, &form2, answer);
    form.SpeedButton5Click();
    if (form.Filter().kind() != ExtensionFilter::AllFiles) {
        throw std::runtime_error("the dialog did not choose all files");
    }
}
