<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>%1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>Symbol von %1</translation>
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
        <translation>Namensdateien (*.gen)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Generate a Name</source>
        <translation>Einen Namen erzeugen</translation>
    </message>
    <message>
        <source>Maximum Name Length</source>
        <translation>Maximale Namenslänge</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>The button that opens the program&apos;s built-in documentation.</extracomment>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Load a Name File</source>
        <translation>Namensdatei laden</translation>
    </message>
    <message>
        <source>Generated name</source>
        <translation>Erzeugter Name</translation>
    </message>
    <message>
        <source>Mirrowgate Tharvel logo</source>
        <translation>Logo von Mirrowgate Tharvel</translation>
    </message>
    <message>
        <source>The name Mirrowgate Tharvel lettered inside an oval</source>
        <translation>Der Name Mirrowgate Tharvel in einem Oval</translation>
    </message>
    <message>
        <source>Loaded name file</source>
        <translation>Geladene Namensdatei</translation>
    </message>
    <message>
        <source>No name files loaded</source>
        <translation>Keine Namensdatei geladen</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Name &amp;Sets</source>
        <extracomment>Window menu: the name files installed with the program.</extracomment>
        <translation>Namenssamml&amp;ungen</translation>
    </message>
    <message>
        <source>&amp;About Mirrowgate Tharvel...</source>
        <translation>Ü&amp;ber Mirrowgate Tharvel...</translation>
    </message>
    <message>
        <source>Open a Name File</source>
        <translation>Namensdatei öffnen</translation>
    </message>
    <message>
        <source>Up to %1 syllables</source>
        <extracomment>The slider&apos;s tooltip; %1 is its value, 2 to 10.</extracomment>
        <translation>Bis zu %1 Silben</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>No Name Sets Installed</source>
        <translation>Keine Namenssammlungen installiert</translation>
    </message>
    <message>
        <source>Co&amp;py Name</source>
        <extracomment>Window menu: copies the name shown.</extracomment>
        <translation>Namen &amp;kopieren</translation>
    </message>
    <message>
        <source>Name &amp;List...</source>
        <translation>Namens&amp;liste...</translation>
    </message>
    <message>
        <source>&amp;International Letters</source>
        <extracomment>Window menu: letters beyond A to Z, hyphens and apostrophes in names.</extracomment>
        <translation>&amp;Internationale Buchstaben</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Mirrowgate Tharvel is already running but does not answer.
Close it, or wait until it answers, and open the file again.</source>
        <translation>Mirrowgate Tharvel läuft bereits, antwortet aber nicht.
Schließen Sie es oder warten Sie, bis es antwortet, und öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>Please load a name file first</source>
        <translation>Bitte laden Sie zuerst eine Namensdatei</translation>
    </message>
    <message>
        <source>ERROR IN OPENING INPUT FILE
Make sure input file exists and is
not being used by another program</source>
        <translation>FEHLER BEIM ÖFFNEN DER EINGABEDATEI
Prüfen Sie, ob die Eingabedatei existiert
und nicht von einem anderen Programm benutzt wird</translation>
    </message>
    <message>
        <source>Tharvel couldn&apos;t think of a good name
Make sure there are enough names in the input file you selected.
Sliding the &apos;Maximum Name Length&apos; slider to the right may also help.</source>
        <translation>Tharvel ist kein guter Name eingefallen
Prüfen Sie, ob die gewählte Eingabedatei genug Namen enthält.
Es kann auch helfen, den Regler „Maximale Namenslänge“ nach rechts zu schieben.</translation>
    </message>
