#include "app/CommandLine.h"

#include "platform/qt/TerminalText.h"
#include "platform/qt/UserLocale.h"
#include "platform/qt/VersionMark.h"
#include "ui/WindowKeys.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Every argument is carried through the parser one character per byte: ASCII as it is, and each
// byte beyond it as a character of the private use area, so that any byte string, UTF-8 or not,
// comes back out unaltered, also from within a translated message, while the options, all ASCII,
// parse as they are spelled.
constexpr char16_t CarriedByte = 0xF700;

QStringList AsCarriedText(const std::vector<std::string>& arguments)
{
    QStringList carried;
    for (const std::string& argument : arguments) {
        QString text;
        text.reserve(static_cast<qsizetype>(argument.size()));
        for (const char c : argument) {
            const auto byte = static_cast<unsigned char>(c);
            text += QChar(byte < 0x80 ? char16_t(byte) : char16_t(CarriedByte + byte));
        }
        carried << text;
    }
    return carried;
}

// The carried bytes as they were given, and any other text (a message's words) in UTF-8.
std::string AsBytes(const QString& carried)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(carried.size()));
    qsizetype textStart = 0;
    const auto flushText = [&](qsizetype end) {
        bytes += carried.sliced(textStart, end - textStart).toStdString();
    };
    for (qsizetype at = 0; at < carried.size(); ++at) {
        const char16_t unit = carried.at(at).unicode();
        if (unit >= CarriedByte + 0x80 && unit <= CarriedByte + 0xFF) {
            flushText(at);
            bytes += static_cast<char>(unit - CarriedByte);
            textStart = at + 1;
        }
    }
    flushText(carried.size());
    return bytes;
}

// The options' texts are translated where --help writes them, and wrapped there.
const QCommandLineOption HelpOption({"h", "help"},
                                    QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."));
const QCommandLineOption
    VersionOption({"v", "version"}, QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."));
const QCommandLineOption PrefixOption(
    "prefix",
    QT_TRANSLATE_NOOP("CommandLine", "The first part of every new name, {prefix} in a format "
                                     "(required where the format has it)."),
    "P");
const QCommandLineOption
    StartOption("start", QT_TRANSLATE_NOOP("CommandLine", "The first number (default 0)."), "N");
const QCommandLineOption
    DigitsOption("digits", QT_TRANSLATE_NOOP("CommandLine", "The digit places (default 1)."), "D");
const QCommandLineOption FormatOption(
    "format",
    //: Keep the fields in braces, FORMAT and the date's letters (yyyy, MM...) as they are.
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the "
        "number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date "
        "taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss "
        "and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}."),
    "TEXT");
const QCommandLineOption StepOption(
    "step",
    QT_TRANSLATE_NOOP("CommandLine", "The step from one number to the next; negative counts "
                                     "down (default 1)."),
    "N");
const QCommandLineOption RestartOption(
    "restart",
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "day: the number starts again at the first number on each new date, with {date} "
        "in the format."),
    "WHEN");
const QCommandLineOption
    AutoOption("auto",
               QT_TRANSLATE_NOOP("CommandLine", "The digit places that the window's Auto button "
                                                "proposes for the prefix and the files."));
const QCommandLineOption
    ExtOption("ext",
              QT_TRANSLATE_NOOP("CommandLine",
                                "Only the files with one of these extensions, comma-separated, "
                                "letter case exact (jpg, .jpg and *.jpg alike); may be given "
                                "more than once."),
              "LIST");
const QCommandLineOption ExtAnyCaseOption(
    "ext-any-case",
    QT_TRANSLATE_NOOP("CommandLine", "With --ext: every spelling of the extensions, letter "
                                     "case ignored (jpg takes JPG and Jpg too)."));
const QCommandLineOption AllOption("all",
                                   QT_TRANSLATE_NOOP("CommandLine", "Every file (the default)."));
const QCommandLineOption RenameDryRunOption(
    "dry-run", QT_TRANSLATE_NOOP(
                   "CommandLine",
                   "Print each eligible file's name and its new name, separated by a tab, one file "
                   "a line, and move nothing. A name holding a control character or a backslash is "
                   "written with C escapes (\\t, \\n, \\\\)."));
const QCommandLineOption
    NullOption("null",
               QT_TRANSLATE_NOOP("CommandLine", "With --dry-run: end each name with a NUL byte "
                                                "instead, and write it as it is, for scripts."));
