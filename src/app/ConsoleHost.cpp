#include "app/ConsoleHost.h"

#include "engine/BatchRename.h"
#include "engine/Errors.h"
#include "engine/NameSets.h"
#include "engine/NamingRules.h"
#include "engine/ScanExtensions.h"
#include "engine/UndoRename.h"
#include "engine/UserText.h"
#include "platform/FilePath.h"
#include "platform/exiv2/DateTaken.h"
#include "ui/EngineText.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr const char* Program = "numerant: ";

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConsoleHost)
};

// A translated message with its %1, %2... replaced by arguments, which are bytes as they are
// (a file's name, UTF-8 or not), in the order of their numbers.
std::string Filled(const QString& message, std::initializer_list<std::string_view> arguments)
{
    const std::string pattern = message.toStdString();
    std::string text;
    // tr() has filled a count already: a %n left over is text.
    FillPattern(
        std::string_view(pattern), arguments.size(),
        [&text](std::string_view piece) { text += piece; },
        [&](std::size_t k) { text += *(arguments.begin() + k); }, [&text] { text += "%n"; });
    return text;
}

// What stands between the items of a list within a sentence.
std::string ListSeparator()
{
    //: Between the items of a list within a sentence (counts of files, extensions, programs'
    //: names): a comma and a space in English.
    return Texts::tr(", ").toStdString();
}

// Whether a name would break the dry run's one line per file, or could be read as an escape.
bool NeedsEscapes(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '\\';
    });
}

// The name as C writes it in a string: control characters as \t, \n... or three octal digits,
// and the backslash doubled; every other byte, UTF-8 or not, as it is.
std::string Escaped(std::string_view name)
{
    if (!NeedsEscapes(name)) {
        return std::string(name);
    }
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const char* const named = c == '\\'   ? "\\\\"
                                  : c == '\a' ? "\\a"
                                  : c == '\b' ? "\\b"
                                  : c == '\t' ? "\\t"
                                  : c == '\n' ? "\\n"
                                  : c == '\v' ? "\\v"
                                  : c == '\f' ? "\\f"
                                  : c == '\r' ? "\\r"
                                              : nullptr;
        if (named != nullptr) {
            text += named;
        } else if (byte < 0x20 || byte == 0x7F) {
            text += '\\';
            text += static_cast<char>('0' + (byte >> 6));
            text += static_cast<char>('0' + ((byte >> 3) & 7));
            text += static_cast<char>('0' + (byte & 7));
        } else {
            text += c;
        }
    }
    return text;
}

// Writes one name of a dry run's pair: for scripts, as it is and ended by a NUL byte (no file
// name holds one); otherwise escaped where it needs it and followed by separator, unless that is
// nothing.
void WriteName(std::ostream& out, std::string_view name, bool nullSeparated, char separator = 0)
{
    if (nullSeparated) {
        out << name << '\0';
        return;
    }
    out << Escaped(name);
    if (separator != 0) {
        out << separator;
    }
}

std::string StoppedRenamingText(int renamed)
{
    return Texts::tr("stopped: %n files renamed", nullptr, renamed).toStdString();
}

// The arguments name something the command cannot work on; nothing was moved.
class ERefusedArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ExtensionFilter RequestedFilter(const RenameRequest& request, const NameList& listing)
{
    if (!request.extensions) {
        return ExtensionFilter::allFiles();
    }
    return request.extensionsAnyCase ? AnyCaseFilter(listing, *request.extensions)
                                     : ExtensionFilter::chosenList(*request.extensions);
}

