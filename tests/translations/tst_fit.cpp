#include "app/ErrorBox.h"
#include "app/NumerantApplication.h"
#include "app/ProgramLanguage.h"
#include "engine/Errors.h"
#include "ui/About.h"
#include "ui/FittedTexts.h"
#include "ui/Main.h"
#include "ui/MessageBox.h"
#include "ui/MirroredPlacement.h"
#include "ui/NameFormatDialog.h"
#include "ui/SelectExtn.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <functional>
#include <memory>

#include "PseudoLanguage.h"

// Every window and box in every language and in the pseudo-language, whose texts are 40 % longer
// than the English ones: no text is wider than its widget's room for it, and no widget with a
// text reaches past its container. Run once at 100 % and once at 200 % (QT_SCALE_FACTOR).
// Arabic, and the pseudo-language right to left, also mirror each window placed by coordinates.

namespace {

const QString Pseudo = QStringLiteral("pseudo");
// The pseudo-language right to left: grown controls mirrored.
const QString PseudoRightToLeft = QStringLiteral("pseudo right to left");

// A button's text as drawn, without its accelerator's &.
QString Drawn(const QString& text)
{
    QString drawn = text;
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(u'&');
    drawn.replace(u'\x01', u'&');
    return drawn;
}

// The width that a button's style gives its text: a push button's, a check box's or a radio
// button's contents, a tool button's frame less its picture.
int TextRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle* style = button.style();
    const int picture = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    if (qobject_cast<const QPushButton*>(&button)) {
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
               picture;
    }
    if (qobject_cast<const QCheckBox*>(&button)) {
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width();
    }
    if (qobject_cast<const QRadioButton*>(&button)) {
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
    }
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    const bool textOnly = tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextOnly;
    return button.width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) -
           (textOnly ? 0 : picture);
}

// What of window's texts is cut off, one line each.
QStringList CutTexts(QWidget& window)
{
    QStringList cut;
    const auto report = [&cut](const QWidget* widget, const QString& text, const QString& how) {
        cut << QStringLiteral("%1 \"%2\": %3")
                   .arg(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                       : widget->objectName(),
                        text, how);
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty()) {
                continue;
            }
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) {
                    report(label, text,
                           QStringLiteral("%1 px high for %2, wrapped")
                               .arg(label->heightForWidth(label->width()))
                               .arg(label->height()));
                }
            } else if (label->sizeHint().width() > label->width() ||
                       label->sizeHint().height() > label->height()) {
                report(label, text,
                       QStringLiteral("%1 x %2 px in %3 x %4")
                           .arg(label->sizeHint().width())
                           .arg(label->sizeHint().height())
                           .arg(label->width())
                           .arg(label->height()));
            }
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            const int width = button->fontMetrics().horizontalAdvance(Drawn(text));
            if (!text.isEmpty() && width > TextRoom(*button)) {
                report(button, text,
                       QStringLiteral("%1 px in %2").arg(width).arg(TextRoom(*button)));
            }
        } else if (const auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = text;
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, box);
            if (!text.isEmpty() && !box->rect().contains(caption)) {
                report(box, text, QStringLiteral("caption past the box's edge"));
            }
        }
        const QWidget* container = widget->parentWidget();
        if (text.isEmpty() || widget == &window || container == nullptr) {
            continue;
        }
        if (!container->rect().contains(widget->geometry())) {
            report(widget, text, QStringLiteral("reaches past its container"));
        }
        for (const QWidget* other : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != widget && !other->isWindow() && other->isVisibleTo(&window) &&
                other->geometry().intersects(widget->geometry())) {
                report(widget, text, QStringLiteral("overlaps ") + other->objectName());
            }
        }
    }
    return cut;
}

// The language of a row for as long as it lives: one of Numerant's catalogues, or the
// pseudo-language made from the first catalogue's entries, left to right or right to left.
class RowLanguage {
public:
    explicit RowLanguage(const QString& name)
    {
        if (name != Pseudo && name != PseudoRightToLeft) {
            language_.Install(name);
            return;
        }
        pseudo_ = std::make_unique<PseudoTranslator>(
            QString(NUMERANT_CATALOGUES).split(u'|').constFirst());
        QCoreApplication::installTranslator(pseudo_.get());
        FittedTexts::SetTranslated(true);
        QGuiApplication::setLayoutDirection(name == Pseudo ? Qt::LeftToRight : Qt::RightToLeft);
    }
    ~RowLanguage()
    {
        if (pseudo_) {
            QCoreApplication::removeTranslator(pseudo_.get());
            FittedTexts::SetTranslated(false);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        }
    }
    RowLanguage(const RowLanguage&) = delete;
    RowLanguage& operator=(const RowLanguage&) = delete;

private:
    ProgramLanguage language_;
    std::unique_ptr<PseudoTranslator> pseudo_;
};

// The update service, installed or not, of the About box.
class StandInService : public UpdateService {
public:
    explicit StandInService(bool installed) : installed_(installed) {}
    void CheckInstallation() override {}
    void StartDownload() override {}
    void RunUpdate() override {}
    void RunSelfUpdate() override {}
    QString CmpVersion() const override { return "1.00"; }
    bool Installed() const override { return installed_; }
    QString Version() const override { return installed_ ? "2.01" : QString(); }
    QString DUFfilename() const override { return duf_; }
    void setDUFfilename(const QString& path) override { duf_ = path; }

private:
    bool installed_;
    QString duf_;
};

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;

