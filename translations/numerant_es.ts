<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>Numerar juntos los archivos de una foto</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>Renumerar entre sí</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>Error: No se ha elegido ninguna carpeta. Elija primero la carpeta con el botón [Carpeta:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>Error: Los nombres nuevos que empiezan por este prefijo serían archivos ocultos, que la lista no puede mostrar. Elija un prefijo que no produzca archivos ocultos.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>Error: Esta carpeta aún contiene archivos de la última renumeración con nombres temporales. Deshaga primero el último renombrado (Ctrl+Z): les devuelve sus nombres anteriores.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>No se renombró nada: todos los archivos del lote vuelven a tener su nombre anterior.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>Deshaga el último renombrado (Ctrl+Z) para devolverles sus nombres anteriores.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>Error: Un prefijo con &quot;/&quot; movería los archivos fuera de esta carpeta. Elija un prefijo sin &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>Contando desde %1 en incrementos de %2, el número de &quot;%3&quot; sería %4, fuera del intervalo de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>&quot;%1&quot; también es el nombre nuevo de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>Error: No se puede crear el nombre nuevo de &quot;%1&quot;: %2. Cambie la configuración para que cada archivo reciba un nombre propio que esta carpeta pueda contener.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n archivo recibió su nombre nuevo.</numerusform>
            <numerusform>%n archivos recibieron sus nombres nuevos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>Error: Hay más archivos de los que admiten los dígitos del nombre nuevo. Aumente los dígitos o haga clic en el botón [Auto].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>Ningún archivo recibió su nombre nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n archivo recibió su nombre nuevo. Ctrl+Z le devuelve su nombre anterior.</numerusform>
            <numerusform>%n archivos recibieron sus nombres nuevos. Ctrl+Z les devuelve sus nombres anteriores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>La primera parte de cada nombre nuevo, {prefix} en un formato (obligatorio si el formato lo contiene).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>El primer número (predeterminado: 0).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>Los dígitos (predeterminado: 1).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>El nombre nuevo antes de su extensión, con campos entre llaves: {prefix} (el prefijo), {n} (el número), {name} (el nombre anterior sin su extensión), {date} o {date:FORMAT} (la fecha de captura o, en un archivo que no la tenga, la fecha de modificación; FORMAT compuesto de yyyy, yy, MM, dd, HH, mm, ss y otro texto, predeterminado: yyyy-MM-dd); {{ y }} para las llaves. Predeterminado: {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>El incremento de un número al siguiente; si es negativo, se cuenta hacia atrás (predeterminado: 1).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: la numeración vuelve a empezar por el primer número en cada fecha nueva, con {date} en el formato.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>Los dígitos que el botón Auto de la ventana propone para el prefijo y los archivos.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>Solo los archivos con una de estas extensiones, separadas por comas, con las mayúsculas y minúsculas exactas (jpg, .jpg y *.jpg equivalen); puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>Con --ext: todas las grafías de las extensiones, sin distinguir mayúsculas de minúsculas (jpg abarca también JPG y Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>Todos los archivos (predeterminado).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>Muestra el nombre de cada archivo afectado y su nombre nuevo, separados por un tabulador, un archivo por línea, y no mueve nada. Un nombre que contiene un carácter de control o una barra invertida se escribe con secuencias de escape de C (\t, \n, \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>Con --dry-run: termina cada nombre con un byte NUL en su lugar y lo escribe tal cual, para scripts.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>Numera juntos los archivos de una foto: los nombres iguales hasta la última extensión reciben un mismo número, y un archivo complementario nombrado a partir de un nombre completo (IMG_1.CR2.xmp) conserva su doble extensión.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>Renumera entre sí: un nombre nuevo que ya tiene otro archivo del lote no es un obstáculo; los archivos pasan primero por nombres temporales ocultos.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>Muestra lo que se devolvería, como la prueba del renombrado muestra sus nombres, y no mueve nada.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>El orden en que se numeran los archivos: name (el de la lista, predeterminado), natural (los números dentro de los nombres se comparan por su valor: page2 antes que page10), taken (la fecha en que se tomó cada foto o vídeo, según sus metadatos; un archivo sin ella, por su fecha de modificación) o modified (la fecha de modificación de cada archivo). Las fechas iguales conservan el orden de la lista, invertido o no.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>Numera en el orden inverso: la fecha más reciente primero.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null va con --dry-run, cuyos nombres separa.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>Demasiados argumentos: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits y --auto se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext y --all se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case va con --ext, cuyas extensiones acepta con cualquier combinación de mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>rename necesita la carpeta cuyos archivos renombra.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>rename necesita la carpeta cuyos archivos renombra: &apos;&apos; no indica ninguna.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart acepta day o never, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day necesita {date} en el --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext: &apos;%1&apos; no indica ninguna extensión.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext necesita al menos una extensión.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order acepta name, natural, taken o modified, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>undo no acepta argumentos: &apos;%1&apos;.</translation>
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
        <translation>Numerant renombra los archivos de una carpeta con un prefijo común, un número
rellenado con ceros y la extensión propia de cada archivo, en el orden de la
lista; un movimiento nunca reemplaza un archivo existente.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>Sin un comando abre su ventana, en DIR si se indica (una carpeta llamada
&quot;rename&quot; o &quot;undo&quot; se indica como ./rename).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: numera los archivos de DIR como lo hace el botón Renombrar de la
ventana, con las mismas comprobaciones y mensajes, y se detiene en el primer
movimiento que falle.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: devuelve los archivos del último renombrado a sus nombres anteriores.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C (SIGINT) o SIGTERM detiene un renombrado o un deshacer después del
archivo que está moviendo; una renumeración y su deshacer no pueden detenerse a
medias, y terminan.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Estado de salida: 0 hecho; 1 falló una operación de archivo (el archivo se
nombra en la salida de error estándar), se detuvo el lote o había otro
renombrado en curso; 2 argumentos o ajustes no válidos, entre ellos un DIR que
no es una carpeta.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>Teclas de la ventana:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>deshacer el último renombrado</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>detener el renombrado o el deshacer en curso</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>mover un puesto el archivo elegido de la lista de entrada</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>Pruebe &apos;numerant --help&apos;.</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>detenido: %n archivo renombrado</numerusform>
            <numerusform>detenido: %n archivos renombrados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: no es una carpeta</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: la carpeta no existe</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>no se puede renombrar &apos;%1&apos; como &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&apos;%1&apos; está en uso por otro programa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&apos;%1&apos; está en uso por %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>detenido: %n archivo renombrado; &apos;numerant undo&apos; devuelve los nombres anteriores</numerusform>
            <numerusform>detenido: %n archivos renombrados; &apos;numerant undo&apos; devuelve los nombres anteriores</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>el renombrado se detendría en %1: %2 ya existe</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>se detiene aquí: %1 ya existe</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>Error: Hay más archivos de los que admiten los dígitos del nombre nuevo. Aumente los dígitos con --digits o indique --auto.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>el prefijo está vacío: indique uno con --prefix.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>ningún archivo tiene una de las extensiones elegidas; no hay nada que renombrar.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n tiene %1</numerusform>
            <numerusform>%n tienen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>ningún archivo tiene la extensión %1; %2 (--ext-any-case acepta todas las grafías); no hay nada que renombrar.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>ningún archivo tiene una de las extensiones %1; %2 (--ext-any-case acepta todas las grafías); no hay nada que renombrar.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>renombrando %1%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>la renumeración no puede detenerse a medias; terminará</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>detenido: %n archivo recuperó su nombre anterior</numerusform>
            <numerusform>detenido: %n archivos recuperaron sus nombres anteriores</numerusform>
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
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>Detenido en &quot;%1&quot;, que iba a renombrarse como &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; está en uso por otro programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&quot;%1&quot; está en uso por %2.</translation>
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
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Renombrar todos los archivos</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>Renombrar si el archivo tiene una de estas extensiones: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Haga clic para elegir las extensiones afectadas</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>Nombre, números por su valor</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>Orden</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>Sin fecha de captura</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>Fecha de captura: %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>Sin fecha de captura; fecha de modificación: %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1, invertido</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>El renombrado no empezó: no se pudo escribir su registro %1 (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>mayor de %1 GiB</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>No se pudo leer el registro %1 (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>No se pudo escribir el registro %1 (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>No se pudieron enumerar los registros de %1 (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>Hay otro renombrado en curso; inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>No se puede bloquear el almacén de registros: %1 es un enlace simbólico.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>No se puede bloquear el almacén de registros: %1 es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>No se puede bloquear el almacén de registros: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>No se puede bloquear el almacén de registros: no se pudo abrir %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>No se puede bloquear el almacén de registros: no se pudo crear %1 (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>&quot;%1&quot; contiene el carácter de control %2, que los nombres no pueden contener en Windows ni en discos FAT, exFAT y NTFS</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>&quot;%1&quot; contiene &quot;%2&quot;, que los nombres no pueden contener en Windows ni en discos FAT, exFAT y NTFS</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 es un nombre de dispositivo en Windows</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>&quot;%1&quot; termina en un punto, que Windows quita de los nombres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>&quot;%1&quot; termina en un espacio, que Windows quita de los nombres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>&quot;%1&quot; contiene &quot;/&quot;, que separa carpetas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>&quot;%1&quot; sería un archivo oculto, que la lista no puede mostrar</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; tiene %n byte, más de los %2 que puede tener un nombre aquí</numerusform>
            <numerusform>&quot;%1&quot; tiene %n bytes, más de los %2 que puede tener un nombre aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; tiene %n unidad UTF-16, más de las %2 que puede tener un nombre en Windows y en discos FAT, exFAT y NTFS</numerusform>
            <numerusform>&quot;%1&quot; tiene %n unidades UTF-16, más de las %2 que puede tener un nombre en Windows y en discos FAT, exFAT y NTFS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>El formato del nombre tiene una llave sin cerrar en el carácter %1</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>El formato del nombre tiene un campo desconocido {%1} en el carácter %2</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>Formato del nombre</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>El nombre nuevo antes de su extensión: {prefix} el prefijo, {n} el número, {name} el nombre anterior sin su extensión, {date} la fecha de captura, {date:yyyy-MM-dd HH.mm} con un formato propio; {{ y }} para las llaves</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>Campos: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>El incremento de un número al siguiente; si es negativo, se cuenta hacia atrás</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>Reiniciar la numeración cada día</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>Con {date} en el formato: la numeración vuelve a empezar por el primer número en cada fecha nueva</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;Incremento:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>Formatos guardados:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>Nombre del formato:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>Nombre nuevo del formato:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>Ya hay un formato guardado con el nombre &quot;%1&quot;.</translation>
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
        <translation>nombres de más de 4 GiB en total</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>Cadena de formato demasiado larga</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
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
        <translation>La renumeración no puede detenerse a medias. Cierre la ventana cuando haya terminado.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>¿Dejar de deshacer después de este archivo?</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>¿Dejar de renombrar después de este archivo?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>Numerant usa el componente DirectUpdate de Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>Descargar DirectUpdate</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>Actualizar DirectUpdate</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>Versión instalada: %1 (componente Qt v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>DirectUpdate no está instalado en este equipo</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Error al actualizar Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate no está instalado.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>Descárguelo de: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 ya existe en esta carpeta: el renombrado se detendría aquí, antes de mover ningún archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 ya existe en esta carpeta: el renombrado se detendría aquí, después de mover %n archivo.</numerusform>
            <numerusform>%1 ya existe en esta carpeta: el renombrado se detendría aquí, después de mover %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>No alcanzado: el renombrado se detendría antes de este archivo, en %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>No renombrado: el renombrado rechaza todo el lote por el nombre marcado arriba.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>Haga clic para ver la información del programa</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Actualizar la lista</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>Nombres de entrada</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>Nombres de salida</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>más número, desde</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>con</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>dígitos.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>ej.:</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(Escriba un texto para ver un ejemplo)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>Formato del nombre</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>Haga clic para elegir las extensiones afectadas</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>Escriba la primera parte del nombre de archivo</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>Escriba el número por el que debe empezar la numeración de los archivos [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>Escriba cuántos dígitos deben tener los números [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>Escriba cuántos dígitos deben tener los números [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>Deshacer el último renombrado</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>El orden en que se numeran los archivos</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>Renumerar</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>Orden: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>Seleccione la carpeta que desea ordenar</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>eh... ¿hola?</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>Verá, elegir una carpeta que contenga algunos archivos sería una idea muy inteligente ahora mismo. Tan inteligente, de hecho, que no voy a dejarle seleccionar extensiones hasta que lo haga. Así que ya sabe.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>La renumeración no puede detenerse a medias; terminará.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>Renombrado detenido</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>Se detuvo el deshacer: %1 Ctrl+Z devuelve a los demás archivos sus nombres anteriores.</translation>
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
        <translation>Seleccionar extensiones para renombrar</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>Buscando extensiones....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (Todo)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>Archivos con las siguientes extensiones:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>¡Ups!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>Ha elegido la opción &apos;Archivos con las siguientes extensiones...&apos;. Se ha olvidado de seleccionar alguna extensión. Es evidente que es usted un tonto. ¿Quiere que me encargue yo (Sí), Bloquearme (No) o Volver a intentarlo (Cancelar)?</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>No hay ningún renombrado que deshacer.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>La carpeta %1 ya no es la que se renombró: no se restauró nada.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>Estos archivos no pudieron recuperar sus nombres anteriores y se dejaron como están:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>ya no es el archivo que se renombró</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>Estos archivos no recuperarían sus nombres anteriores y se dejarían como están:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>No se pudo marcar el registro como deshecho: otro deshacer volvería a examinar estos archivos.</translation>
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
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>No se puede leer el registro del último renombrado: no se deshizo nada.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (antes %2): %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>Ningún archivo recuperaría su nombre anterior.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n archivo recuperaría su nombre anterior.</numerusform>
            <numerusform>%n archivos recuperarían sus nombres anteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>Ningún archivo recuperó su nombre anterior.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n archivo recuperó su nombre anterior.</numerusform>
            <numerusform>%n archivos recuperaron sus nombres anteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>Deshacer el último renombrado</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; se deja con este nombre temporal</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; ahora no tiene ninguno de los dos nombres y puede quedar con este nombre temporal</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; se dejaría con este nombre temporal</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>No se pudo guardar el ajuste &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>elegir la carpeta (Carpeta:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>actualizar la lista</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>elegir las extensiones afectadas</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>proponer los dígitos (Auto)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>ver los nombres nuevos (Vista previa)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>renombrar los archivos (Renombrar)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1, aumentar</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1, disminuir</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>Acerca de Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>Ninguna carpeta elegida</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Actualizar la lista</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>Lista de nombres de entrada</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>Lista de nombres de salida</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefijo del nombre de archivo</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>Flechas del primer número</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>Flechas de los dígitos</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>Progreso del renombrado</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>La carpeta elegida</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>Los archivos de la carpeta elegida, en el orden de numeración</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>Los nombres nuevos de la última vista previa</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>Progreso del último renombrado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