// The batch's options, as the input list's context menu offers them.
const QCommandLineOption SetsOption(
    "sets", QT_TRANSLATE_NOOP(
                "CommandLine",
                "Number a photo's files together: names equal up to the last extension take one "
                "number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double "
                "extension."));
const QCommandLineOption RenumberOption(
    "renumber", QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "Renumber among themselves: a new name held by another file of the batch is no "
                    "obstacle; the files move through hidden temporary names first."));
const std::initializer_list<const QCommandLineOption*> BatchOptions = {&SetsOption,
                                                                       &RenumberOption};
const QCommandLineOption UndoDryRunOption(
    "dry-run",
    QT_TRANSLATE_NOOP("CommandLine", "Print what would be moved back, as the rename's dry "
                                     "run prints its names, and move nothing."));

const std::initializer_list<const QCommandLineOption*> RenameOptions = {
    &PrefixOption,     &FormatOption, &StartOption,        &StepOption,
    &RestartOption,    &DigitsOption, &AutoOption,         &ExtOption,
    &ExtAnyCaseOption, &AllOption,    &RenameDryRunOption, &NullOption};

// The order of the numbering, in a block of its own beside the rename's other options.
const QCommandLineOption OrderOption(
    "order",
    //: Keep name, natural, taken and modified: they are the words that --order takes.
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "The order in which the files are numbered: name (the listing's, the default), natural "
        "(numbers within names compared by their value: page2 before page10), taken (the date each "
        "photo or video was taken, from its metadata; a file without one by its date modified) or "
        "modified (each file's date modified). Equal dates keep the listing's order, reversed or "
        "not."),
    "ORDER");
const QCommandLineOption ReverseOption("reverse",
                                       QT_TRANSLATE_NOOP("CommandLine",
                                                         "Number in the reverse of that order: the "
                                                         "latest date first."));
const std::initializer_list<const QCommandLineOption*> OrderOptions = {&OrderOption,
                                                                       &ReverseOption};

// The order that --order names, or nothing for a word it does not know.
std::optional<NumberingOrder> OrderNamed(const QString& word)
{
    const std::pair<const char*, NumberingOrder> orders[] = {
        {"name", NumberingOrder::Name},
        {"natural", NumberingOrder::NaturalName},
        {"taken", NumberingOrder::DateTaken},
        {"modified", NumberingOrder::DateModified}};
    for (const auto& [name, order] : orders) {
        // The whole word must match, letter case included: "Name" or an empty word finds nothing,
        // and ParseRename then refuses it.
        if (word == name) {
            return order;
        }
    }
    return std::nullopt;
}

CommandLine Refusal(const QString& why)
{
    CommandLine command;
    command.action = CommandLine::Action::Refuse;
    command.error = AsBytes(why);
    return command;
}

QString NullWithoutDryRun()
{
    return Texts::tr("--null goes with --dry-run, whose names it separates.");
}

CommandLine Asking(CommandLine::Action action)
{
    CommandLine command;
    command.action = action;
    return command;
}

// Parses arguments (program name first) with options; false, with the parser's message, when
// they do not parse.
bool Parse(QCommandLineParser& parser, const QStringList& arguments,
           std::initializer_list<const QCommandLineOption*> options)
{
    // Every command accepts --help, so it is registered here. parse() only records what it finds,
    // without printing or exiting, so each caller must test for HelpOption itself.
    parser.addOption(HelpOption);
    for (const QCommandLineOption* option : options) {
        parser.addOption(*option);
    }
    return parser.parse(arguments);
}

std::optional<std::string> SinglePositional(const QCommandLineParser& parser, QString& error)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        //: %1: the first argument too many.
        error = Texts::tr("Too many arguments: '%1'.").arg(positional.at(1));
        return std::nullopt;
    }
    if (positional.isEmpty()) {
        return std::nullopt;
    }
    return AsBytes(positional.front());
}

