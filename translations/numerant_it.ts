<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>Numera insieme i file di una foto</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>Rinumera tra loro</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>Errore: nessuna cartella scelta. Scegliere prima la cartella con il pulsante [Cartella:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>Errore: i nuovi nomi che iniziano con questo prefisso sarebbero file nascosti, che l&apos;elenco non può mostrare. Scegliere un prefisso che non produca file nascosti.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>Errore: questa cartella contiene ancora file dell&apos;ultima rinumerazione con nomi temporanei. Annullare prima l&apos;ultima rinomina (Ctrl+Z): restituisce loro i vecchi nomi.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>Non è stato rinominato nulla: ogni file del lotto ha di nuovo il vecchio nome.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>Annullare l&apos;ultima rinomina (Ctrl+Z) per restituire loro i vecchi nomi.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>Errore: un prefisso con &quot;/&quot; sposterebbe i file fuori da questa cartella. Scegliere un prefisso senza &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>Contando da %1 a passi di %2, il numero di &quot;%3&quot; sarebbe %4, fuori dall&apos;intervallo da -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>&quot;%1&quot; è anche il nuovo nome di &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>Errore: il nuovo nome di &quot;%1&quot; non può essere formato: %2. Modificare le impostazioni in modo che ogni file riceva un nome proprio che questa cartella possa contenere.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n file ha ricevuto il nuovo nome.</numerusform>
            <numerusform>%n file hanno ricevuto il nuovo nome.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>Errore: troppi file per il numero di cifre del nuovo nome. Aumentare il numero di cifre o fare clic sul pulsante [Auto].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>Nessun file ha ricevuto il nuovo nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n file ha ricevuto il nuovo nome. Ctrl+Z gli restituisce il vecchio nome.</numerusform>
            <numerusform>%n file hanno ricevuto il nuovo nome. Ctrl+Z restituisce loro i vecchi nomi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>La prima parte di ogni nuovo nome, {prefix} in un formato (obbligatoria se il formato lo contiene).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>Il primo numero (predefinito 0).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>Il numero di cifre (predefinito 1).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>Il nuovo nome prima dell&apos;estensione, con campi tra parentesi graffe: {prefix} (il prefisso), {n} (il numero), {name} (il vecchio nome senza estensione), {date} o {date:FORMAT} (la data di scatto o, per un file che non ce l&apos;ha, la data di modifica; FORMAT fatto di yyyy, yy, MM, dd, HH, mm, ss e altro testo, yyyy-MM-dd se omesso); {{ e }} per le parentesi graffe. Predefinito {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>Il passo da un numero al successivo; se negativo conta all&apos;indietro (predefinito 1).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: la numerazione riparte dal primo numero a ogni nuova data, con {date} nel formato.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>Il numero di cifre che il pulsante Auto della finestra propone per il prefisso e i file.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>Solo i file con una di queste estensioni, separate da virgole, con maiuscole e minuscole esatte (jpg, .jpg e *.jpg si equivalgono); può essere indicata più volte.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>Con --ext: ogni grafia delle estensioni, senza distinguere maiuscole e minuscole (jpg prende anche JPG e Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>Tutti i file (predefinito).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>Stampa il nome di ogni file interessato e il suo nuovo nome, separati da una tabulazione, un file per riga, e non sposta nulla. Un nome che contiene un carattere di controllo o una barra rovesciata viene scritto con le sequenze di escape del C (\t, \n, \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>Con --dry-run: termina invece ogni nome con un byte NUL e lo scrive così com&apos;è, per gli script.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>Numera insieme i file di una foto: i nomi uguali fino all&apos;ultima estensione ricevono un unico numero, e un file sidecar che porta un nome intero (IMG_1.CR2.xmp) mantiene la doppia estensione.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>Rinumera tra loro: un nuovo nome già portato da un altro file del lotto non è un ostacolo; i file passano prima per nomi temporanei nascosti.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>Stampa ciò che verrebbe riportato indietro, come la simulazione della rinomina stampa i suoi nomi, e non sposta nulla.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>L&apos;ordine in cui i file vengono numerati: name (quello dell&apos;elenco, predefinito), natural (i numeri nei nomi confrontati per valore: page2 prima di page10), taken (la data di scatto di ogni foto o video, dai suoi metadati; un file che non ce l&apos;ha secondo la data di modifica) o modified (la data di modifica di ogni file). A date uguali resta l&apos;ordine dell&apos;elenco, inverso o no.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>Numera nell&apos;ordine inverso: prima la data più recente.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null va con --dry-run, di cui separa i nomi.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>Troppi argomenti: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits e --auto si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext e --all si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case va con --ext, di cui prende le estensioni con maiuscole e minuscole qualsiasi.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>rename richiede la cartella di cui rinomina i file.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>rename richiede la cartella di cui rinomina i file: &apos;&apos; non ne indica nessuna.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart accetta day o never, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day richiede {date} in --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext: &quot;%1&quot; non indica alcuna estensione.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext richiede almeno un&apos;estensione.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order accetta name, natural, taken o modified, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>undo non accetta argomenti: &quot;%1&quot;.</translation>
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
        <translation>Uso: numerant [DIR]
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
        <translation>Numerant rinomina i file di una cartella con un prefisso comune, un numero
completato da zeri e l&apos;estensione propria di ogni file, nell&apos;ordine dell&apos;elenco;
uno spostamento non sostituisce mai un file esistente.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>Senza un comando apre la sua finestra, su DIR se indicata (una cartella di nome
&quot;rename&quot; o &quot;undo&quot; si indica come ./rename).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: numera i file di DIR come il pulsante Rinomina della finestra, con gli
stessi controlli e messaggi, interrompendosi al primo spostamento non riuscito.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: riporta i file dell&apos;ultima rinomina ai loro vecchi nomi.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C (SIGINT) o SIGTERM interrompe una rinomina o un annullamento dopo il
file che sta spostando; una rinumerazione e il suo annullamento non possono
interrompersi a metà e vengono completati.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Stato di uscita: 0 completato; 1 un&apos;operazione su un file non è riuscita (il
file è indicato sullo standard error), il lotto è stato interrotto o era in
corso un&apos;altra rinomina; 2 argomenti o impostazioni non validi, tra cui un DIR
che non è una cartella.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>Tasti della finestra:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>annulla l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>interrompe una rinomina o un annullamento in corso</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>sposta di un posto il file selezionato dell&apos;elenco di origine</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>Provare &quot;numerant --help&quot;.</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>interrotto: %n file rinominato</numerusform>
            <numerusform>interrotto: %n file rinominati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: non è una cartella</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: cartella inesistente</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>impossibile rinominare &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; è usato da un altro programma</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&quot;%1&quot; è usato da %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>interrotto: %n file rinominato; &quot;numerant undo&quot; restituisce i vecchi nomi</numerusform>
            <numerusform>interrotto: %n file rinominati; &quot;numerant undo&quot; restituisce i vecchi nomi</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>la rinomina si interromperebbe a %1: %2 esiste già</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>si interrompe qui: %1 esiste già</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>non raggiunto</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>Errore: troppi file per il numero di cifre del nuovo nome. Aumentare il numero di cifre con --digits o indicare --auto.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>il prefisso è vuoto: indicarne uno con --prefix.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>nessun file ha una delle estensioni scelte; niente da rinominare.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n ha %1</numerusform>
            <numerusform>%n hanno %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>nessun file ha l&apos;estensione %1; %2 (--ext-any-case accetta ogni grafia); niente da rinominare.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>nessun file ha una delle estensioni %1; %2 (--ext-any-case accetta ogni grafia); niente da rinominare.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>rinomina: %1%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>la rinumerazione non può interrompersi a metà; verrà completata</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>interrotto: %n file ha riavuto il vecchio nome</numerusform>
            <numerusform>interrotto: %n file hanno riavuto i vecchi nomi</numerusform>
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
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>Interrotto a &quot;%1&quot;, che doveva essere rinominato &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; è usato da un altro programma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&quot;%1&quot; è usato da %2.</translation>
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
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Input numerico non valido</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>Errore di I/O %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Rinomina tutti i file</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>Rinomina se il file ha una di queste estensioni: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Fare clic per scegliere le estensioni interessate</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>Nome, numeri per valore</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>Ordine inverso</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>Nessuna data di scatto</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>Data di scatto: %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>Nessuna data di scatto; data di modifica: %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1, inverso</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>La rinomina non è iniziata: non è stato possibile scrivere il suo registro %1 (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>più grande di %1 GiB</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>Non è stato possibile leggere il registro %1 (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Non è stato possibile scrivere il registro %1 (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>Non è stato possibile elencare i registri in %1 (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>È in corso un&apos;altra rinomina; riprovare quando sarà terminata.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Impossibile bloccare l&apos;archivio dei registri: %1 è un collegamento simbolico.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Impossibile bloccare l&apos;archivio dei registri: %1 è una cartella.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Impossibile bloccare l&apos;archivio dei registri: %1 non è un file regolare.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Impossibile bloccare l&apos;archivio dei registri: non è stato possibile aprire %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Impossibile bloccare l&apos;archivio dei registri: non è stato possibile creare %1 (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>&quot;%1&quot; contiene il carattere di controllo %2, che i nomi non possono contenere su Windows e sui dischi FAT, exFAT e NTFS</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>&quot;%1&quot; contiene &quot;%2&quot;, che i nomi non possono contenere su Windows e sui dischi FAT, exFAT e NTFS</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 è un nome di dispositivo su Windows</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>&quot;%1&quot; termina con un punto, che Windows toglie dal nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>&quot;%1&quot; termina con uno spazio, che Windows toglie dal nome</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>&quot;%1&quot; contiene &quot;/&quot;, che separa le cartelle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>&quot;%1&quot; sarebbe un file nascosto, che l&apos;elenco non può mostrare</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; ha %n byte, più dei %2 che un nome può avere qui</numerusform>
            <numerusform>&quot;%1&quot; ha %n byte, più dei %2 che un nome può avere qui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; ha %n unità UTF-16, più delle %2 che un nome può avere su Windows e sui dischi FAT, exFAT e NTFS</numerusform>
            <numerusform>&quot;%1&quot; ha %n unità UTF-16, più delle %2 che un nome può avere su Windows e sui dischi FAT, exFAT e NTFS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>Il formato del nome ha al carattere %1 una parentesi graffa che non viene chiusa</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>Il formato del nome ha un campo sconosciuto {%1} al carattere %2</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>Formato del nome</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>Il nuovo nome prima dell&apos;estensione: {prefix} il prefisso, {n} il numero, {name} il vecchio nome senza estensione, {date} la data di scatto, {date:yyyy-MM-dd HH.mm} con un formato proprio; {{ e }} per le parentesi graffe</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>Campi: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>Il passo da un numero al successivo; se negativo conta all&apos;indietro</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>Ricomincia la numerazione ogni giorno</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>Con {date} nel formato: la numerazione riparte dal primo numero a ogni nuova data</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;Passo:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>Formati salvati:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>Nome del formato:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>Nuovo nome del formato:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>Un formato salvato si chiama già &quot;%1&quot;.</translation>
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
        <translation>nomi lunghi in tutto più di 4 GiB</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>Stringa di formato troppo lunga</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>&quot;%1&quot; non è un valore intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>&quot;%1&quot; non è un valore in virgola mobile valido</translation>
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
        <translation>La rinumerazione non può interrompersi a metà. Chiudere la finestra quando sarà completata.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>Interrompere l&apos;annullamento dopo questo file?</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>Interrompere la rinomina dopo questo file?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Informazioni su Numerant</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>Numerant utilizza il componente DirectUpdate di Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>Scarica DirectUpdate</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>Aggiorna DirectUpdate</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>Versione installata: %1 (componente Qt v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>DirectUpdate non è installato su questo PC</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Errore durante l&apos;aggiornamento di Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate non è installato.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>Scaricare: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 esiste già in questa cartella: la rinomina si interromperebbe qui, prima di spostare alcun file.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 esiste già in questa cartella: la rinomina si interromperebbe qui, dopo aver spostato %n file.</numerusform>
            <numerusform>%1 esiste già in questa cartella: la rinomina si interromperebbe qui, dopo aver spostato %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>Non raggiunto: la rinomina si interromperebbe prima di questo file, a %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>Non rinominato: a causa del nome segnalato sopra, la rinomina rifiuta l&apos;intero lotto.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>Fare clic per visualizzare le informazioni su Numerant</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Aggiorna l&apos;elenco</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>Nomi dei file di origine</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>Nomi dei file di destinazione</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>più un numero da</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>con</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>cifre.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>es.</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(Digitare del testo per vedere un esempio)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>Formato del nome</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>Fare clic per scegliere le estensioni interessate</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>Immettere la prima parte del nome del file</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>Immettere il numero da cui deve iniziare la numerazione dei file [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>Immettere il numero di cifre che i numeri devono avere [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>Immettere il numero di cifre che i numeri devono avere [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>Annulla l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>L&apos;ordine in cui i file vengono numerati</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>Rinumera</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>Ordine: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>Selezionare la cartella da numerare</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>Ehm... c&apos;è nessuno?</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>Sa, scegliere una cartella con dentro qualche file sarebbe un&apos;idea davvero furba in questo momento. Così furba, anzi, che non Le lascerò selezionare alcuna estensione finché non lo avrà fatto. Ecco.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>La rinumerazione non può interrompersi a metà; verrà completata.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>Rinomina interrotta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>L&apos;annullamento è stato interrotto: %1 Ctrl+Z restituisce i vecchi nomi agli altri file.</translation>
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
        <translation>Selezionare le estensioni da rinominare</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>Ricerca delle estensioni....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (Tutto)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>File con le seguenti estensioni:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>Ha scelto l&apos;opzione &quot;File con le seguenti estensioni...&quot;. Ha dimenticato di selezionare le estensioni. È evidentemente uno sciocco. Vuole che me ne occupi io (Sì), che vada in crash (No) o riprovare (Annulla)?</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Non c&apos;è alcuna rinomina da annullare.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>La cartella %1 non è più quella della rinomina: non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>Questi file non hanno potuto riavere il vecchio nome e sono stati lasciati come sono:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>non è più il file che è stato rinominato</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>Questi file non riavrebbero il vecchio nome e verrebbero lasciati come sono:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>Il registro non ha potuto essere segnato come annullato: un altro annullamento esaminerebbe di nuovo questi file.</translation>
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
            <numerusform>... e %n altro.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>Il registro dell&apos;ultima rinomina non può essere letto: non è stato annullato nulla.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (era %2): %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>Nessun file riavrebbe il vecchio nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n file riavrebbe il vecchio nome.</numerusform>
            <numerusform>%n file riavrebbero i vecchi nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>Nessun file ha riavuto il vecchio nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n file ha riavuto il vecchio nome.</numerusform>
            <numerusform>%n file hanno riavuto i vecchi nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>Annulla l&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; resta con questo nome temporaneo</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; ora non ha nessuno dei due nomi e potrebbe restare con questo nome temporaneo</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; resterebbe con questo nome temporaneo</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>Impossibile salvare l&apos;impostazione &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>sceglie la cartella (Cartella:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>aggiorna l&apos;elenco</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>sceglie le estensioni interessate</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>propone il numero di cifre (Auto)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>mostra l&apos;anteprima dei nuovi nomi (Anteprima)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>rinomina i file (Rinomina)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>Informazioni su Numerant</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1, su</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1, giù</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>Informazioni su Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>Nessuna cartella scelta</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Aggiorna l&apos;elenco</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>Elenco dei nomi dei file di origine</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>Elenco dei nomi dei file di destinazione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefisso dei nomi file</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primo numero</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>Frecce del primo numero</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>Numero di cifre</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>Frecce del numero di cifre</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>Avanzamento della rinomina</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>La cartella scelta</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>I file della cartella scelta, nell&apos;ordine di numerazione</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>I nuovi nomi dell&apos;ultima anteprima</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>Avanzamento dell&apos;ultima rinomina</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
