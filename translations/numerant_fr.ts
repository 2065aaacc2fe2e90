<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>Numéroter ensemble les fichiers d&apos;une photo</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>Renuméroter entre eux</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>Erreur&#xa0;: aucun dossier choisi. Choisissez d&apos;abord le dossier avec le bouton [Dossier&#xa0;:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>Erreur&#xa0;: les nouveaux noms commençant par ce préfixe seraient des fichiers cachés, que la liste ne peut pas afficher. Choisissez un préfixe qui ne produit pas de fichiers cachés.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>Erreur&#xa0;: ce dossier contient encore des fichiers de la dernière renumérotation sous des noms temporaires. Annulez d&apos;abord le dernier renommage (Ctrl+Z)&#xa0;: cela leur rend leur ancien nom.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>Rien n&apos;a été renommé&#xa0;: chaque fichier du lot a retrouvé son ancien nom.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>Annulez le dernier renommage (Ctrl+Z) pour leur rendre leur ancien nom.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>Erreur&#xa0;: un préfixe contenant «&#xa0;/&#xa0;» déplacerait les fichiers hors de ce dossier. Choisissez un préfixe sans «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>En comptant à partir de %1 par pas de %2, le numéro de «&#xa0;%3&#xa0;» serait %4, hors de l&apos;intervalle de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est aussi le nouveau nom de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>Erreur&#xa0;: le nouveau nom de «&#xa0;%1&#xa0;» ne peut pas être formé&#xa0;: %2. Modifiez les paramètres pour que chaque fichier reçoive un nom bien à lui que ce dossier peut contenir.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n fichier a reçu son nouveau nom.</numerusform>
            <numerusform>%n fichiers ont reçu leur nouveau nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>Erreur&#xa0;: trop de fichiers pour le nombre de chiffres du nouveau nom. Augmentez le nombre de chiffres, ou cliquez sur le bouton [Auto].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>Aucun fichier n&apos;a reçu son nouveau nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n fichier a reçu son nouveau nom. Ctrl+Z lui rend son ancien nom.</numerusform>
            <numerusform>%n fichiers ont reçu leur nouveau nom. Ctrl+Z leur rend leur ancien nom.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>La première partie de chaque nouveau nom, {prefix} dans un format (obligatoire si le format le contient).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>Le premier numéro (0 par défaut).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>Le nombre de chiffres (1 par défaut).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>Le nouveau nom avant son extension, avec des champs entre accolades&#xa0;: {prefix} (le préfixe), {n} (le numéro), {name} (l&apos;ancien nom sans son extension), {date} ou {date:FORMAT} (la date de prise de vue, ou la date de modification pour un fichier qui n&apos;en a pas&#xa0;; FORMAT fait de yyyy, yy, MM, dd, HH, mm, ss et d&apos;autre texte, yyyy-MM-dd par défaut)&#xa0;; {{ et }} pour les accolades. Par défaut {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>Le pas d&apos;un numéro au suivant&#xa0;; négatif pour compter à rebours (1 par défaut).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day&#xa0;: la numérotation reprend au premier numéro à chaque nouvelle date, avec {date} dans le format.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>Le nombre de chiffres que le bouton Auto de la fenêtre propose pour le préfixe et les fichiers.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>Seulement les fichiers ayant l&apos;une de ces extensions, séparées par des virgules, en respectant la casse (jpg, .jpg et *.jpg reviennent au même)&#xa0;; peut être donnée plusieurs fois.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>Avec --ext&#xa0;: toutes les graphies des extensions, sans tenir compte de la casse (jpg prend aussi JPG et Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>Tous les fichiers (par défaut).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>Afficher le nom de chaque fichier concerné et son nouveau nom, séparés par une tabulation, un fichier par ligne, sans rien déplacer. Un nom contenant un caractère de contrôle ou une barre oblique inverse est écrit avec les échappements du C (\t, \n, \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>Avec --dry-run&#xa0;: terminer plutôt chaque nom par un octet NUL, et l&apos;écrire tel quel, pour les scripts.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>Numéroter ensemble les fichiers d&apos;une photo&#xa0;: les noms identiques jusqu&apos;à la dernière extension reçoivent un même numéro, et un fichier annexe nommé d&apos;après un nom entier (IMG_1.CR2.xmp) garde sa double extension.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>Renuméroter entre eux&#xa0;: un nouveau nom déjà porté par un autre fichier du lot n&apos;est pas un obstacle&#xa0;; les fichiers passent d&apos;abord par des noms temporaires cachés.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>Afficher ce qui serait remis en place, comme la simulation du renommage affiche ses noms, sans rien déplacer.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>L&apos;ordre dans lequel les fichiers sont numérotés&#xa0;: name (celui de la liste, par défaut), natural (les nombres contenus dans les noms comparés selon leur valeur&#xa0;: page2 avant page10), taken (la date de prise de vue de chaque photo ou vidéo, d&apos;après ses métadonnées&#xa0;; un fichier qui n&apos;en a pas selon sa date de modification) ou modified (la date de modification de chaque fichier). Les dates égales gardent l&apos;ordre de la liste, inversé ou non.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>Numéroter dans l&apos;ordre inverse&#xa0;: la date la plus récente d&apos;abord.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null va avec --dry-run, dont il sépare les noms.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>Trop d&apos;arguments&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits et --auto s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext et --all s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case va avec --ext, dont il prend les extensions quelle que soit la casse.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>rename a besoin du dossier dont il renomme les fichiers.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>rename a besoin du dossier dont il renomme les fichiers&#xa0;: &apos;&apos; n&apos;en désigne aucun.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart prend day ou never, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day a besoin de {date} dans --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext&#xa0;: «&#xa0;%1&#xa0;» ne désigne aucune extension.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext a besoin d&apos;au moins une extension.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order prend name, natural, taken ou modified, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>undo ne prend aucun argument&#xa0;: «&#xa0;%1&#xa0;».</translation>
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
        <translation>Usage&#xa0;: numerant [DIR]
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
        <translation>Numerant renomme les fichiers d&apos;un dossier en un préfixe commun, un numéro
