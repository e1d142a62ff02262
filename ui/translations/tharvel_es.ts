<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>%1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>Icono de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Name Generation Files (*.gen)</source>
        <translation>Archivos de nombres (*.gen)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Generate a Name</source>
        <translation>Generar un nombre</translation>
    </message>
    <message>
        <source>Maximum Name Length</source>
        <translation>Longitud máxima del nombre</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>The button that opens the program&apos;s built-in documentation.</extracomment>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Load a Name File</source>
        <translation>Cargar un archivo</translation>
    </message>
    <message>
        <source>Generated name</source>
        <translation>Nombre generado</translation>
    </message>
    <message>
        <source>Mirrowgate Tharvel logo</source>
        <translation>Logotipo de Mirrowgate Tharvel</translation>
    </message>
    <message>
        <source>The name Mirrowgate Tharvel lettered inside an oval</source>
        <translation>El nombre Mirrowgate Tharvel rotulado dentro de un óvalo</translation>
    </message>
    <message>
        <source>Loaded name file</source>
        <translation>Archivo de nombres cargado</translation>
    </message>
    <message>
        <source>No name files loaded</source>
        <translation>Ningún archivo de nombres cargado</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos rec&amp;ientes</translation>
    </message>
    <message>
        <source>Name &amp;Sets</source>
        <extracomment>Window menu: the name files installed with the program.</extracomment>
        <translation>Con&amp;juntos de nombres</translation>
    </message>
    <message>
        <source>&amp;About Mirrowgate Tharvel...</source>
        <translation>&amp;Acerca de Mirrowgate Tharvel...</translation>
    </message>
    <message>
        <source>Open a Name File</source>
        <translation>Abrir un archivo de nombres</translation>
    </message>
    <message>
        <source>Up to %1 syllables</source>
        <extracomment>The slider&apos;s tooltip; %1 is its value, 2 to 10.</extracomment>
        <translation>Hasta %1 sílabas</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>No Name Sets Installed</source>
        <translation>No hay conjuntos de nombres instalados</translation>
    </message>
    <message>
        <source>Co&amp;py Name</source>
        <extracomment>Window menu: copies the name shown.</extracomment>
        <translation>Co&amp;piar nombre</translation>
    </message>
    <message>
        <source>Name &amp;List...</source>
        <translation>&amp;Lista de nombres...</translation>
    </message>
    <message>
        <source>&amp;International Letters</source>
        <extracomment>Window menu: letters beyond A to Z, hyphens and apostrophes in names.</extracomment>
        <translation>L&amp;etras internacionales</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Mirrowgate Tharvel is already running but does not answer.
Close it, or wait until it answers, and open the file again.</source>
        <translation>Mirrowgate Tharvel ya está abierto pero no responde.
Ciérrelo, o espere a que responda, y vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>Please load a name file first</source>
        <translation>Cargue primero un archivo de nombres</translation>
    </message>
    <message>
        <source>ERROR IN OPENING INPUT FILE
Make sure input file exists and is
not being used by another program</source>
        <translation>ERROR AL ABRIR EL ARCHIVO DE ENTRADA
Compruebe que el archivo de entrada existe y
que no lo está usando otro programa</translation>
    </message>
    <message>
        <source>Tharvel couldn&apos;t think of a good name
Make sure there are enough names in the input file you selected.
Sliding the &apos;Maximum Name Length&apos; slider to the right may also help.</source>
        <translation>A Tharvel no se le ha ocurrido ningún buen nombre
Compruebe que el archivo de entrada elegido tiene suficientes nombres.
También puede ayudar mover a la derecha el control «Longitud máxima del nombre».</translation>
    </message>