void Show(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Right to left, each control of a window placed by coordinates is where the same window, made
// left to right with the same texts, has it, mirrored within its container.
void CheckMirrored(const MakeWindow& make)
{
    const std::unique_ptr<QWidget> mirrored = make();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const std::unique_ptr<QWidget> designed = make();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Its own direction: a layout would follow the application's.
    designed->setLayoutDirection(Qt::LeftToRight);
    Show(*mirrored);
    Show(*designed);
    QCOMPARE(mirrored->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(mirrored->size(), designed->size());
    for (QWidget* container : PlacedContainers(*designed)) {
        for (QWidget* control : PlacedControls(*container)) {
            if (control->objectName().isEmpty()) {
                continue;
            }
            const QWidget* twin = mirrored->findChild<QWidget*>(control->objectName());
            QVERIFY2(twin != nullptr, qPrintable(control->objectName()));
            QCOMPARE(twin->geometry(),
                     QStyle::visualRect(Qt::RightToLeft, container->rect(), control->geometry()));
        }
    }
}

// The boxes that code shows, each made and drawn as it opens and answered with answer.
QStringList CutTextsOfBoxes(const std::function<void()>& code,
                            QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    QStringList cut;
    int boxes = 0;
    MessageBox::clearAnswers();
    MessageBox::setNextAnswer(answer);
    MessageBox::onAnswered([&](QMessageBox& box) {
        ++boxes;
        if (!QTest::qWaitForWindowExposed(&box)) {
            cut << QStringLiteral("a box not drawn");
        }
        cut << CutTexts(box);
        if (QGuiApplication::layoutDirection() == Qt::RightToLeft &&
            box.layoutDirection() != Qt::RightToLeft) {
            cut << QStringLiteral("a box left to right");
        }
    });
    code();
    MessageBox::onAnswered({});
    MessageBox::clearAnswers();
    if (boxes != 1) {
        cut << QStringLiteral("%1 boxes shown instead of one").arg(boxes);
    }
    return cut;
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data() { languages(); }
    void mainWindow();
    void extensionDialog_data() { languages(); }
    void extensionDialog();
    void aboutBox_data() { languages(); }
    void aboutBox();
    void formatDialog_data() { languages(); }
    void formatDialog();
    void messageBoxes_data() { languages(); }
    void messageBoxes();
    void errorBox_data() { languages(); }
    void errorBox();

private:
    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QString(NUMERANT_LANGUAGES).split(u'|')) {
            QTest::newRow(qPrintable(language)) << language;
        }
        QTest::newRow("pseudo") << Pseudo;
        QTest::newRow("pseudo right to left") << PseudoRightToLeft;
    }

    // Checks the window that make gives in the row's language, drawn.
    static void checkWindow(const MakeWindow& make)
    {
        QFETCH(QString, language);
        const RowLanguage chosen(language);
        const std::unique_ptr<QWidget> window = make();
        Show(*window);
        const QStringList cut = CutTexts(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
            CheckMirrored(make);
        }
    }
};

// The run at 200 % really draws at twice the pixels.
void TestFit::initTestCase()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    const double expected = scale.isEmpty() ? 1.0 : scale.toDouble();
    QWidget window;
    Show(window);
    QCOMPARE(window.devicePixelRatio(), expected);
}

void TestFit::mainWindow()
{
    checkWindow([] {
        auto form = std::make_unique<TForm1>();
        // The batch's line beside the bar, which says its texts only for a while.
        form->StopDeclined();
        return form;
    });
}

void TestFit::extensionDialog()
{
    checkWindow([] { return std::make_unique<TForm2>(); });
}

void TestFit::aboutBox()
{
    for (const bool installed : {false, true}) {
        checkWindow([installed] {
            return std::make_unique<TAboutBox>(std::make_unique<StandInService>(installed));
        });
    }
}

void TestFit::formatDialog()
{
    checkWindow([] { return std::make_unique<NameFormatDialog>(); });
}

void TestFit::messageBoxes()
{
    QFETCH(QString, language);
    const RowLanguage chosen(language);
    // The window lists the current folder: an empty one, so that it has no extensions to offer.
    const QTemporaryDir empty;
    const QString start = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    const auto back = qScopeGuard([&start] { QDir::setCurrent(start); });
    TForm2 form2;
    TAboutBox aboutBox(std::make_unique<StandInService>(false));
    TForm1 form;
    form.setDialogs(&form2, &aboutBox);
    NameFormatDialog format;
    format.FormatEdit->setText("{prefix");
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"extensions without files", [&] { form.SpeedButton5Click(); }},
        {"rename stopped", [&] { form.ShowStopped(EngineHost::Batch::Rename, 3); }},
        {"undo stopped", [&] { form.ShowStopped(EngineHost::Batch::Undo, 1); }},
        {"no extension chosen",
         [&] {
             form2.RadioButton2->setChecked(true);
             form2.Button1Click();
         }},
        {"update without the service", [&] { aboutBox.SpeedButton1Click(); }},
        {"format mistaken", [&] { format.accept(); }},
    };
    for (const auto& [name, code] : boxes) {
        const QStringList cut = CutTextsOfBoxes(code, QMessageBox::No);
        QVERIFY2(cut.isEmpty(), qPrintable(QString(name) + ": " + cut.join(u'\n')));
    }
}

void TestFit::errorBox()
{
    QFETCH(QString, language);
    const RowLanguage chosen(language);
    const QStringList cut = CutTextsOfBoxes([] {
        ShowFailure(EInOutError(ENOSPC, "IMG_0001.JPG", "Holidays 0001.JPG", "No space left"));
    });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

int main(int argc, char** argv)
{
    NumerantApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"
