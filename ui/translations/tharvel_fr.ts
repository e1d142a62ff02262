<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>%1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>Icône de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Name Generation Files (*.gen)</source>
        <translation>Fichiers de noms (*.gen)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Generate a Name</source>
        <translation>Inventer un nom</translation>
    </message>
    <message>
        <source>Maximum Name Length</source>
        <translation>Longueur maximale des noms</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>The button that opens the program&apos;s built-in documentation.</extracomment>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Load a Name File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Generated name</source>
        <translation>Nom inventé</translation>
    </message>
    <message>
        <source>Mirrowgate Tharvel logo</source>
        <translation>Logo de Mirrowgate Tharvel</translation>
    </message>
    <message>
        <source>The name Mirrowgate Tharvel lettered inside an oval</source>
        <translation>Le nom Mirrowgate Tharvel inscrit dans un ovale</translation>
    </message>
    <message>
        <source>Loaded name file</source>
        <translation>Fichier de noms chargé</translation>
    </message>
    <message>
        <source>No name files loaded</source>
        <translation>Aucun fichier de noms chargé</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers ré&amp;cents</translation>
    </message>
    <message>
        <source>Name &amp;Sets</source>
        <extracomment>Window menu: the name files installed with the program.</extracomment>
        <translation>Recueils de &amp;noms</translation>
    </message>
    <message>
        <source>&amp;About Mirrowgate Tharvel...</source>
        <translation>À pr&amp;opos de Mirrowgate Tharvel...</translation>
    </message>
    <message>
        <source>Open a Name File</source>
        <translation>Ouvrir un fichier de noms</translation>
    </message>
    <message>
        <source>Up to %1 syllables</source>
        <extracomment>The slider&apos;s tooltip; %1 is its value, 2 to 10.</extracomment>
        <translation>Jusqu’à %1 syllabes</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>No Name Sets Installed</source>
        <translation>Aucun recueil de noms installé</translation>
    </message>
    <message>
        <source>Co&amp;py Name</source>
        <extracomment>Window menu: copies the name shown.</extracomment>
        <translation>Co&amp;pier le nom</translation>
    </message>
    <message>
        <source>Name &amp;List...</source>
        <translation>&amp;Liste des noms...</translation>
    </message>
    <message>
        <source>&amp;International Letters</source>
        <extracomment>Window menu: letters beyond A to Z, hyphens and apostrophes in names.</extracomment>
        <translation>Lettres &amp;internationales</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Mirrowgate Tharvel is already running but does not answer.
Close it, or wait until it answers, and open the file again.</source>
        <translation>Mirrowgate Tharvel est déjà ouvert mais ne répond pas.
Fermez-le, ou attendez qu’il réponde, puis ouvrez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Please load a name file first</source>
        <translation>Veuillez d’abord charger un fichier de noms</translation>
    </message>
    <message>
        <source>ERROR IN OPENING INPUT FILE
Make sure input file exists and is
not being used by another program</source>
        <translation>ERREUR À L’OUVERTURE DU FICHIER D’ENTRÉE
Vérifiez que le fichier d’entrée existe et
qu’aucun autre programme ne l’utilise</translation>
    </message>
    <message>
        <source>Tharvel couldn&apos;t think of a good name
Make sure there are enough names in the input file you selected.
Sliding the &apos;Maximum Name Length&apos; slider to the right may also help.</source>
        <translation>Tharvel n’a pas trouvé de bon nom
Vérifiez que le fichier d’entrée choisi contient assez de noms.
Pousser vers la droite le curseur « Longueur maximale des noms » peut aussi aider.</translation>
    </message>
</context>
<context>
    <name>NameDrawing</name>
    <message>
        <source> of %1 syllables beginning with &quot;%2&quot;</source>
        <extracomment>Follows &quot;names&quot; in the messages below; %1 is a number of syllables, %2 the syllable that the names begin with.</extracomment>
        <translation> de %1 syllabes commençant par « %2 »</translation>
    </message>
    <message>
        <source> of %1 syllables ending in &quot;%2&quot;</source>
        <extracomment>As above, for the syllable that the names end in.</extracomment>
        <translation> de %1 syllabes finissant par « %2 »</translation>
    </message>
    <message>
        <source> with these options</source>
        <extracomment>Ends &quot;Only ... can be made&quot; when New Names Only is on.</extracomment>
        <translation> avec ces options</translation>
    </message>
    <message>
        <source> within these limits</source>
        <extracomment>Ends &quot;Only ... can be made&quot; otherwise.</extracomment>
        <translation> dans ces limites</translation>
    </message>
    <message>
        <source>Only %1 distinct %2%3 can be made%4; all have been shown.</source>
        <extracomment>%1 is a count, %2 &quot;name&quot; or &quot;names&quot;, %3 what the names keep (&quot; of 3 syllables beginning with ...&quot;) or nothing, %4 &quot; with these options&quot;, &quot; within these limits&quot; or nothing.</extracomment>
        <translation>Seuls %1 %2 distincts%3 peuvent être formés%4 ; tous ont été montrés.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>one of them</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>names</source>
        <comment>many</comment>
        <translation>noms</translation>
    </message>
    <message>
        <source>This file can make no names%1.</source>
        <extracomment>%1 is what the names keep (&quot; of 3 syllables beginning with ...&quot;).</extracomment>
        <translation>Ce fichier ne peut former aucun nom%1.</translation>
    </message>
    <message>
        <source>Every name this file can make%1 within these limits is one of its own names.</source>
        <extracomment>%1 is what the names keep (&quot; of 3 syllables beginning with ...&quot;) or nothing.</extracomment>
        <translation>Tout nom%1 que ce fichier peut former dans ces limites est l’un de ses propres noms.</translation>
    </message>
    <message>
        <source>Out of memory after %1 names.</source>
        <extracomment>%1 is a count of names.</extracomment>
        <translation>Mémoire épuisée après %1 noms.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>thousands</comment>
        <extracomment>Between groups of three digits in counts of names, as in 12,345.</extracomment>
        <translation>&#x202f;</translation>
    </message>
    <message>
        <source>2 syllables</source>
        <translation>2 syllabes</translation>
    </message>
    <message>
        <source>2 to %1 syllables</source>
        <extracomment>%1 is the slider&apos;s value, 3 to 10.</extracomment>
        <translation>2 à %1 syllabes</translation>
    </message>
    <message>
        <source>%1 can make %2 %3 of %4</source>
        <extracomment>%1 is the name file, %2 a count, %3 &quot;name&quot; or &quot;names&quot;, %4 &quot;2 to 5 syllables&quot; or &quot;2 syllables&quot;.</extracomment>
        <translation>%1 peut former %2 %3 de %4</translation>
    </message>
    <message>
        <source>%1 can make more names of %2 than can be counted</source>
        <extracomment>%1 is the name files, &quot;elves.gen + dwarves.gen&quot;, %2 &quot;2 to 5 syllables&quot; or &quot;2 syllables&quot;.</extracomment>
        <translation>%1 peut former plus de noms de %2 qu’on ne peut en compter</translation>
    </message>
