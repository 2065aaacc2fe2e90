/*
 * Drives the extension selection dialog, TForm2, through QtTest and checks its layout, its scan of
 * a name list, its choice handling and its painting. Most tests hand the dialog a list with
 * setInputList and then show it, because showing is what scans the names and fills the view. Tests
 * that need a result code go through execWith, whose callback clicks or types while exec() is
 * blocking and has to end by closing the dialog. The MessageBox wrapper is shared static state: an
 * answer is set before the dialog runs, and the recorded boxes are read during or after it.
 */
#include "ui/MessageBox.h"
#include "ui/SelectExtn.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "WindowTestSupport.h"

using Action = std::function<void(TForm2&)>;
// Lets an Action travel through a QVariant, which addColumn<Action> and QFETCH(Action, ...) need
// in order to store a lambda as test data.
Q_DECLARE_METATYPE(Action)

namespace {

// Compared as a whole with the recorded box text in noSelectionBox, so a change of wording in the
// dialog has to be repeated here.
const QString NoSelectionWarning =
    "You have chosen the 'Files with the Following Extensions...' option. You forgot to select "
    "any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash "
    "(No), or Try Again (Cancel)?";

// Runs the dialog's real exec(), with act run once the dialog is on screen.
int execWith(QDialog& dialog, const std::function<void()>& act)
{
    // Has to be set up before exec(), which does not return until the dialog closes. If act left
    // the dialog open, the test would stay inside exec().
    whenShown(dialog, act);
    return dialog.exec();
}

// Reads the display text from the model, top row first, so comparisons with the result check the
// order of the items as well as their text.
QStringList Captions(const TForm2& dialog)
{
    QStringList captions;
    const QAbstractItemModel* model = dialog.ListView1->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        captions << model->index(row, 0).data().toString();
    }
    return captions;
}

// Finds the first row whose text equals caption and clicks the middle of its rectangle. The click
// goes to the viewport because visualRect() is in viewport coordinates. A caption that is not
// found records a failure and returns from this helper only, so the calling test carries on
// without the click.
void ClickItem(TForm2& dialog, const QString& caption,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QAbstractItemModel* model = dialog.ListView1->model();
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(caption));
    QTest::mouseClick(dialog.ListView1->viewport(), Qt::LeftButton, modifiers,
                      dialog.ListView1->visualRect(found.first()).center());
}