CommandLine ParseRename(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const QCommandLineOption* option : OrderOptions) {
        parser.addOption(*option);
    }
    for (const QCommandLineOption* option : BatchOptions) {
        parser.addOption(*option);
    }
    if (!Parse(parser, arguments, RenameOptions)) {
        return Refusal(parser.errorText());
    }
    if (parser.isSet(HelpOption)) {
        return Asking(CommandLine::Action::ShowHelp);
    }
    if (parser.isSet(DigitsOption) && parser.isSet(AutoOption)) {
        return Refusal(Texts::tr("--digits and --auto exclude each other."));
    }
    if (parser.isSet(ExtOption) && parser.isSet(AllOption)) {
        return Refusal(Texts::tr("--ext and --all exclude each other."));
    }
    if (parser.isSet(ExtAnyCaseOption) && !parser.isSet(ExtOption)) {
        return Refusal(
            Texts::tr("--ext-any-case goes with --ext, whose extensions it takes in any case."));
    }
    if (parser.isSet(NullOption) && !parser.isSet(RenameDryRunOption)) {
        return Refusal(NullWithoutDryRun());
    }
    QString error;
    const std::optional<std::string> directory = SinglePositional(parser, error);
    if (!error.isEmpty()) {
        return Refusal(error);
    }
    if (!directory) {
        return Refusal(Texts::tr("rename needs the directory whose files it renames."));
    }
    // An empty path would leave the listing unread, and the command would do nothing and say so
    // nowhere.
    if (directory->empty()) {
        return Refusal(
            Texts::tr("rename needs the directory whose files it renames: '' names none."));
    }
    CommandLine command = Asking(CommandLine::Action::Rename);
    RenameRequest& request = command.rename;
    request.directory = *directory;
    request.prefix = AsBytes(parser.value(PrefixOption));
    if (parser.isSet(FormatOption)) {
        request.format = AsBytes(parser.value(FormatOption));
    }
    if (parser.isSet(StepOption)) {
        request.step = AsBytes(parser.value(StepOption));
    }
    if (parser.isSet(RestartOption)) {
        const QString when = parser.value(RestartOption);
        if (when == "day") {
            request.restartDaily = true;
        } else if (when != "never") {
            //: %1: the value given to --restart; day and never are the values it takes.
            return Refusal(Texts::tr("--restart takes day or never, not '%1'.").arg(when));
        }
        if (request.restartDaily && request.format.find("{date") == std::string::npos) {
            return Refusal(Texts::tr("--restart day needs {date} in the --format."));
        }
    }
    if (parser.isSet(StartOption)) {
        request.start = AsBytes(parser.value(StartOption));
    }
    if (parser.isSet(DigitsOption)) {
        request.digits = AsBytes(parser.value(DigitsOption));
    }
    request.autoDigits = parser.isSet(AutoOption);
    if (parser.isSet(ExtOption)) {
        // Each --ext adds its extensions to those of the others.
        std::vector<std::string> extensions;
        for (const QString& list : parser.values(ExtOption)) {
            for (QString extension : list.split(',', Qt::SkipEmptyParts)) {
                // An extension never holds a dot (it is what follows the last one), so "*.jpg"
                // and ".jpg" can only mean jpg.
                const QString given = extension;
                for (const QString& lead : {QStringLiteral("*."), QStringLiteral(".")}) {
                    if (extension.startsWith(lead)) {
                        extension.remove(0, lead.size());
                        break;
                    }
                }
                if (extension.isEmpty()) {
                    //: %1: one of the comma-separated items given to --ext.
                    return Refusal(Texts::tr("--ext: '%1' names no extension.").arg(given));
                }
                extensions.push_back(AsBytes(extension));
            }
        }
        if (extensions.empty()) {
            return Refusal(Texts::tr("--ext needs at least one extension."));
        }
        request.extensions = std::move(extensions);
    }
    request.extensionsAnyCase = parser.isSet(ExtAnyCaseOption);
    request.dryRun = parser.isSet(RenameDryRunOption);
    request.nullSeparated = parser.isSet(NullOption);
    if (parser.isSet(OrderOption)) {
        const QString word = parser.value(OrderOption);
        const std::optional<NumberingOrder> order = OrderNamed(word);
        if (!order) {
            //: %1: the value given to --order; name, natural, taken and modified are those it
            //: takes.
            return Refusal(
                Texts::tr("--order takes name, natural, taken or modified, not '%1'.").arg(word));
        }
        request.order.order = *order;
    }
    request.order.reverse = parser.isSet(ReverseOption);
    request.sets = parser.isSet(SetsOption);
    request.renumber = parser.isSet(RenumberOption);
    return command;
}

CommandLine ParseUndo(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!Parse(parser, arguments, {&UndoDryRunOption, &NullOption})) {
        return Refusal(parser.errorText());
    }
    if (parser.isSet(NullOption) && !parser.isSet(UndoDryRunOption)) {
        return Refusal(NullWithoutDryRun());
    }
    if (parser.isSet(HelpOption)) {
        return Asking(CommandLine::Action::ShowHelp);
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: %1: the first argument given.
        return Refusal(
            Texts::tr("undo takes no arguments: '%1'.").arg(parser.positionalArguments().front()));
    }
    CommandLine command = Asking(CommandLine::Action::Undo);
    command.undo.dryRun = parser.isSet(UndoDryRunOption);
    command.undo.nullSeparated = parser.isSet(NullOption);
    return command;
}