</context>
<context>
    <name>NameFileLoad</name>
    <message>
        <source>%1 %2 of %3 syllables</source>
        <extracomment>%1 is a count, %2 &quot;name&quot; or &quot;names&quot;, %3 a number of syllables.</extracomment>
        <translation>%1 %2 de %3 syllabes</translation>
    </message>
    <message>
        <source>name</source>
        <comment>one of them</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>names</source>
        <comment>many</comment>
        <translation>noms</translation>
    </message>
    <message>
        <source>no names of 2 to %1 syllables</source>
        <extracomment>%1 is the most syllables a name can have.</extracomment>
        <translation>aucun nom de 2 à %1 syllabes</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between counts</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of the counts.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>No name can be made from this file at any slider value.
It holds %1; each length needs at least %2.</source>
        <extracomment>%1 lists what the file holds (&quot;3 names of 2 syllables and ...&quot;), %2 is how many names each length needs.</extracomment>
        <translation>Ce fichier ne permet de former aucun nom, quelle que soit la position du curseur.
Il contient %1 ; chaque longueur en demande au moins %2.</translation>
    </message>
    <message>
        <source>%1 is saved as UTF-16 text, from which no names can be read.
Save it as UTF-8 and open it again.</source>
        <extracomment>%1 is the name file&apos;s name. UTF-16 and UTF-8 are the names of the encodings, as a text editor&apos;s &quot;Save as&quot; offers them.</extracomment>
        <translation>%1 est enregistré en texte UTF-16, dont aucun nom ne peut être lu.
Enregistrez-le en UTF-8 et ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>Letters outside A to Z end a name, as in “%1”.
Turn on International Letters in the window menu to read them.</source>
        <extracomment>%1 is the first name of the file with such letters, as read. &quot;International Letters&quot; is the window menu&apos;s setting.</extracomment>
        <translation>Les lettres hors de A à Z terminent un nom, comme dans « %1 ».
Activez Lettres internationales dans le menu de la fenêtre pour les lire.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 cut %1 of this file&apos;s names short.</source>
        <extracomment>%1 is a count of names (words) of the file.</extracomment>
        <translation>Des octets qui ne sont pas de l’UTF-8 ont tronqué %1 des noms de ce fichier.</translation>
    </message>
    <message>
        <source>Letters outside A to Z end a name, as in “%1”.</source>
        <extracomment>%1 is the first name of the file with such letters, as read (a build that cannot read them).</extracomment>
        <translation>Les lettres hors de A à Z terminent un nom, comme dans « %1 ».</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no {name}.
Each line of a titles file holds one title, with {name} where the name goes.</source>
        <extracomment>%1 is a line number, %2 the titles file. {name} stays as it is: it is what the file must hold.</extracomment>
        <translation>La ligne %1 de %2 ne contient pas {name}.
Chaque ligne d’un fichier de titres contient un titre, avec {name} à la place du nom.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds {name} more than once.</source>
        <translation>La ligne %1 de %2 contient {name} plus d’une fois.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds a NUL byte.</source>
        <translation>La ligne %1 de %2 contient un octet NUL.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes.</source>
        <extracomment>%3 is the most bytes a title may have, 200.</extracomment>
        <translation>La ligne %1 de %2 dépasse %3 octets.</translation>
    </message>
    <message>
        <source>%2 holds more than %3 titles (line %1).</source>
        <extracomment>%3 is the most titles a file may hold, 1000.</extracomment>
        <translation>%2 contient plus de %3 titres (ligne %1).</translation>
    </message>
    <message>
        <source>%1 holds no titles.
Each line of a titles file holds one title, with {name} where the name goes.</source>
        <translation>%1 ne contient aucun titre.
Chaque ligne d’un fichier de titres contient un titre, avec {name} à la place du nom.</translation>
    </message>
