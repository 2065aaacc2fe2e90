#include "app/ConsoleHost.h"

#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/NamingRules.h"
#include "platform/FileMover.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr const char* Program = "numerant: ";

ExtensionFilter RequestedFilter(const RenameRequest& request)
{
    return request.extensions ? ExtensionFilter::chosenList(*request.extensions)
                              : ExtensionFilter::allFiles();
}

} // namespace

ConsoleHost::ConsoleHost(const RenameRequest& request, std::ostream& out, std::ostream& err,
                         bool progressShown)
    : request_(request), out_(out), err_(err), progressShown_(progressShown),
      filter_(RequestedFilter(request))
{
}

void ConsoleHost::OpenDirectory()
{
    reader_.OpenDirectory(request_.directory);
}

void ConsoleHost::FinishProgress()
{
    if (progressPercent_ >= 0) {
        err_ << '\n' << std::flush;
        progressPercent_ = -1;
    }
}

std::string ConsoleHost::PrefixText()
{
    return request_.prefix;
}

std::string ConsoleHost::StartText()
{
    return request_.start;
}

std::string ConsoleHost::DigitsText()
{
    if (!request_.autoDigits) {
        return request_.digits;
    }
    const int needed = DigitsNeeded(static_cast<int>(reader_.entries().size()));
    return std::to_string(std::max(AutoDigitPlaces(request_.prefix), needed));
}

const std::vector<std::string>& ConsoleHost::InputList()
{
    return reader_.entries();
}

const ExtensionFilter& ConsoleHost::Filter()
{
    return filter_;
}

void ConsoleHost::ShowWarning(const std::string& text, const std::string&)
{
    err_ << Program << text << '\n';
    refused_ = true;
}

void ConsoleHost::FlashHighlight(Highlight shape)
{
    switch (shape) {
    case Highlight::AutoHighLight:
        // Follows the warning that says what to change.
        break;
    case Highlight::FilenameHighlight:
        err_ << Program << "the prefix is empty: give one with --prefix.\n";
        refused_ = true;
        break;
    case Highlight::ExtnsHighLight:
        // Not a refusal: the batch ran, it only found nothing to do.
        err_ << Program << "no file has one of the chosen extensions; nothing to rename.\n";
        break;
    }
}

void ConsoleHost::SetSettingsEnabled(bool) {}

void ConsoleHost::ResetProgress(int maximum)
{
    progressMaximum_ = maximum;
}

void ConsoleHost::SetProgressPosition(int position)
{
    if (!progressShown_) {
        return;
    }
    // A line rewritten in place, and only when the figure changes: a terminal write per file
    // would cost more than the move.
    const int percent =
        progressMaximum_ <= 0
            ? 100
            : static_cast<int>(static_cast<long long>(position) * 100 / progressMaximum_);
    if (percent != progressPercent_) {
        progressPercent_ = percent;
        err_ << '\r' << Program << "renaming " << percent << '%' << std::flush;
    }
}

void ConsoleHost::ProcessPendingEvents() {}

void ConsoleHost::ClearOutputList()
{
    nextEligible_ = 0;
}

void ConsoleHost::AddOutputName(const std::string& name)
{
    const std::vector<std::string>& names = reader_.entries();
    while (nextEligible_ < names.size() &&
           !IsEligible(filter_, ExtensionOf(names[nextEligible_]))) {
        ++nextEligible_;
    }
    if (nextEligible_ < names.size()) {
        out_ << names[nextEligible_++];
    }
    out_ << '\t' << name << '\n';
}

int ConsoleHost::RenameOnDisk(const std::string& sourceName, const std::string& targetName)
{
    const int code = RenameNoReplace(reader_.handle(), sourceName, targetName);
    if (code != 0) {
        failedMove_.emplace(sourceName, targetName);
    }
    return code;
}

void ConsoleHost::RefreshListing()
{
    reader_.ReadEntries();
}

int RunRenameCommand(const RenameRequest& request, std::ostream& out, std::ostream& err,
                     bool progressShown)
{
    ConsoleHost host(request, out, err, progressShown);
    try {
        host.OpenDirectory();
        if (request.dryRun) {
            RunPreview(host);
        } else {
            RunRename(host);
        }
        host.FinishProgress();
    } catch (const EConvertError& error) {
        err << Program << error.what() << '\n';
        return ExitStatus::Refused;
    } catch (const EInOutError& error) {
        host.FinishProgress();
        if (const auto& move = host.failedMove()) {
            err << Program << "cannot rename '" << move->first << "' to '" << move->second
                << "': " << error.what() << '\n';
        } else {
            err << Program << request.directory << ": " << error.what() << '\n';
        }
        return ExitStatus::OperationFailed;
    }
    out.flush();
    return host.refused() ? ExitStatus::Refused : ExitStatus::Done;
}

int RunUndoCommand(const UndoRequest&, std::ostream&, std::ostream& err)
{
    err << Program << "undo is not available in this build.\n";
    return ExitStatus::Refused;
}