</context>
<context>
    <name>NameDrawing</name>
    <message>
        <source> of %1 syllables beginning with &quot;%2&quot;</source>
        <extracomment>Follows &quot;names&quot; in the messages below; %1 is a number of syllables, %2 the syllable that the names begin with.</extracomment>
        <translation> mit %1 Silben und dem Anfang „%2“</translation>
    </message>
    <message>
        <source> of %1 syllables ending in &quot;%2&quot;</source>
        <extracomment>As above, for the syllable that the names end in.</extracomment>
        <translation> mit %1 Silben und dem Ende „%2“</translation>
    </message>
    <message>
        <source> with these options</source>
        <extracomment>Ends &quot;Only ... can be made&quot; when New Names Only is on.</extracomment>
        <translation> mit diesen Einstellungen</translation>
    </message>
    <message>
        <source> within these limits</source>
        <extracomment>Ends &quot;Only ... can be made&quot; otherwise.</extracomment>
        <translation> innerhalb dieser Grenzen</translation>
    </message>
    <message>
        <source>Only %1 distinct %2%3 can be made%4; all have been shown.</source>
        <extracomment>%1 is a count, %2 &quot;name&quot; or &quot;names&quot;, %3 what the names keep (&quot; of 3 syllables beginning with ...&quot;) or nothing, %4 &quot; with these options&quot;, &quot; within these limits&quot; or nothing.</extracomment>
        <translation>Nur %1 verschiedene %2%3 lassen sich%4 bilden; alle wurden gezeigt.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>one of them</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>names</source>
        <comment>many</comment>
        <translation>Namen</translation>
    </message>
    <message>
        <source>This file can make no names%1.</source>
        <extracomment>%1 is what the names keep (&quot; of 3 syllables beginning with ...&quot;).</extracomment>
        <translation>Diese Datei kann keine Namen%1 bilden.</translation>
    </message>
    <message>
        <source>Every name this file can make%1 within these limits is one of its own names.</source>
        <extracomment>%1 is what the names keep (&quot; of 3 syllables beginning with ...&quot;) or nothing.</extracomment>
        <translation>Jeder Name%1, den diese Datei innerhalb dieser Grenzen bilden kann, ist einer ihrer eigenen Namen.</translation>
    </message>
    <message>
        <source>Out of memory after %1 names.</source>
        <extracomment>%1 is a count of names.</extracomment>
        <translation>Kein Speicher mehr nach %1 Namen.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>thousands</comment>
        <extracomment>Between groups of three digits in counts of names, as in 12,345.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>2 syllables</source>
        <translation>2 Silben</translation>
    </message>
    <message>
        <source>2 to %1 syllables</source>
        <extracomment>%1 is the slider&apos;s value, 3 to 10.</extracomment>
        <translation>2 bis %1 Silben</translation>
    </message>
    <message>
        <source>%1 can make %2 %3 of %4</source>
        <extracomment>%1 is the name file, %2 a count, %3 &quot;name&quot; or &quot;names&quot;, %4 &quot;2 to 5 syllables&quot; or &quot;2 syllables&quot;.</extracomment>
        <translation>%1 kann %2 %3 mit %4 bilden</translation>
    </message>
    <message>
        <source>%1 can make more names of %2 than can be counted</source>
        <extracomment>%1 is the name files, &quot;elves.gen + dwarves.gen&quot;, %2 &quot;2 to 5 syllables&quot; or &quot;2 syllables&quot;.</extracomment>
        <translation>%1 kann mehr Namen mit %2 bilden, als sich zählen lassen</translation>
    </message>
</context>
<context>
    <name>NameFileLoad</name>
    <message>
        <source>%1 %2 of %3 syllables</source>
        <extracomment>%1 is a count, %2 &quot;name&quot; or &quot;names&quot;, %3 a number of syllables.</extracomment>
        <translation>%1 %2 mit %3 Silben</translation>
    </message>
    <message>
        <source>name</source>
        <comment>one of them</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>names</source>
        <comment>many</comment>
        <translation>Namen</translation>
    </message>
    <message>
        <source>no names of 2 to %1 syllables</source>
        <extracomment>%1 is the most syllables a name can have.</extracomment>
        <translation>keine Namen mit 2 bis %1 Silben</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between counts</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of the counts.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>No name can be made from this file at any slider value.
It holds %1; each length needs at least %2.</source>
        <extracomment>%1 lists what the file holds (&quot;3 names of 2 syllables and ...&quot;), %2 is how many names each length needs.</extracomment>
        <translation>Aus dieser Datei lässt sich bei keiner Reglerstellung ein Name bilden.
Sie enthält %1; jede Länge braucht mindestens %2.</translation>
    </message>
    <message>
        <source>%1 is saved as UTF-16 text, from which no names can be read.
Save it as UTF-8 and open it again.</source>
        <extracomment>%1 is the name file&apos;s name. UTF-16 and UTF-8 are the names of the encodings, as a text editor&apos;s &quot;Save as&quot; offers them.</extracomment>
        <translation>%1 ist als UTF-16-Text gespeichert, aus dem sich keine Namen lesen lassen.
Speichern Sie die Datei als UTF-8 und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Letters outside A to Z end a name, as in “%1”.
Turn on International Letters in the window menu to read them.</source>
        <extracomment>%1 is the first name of the file with such letters, as read. &quot;International Letters&quot; is the window menu&apos;s setting.</extracomment>
        <translation>Buchstaben außerhalb von A bis Z beenden einen Namen, wie in „%1“.