</context>
<context>
    <name>NameListDialog</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 Name List</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>%1 – Liste des noms</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <extracomment>Before the field with how many names Generate makes.</extracomment>
        <translation>N&amp;ombre :</translation>
    </message>
    <message>
        <source>Names to generate</source>
        <translation>Noms à inventer</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>Makes as many names as the count says.</extracomment>
        <translation>&amp;Inventer</translation>
    </message>
    <message>
        <source>No &amp;Repeats</source>
        <extracomment>A setting: never a name already in the list.</extracomment>
        <translation>Sans &amp;répétitions</translation>
    </message>
    <message>
        <source>New &amp;Names Only</source>
        <translation>Noms nou&amp;veaux seulement</translation>
    </message>
    <message>
        <source>Generated names</source>
        <translation>Noms inventés</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected names.</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <extracomment>Empties the list.</extracomment>
        <translation>Vi&amp;der</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the name list window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Favourites Only</source>
        <translation>&amp;Favoris seulement</translation>
    </message>
    <message>
        <source>Show only the names marked as favourites (Alt+F); Space marks the selected names</source>
        <translation>Ne montrer que les noms marqués comme favoris (Alt+F) ; Espace marque les noms sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>Context menu: marks the selected names as favourites, or unmarks them.</extracomment>
        <translation>&amp;Favori</translation>
    </message>
    <message>
        <source>Keep the &amp;Start</source>
        <translation>Garder le &amp;début</translation>
    </message>
    <message>
        <source>Keep the &amp;End</source>
        <translation>Garder la fi&amp;n</translation>
    </message>
    <message>
        <source>Generate this many names</source>
        <translation>Inventer autant de noms</translation>
    </message>
    <message>
        <source>Delete the selected names</source>
        <translation>Supprimer les noms sélectionnés</translation>
    </message>
    <message>
        <source>Undo the last delete or clear</source>
        <translation>Annuler la dernière suppression ou le dernier vidage</translation>
    </message>
    <message>
        <source>How many names Generate makes (%1 generates)</source>
        <extracomment>%1 is the key that generates from the count field, Ctrl+Return.</extracomment>
        <translation>Combien de noms « Inventer » forme (%1 les invente)</translation>
    </message>
    <message>
        <source>The last session could not be read (%1).</source>
        <extracomment>%1 says what was wrong with the session file.</extracomment>
        <translation>La dernière session n’a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>Save the Name List</source>
        <translation>Enregistrer la liste des noms</translation>
    </message>
    <message>
        <source>Could not save the name list to
%1

%2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’enregistrer la liste des noms dans
%1

%2</translation>
    </message>
    <message>
        <source>1 name</source>
        <extracomment>In the status line, for a list of one name.</extracomment>
        <translation>1 nom</translation>
    </message>
    <message>
        <source>%1 names</source>
        <extracomment>In the status line; %1 is a count other than one.</extracomment>
        <translation>%1 noms</translation>
    </message>
    <message>
        <source>1 favourite</source>
        <extracomment>In the status line, for one favourite.</extracomment>
        <translation>1 favori</translation>
    </message>
    <message>
        <source>%1 favourites</source>
        <extracomment>In the status line; %1 is a count other than one.</extracomment>
        <translation>%1 favoris</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is a count of favourites, %2 of the names in the list.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>the list could not be kept for the next run</source>
        <translation>la liste n’a pas pu être gardée pour la prochaine fois</translation>
    </message>
    <message>
        <source>Never show a name already in the list (%1)</source>
        <extracomment>%1 is the key that turns it on or off, Ctrl+R.</extracomment>
        <translation>Ne jamais montrer un nom déjà dans la liste (%1)</translation>
    </message>
    <message>
        <source>Never show one of the file&apos;s own names (%1)</source>
        <extracomment>%1 is the key that turns it on or off, Ctrl+N.</extracomment>
        <translation>Ne jamais montrer l’un des noms du fichier lui-même (%1)</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <extracomment>Opens the list&apos;s menu: favourite, more like this, delete, undo.</extracomment>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <extracomment>Before the list of files whose names the list shows.</extracomment>
        <translation>Fic&amp;hier :</translation>
    </message>
    <message>
        <source>Show the names of</source>
        <translation>Afficher les noms de</translation>
    </message>
    <message>
        <source>1 entry</source>
        <extracomment>Of the last session&apos;s names, those that could not be read.</extracomment>
        <translation>1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>%1 of the last session could not be read (%2) and were set aside.</source>
        <extracomment>%1 is &quot;1 entry&quot; or &quot;3 entries&quot;, %2 says what was wrong.</extracomment>
        <translation>%1 de la dernière session n’ont pu être lues (%2) et ont été mises de côté.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <extracomment>After the note on the damaged session; %1 is where the file was kept as it was.</extracomment>
        <translation>Le fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Show the names of one file only</source>
        <translation>N’afficher que les noms d’un fichier</translation>
    </message>
    <message>
        <source>Remove the names in view that are not favourites</source>
        <translation>Retirer les noms affichés qui ne sont pas des favoris</translation>
    </message>
    <message>
        <source>The list&apos;s menu</source>
        <translation>Le menu de la liste</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The file filter&apos;s first choice: names of every file.</extracomment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The last session was damaged (%1), but every name in it was kept.</source>
        <extracomment>%1 says what was wrong with the session file.</extracomment>
        <translation>La dernière session était endommagée (%1), mais tous ses noms ont été gardés.</translation>
    </message>
    <message>
        <source>Famil&amp;y Names...</source>
        <extracomment>Chooses a file of family names, one of which follows every name.</extracomment>
        <translation>Noms de &amp;famille...</translation>
    </message>
    <message>
        <source>&amp;Titles...</source>
        <extracomment>Chooses a file of titles, such as &quot;{name} the Bold&quot;, one a line.</extracomment>
        <translation>&amp;Titres...</translation>
    </message>
    <message>
        <source>No Family Names</source>
        <extracomment>In the list&apos;s menu: names without family names from now on.</extracomment>
        <translation>Pas de noms de famille</translation>
    </message>
    <message>
        <source>No Titles</source>
        <extracomment>In the list&apos;s menu: names without titles from now on.</extracomment>
        <translation>Pas de titres</translation>
    </message>
    <message>
        <source>Open a Family Name File</source>
        <translation>Ouvrir un fichier de noms de famille</translation>
    </message>
    <message>
        <source>Open a Titles File</source>
        <translation>Ouvrir un fichier de titres</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Beside the Family Names and Titles buttons when no file is chosen.</extracomment>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>NameListModel</name>
    <message>
        <source>From %1</source>
        <extracomment>A name&apos;s tooltip; %1 is the name file it came from.</extracomment>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name list&apos;s column of names.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The name list&apos;s column of the files the names came from.</extracomment>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>NameSession</name>
    <message>
        <source>not a session of this program</source>
        <translation>pas une session de ce programme</translation>
    </message>
    <message>
        <source>a name in it is damaged</source>
        <translation>un nom y est abîmé</translation>
    </message>