</context>
<context>
    <name>NameDrawing</name>
    <message>
        <source> of %1 syllables beginning with &quot;%2&quot;</source>
        <extracomment>Follows &quot;names&quot; in the messages below; %1 is a number of syllables, %2 the syllable that the names begin with.</extracomment>
        <translation> de %1 sílabas que empiezan por «%2»</translation>
    </message>
    <message>
        <source> of %1 syllables ending in &quot;%2&quot;</source>
        <extracomment>As above, for the syllable that the names end in.</extracomment>
        <translation> de %1 sílabas que terminan en «%2»</translation>
    </message>
    <message>
        <source> with these options</source>
        <extracomment>Ends &quot;Only ... can be made&quot; when New Names Only is on.</extracomment>
        <translation> con estas opciones</translation>
    </message>
    <message>
        <source> within these limits</source>
        <extracomment>Ends &quot;Only ... can be made&quot; otherwise.</extracomment>
        <translation> dentro de estos límites</translation>
    </message>
    <message>
        <source>Only %1 distinct %2%3 can be made%4; all have been shown.</source>
        <extracomment>%1 is a count, %2 &quot;name&quot; or &quot;names&quot;, %3 what the names keep (&quot; of 3 syllables beginning with ...&quot;) or nothing, %4 &quot; with these options&quot;, &quot; within these limits&quot; or nothing.</extracomment>
        <translation>Solo se pueden formar %1 %2 distintos%3%4; ya se han mostrado todos.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>one of them</comment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>names</source>
        <comment>many</comment>
        <translation>nombres</translation>
    </message>
    <message>
        <source>This file can make no names%1.</source>
        <extracomment>%1 is what the names keep (&quot; of 3 syllables beginning with ...&quot;).</extracomment>
        <translation>Este archivo no puede formar ningún nombre%1.</translation>
    </message>
    <message>
        <source>Every name this file can make%1 within these limits is one of its own names.</source>
        <extracomment>%1 is what the names keep (&quot; of 3 syllables beginning with ...&quot;) or nothing.</extracomment>
        <translation>Todo nombre%1 que este archivo puede formar dentro de estos límites es uno de sus propios nombres.</translation>
    </message>
    <message>
        <source>Out of memory after %1 names.</source>
        <extracomment>%1 is a count of names.</extracomment>
        <translation>Memoria agotada tras %1 nombres.</translation>
    </message>
    <message>
        <source>,</source>
        <comment>thousands</comment>
        <extracomment>Between groups of three digits in counts of names, as in 12,345.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>2 syllables</source>
        <translation>2 sílabas</translation>
    </message>
    <message>
        <source>2 to %1 syllables</source>
        <extracomment>%1 is the slider&apos;s value, 3 to 10.</extracomment>
        <translation>2 a %1 sílabas</translation>
    </message>
    <message>
        <source>%1 can make %2 %3 of %4</source>
        <extracomment>%1 is the name file, %2 a count, %3 &quot;name&quot; or &quot;names&quot;, %4 &quot;2 to 5 syllables&quot; or &quot;2 syllables&quot;.</extracomment>
        <translation>%1 puede formar %2 %3 de %4</translation>
    </message>
    <message>
        <source>%1 can make more names of %2 than can be counted</source>
        <extracomment>%1 is the name files, &quot;elves.gen + dwarves.gen&quot;, %2 &quot;2 to 5 syllables&quot; or &quot;2 syllables&quot;.</extracomment>
        <translation>%1 puede formar más nombres de %2 de los que se pueden contar</translation>
    </message>
</context>
<context>
    <name>NameFileLoad</name>
    <message>
        <source>%1 %2 of %3 syllables</source>
        <extracomment>%1 is a count, %2 &quot;name&quot; or &quot;names&quot;, %3 a number of syllables.</extracomment>
        <translation>%1 %2 de %3 sílabas</translation>
    </message>
    <message>
        <source>name</source>
        <comment>one of them</comment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>names</source>
        <comment>many</comment>
        <translation>nombres</translation>
    </message>
    <message>
        <source>no names of 2 to %1 syllables</source>
        <extracomment>%1 is the most syllables a name can have.</extracomment>
        <translation>ningún nombre de 2 a %1 sílabas</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between counts</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Before the last of the counts.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source>No name can be made from this file at any slider value.
It holds %1; each length needs at least %2.</source>
        <extracomment>%1 lists what the file holds (&quot;3 names of 2 syllables and ...&quot;), %2 is how many names each length needs.</extracomment>
        <translation>Con este archivo no se puede formar ningún nombre en ninguna posición del control.
Contiene %1; cada longitud necesita al menos %2.</translation>
    </message>
    <message>
        <source>%1 is saved as UTF-16 text, from which no names can be read.
