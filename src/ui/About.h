#pragma once

#include "platform/qt/DirectUpdate.h"

#include <QDialog>

#include <memory>

class FittedTexts;
class MirroredPlacement;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// The update description file in the program's folder, with exactly one separator between
// them, also when the folder is a root ("/" or "C:/").
QString DescriptionFilePath(const QString& programFolder);

// The About box: version, the maker's links, and the commands of the update service.
// Interface used by the main window: exec(), whose result is ignored.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // With the update service of this machine (TDirectUpdate).
    explicit TAboutBox(QWidget* parent = nullptr);
    // With another implementation of the service.
    explicit TAboutBox(std::unique_ptr<UpdateService> service, QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Opens the maker's links and, when the box made its own TDirectUpdate, the service's
    // download page. Defaults to the desktop's URL handler.
    void setUrlOpener(TDirectUpdate::UrlOpener openUrl);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QPushButton* OKButton;
    QToolButton* SpeedButton1;
    UpdateService* DirectUpdate1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

    void SpeedButton1Click();
    void FormShow();
    void Button1Click();
    void Button2Click();
    void Label4Click();
    void Label3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The links follow the palette: the designed blue on light, the link colour on dark.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<UpdateService> service_;
    TDirectUpdate::UrlOpener openUrl_;
    // The room of the texts, fitted again at each showing, and their places right to left.
    std::unique_ptr<FittedTexts> Fitted;
    MirroredPlacement* Mirrored = nullptr;
};