</context>
<context>
    <name>NameSetPicker</name>
    <message>
        <source>Name S&amp;et:</source>
        <extracomment>Before the drop-down list of the name sets that come with the program.</extracomment>
        <translation>Rec&amp;ueil de noms :</translation>
    </message>
    <message>
        <source>Name sets</source>
        <translation>Recueils de noms</translation>
    </message>
    <message>
        <source>Choose a name set...</source>
        <translation>Choisir un recueil de noms...</translation>
    </message>
    <message>
        <source>Other name files</source>
        <translation>Autres fichiers de noms</translation>
    </message>
    <message>
        <source>    %1 (%2)</source>
        <extracomment>A name set in the drop-down list: %1 its title, %2 how many different names it makes.</extracomment>
        <translation>    %1 (%2)</translation>
    </message>
    <message>
        <source>No Name Sets Installed</source>
        <translation>Aucun recueil de noms installé</translation>
    </message>
</context>
<context>
    <name>ReadmeDialog</name>
    <message>
        <source>CONTACT INFORMATION
     The author welcomes praise, criticism, suggestions, reports of
faults and offers of help. You can write by e-mail to
%1 or reach the author by instant messenger
under the screen name TharvelGM. Mirrowgate&apos;s home page can be found
at %2 on the web.

readme last updated %3
</source>
        <translation>CONTACT
     L’auteur accueille volontiers éloges, critiques, suggestions, signalements de défauts et offres d’aide. Vous pouvez écrire par courriel à %1 ou joindre l’auteur par messagerie instantanée sous le pseudonyme TharvelGM. La page d’accueil de Mirrowgate se trouve sur le Web à l’adresse %2.

Mode d’emploi mis à jour le %3
</translation>
    </message>
    <message>
        <source>%1 Readme</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>%1 – Lisez-moi</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the readme.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>The readme&apos;s text field, for screen readers.</extracomment>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Mirrowgate

T H A R V E L

GENERAL INFORMATION
     Tharvel is a random name generator for game masters of any
role-playing game (RPG). With it, controlling what kind of names a
name generator produces is easier than ever: you choose the example
names, and Tharvel makes new names in their likeness. Unlike many
other name generators, which turn out long strings of letters that no
one could say aloud, Tharvel makes names that are nearly all
pronounceable, and so names you can actually use in your campaigns.
At last the farmers and barkeepers of your world need no longer go
nameless.

</source>
        <translation>Mirrowgate

T H A R V E L

INFORMATIONS GÉNÉRALES
     Tharvel est un générateur de noms aléatoires pour les meneurs de jeu de tout jeu de rôle (JdR). Avec lui, choisir le genre de noms que produit un générateur de noms n’a jamais été aussi simple : vous choisissez les noms d’exemple, et Tharvel forme de nouveaux noms à leur image. Contrairement à bien d’autres générateurs de noms, qui débitent de longues suites de lettres que personne ne saurait prononcer, Tharvel forme des noms presque tous prononçables, donc des noms dont vous pouvez vraiment vous servir dans vos campagnes. Les paysans et les taverniers de votre monde n’ont enfin plus à rester sans nom.

</translation>
    </message>
    <message>
        <source>HOW THARVEL WORKS
     Tharvel reads names from input files and, at the click of a
button, generates random names from them. Each new name is put
together from syllables of the names in the file, taken by their
position in those names, so the new names come out in the style of
the file&apos;s names: a file of elven names gives names that sound
elven, and a file of dwarven names gives dwarven ones. The input files
are plain text files filled with names, which means you can easily
change them or make your own.

</source>
        <translation>COMMENT FONCTIONNE THARVEL
     Tharvel lit des noms dans des fichiers d’entrée et, d’un clic sur un bouton, en tire des noms aléatoires. Chaque nouveau nom est assemblé à partir de syllabes des noms du fichier, prises selon leur place dans ces noms ; les nouveaux noms ont donc le style des noms du fichier : un fichier de noms elfiques donne des noms aux sonorités elfiques, et un fichier de noms nains des noms de nains. Les fichiers d’entrée sont de simples fichiers texte remplis de noms : vous pouvez donc facilement les modifier ou créer les vôtres.

</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENTS
     Tharvel should run on almost any Linux desktop computer; this