Save it as UTF-8 and open it again.</source>
        <extracomment>%1 is the name file&apos;s name. UTF-16 and UTF-8 are the names of the encodings, as a text editor&apos;s &quot;Save as&quot; offers them.</extracomment>
        <translation>%1 está guardado como texto UTF-16, del que no se puede leer ningún nombre.
Guárdelo como UTF-8 y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>Letters outside A to Z end a name, as in “%1”.
Turn on International Letters in the window menu to read them.</source>
        <extracomment>%1 is the first name of the file with such letters, as read. &quot;International Letters&quot; is the window menu&apos;s setting.</extracomment>
        <translation>Las letras fuera de la A a la Z terminan un nombre, como en «%1».
Active Letras internacionales en el menú de la ventana para leerlas.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 cut %1 of this file&apos;s names short.</source>
        <extracomment>%1 is a count of names (words) of the file.</extracomment>
        <translation>Bytes que no son UTF-8 acortaron %1 de los nombres de este archivo.</translation>
    </message>
    <message>
        <source>Letters outside A to Z end a name, as in “%1”.</source>
        <extracomment>%1 is the first name of the file with such letters, as read (a build that cannot read them).</extracomment>
        <translation>Las letras fuera de la A a la Z terminan un nombre, como en «%1».</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds no {name}.
Each line of a titles file holds one title, with {name} where the name goes.</source>
        <extracomment>%1 is a line number, %2 the titles file. {name} stays as it is: it is what the file must hold.</extracomment>
        <translation>La línea %1 de %2 no contiene {name}.
Cada línea de un archivo de títulos contiene un título, con {name} donde va el nombre.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds {name} more than once.</source>
        <translation>La línea %1 de %2 contiene {name} más de una vez.</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds a NUL byte.</source>
        <translation>La línea %1 de %2 contiene un byte NUL.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes.</source>
        <extracomment>%3 is the most bytes a title may have, 200.</extracomment>
        <translation>La línea %1 de %2 tiene más de %3 bytes.</translation>
    </message>
    <message>
        <source>%2 holds more than %3 titles (line %1).</source>
        <extracomment>%3 is the most titles a file may hold, 1000.</extracomment>
        <translation>%2 contiene más de %3 títulos (línea %1).</translation>
    </message>
    <message>
        <source>%1 holds no titles.
Each line of a titles file holds one title, with {name} where the name goes.</source>
        <translation>%1 no contiene títulos.
Cada línea de un archivo de títulos contiene un título, con {name} donde va el nombre.</translation>
    </message>
</context>
<context>
    <name>NameListDialog</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 Name List</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>%1 – Lista de nombres</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <extracomment>Before the field with how many names Generate makes.</extracomment>
        <translation>Ca&amp;ntidad:</translation>
    </message>
    <message>
        <source>Names to generate</source>
        <translation>Nombres que generar</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>Makes as many names as the count says.</extracomment>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>No &amp;Repeats</source>
        <extracomment>A setting: never a name already in the list.</extracomment>
        <translation>Sin &amp;repeticiones</translation>
    </message>
    <message>
        <source>New &amp;Names Only</source>
        <translation>Solo nombres nue&amp;vos</translation>
    </message>
    <message>
        <source>Generated names</source>
        <translation>Nombres generados</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the selected names.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>G&amp;uardar como...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <extracomment>Empties the list.</extracomment>
        <translation>Vaci&amp;ar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the name list window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Favourites Only</source>
        <translation>Solo &amp;favoritos</translation>
    </message>
    <message>
        <source>Show only the names marked as favourites (Alt+F); Space marks the selected names</source>
        <translation>Mostrar solo los nombres marcados como favoritos (Alt+F); Espacio marca los nombres seleccionados</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>Context menu: marks the selected names as favourites, or unmarks them.</extracomment>
        <translation>&amp;Favorito</translation>
    </message>
    <message>
        <source>Keep the &amp;Start</source>
        <translation>Conservar el &amp;principio</translation>
    </message>
    <message>
        <source>Keep the &amp;End</source>
        <translation>Conservar el fi&amp;nal</translation>
    </message>
    <message>
        <source>Generate this many names</source>
        <translation>Generar esta cantidad de nombres</translation>
    </message>
    <message>
        <source>Delete the selected names</source>
        <translation>Eliminar los nombres seleccionados</translation>
    </message>
    <message>
        <source>Undo the last delete or clear</source>
        <translation>Deshacer la última eliminación o vaciado</translation>
    </message>
    <message>
        <source>How many names Generate makes (%1 generates)</source>
        <extracomment>%1 is the key that generates from the count field, Ctrl+Return.</extracomment>
        <translation>Cuántos nombres forma «Generar» (%1 los genera)</translation>
    </message>
    <message>
        <source>The last session could not be read (%1).</source>
        <extracomment>%1 says what was wrong with the session file.</extracomment>
        <translation>No se pudo leer la última sesión (%1).</translation>
    </message>
    <message>
        <source>Save the Name List</source>
        <translation>Guardar la lista de nombres</translation>
    </message>
    <message>
        <source>Could not save the name list to