// The settings that are numbers, checked as the engine reads them, so that a refusal can name
// the option: EConvertError with the option first.
void CheckNumbers(const RenameRequest& request)
{
    const auto check = [](const char* option, const auto& read) {
        try {
            read();
        } catch (const EConvertError& error) {
            //: A number on the command line that is refused; %1: its option, such as --start;
            //: %2: why.
            throw EConvertError(
                UserText(NUMERANT_TEXT("ConsoleHost", "%1: %2")).Plain(option).Text(error.text()));
        }
    };
    if (!request.autoDigits) {
        // A pattern of too many digit places fails where the first number is written.
        check("--digits", [&request] { NumberText(ParseInteger(request.digits), 0, "."); });
    }
    check("--start", [&request] { ParseInteger(request.start); });
}

// The undo's dry run: the undo replayed against the directory as its moves would leave it, in
// their order, so that the forecast has the real undo's outcome: each move is written to out as
// "old name<TAB>new name" instead of being made, and the names it would take and free are kept
// here, over what the disk shows. The journal is left as it was, since nothing was undone.
class UndoDryRunFolder : public ListedFolder {
public:
    UndoDryRunFolder(std::ostream& out, bool nullSeparated)
        : out_(out), nullSeparated_(nullSeparated)
    {
    }

    std::optional<FileIdentity> IdentityOf(const std::string& name) override
    {
        if (const auto moved = names_.find(name); moved != names_.end()) {
            return moved->second;
        }
        return ListedFolder::IdentityOf(name);
    }
    int RenameOnDisk(const std::string& sourceName, const std::string& targetName) override
    {
        // The mover's own refusals, without moving: a taken name, a file that is not there.
        if (IdentityOf(targetName)) {
            return ErrorCode::AlreadyExists;
        }
        const std::optional<FileIdentity> file = IdentityOf(sourceName);
        if (!file) {
            return ErrorCode::FileNotFound;
        }
        WriteName(out_, sourceName, nullSeparated_, '\t');
        WriteName(out_, targetName, nullSeparated_, '\n');
        names_[targetName] = file;
        names_[sourceName] = std::nullopt;
        return 0;
    }
    // The file keeps its old name alone, as the removal would leave it.
    int RemoveSecondLink(const std::string& name, const std::string&, const FileIdentity&) override
    {
        names_[name] = std::nullopt;
        return 0;
    }
    // Nothing is removed, and the name stays taken: a move onto it is reported as refused.
    int RemovePlaceholder(const std::string&) override { return ErrorCode::FileNotFound; }
    bool FinishJournal(std::string_view) override { return true; }
    bool OnlyForecasts() override { return true; }

private:
    std::ostream& out_;
    bool nullSeparated_;
    // The names the moves so far took (with their files) and freed (with nothing).
    std::map<std::string, std::optional<FileIdentity>> names_;
};

volatile std::sig_atomic_t stopSignalled = 0;

extern "C" void SignalStop(int)
{
    stopSignalled = 1;
}