build is made for Linux desktops with Qt 6. If Tharvel does not work
properly on your computer, please report the incompatibility by
e-mail (see the contact information below).

</source>
        <translation>CONFIGURATION REQUISE
     Tharvel devrait fonctionner sur presque tout ordinateur de bureau sous Linux ; cette version est faite pour les bureaux Linux avec Qt 6. Si Tharvel ne fonctionne pas correctement sur votre ordinateur, merci de signaler l’incompatibilité par courriel (voir les coordonnées ci-dessous).

</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENTS
     Tharvel should run on any computer with 64-bit Windows 10
(version 1903 or later) or Windows 11; this build is made for Windows
with Qt 6. If Tharvel does not work properly on your computer, please
report the incompatibility by e-mail (see the contact information
below).

</source>
        <translation>CONFIGURATION REQUISE
     Tharvel devrait fonctionner sur tout ordinateur sous Windows 10 64 bits (version 1903 ou ultérieure) ou Windows 11 ; cette version est faite pour Windows avec Qt 6. Si Tharvel ne fonctionne pas correctement sur votre ordinateur, merci de signaler l’incompatibilité par courriel (voir les coordonnées ci-dessous).

</translation>
    </message>
    <message>
        <source>INSTRUCTIONS FOR USING THARVEL
     Using Tharvel is mostly self-explanatory. To open an input file,
click &apos;Load a Name File&apos; and pick a name file. Name files carry the
&apos;.gen&apos; extension; files ending in &apos;.txt&apos; are supported as well, to
make name files easier to create. Once a file is open, each click on
&apos;Generate a Name&apos; generates a new name from it and shows it in place
of the one before. You can also open a name file by dragging it from
your file manager and dropping it on the main window.
     You can limit the length of the names with the &apos;Maximum Name
Length&apos; slider bar. Move it to the left for shorter names, or to the
right for longer ones. Be aware that moving the slider to the left
may slow generation down and reduce the number of different names the
generator can make. Try a few settings to find the one that suits your
campaign best.
     To copy the name shown, press Ctrl+C, wherever you are in the main
window; on Linux desktops the newest name is also ready to paste with
a middle click. Ctrl+L opens the name list, which keeps the names
generated, also in earlier runs, the newest at the top, and grows as
you go on generating. Select one or more names and press Ctrl+C or
click &apos;Copy&apos; to copy them, one to a line, or double-click a name to
copy just that one. &apos;Copy All&apos; copies the whole list, &apos;Save As...&apos;
saves it as a text file, and &apos;Clear&apos; empties it. &apos;Copy Name&apos; and &apos;Name
List&apos; are in the window menu too: right-click the main window or press
Shift+F10.

</source>
        <translation>MODE D’EMPLOI DE THARVEL
     L’utilisation de Tharvel s’explique presque d’elle-même. Pour ouvrir un fichier d’entrée, cliquez sur « Charger un fichier » et choisissez un fichier de noms. Les fichiers de noms portent l’extension « .gen » ; les fichiers se terminant par « .txt » sont aussi acceptés, pour faciliter la création de fichiers de noms. Une fois un fichier ouvert, chaque clic sur « Inventer un nom » en tire un nouveau nom et l’affiche à la place du précédent. Vous pouvez aussi ouvrir un fichier de noms en le faisant glisser depuis votre gestionnaire de fichiers et en le déposant sur la fenêtre principale.
     Le curseur « Longueur maximale des noms » limite la longueur des noms. Déplacez-le vers la gauche pour des noms plus courts, ou vers la droite pour des noms plus longs. Sachez que déplacer le curseur vers la gauche peut ralentir la génération et réduire le nombre de noms différents que le générateur peut former. Essayez quelques réglages pour trouver celui qui convient le mieux à votre campagne.
     Pour copier le nom affiché, appuyez sur Ctrl+C, où que vous soyez dans la fenêtre principale ; sur les bureaux Linux, le nom le plus récent peut aussi être collé d’un clic du milieu. Ctrl+L ouvre la liste des noms, qui garde les noms inventés, ceux des sessions précédentes aussi, le plus récent en haut, et qui s’allonge à mesure que vous en inventez. Sélectionnez un ou plusieurs noms et appuyez sur Ctrl+C ou cliquez sur « Copier » pour les copier, un par ligne, ou double-cliquez sur un nom pour ne copier que celui-là. « Copier tout » copie toute la liste, « Enregistrer sous... » l’enregistre dans un fichier texte, et « Vider » la vide. « Copier le nom » et « Liste des noms » sont aussi dans le menu de la fenêtre : faites un clic droit dans la fenêtre principale ou appuyez sur Maj+F10.

</translation>
    </message>
    <message>
        <source>COPYRIGHT INFORMATION
     Mirrowgate Tharvel is Copyright (C) 2026 Mirrowgate. It is free
software under the MIT licence: you may use, copy, change and pass it
on, to your players and fellow game masters too, as long as the
copyright notice and the licence go with it. The name files of our own
that come with it are given to the public domain (CC0-1.0): use their
names anywhere. The sets of real-world names are from the faker
package (MIT); they are examples of a style, so Tharvel hands out only
new names made from them.

</source>
        <translation>DROITS D’AUTEUR
     Mirrowgate Tharvel est Copyright (C) 2026 Mirrowgate. C’est un logiciel libre sous licence MIT : vous pouvez l’utiliser, le copier, le modifier et le transmettre, à vos joueurs et à d’autres meneurs de jeu aussi, pourvu que la mention de copyright et la licence l’accompagnent. Les fichiers de noms de notre main fournis avec lui sont versés au domaine public (CC0-1.0) : servez-vous de leurs noms partout. Les recueils de noms réels viennent du paquet faker (MIT) ; ce sont des exemples d’un style, aussi Tharvel ne donne-t-il que des noms nouveaux faits à partir d’eux.

