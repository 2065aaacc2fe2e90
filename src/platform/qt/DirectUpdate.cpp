#include "platform/qt/DirectUpdate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>

#include <utility>

const QString TDirectUpdate::DownloadLocation = "https://www.example.com/directupdate/download.htm";

TDirectUpdate::TDirectUpdate(DownloadFailureReport reportDownloadFailure, UrlOpener openUrl)
    : reportDownloadFailure_(std::move(reportDownloadFailure)),
      openUrl_(openUrl ? std::move(openUrl) : UrlOpener(&QDesktopServices::openUrl))
{
}

void TDirectUpdate::CheckInstallation()
{
    // Cleared first, so that an early return leaves no version or path from a previous check.
    installed_ = false;
    version_.clear();
    exec_.clear();

    const QSettings registration(QSettings::NativeFormat, QSettings::UserScope, "Idyle Software",
                                 "DirectUpdate");
    if (registration.status() != QSettings::NoError) {
        return;
    }
    const QString program = registration.value("Exec").toString();
    const QFileInfo programFile(program);
    // Being executable is not enough: a directory can carry that permission too.
    if (program.isEmpty() || !programFile.isFile() || !programFile.isExecutable()) {
        return;
    }
    installed_ = true;
    version_ = registration.value("Version").toString();
    exec_ = programFile.absoluteFilePath();
}

void TDirectUpdate::StartDownload()
{
    if (!openUrl_(QUrl(DownloadLocation))) {
        //: Shown when no browser could open the update's download page; %1: the page's address.
        reportDownloadFailure_(
            QCoreApplication::translate("TDirectUpdate", "Please download : \n%1")
                .arg(DownloadLocation));
    }
}

void TDirectUpdate::RunUpdate()
{
    CheckInstallation();
    if (!installed_) {
        return;
    }
    // The service is another program: it gets the path as its system writes paths.
    QStringList arguments;
    // A relative name, such as the default "numerant.duf", is looked up in the process's current
    // directory at this moment.
    if (QFileInfo(dufFilename_).isFile()) {
        arguments << QDir::toNativeSeparators(dufFilename_);
    }
    if (!execParams_.isEmpty()) {
        // Added as one argument, spaces included: "/a /b" is not split in two.
        arguments << execParams_;
    }
    // The service reports its own outcome; a failure to start it is not ours to report.
    QProcess::startDetached(exec_, arguments);
}

void TDirectUpdate::RunSelfUpdate()
{
    CheckInstallation();
    if (!installed_) {
        return;
    }
    QProcess::startDetached(exec_, {"/selfupdate"});
}