// While a command moves files, SIGINT and SIGTERM ask it to stop after the current move instead
// of ending the process between a move and its journal; the handlers before are restored after.
class StopSignals {
public:
    StopSignals()
    {
        stopSignalled = 0;
        interrupt_ = std::signal(SIGINT, SignalStop);
        terminate_ = std::signal(SIGTERM, SignalStop);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals()
    {
        std::signal(SIGINT, interrupt_);
        std::signal(SIGTERM, terminate_);
    }

private:
    void (*interrupt_)(int) = SIG_DFL;
    void (*terminate_)(int) = SIG_DFL;
};

// Whether path names something other than a directory (a file, a FIFO), which opening it as a
// directory reports only as an invalid name. The path's bytes are UTF-8 on Windows and go through
// as they are elsewhere.
bool NamesNoDirectory(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(FilesystemPath(path), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

// Opens the directory that the command line names; a path where no directory is, is a refused
// argument that says why.
void OpenNamedDirectory(ListedFolder& folder, const std::string& path)
{
    try {
        folder.OpenDirectory(path);
    } catch (const EInOutError& error) {
        if (error.code() != ErrorCode::FileNotFound && error.code() != ErrorCode::PathNotFound) {
            throw;
        }
        if (NamesNoDirectory(path)) {
            //: %1: the directory that the command line gave.
            throw ERefusedArgument(Filled(Texts::tr("%1: not a directory"), {path}));
        }
        //: %1: the directory that the command line gave.
        throw ERefusedArgument(Filled(Texts::tr("%1: no such directory"), {path}));
    }
}

// Runs a command's work; when it fails, says why on err and returns the failure's ExitStatus.
// directory: the directory the work acts in, as far as it is known when the work fails.
template <typename Work> int Guarded(std::ostream& err, const std::string& directory, Work work)
{
    try {
        work();
        return ExitStatus::Done;
    } catch (const EConvertError& error) {
        err << Program << ConsoleText(error.text()) << '\n';
        return ExitStatus::Refused;
    } catch (const ERefusedArgument& error) {
        err << Program << error.what() << '\n';
        return ExitStatus::Refused;
    } catch (const EInOutError& error) {
        if (!error.fileName().empty()) {
            //: %1: a file's name, %2: its new name, %3: why the move failed.
            err << Program
                << Filled(Texts::tr("cannot rename '%1' to '%2': %3"),
                          {error.fileName(), error.newName(), ConsoleText(error.text())});
            if (!error.systemText().empty()) {
                err << " (" << error.systemText() << ')';
            }
            err << '\n';
            if (InOutErrorIsFileInUse(error.code())) {
                std::string programs;
                for (const std::string& program : error.usedBy()) {
                    programs += (programs.empty() ? "" : ListSeparator()) + program;
                }
                err << Program;
                if (programs.empty()) {
                    //: %1: a file's name.
                    err << Filled(Texts::tr("'%1' is in use by another program"),
                                  {error.fileName()});
                } else {
                    //: %1: a file's name, %2: the programs that hold it open, comma-separated.
                    err << Filled(Texts::tr("'%1' is in use by %2"), {error.fileName(), programs});
                }
                err << '\n';
            }
            if (const std::optional<std::size_t> renamed = error.renamedBefore()) {
                const int count = static_cast<int>(*renamed);
                err << Program
                    << (count == 0 ? StoppedRenamingText(count)
                                   : Texts::tr("stopped: %n files renamed; 'numerant undo' gives "
                                               "back the old names",
                                               nullptr, count)
                                         .toStdString())
                    << '\n';
            }
            if (!error.aftermath().empty()) {
                err << Program << ConsoleText(error.aftermath()) << '\n';
            }
        } else {
            if (NamesNoDirectory(directory)) {
                err << Program << Filled(Texts::tr("%1: not a directory"), {directory}) << '\n';
            } else {
                err << Program << directory << ": " << ConsoleText(error.text()) << '\n';
            }
        }
    } catch (const std::bad_alloc&) {
        err << Program << Texts::tr("out of memory").toStdString() << '\n';
    } catch (const TextError& error) {
        // The journal's failures.
        err << Program << ConsoleText(error.text()) << '\n';
    } catch (const std::exception& error) {
        // Whatever else stopped the command.
        err << Program << error.what() << '\n';
    }
    return ExitStatus::OperationFailed;
}

// A command's exit status once its work ended with status: a failure as it is; then whether
// what it wrote to out could all be written (a closed or full output, a broken pipe: a dry run
// whose lines are lost has not done its work); then refusedStatus when the host reported a
// refusal.
int FinalStatus(int status, std::ostream& out, std::ostream& err, bool refused, int refusedStatus)
{
    if (status != ExitStatus::Done) {
        return status;
    }
    if (!out.flush()) {
        err << Program << Texts::tr("write error").toStdString() << '\n';
        return ExitStatus::OperationFailed;
    }
    return refused ? refusedStatus : ExitStatus::Done;
}

} // namespace

ConsoleHost::ConsoleHost(const RenameRequest& request, ListedFolder& folder, std::ostream& out,
                         std::ostream& err, bool progressShown)
    : request_(request), folder_(folder), out_(out), err_(err), progressShown_(progressShown),
      filter_(RequestedFilter(request, {}))
{
}

void ConsoleHost::WriteOutputLines()
{
    const bool nullSeparated = request_.nullSeparated;
    // Looked up once, not for each of the rows that may follow the stop.
    //: A third column of the dry run's lines after the one where the rename would stop.
    const std::string notReached =
        stoppingRow_ ? Texts::tr("not reached").toStdString() : std::string();
    std::size_t begin = 0;
    for (std::size_t row = 0; row < outputPairEnds_.size(); ++row) {
        const std::string_view pair(outputPairs_.data() + begin, outputPairEnds_[row] - begin);
        const std::size_t split = pair.find('\0');
        const std::string_view oldName = pair.substr(0, split);
        WriteName(out_, oldName, nullSeparated, '\t');
        WriteName(out_, pair.substr(split + 1, pair.size() - split - 2), nullSeparated);
        begin = outputPairEnds_[row];
        // The preview's marks: where the rename would stop, and what it would not reach. For
        // scripts the pairs stay pairs, and the stop is told on the error stream.
        const bool stops = stoppingRow_ && row == stoppingRow_->first;
        if (nullSeparated) {
            if (stops) {
                //: %1: the name of the file where the rename would stop, %2: the new name that
                //: another file already has.
                err_ << Program
                     << Filled(Texts::tr("the rename would stop at %1: %2 already exists"),
                               {Escaped(oldName), Escaped(stoppingRow_->second)})
                     << '\n';
            }
            continue;
        }
        if (stops) {
            //: A third column of the dry run's line of the file where the rename would stop;
            //: %1: the new name that another file already has.
            out_ << '\t'
                 << Filled(Texts::tr("stops here: %1 already exists"),
                           {Escaped(stoppingRow_->second)});
        } else if (stoppingRow_ && row > stoppingRow_->first) {
            out_ << '\t' << notReached;
        }
        out_ << '\n';
    }
    outputPairs_.clear();
    outputPairEnds_.clear();
    stoppingRow_.reset();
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
    const int needed =
        DigitsNeeded(static_cast<int>(NumbersTaken(folder_.reader().entries(), request_.sets)));
    return std::to_string(std::max(AutoDigitPlaces(request_.prefix), needed));
}

bool ConsoleHost::NumberSetsTogether()
{
    return request_.sets;
}

bool ConsoleHost::RenumberAmongThemselves()
{
    return request_.renumber;
}

std::string ConsoleHost::FormatText()
{
    return request_.format;
}

std::string ConsoleHost::StepText()
{
    return request_.step;
}

bool ConsoleHost::RestartsEachDay()
{
    return request_.restartDaily;
}

std::optional<LocalDate> ConsoleHost::DateOf(std::size_t index)
{
    if (!dates_) {
        const DirectoryHandle& directory = folder_.reader().handle();
        const std::vector<std::optional<FileTime>> times =
            DatesTakenOrModified(directory, inputList_, InputDatesTaken());
        dates_.emplace();
        dates_->reserve(times.size());
        for (const std::optional<FileTime>& time : times) {
            dates_->push_back(time ? std::optional(LocalDateOf(*time)) : std::nullopt);
        }
    }
    return index < dates_->size() ? (*dates_)[index] : std::nullopt;
}

std::vector<std::optional<FileTime>> ConsoleHost::InputDatesTaken() const
{
    if (listingTaken_.empty()) {
        return DatesTakenReading(folder_.reader().handle(), inputList_).take();
    }
    return *DatesOfNames(inputList_, folder_.reader().entries(), listingTaken_,
                         UnlistedName::Undated);
}

const NameList& ConsoleHost::InputList()
{
    return inputList_;
}

void ConsoleHost::OrderInputList()
{
    filter_ = RequestedFilter(request_, folder_.reader().entries());
    listingTaken_.clear();
    if (request_.order.order == NumberingOrder::DateTaken) {
        listingTaken_ =
            DatesTakenReading(folder_.reader().handle(), folder_.reader().entries()).take();
    }
    inputList_ = ListingInOrder(folder_.reader(), request_.order, listingTaken_);
    dates_.reset();
}

const ExtensionFilter& ConsoleHost::Filter()
{
    return filter_;
}

void ConsoleHost::ShowWarning(const UserText& text, const UserText&)
{
    if (std::string_view(text.Pattern()) == TooFewDigitPlacesText.text) {
        err_ << Program
             << Texts::tr("Error: More files than digit places for new name. Increase the digit "
                          "places with --digits, or give --auto.")
                    .toStdString()
             << '\n';
    } else {
        err_ << Program << ConsoleText(text) << '\n';
    }
    refused_ = true;
}

// A command that did its work says nothing, as the rename does.
void ConsoleHost::ShowInformation(const UserText&, const UserText&) {}

void ConsoleHost::FlashHighlight(Highlight shape)
{
    switch (shape) {
    case Highlight::AutoHighLight:
        // Follows the warning that says what to change.
        break;
    case Highlight::FilenameHighlight:
        err_ << Program << Texts::tr("the prefix is empty: give one with --prefix.").toStdString()
             << '\n';
        refused_ = true;
        break;
    case Highlight::ExtnsHighLight:
        // Not a refusal: the batch ran, it only found nothing to do.
        err_ << Program << NothingEligibleText() << '\n';
        break;
    }
}

std::string ConsoleHost::NothingEligibleText() const
{
    const auto noneChosen = [] {
        return Texts::tr("no file has one of the chosen extensions; nothing to rename.")
            .toStdString();
    };
    if (!request_.extensions || request_.extensionsAnyCase) {
        return noneChosen();
    }
    // None of the spellings asked for is held, so every spelling found is another one.
    const std::vector<std::string>& asked = *request_.extensions;
    std::vector<std::string> seen;
    std::string others;
    for (const std::vector<Spelling>& spellings : ExtensionSpellings(inputList_, asked)) {
        for (const Spelling& spelling : spellings) {
            if (std::find(seen.begin(), seen.end(), spelling.text) != seen.end()) {
                continue;
            }
            seen.push_back(spelling.text);
            others += others.empty() ? "" : ListSeparator();
            //: How many files have one spelling of an extension (%1: the spelling, as JPG), in
            //: a list of such counts.
            others += Filled(Texts::tr("%n have %1", nullptr, static_cast<int>(spelling.names)),
                             {spelling.text});
        }
    }
    if (others.empty()) {
        return noneChosen();
    }
    std::string extensions;
    for (std::size_t at = 0; at < asked.size(); ++at) {
        extensions += (at == 0 ? "" : ListSeparator()) + asked[at];
    }
    if (asked.size() == 1) {
        //: %1: the extension asked for, %2: a list of counts of the files that have another
        //: spelling of it ("2 have JPG, 1 has Jpg").
        return Filled(Texts::tr("no file has the extension %1; %2 (--ext-any-case takes every "
                                "spelling); nothing to rename."),
                      {extensions, others});
    }
    //: %1: the extensions asked for, comma-separated, %2: a list of counts of the files that
    //: have other spellings of them ("1 has JPG, 1 has TXT").
    return Filled(Texts::tr("no file has one of the extensions %1; %2 (--ext-any-case takes "
                            "every spelling); nothing to rename."),
                  {extensions, others});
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
        //: The progress of a rename on the terminal; %1: how far it is, in percent.
        err_ << '\r' << Program << Filled(Texts::tr("renaming %1%"), {std::to_string(percent)})
             << std::flush;
    }
}

void ConsoleHost::ProcessPendingEvents() {}

bool ConsoleHost::StopRequested()
{
    return stopSignalled != 0;
}

void ConsoleHost::StopDeclined()
{
    FinishProgress();
    err_ << Program << Texts::tr("renumbering cannot stop halfway; it will finish").toStdString()
         << '\n';
}

void ConsoleHost::ShowStopped(Batch batch, std::size_t moved)
{
    FinishProgress();
    const int count = static_cast<int>(moved);
    err_ << Program
         << (batch == Batch::Rename
                 ? StoppedRenamingText(count)
                 : Texts::tr("stopped: %n files got their old names back", nullptr, count)
                       .toStdString())
         << '\n';
    stopped_ = true;
}

void ConsoleHost::ClearOutputList()
{
    nextEligible_ = 0;
    outputPairs_.clear();
    outputPairEnds_.clear();
    stoppingRow_.reset();
}

void ConsoleHost::AddOutputName(const std::string& name)
{
    const NameList& names = inputList_;
    while (nextEligible_ < names.size() &&
           !IsEligible(filter_, ExtensionOf(names[nextEligible_]))) {
        ++nextEligible_;
    }
    if (nextEligible_ < names.size()) {
        outputPairs_ += names[nextEligible_++];
    }
    outputPairs_ += '\0';
    outputPairs_ += name;
    outputPairs_ += '\0';
    outputPairEnds_.push_back(outputPairs_.size());
}

// A console host serves one command, and nothing reads its listing after a rename or an undo:
// reading the directory again would only cost time.
void ConsoleHost::RefreshListing() {}

void ConsoleHost::MarkStoppingRow(std::size_t row, const std::string& holder)
{
    stoppingRow_.emplace(row, holder);
}

void ConsoleHost::MarkRefusedRow(std::size_t, const UserText&) {}

int RunRenameCommand(const RenameRequest& request, ListedFolder& folder, std::ostream& out,
                     std::ostream& err, bool progressShown)
{
    ConsoleHost host(request, folder, out, err, progressShown);
    const int status = Guarded(err, request.directory, [&] {
        // The progress line ends before any message, however the rename ends.
        const auto endProgress = qScopeGuard([&host] { host.FinishProgress(); });
        CheckNumbers(request);
        OpenNamedDirectory(folder, request.directory);
        host.OrderInputList();
        if (request.dryRun) {
            // Refused as the rename would refuse, and then without its lines; the preview's own
            // refusals (digit places, an empty prefix) come first, as in the rename.
            RunPreview(host, folder);
            if (!host.refused() && !RefusesBatch(host, folder)) {
                host.WriteOutputLines();
            }
        } else {
            const StopSignals stopSignals;
            RunRename(host, folder);
        }
    });
    if (host.stopped()) {
        return ExitStatus::OperationFailed;
    }
    return FinalStatus(status, out, err, host.refused(), ExitStatus::Refused);
}

int RunRenameCommand(const RenameRequest& request, std::ostream& out, std::ostream& err,
                     bool progressShown)
{
    ListedFolder folder;
    return RunRenameCommand(request, folder, out, err, progressShown);
}

int RunUndoCommand(const UndoRequest& request, std::ostream& out, std::ostream& err)
{
    const RenameRequest noSettings;
    const std::unique_ptr<ListedFolder> folder =
        request.dryRun ? std::make_unique<UndoDryRunFolder>(out, request.nullSeparated)
                       : std::make_unique<ListedFolder>();
    // The directory of the batch, as the journal names it, once the undo has turned to it.
    std::string directory;
    folder->setChoiceHooks([&directory](const std::string& path) { directory = path; }, {});
    ConsoleHost host(noSettings, *folder, out, err, false);
    const int status = Guarded(err, directory, [&] {
        std::optional<StopSignals> stopSignals;
        if (!request.dryRun) {
            stopSignals.emplace();
        }
        RunUndo(host, *folder);
    });
    if (host.stopped()) {
        return ExitStatus::OperationFailed;
    }
    // The undo's warnings: nothing to undo, or files that could not be restored.
    return FinalStatus(status, out, err, host.refused(), ExitStatus::OperationFailed);
}