</translation>
    </message>
    <message>
        <source>DISCLAIMER
     Because the names Tharvel generates are random and based solely on
the name files you provide, the creator of Tharvel cannot be held
responsible for any offensive words generated from Tharvel or its
name files. Nor can the creator be held liable for any damage caused
by the use of this program.

</source>
        <translation>AVERTISSEMENT
     Les noms que forme Tharvel étant aléatoires et fondés uniquement sur les fichiers de noms que vous fournissez, le créateur de Tharvel ne peut être tenu pour responsable des mots choquants produits par Tharvel ou ses fichiers de noms. Le créateur ne peut pas non plus être tenu responsable des dommages causés par l’utilisation de ce programme.

</translation>
    </message>
    <message>
        <source>KNOWN BUGS OR PROBLEMS
     1.  Names of only one syllable should not be used in input
         files, because the generator has no way to randomize them.
         Tharvel ignores such names, but they still count toward the
         maximum of 400 names.
     2.  Tharvel reads no more than 400 names from one file; any words
         after the 400th are not read at all. If your list of names is
         longer, split it into several files.
     3.  Without &apos;International Letters&apos;, only the letters A to Z
         make names, and a name is cut off at its first other
         character: Mara-Lin gives Mar and a, and a file of names in
         other alphabets makes no names at all, as Tharvel says when
         it loads the file.

</source>
        <translation>BOGUES ET PROBLÈMES CONNUS
     1.  Les noms d’une seule syllabe ne devraient pas figurer dans les fichiers d’entrée, car le générateur n’a aucun moyen de les varier. Tharvel ignore ces noms, mais ils comptent quand même dans le maximum de 400 noms.
     2.  Tharvel ne lit pas plus de 400 noms dans un même fichier ; les mots après le 400e ne sont pas lus du tout. Si votre liste de noms est plus longue, répartissez-la sur plusieurs fichiers.
     3.  Sans « Lettres internationales », seules les lettres A à Z forment des noms, et un nom est coupé à son premier autre caractère : Mara-Lin donne Mar et a, et un fichier de noms d’autres alphabets ne donne aucun nom, ce que Tharvel dit au chargement du fichier.

</translation>
    </message>
    <message>
        <source>INSTRUCTIONS FOR MODIFYING OR CREATING INPUT FILES
     To make a custom name file, create a text file with any plain
text editor and type names into it, separated by spaces or line
breaks. Save it with the &apos;.gen&apos; or &apos;.txt&apos; extension, and it is ready
to load. Existing name files can be changed the same way. You can keep
different kinds of names in separate files: for example male and
female names, the names of dwarves and of elves, or the names of each
region of your campaign.
     A name file may hold at most 400 names, and a name may be at most
20 letters long. Any names or letters beyond these limits are
ignored. Names are made of the letters A to Z. Turn on &apos;International
Letters&apos; in the window menu for names with accents or in other
alphabets, such as Greek or Cyrillic, and for hyphens and apostrophes
between letters, as in Mara-Lin or D&apos;arveth; the file is then read as
UTF-8 text. The next section tells more about these limits.

</source>
        <translation>MODIFIER OU CRÉER DES FICHIERS D’ENTRÉE
     Pour faire votre propre fichier de noms, créez un fichier texte avec n’importe quel éditeur de texte brut et tapez-y des noms, séparés par des espaces ou des retours à la ligne. Enregistrez-le avec l’extension « .gen » ou « .txt », et il est prêt à être chargé. Les fichiers de noms existants se modifient de la même façon. Vous pouvez ranger différentes sortes de noms dans des fichiers séparés : par exemple les noms masculins et féminins, les noms des nains et ceux des elfes, ou les noms de chaque région de votre campagne.
     Un fichier de noms peut contenir au plus 400 noms, et un nom peut compter au plus 20 lettres. Les noms ou les lettres au-delà de ces limites sont ignorés. Les noms sont faits des lettres A à Z. Activez « Lettres internationales » dans le menu de la fenêtre pour des noms accentués ou d’autres alphabets, comme le grec ou le cyrillique, et pour les traits d’union et les apostrophes entre deux lettres, comme dans Mara-Lin ou D&apos;arveth ; le fichier est alors lu comme du texte UTF-8. La section suivante en dit plus sur ces limites.

</translation>
    </message>
    <message>
        <source>THE NAME LIST
     The name list (Ctrl+L) is a workbench for the names you keep. Type
a count from 1 to 100 and click &apos;Generate&apos; (Ctrl+G, or Ctrl+Enter in
the count) to add that many names at once, from the main window&apos;s file
and slider. &apos;No Repeats&apos; (Ctrl+R) never shows a name that is already in
the list, and &apos;New Names Only&apos; (Ctrl+N) never shows one of the file&apos;s
own names; both hold for the main window too and are in its window
menu. When the file has no other name to give, Tharvel says how many
names it can make.
     Space marks the selected names as favourites and &apos;Favourites Only&apos;
