// The order of the input list: the submenu "Order" and its entries, Reverse, rows moved by hand,
// the order kept through a refresh, a new directory and a rename, and the undo of a batch
// numbered in another order than the listing's.
#include "platform/exiv2/DateTaken.h"
#include "ui/InputListOrder.h"
#include "ui/Main.h"
#include "ui/NameListModel.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <condition_variable>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../platform/ExifFixtures.h"
#include "WindowTestSupport.h"

namespace {

// A file named name holding its own name, last modified at second `modified` after 2024-06-01.
void createDated(const std::string& directory, const std::string& name, int modified)
{
    QFile file(QString::fromStdString(directory + "/" + name));
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(file.fileName()));
    QCOMPARE(file.write(name.data(), static_cast<qint64>(name.size())),
             static_cast<qint64>(name.size()));
    // Written out first: on Windows the write would otherwise set the time again at the close.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'717'200'000 + modified),
                             QFileDevice::FileModificationTime));
}

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList shown(const TForm1& form)
{
    QStringList names;
    for (const std::string_view name : form.ListBox1Items->names()) {
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names;
}

QStringList checkedEntries(const TForm1& form)
{
    QStringList checked;
    for (QAction* action : form.InputOrder->OrderMenu->menu()->actions()) {
        if (action->isChecked()) {
            checked << action->text();
        }
    }
    return checked;
}

// The files of every order test, modified in this order: IMG_10, b, IMG_2 and img_1 at the same
// second, then a.
const std::vector<std::pair<std::string, int>> DatedFiles = {
    {"IMG_10.jpg", 1}, {"b.jpg", 2}, {"IMG_2.jpg", 3}, {"img_1.jpg", 3}, {"a.jpg", 4}};

// Counts the context menu events that reach the list, and keeps the menu from opening.
class ContextMenuCounter : public QObject {
public:
    int keyboard = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        keyboard += static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        return true;
    }
};

} // namespace

using Triggers = QStringList;

class TestOrder : public WindowTestCase {
    Q_OBJECT

private slots:
    void theSubmenuAndItsEntries();
    void shiftF10ReachesTheMenu();
    void eachOrder_data();
    void eachOrder();
    void theOrderOutlivesARefreshAndANewDirectory();
    void movingByHand();
    void dateTakenOrdersAndTellsWhatPlacedEachRow();
    void anotherOrderOrARefreshStopsTheReading();
    void aStalledReadingIsLeftAtOnce();
    void aBatchInAnotherOrderIsNumberedSoAndUndoneExactly();
};

void TestOrder::theSubmenuAndItsEntries()
{
    TestWindows windows;
    TForm1& form = windows.form;
    QCOMPARE(form.ListBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(form.ListBox1->actions().contains(form.InputOrder->OrderMenu));
    QCOMPARE(form.InputOrder->OrderMenu->text(), "Order");
    QStringList texts;
    for (QAction* action : form.InputOrder->OrderMenu->menu()->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
            QVERIFY(action->isCheckable());
        }
    }
    QCOMPARE(texts, QStringList({"Name", "Name, numbers by value", "Date taken", "Date modified",
                                 "Reverse"}));
    QCOMPARE(form.InputOrder->OrderGroup->actions(),
             QList<QAction*>({form.InputOrder->OrderName, form.InputOrder->OrderNatural,
                              form.InputOrder->OrderTaken, form.InputOrder->OrderModified}));
    QCOMPARE(checkedEntries(form), QStringList{"Name"});
    form.InputOrder->OrderModified->trigger();
    QCOMPARE(checkedEntries(form), QStringList{"Date modified"});
    form.InputOrder->OrderReverse->trigger();
    QCOMPARE(checkedEntries(form), QStringList({"Date modified", "Reverse"}));
}

// The menu key is turned into a context menu event by the platform (xcb, Windows); Shift+F10 by
// the window itself.
void TestOrder::shiftF10ReachesTheMenu()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg"});
    TestWindows windows;
    TForm1& form = windows.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    windows.chooseDirectory(directory.path());
    form.ListBox1->setFocus();
    ContextMenuCounter counter;
    form.ListBox1->viewport()->installEventFilter(&counter);
    QTest::keyClick(form.ListBox1, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(counter.keyboard, 1);
}