Schalten Sie Internationale Buchstaben im Fenstermenü ein, um sie zu lesen.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 cut %1 of this file&apos;s names short.</source>
        <extracomment>%1 is a count of names (words) of the file.</extracomment>
        <translation>Bytes, die kein UTF-8 sind, haben %1 Namen dieser Datei gekürzt.</translation>
    </message>
    <message>
        <source>Letters outside A to Z end a name, as in “%1”.</source>
        <extracomment>%1 is the first name of the file with such letters, as read (a build that cannot read them).</extracomment>
        <translation>Buchstaben außerhalb von A bis Z beenden einen Namen, wie in „%1“.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no {name}.
Each line of a titles file holds one title, with {name} where the name goes.</source>
        <extracomment>%1 is a line number, %2 the titles file. {name} stays as it is: it is what the file must hold.</extracomment>
        <translation>Zeile %1 von %2 enthält kein {name}.
Jede Zeile einer Titeldatei enthält einen Titel, mit {name} an der Stelle des Namens.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds {name} more than once.</source>
        <translation>Zeile %1 von %2 enthält {name} mehr als einmal.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds a NUL byte.</source>
        <translation>Zeile %1 von %2 enthält ein NUL-Byte.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes.</source>
        <extracomment>%3 is the most bytes a title may have, 200.</extracomment>
        <translation>Zeile %1 von %2 ist länger als %3 Bytes.</translation>
    </message>
    <message>
        <source>%2 holds more than %3 titles (line %1).</source>
        <extracomment>%3 is the most titles a file may hold, 1000.</extracomment>
        <translation>%2 enthält mehr als %3 Titel (Zeile %1).</translation>
    </message>
    <message>
        <source>%1 holds no titles.
Each line of a titles file holds one title, with {name} where the name goes.</source>
        <translation>%1 enthält keine Titel.
Jede Zeile einer Titeldatei enthält einen Titel, mit {name} an der Stelle des Namens.</translation>
    </message>
</context>
<context>
    <name>NameListDialog</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 Name List</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>%1 – Namensliste</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <extracomment>Before the field with how many names Generate makes.</extracomment>
        <translation>A&amp;nzahl:</translation>
    </message>
    <message>
        <source>Names to generate</source>
        <translation>Zu erzeugende Namen</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>Makes as many names as the count says.</extracomment>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>No &amp;Repeats</source>
        <extracomment>A setting: never a name already in the list.</extracomment>
        <translation>Keine &amp;Wiederholungen</translation>
    </message>
    <message>
        <source>New &amp;Names Only</source>
        <translation>Nur neue Na&amp;men</translation>
    </message>
    <message>
        <source>Generated names</source>
        <translation>Erzeugte Namen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected names.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alle kopieren</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rückgängi&amp;g</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <extracomment>Empties the list.</extracomment>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the name list window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Favourites Only</source>
        <translation>Nur &amp;Favoriten</translation>
    </message>
    <message>
        <source>Show only the names marked as favourites (Alt+F); Space marks the selected names</source>
        <translation>Nur die als Favoriten markierten Namen zeigen (Alt+F); die Leertaste markiert die ausgewählten Namen</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>Context menu: marks the selected names as favourites, or unmarks them.</extracomment>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>Keep the &amp;Start</source>
        <translation>&amp;Anfang behalten</translation>
    </message>
    <message>
        <source>Keep the &amp;End</source>
        <translation>&amp;Ende behalten</translation>
    </message>
    <message>
        <source>Generate this many names</source>
        <translation>So viele Namen erzeugen</translation>
    </message>
    <message>
        <source>Delete the selected names</source>
        <translation>Die ausgewählten Namen löschen</translation>
    </message>
    <message>
        <source>Undo the last delete or clear</source>
        <translation>Das letzte Löschen oder Leeren rückgängig machen</translation>
    </message>
    <message>
        <source>How many names Generate makes (%1 generates)</source>
        <extracomment>%1 is the key that generates from the count field, Ctrl+Return.</extracomment>
        <translation>Wie viele Namen „Erzeugen“ bildet (%1 erzeugt sie)</translation>
    </message>
    <message>
        <source>The last session could not be read (%1).</source>
        <extracomment>%1 says what was wrong with the session file.</extracomment>
        <translation>Die letzte Sitzung konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Save the Name List</source>
        <translation>Namensliste speichern</translation>
    </message>
    <message>
        <source>Could not save the name list to