%1

%2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar la lista de nombres en
%1

%2</translation>
    </message>
    <message>
        <source>1 name</source>
        <extracomment>In the status line, for a list of one name.</extracomment>
        <translation>1 nombre</translation>
    </message>
    <message>
        <source>%1 names</source>
        <extracomment>In the status line; %1 is a count other than one.</extracomment>
        <translation>%1 nombres</translation>
    </message>
    <message>
        <source>1 favourite</source>
        <extracomment>In the status line, for one favourite.</extracomment>
        <translation>1 favorito</translation>
    </message>
    <message>
        <source>%1 favourites</source>
        <extracomment>In the status line; %1 is a count other than one.</extracomment>
        <translation>%1 favoritos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is a count of favourites, %2 of the names in the list.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>the list could not be kept for the next run</source>
        <translation>no se pudo guardar la lista para la próxima vez</translation>
    </message>
    <message>
        <source>Never show a name already in the list (%1)</source>
        <extracomment>%1 is the key that turns it on or off, Ctrl+R.</extracomment>
        <translation>No mostrar nunca un nombre que ya esté en la lista (%1)</translation>
    </message>
    <message>
        <source>Never show one of the file&apos;s own names (%1)</source>
        <extracomment>%1 is the key that turns it on or off, Ctrl+N.</extracomment>
        <translation>No mostrar nunca uno de los nombres del propio archivo (%1)</translation>
    </message>
    <message>
        <source>&amp;More</source>
        <extracomment>Opens the list&apos;s menu: favourite, more like this, delete, undo.</extracomment>
        <translation>&amp;Más</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <extracomment>Before the list of files whose names the list shows.</extracomment>
        <translation>Arc&amp;hivo:</translation>
    </message>
    <message>
        <source>Show the names of</source>
        <translation>Mostrar los nombres de</translation>
    </message>
    <message>
        <source>1 entry</source>
        <extracomment>Of the last session&apos;s names, those that could not be read.</extracomment>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>%1 of the last session could not be read (%2) and were set aside.</source>
        <extracomment>%1 is &quot;1 entry&quot; or &quot;3 entries&quot;, %2 says what was wrong.</extracomment>
        <translation>%1 de la última sesión no se pudieron leer (%2) y se apartaron.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <extracomment>After the note on the damaged session; %1 is where the file was kept as it was.</extracomment>
        <translation>El archivo se guardó como %1.</translation>
    </message>
    <message>
        <source>Show the names of one file only</source>
        <translation>Mostrar solo los nombres de un archivo</translation>
    </message>
    <message>
        <source>Remove the names in view that are not favourites</source>
        <translation>Quitar los nombres a la vista que no son favoritos</translation>
    </message>
    <message>
        <source>The list&apos;s menu</source>
        <translation>El menú de la lista</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The file filter&apos;s first choice: names of every file.</extracomment>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The last session was damaged (%1), but every name in it was kept.</source>
        <extracomment>%1 says what was wrong with the session file.</extracomment>
        <translation>La última sesión estaba dañada (%1), pero se conservaron todos sus nombres.</translation>
    </message>
    <message>
        <source>Famil&amp;y Names...</source>
        <extracomment>Chooses a file of family names, one of which follows every name.</extracomment>
        <translation>&amp;Apellidos...</translation>
    </message>
    <message>
        <source>&amp;Titles...</source>
        <extracomment>Chooses a file of titles, such as &quot;{name} the Bold&quot;, one a line.</extracomment>
        <translation>&amp;Títulos...</translation>
    </message>
    <message>
        <source>No Family Names</source>
        <extracomment>In the list&apos;s menu: names without family names from now on.</extracomment>
        <translation>Sin apellidos</translation>
    </message>
    <message>
        <source>No Titles</source>
        <extracomment>In the list&apos;s menu: names without titles from now on.</extracomment>
        <translation>Sin títulos</translation>
    </message>
    <message>
        <source>Open a Family Name File</source>
        <translation>Abrir un archivo de apellidos</translation>
    </message>
    <message>
        <source>Open a Titles File</source>
        <translation>Abrir un archivo de títulos</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Beside the Family Names and Titles buttons when no file is chosen.</extracomment>
        <translation>(ninguno)</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The name list&apos;s column of the files the names came from.</extracomment>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>NameSession</name>
    <message>
        <source>not a session of this program</source>
        <translation>no es una sesión de este programa</translation>
    </message>
    <message>
        <source>a name in it is damaged</source>
        <translation>un nombre en ella está dañado</translation>
    </message>