void TestOrder::eachOrder_data()
{
    QTest::addColumn<Triggers>("entries");
    QTest::addColumn<QStringList>("expected");
    // "Name": the listing's order, digits as characters, letter case ignored.
    const QStringList byName = {"a.jpg", "b.jpg", "img_1.jpg", "IMG_10.jpg", "IMG_2.jpg"};
    QTest::newRow("Name at start") << Triggers{} << byName;
    QTest::newRow("Name, numbers by value")
        << Triggers{"Name, numbers by value"}
        << QStringList{"a.jpg", "b.jpg", "img_1.jpg", "IMG_2.jpg", "IMG_10.jpg"};
    // IMG_2 and img_1 were modified at the same second: the listing's order between them.
    const QStringList byModified = {"IMG_10.jpg", "b.jpg", "img_1.jpg", "IMG_2.jpg", "a.jpg"};
    QTest::newRow("Date modified") << Triggers{"Date modified"} << byModified;
    // Files without a date taken go by their date modified.
    QTest::newRow("Date taken, none has one") << Triggers{"Date taken"} << byModified;
    QTest::newRow("Reverse of Name")
        << Triggers{"Reverse"}
        << QStringList{"IMG_2.jpg", "IMG_10.jpg", "img_1.jpg", "b.jpg", "a.jpg"};
    // IMG_2 and img_1 keep the listing's order also when reversed.
    QTest::newRow("Reverse of Date modified")
        << Triggers{"Date modified", "Reverse"}
        << QStringList{"a.jpg", "img_1.jpg", "IMG_2.jpg", "b.jpg", "IMG_10.jpg"};
    QTest::newRow("Reverse and back") << Triggers{"Reverse", "Reverse"} << byName;
    QTest::newRow("back to Name") << Triggers{"Name, numbers by value", "Date modified", "Name"}
                                  << byName;
}

void TestOrder::eachOrder()
{
    QFETCH(Triggers, entries);
    QFETCH(QStringList, expected);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    for (const auto& [name, modified] : DatedFiles) {
        createDated(bytes(directory.path()), name, modified);
    }
    TestWindows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    for (const QString& text : entries) {
        for (QAction* action : form.InputOrder->OrderMenu->menu()->actions()) {
            if (action->text() == text) {
                action->trigger();
            }
        }
    }
    form.InputOrder->FinishDatesReading();
    QCOMPARE(shown(form), expected);
}

void TestOrder::theOrderOutlivesARefreshAndANewDirectory()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    createFiles(bytes(first.path()), {"p10.jpg", "p2.jpg"});
    createFiles(bytes(second.path()), {"q10.jpg", "q9.jpg"});
    TestWindows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(first.path());
    QCOMPARE(shown(form), QStringList({"p10.jpg", "p2.jpg"}));
    form.InputOrder->OrderNatural->trigger();
    QCOMPARE(shown(form), QStringList({"p2.jpg", "p10.jpg"}));
    createFile(bytes(first.path()), "p1.jpg");
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(shown(form), QStringList({"p1.jpg", "p2.jpg", "p10.jpg"}));
    windows.chooseDirectory(second.path());
    QCOMPARE(shown(form), QStringList({"q9.jpg", "q10.jpg"}));
    QCOMPARE(checkedEntries(form), QStringList{"Name, numbers by value"});
}