%1

%2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Namensliste konnte nicht gespeichert werden unter
%1

%2</translation>
    </message>
    <message>
        <source>1 name</source>
        <extracomment>In the status line, for a list of one name.</extracomment>
        <translation>1 Name</translation>
    </message>
    <message>
        <source>%1 names</source>
        <extracomment>In the status line; %1 is a count other than one.</extracomment>
        <translation>%1 Namen</translation>
    </message>
    <message>
        <source>1 favourite</source>
        <extracomment>In the status line, for one favourite.</extracomment>
        <translation>1 Favorit</translation>
    </message>
    <message>
        <source>%1 favourites</source>
        <extracomment>In the status line; %1 is a count other than one.</extracomment>
        <translation>%1 Favoriten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is a count of favourites, %2 of the names in the list.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>the list could not be kept for the next run</source>
        <translation>die Liste konnte nicht für den nächsten Start aufbewahrt werden</translation>
    </message>
    <message>
        <source>Never show a name already in the list (%1)</source>
        <extracomment>%1 is the key that turns it on or off, Ctrl+R.</extracomment>
        <translation>Nie einen Namen zeigen, der schon in der Liste steht (%1)</translation>
    </message>
    <message>
        <source>Never show one of the file&apos;s own names (%1)</source>
        <extracomment>%1 is the key that turns it on or off, Ctrl+N.</extracomment>
        <translation>Nie einen der Namen aus der Datei selbst zeigen (%1)</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <extracomment>Opens the list&apos;s menu: favourite, more like this, delete, undo.</extracomment>
        <translation>Me&amp;hr</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <extracomment>Before the list of files whose names the list shows.</extracomment>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Show the names of</source>
        <translation>Zeige die Namen von</translation>
    </message>
    <message>
        <source>1 entry</source>
        <extracomment>Of the last session&apos;s names, those that could not be read.</extracomment>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1 of the last session could not be read (%2) and were set aside.</source>
        <extracomment>%1 is &quot;1 entry&quot; or &quot;3 entries&quot;, %2 says what was wrong.</extracomment>
        <translation>%1 der letzten Sitzung konnte(n) nicht gelesen werden (%2) und wurde(n) beiseitegelegt.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <extracomment>After the note on the damaged session; %1 is where the file was kept as it was.</extracomment>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Show the names of one file only</source>
        <translation>Nur die Namen einer Datei zeigen</translation>
    </message>
    <message>
        <source>Remove the names in view that are not favourites</source>
        <translation>Die angezeigten Namen entfernen, die keine Favoriten sind</translation>
    </message>
    <message>
        <source>The list&apos;s menu</source>
        <translation>Das Menü der Liste</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The file filter&apos;s first choice: names of every file.</extracomment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The last session was damaged (%1), but every name in it was kept.</source>
        <extracomment>%1 says what was wrong with the session file.</extracomment>
        <translation>Die letzte Sitzung war beschädigt (%1), aber jeder Name darin wurde behalten.</translation>
    </message>
    <message>
        <source>Famil&amp;y Names...</source>
        <extracomment>Chooses a file of family names, one of which follows every name.</extracomment>
        <translation>Famil&amp;iennamen...</translation>
    </message>
    <message>
        <source>&amp;Titles...</source>
        <extracomment>Chooses a file of titles, such as &quot;{name} the Bold&quot;, one a line.</extracomment>
        <translation>&amp;Titel...</translation>
    </message>
    <message>
        <source>No Family Names</source>
        <extracomment>In the list&apos;s menu: names without family names from now on.</extracomment>
        <translation>Keine Familiennamen</translation>
    </message>
    <message>
        <source>No Titles</source>
        <extracomment>In the list&apos;s menu: names without titles from now on.</extracomment>
        <translation>Keine Titel</translation>
    </message>
    <message>
        <source>Open a Family Name File</source>
        <translation>Familiennamen-Datei öffnen</translation>
    </message>
    <message>
        <source>Open a Titles File</source>
        <translation>Titeldatei öffnen</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Beside the Family Names and Titles buttons when no file is chosen.</extracomment>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>NameListModel</name>
    <message>
        <source>From %1</source>
        <extracomment>A name&apos;s tooltip; %1 is the name file it came from.</extracomment>
        <translation>Aus %1</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The name list&apos;s column of names.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The name list&apos;s column of the files the names came from.</extracomment>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>NameSession</name>
    <message>
        <source>not a session of this program</source>
        <translation>keine Sitzung dieses Programms</translation>
    </message>
    <message>
        <source>a name in it is damaged</source>
        <translation>ein Name darin ist beschädigt</translation>
    </message>
