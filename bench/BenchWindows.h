#pragma once

#include "ui/About.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/SelectExtn.h"

#include <QApplication>
#include <QFile>

#include <string>

// The program's windows as start-up wires them, the main window shown.
struct BenchWindows {
    TForm2 form2;
    TAboutBox aboutBox;
    TForm1 form;

    BenchWindows()
    {
        form.setDialogs(&form2, &aboutBox);
        form.show();
        QApplication::processEvents();
    }

    // The folder browser's answer path, as a click on Directory: gets it.
    void chooseDirectory(const std::string& path)
    {
        FolderBrowser::setNextDirectory(QFile::decodeName(path.c_str()));
        form.SpeedButton4Click();
        QApplication::processEvents();
    }
};