void TestOrder::movingByHand()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    createFiles(bytes(directory.path()), {"a.jpg", "b.jpg", "c.jpg"});
    TestWindows windows;
    TForm1& form = windows.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    windows.chooseDirectory(directory.path());
    form.ListBox1->setFocus();
    form.ListBox1->setCurrentIndex(form.ListBox1Items->index(0));

    struct Step {
        Qt::Key key;
        QStringList expected;
    };
    const Step steps[] = {
        {Qt::Key_Down, {"b.jpg", "a.jpg", "c.jpg"}},
        {Qt::Key_Down, {"b.jpg", "c.jpg", "a.jpg"}},
        // The last row goes no further.
        {Qt::Key_Down, {"b.jpg", "c.jpg", "a.jpg"}},
        {Qt::Key_Up, {"b.jpg", "a.jpg", "c.jpg"}},
    };
    for (const Step& step : steps) {
        QTest::keyClick(form.ListBox1, step.key, Qt::AltModifier);
        QCOMPARE(shown(form), step.expected);
    }
    QCOMPARE(form.ListBox1->currentIndex().row(), 1);
    QCOMPARE(checkedEntries(form), QStringList{});
    // the entries turned into empty check boxes: they keep the look of radio buttons
    QVERIFY(form.InputOrder->OrderGroup->isExclusive());

    // A refresh keeps the order set by hand; a new file comes last.
    createFile(bytes(directory.path()), "0.jpg");
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(shown(form), QStringList({"b.jpg", "a.jpg", "c.jpg", "0.jpg"}));

    // Choosing an entry orders the list again; with Reverse, the one checked is Name.
    form.InputOrder->OrderReverse->trigger();
    QCOMPARE(shown(form), QStringList({"c.jpg", "b.jpg", "a.jpg", "0.jpg"}));
    QCOMPARE(checkedEntries(form), QStringList({"Name", "Reverse"}));
    form.InputOrder->OrderReverse->trigger();
    form.ListBox1->setCurrentIndex(form.ListBox1Items->index(1));
    QTest::keyClick(form.ListBox1, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(shown(form), QStringList({"a.jpg", "0.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(checkedEntries(form), QStringList{});
    form.InputOrder->OrderName->trigger();
    QCOMPARE(shown(form), QStringList({"0.jpg", "a.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(checkedEntries(form), QStringList{"Name"});
}

void TestOrder::aBatchInAnotherOrderIsNumberedSoAndUndoneExactly()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const std::string path = bytes(directory.path());
    for (const auto& [name, modified] : DatedFiles) {
        createDated(path, name, modified);
    }
    TestWindows windows;
    TForm1& form = windows.form;
    form.show();
    windows.chooseDirectory(directory.path());
    form.InputOrder->OrderModified->trigger();
    whenShown(windows.form2, [&windows] {
        QTest::mouseClick(windows.form2.RadioButton1, Qt::LeftButton);
        QTest::mouseClick(windows.form2.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(form.SpeedButton5, Qt::LeftButton);
    {
        const QSignalBlocker quiet(form.Edit1);
        form.Edit1->setText("p");
        form.Edit2->setText("1");
    }
    QTest::mouseClick(form.Rea, Qt::LeftButton);
    // Each file got the number of its place in the order of its date modified.
    const QStringList byModified = {"IMG_10.jpg", "b.jpg", "img_1.jpg", "IMG_2.jpg", "a.jpg"};
    for (int place = 0; place < byModified.size(); ++place) {
        QCOMPARE(contentOf(directory.path() + QString("/p%1.jpg").arg(place + 1)),
                 byModified.at(place));
    }
    // A move keeps a file's date modified: the listing read after the batch, in the order
    // chosen, shows the new names in the order of their numbers.
    QCOMPARE(checkedEntries(form), QStringList{"Date modified"});
    QCOMPARE(shown(form), QStringList({"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg", "p5.jpg"}));

    form.UndoLastRename->trigger();
    for (const auto& [name, modified] : DatedFiles) {
        const QString file = QString::fromStdString(name);
        QCOMPARE(contentOf(directory.path() + "/" + file), file);
    }
    QCOMPARE(shown(form), byModified);
}

namespace {

#if NUMERANT_HAS_EXIV2
void SetModified(const std::string& path, std::time_t seconds)
{
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds),
                             QFileDevice::FileModificationTime));
}

// Photos taken at 12:00:03 (a.jpg) and 11:00 (d.png); b.jpg without a date taken, modified at
// 11:30; c.jpg damaged, modified at 13:00. Every file modified before the first date taken
// otherwise.
void CreatePhotos(const std::string& directory)
{
    WriteImage(directory + "/a.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 12:00:03"}});
    WriteImage(directory + "/b.jpg", Exiv2::ImageType::jpeg, {{"Exif.Image.Make", "Maker"}});
    WriteImage(directory + "/c.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 08:00:00"}});
    // Cut in its metadata.
    QVERIFY(QFile::resize(QString::fromStdString(directory + "/c.jpg"), 40));
    WriteImage(directory + "/d.png", Exiv2::ImageType::png,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 11:00:00"}});
    const std::pair<const char*, std::time_t> modified[] = {{"a.jpg", LocalTime(1, 0, 0)},
                                                            {"b.jpg", LocalTime(11, 30, 0)},
                                                            {"c.jpg", LocalTime(13, 0, 0)},
                                                            {"d.png", LocalTime(2, 0, 0)}};
    for (const auto& [name, seconds] : modified) {
        SetModified(directory + "/" + name, seconds);
    }
}
#endif

#if NUMERANT_HAS_EXIV2
QStringList toolTips(const TForm1& form)
{
    QStringList tips;
    for (int row = 0; row < form.ListBox1Items->rowCount(); ++row) {
        tips << form.ListBox1Items->index(row).data(Qt::ToolTipRole).toString();
    }
    return tips;
}
#endif

} // namespace

void TestOrder::dateTakenOrdersAndTellsWhatPlacedEachRow()
{
#if !NUMERANT_HAS_EXIV2
    QSKIP(NoDateTakenReader);
#else
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    CreatePhotos(bytes(directory.path()));
    TestWindows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    form.InputOrder->OrderTaken->trigger();
    // The reading runs on its thread: the busy cursor shows until the window takes its dates,
    // and the bar counts the files read.
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QVERIFY(form.ProgressBar1->isTextVisible());
    QCOMPARE(form.ProgressBar1->text(), "0 of 4");
    form.InputOrder->FinishDatesReading();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    QVERIFY(!form.ProgressBar1->isTextVisible());
    QCOMPARE(shown(form), QStringList({"d.png", "b.jpg", "a.jpg", "c.jpg"}));
    QCOMPARE(
        toolTips(form),
        QStringList({"Taken 2024-06-01 11:00:00", "No date taken; modified 2024-06-01 11:30:00",
                     "Taken 2024-06-01 12:00:03", "No date taken; modified 2024-06-01 13:00:00"}));

    form.InputOrder->OrderReverse->trigger();
    form.InputOrder->FinishDatesReading();
    QCOMPARE(shown(form), QStringList({"c.jpg", "a.jpg", "b.jpg", "d.png"}));
    QCOMPARE(toolTips(form).first(), "No date taken; modified 2024-06-01 13:00:00");

    // A row moved by hand takes its tooltip with it; every row keeps its own (they all went).
    const QStringList before = toolTips(form);
    form.InputOrder->MoveFile(0, 2);
    QCOMPARE(shown(form), QStringList({"a.jpg", "b.jpg", "c.jpg", "d.png"}));
    QCOMPARE(toolTips(form), QStringList({before[1], before[2], before[0], before[3]}));
    form.InputOrder->MoveFile(3, 0);
    QCOMPARE(toolTips(form), QStringList({before[3], before[1], before[2], before[0]}));

    // Another order has no tooltips.
    form.InputOrder->OrderModified->trigger();
    QCOMPARE(shown(form), QStringList({"c.jpg", "b.jpg", "d.png", "a.jpg"}));
    QCOMPARE(toolTips(form), QStringList({"", "", "", ""}));
#endif
}

void TestOrder::anotherOrderOrARefreshStopsTheReading()
{
#if !NUMERANT_HAS_EXIV2
    QSKIP(NoDateTakenReader);
#else
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    CreatePhotos(bytes(directory.path()));
    TestWindows windows;
    TForm1& form = windows.form;
    windows.chooseDirectory(directory.path());
    form.InputOrder->OrderTaken->trigger();
    QVERIFY(form.ProgressBar1->isTextVisible());
    form.InputOrder->OrderName->trigger();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The count goes with the reading.
    QVERIFY(!form.ProgressBar1->isTextVisible());
    QCOMPARE(shown(form), QStringList({"a.jpg", "b.jpg", "c.jpg", "d.png"}));
    QCOMPARE(toolTips(form), QStringList({"", "", "", ""}));

    // A refresh reads again, in the order chosen, with the new file.
    form.InputOrder->OrderTaken->trigger();
    WriteImage(bytes(directory.path()) + "/e.jpg", Exiv2::ImageType::jpeg,
               {{"Exif.Photo.DateTimeOriginal", "2024:06:01 00:00:01"}});
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    form.InputOrder->FinishDatesReading();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(shown(form), QStringList({"e.jpg", "d.png", "b.jpg", "a.jpg", "c.jpg"}));

    // A window closed while its reading runs leaves it at once.
    form.InputOrder->OrderReverse->trigger();
#endif
}

namespace {

// A date reader that holds every reading at its first file until the test opens it. The readings'
// threads own what it shares with them; the last of them to let go tells the test.
class HeldReader {
public:
    HeldReader() : shared_(std::make_shared<Shared>(released_)) {}

    DatesTakenReading::DateReader reader() const
    {
        return [shared = shared_](const std::string&) {
            std::unique_lock lock(shared->mutex);
            ++shared->entered;
            shared->changed.notify_all();
            shared->changed.wait(lock, [&] { return shared->open; });
            return std::optional<DateTaken>();
        };
    }
    void waitUntilEntered(int readings)
    {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait(lock, [&] { return shared_->entered == readings; });
    }
    // Lets the readings go on, gives up the test's own hold, and waits until every thread has
    // ended its reading and let go of its reader.
    void openAndWaitForTheThreads()
    {
        {
            const std::lock_guard lock(shared_->mutex);
            shared_->open = true;
            shared_->changed.notify_all();
        }
        shared_.reset();
        released_.get_future().wait();
    }

private:
    struct Shared {
        explicit Shared(std::promise<void>& released) : released(released) {}
        ~Shared() { released.set_value(); }
        std::promise<void>& released;
        std::mutex mutex;
        std::condition_variable changed;
        int entered = 0;
        bool open = false;
    };
    std::promise<void> released_;
    std::shared_ptr<Shared> shared_;
};

} // namespace

// Each way of leaving a reading held at its first file: another order, a refresh, another
// directory. The window goes on at once, and the dates of a reading left never reach it. (A
// window that waited for the thread would hang in the first trigger until Qt Test's watchdog
// ends the suite.)
void TestOrder::aStalledReadingIsLeftAtOnce()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    for (const auto& [name, modified] : DatedFiles) {
        createDated(bytes(first.path()), name, modified);
    }
    createFiles(bytes(second.path()), {"q10.jpg", "q9.jpg"});
    TestWindows windows;
    TForm1& form = windows.form;
    HeldReader held;
    form.InputOrder->setDateReader(held.reader());
    windows.chooseDirectory(first.path());
    form.InputOrder->OrderTaken->trigger();
    held.waitUntilEntered(1);
    QCOMPARE(shown(form), QStringList({"IMG_10.jpg", "b.jpg", "img_1.jpg", "IMG_2.jpg", "a.jpg"}));

    form.InputOrder->OrderName->trigger();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(shown(form), QStringList({"a.jpg", "b.jpg", "img_1.jpg", "IMG_10.jpg", "IMG_2.jpg"}));

    // A refresh leaves the reading and starts another, held too; so does another directory.
    form.InputOrder->OrderTaken->trigger();
    held.waitUntilEntered(2);
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    held.waitUntilEntered(3);
    windows.chooseDirectory(second.path());
    held.waitUntilEntered(4);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    form.InputOrder->OrderNatural->trigger();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(shown(form), QStringList({"q9.jpg", "q10.jpg"}));

    form.InputOrder->setDateReader({});
    held.openAndWaitForTheThreads();
    auto* datesTimer = form.InputOrder->findChild<QTimer*>("datesTimer");
    QVERIFY(datesTimer != nullptr);
    QVERIFY(!datesTimer->isActive());
    form.InputOrder->FinishDatesReading();
    QCOMPARE(shown(form), QStringList({"q9.jpg", "q10.jpg"}));
    QCOMPARE(checkedEntries(form), QStringList{"Name, numbers by value"});
}

NUMERANT_TEST_MAIN(TestOrder)
#include "tst_order.moc"