</context>
<context>
    <name>NameSetPicker</name>
    <message>
        <source>Name S&amp;et:</source>
        <extracomment>Before the drop-down list of the name sets that come with the program.</extracomment>
        <translation>Namenssamml&amp;ung:</translation>
    </message>
    <message>
        <source>Name sets</source>
        <translation>Namenssammlungen</translation>
    </message>
    <message>
        <source>Choose a name set...</source>
        <translation>Namenssammlung wählen...</translation>
    </message>
    <message>
        <source>Other name files</source>
        <translation>Andere Namensdateien</translation>
    </message>
    <message>
        <source>    %1 (%2)</source>
        <extracomment>A name set in the drop-down list: %1 its title, %2 how many different names it makes.</extracomment>
        <translation>    %1 (%2)</translation>
    </message>
    <message>
        <source>No Name Sets Installed</source>
        <translation>Keine Namenssammlungen installiert</translation>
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
        <translation>KONTAKTINFORMATIONEN
     Der Autor freut sich über Lob, Kritik, Vorschläge, Fehlermeldungen und Hilfsangebote. Sie können per E-Mail an %1 schreiben oder den Autor per Instant Messenger unter dem Namen TharvelGM erreichen. Die Homepage von Mirrowgate finden Sie im Web unter %2.

Anleitung zuletzt aktualisiert: %3
</translation>
    </message>
    <message>
        <source>%1 Readme</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>%1 – Liesmich</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the readme.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>The readme&apos;s text field, for screen readers.</extracomment>
        <translation>Liesmich</translation>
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

ALLGEMEINE INFORMATIONEN
     Tharvel ist ein Zufallsgenerator für Namen, gedacht für Spielleiter jedes Rollenspiels. Mit ihm ist es leichter denn je zu bestimmen, welche Art von Namen ein Namensgenerator hervorbringt: Sie wählen die Beispielnamen, und Tharvel bildet neue Namen nach ihrem Vorbild. Anders als viele andere Namensgeneratoren, die lange Buchstabenketten ausspucken, die niemand aussprechen kann, bildet Tharvel Namen, die fast alle aussprechbar sind – also Namen, die Sie in Ihren Kampagnen wirklich verwenden können. Endlich müssen die Bauern und Wirte Ihrer Welt nicht länger namenlos bleiben.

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
        <translation>WIE THARVEL ARBEITET
     Tharvel liest Namen aus Eingabedateien und erzeugt daraus auf Knopfdruck zufällige Namen. Jeder neue Name wird aus Silben der Namen in der Datei zusammengesetzt, und zwar nach ihrer Stellung in diesen Namen; so klingen die neuen Namen wie die Namen der Datei: Eine Datei mit Elfennamen ergibt elfisch klingende Namen, eine Datei mit Zwergennamen zwergische. Die Eingabedateien sind einfache Textdateien voller Namen, die Sie also leicht ändern oder selbst anlegen können.

</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENTS
     Tharvel should run on almost any Linux desktop computer; this
build is made for Linux desktops with Qt 6. If Tharvel does not work
properly on your computer, please report the incompatibility by
e-mail (see the contact information below).