</context>
<context>
    <name>NameSetPicker</name>
    <message>
        <source>Name S&amp;et:</source>
        <extracomment>Before the drop-down list of the name sets that come with the program.</extracomment>
        <translation>Con&amp;junto de nombres:</translation>
    </message>
    <message>
        <source>Name sets</source>
        <translation>Conjuntos de nombres</translation>
    </message>
    <message>
        <source>Choose a name set...</source>
        <translation>Elegir un conjunto de nombres...</translation>
    </message>
    <message>
        <source>Other name files</source>
        <translation>Otros archivos de nombres</translation>
    </message>
    <message>
        <source>    %1 (%2)</source>
        <extracomment>A name set in the drop-down list: %1 its title, %2 how many different names it makes.</extracomment>
        <translation>    %1 (%2)</translation>
    </message>
    <message>
        <source>No Name Sets Installed</source>
        <translation>No hay conjuntos de nombres instalados</translation>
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
        <translation>INFORMACIÓN DE CONTACTO
     El autor agradece elogios, críticas, sugerencias, avisos de fallos y ofrecimientos de ayuda. Puede escribir por correo electrónico a %1 o ponerse en contacto con el autor por mensajería instantánea con el nombre de usuario TharvelGM. La página de Mirrowgate está en la web, en %2.

Léame actualizado por última vez: %3
</translation>
    </message>
    <message>
        <source>%1 Readme</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name, Mirrowgate Tharvel.</extracomment>
        <translation>%1 – Léame</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the readme.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Readme</source>
        <extracomment>The readme&apos;s text field, for screen readers.</extracomment>
        <translation>Léame</translation>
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

INFORMACIÓN GENERAL
     Tharvel es un generador aleatorio de nombres para directores de juego de cualquier juego de rol. Con él, decidir qué clase de nombres produce un generador de nombres es más fácil que nunca: usted elige los nombres de ejemplo y Tharvel forma nombres nuevos a su semejanza. A diferencia de muchos otros generadores de nombres, que sueltan largas ristras de letras que nadie podría pronunciar, Tharvel forma nombres que casi siempre se pueden pronunciar, y por tanto nombres que de verdad puede usar en sus campañas. Por fin los granjeros y taberneros de su mundo ya no tienen que quedarse sin nombre.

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
        <translation>CÓMO FUNCIONA THARVEL
     Tharvel lee nombres de archivos de entrada y, con un clic en un botón, genera a partir de ellos nombres aleatorios. Cada nombre nuevo se compone de sílabas de los nombres del archivo, tomadas según su posición en esos nombres, así que los nombres nuevos salen con el estilo de los del archivo: un archivo de nombres élficos da nombres que suenan élficos, y uno de nombres enanos, nombres enanos. Los archivos de entrada son simples archivos de texto llenos de nombres, de modo que puede cambiarlos o crear los suyos con facilidad.

