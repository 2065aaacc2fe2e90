#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// What the About box needs of the update service: four operations and a few properties. None of
// the operations raises; a service that cannot be found or started simply does nothing.
class UpdateService {
public:
    virtual ~UpdateService() = default;

    // Afterwards Installed() tells whether the service is registered and its program exists,
    // and Version() holds its registered version text (empty when not installed).
    virtual void CheckInstallation() = 0;
    // Opens the service's download page; reports a failure through the adapter's own channel.
    virtual void StartDownload() = 0;
    // Each checks the installation first and does nothing more when the service is missing;
    // otherwise starts the service's program and does not wait for it.
    virtual void RunUpdate() = 0;
    virtual void RunSelfUpdate() = 0;

    virtual QString CmpVersion() const = 0;
    virtual bool Installed() const = 0;
    virtual QString Version() const = 0;
    virtual QString DUFfilename() const = 0;
    virtual void setDUFfilename(const QString& path) = 0;
};

// The adapter to the update service of Idyle Software. The service registers itself in the
// user's native settings store under the organisation "Idyle Software" and the application
// "DirectUpdate": "Exec" is the full path of its program, "Version" its version text.
//
// Command lines (always an argument list, never a shell):
//   RunUpdate       <Exec> [DUFfilename, only when that file exists] [ExecParams, only when set]
//   RunSelfUpdate   <Exec> /selfupdate
class TDirectUpdate : public UpdateService {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;
    // Receives the text of the box to show when the download page could not be opened.
    using DownloadFailureReport = std::function<void(const QString& text)>;

    static const QString DownloadLocation;

    // openUrl defaults to the desktop's URL handler.
    explicit TDirectUpdate(DownloadFailureReport reportDownloadFailure,
                           UrlOpener openUrl = nullptr);

    void CheckInstallation() override;
    void StartDownload() override;
    void RunUpdate() override;
    void RunSelfUpdate() override;

    QString CmpVersion() const override { return "1.00"; }
    bool Installed() const override { return installed_; }
    QString Version() const override { return version_; }
    QString DUFfilename() const override { return dufFilename_; }
    void setDUFfilename(const QString& path) override { dufFilename_ = path; }
    QString ExecParams() const { return execParams_; }
    void setExecParams(const QString& params) { execParams_ = params; }

private:
    DownloadFailureReport reportDownloadFailure_;
    UrlOpener openUrl_;
    bool installed_ = false;
    QString version_;
    QString exec_;
    QString execParams_;
    QString dufFilename_ = "numerant.duf";
};