</source>
        <translation>SYSTEMVORAUSSETZUNGEN
     Tharvel sollte auf fast jedem Linux-Desktop-Rechner laufen; diese Fassung ist für Linux-Desktops mit Qt 6 gebaut. Wenn Tharvel auf Ihrem Rechner nicht richtig funktioniert, melden Sie das Problem bitte per E-Mail (siehe die Kontaktinformationen unten).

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
        <translation>SYSTEMVORAUSSETZUNGEN
     Tharvel sollte auf jedem Rechner mit 64-Bit-Windows 10 (ab Version 1903) oder Windows 11 laufen; diese Fassung ist für Windows mit Qt 6 gebaut. Wenn Tharvel auf Ihrem Rechner nicht richtig funktioniert, melden Sie das Problem bitte per E-Mail (siehe die Kontaktinformationen unten).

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
        <translation>ANLEITUNG ZUR BENUTZUNG VON THARVEL
     Die Bedienung von Tharvel erklärt sich größtenteils von selbst. Um eine Eingabedatei zu öffnen, klicken Sie auf „Namensdatei laden“ und wählen eine Namensdatei. Namensdateien tragen die Endung „.gen“; Dateien mit der Endung „.txt“ werden ebenfalls unterstützt, damit sich Namensdateien leichter anlegen lassen. Sobald eine Datei geöffnet ist, erzeugt jeder Klick auf „Einen Namen erzeugen“ daraus einen neuen Namen und zeigt ihn anstelle des vorigen. Sie können eine Namensdatei auch öffnen, indem Sie sie aus Ihrer Dateiverwaltung auf das Hauptfenster ziehen und dort fallen lassen.
     Mit dem Regler „Maximale Namenslänge“ können Sie die Länge der Namen begrenzen. Schieben Sie ihn nach links für kürzere Namen oder nach rechts für längere. Bedenken Sie, dass der Regler weiter links die Erzeugung verlangsamen und die Zahl der verschiedenen Namen verringern kann, die der Generator bilden kann. Probieren Sie einige Einstellungen aus, um die zu finden, die am besten zu Ihrer Kampagne passt.
     Um den angezeigten Namen zu kopieren, drücken Sie Strg+C, egal wo im Hauptfenster Sie sind; auf Linux-Desktops lässt sich der neueste Name außerdem mit einem Mittelklick einfügen. Strg+L öffnet die Namensliste, die die erzeugten Namen aufbewahrt, auch die früherer Starts, den neuesten oben, und mit jedem weiteren Namen wächst. Wählen Sie einen oder mehrere Namen aus und drücken Sie Strg+C oder klicken Sie auf „Kopieren“, um sie zu kopieren, einen pro Zeile, oder doppelklicken Sie auf einen Namen, um nur diesen zu kopieren. „Alle kopieren“ kopiert die ganze Liste, „Speichern unter...“ speichert sie als Textdatei, und „Leeren“ leert sie. „Namen kopieren“ und „Namensliste“ stehen auch im Fenstermenü: Klicken Sie mit der rechten Maustaste in das Hauptfenster oder drücken Sie Umschalt+F10.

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
        <translation>URHEBERRECHT
     Mirrowgate Tharvel ist Copyright (C) 2026 Mirrowgate. Es ist freie Software unter der MIT-Lizenz: Sie dürfen es benutzen, kopieren, ändern und weitergeben, auch an Ihre Spieler und an andere Spielleiter, solange der Copyright-Vermerk und die Lizenz dabei bleiben. Die mitgelieferten eigenen Namensdateien sind gemeinfrei (CC0-1.0): Verwenden Sie ihre Namen überall. Die Sammlungen echter Namen stammen aus dem Paket faker (MIT); sie sind Beispiele eines Stils, daher gibt Tharvel nur neue, daraus gebildete Namen aus.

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
        <translation>HAFTUNGSAUSSCHLUSS
     Da die Namen, die Tharvel erzeugt, zufällig sind und allein auf den Namensdateien beruhen, die Sie bereitstellen, kann der Urheber von Tharvel nicht für anstößige Wörter verantwortlich gemacht werden, die mit Tharvel oder seinen Namensdateien erzeugt werden. Ebenso wenig haftet der Urheber für Schäden, die durch die Benutzung dieses Programms entstehen.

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
        <translation>BEKANNTE FEHLER UND PROBLEME
     1.  Namen aus nur einer Silbe sollten in Eingabedateien nicht verwendet werden, weil der Generator sie auf keine Weise zufällig verändern kann. Tharvel übergeht solche Namen, sie zählen aber trotzdem zum Höchstwert von 400 Namen.
     2.  Tharvel liest nicht mehr als 400 Namen aus einer Datei; Wörter nach dem 400. werden gar nicht gelesen. Ist Ihre Namensliste länger, teilen Sie sie auf mehrere Dateien auf.
     3.  Ohne „Internationale Buchstaben“ bilden nur die Buchstaben A bis Z Namen, und ein Name wird an seinem ersten anderen Zeichen abgeschnitten: Aus Mara-Lin wird Mar und a, und eine Datei mit Namen in anderen Alphabeten ergibt gar keine Namen, was Tharvel beim Laden der Datei sagt.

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
        <translation>ANLEITUNG ZUM ÄNDERN ODER ANLEGEN VON EINGABEDATEIEN
     Um eine eigene Namensdatei anzulegen, erstellen Sie mit einem beliebigen einfachen Texteditor eine Textdatei und tippen Namen hinein, getrennt durch Leerzeichen oder Zeilenumbrüche. Speichern Sie sie mit der Endung „.gen“ oder „.txt“, und schon kann sie geladen werden. Vorhandene Namensdateien lassen sich auf dieselbe Weise ändern. Verschiedene Arten von Namen können Sie in getrennten Dateien halten: zum Beispiel männliche und weibliche Namen, die Namen von Zwergen und von Elfen oder die Namen jeder Region Ihrer Kampagne.
     Eine Namensdatei darf höchstens 400 Namen enthalten, und ein Name darf höchstens 20 Buchstaben lang sein. Namen oder Buchstaben jenseits dieser Grenzen werden übergangen. Namen bestehen aus den Buchstaben A bis Z. Schalten Sie „Internationale Buchstaben“ im Fenstermenü ein, für Namen mit Akzenten oder in anderen Alphabeten wie dem griechischen oder kyrillischen und für Bindestriche und Apostrophe zwischen Buchstaben wie in Mara-Lin oder D&apos;arveth; die Datei wird dann als UTF-8-Text gelesen. Der nächste Abschnitt sagt mehr über diese Grenzen.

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
        <translation>DIE NAMENSLISTE
     Die Namensliste (Strg+L) ist eine Werkbank für die Namen, die Sie behalten. Geben Sie eine Anzahl von 1 bis 100 ein und klicken Sie auf „Erzeugen“ (Strg+G oder Strg+Enter im Anzahlfeld), um so viele Namen auf einmal hinzuzufügen, mit der Datei und dem Regler des Hauptfensters. „Keine Wiederholungen“ (Strg+R) zeigt nie einen Namen, der schon in der Liste steht, und „Nur neue Namen“ (Strg+N) nie einen der Namen aus der Datei selbst; beide gelten auch für das Hauptfenster und stehen in seinem Fenstermenü. Hat die Datei keinen weiteren Namen mehr zu bieten, sagt Tharvel, wie viele Namen sie bilden kann.
     Die Leertaste markiert die ausgewählten Namen als Favoriten, und „Nur Favoriten“ zeigt nur diese. Bei jedem Namen steht die Datei, aus der er stammt, und „Datei“ zeigt nur die Namen einer Datei. Entf löscht die ausgewählten Namen, und „Leeren“ entfernt jeden angezeigten Namen, der kein Favorit ist; Strg+Z holt zurück, was Entf oder „Leeren“ entfernt hat. Enter kopiert den Namen an der Schreibmarke. Strg+M bildet weitere Namen, die die erste Silbe dieses Namens behalten, aus der Datei, aus der er stammt, und Strg+Umschalt+M weitere, die seine letzte behalten. Diese Befehle stehen auch im eigenen Menü der Liste: Drücken Sie Umschalt+F10 oder die Menütaste, klicken Sie mit der rechten Maustaste auf einen Namen oder klicken Sie auf „Mehr“. Die Zeile ganz unten sagt, wie viele Namen die Liste enthält und wie viele verschiedene Namen die Datei bei der Stellung des Reglers bilden kann. F1 öffnet diese Anleitung.
     Die Liste wird nach jeder Änderung in session.json in Ihrem Datenordner geschrieben (auf den meisten Desktops ~/.local/share/tharvel/), so dass nichts verloren geht, wenn Tharvel geschlossen wird oder abbricht. Sie behält die neuesten 10.000 Namen und jeden Favoriten. „Zuletzt geöffnet“ und „Namenssammlungen“ im Fenstermenü laden eine schon einmal benutzte Datei oder eine der Namensdateien, die mit Tharvel geliefert werden.
     „Familiennamen…“ wählt eine Datei mit Familiennamen: Jeder Name ist dann ein Vorname und ein Familienname, beide bis zur Länge des Reglers. „Titel…“ wählt eine Textdatei mit Titeln, einer je Zeile, jeder mit {name} an der Stelle des Namens („{name} der Kühne“, „Lady {name}“); eine Zeile ohne {name} wird abgelehnt. „Keine Familiennamen“ und „Keine Titel“ im Menü der Liste legen sie beiseite. „Keine Wiederholungen“ gilt für den ganzen Namen.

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
        <translation>DIE ZUKUNFT DER ZUFÄLLIGEN FANTASY-NAMEN
     Die Zukunft der zufälligen Fantasy-Namen hängt von der Branche der Pen-and-Paper-Rollenspiele ab, und die Zukunft von Tharvel selbst von der Unterstützung und dem Interesse seiner Nutzer. Wenn Ihnen Tharvel gefallen hat, sagen Sie es bitte und schicken Sie Ihre Rückmeldung. Ob neue Fassungen entstehen, hängt allein von der Nachfrage ab. Eine neue Fassung von Tharvel brächte diese Änderungen:

     1.  Bessere Verfahren zur Namensbildung.
     2.  Verbindungen dieses Namensgenerators mit Spielen und Charaktergeneratoren.
     3.  Zufällige Namen aus einer Silbe.
     4.  Effizientere Namensbildung.