// The options that every Qt application takes (its style, platform, window geometry...), which
// the application object reads from the same arguments: the window's command line passes them by.
// Spelled with one dash or two, with the value after "=" or as the next argument.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    // Names stand without dashes, as they are compared below. The split matters: a name in this
    // list also takes away the argument after it, so one listed here by mistake would swallow a
    // directory.
    static const QStringList WithValue = {
        "style",         "stylesheet",   "platform",  "platformpluginpath",
        "platformtheme", "plugin",       "session",   "qwindowgeometry",
        "qwindowicon",   "qwindowtitle", "display",   "geometry",
        "qmljsdebugger", "dialogs",      "fontengine"};
    static const QStringList Alone = {"reverse", "widgetcount"};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Whatever follows "--" is positional, even when it looks like an option, so the rest is
        // copied unexamined. The "--" itself is kept because the parser needs it to come to the
        // same conclusion.
        if (argument == "--") {
            kept += arguments.mid(i);
            break;
        }
        // The program's name stays first whatever it looks like, since the parser skips the first
        // element without reading it.
        if (i == 0 || !argument.startsWith('-')) {
            kept << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
        const qsizetype equals = name.indexOf('=');
        if (WithValue.contains(equals < 0 ? name : name.left(equals))) {
            // "--platform=x" is one argument and goes alone; "-platform x" is two, so the index
            // moves past the value as well. If the value is missing at the end of the list, the
            // loop simply ends.
            i += equals < 0 ? 1 : 0;
        } else if (!Alone.contains(name)) {
            // Options unknown to both lists are kept, so that the parser can refuse them by name.
            // A switch written with a value, such as "--widgetcount=1", matches neither list and
            // is kept too.
            kept << argument;
        }
    }
    return kept;
}

CommandLine ParseWindow(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (!Parse(parser, WithoutQtOptions(arguments), {&VersionOption})) {
        return Refusal(parser.errorText());
    }
    // Help is tested before the version, so it wins when both are asked for.
    if (parser.isSet(HelpOption)) {
        return Asking(CommandLine::Action::ShowHelp);
    }
    if (parser.isSet(VersionOption)) {
        return Asking(CommandLine::Action::ShowVersion);
    }
    QString error;
    std::optional<std::string> directory = SinglePositional(parser, error);
    if (!error.isEmpty()) {
        return Refusal(error);
    }
    CommandLine command = Asking(CommandLine::Action::OpenWindow);
    command.directory = std::move(directory);
    return command;
}

constexpr qsizetype LineWidth = 80;

// `head` and then `text` from `column` on (one space further where `head` reaches it), the text
// wrapped in that column to lines of at most LineWidth columns of a terminal.
QString HangingLines(const QString& head, qsizetype column, const QString& text)
{
    const qsizetype headColumns = TerminalColumns(head);
    const qsizetype textColumn = std::max(column, headColumns + 1);
    const QStringList wrapped = WrappedToColumns(text, LineWidth - textColumn, LineWidth - column);
    QString lines = head;
    for (qsizetype at = 0; at < wrapped.size(); ++at) {
        if (at > 0) {
            lines += "\n" + QString(column, ' ');
        } else if (!wrapped.front().isEmpty()) {
            lines += QString(textColumn - headColumns, ' ');
        }
        lines += wrapped.at(at);
    }
    return lines + "\n";
}

// "  -h, --help      text" lines, the texts lined up in a column.
QString OptionLines(std::initializer_list<const QCommandLineOption*> options)
{
    constexpr qsizetype TextColumn = 18;
    QString lines;
    for (const QCommandLineOption* option : options) {
        QStringList spelled;
        for (const QString& name : option->names()) {
            spelled << (name.size() == 1 ? "-" : "--") + name;
        }
        QString head = "  " + spelled.join(", ");
        if (!option->valueName().isEmpty()) {
            head += " " + option->valueName();
        }
        lines += HangingLines(
            head, TextColumn,
            QCoreApplication::translate("CommandLine", option->description().toUtf8().constData()));
    }
    return lines;
}

} // namespace

