<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>Numeruj razem pliki zdjęcia</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>Przenumeruj między sobą</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>Błąd: nie wybrano folderu. Najpierw wybierz folder przyciskiem [Folder:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>Błąd: nowe nazwy zaczynające się od tego przedrostka byłyby plikami ukrytymi, których lista nie może pokazać. Wybierz przedrostek, który nie tworzy plików ukrytych.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>Błąd: ten folder wciąż zawiera pliki ostatniego przenumerowania pod nazwami tymczasowymi. Najpierw cofnij ostatnią zmianę nazw (Ctrl+Z): cofnięcie przywróci im stare nazwy.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>Nie zmieniono żadnej nazwy: każdy plik z tej grupy ma z powrotem starą nazwę.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>Cofnij ostatnią zmianę nazw (Ctrl+Z), aby przywrócić im stare nazwy.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>Błąd: przedrostek z &quot;/&quot; przeniósłby pliki poza ten folder. Wybierz przedrostek bez &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>Przy liczeniu od %1 co %2 numer pliku &quot;%3&quot; wyniósłby %4, poza zakresem od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>&quot;%1&quot; jest też nową nazwą pliku &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>Błąd: nie można utworzyć nowej nazwy pliku &quot;%1&quot;: %2. Zmień ustawienia tak, aby każdy plik otrzymał własną nazwę, którą ten folder może przechować.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n plik otrzymał nową nazwę.</numerusform>
            <numerusform>%n pliki otrzymały nowe nazwy.</numerusform>
            <numerusform>%n plików otrzymało nowe nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>Zmiana nazw</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>Błąd: więcej plików, niż pozwala liczba cyfr nowej nazwy. Zwiększ liczbę cyfr lub kliknij przycisk [Auto].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>Żaden plik nie otrzymał nowej nazwy.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n plik otrzymał nową nazwę. Ctrl+Z przywróci mu starą nazwę.</numerusform>
            <numerusform>%n pliki otrzymały nowe nazwy. Ctrl+Z przywróci im stare nazwy.</numerusform>
            <numerusform>%n plików otrzymało nowe nazwy. Ctrl+Z przywróci im stare nazwy.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy pracę.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy pracę.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>Pierwsza część każdej nowej nazwy, {prefix} w formacie (wymagany, gdy format go zawiera).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>Pierwszy numer (domyślnie 0).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>Liczba cyfr (domyślnie 1).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>Nowa nazwa przed rozszerzeniem, z polami w nawiasach klamrowych: {prefix} (przedrostek), {n} (numer), {name} (stara nazwa bez rozszerzenia), {date} lub {date:FORMAT} (data wykonania, a dla pliku bez niej data modyfikacji; FORMAT z yyyy, yy, MM, dd, HH, mm, ss i innego tekstu, domyślnie yyyy-MM-dd); {{ i }} dla nawiasów klamrowych. Domyślnie {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>Krok od jednego numeru do następnego; ujemny liczy w dół (domyślnie 1).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: numerowanie zaczyna się od nowa od pierwszego numeru przy każdej nowej dacie, gdy format zawiera {date}.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>Liczba cyfr, którą przycisk Auto w oknie proponuje dla przedrostka i plików.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>Tylko pliki z jednym z tych rozszerzeń, rozdzielonych przecinkami, z dokładną wielkością liter (jpg, .jpg i *.jpg znaczą to samo); można podać więcej niż raz.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>Z --ext: każda pisownia rozszerzeń, bez względu na wielkość liter (jpg obejmuje też JPG i Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>Każdy plik (domyślnie).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>Wypisuje nazwę każdego kwalifikującego się pliku i jego nową nazwę, oddzielone tabulatorem, jeden plik w wierszu, i niczego nie przenosi. Nazwa zawierająca znak sterujący lub ukośnik odwrotny jest zapisywana z sekwencjami ucieczki języka C (\t, \n, \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>Z --dry-run: kończy zamiast tego każdą nazwę bajtem NUL i zapisuje ją bez zmian, dla skryptów.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>Numeruje razem pliki jednego zdjęcia: nazwy równe aż do ostatniego rozszerzenia dostają jeden numer, a plik towarzyszący nazwany od całej nazwy (IMG_1.CR2.xmp) zachowuje podwójne rozszerzenie.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>Przenumerowuje pliki między sobą: nowa nazwa, którą nosi inny plik z tej samej grupy, nie jest przeszkodą; pliki przechodzą najpierw przez ukryte nazwy tymczasowe.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>Wypisuje, co zostałoby przeniesione z powrotem, tak jak próbny przebieg zmiany nazw wypisuje swoje nazwy, i niczego nie przenosi.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>Kolejność numerowania plików: name (kolejność listy plików, domyślnie), natural (liczby w nazwach porównywane według wartości: page2 przed page10), taken (data wykonania każdego zdjęcia lub filmu, z jego metadanych; plik bez niej według daty modyfikacji) lub modified (data modyfikacji każdego pliku). Równe daty zachowują kolejność listy plików, odwróconą lub nie.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>Numeruje w odwrotnej kolejności: najpóźniejsza data najpierw.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null działa tylko z --dry-run, którego nazwy rozdziela.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>Za dużo argumentów: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits i --auto wykluczają się wzajemnie.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext i --all wykluczają się wzajemnie.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case działa tylko z --ext, którego rozszerzenia przyjmuje w dowolnej wielkości liter.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>Polecenie rename wymaga folderu, w którym ma zmienić nazwy plików.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>Polecenie rename wymaga folderu, w którym ma zmienić nazwy plików: &apos;&apos; nie wskazuje żadnego.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart przyjmuje day lub never, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day wymaga {date} w --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext: &apos;%1&apos; nie wskazuje żadnego rozszerzenia.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext wymaga co najmniej jednego rozszerzenia.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order przyjmuje name, natural, taken lub modified, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>Polecenie undo nie przyjmuje argumentów: &apos;%1&apos;.</translation>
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
        <translation>Użycie: numerant [DIR]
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
        <translation>Numerant zmienia nazwy plików jednego folderu na wspólny przedrostek, numer
dopełniony zerami i własne rozszerzenie każdego pliku, w kolejności listy
plików; przeniesienie nigdy nie zastępuje istniejącego pliku.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>Bez polecenia otwiera swoje okno, na folderze DIR, jeśli został podany (folder
o nazwie &quot;rename&quot; lub &quot;undo&quot; podaje się jako ./rename).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: numeruje pliki folderu DIR tak jak przycisk Zmień nazwę w oknie, z tymi
samymi sprawdzeniami i komunikatami, i zatrzymuje się przy pierwszym nieudanym
przeniesieniu.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: przywraca plikom ostatniej zmiany nazw ich stare nazwy.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C (SIGINT) lub SIGTERM zatrzymuje zmianę nazw lub jej cofanie po pliku,
który jest właśnie przenoszony; przenumerowania i jego cofania nie można
przerwać w połowie, więc dobiegają końca.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Kod wyjścia: 0 gotowe; 1 operacja na pliku nie powiodła się (plik jest podany
na standardowym wyjściu błędów), operację zatrzymano lub trwała inna zmiana
nazw; 2 nieprawidłowe argumenty lub ustawienia, w tym DIR, który nie jest
folderem.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>Klawisze w oknie:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>cofnij ostatnią zmianę nazw</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>zatrzymaj trwającą zmianę nazw lub cofanie</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>przesuń wybrany plik listy obecnych nazw o jedno miejsce</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>Więcej informacji: &apos;numerant --help&apos;.</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>zatrzymano: zmieniono nazwę %n pliku</numerusform>
            <numerusform>zatrzymano: zmieniono nazwy %n plików</numerusform>
            <numerusform>zatrzymano: zmieniono nazwy %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: to nie jest folder</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: nie ma takiego folderu</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>nie można zmienić nazwy &apos;%1&apos; na &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>plik &apos;%1&apos; jest używany przez inny program</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>plik &apos;%1&apos; jest używany przez: %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>zatrzymano: zmieniono nazwę %n pliku; &apos;numerant undo&apos; przywraca stare nazwy</numerusform>
            <numerusform>zatrzymano: zmieniono nazwy %n plików; &apos;numerant undo&apos; przywraca stare nazwy</numerusform>
            <numerusform>zatrzymano: zmieniono nazwy %n plików; &apos;numerant undo&apos; przywraca stare nazwy</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>zmiana nazw zatrzymałaby się na %1: %2 już istnieje</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>zatrzymuje się tutaj: %1 już istnieje</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>nieosiągnięty</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>Błąd: więcej plików, niż pozwala liczba cyfr nowej nazwy. Zwiększ liczbę cyfr opcją --digits lub podaj --auto.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>przedrostek jest pusty: podaj go opcją --prefix.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>żaden plik nie ma żadnego z wybranych rozszerzeń; nie ma czego zmieniać.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n plik ma %1</numerusform>
            <numerusform>%n pliki mają %1</numerusform>
            <numerusform>%n plików ma %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>żaden plik nie ma rozszerzenia %1; %2 (--ext-any-case przyjmuje każdą pisownię); nie ma czego zmieniać.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>żaden plik nie ma żadnego z rozszerzeń %1; %2 (--ext-any-case przyjmuje każdą pisownię); nie ma czego zmieniać.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>zmiana nazw: %1%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>przenumerowania nie można przerwać w połowie; zostanie dokończone</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>zatrzymano: %n plik odzyskał starą nazwę</numerusform>
            <numerusform>zatrzymano: %n pliki odzyskały stare nazwy</numerusform>
            <numerusform>zatrzymano: %n plików odzyskało stare nazwy</numerusform>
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
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>Zatrzymano na pliku &quot;%1&quot;, który miał otrzymać nazwę &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>Plik &quot;%1&quot; jest używany przez inny program.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>Plik &quot;%1&quot; jest używany przez: %2.</translation>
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
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowa wartość liczbowa</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Zmień nazwy wszystkich plików</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>Zmień nazwę, jeśli plik ma jedno z tych rozszerzeń: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Kliknij, aby wybrać rozszerzenia plików do zmiany nazw</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>Nazwa, liczby według wartości</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>Odwrotna kolejność</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>Brak daty wykonania</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>Wykonano %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>Brak daty wykonania; zmodyfikowano %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1, odwrotnie</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Zmiana nazw się nie rozpoczęła: nie udało się zapisać jej dziennika %1 (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>większy niż %1 GiB</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>Nie udało się odczytać dziennika %1 (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Nie udało się zapisać dziennika %1 (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>Nie udało się odczytać listy dzienników w %1 (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>Trwa inna zmiana nazw; spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Nie można zablokować magazynu dzienników: %1 jest dowiązaniem symbolicznym.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Nie można zablokować magazynu dzienników: %1 jest folderem.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Nie można zablokować magazynu dzienników: %1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Nie można zablokować magazynu dzienników: nie udało się otworzyć %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Nie można zablokować magazynu dzienników: nie udało się utworzyć %1 (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>&quot;%1&quot; zawiera znak sterujący %2, którego nie mogą zawierać nazwy w systemie Windows i na dyskach FAT, exFAT i NTFS</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>&quot;%1&quot; zawiera znak &quot;%2&quot;, którego nie mogą zawierać nazwy w systemie Windows i na dyskach FAT, exFAT i NTFS</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 to nazwa urządzenia w systemie Windows</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>&quot;%1&quot; kończy się kropką, którą Windows usuwa z nazwy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>&quot;%1&quot; kończy się spacją, którą Windows usuwa z nazwy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>&quot;%1&quot; zawiera znak &quot;/&quot;, który oddziela foldery</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>&quot;%1&quot; byłby plikiem ukrytym, którego lista nie może pokazać</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; ma %n bajt, a nazwa może tu mieć najwyżej %2</numerusform>
            <numerusform>&quot;%1&quot; ma %n bajty, a nazwa może tu mieć najwyżej %2</numerusform>
            <numerusform>&quot;%1&quot; ma %n bajtów, a nazwa może tu mieć najwyżej %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; ma %n jednostkę UTF-16, a nazwa w systemie Windows i na dyskach FAT, exFAT i NTFS może mieć najwyżej %2</numerusform>
            <numerusform>&quot;%1&quot; ma %n jednostki UTF-16, a nazwa w systemie Windows i na dyskach FAT, exFAT i NTFS może mieć najwyżej %2</numerusform>
            <numerusform>&quot;%1&quot; ma %n jednostek UTF-16, a nazwa w systemie Windows i na dyskach FAT, exFAT i NTFS może mieć najwyżej %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>Format nazwy ma przy znaku %1 nawias klamrowy, który nie został zamknięty</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>Format nazwy ma nieznane pole {%1} przy znaku %2</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>Format nazwy</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>Nowa nazwa przed rozszerzeniem: {prefix} przedrostek, {n} numer, {name} stara nazwa bez rozszerzenia, {date} data wykonania, {date:yyyy-MM-dd HH.mm} z własnym formatem; {{ i }} dla nawiasów klamrowych</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>Pola: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>Krok od jednego numeru do następnego; ujemny liczy w dół</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>Zaczynaj numerowanie od nowa każdego dnia</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>Gdy format zawiera {date}: numerowanie zaczyna się od nowa od pierwszego numeru przy każdej nowej dacie</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;Krok:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>Zapisane formaty:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>Nazwa formatu:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>Nowa nazwa formatu:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>Zapisany format o nazwie &quot;%1&quot; już istnieje.</translation>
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
        <translation>nazwy o łącznej długości ponad 4 GiB</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>Ciąg formatu jest za długi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>&apos;%1&apos; nie jest prawidłową liczbą zmiennoprzecinkową</translation>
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
        <translation>Przenumerowania nie można przerwać w połowie. Zamknij okno, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>Zatrzymać cofanie po tym pliku?</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>Zatrzymać zmianę nazw po tym pliku?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>Numerant korzysta z komponentu DirectUpdate firmy Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>Pobierz DirectUpdate</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>Zaktualizuj DirectUpdate</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>Zainstalowana wersja: %1 (komponent Qt v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>DirectUpdate nie jest zainstalowany na tym komputerze</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Błąd aktualizacji programu Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate nie jest zainstalowany.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>Pobierz stąd: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 już istnieje w tym folderze: zmiana nazw zatrzymałaby się tutaj, zanim zostanie przeniesiony jakikolwiek plik.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 już istnieje w tym folderze: zmiana nazw zatrzymałaby się tutaj, po przeniesieniu %n pliku.</numerusform>
            <numerusform>%1 już istnieje w tym folderze: zmiana nazw zatrzymałaby się tutaj, po przeniesieniu %n plików.</numerusform>
            <numerusform>%1 już istnieje w tym folderze: zmiana nazw zatrzymałaby się tutaj, po przeniesieniu %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>Nieosiągnięty: zmiana nazw zatrzymałaby się przed tym plikiem, na %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>Bez zmiany nazwy: z powodu nazwy oznaczonej wyżej zmiana nazw odrzuca całą grupę plików.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>Kliknij, aby zobaczyć informacje o programie</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Odśwież listę plików</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>Obecne nazwy plików</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>Nowe nazwy plików</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>i numer od</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>cyfrach.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>np.</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(Wpisz tekst, aby zobaczyć przykład)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>Format nazwy</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>Kliknij, aby wybrać rozszerzenia plików do zmiany nazw</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>Wpisz pierwszą część nazwy pliku</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>Wpisz numer, od którego ma się zaczynać numerowanie plików [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>Wpisz, z ilu cyfr mają się składać numery [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>Wpisz, z ilu cyfr mają się składać numery [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>Cofnij ostatnią zmianę nazw</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>Kolejność numerowania plików</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>Zestawy</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>Przenumeruj</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>Kolejność: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>Wybierz folder do numerowania</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>eee... halo?</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>Wiesz, wybranie folderu z jakimiś plikami byłoby teraz naprawdę sprytnym pomysłem. Tak sprytnym, że nie pozwolę wybrać żadnych rozszerzeń, dopóki to nie nastąpi. I tyle.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>Przenumerowania nie można przerwać w połowie; zostanie dokończone.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>Zmiana nazw zatrzymana</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>Cofanie zostało zatrzymane: %1 Ctrl+Z przywróci pozostałym plikom stare nazwy.</translation>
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
        <translation>Wybierz rozszerzenia do zmiany nazw</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>Wyszukiwanie rozszerzeń....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (Wszystko)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>Pliki o tych rozszerzeniach:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>Wybrano opcję &apos;Pliki o tych rozszerzeniach...&apos;. Zapomniano zaznaczyć jakiekolwiek rozszerzenia. Najwyraźniej mamy do czynienia z głupcem. Czy mam się tym zająć (Tak), spowodować awarię (Nie), czy spróbować ponownie (Anuluj)?</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Nie ma zmiany nazw do cofnięcia.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>Folder %1 nie jest już tym, w którym zmieniono nazwy: niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>Tym plikom nie udało się przywrócić starych nazw i pozostawiono je bez zmian:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>to już nie jest plik, którego nazwę zmieniono</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>Tym plikom nie zostałyby przywrócone stare nazwy i pozostałyby bez zmian:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>Nie udało się oznaczyć dziennika jako cofniętego: kolejne cofanie znów zajęłoby się tymi plikami.</translation>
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
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>Nie można odczytać dziennika ostatniej zmiany nazw: niczego nie cofnięto.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (wcześniej %2): %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>Żaden plik nie odzyskałby starej nazwy.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n plik odzyskałby starą nazwę.</numerusform>
            <numerusform>%n pliki odzyskałyby stare nazwy.</numerusform>
            <numerusform>%n plików odzyskałoby stare nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>Żaden plik nie odzyskał starej nazwy.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n plik odzyskał starą nazwę.</numerusform>
            <numerusform>%n pliki odzyskały stare nazwy.</numerusform>
            <numerusform>%n plików odzyskało stare nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>Cofanie ostatniej zmiany nazw</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; pozostawiono go pod tą nazwą tymczasową</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; nie ma teraz żadnej z tych nazw i może pozostać pod tą nazwą tymczasową</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; pozostałby pod tą nazwą tymczasową</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>Nie udało się zapisać ustawienia &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>wybierz folder (Folder:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>odśwież listę plików</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>wybierz rozszerzenia plików do zmiany nazw</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>zaproponuj liczbę cyfr (Auto)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>pokaż podgląd nowych nazw (Podgląd)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>zmień nazwy plików (Zmień nazwę)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1 – w górę</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1 – w dół</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>O programie Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>Nie wybrano folderu</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Odśwież listę plików</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>Lista obecnych nazw plików</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>Lista nowych nazw plików</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Przedrostek nazwy pliku</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Pierwszy numer</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>Strzałki pierwszego numeru</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>Liczba cyfr</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>Strzałki liczby cyfr</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>Postęp zmiany nazw</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>Wybrany folder</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>Pliki wybranego folderu w kolejności numerowania</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>Nowe nazwy z ostatniego podglądu</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>Postęp ostatniej zmiany nazw</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