Wenn Sie weitere Ideen zur Verbesserung von Tharvel haben, schicken Sie sie bitte ein (siehe die Kontaktinformationen unten).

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
        <translation>DIE NAMENSLISTE
     Die Namensliste (Strg+L) ist eine Werkbank für die Namen, die Sie behalten. Geben Sie eine Anzahl von 1 bis 100 ein und klicken Sie auf „Erzeugen“ (Strg+G oder Strg+Enter im Anzahlfeld), um so viele Namen auf einmal hinzuzufügen, mit der Datei und dem Regler des Hauptfensters. „Keine Wiederholungen“ (Strg+R) zeigt nie einen Namen, der schon in der Liste steht, und „Nur neue Namen“ (Strg+N) nie einen der Namen aus der Datei selbst; beide gelten auch für das Hauptfenster und stehen in seinem Fenstermenü. Hat die Datei keinen weiteren Namen mehr zu bieten, sagt Tharvel, wie viele Namen sie bilden kann.
     Die Leertaste markiert die ausgewählten Namen als Favoriten, und „Nur Favoriten“ zeigt nur diese. Bei jedem Namen steht die Datei, aus der er stammt, und „Datei“ zeigt nur die Namen einer Datei. Entf löscht die ausgewählten Namen, und „Leeren“ entfernt jeden angezeigten Namen, der kein Favorit ist; Strg+Z holt zurück, was Entf oder „Leeren“ entfernt hat. Enter kopiert den Namen an der Schreibmarke. Strg+M bildet weitere Namen, die die erste Silbe dieses Namens behalten, aus der Datei, aus der er stammt, und Strg+Umschalt+M weitere, die seine letzte behalten. Diese Befehle stehen auch im eigenen Menü der Liste: Drücken Sie Umschalt+F10 oder die Menütaste, klicken Sie mit der rechten Maustaste auf einen Namen oder klicken Sie auf „Mehr“. Die Zeile ganz unten sagt, wie viele Namen die Liste enthält und wie viele verschiedene Namen die Datei bei der Stellung des Reglers bilden kann. F1 öffnet diese Anleitung.
     Die Liste wird nach jeder Änderung in session.json in Ihrem Datenordner geschrieben (AppData\Roaming\tharvel in Ihrem Benutzerordner), so dass nichts verloren geht, wenn Tharvel geschlossen wird oder abbricht. Sie behält die neuesten 10.000 Namen und jeden Favoriten. „Zuletzt geöffnet“ und „Namenssammlungen“ im Fenstermenü laden eine schon einmal benutzte Datei oder eine der Namensdateien, die mit Tharvel geliefert werden.
     „Familiennamen…“ wählt eine Datei mit Familiennamen: Jeder Name ist dann ein Vorname und ein Familienname, beide bis zur Länge des Reglers. „Titel…“ wählt eine Textdatei mit Titeln, einer je Zeile, jeder mit {name} an der Stelle des Namens („{name} der Kühne“, „Lady {name}“); eine Zeile ohne {name} wird abgelehnt. „Keine Familiennamen“ und „Keine Titel“ im Menü der Liste legen sie beiseite. „Keine Wiederholungen“ gilt für den ganzen Namen.

</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>The window menu, as in a title bar&apos;s: restores a minimized window.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Workbench</name>
    <message>
        <source>; only its first %1 names are used</source>
        <extracomment>Follows &quot;elves.gen can make 1,234 names of 2 to 3 syllables&quot;; %1 is how many names of a file are read, 400.</extracomment>
        <translation>; nur ihre ersten %1 Namen werden verwendet</translation>
    </message>
    <message>
        <source>No Repea&amp;ts</source>
        <translation>Keine Wie&amp;derholungen</translation>
    </message>
    <message>
        <source>New Names &amp;Only</source>
        <translation>Nur neue Nam&amp;en</translation>
    </message>
    <message>
        <source>No name files loaded</source>
        <translation>Keine Namensdatei geladen</translation>
    </message>
</context>
</TS>