complété par des zéros et l&apos;extension propre à chaque fichier, dans l&apos;ordre de
la liste&#xa0;; un déplacement ne remplace jamais un fichier existant.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>Sans commande, il ouvre sa fenêtre, sur DIR s&apos;il est donné (un dossier nommé
«&#xa0;rename&#xa0;» ou «&#xa0;undo&#xa0;» se donne sous la forme ./rename).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: numérote les fichiers de DIR comme le bouton Renommer de la fenêtre,
avec les mêmes vérifications et les mêmes messages, en s&apos;arrêtant au premier
déplacement qui échoue.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: remet les fichiers du dernier renommage sous leur ancien nom.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C (SIGINT) ou SIGTERM arrête un renommage ou une annulation après le
fichier en cours de déplacement&#xa0;; une renumérotation et son annulation ne
peuvent pas s&apos;arrêter à mi-chemin et vont jusqu&apos;au bout.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Code de sortie&#xa0;: 0 terminé&#xa0;; 1 une opération sur un fichier a échoué (le fichier
est nommé sur la sortie d&apos;erreur standard), le lot a été arrêté ou un autre
renommage était en cours&#xa0;; 2 arguments ou paramètres non valides, dont un DIR
qui n&apos;est pas un dossier.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>Touches de la fenêtre&#xa0;:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>annuler le dernier renommage</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>arrêter un renommage ou une annulation en cours</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>déplacer d&apos;une place le fichier sélectionné de la liste d&apos;origine</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>Essayez «&#xa0;numerant --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>arrêté&#xa0;: %n fichier renommé</numerusform>
            <numerusform>arrêté&#xa0;: %n fichiers renommés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1&#xa0;: ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1&#xa0;: dossier introuvable</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>impossible de renommer «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est utilisé par %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>arrêté&#xa0;: %n fichier renommé&#xa0;; «&#xa0;numerant undo&#xa0;» rend les anciens noms</numerusform>
            <numerusform>arrêté&#xa0;: %n fichiers renommés&#xa0;; «&#xa0;numerant undo&#xa0;» rend les anciens noms</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>le renommage s&apos;arrêterait à %1&#xa0;: %2 existe déjà</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>s&apos;arrête ici&#xa0;: %1 existe déjà</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>Erreur&#xa0;: trop de fichiers pour le nombre de chiffres du nouveau nom. Augmentez le nombre de chiffres avec --digits, ou indiquez --auto.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>le préfixe est vide&#xa0;: indiquez-en un avec --prefix.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>aucun fichier n&apos;a l&apos;une des extensions choisies&#xa0;; rien à renommer.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n a %1</numerusform>
            <numerusform>%n ont %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>aucun fichier n&apos;a l&apos;extension %1&#xa0;; %2 (--ext-any-case prend toutes les graphies)&#xa0;; rien à renommer.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>aucun fichier n&apos;a l&apos;une des extensions %1&#xa0;; %2 (--ext-any-case prend toutes les graphies)&#xa0;; rien à renommer.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>renommage&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>la renumérotation ne peut pas s&apos;arrêter à mi-chemin&#xa0;; elle ira jusqu&apos;au bout</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>arrêté&#xa0;: %n fichier a retrouvé son ancien nom</numerusform>
            <numerusform>arrêté&#xa0;: %n fichiers ont retrouvé leur ancien nom</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A number on the command line that is refused; %1: its option, such as --start; %2: why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>Arrêté à «&#xa0;%1&#xa0;», qui devait être renommé «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est utilisé par %2.</translation>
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
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Renommer tous les fichiers</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>Renommer si le fichier a l&apos;une de ces extensions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Cliquez pour choisir les extensions concernées</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>Nom, nombres selon leur valeur</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>Pas de date de prise de vue</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>Prise de vue le %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>Pas de date de prise de vue&#xa0;; modifié le %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1, inversé</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Le renommage n&apos;a pas commencé&#xa0;: son journal %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>plus de %1 Gio</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>Le journal %1 n&apos;a pas pu être lu (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Le journal %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>Les journaux de %1 n&apos;ont pas pu être listés (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>Un autre renommage est en cours&#xa0;; réessayez quand il sera terminé.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Impossible de verrouiller le stockage des journaux&#xa0;: %1 est un lien symbolique.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Impossible de verrouiller le stockage des journaux&#xa0;: %1 est un dossier.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Impossible de verrouiller le stockage des journaux&#xa0;: %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Impossible de verrouiller le stockage des journaux&#xa0;: %1 n&apos;a pas pu être ouvert (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Impossible de verrouiller le stockage des journaux&#xa0;: %1 n&apos;a pas pu être créé (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient le caractère de contrôle %2, que les noms ne peuvent contenir sous Windows ni sur les disques FAT, exFAT et NTFS</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», que les noms ne peuvent contenir sous Windows ni sur les disques FAT, exFAT et NTFS</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 est un nom de périphérique sous Windows</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>«&#xa0;%1&#xa0;» se termine par un point, que Windows retire d&apos;un nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>«&#xa0;%1&#xa0;» se termine par un espace, que Windows retire d&apos;un nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>«&#xa0;%1&#xa0;» contient «&#xa0;/&#xa0;», qui sépare les dossiers</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>«&#xa0;%1&#xa0;» serait un fichier caché, que la liste ne peut pas afficher</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» fait %n octet, plus que les %2 qu&apos;un nom peut avoir ici</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» fait %n octets, plus que les %2 qu&apos;un nom peut avoir ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» fait %n unité UTF-16, plus que les %2 qu&apos;un nom peut avoir sous Windows et sur les disques FAT, exFAT et NTFS</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» fait %n unités UTF-16, plus que les %2 qu&apos;un nom peut avoir sous Windows et sur les disques FAT, exFAT et NTFS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>Le format du nom a au caractère %1 une accolade qui n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>Le format du nom a un champ inconnu {%1} au caractère %2</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>Format du nom</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>Le nouveau nom avant son extension&#xa0;: {prefix} le préfixe, {n} le numéro, {name} l&apos;ancien nom sans son extension, {date} la date de prise de vue, {date:yyyy-MM-dd HH.mm} avec un format à lui&#xa0;; {{ et }} pour les accolades</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>Champs&#xa0;: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>Le pas d&apos;un numéro au suivant&#xa0;; négatif pour compter à rebours</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>Recommencer la numérotation chaque jour</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>Avec {date} dans le format&#xa0;: la numérotation reprend au premier numéro à chaque nouvelle date</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;Pas&#xa0;:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>Formats enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>Nom du format&#xa0;:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>Nouveau nom du format&#xa0;:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>Un format enregistré s&apos;appelle déjà «&#xa0;%1&#xa0;».</translation>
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
        <translation>des noms qui dépassent 4 Gio au total</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>Chaîne de format trop longue</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre à virgule flottante valide</translation>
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
        <translation>La renumérotation ne peut pas s&apos;arrêter à mi-chemin. Fermez la fenêtre quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>Arrêter l&apos;annulation après ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>Arrêter le renommage après ce fichier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>À propos de Numerant</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>Numerant utilise le composant DirectUpdate d&apos;Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>Télécharger DirectUpdate</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>Mettre à jour DirectUpdate</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>Version installée&#xa0;: %1 (composant Qt v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>DirectUpdate n&apos;est pas installé sur ce PC</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Erreur lors de la mise à jour de Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>Veuillez télécharger&#xa0;: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 existe déjà dans ce dossier&#xa0;: le renommage s&apos;arrêterait ici, avant d&apos;avoir déplacé le moindre fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 existe déjà dans ce dossier&#xa0;: le renommage s&apos;arrêterait ici, après avoir déplacé %n fichier.</numerusform>
            <numerusform>%1 existe déjà dans ce dossier&#xa0;: le renommage s&apos;arrêterait ici, après avoir déplacé %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>Non atteint&#xa0;: le renommage s&apos;arrêterait avant ce fichier, à %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>Non renommé&#xa0;: à cause du nom signalé plus haut, le renommage refuse tout le lot.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>Cliquez pour afficher les informations sur Numerant</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>Noms de fichiers d&apos;origine</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>Noms de fichiers de destination</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>plus un n° à partir de</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>sur</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>chiffres.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>ex.</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(Saisissez du texte pour voir un exemple)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>Format du nom</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>Cliquez pour choisir les extensions concernées</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>Saisissez la première partie du nom de fichier</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>Saisissez le numéro par lequel la numérotation des fichiers doit commencer [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>Saisissez le nombre de chiffres que les numéros doivent avoir [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>Saisissez le nombre de chiffres que les numéros doivent avoir [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>L&apos;ordre dans lequel les fichiers sont numérotés</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>Renuméroter</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>Ordre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>Choisir le dossier à numéroter</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>Euh... il y a quelqu&apos;un&#xa0;?</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>Vous savez, choisir un dossier contenant quelques fichiers serait une idée vraiment brillante, là, maintenant. Si brillante, en fait, que je ne vous laisserai pas sélectionner d&apos;extensions tant que vous ne l&apos;aurez pas fait. Et toc.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>La renumérotation ne peut pas s&apos;arrêter à mi-chemin&#xa0;; elle ira jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>Renommage arrêté</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>L&apos;annulation a été arrêtée&#xa0;: %1 Ctrl+Z rend leur ancien nom aux autres fichiers.</translation>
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
        <translation>Choisir les extensions à renommer</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>Recherche des extensions....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (Tout)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>Fichiers ayant ces extensions&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>Oups&#xa0;!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>Vous avez choisi l&apos;option «&#xa0;Fichiers ayant ces extensions...&#xa0;». Vous avez oublié de sélectionner des extensions. Vous êtes manifestement un imbécile. Voulez-vous que je m&apos;en occupe (Oui), que je plante (Non) ou que vous réessayiez (Annuler)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Il n&apos;y a aucun renommage à annuler.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n&apos;est plus celui du renommage&#xa0;: rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>Ces fichiers n&apos;ont pas pu retrouver leur ancien nom et ont été laissés tels quels&#xa0;:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>ce n&apos;est plus le fichier qui a été renommé</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>Ces fichiers ne retrouveraient pas leur ancien nom et seraient laissés tels quels&#xa0;:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>Le journal n&apos;a pas pu être marqué comme annulé&#xa0;: une nouvelle annulation examinerait à nouveau ces fichiers.</translation>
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
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>Le journal du dernier renommage est illisible&#xa0;: rien n&apos;a été annulé.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (était %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>Aucun fichier ne retrouverait son ancien nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n fichier retrouverait son ancien nom.</numerusform>
            <numerusform>%n fichiers retrouveraient leur ancien nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>Aucun fichier n&apos;a retrouvé son ancien nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>%n fichiers ont retrouvé leur ancien nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1&#xa0;; il reste sous ce nom temporaire</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1&#xa0;; il ne porte plus aucun des deux noms et peut rester sous ce nom temporaire</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1&#xa0;; il resterait sous ce nom temporaire</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>Impossible d&apos;enregistrer le réglage «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>choisir le dossier (Dossier&#xa0;:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>actualiser la liste</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>choisir les extensions concernées</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>proposer le nombre de chiffres (Auto)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>afficher l&apos;aperçu des nouveaux noms (Aperçu)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>renommer les fichiers (Renommer)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>À propos de Numerant</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1, vers le haut</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1, vers le bas</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>À propos de Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>Liste des noms de fichiers d&apos;origine</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>Liste des noms de fichiers de destination</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Préfixe des noms de fichiers</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Premier numéro</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>Flèches du premier numéro</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>Nombre de chiffres</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>Flèches du nombre de chiffres</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>Progression du renommage</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>Le dossier choisi</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>Les fichiers du dossier choisi, dans l&apos;ordre de numérotation</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>Les nouveaux noms du dernier aperçu</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>Progression du dernier renommage</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