</translation>
    </message>
    <message>
        <source>SYSTEM REQUIREMENTS
     Tharvel should run on almost any Linux desktop computer; this
build is made for Linux desktops with Qt 6. If Tharvel does not work
properly on your computer, please report the incompatibility by
e-mail (see the contact information below).

</source>
        <translation>REQUISITOS DEL SISTEMA
     Tharvel debería funcionar en casi cualquier ordenador de escritorio con Linux; esta versión está hecha para escritorios Linux con Qt 6. Si Tharvel no funciona bien en su ordenador, informe de la incompatibilidad por correo electrónico (vea la información de contacto más abajo).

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
        <translation>REQUISITOS DEL SISTEMA
     Tharvel debería funcionar en cualquier ordenador con Windows 10 de 64 bits (versión 1903 o posterior) o Windows 11; esta versión está hecha para Windows con Qt 6. Si Tharvel no funciona bien en su ordenador, informe de la incompatibilidad por correo electrónico (vea la información de contacto más abajo).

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
        <translation>INSTRUCCIONES DE USO DE THARVEL
     El uso de Tharvel se explica casi por sí solo. Para abrir un archivo de entrada, haga clic en «Cargar un archivo» y elija un archivo de nombres. Los archivos de nombres llevan la extensión «.gen»; también se admiten los archivos terminados en «.txt», para que sea más fácil crear archivos de nombres. Una vez abierto un archivo, cada clic en «Generar un nombre» genera un nombre nuevo a partir de él y lo muestra en lugar del anterior. También puede abrir un archivo de nombres arrastrándolo desde su gestor de archivos y soltándolo sobre la ventana principal.
     Con el control deslizante «Longitud máxima del nombre» puede limitar la longitud de los nombres. Muévalo a la izquierda para nombres más cortos o a la derecha para nombres más largos. Tenga en cuenta que mover el control a la izquierda puede hacer más lenta la generación y reducir el número de nombres distintos que el generador puede formar. Pruebe varios ajustes para dar con el que mejor le vaya a su campaña.
     Para copiar el nombre mostrado, pulse Ctrl+C en cualquier parte de la ventana principal; en los escritorios Linux, el nombre más reciente también se puede pegar con un clic central. Ctrl+L abre la lista de nombres, que guarda los nombres generados, también los de ejecuciones anteriores, el más reciente arriba, y que crece a medida que sigue generando. Seleccione uno o varios nombres y pulse Ctrl+C o haga clic en «Copiar» para copiarlos, uno por línea, o haga doble clic en un nombre para copiar solo ese. «Copiar todo» copia la lista entera, «Guardar como...» la guarda como archivo de texto y «Vaciar» la vacía. «Copiar nombre» y «Lista de nombres» están también en el menú de la ventana: haga clic derecho en la ventana principal o pulse Mayús+F10.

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
        <translation>INFORMACIÓN DE COPYRIGHT
     Mirrowgate Tharvel es Copyright (C) 2026 Mirrowgate. Es software libre bajo la licencia MIT: puede usarlo, copiarlo, cambiarlo y pasarlo a otros, también a sus jugadores y a otros directores de juego, siempre que el aviso de copyright y la licencia lo acompañen. Los archivos de nombres propios que lo acompañan son de dominio público (CC0-1.0): use sus nombres donde quiera. Los conjuntos de nombres reales proceden del paquete faker (MIT); son ejemplos de un estilo, así que Tharvel solo da nombres nuevos hechos a partir de ellos.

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
        <translation>DESCARGO DE RESPONSABILIDAD
     Como los nombres que genera Tharvel son aleatorios y se basan únicamente en los archivos de nombres que usted aporta, el creador de Tharvel no se hace responsable de las palabras ofensivas que Tharvel o sus archivos de nombres generen. Tampoco se le puede hacer responsable de ningún daño causado por el uso de este programa.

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
        <translation>ERRORES O PROBLEMAS CONOCIDOS
     1.  No deberían usarse nombres de una sola sílaba en los archivos de entrada, porque el generador no tiene forma de variarlos. Tharvel pasa por alto esos nombres, pero aun así cuentan para el máximo de 400 nombres.
     2.  Tharvel no lee más de 400 nombres de un archivo; las palabras que siguen a la 400.ª no se leen en absoluto. Si su lista de nombres es más larga, repártala en varios archivos.
     3.  Sin «Letras internacionales», solo las letras de la A a la Z forman nombres, y un nombre se corta en su primer otro carácter: Mara-Lin da Mar y a, y un archivo de nombres de otros alfabetos no da ningún nombre, como dice Tharvel al cargar el archivo.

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
        <translation>INSTRUCCIONES PARA MODIFICAR O CREAR ARCHIVOS DE ENTRADA
     Para hacer un archivo de nombres propio, cree un archivo de texto con cualquier editor de texto plano y escriba en él nombres separados por espacios o saltos de línea. Guárdelo con la extensión «.gen» o «.txt» y ya se puede cargar. Los archivos de nombres existentes se cambian de la misma manera. Puede guardar distintas clases de nombres en archivos separados: por ejemplo, nombres masculinos y femeninos, nombres de enanos y de elfos, o los nombres de cada región de su campaña.
     Un archivo de nombres puede tener como mucho 400 nombres, y un nombre como mucho 20 letras. Los nombres o letras que pasen de estos límites se pasan por alto. Los nombres se forman con las letras de la A a la Z. Active «Letras internacionales» en el menú de la ventana para nombres con acentos o de otros alfabetos, como el griego o el cirílico, y para guiones y apóstrofos entre letras, como en Mara-Lin o D&apos;arveth; el archivo se lee entonces como texto UTF-8. La sección siguiente explica más sobre estos límites.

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
        <translation>LA LISTA DE NOMBRES
     La lista de nombres (Ctrl+L) es un banco de trabajo para los nombres que conserva. Escriba una cantidad de 1 a 100 y haga clic en «Generar» (Ctrl+G, o Ctrl+Intro en la cantidad) para añadir esa cantidad de nombres de una vez, con el archivo y el control deslizante de la ventana principal. «Sin repeticiones» (Ctrl+R) nunca muestra un nombre que ya esté en la lista, y «Solo nombres nuevos» (Ctrl+N) nunca muestra uno de los nombres del propio archivo; ambos valen también para la ventana principal y están en su menú de ventana. Cuando el archivo no tiene otro nombre que dar, Tharvel dice cuántos nombres puede formar.
     Espacio marca como favoritos los nombres seleccionados, y «Solo favoritos» muestra solo esos. Cada nombre indica el archivo del que viene, y «Archivo» muestra solo los nombres de un archivo. Supr elimina los nombres seleccionados, y «Vaciar» quita todos los nombres a la vista que no son favoritos; Ctrl+Z devuelve lo que Supr o «Vaciar» quitaron. Intro copia el nombre del cursor. Ctrl+M forma más nombres que conservan la primera sílaba de ese nombre, del archivo del que viene, y Ctrl+Mayús+M más nombres que conservan la última. Estas órdenes están también en el menú propio de la lista: pulse Mayús+F10 o la tecla Menú, haga clic con el botón derecho en un nombre o haga clic en «Más». La línea de abajo dice cuántos nombres tiene la lista y cuántos nombres distintos puede formar el archivo con el ajuste del control deslizante. F1 abre este léame.
     La lista se escribe en session.json, en su carpeta de datos (~/.local/share/tharvel/ en la mayoría de los escritorios), después de cada cambio, así que no se pierde nada cuando Tharvel se cierra o se detiene. Guarda los 10.000 nombres más recientes y todos los favoritos. «Archivos recientes» y «Conjuntos de nombres», en el menú de la ventana, cargan un archivo ya usado o uno de los archivos de nombres que vienen con Tharvel.
     «Apellidos…» elige un archivo de apellidos: cada nombre es entonces un nombre de pila y un apellido, ambos hasta la longitud del control deslizante. «Títulos…» elige un archivo de texto de títulos, uno por línea, cada uno con {name} donde va el nombre («{name} el Audaz», «Dama {name}»); una línea sin {name} se rechaza. «Sin apellidos» y «Sin títulos», en el menú de la lista, los dejan de lado. «Sin repeticiones» vale para el nombre entero.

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
        <translation>EL FUTURO DE LA GENERACIÓN ALEATORIA DE NOMBRES DE FANTASÍA
     El futuro de la generación aleatoria de nombres de fantasía depende del sector de los juegos de rol de lápiz y papel, y el futuro del propio Tharvel, del apoyo y el interés de sus usuarios. Si le ha gustado Tharvel, dígalo y envíe sus comentarios. Que haya versiones nuevas depende únicamente de la demanda. Una versión nueva de Tharvel traería estos cambios:

     1.  Mejores métodos de generación de nombres.
     2.  Combinaciones de este generador de nombres con juegos y generadores de personajes.
     3.  Nombres aleatorios de una sílaba.
     4.  Una generación de nombres más eficiente.