// Takes the common base class so that push buttons and radio buttons are handled alike. The call
// returns only when everything the click triggers is over, including a modal message box opened by
// the handler.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// QtTest runs the private slots as tests and feeds a slot the rows from the slot of the same name
// ending in _data. A row that fails does not stop the rows after it.
class TestSelectExtn : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before each data row, so the checks
    // for exactly one box, or none, count only the current run.
    void init() { MessageBox::clearShown(); }

    // A null QString in the text column means that the control's text is not checked. For the
    // label only the top-left corner of the rectangle is used.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addRow("Label1") << "Label1" << QRect(13, 182, 110, 13) << "Scanning extensions....";
        QTest::addRow("ProgressBar1") << "ProgressBar1" << QRect(13, 199, 351, 15) << QString();
        QTest::addRow("RadioButton1")
            << "RadioButton1" << QRect(12, 10, 113, 17) << "* (Everything)";
        QTest::addRow("RadioButton2")
            << "RadioButton2" << QRect(12, 32, 187, 17) << "Files with the following extensions:";
        QTest::addRow("ListView1") << "ListView1" << QRect(31, 53, 331, 119) << QString();
        QTest::addRow("Button1") << "Button1" << QRect(289, 224, 75, 25) << "OK";
        QTest::addRow("Button2") << "Button2" << QRect(209, 224, 75, 25) << "Cancel";
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        TForm2 dialog;
        auto* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control);
        // The control must sit directly on the dialog, which makes its geometry comparable with
        // dialog coordinates.
        QCOMPARE(control->parentWidget(), &dialog);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Sized to its text from the designed top-left corner, so the wider fallback faces
            // do not cut it.
            QCOMPARE(label->pos(), geometry.topLeft());
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                    label->contentsRect().width());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        // Tests for null, not for empty, so a row could still demand an empty text with "". The
        // text is read as a property because labels and buttons share no base class that has
        // text().
        if (!text.isNull()) {
            QCOMPARE(control->property("text").toString(), text);
        }
    }

    void initialState()
    {
        TForm2 dialog;
        QCOMPARE(dialog.windowTitle(), "Select extensions to rename");
        // Equal minimum and maximum sizes are what make the dialog impossible to resize.
        QCOMPARE(dialog.minimumSize(), QSize(374, 253));
        QCOMPARE(dialog.maximumSize(), QSize(374, 253));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(dialog.RadioButton1->isChecked());
        QVERIFY(!dialog.RadioButton2->isChecked());
        QVERIFY(!dialog.Label1->isEnabled());
        QCOMPARE(dialog.ProgressBar1->maximum(), 100);
        QVERIFY(dialog.Button1->isDefault());
        QVERIFY(dialog.Button2->autoDefault());

        // The tab cycle skips the progress bar and the list's inner widgets.
        QList<QWidget*> cycle;
        // The focus chain is a ring, so the walk ends when it comes back to RadioButton1, which is
        // therefore missing from the expected list. The chain also holds widgets that Tab does not
        // stop at, hence the filter on the focus policy.
        for (QWidget* next = dialog.RadioButton1->nextInFocusChain(); next != dialog.RadioButton1;
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus) {
                cycle << next;
            }
        }
        const QList<QWidget*> expected{dialog.RadioButton2, dialog.ListView1, dialog.Button1,
                                       dialog.Button2};
        QCOMPARE(cycle, expected);
    }

    void scan_data()
    {
        QTest::addColumn<Names>("names");
        QTest::addColumn<QStringList>("captions");
        // The bar's final value and maximum: the index of the last name, so 3 names give 2 and 100
        // names give 99. A single name would give 0 and is raised to 1.
        QTest::addColumn<int>("last");
        QTest::addRow("case differs: first spelling kept")
            << Names{"a.JPG", "b.jpg", "c.txt"} << QStringList{"JPG", "txt"} << 2;
        // The extension is what follows the last dot, so archive.tar.gz gives gz and .profile
        // gives profile. A name without a dot counts whole, as README does.
        QTest::addRow("last dot, no dot, leading dot")
            << Names{"archive.tar.gz", "README", ".profile"}
            << QStringList{"gz", "README", "profile"} << 2;
        // a range of 0 to 0 would be drawn as a busy bar that never stops
        QTest::addRow("one name ends full, not busy") << Names{"x.txt"} << QStringList{"txt"} << 1;
        QTest::addRow("hundred names, one extension")
            << Names(100, "photo.png") << QStringList{"png"} << 99;
    }

    void scan()
    {
        QFETCH(Names, names);
        QFETCH(QStringList, captions);
        QFETCH(int, last);
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        dialog.show();
        // Checked straight after show() with no event loop in between, so the scan has to be
        // finished by the time show() returns.
        QCOMPARE(Captions(dialog), captions);
        QCOMPARE(dialog.ProgressBar1->minimum(), 0);
        QCOMPARE(dialog.ProgressBar1->maximum(), last);
        QCOMPARE(dialog.ProgressBar1->value(), last);
        QVERIFY(!dialog.Label1->isEnabled());
        // Filling the list is no change of it: the first choice stays checked.
        QVERIFY(dialog.RadioButton1->isChecked());
    }

    // Pending events are handled once, after the old items are gone and before the new ones.
    void scanHandlesEventsOnceBeforeFilling()
    {
        Names first{"a.txt", "b.doc", "c.png"};
        Names second{"d.gif", "e.bmp"};
        TForm2 dialog;
        const NameList firstList(first);
        dialog.setInputList(&firstList);
        // This first showing leaves three items and a bar standing at 2, so the second scan has
        // something to clear.
        dialog.show();
        dialog.hide();
        const NameList secondList(second);
        dialog.setInputList(&secondList);

        // The starting values cannot pass the checks below, so a callback that did not run is told
        // apart from one that saw an empty list and a bar at 0.
        int items = -1, value = -1;
        bool labelEnabled = false;
        // A zero timer fires only when events are processed. Nothing here runs an event loop
        // except show() itself, so the callback sees the dialog in the middle of its scan, while
        // the label is enabled.
        QTimer::singleShot(0, &dialog, [&] {
            items = dialog.ListView1->model()->rowCount();
            value = dialog.ProgressBar1->value();
            labelEnabled = dialog.Label1->isEnabled();
        });
        dialog.show();
        QCOMPARE(items, 0);
        QCOMPARE(value, 0);
        QVERIFY(labelEnabled);
        QCOMPARE(Captions(dialog), (QStringList{"gif", "bmp"}));
        QCOMPARE(dialog.ProgressBar1->value(), 1);
    }

    void selectionChecksSecondChoice_data()
    {
        QTest::addColumn<Action>("select");
        QTest::addColumn<Names>("selected");
        // The lambda is wrapped in Action because a row stores the exact type it is given, and
        // that type must match the column's.
        QTest::addRow("click") << Action([](TForm2& d) { ClickItem(d, "txt"); }) << Names{"txt"};
        // Selected in reverse order, returned in list order.
        QTest::addRow("ctrl-click") << Action([](TForm2& d) {
            ClickItem(d, "gz");
            ClickItem(d, "JPG", Qt::ControlModifier);
        }) << Names{"JPG", "gz"};
        // Only the two ends are clicked; the range from row 0 to row 2 brings in txt as well.
        QTest::addRow("shift-click") << Action([](TForm2& d) {
            ClickItem(d, "JPG");
            ClickItem(d, "gz", Qt::ShiftModifier);
        }) << Names{"JPG", "txt", "gz"};
        QTest::addRow("keyboard") << Action([](TForm2& d) {
            d.ListView1->setFocus();
            QTest::keyClick(d.ListView1, Qt::Key_Down); // onto the first item
            QTest::keyClick(d.ListView1, Qt::Key_Down);
        }) << Names{"txt"};
    }

    void selectionChecksSecondChoice()
    {
        QFETCH(Action, select);
        QFETCH(Names, selected);
        Names names{"a.JPG", "b.txt", "c.gz"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        const int result = execWith(dialog, [&] {
            QVERIFY(dialog.RadioButton1->isChecked());
            select(dialog);
            QVERIFY(dialog.RadioButton2->isChecked());
            QVERIFY(!dialog.RadioButton1->isChecked());
            Click(dialog.Button1);
        });
        // The dialog ends with 1 for OK and 2 for Cancel. The latter differs from
        // QDialog::Rejected, which is 0.
        QCOMPARE(result, 1);
        QVERIFY(dialog.RadioButton2->isChecked());
        QCOMPARE(dialog.SelectedExtensions(), selected);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void noSelectionBox_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("secondChecked");
        QTest::addRow("Yes: neither choice checked") << QMessageBox::Yes << false;
        QTest::addRow("No: closes as it is") << QMessageBox::No << true;
    }

    void noSelectionBox()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, secondChecked);
        Names names{"a.txt"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        // Set before exec() because the box comes up inside it, in the handler of Button1.
        MessageBox::setNextAnswer(answer);
        const int result = execWith(dialog, [&] {
            Click(dialog.RadioButton2);
            Click(dialog.Button1);
        });
        QCOMPARE(result, 1);
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown& box = MessageBox::shown().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.caption, "D'oh!");
        QCOMPARE(box.text, NoSelectionWarning);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        // Both answers close the dialog with 1. Choosing RadioButton2 has already cleared
        // RadioButton1, and Yes then clears RadioButton2 too, while No leaves it checked.
        QVERIFY(!dialog.RadioButton1->isChecked());
        QCOMPARE(dialog.RadioButton2->isChecked(), secondChecked);
        QVERIFY(dialog.SelectedExtensions().empty());

        // The next showing keeps the state the box left.
        dialog.show();
        QVERIFY(!dialog.RadioButton1->isChecked());
        QCOMPARE(dialog.RadioButton2->isChecked(), secondChecked);
    }

    // After Yes left neither checked, the group still works both ways.
    void eitherChoiceAfterYes()
    {
        Names names{"a.txt"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        execWith(dialog, [&] {
            Click(dialog.RadioButton2);
            Click(dialog.Button1);
        });
        QVERIFY(!dialog.RadioButton1->isChecked() && !dialog.RadioButton2->isChecked());
        dialog.show();
        Click(dialog.RadioButton1);
        QVERIFY(dialog.RadioButton1->isChecked());
        // An exclusive group normally keeps one button checked, so reaching the state with none
        // must not leave exclusivity switched off: this click has to clear RadioButton1 by itself.
        Click(dialog.RadioButton2);
        QVERIFY(dialog.RadioButton2->isChecked());
        QVERIFY(!dialog.RadioButton1->isChecked());
    }

    void boxCancelKeepsDialogOpen_data()
    {
        QTest::addColumn<bool>("realBox");
        QTest::addRow("Cancel") << false;
        QTest::addRow("Escape in the box") << true;
    }

    // Covers the box being cancelled by a preset answer and by a key press in a real QMessageBox.
    // Either way the dialog must stay open with its choice kept, and only the later click on
    // Button2 ends exec().
    void boxCancelKeepsDialogOpen()
    {
        QFETCH(bool, realBox);
        Names names{"a.txt"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        if (!realBox) {
            MessageBox::setNextAnswer(QMessageBox::Cancel);
        }
        const int result = execWith(dialog, [&] {
            Click(dialog.RadioButton2);
            if (realBox) {
                // Queued before the click because Click(dialog.Button1) blocks in the box's own
                // event loop. The timer fires inside that loop, when the box is the active modal
                // widget; queued after the click, it would come too late to close it.
                QTimer::singleShot(0, [] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(box);
                    QTest::keyClick(box, Qt::Key_Escape);
                });
            }
            Click(dialog.Button1);
            QVERIFY(dialog.isVisible());
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY(dialog.RadioButton2->isChecked());
            Click(dialog.Button2);
        });
        QCOMPARE(result, 2);
    }

    void cancel_data()
    {
        QTest::addColumn<Action>("closeAction");
        QTest::addRow("Cancel button") << Action([](TForm2& d) { Click(d.Button2); });
        QTest::addRow("Escape") << Action([](TForm2& d) {
            d.ListView1->setFocus();
            QTest::keyClick(d.ListView1, Qt::Key_Escape);
        });
        // With the focus on Button2, Return must press that button and not the default Button1, so
        // the result is 2 and not 1.
        QTest::addRow("Enter on Cancel") << Action([](TForm2& d) {
            d.Button2->setFocus();
            QTest::keyClick(d.Button2, Qt::Key_Return);
        });
        QTest::addRow("close request") << Action([](TForm2& d) { d.close(); });
    }

    void cancel()
    {
        QFETCH(Action, closeAction);
        Names names{"a.txt", "b.doc"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        const int result = execWith(dialog, [&] {
            // Selecting an item also checks RadioButton2. The checks after the second show()
            // confirm that this choice outlives a cancelled run.
            ClickItem(dialog, "doc");
            closeAction(dialog);
        });
        QCOMPARE(result, 2);
        QVERIFY(MessageBox::shown().isEmpty());
        dialog.show();
        QVERIFY(dialog.RadioButton2->isChecked());
        QVERIFY(!dialog.RadioButton1->isChecked());
    }

    // Enter on anything but a button is OK, validation included.
    void enterActsAsOk_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addRow("list") << "ListView1";
        QTest::addRow("radio button") << "RadioButton2";
    }

    void enterActsAsOk()
    {
        QFETCH(QString, focus);
        Names names{"a.txt"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        // RadioButton2 with nothing selected forces the warning, and No lets the dialog close
        // afterwards. One recorded box together with result 1 shows that Return took the same path
        // as a click on OK.
        MessageBox::setNextAnswer(QMessageBox::No);
        const int result = execWith(dialog, [&] {
            Click(dialog.RadioButton2);
            auto* target = dialog.findChild<QWidget*>(focus);
            QVERIFY(target);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
        });
        QCOMPARE(result, 1);
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void selectionGoneAtNextShowing()
    {
        Names names{"a.txt", "b.doc"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        execWith(dialog, [&] {
            ClickItem(dialog, "doc");
            Click(dialog.Button1);
        });
        // The selection can still be read after exec() has returned, which is how a caller gets
        // the result. It lasts only until the next show(), which fills the list anew and drops it,
        // although RadioButton2 stays checked.
        QCOMPARE(dialog.SelectedExtensions(), Names{"doc"});
        dialog.show();
        QCOMPARE(Captions(dialog), (QStringList{"txt", "doc"}));
        QVERIFY(dialog.SelectedExtensions().empty());
        QVERIFY(dialog.RadioButton2->isChecked());
    }

    // The bytes FF FE are not valid UTF-8 and would be lost in a round trip through QString, so
    // SelectedExtensions() has to return the original bytes and not the caption. The second name
    // is valid UTF-8 and checks that captions are decoded as such.
    void extensionBytesKept()
    {
        Names names{"a.\xff\xfe", "b.caf\xc3\xa9"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        execWith(dialog, [&] {
            dialog.ListView1->selectAll();
            Click(dialog.Button1);
        });
        QCOMPARE(Captions(dialog).at(1), QString::fromUtf8("caf\xc3\xa9"));
        QCOMPARE(dialog.SelectedExtensions(), (Names{"\xff\xfe", "caf\xc3\xa9"}));
    }

    // The view measures one item for all; no caption may be elided for being longer than that.
    void captionsShownWhole_data()
    {
        QTest::addColumn<Names>("names");
        QTest::addRow("long caption between short ones") << Names{"a.JPG", "README", "b.c"};
        QTest::addRow("long caption first") << Names{"archive_without_dot", "a.c", "b.h"};
        QTest::addRow("long caption last") << Names{"a.c", "b.h", "c.markdown"};
        // Seven narrow letters against five wide ones: the longest caption by character count is
        // not the widest.
        QTest::addRow("wide letters, few of them") << Names{"a.iiiiiii", "b.WWWWW", "c.i"};
        // Only the captions estimated widest are measured exactly.
        Names many;
        for (int i = 0; i < 500; ++i) {
            // The appended number keeps all 500 captions distinct, so none is merged as a
            // duplicate: i = 0 gives i0 and i = 499 gives lll499. Some reach ten characters, such
            // as iiiiiii104, yet consist mostly of narrow letters.
            many.push_back("f." + std::string(1 + i % 7, i % 2 == 0 ? 'i' : 'l') +
                           std::to_string(i));
        }
        many.push_back("g.WMW");
        // Two characters in six bytes, so neither the byte count nor the character count tells how
        // wide the caption is drawn.
        many.push_back("h.\xE6\x97\xA5\xE6\x97\xA5");
        QTest::addRow("more captions than are measured") << many;
    }

    void captionsShownWhole()
    {
        QFETCH(Names, names);
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        dialog.show();
        const QListView* view = dialog.ListView1;
        const QFontMetrics metrics(view->font());
        // The style elides a caption that does not fit between the item's two text margins.
        const int margins =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            const QString caption = index.data().toString();
            QVERIFY2(metrics.horizontalAdvance(caption) <=
                         view->visualRect(index).width() - margins,
                     qPrintable(caption));
        }
    }

    void selectionShownOnlyWithFocus()
    {
        Names names{"a.txt", "b.doc"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        dialog.show();
        dialog.activateWindow();
        // A widget has keyboard focus only while its window is active, so the focus changes below
        // would mean nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QModelIndex first = dialog.ListView1->model()->index(0, 0);
        // Selected through the model and not by a click, so the selection itself does not move the
        // focus.
        dialog.ListView1->selectionModel()->select(first, QItemSelectionModel::Select);
        const QRect item = dialog.ListView1->visualRect(first);
        // Samples one pixel near the item's left edge, clear of the caption. grab() paints the
        // viewport at once, so there is no repaint to wait for after a focus change.
        const auto background = [&] {
            return dialog.ListView1->viewport()->grab().toImage().pixelColor(item.left() + 1,
                                                                             item.center().y());
        };
        const QColor base = dialog.ListView1->palette().color(QPalette::Base);

        dialog.ListView1->setFocus();
        QVERIFY(background() != base);
        // The item is still selected here; only its highlight has to disappear.
        dialog.Button1->setFocus();
        QCOMPARE(background(), base);
    }

    void keepsPositionBetweenShowings()
    {
        Names names{"a.txt"};
        TForm2 dialog;
        const NameList namesList(names);
        dialog.setInputList(&namesList);
        dialog.show();
        // The designed position applies to the first showing only. A later show() must not put it
        // back over the place the dialog was moved to.
        QCOMPARE(dialog.pos(), QPoint(223, 141));
        dialog.move(300, 200);
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.pos(), QPoint(300, 200));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include that follows is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSelectExtn)
#include "tst_select_extn.moc"
