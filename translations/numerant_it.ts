<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: numerant [DIR]
       numerant rename [--prefix P] [--format TEXT] [--start N] [--step N]
                       [--restart day] [--digits D | --auto]
                       [--ext LIST [--ext-any-case] | --all]
                       [--order name|natural|taken|modified] [--reverse]
                       [--sets] [--renumber] [--dry-run [--null]] DIR
       numerant undo [--dry-run [--null]]
</source>
        <extracomment>The synopsis of --help. Keep &quot;numerant&quot;, the commands, the options and the values&apos; names (DIR, P, TEXT, N, D, LIST) as they are, and the lines under the first &quot;numerant&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerant renames the files of one directory to a common prefix, a zero-padded
number and each file&apos;s own extension, in the order of the listing; a move never
replaces an existing file.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 characters, each ended by a line break.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 characters, each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 characters, each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 characters, each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 characters, each ended by a line break.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 characters, each ended by a line break.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; otherwise (not shown).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