shows just those. Each name shows the file it came from, and &apos;File&apos;
shows the names of one file only. Delete removes the selected names,
and &apos;Clear&apos; removes every name in view that is not a favourite; Ctrl+Z
brings back what Delete or &apos;Clear&apos; removed. Enter copies the name at
the cursor. Ctrl+M makes more names that keep the first syllable of
that name, from the file it came from, and Ctrl+Shift+M more that keep
its last. These commands are in the list&apos;s own menu too: press
Shift+F10 or the Menu key, right-click a name, or click &apos;More&apos;. The
line at the bottom tells how many names the list holds and how many
different names the file can make at the slider&apos;s setting. F1 opens
this readme.
     The list is written to session.json in your data folder
(~/.local/share/tharvel/ on most desktops) after every change, so
nothing is lost when Tharvel is closed or stops. It keeps the newest
10,000 names and every favourite. &apos;Recent Files&apos; and &apos;Name Sets&apos; in
the window menu load a file used before, or one of the name files
that come with Tharvel.
     &apos;Family Names...&apos; picks a file of family names: each name is then
a given name and a family name, both up to the slider&apos;s length.
&apos;Titles...&apos; picks a text file of titles, one a line, each with {name}
where the name goes (&apos;{name} the Bold&apos;, &apos;Lady {name}&apos;); a line
without it is refused. &apos;No Family Names&apos; and &apos;No Titles&apos; in the
list&apos;s menu put them aside. No Repeats holds for the whole name.

</source>
        <translation>LA LISTE DES NOMS
     La liste des noms (Ctrl+L) est un établi pour les noms que vous gardez. Tapez un nombre de 1 à 100 et cliquez sur « Inventer » (Ctrl+G, ou Ctrl+Entrée dans le champ du nombre) pour ajouter d’un coup autant de noms, tirés du fichier et du curseur de la fenêtre principale. « Sans répétitions » (Ctrl+R) ne montre jamais un nom déjà dans la liste, et « Noms nouveaux seulement » (Ctrl+N) jamais l’un des noms du fichier lui-même ; les deux valent aussi pour la fenêtre principale et figurent dans son menu de fenêtre. Quand le fichier n’a plus d’autre nom à donner, Tharvel indique combien de noms il peut former.
     Espace marque les noms sélectionnés comme favoris, et « Favoris seulement » n’affiche que ceux-là. Chaque nom indique le fichier dont il vient, et « Fichier » n’affiche que les noms d’un seul fichier. Suppr supprime les noms sélectionnés, et « Vider » enlève tous les noms affichés qui ne sont pas des favoris ; Ctrl+Z rétablit ce que Suppr ou « Vider » a enlevé. Entrée copie le nom sous le curseur. Ctrl+M forme d’autres noms qui gardent la première syllabe de ce nom, tirés du fichier dont il vient, et Ctrl+Maj+M d’autres qui gardent sa dernière. Ces commandes figurent aussi dans le menu propre de la liste : appuyez sur Maj+F10 ou sur la touche Menu, cliquez sur un nom avec le bouton droit, ou cliquez sur « Plus ». La ligne du bas indique combien de noms contient la liste et combien de noms différents le fichier peut former avec le réglage du curseur. F1 ouvre ce mode d’emploi.
     La liste est écrite dans session.json, dans votre dossier de données (~/.local/share/tharvel/ sur la plupart des bureaux), après chaque changement : rien n’est perdu quand Tharvel est fermé ou s’arrête. Elle garde les 10 000 noms les plus récents et tous les favoris. « Fichiers récents » et « Recueils de noms », dans le menu de la fenêtre, chargent un fichier déjà utilisé ou l’un des fichiers de noms fournis avec Tharvel.
     « Noms de famille… » choisit un fichier de noms de famille : chaque nom est alors un prénom et un nom de famille, tous deux jusqu’à la longueur du curseur. « Titres… » choisit un fichier texte de titres, un par ligne, chacun avec {name} à la place du nom (« {name} le Hardi », « Dame {name} ») ; une ligne sans {name} est refusée. « Pas de noms de famille » et « Pas de titres », dans le menu de la liste, les mettent de côté. « Sans répétition » vaut pour le nom entier.

</translation>
    </message>
    <message>
        <source>THE FUTURE OF RANDOM FANTASY NAME GENERATION
     The future of random fantasy name generation depends on the
paper-and-pencil role-playing game industry, and the future of
Tharvel itself depends on the support and interest of its users. If
you liked Tharvel, please say so and send your feedback. Whether new
versions will be made depends solely on demand. A new version of
Tharvel would bring these changes:

     1.  Better methods of name generation.
     2.  Hybrid combinations of this name generator with games and
         character generators.
     3.  Random names of one syllable.
     4.  More efficient name generation.

If you have any further ideas for improving Tharvel, please send them
in (see the contact information below).

</source>
        <translation>L’AVENIR DE LA GÉNÉRATION ALÉATOIRE DE NOMS DE FANTASY
     L’avenir de la génération aléatoire de noms de fantasy dépend de l’industrie du jeu de rôle sur table, et l’avenir de Tharvel lui-même du soutien et de l’intérêt de ses utilisateurs. Si Tharvel vous a plu, dites-le et envoyez vos remarques. De nouvelles versions ne verront le jour que s’il y a de la demande. Une nouvelle version de Tharvel apporterait ces changements :

     1.  De meilleures méthodes de génération de noms.
     2.  Des combinaisons de ce générateur de noms avec des jeux et des générateurs de personnages.
     3.  Des noms aléatoires d’une syllabe.
     4.  Une génération de noms plus efficace.

Si vous avez d’autres idées pour améliorer Tharvel, n’hésitez pas à les envoyer (voir les coordonnées ci-dessous).

</translation>
    </message>
    <message>
        <source>THE NAME LIST
     The name list (Ctrl+L) is a workbench for the names you keep. Type
