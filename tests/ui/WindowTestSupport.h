#pragma once

// What the Qt Test suites of the program's windows share: files made on disk, the highlights
// shown, a dialog answered once it is on screen, and the state each window test starts from.
// A test target that includes this header lists it among its sources too, so that moc sees
// WindowTestCase.

#include "app/NumerantApplication.h"
#include "ui/About.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/MessageBox.h"
#include "ui/PathText.h"
#include "ui/SelectExtn.h"
#include "ui/Shape.h"

#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLibrary>
#include <QLocale>
#include <QMetaType>
#include <QPalette>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

// Whether the suite runs under Wine, which stands in for Windows here; where it behaves
// otherwise, a test says so.
inline bool RunningUnderWine()
{
#ifdef Q_OS_WIN
    return QLibrary::resolve("ntdll", "wine_get_version") != nullptr;
#else
    return false;
#endif
}

// A path as the program's file code takes it.
inline std::string bytes(const QString& path)
{
    return PathBytes(path);
}

// Creates an empty file; a name that already exists fails the test.
inline void createFile(const std::string& directory, const std::string& name)
{
    const std::string path = directory + "/" + name;
#ifdef Q_OS_WIN
    QFile file(QString::fromStdString(path));
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::NewOnly), path.c_str());
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY2(fd >= 0, path.c_str());
    ::close(fd);
#endif
}

inline void createFiles(const std::string& directory, const Names& names)
{
    for (const std::string& name : names) {
        createFile(directory, name);
    }
}

inline QStringList visibleHighlights(const TForm1& form)
{
    QStringList visible;
    for (const Shape* shape : {form.FilenameHighlight, form.ExtnsHighLight, form.AutoHighLight}) {
        if (!shape->isHidden()) {
            visible << shape->objectName();
        }
    }
    return visible;
}

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
inline double contrast(const QColor& one, const QColor& other)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The mean colour of the opaque pixels of an icon at 16 x 16.
inline QColor meanColour(const QIcon& icon)
{
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    double red = 0;
    double green = 0;
    double blue = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                red += pixel.redF();
                green += pixel.greenF();
                blue += pixel.blueF();
                ++count;
            }
        }
    }
    return count == 0 ? QColor() : QColor::fromRgbF(red / count, green / count, blue / count);
}

// A dark palette, as a desktop of dark colours gives the program.
inline QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    return palette;
}

// Runs act once the dialog is on screen: the dialog's own event pass while it scans comes
// before that and must not run act early. A dialog that act leaves open is closed with -1, so
// that a failing check cannot hang the suite.
inline void whenShown(QDialog& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        if (!dialog.windowHandle() || !dialog.windowHandle()->isVisible()) {
            whenShown(dialog, act);
            return;
        }
        act();
        if (dialog.isVisible()) {
            dialog.done(-1);
        }
    });
}

// Forgets the boxes shown so far and answers the next one, so that a fault that brings a box up
// fails a check instead of hanging.
inline void resetMessageBoxes()
{
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Ok);
}

// Each test starts with a fixed locale (the listing's order and the decimal separator follow
// it), no box shown, the current directory the suite started in (a test may start the reader
// elsewhere) and a state directory of its own, empty, for the batches' journals.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    // Where this test's journals go.
    QString journalDirectory() const
    {
#ifdef Q_OS_WIN
        return stateHome_->path() + "/Numerant/journals";
#else
        return stateHome_->path() + "/numerant";
#endif
    }

private slots:
    void initTestCase()
    {
        startDirectory_ = QDir::currentPath();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init()
    {
        resetMessageBoxes();
        stateHome_ = std::make_unique<QTemporaryDir>();
        QVERIFY(stateHome_->isValid());
#ifdef Q_OS_WIN
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(stateHome_->path()).toUtf8());
#else
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome_->path()));
#endif
    }
    void cleanup()
    {
        QDir::setCurrent(startDirectory_);
    }

private:
    QString startDirectory_;
    std::unique_ptr<QTemporaryDir> stateHome_;
};

// QTEST_MAIN with the program's own application object, as start-up makes it.
#define NUMERANT_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        NumerantApplication application(argc, argv);                                               \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The program's windows, wired as start-up wires them; the dialogs outlive the main window.
struct TestWindows {
    TForm2 form2;
    TAboutBox aboutBox;
    TForm1 form;

    TestWindows() { form.setDialogs(&form2, &aboutBox); }

    void chooseDirectory(const QString& path)
    {
        FolderBrowser::setNextDirectory(path);
        QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    }
};
