#include "ui/NameFormatDialog.h"
#include "ui/WindowKeys.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "PseudoLanguage.h"
#include "WindowTestSupport.h"

namespace {

// The texts that stay as they are in every language: names and addresses.
const QStringList Untranslated = {"Numerant",
                                  "Numerant99",
                                  "DirectUpdate",
                                  "{ }",
                                  "1.0",
                                  "(c) 2026 Varnholme Software",
                                  "numerant@example.com",
                                  "http://www.example.com/",
                                  "<DU Information>"};

// Whether text reads as the pseudo-language, whose texts keep no plain letter: a key's name
// ("Ctrl+O") that a description quotes is the keyboard's, a field of the name format ("{n}") the
// format's own, not texts of the program.
bool Translated(QString text)
{
    if (Untranslated.contains(text)) {
        return true;
    }
    for (const WindowKey& key : WindowKeys) {
        text.remove(QKeySequence(key.keys).toString(QKeySequence::NativeText));
    }
    static const QRegularExpression field("\\{[^{}]*\\}");
    text.remove(field);
    static const QRegularExpression letter("[A-Za-z]");
    return !text.contains(letter);
}

void CollectActions(const QList<QAction*>& actions, QStringList& found)
{
    for (const QAction* action : actions) {
        if (!action->isSeparator() && !Translated(action->text())) {
            found.append(QString("action %1: %2").arg(action->objectName(), action->text()));
        }
        if (action->menu() != nullptr) {
            CollectActions(action->menu()->actions(), found);
        }
    }
}

// Every text of window and its controls that a user reads or a screen reader says and that
// is still in plain English, as "objectName what: text". The standard buttons are Qt's.
QStringList EnglishTexts(QWidget& window)
{
    QStringList found;
    const auto check = [&found](const QWidget* widget, const char* what, const QString& text) {
        if (!Translated(text)) {
            found.append(QString("%1 %2: %3").arg(widget->objectName(), what, text));
        }
    };
    check(&window, "title", window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        if (qobject_cast<const QDialogButtonBox*>(widget->parentWidget()) != nullptr) {
            continue;
        }
        check(widget, "hint", widget->toolTip());
        check(widget, "name", widget->accessibleName());
        check(widget, "description", widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check(widget, "text", label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(widget, "text", button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            check(widget, "title", group->title());
        }
        CollectActions(widget->actions(), found);
    }
    found.removeDuplicates();
    return found;
}

// The pseudo-language installed over English while the object lives; the windows made meanwhile
// take their texts from it.
class InPseudoLanguage {
public:
    InPseudoLanguage() { QCoreApplication::installTranslator(&pseudo_); }
    ~InPseudoLanguage() { QCoreApplication::removeTranslator(&pseudo_); }
    InPseudoLanguage(const InPseudoLanguage&) = delete;
    InPseudoLanguage& operator=(const InPseudoLanguage&) = delete;

private:
    PseudoTranslator pseudo_{NUMERANT_CATALOGUE};
};

} // namespace

// Every text of the windows drawn in the pseudo-language: one still in plain letters was never
// marked for translation, or is missing from the catalogues.
class TestTranslatable : public WindowTestCase {
    Q_OBJECT

private slots:
    void everyTextOfTheWindowsIsTranslatable_data();
    void everyTextOfTheWindowsIsTranslatable();
    void boxesOfTheWindowsAreTranslatable_data();
    void boxesOfTheWindowsAreTranslatable();
};

void TestTranslatable::everyTextOfTheWindowsIsTranslatable_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"main window", "extension dialog", "About box", "format dialog"}) {
        QTest::addRow("%s", window) << QString(window);
    }
}

void TestTranslatable::everyTextOfTheWindowsIsTranslatable()
{
    QFETCH(QString, window);
    const InPseudoLanguage pseudo;
    TestWindows windows;
    NameFormatDialog format;
    QWidget* const shown = window == "main window"        ? static_cast<QWidget*>(&windows.form)
                           : window == "extension dialog" ? static_cast<QWidget*>(&windows.form2)
                           : window == "About box"        ? static_cast<QWidget*>(&windows.aboutBox)
                                                          : static_cast<QWidget*>(&format);
    // A dialog's texts that it takes only when it is shown come in too; the main window would
    // start reading a folder.
    if (shown != &windows.form) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    const QStringList english = EnglishTexts(*shown);
    shown->hide();
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
}

void TestTranslatable::boxesOfTheWindowsAreTranslatable_data()
{
    QTest::addColumn<QString>("box");
    for (const char* box : {"extensions before a folder", "no extension selected"}) {
        QTest::addRow("%s", box) << QString(box);
    }
}

void TestTranslatable::boxesOfTheWindowsAreTranslatable()
{
    QFETCH(QString, box);
    const InPseudoLanguage pseudo;
    TestWindows windows;
    if (box == "no extension selected") {
        windows.form2.RadioButton2->setChecked(true);
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        windows.form2.Button1->click();
    } else {
        const QTemporaryDir empty;
        QVERIFY(empty.isValid());
        windows.chooseDirectory(empty.path());
        windows.form.SpeedButton5->click();
    }
    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown& shown = MessageBox::shown().first();
    QVERIFY2(Translated(shown.caption), qPrintable(shown.caption));
    QVERIFY2(Translated(shown.text), qPrintable(shown.text));
}

NUMERANT_TEST_MAIN(TestTranslatable)
#include "tst_translatable.moc"