// "/?" asks for the help where it is the system's habit and can name no file: "?" is no character
// of a Windows name. Elsewhere it is a path like any other.
#ifdef _WIN32
constexpr bool SlashQuestionAsksForHelp = true;
#else
constexpr bool SlashQuestionAsksForHelp = false;
#endif

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    QStringList carried = AsCarriedText(arguments);
    for (qsizetype i = 1; SlashQuestionAsksForHelp && i < carried.size(); ++i) {
        if (carried.at(i) == "/?") {
            carried[i] = "--help";
        }
    }
    if (carried.size() >= 2 && (carried.at(1) == "rename" || carried.at(1) == "undo")) {
        const QString name = carried.takeAt(1);
        return name == "rename" ? ParseRename(carried) : ParseUndo(carried);
    }
    return ParseWindow(carried);
}

std::string HelpText()
{
    //: The synopsis of --help. Keep "numerant", the commands, the options and the values' names
    //: (DIR, P, TEXT, N, D, LIST) as they are, and the lines under the first "numerant".
    QString help = Texts::tr("Usage: numerant [DIR]\n"
                             "       numerant rename [--prefix P] [--format TEXT] [--start N] "
                             "[--step N]\n"
                             "                       [--restart day] [--digits D | --auto]\n"
                             "                       [--ext LIST [--ext-any-case] | --all]\n"
                             "                       [--order name|natural|taken|modified] "
                             "[--reverse]\n"
                             "                       [--sets] [--renumber] [--dry-run [--null]] "
                             "DIR\n"
                             "       numerant undo [--dry-run [--null]]\n");
    //: A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes
    //: two), each ended by a line break.
    help +=
        "\n" + Texts::tr("Numerant renames the files of one directory to a common prefix, a "
                         "zero-padded\nnumber and each file's own extension, in the order of the "
                         "listing; a move never\nreplaces an existing file.\n");
    //: A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes
    //: two), each ended by a line break. DIR is the synopsis' directory; keep "rename", "undo" and
    //: ./rename.
    help += "\n" + Texts::tr("Without a command it opens its window, on DIR when one is given (a "
                             "directory\nnamed \"rename\" or \"undo\" is given as ./rename).\n");
    help += "\n" + OptionLines({&HelpOption, &VersionOption});
    //: A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes
    //: two), each ended by a line break. Keep "rename:", the command's name; Rename is the window's
    //: button.
    help +=
        "\n" + Texts::tr("rename: numbers the files of DIR as the window's Rename does, with the "
                         "same\nchecks and messages, stopping at the first move that fails.\n");
    help += OptionLines(RenameOptions);
    help += OptionLines(OrderOptions);
    help += OptionLines(BatchOptions);
    //: A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes
    //: two), each ended by a line break. Keep "undo:", the command's name.
    help += "\n" + Texts::tr("undo: moves the files of the last rename back to their old names.\n");
    help += OptionLines({&UndoDryRunOption, &NullOption});
    //: A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes
    //: two), each ended by a line break.
    help += "\n" + Texts::tr("Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file "
                             "it is\nmoving; a renumbering and its undo cannot stop halfway, and "
                             "finish.\n");
    //: A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes
    //: two), each ended by a line break.
    help +=
        "\n" + Texts::tr("Exit status: 0 done; 1 a file operation failed (the file is named on "
                         "standard\nerror), the batch was stopped, or another rename was "
                         "running; 2 invalid\narguments or settings, a DIR that is no directory "
                         "among them.\n");
    //: The heading of the list of the main window's keys that ends --help.
    help += "\n" + Texts::tr("Keys in the window:\n");
    // The keys of the controls, then those that belong to no control, in one column.
    std::vector<std::pair<QString, QString>> keys;
    for (const WindowKey& key : WindowKeys) {
        keys.emplace_back(key.keys, WindowKeyCommand(key));
    }
    //: What a key of the main window does, in the list at the end of --help.
    keys.emplace_back("Ctrl+Z", Texts::tr("undo the last rename"));
    //: What a key of the main window does, in the list at the end of --help.
    keys.emplace_back("Esc", Texts::tr("stop a running rename or undo"));
    //: What a key of the main window does, in the list at the end of --help.
    keys.emplace_back("Alt+Up, Alt+Down",
                      Texts::tr("move the selected file of the input list one place"));
    qsizetype width = 0;
    for (const auto& [key, command] : keys) {
        width = std::max(width, TerminalColumns(key));
    }
    for (const auto& [key, command] : keys) {
        help += HangingLines("  " + key, width + 4, command);
    }
    return help.toStdString();
}

// Ends with a line break, as HelpText does, so that it can be printed as it is.
std::string VersionText()
{
    return "Numerant " + ProgramVersionText(UserDecimalSeparator()) + "\n";
}