a count from 1 to 100 and click &apos;Generate&apos; (Ctrl+G, or Ctrl+Enter in
the count) to add that many names at once, from the main window&apos;s file
and slider. &apos;No Repeats&apos; (Ctrl+R) never shows a name that is already in
the list, and &apos;New Names Only&apos; (Ctrl+N) never shows one of the file&apos;s
own names; both hold for the main window too and are in its window
menu. When the file has no other name to give, Tharvel says how many
names it can make.
     Space marks the selected names as favourites and &apos;Favourites Only&apos;
shows just those. Each name shows the file it came from, and &apos;File&apos;
shows the names of one file only. Delete removes the selected names,
and &apos;Clear&apos; removes every name in view that is not a favourite; Ctrl+Z
brings back what Delete or &apos;Clear&apos; removed. Enter copies the name at
the cursor. Ctrl+M makes more names that keep the first syllable of
that name, from the file it came from, and Ctrl+Shift+M more that keep
its last. These commands are in the list&apos;s own menu too: press
Shift+F10 or the Menu key, right-click a name, or click &apos;More&apos;. The
line at the bottom tells how many names the list holds and how many
different names the file can make at the slider&apos;s setting. F1 opens
this readme.
     The list is written to session.json in your data folder
(AppData\Roaming\tharvel in your user folder) after every change, so
nothing is lost when Tharvel is closed or stops. It keeps the newest
10,000 names and every favourite. &apos;Recent Files&apos; and &apos;Name Sets&apos; in
the window menu load a file used before, or one of the name files
that come with Tharvel.
     &apos;Family Names...&apos; picks a file of family names: each name is then
a given name and a family name, both up to the slider&apos;s length.
&apos;Titles...&apos; picks a text file of titles, one a line, each with {name}
where the name goes (&apos;{name} the Bold&apos;, &apos;Lady {name}&apos;); a line
without it is refused. &apos;No Family Names&apos; and &apos;No Titles&apos; in the
list&apos;s menu put them aside. No Repeats holds for the whole name.

</source>
        <translation>LA LISTE DES NOMS
     La liste des noms (Ctrl+L) est un établi pour les noms que vous gardez. Tapez un nombre de 1 à 100 et cliquez sur « Inventer » (Ctrl+G, ou Ctrl+Entrée dans le champ du nombre) pour ajouter d’un coup autant de noms, tirés du fichier et du curseur de la fenêtre principale. « Sans répétitions » (Ctrl+R) ne montre jamais un nom déjà dans la liste, et « Noms nouveaux seulement » (Ctrl+N) jamais l’un des noms du fichier lui-même ; les deux valent aussi pour la fenêtre principale et figurent dans son menu de fenêtre. Quand le fichier n’a plus d’autre nom à donner, Tharvel indique combien de noms il peut former.
     Espace marque les noms sélectionnés comme favoris, et « Favoris seulement » n’affiche que ceux-là. Chaque nom indique le fichier dont il vient, et « Fichier » n’affiche que les noms d’un seul fichier. Suppr supprime les noms sélectionnés, et « Vider » enlève tous les noms affichés qui ne sont pas des favoris ; Ctrl+Z rétablit ce que Suppr ou « Vider » a enlevé. Entrée copie le nom sous le curseur. Ctrl+M forme d’autres noms qui gardent la première syllabe de ce nom, tirés du fichier dont il vient, et Ctrl+Maj+M d’autres qui gardent sa dernière. Ces commandes figurent aussi dans le menu propre de la liste : appuyez sur Maj+F10 ou sur la touche Menu, cliquez sur un nom avec le bouton droit, ou cliquez sur « Plus ». La ligne du bas indique combien de noms contient la liste et combien de noms différents le fichier peut former avec le réglage du curseur. F1 ouvre ce mode d’emploi.
     La liste est écrite dans session.json, dans votre dossier de données (AppData\Roaming\tharvel dans votre dossier personnel), après chaque changement : rien n’est perdu quand Tharvel est fermé ou s’arrête. Elle garde les 10 000 noms les plus récents et tous les favoris. « Fichiers récents » et « Recueils de noms », dans le menu de la fenêtre, chargent un fichier déjà utilisé ou l’un des fichiers de noms fournis avec Tharvel.
     « Noms de famille… » choisit un fichier de noms de famille : chaque nom est alors un prénom et un nom de famille, tous deux jusqu’à la longueur du curseur. « Titres… » choisit un fichier texte de titres, un par ligne, chacun avec {name} à la place du nom (« {name} le Hardi », « Dame {name} ») ; une ligne sans {name} est refusée. « Pas de noms de famille » et « Pas de titres », dans le menu de la liste, les mettent de côté. « Sans répétition » vaut pour le nom entier.

</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>The window menu, as in a title bar&apos;s: restores a minimized window.</extracomment>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Workbench</name>
    <message>
        <source>; only its first %1 names are used</source>
        <extracomment>Follows &quot;elves.gen can make 1,234 names of 2 to 3 syllables&quot;; %1 is how many names of a file are read, 400.</extracomment>
        <translation> ; seuls ses %1 premiers noms sont utilisés</translation>
    </message>
    <message>
        <source>No Repea&amp;ts</source>
        <translation>Sans répé&amp;titions</translation>
    </message>
    <message>
        <source>New Names &amp;Only</source>
        <translation>Noms nou&amp;veaux seulement</translation>
    </message>
    <message>
        <source>No name files loaded</source>
        <translation>Aucun fichier de noms chargé</translation>
    </message>
</context>
</TS>