Si tiene más ideas para mejorar Tharvel, envíelas (vea la información de contacto más abajo).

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
        <translation>LA LISTA DE NOMBRES
     La lista de nombres (Ctrl+L) es un banco de trabajo para los nombres que conserva. Escriba una cantidad de 1 a 100 y haga clic en «Generar» (Ctrl+G, o Ctrl+Intro en la cantidad) para añadir esa cantidad de nombres de una vez, con el archivo y el control deslizante de la ventana principal. «Sin repeticiones» (Ctrl+R) nunca muestra un nombre que ya esté en la lista, y «Solo nombres nuevos» (Ctrl+N) nunca muestra uno de los nombres del propio archivo; ambos valen también para la ventana principal y están en su menú de ventana. Cuando el archivo no tiene otro nombre que dar, Tharvel dice cuántos nombres puede formar.
     Espacio marca como favoritos los nombres seleccionados, y «Solo favoritos» muestra solo esos. Cada nombre indica el archivo del que viene, y «Archivo» muestra solo los nombres de un archivo. Supr elimina los nombres seleccionados, y «Vaciar» quita todos los nombres a la vista que no son favoritos; Ctrl+Z devuelve lo que Supr o «Vaciar» quitaron. Intro copia el nombre del cursor. Ctrl+M forma más nombres que conservan la primera sílaba de ese nombre, del archivo del que viene, y Ctrl+Mayús+M más nombres que conservan la última. Estas órdenes están también en el menú propio de la lista: pulse Mayús+F10 o la tecla Menú, haga clic con el botón derecho en un nombre o haga clic en «Más». La línea de abajo dice cuántos nombres tiene la lista y cuántos nombres distintos puede formar el archivo con el ajuste del control deslizante. F1 abre este léame.
     La lista se escribe en session.json, en su carpeta de datos (AppData\Roaming\tharvel en su carpeta de usuario), después de cada cambio, así que no se pierde nada cuando Tharvel se cierra o se detiene. Guarda los 10.000 nombres más recientes y todos los favoritos. «Archivos recientes» y «Conjuntos de nombres», en el menú de la ventana, cargan un archivo ya usado o uno de los archivos de nombres que vienen con Tharvel.
     «Apellidos…» elige un archivo de apellidos: cada nombre es entonces un nombre de pila y un apellido, ambos hasta la longitud del control deslizante. «Títulos…» elige un archivo de texto de títulos, uno por línea, cada uno con {name} donde va el nombre («{name} el Audaz», «Dama {name}»); una línea sin {name} se rechaza. «Sin apellidos» y «Sin títulos», en el menú de la lista, los dejan de lado. «Sin repeticiones» vale para el nombre entero.

</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Restore</source>
        <extracomment>The window menu, as in a title bar&apos;s: restores a minimized window.</extracomment>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Workbench</name>
    <message>
        <source>; only its first %1 names are used</source>
        <extracomment>Follows &quot;elves.gen can make 1,234 names of 2 to 3 syllables&quot;; %1 is how many names of a file are read, 400.</extracomment>
        <translation>; solo se usan sus primeros %1 nombres</translation>
    </message>
    <message>
        <source>No Repea&amp;ts</source>
        <translation>Sin repe&amp;ticiones</translation>
    </message>
    <message>
        <source>New Names &amp;Only</source>
        <translation>Solo nombres nue&amp;vos</translation>
    </message>
    <message>
        <source>No name files loaded</source>
        <translation>Ningún archivo de nombres cargado</translation>
    </message>
</context>
</TS>
