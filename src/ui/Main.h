#pragma once

#include "platform/DirectoryReader.h"

#include <QWidget>

class ClickableImage;
class NameListModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class Shape;
class TAboutBox;
class TForm2;
class UpDown;

// The main window: the chosen directory, the input and output lists, the naming settings and
// the commands on them. Its state lives in its controls; every handler reads them afresh.
// Failures leave a handler as exceptions, for the top-level error box.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The dialogs shown from this window; they must outlive it. form2 keeps a pointer to the
    // input list's names.
    void setDialogs(TForm2* form2, TAboutBox* aboutBox);

    // The controls, each named as its objectName.
    QLabel* Label1;
    ClickableImage* Image1;
    QLabel* lblDirectory;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QGroupBox* GroupBox1;
    QListView* ListBox1;
    QGroupBox* GroupBox2;
    QListView* ListBox2;
    QPushButton* Rea;
    QGroupBox* GroupBox3;
    Shape* FilenameHighlight;
    Shape* ExtnsHighLight;
    Shape* AutoHighLight;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* lblExampleFileName;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton5;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    UpDown* UpDown1;
    QLineEdit* Edit3;
    UpDown* UpDown2;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    QTimer* Timer2;
    // The items of the two lists: the input list (the listing) and the output list.
    NameListModel* ListBox1Items;
    NameListModel* ListBox2Items;
    // The directory reader behind the input list; a reader without a window.
    DirectoryReader FileListBox1;

    // Writes the version mark; start-up runs it once the controls exist.
    void FormCreate();
    void Image1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Timer1Timer();
    void Timer2Timer();

    // Blinks shape (one of the three highlight rectangles) for 3500 ms from the first of the
    // flashes that overlap; returns at once.
    void FlashHighlight(Shape* shape);
    // Reads the reader's directory again and shows its names in the input list.
    void RefreshListing();

protected:
    // The reader's first reading of the start-up directory, when the window is first shown.
    void showEvent(QShowEvent* event) override;

private:
    void UpdateExample();

    TForm2* Form2 = nullptr;
    TAboutBox* AboutBox = nullptr;
    bool shownBefore_ = false;
};
