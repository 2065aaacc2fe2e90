<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>Dateien eines Fotos gemeinsam nummerieren</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>Untereinander neu nummerieren</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>Fehler: Kein Ordner gewählt. Wählen Sie zuerst den Ordner mit der Schaltfläche [Ordner:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>Fehler: Neue Namen, die mit diesem Präfix beginnen, wären versteckte Dateien, die die Liste nicht anzeigen kann. Wählen Sie ein Präfix, das keine versteckten Dateien ergibt.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>Fehler: Dieser Ordner enthält noch Dateien des letzten Neunummerierens unter vorläufigen Namen. Machen Sie zuerst das letzte Umbenennen rückgängig (Ctrl+Z): Das gibt ihnen ihre alten Namen zurück.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>Nichts wurde umbenannt: Jede Datei des Stapels hat wieder ihren alten Namen.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>Machen Sie das letzte Umbenennen rückgängig (Ctrl+Z), um ihnen ihre alten Namen zurückzugeben.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>Fehler: Ein Präfix mit „/“ würde die Dateien aus diesem Ordner hinaus verschieben. Wählen Sie ein Präfix ohne „/“.</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>Beim Zählen ab %1 in Schritten von %2 wäre die Nummer von „%3“ %4, außerhalb des Bereichs von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>„%1“ ist auch der neue Name von „%2“</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>Fehler: Der neue Name von „%1“ lässt sich nicht bilden: %2. Ändern Sie die Einstellungen so, dass jede Datei einen eigenen Namen erhält, den dieser Ordner aufnehmen kann.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n Datei hat ihren neuen Namen erhalten.</numerusform>
            <numerusform>%n Dateien haben ihre neuen Namen erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>Fehler: Mehr Dateien als Stellen für den neuen Namen. Erhöhen Sie die Stellenzahl, oder klicken Sie auf die Schaltfläche [Auto].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>Keine Datei hat ihren neuen Namen erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n Datei hat ihren neuen Namen erhalten. Ctrl+Z gibt ihr den alten Namen zurück.</numerusform>
            <numerusform>%n Dateien haben ihre neuen Namen erhalten. Ctrl+Z gibt ihnen die alten Namen zurück.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>Der erste Teil jedes neuen Namens, {prefix} in einem Format (nötig, wo das Format es enthält).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>Die erste Nummer (Vorgabe 0).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>Die Stellenzahl (Vorgabe 1).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>Der neue Name vor seiner Erweiterung, mit Feldern in geschweiften Klammern: {prefix} (das Präfix), {n} (die Nummer), {name} (der alte Name ohne seine Erweiterung), {date} oder {date:FORMAT} (das Aufnahmedatum, bei einer Datei ohne eines das Änderungsdatum; FORMAT aus yyyy, yy, MM, dd, HH, mm, ss und anderem Text, yyyy-MM-dd als Vorgabe); {{ und }} für Klammern. Vorgabe {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>Der Schritt von einer Nummer zur nächsten; negativ zählt abwärts (Vorgabe 1).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: die Nummer beginnt an jedem neuen Datum wieder bei der ersten Nummer, mit {date} im Format.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>Die Stellenzahl, die die Schaltfläche Auto des Fensters für das Präfix und die Dateien vorschlägt.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>Nur die Dateien mit einer dieser Erweiterungen, durch Kommas getrennt, in genau dieser Groß- und Kleinschreibung (jpg, .jpg und *.jpg gleichermaßen); darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>Mit --ext: jede Schreibweise der Erweiterungen, ohne Rücksicht auf Groß- und Kleinschreibung (jpg nimmt auch JPG und Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>Jede Datei (die Vorgabe).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>Den Namen jeder betroffenen Datei und ihren neuen Namen ausgeben, durch einen Tabulator getrennt, eine Datei je Zeile, und nichts verschieben. Ein Name mit einem Steuerzeichen oder einem Backslash wird mit C-Escapes geschrieben (\t, \n, \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>Mit --dry-run: jeden Namen stattdessen mit einem NUL-Byte beenden und unverändert schreiben, für Skripte.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>Die Dateien eines Fotos gemeinsam nummerieren: Namen, die bis auf die letzte Erweiterung gleich sind, erhalten eine Nummer, und eine Begleitdatei, die nach einem ganzen Namen benannt ist (IMG_1.CR2.xmp), behält ihre doppelte Erweiterung.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>Untereinander neu nummerieren: ein neuer Name, den eine andere Datei des Stapels trägt, ist kein Hindernis; die Dateien gehen zuerst über versteckte vorläufige Namen.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>Ausgeben, was zurückverschoben würde, so wie der Probelauf des Umbenennens seine Namen ausgibt, und nichts verschieben.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>Die Reihenfolge, in der die Dateien nummeriert werden: name (die der Auflistung, die Vorgabe), natural (Zahlen in Namen nach ihrem Wert verglichen: page2 vor page10), taken (das Aufnahmedatum jedes Fotos oder Videos, aus seinen Metadaten; eine Datei ohne eines nach ihrem Änderungsdatum) oder modified (das Änderungsdatum jeder Datei). Gleiche Daten behalten die Reihenfolge der Auflistung, umgekehrt oder nicht.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>In umgekehrter Reihenfolge nummerieren: das späteste Datum zuerst.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null gehört zu --dry-run, dessen Namen es trennt.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>Zu viele Argumente: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits und --auto schließen einander aus.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext und --all schließen einander aus.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case gehört zu --ext, dessen Erweiterungen es in jeder Schreibweise nimmt.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>rename braucht den Ordner, dessen Dateien es umbenennt.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>rename braucht den Ordner, dessen Dateien es umbenennt: &apos;&apos; nennt keinen.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart nimmt day oder never, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day braucht {date} im --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext: &apos;%1&apos; nennt keine Erweiterung.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext braucht mindestens eine Erweiterung.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order nimmt name, natural, taken oder modified, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>undo nimmt keine Argumente: &apos;%1&apos;.</translation>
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
        <translation>Aufruf: numerant [DIR]
        numerant rename [--prefix P] [--format TEXT] [--start N] [--step N]
                        [--restart day] [--digits D | --auto]
                        [--ext LIST [--ext-any-case] | --all]
                        [--order name|natural|taken|modified] [--reverse]
                        [--sets] [--renumber] [--dry-run [--null]] DIR
        numerant undo [--dry-run [--null]]
</translation>
    </message>
    <message>
        <source>Numerant renames the files of one directory to a common prefix, a zero-padded
number and each file&apos;s own extension, in the order of the listing; a move never
replaces an existing file.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Numerant benennt die Dateien eines Ordners um in ein gemeinsames Präfix, eine
mit Nullen aufgefüllte Nummer und die eigene Erweiterung jeder Datei, in der
Reihenfolge der Auflistung; ein Verschieben ersetzt nie eine vorhandene Datei.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>Ohne Befehl öffnet es sein Fenster, auf DIR, wenn einer angegeben ist (ein
Ordner namens &quot;rename&quot; oder &quot;undo&quot; wird als ./rename angegeben).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: nummeriert die Dateien von DIR wie die Schaltfläche Umbenennen des
Fensters, mit denselben Prüfungen und Meldungen, und hält beim ersten
Verschieben an, das fehlschlägt.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: gibt den Dateien des letzten Umbenennens ihre alten Namen zurück.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C (SIGINT) oder SIGTERM hält ein Umbenennen oder Rückgängigmachen nach der
Datei an, die es gerade verschiebt; ein Neunummerieren und sein
Rückgängigmachen können nicht mittendrin anhalten und laufen zu Ende.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Exit-Status: 0 erledigt; 1 ein Dateivorgang schlug fehl (die Datei wird auf der
Standardfehlerausgabe genannt), der Stapel wurde angehalten oder ein anderes
Umbenennen lief; 2 ungültige Argumente oder Einstellungen, darunter ein DIR,
der kein Ordner ist.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>Tasten im Fenster:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>das letzte Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>ein laufendes Umbenennen oder Rückgängigmachen anhalten</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>die gewählte Datei der Eingabeliste um eins verschieben</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>&apos;numerant --help&apos; zeigt die Hilfe.</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>angehalten: %n Datei umbenannt</numerusform>
            <numerusform>angehalten: %n Dateien umbenannt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>&apos;%1&apos; kann nicht in &apos;%2&apos; umbenannt werden: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&apos;%1&apos; wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&apos;%1&apos; wird verwendet von %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>angehalten: %n Datei umbenannt; &apos;numerant undo&apos; gibt die alten Namen zurück</numerusform>
            <numerusform>angehalten: %n Dateien umbenannt; &apos;numerant undo&apos; gibt die alten Namen zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>Speicher erschöpft</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>das Umbenennen würde bei %1 anhalten: %2 ist schon vorhanden</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>hält hier an: %1 ist schon vorhanden</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>Fehler: Mehr Dateien als Stellen für den neuen Namen. Erhöhen Sie die Stellenzahl mit --digits, oder geben Sie --auto an.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>das Präfix ist leer: geben Sie eines mit --prefix an.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>keine Datei hat eine der gewählten Erweiterungen; nichts umzubenennen.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n hat %1</numerusform>
            <numerusform>%n haben %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>keine Datei hat die Erweiterung %1; %2 (--ext-any-case nimmt jede Schreibweise); nichts umzubenennen.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>keine Datei hat eine der Erweiterungen %1; %2 (--ext-any-case nimmt jede Schreibweise); nichts umzubenennen.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>Umbenennen: %1 %</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>das Neunummerieren kann nicht mittendrin anhalten; es läuft zu Ende</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>angehalten: %n Datei hat ihren alten Namen zurück</numerusform>
            <numerusform>angehalten: %n Dateien haben ihre alten Namen zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A number on the command line that is refused; %1: its option, such as --start; %2: why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list within a sentence (counts of files, extensions, programs&apos; names): a comma and a space in English.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>EngineHost</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a warning box.</extracomment>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>Angehalten bei „%1“, umzubenennen in „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>„%1“ wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>„%1“ wird verwendet von %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message (%1) with the full stop that the box adds where the message has none: &quot;%1。&quot; in Japanese and Chinese.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Alle Dateien umbenennen</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>Umbenennen, wenn die Datei eine dieser Erweiterungen hat: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Klicken, um die betroffenen Erweiterungen zu wählen</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>Name, Zahlen nach Wert</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>Kein Aufnahmedatum</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>Aufgenommen am %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>Kein Aufnahmedatum; geändert am %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>Von Hand</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1, umgekehrt</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Das Umbenennen hat nicht begonnen: Sein Protokoll %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>größer als %1 GiB</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>Das Protokoll %1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Das Protokoll %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>Die Protokolle in %1 konnten nicht aufgelistet werden (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>Ein anderes Umbenennen läuft; versuchen Sie es erneut, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Der Protokollspeicher kann nicht gesperrt werden: %1 ist ein symbolischer Link.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Der Protokollspeicher kann nicht gesperrt werden: %1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Der Protokollspeicher kann nicht gesperrt werden: %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Der Protokollspeicher kann nicht gesperrt werden: %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Der Protokollspeicher kann nicht gesperrt werden: %1 konnte nicht angelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>„%1“ enthält das Steuerzeichen %2, das Namen unter Windows und auf FAT-, exFAT- und NTFS-Datenträgern nicht enthalten können</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>„%1“ enthält „%2“, das Namen unter Windows und auf FAT-, exFAT- und NTFS-Datenträgern nicht enthalten können</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 ist unter Windows ein Gerätename</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>„%1“ endet mit einem Punkt, den Windows vom Namen entfernt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>„%1“ endet mit einem Leerzeichen, das Windows vom Namen entfernt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>„%1“ enthält „/“, das Ordner trennt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>„%1“ wäre eine versteckte Datei, die die Liste nicht anzeigen kann</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>„%1“ hat %n Byte, mehr als die %2, die ein Name hier haben kann</numerusform>
            <numerusform>„%1“ hat %n Bytes, mehr als die %2, die ein Name hier haben kann</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>„%1“ hat %n UTF-16-Einheit, mehr als die %2, die ein Name unter Windows und auf FAT-, exFAT- und NTFS-Datenträgern haben kann</numerusform>
            <numerusform>„%1“ hat %n UTF-16-Einheiten, mehr als die %2, die ein Name unter Windows und auf FAT-, exFAT- und NTFS-Datenträgern haben kann</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>Das Namensformat hat bei Zeichen %1 eine Klammer, die nicht geschlossen wird</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>Das Namensformat hat bei Zeichen %2 ein unbekanntes Feld {%1}</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>Namensformat</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>Der neue Name vor seiner Erweiterung: {prefix} das Präfix, {n} die Nummer, {name} der alte Name ohne seine Erweiterung, {date} das Aufnahmedatum, {date:yyyy-MM-dd HH.mm} mit einem eigenen Format; {{ und }} für Klammern</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>Felder: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>Der Schritt von einer Nummer zur nächsten; negativ zählt abwärts</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>Nummer jeden Tag neu beginnen</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>Mit {date} im Format: Die Nummer beginnt an jedem neuen Datum wieder bei der ersten Nummer</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;Schrittweite:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>Gespeicherte Formate:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>Name des Formats:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>Neuer Name des Formats:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>Ein gespeichertes Format heißt bereits „%1“.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A box&apos;s text: why the name format or the step is refused, made a sentence; %1: the reason.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>names longer than 4 GiB together</source>
        <extracomment>Why a folder cannot be listed: the names of its files take more than 4 GiB.</extracomment>
        <translation>Namen, die zusammen länger als 4 GiB sind</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>Formatzeichenkette zu lang</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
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
    <name>RunningBatch</name>
    <message>
        <source>Renumbering cannot stop halfway. Close the window when it has finished.</source>
        <extracomment>The answer to closing the window while files are renumbered.</extracomment>
        <translation>Das Neunummerieren kann nicht mittendrin anhalten. Schließen Sie das Fenster, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>Das Rückgängigmachen nach dieser Datei anhalten?</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>Das Umbenennen nach dieser Datei anhalten?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Über Numerant</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>Numerant nutzt DirectUpdate von Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>DirectUpdate herunterladen</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>DirectUpdate aktualisieren</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>Installierte Version: %1 (Qt-Komponente v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>DirectUpdate ist auf diesem PC nicht installiert</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Fehler beim Aktualisieren von Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>Bitte herunterladen: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 ist in diesem Ordner schon vorhanden: Das Umbenennen würde hier anhalten, noch bevor es eine Datei verschiebt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 ist in diesem Ordner schon vorhanden: Das Umbenennen würde hier anhalten, nachdem es %n Datei verschoben hat.</numerusform>
            <numerusform>%1 ist in diesem Ordner schon vorhanden: Das Umbenennen würde hier anhalten, nachdem es %n Dateien verschoben hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>Nicht erreicht: Das Umbenennen würde vor dieser Datei anhalten, bei %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>Nicht umbenannt: Wegen des oben markierten Namens lehnt das Umbenennen den ganzen Stapel ab.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>Klicken für Infos über Numerant</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Auflistung aktualisieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>Eingabe-Dateinamen</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>Ausgabe-Dateinamen</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>plus Nummer ab</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>mit</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>Stellen.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>z. B.</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(Text eingeben, um ein Beispiel zu sehen)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>Namensformat</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>Klicken, um die betroffenen Erweiterungen zu wählen</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>Geben Sie den ersten Teil des Dateinamens ein</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>Geben Sie die Nummer ein, mit der die Nummerierung der Dateien beginnen soll [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>Geben Sie die Stellenzahl ein, die die Nummern haben sollen [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>Geben Sie die Stellenzahl ein, die die Nummern haben sollen [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>Letztes Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>Die Reihenfolge, in der die Dateien nummeriert werden</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>Reihenfolge: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>Ordner zum Nummerieren wählen</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>Äh... hallo?</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>Wissen Sie, einen Ordner mit ein paar Dateien darin zu wählen, wäre jetzt eine richtig schlaue Idee. So schlau sogar, dass ich Sie keine Erweiterungen auswählen lasse, bevor Sie das tun. So.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>Das Neunummerieren kann nicht mittendrin anhalten; es läuft zu Ende.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>Umbenennen angehalten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>Das Rückgängigmachen wurde angehalten: %1 Ctrl+Z gibt den übrigen Dateien ihre alten Namen zurück.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A preview row&apos;s tooltip: why the rename refuses the row&apos;s new name, made a sentence; %1: the reason, such as &quot;The name is too long&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Select extensions to rename</source>
        <extracomment>The caption of the dialog that chooses the extensions of the files to rename.</extracomment>
        <translation>Erweiterungen zum Umbenennen wählen</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>Erweiterungen werden gesucht....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (Alles)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>Nur folgende Erweiterungen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>Mist!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>Sie haben die Option „Nur folgende Erweiterungen...“ gewählt. Sie haben vergessen, Erweiterungen auszuwählen. Sie sind offensichtlich ein Dummkopf. Soll ich mich darum kümmern (Ja), abstürzen (Nein) oder es noch einmal versuchen (Abbrechen)?</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Es gibt kein Umbenennen, das rückgängig zu machen wäre.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 ist nicht mehr der, in dem umbenannt wurde: Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>Diese Dateien konnten ihre alten Namen nicht zurückerhalten und wurden gelassen, wie sie sind:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>es ist nicht mehr die Datei, die umbenannt wurde</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>Diese Dateien würden ihre alten Namen nicht zurückerhalten und blieben, wie sie sind:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>Das Protokoll konnte nicht als rückgängig gemacht markiert werden: Ein weiteres Rückgängigmachen würde diese Dateien erneut prüfen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: an error&apos;s message; %2: the system&apos;s description of it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <extracomment>Ends a list of files that is cut short.</extracomment>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>Das Protokoll des letzten Umbenennens kann nicht gelesen werden: Nichts wurde rückgängig gemacht.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (war %2): %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>Keine Datei würde ihren alten Namen zurückerhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n Datei würde ihren alten Namen zurückerhalten.</numerusform>
            <numerusform>%n Dateien würden ihre alten Namen zurückerhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>Keine Datei hat ihren alten Namen zurückerhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n Datei hat ihren alten Namen zurückerhalten.</numerusform>
            <numerusform>%n Dateien haben ihre alten Namen zurückerhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>Letztes Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; sie bleibt unter diesem vorläufigen Namen</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; sie trägt jetzt keinen der beiden Namen und bleibt womöglich unter diesem vorläufigen Namen</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; sie bliebe unter diesem vorläufigen Namen</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>Die Einstellung „%1“ konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>den Ordner wählen (Ordner:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>die Auflistung aktualisieren</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>die betroffenen Erweiterungen wählen</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>die Stellenzahl vorschlagen (Auto)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>die neuen Namen vorab zeigen (Vorschau)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>die Dateien umbenennen (Umbenennen)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>Über Numerant</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1 aufwärts</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1 abwärts</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>Über Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Auflistung aktualisieren</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>Liste der Eingabe-Dateinamen</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>Liste der Ausgabe-Dateinamen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Präfix der Dateinamen</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Erste Nummer</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>Pfeile der ersten Nummer</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>Stellenzahl</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>Pfeile der Stellenzahl</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>Fortschritt des Umbenennens</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>Der gewählte Ordner</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>Die Dateien des gewählten Ordners, in der Reihenfolge der Nummerierung</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>Die neuen Namen der letzten Vorschau</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>Fortschritt des letzten Umbenennens</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
