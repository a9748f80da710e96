<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppInfo</name>
    <message>
        <source>Vezizivu is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vezizivu ist freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Sie wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvane</source>
        <translation>Copyright © 2026 Corvane</translation>
    </message>
</context>
<context>
    <name>ColourText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>CompoundFile</name>
    <message>
        <source>The file is not a readable .xls workbook (%1).</source>
        <translation>Die Datei ist keine lesbare .xls-Arbeitsmappe (%1).</translation>
    </message>
    <message>
        <source>it is not a compound file</source>
        <translation>sie ist keine Verbunddatei</translation>
    </message>
    <message>
        <source>unknown sector size</source>
        <translation>unbekannte Sektorgröße</translation>
    </message>
    <message>
        <source>unknown mini sector size</source>
        <translation>unbekannte Mini-Sektorgröße</translation>
    </message>
    <message>
        <source>its allocation table is larger than the file</source>
        <translation>ihre Belegungstabelle ist größer als die Datei</translation>
    </message>
    <message>
        <source>its allocation chain loops</source>
        <translation>ihre Belegungskette bildet eine Schleife</translation>
    </message>
    <message>
        <source>it has no directory</source>
        <translation>sie hat kein Verzeichnis</translation>
    </message>
    <message>
        <source>a stream is larger than the file</source>
        <translation>ein Datenstrom ist größer als die Datei</translation>
    </message>
    <message>
        <source>its mini stream is larger than the file</source>
        <translation>ihr Mini-Datenstrom ist größer als die Datei</translation>
    </message>
    <message>
        <source>a stream leaves its mini stream</source>
        <translation>ein Datenstrom reicht über seinen Mini-Datenstrom hinaus</translation>
    </message>
    <message>
        <source>a stream leaves its mini allocation table</source>
        <translation>ein Datenstrom reicht über seine Mini-Belegungstabelle hinaus</translation>
    </message>
    <message>
        <source>a sector lies outside the file</source>
        <translation>ein Sektor liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>a chain of sectors loops</source>
        <translation>eine Sektorkette bildet eine Schleife</translation>
    </message>
    <message>
        <source>a chain of sectors leaves the allocation table</source>
        <translation>eine Sektorkette reicht über die Belegungstabelle hinaus</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Not enough space to unpack &quot;%1&quot; (%2 bytes) into &quot;%3&quot;.</source>
        <translation>Nicht genug Platz, um „%1“ (%2 Bytes) nach „%3“ zu entpacken.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is larger than the %2 allowed.</source>
        <translation>Der Bestandteil „%1“ ist größer als die erlaubten %2.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is missing.</source>
        <translation>Der Bestandteil „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot;: the file is missing.</source>
        <translation>„%1“ konnte nicht hinzugefügt werden: Die Datei fehlt.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>Could not write in &quot;%1&quot;: %2</source>
        <translation>In „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht nach „%2“ kopiert werden.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>with a date outside the years 1 to 9999</source>
        <translation>mit einem Datum außerhalb der Jahre 1 bis 9999</translation>
    </message>
</context>
<context>
    <name>CurlEasy</name>
    <message>
        <source>The network library could not be started.</source>
        <translation>Die Netzwerkbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The network library refused a setting.</source>
        <translation>Die Netzwerkbibliothek hat eine Einstellung abgelehnt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Could not replace &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>it reads the table &quot;%1&quot;</source>
        <translation>sie liest die Tabelle „%1“</translation>
    </message>
    <message>
        <source>it calls the function &quot;%1&quot;</source>
        <translation>sie ruft die Funktion „%1“ auf</translation>
    </message>
    <message>
        <source>it attaches or detaches a database</source>
        <translation>sie bindet eine Datenbank ein oder löst sie</translation>
    </message>
    <message>
        <source>it changes or reads a setting of the engine</source>
        <translation>sie ändert oder liest eine Einstellung der Datenbank</translation>
    </message>
    <message>
        <source>it changes the table &quot;%1&quot;</source>
        <translation>sie ändert die Tabelle „%1“</translation>
    </message>
    <message>
        <source>it is not a plain search of the events</source>
        <translation>sie ist keine einfache Suche in den Ereignissen</translation>
    </message>
    <message>
        <source>it holds more than one statement</source>
        <translation>sie enthält mehr als eine Anweisung</translation>
    </message>
    <message>
        <source>The query was stopped: it needs more work than a query from a file may take.</source>
        <translation>Die Abfrage wurde angehalten: Sie braucht mehr Arbeit, als eine Abfrage aus einer Datei brauchen darf.</translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>The custom %1 &quot;%2&quot; is not a plain (ASCII) character; choose another.</source>
        <translation>Das eigene %1 „%2“ ist kein einfaches (ASCII-)Zeichen; wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>The source holds no rows.</source>
        <translation>Die Quelle enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>Line %1 holds a field of more than %2 MB; such a file cannot be imported.</source>
        <translation>Zeile %1 enthält ein Feld von mehr als %2 MB; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>Line %1 holds more than %2 fields; such a file cannot be imported.</source>
        <translation>Zeile %1 enthält mehr als %2 Felder; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>The file is not a delimited text file (it holds binary data).</source>
        <translation>Die Datei ist keine Textdatei mit Trennzeichen (sie enthält Binärdaten).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB; split it and import the parts.</source>
        <translation>Die Datei „%1“ ist größer als %2 MB; teilen Sie sie auf und importieren Sie die Teile.</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Bay Width</source>
        <translation>Spurbreite</translation>
    </message>
    <message>
        <source>Approximately to scale.</source>
        <translation>Ungefähr maßstabsgetreu.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Bay Offset</source>
        <translation>Spurversatz</translation>
    </message>
    <message>
        <source>Percentage offset to LHS of bay axis.
Useful for vertical timelines.</source>
        <translation>Prozentualer Versatz zur linken Seite der Spurachse.
Nützlich für senkrechte Zeitleisten.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Event Snap</source>
        <translation>Einrasten der Ereignisse</translation>
    </message>
    <message>
        <source>Snap distance around bays when dragging.</source>
        <translation>Einrastabstand um die Spuren beim Ziehen.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>EditItemForm</name>
    <message>
        <source>An event cannot be its own parent or the parent of an event above it.</source>
        <translation>Ein Ereignis kann weder sein eigenes übergeordnetes Ereignis noch das eines darüberliegenden Ereignisses sein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Could not read the picture &quot;%1&quot;: it is not a file.</source>
        <translation>Das Bild „%1“ konnte nicht gelesen werden: Es ist keine Datei.</translation>
    </message>
    <message>
        <source>Could not read the picture &quot;%1&quot;.</source>
        <translation>Das Bild „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: pictures of up to %2 MB are taken.</source>
        <translation>Das Bild „%1“ ist zu groß: Bilder bis %2 MB werden angenommen.</translation>
    </message>
</context>
<context>
    <name>EraSettings</name>
    <message>
        <source>An era needs a name.</source>
        <translation>Eine Epoche braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name of an era is one line.</source>
        <translation>Der Name einer Epoche besteht aus einer Zeile.</translation>
    </message>
    <message>
        <source>The name of an era is at most %1 characters long.</source>
        <translation>Der Name einer Epoche ist höchstens %1 Zeichen lang.</translation>
    </message>
    <message>
        <source>The era &quot;%1&quot; lies outside the times this timeline can hold.</source>
        <translation>Die Epoche „%1“ liegt außerhalb der Zeiten, die diese Zeitleiste fassen kann.</translation>
    </message>
    <message>
        <source>The end of the era &quot;%1&quot; must not be before its start.</source>
        <translation>Das Ende der Epoche „%1“ darf nicht vor ihrem Beginn liegen.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source> This timeline cannot be edited as it is password protected.<byte value="xd"/>
<byte value="xd"/>
Go to File | Properties to unlock if you have the password.</source>
        <translation> Diese Zeitleiste kann nicht bearbeitet werden, da sie mit einem Passwort geschützt ist.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie das Passwort kennen, heben Sie den Schutz unter Datei | Eigenschaften auf.</translation>
    </message>
    <message>
        <source>There has been a problem.<byte value="xd"/>
<byte value="xd"/>
The exact error was : [%1]<byte value="xd"/>
<byte value="xd"/>
Please take a screen shot by pressing the Print Screen button on your keyboard, press ctrl+V to paste it into an email and send it to %2 together with the task you were attempting when the error occurred.<byte value="xd"/>
<byte value="xd"/>
Please accept our apologies. Corvane is stringently tested and widely used however, as with any software problems occur from time to time with various situations / system setups. We will look into it immediately and respond within 24hrs.</source>
        <translation>Es ist ein Problem aufgetreten.<byte value="xd"/>
<byte value="xd"/>
Der genaue Fehler war: [%1]<byte value="xd"/>
<byte value="xd"/>
Bitte machen Sie ein Bildschirmfoto mit der Taste „Druck“ auf Ihrer Tastatur, fügen Sie es mit Strg+V in eine E-Mail ein und senden Sie diese an %2, zusammen mit der Aufgabe, an der Sie gerade gearbeitet haben, als der Fehler auftrat.<byte value="xd"/>
<byte value="xd"/>
Bitte entschuldigen Sie. Corvane wird gründlich getestet und vielfach eingesetzt, doch wie bei jeder Software treten bei bestimmten Situationen oder Systemeinrichtungen gelegentlich Probleme auf. Wir kümmern uns sofort darum und antworten innerhalb von 24 Stunden.</translation>
    </message>
</context>
<context>
    <name>EventDuplicate</name>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>sub-steps</source>
        <translation>Teilschritte</translation>
    </message>
    <message>
        <source>The number of copies must be from 1 to %1.</source>
        <translation>Die Anzahl der Kopien muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The step between copies must be from 1 to %1.</source>
        <translation>Der Abstand zwischen den Kopien muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Calendar Dates repeat by days, weeks, months or years.</source>
        <translation>Kalenderdaten wiederholen sich nach Tagen, Wochen, Monaten oder Jahren.</translation>
    </message>
    <message>
        <source>This timeline repeats by minor or major units (%1 or %2).</source>
        <translation>Diese Zeitleiste wiederholt nach kleinen oder großen Einheiten (%1 oder %2).</translation>
    </message>
    <message>
        <source>There is no event with ID %1.</source>
        <translation>Es gibt kein Ereignis mit der ID %1.</translation>
    </message>
    <message>
        <source>The event has no start, so it cannot be repeated in time.</source>
        <translation>Das Ereignis hat keinen Beginn und kann daher nicht zeitlich wiederholt werden.</translation>
    </message>
    <message>
        <source>Duplicate Event</source>
        <translation>Ereignis duplizieren</translation>
    </message>
    <message>
        <source>dates from 1 January 1900 to 31 December 9999</source>
        <translation>Daten vom 1. Januar 1900 bis 31. Dezember 9999</translation>
    </message>
    <message>
        <source>values from -%1 to %1</source>
        <translation>Werte von -%1 bis %1</translation>
    </message>
    <message>
        <source>%1 of the %2 copies was made: the next would fall outside the %3 this timeline holds.</source>
        <translation>%1 der %2 Kopien wurde angelegt: Die nächste läge außerhalb der %3, die diese Zeitleiste fasst.</translation>
    </message>
    <message>
        <source>%1 of the %2 copies were made: the next would fall outside the %3 this timeline holds.</source>
        <translation>%1 der %2 Kopien wurden angelegt: Die nächste läge außerhalb der %3, die diese Zeitleiste fasst.</translation>
    </message>
</context>
<context>
    <name>EventShifter</name>
    <message>
        <source>year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>step(s)</source>
        <translation>Schritt(e)</translation>
    </message>
    <message>
        <source>kilometre(s)</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>metre(s)</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>centimetre(s)</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Shift Events</source>
        <translation>Ereignisse verschieben</translation>
    </message>
    <message>
        <source>Operation cannot be done - out of range (the mode you are in doesn`t go further back than 1900).</source>
        <translation>Der Vorgang ist nicht möglich – außerhalb des Bereichs (der aktuelle Modus reicht nicht weiter zurück als 1900).</translation>
    </message>
    <message>
        <source>Event `%1` cannot be moved - out of range (the mode you are in doesn`t go further back than 1900).</source>
        <translation>Das Ereignis „%1“ kann nicht verschoben werden – außerhalb des Bereichs (der aktuelle Modus reicht nicht weiter zurück als 1900).</translation>
    </message>
    <message>
        <source>Other events also could not be moved. No more message boxes regarding this will be shown though (to save irritation).</source>
        <translation>Auch andere Ereignisse konnten nicht verschoben werden. Dazu erscheinen jedoch keine weiteren Meldungen (um Sie nicht zu stören).</translation>
    </message>
    <message>
        <source>A minor error has occurred (code 5340009).</source>
        <translation>Ein kleiner Fehler ist aufgetreten (Code 5340009).</translation>
    </message>
    <message>
        <source>%1 event(s) moved.</source>
        <translation>%1 Ereignis(se) verschoben.</translation>
    </message>
    <message>
        <source>Restore Events</source>
        <translation>Ereignisse wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV für Tabellenkalkulationen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Timeline program</source>
        <translation>Programm Timeline</translation>
    </message>
    <message>
        <source>Files of the Timeline program</source>
        <translation>Dateien des Programms Timeline</translation>
    </message>
    <message>
        <source>TimelineJS files</source>
        <translation>TimelineJS-Dateien</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
    <message>
        <source>calendar dates or years and months</source>
        <translation>Kalenderdaten oder Jahre und Monate</translation>
    </message>
    <message>
        <source>calendar dates</source>
        <translation>Kalenderdaten</translation>
    </message>
    <message>
        <source>%1 (%2) hold %3; this timeline measures time in %4. Export it as CSV (.csv) instead.</source>
        <translation>%1 (%2) enthalten %3; diese Zeitleiste verwendet „%4“. Exportieren Sie sie stattdessen als CSV (.csv).</translation>
    </message>
    <message>
        <source>Unknown export format.</source>
        <translation>Unbekanntes Exportformat.</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>1 event %1 was left out.</source>
        <translation>1 Ereignis %1 wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 events %2 were left out.</source>
        <translation>%1 Ereignisse %2 wurden ausgelassen.</translation>
    </message>
    <message>
        <source>1 event exported.</source>
        <translation>1 Ereignis exportiert.</translation>
    </message>
    <message>
        <source>%1 events exported.</source>
        <translation>%1 Ereignisse exportiert.</translation>
    </message>
</context>
<context>
    <name>FontText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>GroupLookup</name>
    <message>
        <source>This timeline is protected, so changes cannot be made. See File | Properties.</source>
        <translation>Diese Zeitleiste ist geschützt, daher sind keine Änderungen möglich. Siehe Datei | Eigenschaften.</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>A group needs a name.</source>
        <translation>Eine Gruppe braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is no group with ID %1.</source>
        <translation>Es gibt keine Gruppe mit der ID %1.</translation>
    </message>
    <message>
        <source>The bar width must be 0 (thin), 1 (medium) or 2 (thick).</source>
        <translation>Die Balkenbreite muss 0 (schmal), 1 (mittel) oder 2 (breit) sein.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: give #RRGGBB with six hexadecimal digits.</source>
        <translation>„%1“ ist keine Farbe: Geben Sie #RRGGBB mit sechs Hexadezimalziffern an.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Das Bild „%1“ ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>„%1“ ist keine Bilddatei.</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>without a start date</source>
        <translation>ohne Anfangsdatum</translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>The calendar file: %1</source>
        <translation>Die Kalenderdatei: %1</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; (its start is no date)</source>
        <translation>Ereignis „%1“ (sein Beginn ist kein Datum)</translation>
    </message>
    <message>
        <source>The calendar file cannot be read (out of memory).</source>
        <translation>Die Kalenderdatei kann nicht gelesen werden (kein Speicher mehr frei).</translation>
    </message>
    <message>
        <source>Line %1 of the calendar file is longer than %2 MB; such a file cannot be imported.</source>
        <translation>Zeile %1 der Kalenderdatei ist länger als %2 MB; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file (it has no calendar).</source>
        <translation>Die Datei ist keine iCalendar-Datei (sie enthält keinen Kalender).</translation>
    </message>
    <message>
        <source>The calendar file: %1 more messages.</source>
        <translation>Die Kalenderdatei: %1 weitere Meldungen.</translation>
    </message>
</context>
<context>
    <name>IO</name>
    <message>
        <source>Error opening/creating key : %1</source>
        <translation>Fehler beim Öffnen/Anlegen des Schlüssels: %1</translation>
    </message>
</context>
<context>
    <name>ImportEngine</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Metatags:</source>
        <translation>Suchbegriffe:</translation>
    </message>
    <message>
        <source>Unique ID:</source>
        <translation>Eindeutige ID:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>%1 events added, %2 updated, %3 groups created</source>
        <translation>%1 Ereignisse hinzugefügt, %2 aktualisiert, %3 Gruppen angelegt</translation>
    </message>
    <message>
        <source>%1 texts were shortened to fit their fields.</source>
        <translation>%1 Texte wurden gekürzt, damit sie in ihre Felder passen.</translation>
    </message>
    <message>
        <source>%1 rows skipped: %2</source>
        <translation>%1 Zeilen übersprungen: %2</translation>
    </message>
    <message>
        <source>%1 recurring events were cut short (at most %2 occurrences each, %3 in all).</source>
        <translation>%1 wiederkehrende Ereignisse wurden gekürzt (höchstens %2 Vorkommen je Ereignis, %3 insgesamt).</translation>
    </message>
    <message>
        <source>%1 eras skipped: their times cannot be read or lie outside this timeline&apos;s range.</source>
        <translation>%1 Epochen übersprungen: Ihre Zeiten sind nicht lesbar oder liegen außerhalb des Bereichs dieser Zeitleiste.</translation>
    </message>
    <message>
        <source>Number too big (%1). Make sure no numbers are more than %2 digits long.<byte value="xd"/>
Alter the source file and try again.</source>
        <translation>Zahl zu groß (%1). Achten Sie darauf, dass keine Zahl mehr als %2 Stellen hat.<byte value="xd"/>
Ändern Sie die Quelldatei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>%1 lies outside what a %2 timeline holds</source>
        <translation>%1 liegt außerhalb dessen, was eine Zeitleiste mit „%2“ fasst</translation>
    </message>
    <message>
        <source>%1 is a date; this timeline measures %2</source>
        <translation>%1 ist ein Datum; diese Zeitleiste verwendet „%2“</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation>Zeile %1 „%2“ (%3)</translation>
    </message>
    <message>
        <source>Import (%1 events)</source>
        <translation>Import (%1 Ereignisse)</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB; such a file cannot be imported.</source>
        <translation>Die Datei „%1“ ist größer als %2 MB; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The events of &quot;%1&quot; are dated by the calendar; this timeline measures %2. Import them into a timeline of Calendar Dates or Years and Months.</source>
        <translation>Die Ereignisse von „%1“ sind nach dem Kalender datiert; diese Zeitleiste verwendet „%2“. Importieren Sie sie in eine Zeitleiste mit Kalenderdaten oder Jahren und Monaten.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>MainDataMod</name>
    <message>
        <source>%1/%2 events</source>
        <translation>%1/%2 Ereignisse</translation>
    </message>
    <message>
        <source>That record already exists.</source>
        <translation>Dieser Datensatz existiert bereits.</translation>
    </message>
</context>
<context>
    <name>MiscUtils</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>„%1“ konnte nicht in „%2“ umbenannt werden: %3</translation>
    </message>
</context>
<context>
    <name>NetshelfFeedback</name>
    <message>
        <source>Failed to send message, possible problem with internet connection.<byte value="xd"/>
<byte value="xd"/>
Please send to %1. Thank you.</source>
        <translation>Die Nachricht konnte nicht gesendet werden, möglicherweise gibt es ein Problem mit der Internetverbindung.<byte value="xd"/>
<byte value="xd"/>
Bitte senden Sie sie an %1. Vielen Dank.</translation>
    </message>
    <message>
        <source>Please enter some feedback. If you do not wish to just press Cancel.</source>
        <translation>Bitte geben Sie eine Rückmeldung ein. Wenn Sie das nicht möchten, klicken Sie einfach auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>No FTP host is configured.</source>
        <translation>Es ist kein FTP-Server eingerichtet.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>NetshelfPublish</name>
    <message>
        <source>Publishing to the web is not set up on this computer: &quot;quistor.ini&quot; gives no address of the Netshelf service (BaseAddress in section [Netshelf]).</source>
        <translation>Das Veröffentlichen im Web ist auf diesem Computer nicht eingerichtet: „quistor.ini“ nennt keine Adresse des Netshelf-Dienstes (BaseAddress im Abschnitt [Netshelf]).</translation>
    </message>
    <message>
        <source>Identifying timeline in Netshelf, registering as new if necessary...<byte value="xd"/>
</source>
        <translation>Zeitleiste wird in Netshelf gesucht und bei Bedarf neu angemeldet...<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Uploading views...<byte value="xd"/>
</source>
        <translation>Ansichten werden hochgeladen...<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>OfficeApps</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export To Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation>Nach Word exportieren</translation>
    </message>
    <message>
        <source>Report - All Events</source>
        <translation>Bericht – alle Ereignisse</translation>
    </message>
    <message>
        <source>Report - Events On Screen</source>
        <translation>Bericht – angezeigte Ereignisse</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>There is no timeline open.</source>
        <translation>Es ist keine Zeitleiste geöffnet.</translation>
    </message>
    <message>
        <source>Excel Workbook (*.xlsx)|*.xlsx</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Word Document (*.docx)|*.docx</source>
        <translation>Word-Dokument (*.docx)|*.docx</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;. No program on this computer opens %2 files.</source>
        <translation>Gespeichert als „%1“. Kein Programm auf diesem Computer öffnet %2-Dateien.</translation>
    </message>
</context>
<context>
    <name>PictureField</name>
    <message>
        <source>All pictures (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp|JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Image File (*.png)|*.png|Bitmaps (*.bmp)|*.bmp</source>
        <translation>Alle Bilder (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp|JPEG-Bilddatei (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG-Bilddatei (*.png)|*.png|Bitmaps (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg;)|*.jpg;|Bitmaps (*.bmp)|*.bmp|PNG Image File (*.png)|*.png|PDF Document (*.pdf)|*.pdf|SVG Drawing (*.svg)|*.svg</source>
        <translation>JPEG-Bilddatei (*.jpg;)|*.jpg;|Bitmaps (*.bmp)|*.bmp|PNG-Bilddatei (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf|SVG-Zeichnung (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>File extension not recognised: %1</source>
        <translation>Dateiendung nicht erkannt: %1</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Das Bild ist zu groß.</translation>
    </message>
</context>
<context>
    <name>PictureFolderImport</name>
    <message>
        <source>Pictures become events only in a timeline of Calendar Dates, where the date a photo was taken has a place. This timeline measures time in other units.</source>
        <translation>Bilder werden nur in einer Zeitleiste mit Kalenderdaten zu Ereignissen, denn nur dort hat das Aufnahmedatum eines Fotos einen Platz. Diese Zeitleiste misst die Zeit in anderen Einheiten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Import Pictures</source>
        <translation>Bilder importieren</translation>
    </message>
    <message>
        <source>Importing pictures...</source>
        <translation>Bilder werden importiert...</translation>
    </message>
    <message>
        <source>Importing pictures: %1 of %2</source>
        <translation>Bilder werden importiert: %1 von %2</translation>
    </message>
    <message>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>Der Ordner enthält keine JPEG- oder PNG-Bilder.</translation>
    </message>
    <message>
        <source>1 event added</source>
        <translation>1 Ereignis hinzugefügt</translation>
    </message>
    <message>
        <source>%1 events added</source>
        <translation>%1 Ereignisse hinzugefügt</translation>
    </message>
    <message>
        <source>; 1 file skipped (not a picture that could be read)</source>
        <translation>; 1 Datei übersprungen (kein lesbares Bild)</translation>
    </message>
    <message>
        <source>; %1 files skipped (not pictures that could be read)</source>
        <translation>; %1 Dateien übersprungen (keine lesbaren Bilder)</translation>
    </message>
    <message>
        <source>; the import was stopped before the end</source>
        <translation>; der Import wurde vor dem Ende angehalten</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>PrivateFolders</name>
    <message>
        <source>Could not create a private folder in &quot;%1&quot;.</source>
        <translation>In „%1“ konnte kein privater Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not the program&apos;s own.</source>
        <translation>Der Ordner „%1“ gehört nicht dem Programm.</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source>(description) &quot;%1&quot;</source>
        <translation>(Beschreibung) „%1“</translation>
    </message>
    <message>
        <source>date range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>group(s)</source>
        <translation>Gruppe(n)</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Suche: %1</translation>
    </message>
</context>
<context>
    <name>SmartExchange</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Timeline id = `%1`, timeline to be imported came from timeline of id `%2`.<byte value="xd"/>
<byte value="xd"/>
Operation abandoned.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
ID der Zeitleiste = „%1“, die zu importierende Zeitleiste stammt von der Zeitleiste mit der ID „%2“.<byte value="xd"/>
<byte value="xd"/>
Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t export groups. %1</source>
        <translation>Die Gruppen konnten nicht exportiert werden. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export events. %1</source>
        <translation>Die Ereignisse konnten nicht exportiert werden. %1</translation>
    </message>
    <message>
        <source>Import Back To Vezizivu</source>
        <translation>Zurück in Vezizivu importieren</translation>
    </message>
    <message>
        <source>Couldn&apos;t import groups. %1</source>
        <translation>Die Gruppen konnten nicht importiert werden. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import events (code 6653460). %1</source>
        <translation>Die Ereignisse konnten nicht importiert werden (Code 6653460). %1</translation>
    </message>
    <message>
        <source>Error exporting timeline. Code 6554428. <byte value="xd"/>
(%1)</source>
        <translation>Fehler beim Exportieren der Zeitleiste. Code 6554428. <byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Error importing timeline (code 4522660).<byte value="xd"/>
(%1)</source>
        <translation>Fehler beim Importieren der Zeitleiste (Code 4522660).<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Smart-export should be to a different folder than that of the current open timeline. <byte value="xd"/>
<byte value="xd"/>
Operation abandoned.</source>
        <translation>Der intelligente Export muss in einen anderen Ordner gehen als den der geöffneten Zeitleiste. <byte value="xd"/>
<byte value="xd"/>
Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>Blank ID or Source ID (code 2288998). Timelines must be identifiable to ensure valid smart-import. Only timelines that were smart-exported can be smart-imported back in.</source>
        <translation>Leere ID oder Quell-ID (Code 2288998). Zeitleisten müssen erkennbar sein, damit der intelligente Import gültig ist. Nur intelligent exportierte Zeitleisten können intelligent zurückimportiert werden.</translation>
    </message>
    <message>
        <source>That timeline did not come from the current open one. Only timelines that were `smart-exported` can be `smart-imported` back in.</source>
        <translation>Diese Zeitleiste stammt nicht von der geöffneten. Nur Zeitleisten, die „intelligent exportiert“ wurden, können „intelligent zurückimportiert“ werden.</translation>
    </message>
    <message>
        <source>Minor error (code 84894). %1</source>
        <translation>Kleiner Fehler (Code 84894). %1</translation>
    </message>
</context>
<context>
    <name>TActionRegistry</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new, empty timeline</source>
        <translation>Eine neue, leere Zeitleiste beginnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a timeline file</source>
        <translation>Eine Zeitleisten-Datei öffnen</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Open one of the timelines opened or saved last</source>
        <translation>Eine der zuletzt geöffneten oder gespeicherten Zeitleisten öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the timeline</source>
        <translation>Die Zeitleiste speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the timeline under a new name</source>
        <translation>Die Zeitleiste unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the timeline</source>
        <translation>Die Zeitleiste drucken</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Choose and set up the printer</source>
        <translation>Drucker auswählen und einrichten</translation>
    </message>
    <message>
        <source>Print Poster...</source>
        <translation>Poster drucken...</translation>
    </message>
    <message>
        <source>Print the whole timeline across several pages</source>
        <translation>Die ganze Zeitleiste über mehrere Seiten drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the timeline</source>
        <translation>Die Zeitleiste schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close Vezizivu</source>
        <translation>Vezizivu beenden</translation>
    </message>
    <message>
        <source>Vezizivu Units...</source>
        <translation>Vezizivu-Einheiten...</translation>
    </message>
    <message>
        <source>Choose the units this timeline measures time in</source>
        <translation>Die Einheiten wählen, in denen diese Zeitleiste die Zeit misst</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Kalenderdaten</translation>
    </message>
    <message>
        <source>Dates of the calendar</source>
        <translation>Daten des Kalenders</translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation>Jahre und Monate</translation>
    </message>
    <message>
        <source>Years and months, BC and AD</source>
        <translation>Jahre und Monate, v. Chr. und n. Chr.</translation>
    </message>
    <message>
        <source>Years and Weeks (legacy)</source>
        <translation>Jahre und Wochen (veraltet)</translation>
    </message>
    <message>
        <source>Years and weeks (kept for older timelines)</source>
        <translation>Jahre und Wochen (für ältere Zeitleisten)</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Tage und Stunden</translation>
    </message>
    <message>
        <source>Days and hours</source>
        <translation>Tage und Stunden</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Numbered steps</source>
        <translation>Nummerierte Schritte</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilometer und Meter</translation>
    </message>
    <message>
        <source>Distances in kilometres and metres</source>
        <translation>Entfernungen in Kilometern und Metern</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Meter und Zentimeter</translation>
    </message>
    <message>
        <source>Distances in metres and centimetres</source>
        <translation>Entfernungen in Metern und Zentimetern</translation>
    </message>
    <message>
        <source>Axis Text...</source>
        <translation>Achsentext...</translation>
    </message>
    <message>
        <source>Edit the caption of the time axis</source>
        <translation>Die Beschriftung der Zeitachse bearbeiten</translation>
    </message>
    <message>
        <source>Axis Text Position</source>
        <translation>Position des Achsentexts</translation>
    </message>
    <message>
        <source>Where the axis caption is drawn</source>
        <translation>Wo der Achsentext gezeichnet wird</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Axis caption at the top</source>
        <translation>Achsentext oben</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Axis caption in the middle</source>
        <translation>Achsentext in der Mitte</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Axis caption at the bottom</source>
        <translation>Achsentext unten</translation>
    </message>
    <message>
        <source>Background Image...</source>
        <translation>Hintergrundbild...</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Ein Bild für den Hintergrund wählen</translation>
    </message>
    <message>
        <source>No &amp;Background Image</source>
        <translation>&amp;Kein Hintergrundbild</translation>
    </message>
    <message>
        <source>Use a plain background</source>
        <translation>Einen einfarbigen Hintergrund verwenden</translation>
    </message>
    <message>
        <source>Kiosk Mode</source>
        <translation>Kioskmodus</translation>
    </message>
    <message>
        <source>Show only the timeline, for visitors to browse; the code typed again leaves it</source>
        <translation>Nur die Zeitleiste zeigen, zum Stöbern für Besucher; erneute Eingabe des Codes beendet den Modus</translation>
    </message>
    <message>
        <source>New Event...</source>
        <translation>Neues Ereignis...</translation>
    </message>
    <message>
        <source>Add an event to the timeline</source>
        <translation>Ein Ereignis zur Zeitleiste hinzufügen</translation>
    </message>
    <message>
        <source>Groups...</source>
        <translation>Gruppen...</translation>
    </message>
    <message>
        <source>Edit the groups events belong to</source>
        <translation>Die Gruppen bearbeiten, zu denen Ereignisse gehören</translation>
    </message>
    <message>
        <source>Shift Events...</source>
        <translation>Ereignisse verschieben...</translation>
    </message>
    <message>
        <source>Move events earlier or later in time</source>
        <translation>Ereignisse zeitlich nach vorn oder hinten verschieben</translation>
    </message>
    <message>
        <source>Duplicate...</source>
        <translation>Duplizieren...</translation>
    </message>
    <message>
        <source>Copy the event on show, or the one marked on the timeline, repeated in time</source>
        <translation>Das angezeigte oder auf der Zeitleiste markierte Ereignis zeitlich wiederholt kopieren</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Protect the timeline from changes with a password</source>
        <translation>Die Zeitleiste mit einem Passwort vor Änderungen schützen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Make the change taken back again</source>
        <translation>Die rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>Show grid lines across the timeline</source>
        <translation>Gitterlinien über der Zeitleiste zeigen</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>Show the legend of the groups</source>
        <translation>Die Legende der Gruppen zeigen</translation>
    </message>
    <message>
        <source>&amp;Eras...</source>
        <translation>&amp;Epochen...</translation>
    </message>
    <message>
        <source>Named periods shaded behind the events</source>
        <translation>Benannte Zeiträume, hinter den Ereignissen schattiert</translation>
    </message>
    <message>
        <source>Label Style...</source>
        <translation>Beschriftungsstil...</translation>
    </message>
    <message>
        <source>Choose what the event labels show</source>
        <translation>Wählen, was die Beschriftungen der Ereignisse zeigen</translation>
    </message>
    <message>
        <source>Auto Wrap Labels</source>
        <translation>Beschriftungen automatisch umbrechen</translation>
    </message>
    <message>
        <source>Wrap long event labels onto several lines</source>
        <translation>Lange Ereignisbeschriftungen auf mehrere Zeilen umbrechen</translation>
    </message>
    <message>
        <source>Axis &amp;Font / Colour...</source>
        <translation>Achsen&amp;schrift / -farbe...</translation>
    </message>
    <message>
        <source>Font and colour of the axis texts</source>
        <translation>Schrift und Farbe der Achsentexte</translation>
    </message>
    <message>
        <source>Axis &amp;Label Colour...</source>
        <translation>Farbe der Achsen&amp;beschriftung...</translation>
    </message>
    <message>
        <source>Background colour of the axis labels</source>
        <translation>Hintergrundfarbe der Achsenbeschriftung</translation>
    </message>
    <message>
        <source>Axis Style...</source>
        <translation>Achsenstil...</translation>
    </message>
    <message>
        <source>How the time axis is drawn</source>
        <translation>Wie die Zeitachse gezeichnet wird</translation>
    </message>
    <message>
        <source>Axis Position / &amp;Orientation...</source>
        <translation>Achsenposition / &amp;Ausrichtung...</translation>
    </message>
    <message>
        <source>Where the axis lies and which way it runs</source>
        <translation>Wo die Zeitachse liegt und in welche Richtung sie verläuft</translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation>Echte Balkenhöhe zeigen</translation>
    </message>
    <message>
        <source>Draw each bar as long as its time span</source>
        <translation>Jeden Balken so lang wie seine Zeitspanne zeichnen</translation>
    </message>
    <message>
        <source>Toggle &amp;Title On/Off</source>
        <translation>&amp;Titel ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the title of the view</source>
        <translation>Den Titel der Ansicht ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle Introduction Text Box On/Off</source>
        <translation>Einführungstextfeld ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the introduction text box of the view</source>
        <translation>Das Einführungstextfeld der Ansicht ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Find the events to show</source>
        <translation>Die anzuzeigenden Ereignisse suchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Show every event</source>
        <translation>Alle Ereignisse zeigen</translation>
    </message>
    <message>
        <source>Organise Views...</source>
        <translation>Ansichten verwalten...</translation>
    </message>
    <message>
        <source>Rename, reorder and delete saved views</source>
        <translation>Gespeicherte Ansichten umbenennen, ordnen und löschen</translation>
    </message>
    <message>
        <source>Edit / Inspect View...</source>
        <translation>Ansicht bearbeiten / ansehen...</translation>
    </message>
    <message>
        <source>Change the selected view</source>
        <translation>Die ausgewählte Ansicht ändern</translation>
    </message>
    <message>
        <source>Update View</source>
        <translation>Ansicht aktualisieren</translation>
    </message>
    <message>
        <source>Store the display in the selected view</source>
        <translation>Die Anzeige in der ausgewählten Ansicht speichern</translation>
    </message>
    <message>
        <source>Range Zoom</source>
        <translation>Bereichszoom</translation>
    </message>
    <message>
        <source>Show the events of a time range</source>
        <translation>Die Ereignisse eines Zeitraums zeigen</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normalmodus</translation>
    </message>
    <message>
        <source>A click on an event opens it</source>
        <translation>Ein Klick auf ein Ereignis öffnet es</translation>
    </message>
    <message>
        <source>Blowaway Mode</source>
        <translation>Ausblendmodus</translation>
    </message>
    <message>
        <source>A click on an event removes it from the display</source>
        <translation>Ein Klick auf ein Ereignis blendet es aus</translation>
    </message>
    <message>
        <source>&amp;Restore Events...</source>
        <translation>Ereignisse &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Bring back events removed from the display</source>
        <translation>Ausgeblendete Ereignisse wieder anzeigen</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy a picture of the timeline</source>
        <translation>Ein Bild der Zeitleiste kopieren</translation>
    </message>
    <message>
        <source>Save &amp;Image</source>
        <translation>&amp;Bild speichern</translation>
    </message>
    <message>
        <source>Save a picture of the timeline</source>
        <translation>Ein Bild der Zeitleiste speichern</translation>
    </message>
    <message>
        <source>Export To Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Export the events to a spreadsheet</source>
        <translation>Die Ereignisse in eine Tabelle exportieren</translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation>Nach Word exportieren</translation>
    </message>
    <message>
        <source>Export the events to a document</source>
        <translation>Die Ereignisse in ein Dokument exportieren</translation>
    </message>
    <message>
        <source>Export for Other Programs...</source>
        <translation>Für andere Programme exportieren...</translation>
    </message>
    <message>
        <source>Save the events for another program: CSV, Timeline, TimelineJS or iCalendar</source>
        <translation>Die Ereignisse für ein anderes Programm speichern: CSV, Timeline, TimelineJS oder iCalendar</translation>
    </message>
    <message>
        <source>Import from Excel or CSV...</source>
        <translation>Aus Excel oder CSV importieren...</translation>
    </message>
    <message>
        <source>Add events from a spreadsheet or CSV file</source>
        <translation>Ereignisse aus einer Tabelle oder CSV-Datei hinzufügen</translation>
    </message>
    <message>
        <source>Import from Vezizivu...</source>
        <translation>Aus Vezizivu importieren...</translation>
    </message>
    <message>
        <source>Add the events of another timeline</source>
        <translation>Die Ereignisse einer anderen Zeitleiste hinzufügen</translation>
    </message>
    <message>
        <source>Import Pictures...</source>
        <translation>Bilder importieren...</translation>
    </message>
    <message>
        <source>Add one event for each photo of a folder, on the date it was taken</source>
        <translation>Für jedes Foto eines Ordners ein Ereignis am Aufnahmedatum hinzufügen</translation>
    </message>
    <message>
        <source>Export Events On Screen As Vezizivu...</source>
        <translation>Angezeigte Ereignisse als Vezizivu exportieren...</translation>
    </message>
    <message>
        <source>Export the events shown as a timeline</source>
        <translation>Die angezeigten Ereignisse als Zeitleiste exportieren</translation>
    </message>
    <message>
        <source>Import Back To Vezizivu...</source>
        <translation>Zurück in Vezizivu importieren...</translation>
    </message>
    <message>
        <source>Bring an exported timeline back in</source>
        <translation>Eine exportierte Zeitleiste wieder einlesen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Reports of the events</source>
        <translation>Berichte über die Ereignisse</translation>
    </message>
    <message>
        <source>Report - All Events</source>
        <translation>Bericht – alle Ereignisse</translation>
    </message>
    <message>
        <source>Report of every event</source>
        <translation>Bericht über alle Ereignisse</translation>
    </message>
    <message>
        <source>Report - Events On Screen</source>
        <translation>Bericht – angezeigte Ereignisse</translation>
    </message>
    <message>
        <source>Report of the events shown</source>
        <translation>Bericht über die angezeigten Ereignisse</translation>
    </message>
    <message>
        <source>Publish to Web...</source>
        <translation>Im Web veröffentlichen...</translation>
    </message>
    <message>
        <source>Publish the timeline online</source>
        <translation>Die Zeitleiste online veröffentlichen</translation>
    </message>
    <message>
        <source>Export as Web Page...</source>
        <translation>Als Webseite exportieren...</translation>
    </message>
    <message>
        <source>Save the timeline as one web page that opens anywhere, offline</source>
        <translation>Die Zeitleiste als eine Webseite speichern, die sich überall öffnen lässt, auch offline</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Open the help</source>
        <translation>Die Hilfe öffnen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>General options, not specific to any one timeline</source>
        <translation>Allgemeine Optionen, die nicht für eine einzelne Zeitleiste gelten</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>About Vezizivu</source>
        <translation>Über Vezizivu</translation>
    </message>
    <message>
        <source>Advanced <byte value="xd"/>
Display Features</source>
        <translation>Erweiterte <byte value="xd"/>
Anzeigefunktionen</translation>
    </message>
    <message>
        <source>Bays and bar heights</source>
        <translation>Spuren und Balkenhöhen</translation>
    </message>
    <message>
        <source>Bays...</source>
        <translation>Spuren...</translation>
    </message>
    <message>
        <source>Bay width, event snap and bay offset</source>
        <translation>Spurbreite, Einrasten der Ereignisse und Spurversatz</translation>
    </message>
    <message>
        <source>Minimum Bar Height...</source>
        <translation>Kleinste Balkenhöhe...</translation>
    </message>
    <message>
        <source>The shortest bar drawn</source>
        <translation>Der kürzeste gezeichnete Balken</translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings...</source>
        <translation>Weitere Balkeneinstellungen...</translation>
    </message>
    <message>
        <source>Default bar width, minimum bar height and real bar heights</source>
        <translation>Standard-Balkenbreite, kleinste Balkenhöhe und echte Balkenhöhen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>The settings new timelines start from</source>
        <translation>Die Einstellungen, mit denen neue Zeitleisten beginnen</translation>
    </message>
    <message>
        <source>&amp;Default Bar Colour...</source>
        <translation>&amp;Standard-Balkenfarbe...</translation>
    </message>
    <message>
        <source>Colour of bars without a group colour</source>
        <translation>Farbe der Balken ohne Gruppenfarbe</translation>
    </message>
    <message>
        <source>Default Bar &amp;Outline Colour...</source>
        <translation>Standard-Balken&amp;umrissfarbe...</translation>
    </message>
    <message>
        <source>Colour of the bar outlines</source>
        <translation>Farbe der Balkenumrisse</translation>
    </message>
    <message>
        <source>Default Event Font...</source>
        <translation>Standardschrift der Ereignisse...</translation>
    </message>
    <message>
        <source>Font of the event labels</source>
        <translation>Schrift der Ereignisbeschriftungen</translation>
    </message>
    <message>
        <source>Set Current Settings as Default</source>
        <translation>Aktuelle Einstellungen als Standard festlegen</translation>
    </message>
    <message>
        <source>New timelines start with this timeline&apos;s display settings</source>
        <translation>Neue Zeitleisten beginnen mit den Anzeigeeinstellungen dieser Zeitleiste</translation>
    </message>
    <message>
        <source>Default Bar Width...</source>
        <translation>Standard-Balkenbreite...</translation>
    </message>
    <message>
        <source>Width of bars without a group width</source>
        <translation>Breite der Balken ohne Gruppenbreite</translation>
    </message>
    <message>
        <source>Time to Distance Convert...</source>
        <translation>Zeit in Strecke umrechnen...</translation>
    </message>
    <message>
        <source>Scale Your Timeline: time as distance</source>
        <translation>Ihre Zeitleiste maßstäblich: Zeit als Strecke</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Show these hints</source>
        <translation>Diese Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Open the events one after another; Esc or Slide Show again stops</source>
        <translation>Die Ereignisse nacheinander öffnen; Esc oder erneut Diashow beendet</translation>
    </message>
    <message>
        <source>Unlock Labels (temporary)</source>
        <translation>Beschriftungen lösen (vorübergehend)</translation>
    </message>
    <message>
        <source>Let the event labels move again</source>
        <translation>Die Ereignisbeschriftungen wieder beweglich machen</translation>
    </message>
    <message>
        <source>Fit Background (temporary)</source>
        <translation>Hintergrund einpassen (vorübergehend)</translation>
    </message>
    <message>
        <source>Fit the background picture to the timeline</source>
        <translation>Das Hintergrundbild in die Zeitleiste einpassen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>The previous event</source>
        <translation>Das vorherige Ereignis</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>The next event</source>
        <translation>Das nächste Ereignis</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the timeline</source>
        <translation>Zurück zur Zeitleiste</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Die Auswahl kopieren</translation>
    </message>
    <message>
        <source>   Vezizivu   </source>
        <translation>   Vezizivu   </translation>
    </message>
    <message>
        <source>Show the timeline</source>
        <translation>Die Zeitleiste zeigen</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Run the current search again</source>
        <translation>Die aktuelle Suche erneut ausführen</translation>
    </message>
    <message>
        <source>Auto-Position All Events</source>
        <translation>Alle Ereignisse automatisch anordnen</translation>
    </message>
    <message>
        <source>Let the display place every event again</source>
        <translation>Alle Ereignisse wieder automatisch platzieren</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>View and set properties of this timeline.</source>
        <translation>Eigenschaften dieser Zeitleiste ansehen und einstellen.</translation>
    </message>
    <message>
        <source>No Axis</source>
        <translation>Keine Zeitachse</translation>
    </message>
    <message>
        <source>Hide the axis</source>
        <translation>Die Zeitachse ausblenden</translation>
    </message>
    <message>
        <source>Axis Centre</source>
        <translation>Zeitachse mittig</translation>
    </message>
    <message>
        <source>Axis in the middle</source>
        <translation>Zeitachse in der Mitte</translation>
    </message>
    <message>
        <source>Axis Left</source>
        <translation>Zeitachse links</translation>
    </message>
    <message>
        <source>Axis on the left</source>
        <translation>Zeitachse links</translation>
    </message>
    <message>
        <source>Zoom In Mode</source>
        <translation>Vergrößerungsmodus</translation>
    </message>
    <message>
        <source>A click zooms in</source>
        <translation>Ein Klick vergrößert die Ansicht</translation>
    </message>
    <message>
        <source>Transparent Labels</source>
        <translation>Transparente Beschriftungen</translation>
    </message>
    <message>
        <source>Labels without a background</source>
        <translation>Beschriftungen ohne Hintergrund</translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation>Anzeigeeigenschaften</translation>
    </message>
    <message>
        <source>Label format, bays and parent / child display of this timeline</source>
        <translation>Beschriftungsformat, Spuren und Eltern-/Kind-Anzeige dieser Zeitleiste</translation>
    </message>
    <message>
        <source>Max. Events to Display...</source>
        <translation>Max. angezeigte Ereignisse...</translation>
    </message>
    <message>
        <source>How many events a search shows at most</source>
        <translation>Wie viele Ereignisse eine Suche höchstens zeigt</translation>
    </message>
    <message>
        <source>Range Zoom (continuous)</source>
        <translation>Bereichszoom (fortlaufend)</translation>
    </message>
    <message>
        <source>Pick time ranges on the axis until switched off</source>
        <translation>Zeiträume auf der Zeitachse wählen, bis ausgeschaltet</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Spread the timeline out</source>
        <translation>Die Zeitleiste auseinanderziehen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Draw more of the timeline at once</source>
        <translation>Mehr von der Zeitleiste auf einmal zeigen</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete events</source>
        <translation>Ereignisse löschen</translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation>Überlappende Beschriftungen ausblenden</translation>
    </message>
    <message>
        <source>Leave out labels that would cover labels already drawn</source>
        <translation>Beschriftungen weglassen, die bereits gezeichnete verdecken würden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Exports / Imports</source>
        <translation>Export / Import</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Not available in this version.</source>
        <translation>In dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>TAxisOrientationDialog</name>
    <message>
        <source>Axis</source>
        <translation>Zeitachse</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Reposition events</source>
        <translation>Ereignisse neu anordnen</translation>
    </message>
</context>
<context>
    <name>TAxisStyleDialog</name>
    <message>
        <source>Axis Style</source>
        <translation>Achsenstil</translation>
    </message>
    <message>
        <source>Select a style.</source>
        <translation>Wählen Sie einen Stil.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Metallic</source>
        <translation>Metallic</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>TBarWidthChoice</name>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
</context>
<context>
    <name>TDefaultBarWidthEditor</name>
    <message>
        <source>Bar Width</source>
        <translation>Balkenbreite</translation>
    </message>
    <message>
        <source>Each bar&apos;s width can be individually changed by right-clicking.</source>
        <translation>Die Breite jedes Balkens lässt sich einzeln per Rechtsklick ändern.</translation>
    </message>
</context>
<context>
    <name>TDisplayCommands</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>Transparent Labels</source>
        <translation>Transparente Beschriftungen</translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation>Überlappende Beschriftungen ausblenden</translation>
    </message>
    <message>
        <source>Auto Wrap Labels</source>
        <translation>Beschriftungen automatisch umbrechen</translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation>Echte Balkenhöhe zeigen</translation>
    </message>
    <message>
        <source>Axis Text Position</source>
        <translation>Position des Achsentexts</translation>
    </message>
    <message>
        <source>Edit Axis Label</source>
        <translation>Achsenbeschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Axis text</source>
        <translation>Achsentext</translation>
    </message>
    <message>
        <source>Axis Text</source>
        <translation>Achsentext</translation>
    </message>
    <message>
        <source>Default Bar Colour</source>
        <translation>Standard-Balkenfarbe</translation>
    </message>
    <message>
        <source>Default Bar Outline Colour</source>
        <translation>Standard-Balkenumrissfarbe</translation>
    </message>
    <message>
        <source>Axis Label Colour</source>
        <translation>Farbe der Achsenbeschriftung</translation>
    </message>
    <message>
        <source>Default Event Font</source>
        <translation>Standardschrift der Ereignisse</translation>
    </message>
    <message>
        <source>Axis Font</source>
        <translation>Achsenschrift</translation>
    </message>
    <message>
        <source>Auto-Position All Events</source>
        <translation>Alle Ereignisse automatisch anordnen</translation>
    </message>
    <message>
        <source>Label Style</source>
        <translation>Beschriftungsstil</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation>Anzeigeeigenschaften</translation>
    </message>
    <message>
        <source>Axis Position / Orientation</source>
        <translation>Achsenposition / Ausrichtung</translation>
    </message>
    <message>
        <source>Axis Style</source>
        <translation>Achsenstil</translation>
    </message>
    <message>
        <source>Default Bar Width</source>
        <translation>Standard-Balkenbreite</translation>
    </message>
    <message>
        <source>Minimum Bar Height</source>
        <translation>Kleinste Balkenhöhe</translation>
    </message>
    <message>
        <source>Max. Events to Display</source>
        <translation>Max. angezeigte Ereignisse</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No Background Image</source>
        <translation>Kein Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>TDisplayConnection</name>
    <message>
        <source>No display is set (DISPLAY is empty): the window cannot be shown.</source>
        <translation>Es ist keine Anzeige eingestellt (DISPLAY ist leer): Das Fenster kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The display &quot;%1&quot; cannot be opened: the window cannot be shown.</source>
        <translation>Die Anzeige „%1“ kann nicht geöffnet werden: Das Fenster kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>TEventCommands</name>
    <message>
        <source>Edit Event</source>
        <translation>Ereignis bearbeiten</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>The event has no start, so it cannot be repeated in time.</source>
        <translation>Das Ereignis hat keinen Beginn und kann daher nicht zeitlich wiederholt werden.</translation>
    </message>
</context>
<context>
    <name>TEventDetailPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;&amp;lt;&amp;lt;&amp;lt; Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;&amp;lt;&amp;lt;&amp;lt; Zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Hear text&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Text anhören&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TExchangeCommands</name>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>File extension not recognised: %1</source>
        <translation>Dateiendung nicht erkannt: %1</translation>
    </message>
    <message>
        <source>You can&apos;t take a picture of this page. Go to the timeline page.</source>
        <translation>Von dieser Seite kann kein Bild gemacht werden. Wechseln Sie zur Zeitleiste.</translation>
    </message>
</context>
<context>
    <name>TExportFlow</name>
    <message>
        <source>Export for Other Programs</source>
        <translation>Für andere Programme exportieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not end in %2; the file&apos;s extension chooses the format.</source>
        <translation>„%1“ endet nicht auf %2; die Dateiendung bestimmt das Format.</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>.csv, .timeline, .json or .ics</source>
        <translation>.csv, .timeline, .json oder .ics</translation>
    </message>
</context>
<context>
    <name>TGroupBarPreview</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TGroupsEditor</name>
    <message>
        <source>Edit Group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>There is no group to change.</source>
        <translation>Es gibt keine Gruppe zum Ändern.</translation>
    </message>
    <message>
        <source>The bar width must be 0 (thin), 1 (medium) or 2 (thick).</source>
        <translation>Die Balkenbreite muss 0 (schmal), 1 (mittel) oder 2 (breit) sein.</translation>
    </message>
</context>
<context>
    <name>THelpTopics</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help and Tutorials</source>
        <translation>Hilfe und Anleitungen</translation>
    </message>
    <message>
        <source>Vezizivu</source>
        <translation>Vezizivu</translation>
    </message>
    <message>
        <source>Text View</source>
        <translation>Textansicht</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New Vezizivu Wizard</source>
        <translation>Assistent für neue Vezizivu</translation>
    </message>
    <message>
        <source>Set Time Range</source>
        <translation>Zeitraum festlegen</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Ereignisse hinzufügen</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>All Done1</source>
        <translation>All Done1</translation>
    </message>
    <message>
        <source>All Done2</source>
        <translation>All Done2</translation>
    </message>
    <message>
        <source>All Done3</source>
        <translation>All Done3</translation>
    </message>
    <message>
        <source>All Done4</source>
        <translation>All Done4</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neues Ereignis</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Ereignis bearbeiten</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Verknüpfung bearbeiten</translation>
    </message>
    <message>
        <source>Whoa, big image!</source>
        <translation>Oha, großes Bild!</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Shift Events</source>
        <translation>Ereignisse verschieben</translation>
    </message>
    <message>
        <source>Duplicate Event</source>
        <translation>Ereignis duplizieren</translation>
    </message>
    <message>
        <source>Import Pictures</source>
        <translation>Bilder importieren</translation>
    </message>
    <message>
        <source>Restore Events</source>
        <translation>Ereignisse wiederherstellen</translation>
    </message>
    <message>
        <source>Vezizivu Units</source>
        <translation>Vezizivu-Einheiten</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Zeitachse</translation>
    </message>
    <message>
        <source>Axis Style</source>
        <translation>Achsenstil</translation>
    </message>
    <message>
        <source>Edit Axis Label</source>
        <translation>Achsenbeschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Label Style</source>
        <translation>Beschriftungsstil</translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation>Anzeigeeigenschaften</translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings</source>
        <translation>Weitere Balkeneinstellungen</translation>
    </message>
    <message>
        <source>Bar Width</source>
        <translation>Balkenbreite</translation>
    </message>
    <message>
        <source>Min. Bar Height</source>
        <translation>Min. Balkenhöhe</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Höchstzahl angezeigter Ereignisse</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Eras</source>
        <translation>Epochen</translation>
    </message>
    <message>
        <source>Add Era</source>
        <translation>Epoche hinzufügen</translation>
    </message>
    <message>
        <source>Edit Era</source>
        <translation>Epoche bearbeiten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Edit / Inspect View</source>
        <translation>Ansicht bearbeiten / ansehen</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Aus Excel importieren</translation>
    </message>
    <message>
        <source>Data Import</source>
        <translation>Datenimport</translation>
    </message>
    <message>
        <source>View Data</source>
        <translation>Daten ansehen</translation>
    </message>
    <message>
        <source>Import from Vezizivu</source>
        <translation>Aus Vezizivu importieren</translation>
    </message>
    <message>
        <source>Smart Export</source>
        <translation>Intelligenter Export</translation>
    </message>
    <message>
        <source>Smart Import</source>
        <translation>Intelligenter Import</translation>
    </message>
    <message>
        <source>Export To Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation>Nach Word exportieren</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Print Poster</source>
        <translation>Poster drucken</translation>
    </message>
    <message>
        <source>Scale Your Timeline</source>
        <translation>Ihre Zeitleiste maßstäblich</translation>
    </message>
    <message>
        <source>Publish to Web</source>
        <translation>Im Web veröffentlichen</translation>
    </message>
    <message>
        <source>Export as Web Page</source>
        <translation>Als Webseite exportieren</translation>
    </message>
    <message>
        <source>Netshelf</source>
        <translation>Netshelf</translation>
    </message>
    <message>
        <source>Secure Area</source>
        <translation>Geschützter Bereich</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Kiosk Mode</source>
        <translation>Kioskmodus</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Search&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Search: %1&lt;/h1&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Suche&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Suche: %1&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No page contains all of these words. Try fewer or other words, or look through the &lt;a href=&quot;%1&quot;&gt;index&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Seite enthält alle diese Wörter. Versuchen Sie es mit weniger oder anderen Wörtern, oder sehen Sie im &lt;a href=&quot;%1&quot;&gt;Inhaltsverzeichnis&lt;/a&gt; nach.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 found:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;%1 gefunden:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
</context>
<context>
    <name>THttpClient</name>
    <message>
        <source>Netshelf sent an answer longer than an ID.</source>
        <translation>Netshelf hat eine Antwort gesendet, die länger als eine ID ist.</translation>
    </message>
    <message>
        <source>Netshelf answered with the HTTP status %1.</source>
        <translation>Netshelf hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>Netshelf did not answer with a number.</source>
        <translation>Netshelf hat nicht mit einer Zahl geantwortet.</translation>
    </message>
    <message>
        <source>The Netshelf address is not valid.</source>
        <translation>Die Netshelf-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Netshelf could not be reached</source>
        <translation>Netshelf war nicht erreichbar</translation>
    </message>
    <message>
        <source>Netshelf could not be reached: no HTTP status.</source>
        <translation>Netshelf war nicht erreichbar: kein HTTP-Status.</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>Select data file (Excel or delimited text file)</source>
        <translation>Datendatei wählen (Excel oder Textdatei mit Trennzeichen)</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Importeinstellungen</translation>
    </message>
    <message>
        <source>Match fields</source>
        <translation>Felder zuordnen</translation>
    </message>
    <message>
        <source>Writing the events</source>
        <translation>Die Ereignisse werden geschrieben</translation>
    </message>
    <message>
        <source>Data Import</source>
        <translation>Datenimport</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>An Excel workbook (.xls, .xlsx), a delimited text file (.csv, .txt), or a timeline of another program (.timeline, TimelineJS .json, iCalendar .ics).</source>
        <translation>Eine Excel-Arbeitsmappe (.xls, .xlsx), eine Textdatei mit Trennzeichen (.csv, .txt) oder eine Zeitleiste eines anderen Programms (.timeline, TimelineJS .json, iCalendar .ics).</translation>
    </message>
    <message>
        <source>Commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>Semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>Apostrofes</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Backslashes</source>
        <translation>Backslashes</translation>
    </message>
    <message>
        <source>Fields terminated by</source>
        <translation>Felder getrennt durch</translation>
    </message>
    <message>
        <source>Fields enclosed by</source>
        <translation>Felder eingeschlossen von</translation>
    </message>
    <message>
        <source>Lines terminated by</source>
        <translation>Zeilen getrennt durch</translation>
    </message>
    <message>
        <source>Fields escaped by</source>
        <translation>Felder maskiert durch</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Excel Sheets (*.xls, *.xlsx)|*.xls;*.xlsx|Delimited text files (*.txt, *.csv)|*.txt;*.csv|Other timelines (*.timeline, *.json, *.ics)|*.timeline;*.json;*.ics|All files (*.*)|*.*</source>
        <translation>Excel-Tabellen (*.xls, *.xlsx)|*.xls;*.xlsx|Textdateien mit Trennzeichen (*.txt, *.csv)|*.txt;*.csv|Andere Zeitleisten (*.timeline, *.json, *.ics)|*.timeline;*.json;*.ics|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>View Data</source>
        <translation>Daten ansehen</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>The import stopped at row %1: %2</source>
        <translation>Der Import wurde in Zeile %1 beendet: %2</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Aus Excel importieren</translation>
    </message>
    <message>
        <source>File not found<byte value="xd"/>
Click OK to choose another file,<byte value="xd"/>
click Cancel to exit</source>
        <translation>Datei nicht gefunden<byte value="xd"/>
Klicken Sie auf OK, um eine andere Datei zu wählen,<byte value="xd"/>
oder auf Abbrechen, um aufzuhören</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;view&quot;&gt;View Data&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;view&quot;&gt;Daten ansehen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1 of %2 rows</source>
        <translation>%1 von %2 Zeilen</translation>
    </message>
    <message>
        <source>Error encountered during import, please cancel and try again. The exact error was: %1</source>
        <translation>Beim Import ist ein Fehler aufgetreten. Bitte brechen Sie ab und versuchen Sie es erneut. Der genaue Fehler war: %1</translation>
    </message>
</context>
<context>
    <name>TLanguage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TLegend</name>
    <message>
        <source>No groups used</source>
        <translation>Keine Gruppen verwendet</translation>
    </message>
</context>
<context>
    <name>TMaxEventsEditor</name>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Höchstzahl angezeigter Ereignisse</translation>
    </message>
    <message>
        <source>Maximum Events to Display/</source>
        <translation>Höchstzahl angezeigter Ereignisse/</translation>
    </message>
    <message>
        <source>Currently: %1</source>
        <translation>Derzeit: %1</translation>
    </message>
</context>
<context>
    <name>TMinimumBarHeightEditor</name>
    <message>
        <source>Min. Bar Height</source>
        <translation>Min. Balkenhöhe</translation>
    </message>
    <message>
        <source>Inversely proportional to bay congestion.</source>
        <translation>Umgekehrt proportional zur Belegung der Spuren.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>TNetshelfApi</name>
    <message>
        <source>Netshelf gave the new timeline no ID.</source>
        <translation>Netshelf hat der neuen Zeitleiste keine ID gegeben.</translation>
    </message>
    <message>
        <source>Netshelf gave the new view no ID.</source>
        <translation>Netshelf hat der neuen Ansicht keine ID gegeben.</translation>
    </message>
</context>
<context>
    <name>TNewTimelineSetup</name>
    <message>
        <source>20th Century 21st Century</source>
        <translation>20. Jahrhundert 21. Jahrhundert</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>Historical</source>
        <translation>Historisch</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Ancient History</source>
        <translation>Antike</translation>
    </message>
    <message>
        <source>BC - AD</source>
        <translation>v. Chr. - n. Chr.</translation>
    </message>
    <message>
        <source>Day / Hour / Minute</source>
        <translation>Tag / Stunde / Minute</translation>
    </message>
    <message>
        <source>1 unit</source>
        <translation>1 Einheit</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Tage und Stunden</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>Step / Distance</source>
        <translation>Schritt / Strecke</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilometer und Meter</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Meter und Zentimeter</translation>
    </message>
    <message>
        <source>New Vezizivu Wizard</source>
        <translation>Assistent für neue Vezizivu</translation>
    </message>
    <message>
        <source>Error g897sh45.</source>
        <translation>Fehler g897sh45.</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TRangeEntryPanel</name>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>TSearchFlow</name>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>This is a large timeline so you need sufficiently specific search criteria to retrieve a sensible number of results. Please use more specific criteria. Look in the Data Entry page or refer to the manual (Help menu) if in doubt as to how to narrow down your search. or see Tools &gt; Options &gt; Max Events.</source>
        <translation>Dies ist eine große Zeitleiste; Sie brauchen daher genügend genaue Suchkriterien, um eine sinnvolle Zahl von Ergebnissen zu erhalten. Bitte verwenden Sie genauere Kriterien. Sehen Sie auf der Seite zur Dateneingabe oder im Handbuch (Menü Hilfe) nach, wenn Sie nicht wissen, wie Sie Ihre Suche eingrenzen können, oder unter Extras &gt; Optionen &gt; Max. Ereignisse.</translation>
    </message>
    <message>
        <source>Loading view...</source>
        <translation>Ansicht wird geladen...</translation>
    </message>
    <message>
        <source>Loading view (searching)...</source>
        <translation>Ansicht wird geladen (Suche läuft)...</translation>
    </message>
    <message>
        <source>Loading view (retrieving events)...</source>
        <translation>Ansicht wird geladen (Ereignisse werden abgerufen)...</translation>
    </message>
    <message>
        <source>Loading view (displaying events)...</source>
        <translation>Ansicht wird geladen (Ereignisse werden angezeigt)...</translation>
    </message>
    <message>
        <source>Loading view (refrshing display)...</source>
        <translation>Ansicht wird geladen (Anzeige wird aktualisiert)...</translation>
    </message>
    <message>
        <source>it takes too long to run</source>
        <translation>ihre Ausführung dauert zu lange</translation>
    </message>
    <message>
        <source>the engine cannot run it (%1)</source>
        <translation>die Datenbank kann sie nicht ausführen (%1)</translation>
    </message>
    <message>
        <source>Store Title and Text</source>
        <translation>Titel und Text speichern</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Too many results. Refine your search.</source>
        <translation>Zu viele Ergebnisse. Verfeinern Sie Ihre Suche.</translation>
    </message>
    <message>
        <source>Too large number.</source>
        <translation>Zahl zu groß.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>Sorry, only one Vezizivu can run at once. Please close the current <byte value="xd"/>
one then try again.</source>
        <translation>Es kann leider nur ein Vezizivu gleichzeitig laufen. Bitte schließen Sie das laufende <byte value="xd"/>
und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>TSpeech</name>
    <message>
        <source>The speech engine &quot;%1&quot; is not ready: %2</source>
        <translation>Die Sprachausgabe „%1“ ist nicht bereit: %2</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; did not take the text.</source>
        <translation>Die Sprachausgabe „%1“ hat den Text nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>Error creating axis.<byte value="xd"/>
* Check dates – check End value is greater than Start Value.<byte value="xd"/>
* Don&apos;t use numbers larger than 9 digits.<byte value="xd"/>
* You can have a start date only, but not an end date only.<byte value="xd"/>
* Don&apos;t use commas.</source>
        <translation>Fehler beim Anlegen der Achse.<byte value="xd"/>
* Prüfen Sie die Daten – der Endwert muss größer als der Anfangswert sein.<byte value="xd"/>
* Verwenden Sie keine Zahlen mit mehr als 9 Stellen.<byte value="xd"/>
* Ein Anfangsdatum allein ist möglich, ein Enddatum allein nicht.<byte value="xd"/>
* Verwenden Sie keine Kommas.</translation>
    </message>
    <message>
        <source>Clear Positions</source>
        <translation>Positionen zurücksetzen</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neues Ereignis</translation>
    </message>
    <message>
        <source>Adding event...</source>
        <translation>Ereignis wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>Refreshing display...</source>
        <translation>Anzeige wird aktualisiert...</translation>
    </message>
    <message>
        <source>Final checks...</source>
        <translation>Abschließende Prüfungen...</translation>
    </message>
    <message>
        <source>The event will not be shown in the current View / search results.<byte value="xd"/>
<byte value="xd"/>
Check your search / View criteria (maybe you are only showing certain groups or keyword-containing events). Try the Home View or Show All for quick way to see event.</source>
        <translation>Das Ereignis wird in der aktuellen Ansicht bzw. in den Suchergebnissen nicht angezeigt.<byte value="xd"/>
<byte value="xd"/>
Prüfen Sie Ihre Such- bzw. Ansichtskriterien (vielleicht zeigen Sie nur bestimmte Gruppen oder Ereignisse mit bestimmten Stichwörtern). Mit der Startansicht oder „Alle anzeigen“ sehen Sie das Ereignis schnell.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Das PNG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Das JPEG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Could not write the background picture.</source>
        <translation>Das Hintergrundbild konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TTimeValidator</name>
    <message>
        <source>Please make sure the end value is greater than the start. Just enter a Start value if you want a single-point event.</source>
        <translation>Achten Sie darauf, dass der Endwert größer als der Anfangswert ist. Geben Sie nur einen Anfangswert ein, wenn Sie ein Ereignis zu einem einzelnen Zeitpunkt möchten.</translation>
    </message>
    <message>
        <source>Please enter a name for the event.</source>
        <translation>Bitte geben Sie einen Namen für das Ereignis ein.</translation>
    </message>
    <message>
        <source>Please enter a start value.</source>
        <translation>Bitte geben Sie einen Anfangswert ein.</translation>
    </message>
    <message>
        <source>Please make sure dates are 1900 or later.</source>
        <translation>Achten Sie darauf, dass die Daten 1900 oder später liegen.</translation>
    </message>
    <message>
        <source>Please only enter numbers.</source>
        <translation>Bitte geben Sie nur Zahlen ein.</translation>
    </message>
    <message>
        <source>Please do not use months with BC dates, they are not applicable.</source>
        <translation>Bitte verwenden Sie keine Monate bei Daten v. Chr.; dort sind sie nicht anwendbar.</translation>
    </message>
    <message>
        <source>Please do not use negative months. Months are not used with BC dates.</source>
        <translation>Bitte verwenden Sie keine negativen Monate. Bei Daten v. Chr. werden keine Monate verwendet.</translation>
    </message>
    <message>
        <source>Please include major units if you are going to specify minor units.</source>
        <translation>Bitte geben Sie die großen Einheiten an, wenn Sie kleine Einheiten angeben.</translation>
    </message>
    <message>
        <source>Please include both minor units if you are going to use them.</source>
        <translation>Bitte geben Sie beide kleinen Einheiten an, wenn Sie sie verwenden.</translation>
    </message>
</context>
<context>
    <name>TUndoFilePart</name>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TUndoHistory</name>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>TUploader</name>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The FTP host is not valid.</source>
        <translation>Der FTP-Server ist ungültig.</translation>
    </message>
    <message>
        <source>Could not upload &quot;%1&quot;</source>
        <translation>„%1“ konnte nicht hochgeladen werden</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>Organise Views</source>
        <translation>Ansichten verwalten</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Ansicht bearbeiten</translation>
    </message>
    <message>
        <source>Update View</source>
        <translation>Ansicht aktualisieren</translation>
    </message>
    <message>
        <source>Current view updated successfully.</source>
        <translation>Die aktuelle Ansicht wurde aktualisiert.</translation>
    </message>
    <message>
        <source>There is no view selected.</source>
        <translation>Es ist keine Ansicht ausgewählt.</translation>
    </message>
</context>
<context>
    <name>TWebCommands</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Secure Area</source>
        <translation>Geschützter Bereich</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Incorrect code. Access denied.</source>
        <translation>Falscher Code. Zugriff verweigert.</translation>
    </message>
</context>
<context>
    <name>TWindowCommands</name>
    <message>
        <source>Too many events to show: %1, at most %2 are shown. Search for fewer, or raise Max Events in Options.</source>
        <translation>Zu viele Ereignisse zum Anzeigen: %1, höchstens %2 werden gezeigt. Suchen Sie nach weniger Ereignissen oder erhöhen Sie „Max. Ereignisse“ in den Optionen.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>TdlgBays</name>
    <message>
        <source>Bays</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Bays settings specific to the current timeline.</source>
        <translation>Spureinstellungen, die nur für die aktuelle Zeitleiste gelten.</translation>
    </message>
</context>
<context>
    <name>TdlgEditLink</name>
    <message>
        <source>Edit Link</source>
        <translation>Verknüpfung bearbeiten</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Link name</source>
        <translation>Name der Verknüpfung</translation>
    </message>
    <message>
        <source>Link address</source>
        <translation>Adresse der Verknüpfung</translation>
    </message>
    <message>
        <source>Type a web address (for example www.example.com), or click &quot;Browse...&quot; to link to a file on your computer.</source>
        <translation>Geben Sie eine Webadresse ein (zum Beispiel www.example.com) oder klicken Sie auf „Durchsuchen...“, um auf eine Datei auf Ihrem Computer zu verweisen.</translation>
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
        <source>All files (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TdlgEra</name>
    <message>
        <source>Add Era</source>
        <translation>Epoche hinzufügen</translation>
    </message>
    <message>
        <source>Edit Era</source>
        <translation>Epoche bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Beginn:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Show the name beside the &amp;axis</source>
        <translation>Den Namen neben der &amp;Zeitachse zeigen</translation>
    </message>
    <message>
        <source>An era needs a name.</source>
        <translation>Eine Epoche braucht einen Namen.</translation>
    </message>
    <message>
        <source>An era needs an end.</source>
        <translation>Eine Epoche braucht ein Ende.</translation>
    </message>
    <message>
        <source>Eras</source>
        <translation>Epochen</translation>
    </message>
    <message>
        <source>&amp;%1 (%2):</source>
        <translation>&amp;%1 (%2):</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
</context>
<context>
    <name>TdlgFont</name>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>TdlgLabelStyle</name>
    <message>
        <source>Label Style</source>
        <translation>Beschriftungsstil</translation>
    </message>
    <message>
        <source>The format of the information displayed next to events. Choose the example you prefer:</source>
        <translation>Das Format der Angaben neben den Ereignissen. Wählen Sie das Beispiel, das Ihnen am besten gefällt:</translation>
    </message>
    <message>
        <source>Event Name
1945 - 1953</source>
        <translation>Ereignisname
1945 - 1953</translation>
    </message>
    <message>
        <source>1945 - 1953 Event Name</source>
        <translation>1945 - 1953 Ereignisname</translation>
    </message>
    <message>
        <source>Event Name 1945 - 1953</source>
        <translation>Ereignisname 1945 - 1953</translation>
    </message>
    <message>
        <source>Event Name</source>
        <translation>Ereignisname</translation>
    </message>
</context>
<context>
    <name>TdlgPoster</name>
    <message>
        <source>Print Poster</source>
        <translation>Poster drucken</translation>
    </message>
    <message>
        <source>Print the whole timeline across several pages, to join into a wall chart.</source>
        <translation>Die ganze Zeitleiste über mehrere Seiten drucken, um sie zu einem Wandbild zusammenzufügen.</translation>
    </message>
    <message>
        <source>Pages across:</source>
        <translation>Seiten nebeneinander:</translation>
    </message>
    <message>
        <source>Pages down:</source>
        <translation>Seiten untereinander:</translation>
    </message>
</context>
<context>
    <name>TdlgScale</name>
    <message>
        <source>Scale Your Timeline</source>
        <translation>Ihre Zeitleiste maßstäblich</translation>
    </message>
    <message>
        <source>Paint your timeline on a wall. Chalk it onto the playground.</source>
        <translation>Malen Sie Ihre Zeitleiste an eine Wand. Zeichnen Sie sie mit Kreide auf den Schulhof.</translation>
    </message>
    <message>
        <source>How big do you want your timeline to be?</source>
        <translation>Wie groß soll Ihre Zeitleiste werden?</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>TdtmGraph</name>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Duplicate...</source>
        <translation>Duplizieren...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Label Colour...</source>
        <translation>Beschriftungsfarbe...</translation>
    </message>
    <message>
        <source>Align Group</source>
        <translation>Gruppe ausrichten</translation>
    </message>
    <message>
        <source>Delete this event?</source>
        <translation>Dieses Ereignis löschen?</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Ereignis löschen</translation>
    </message>
    <message>
        <source>Label Colour</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vezizivu</source>
        <translation>Über Vezizivu</translation>
    </message>
    <message>
        <source>Build and view timelines.</source>
        <translation>Zeitleisten erstellen und ansehen.</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Built with Qt %1, running on Qt %2.</source>
        <translation>Erstellt mit Qt %1, läuft mit Qt %2.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Vezizivu Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Vezizivu-Hilfe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>How to use Vezizivu</source>
        <translation>So verwenden Sie Vezizivu</translation>
    </message>
</context>
<context>
    <name>TfrmAdvSearch</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>e.g. history, war</source>
        <translation>z. B. Geschichte, Krieg</translation>
    </message>
    <message>
        <source>Name contains</source>
        <translation>Name enthält</translation>
    </message>
    <message>
        <source>Date / time range</source>
        <translation>Datums- / Zeitbereich</translation>
    </message>
    <message>
        <source>Description contains</source>
        <translation>Beschreibung enthält</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Search tags</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>Clear Form</source>
        <translation>Formular leeren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TfrmAnnotation</name>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Drag to move, double-click to switch the border</source>
        <translation>Ziehen zum Verschieben, Doppelklick schaltet den Rahmen um</translation>
    </message>
</context>
<context>
    <name>TfrmBarWidth</name>
    <message>
        <source>Default Bar Width</source>
        <translation>Standard-Balkenbreite</translation>
    </message>
    <message>
        <source>Each bar&apos;s width can be individually changed by right-clicking.</source>
        <translation>Die Breite jedes Balkens lässt sich einzeln per Rechtsklick ändern.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Minimum Bar Height</source>
        <translation>Kleinste Balkenhöhe</translation>
    </message>
    <message>
        <source>Inversely proportional to bay congestion.</source>
        <translation>Umgekehrt proportional zur Belegung der Spuren.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation>Echte Balkenhöhe zeigen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings</source>
        <translation>Weitere Balkeneinstellungen</translation>
    </message>
</context>
<context>
    <name>TfrmCategory</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name of group.</source>
        <translation>Name der Gruppe.</translation>
    </message>
    <message>
        <source>Bar Colour...</source>
        <translation>Balkenfarbe...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Bar Width...</source>
        <translation>Balkenbreite...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>No Picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>This image should be 32 X 32 pixels in size. If larger, not all of it will be visible. Use one of our icons or choose you own.</source>
        <translation>Dieses Bild sollte 32 × 32 Pixel groß sein. Ist es größer, ist nicht alles davon sichtbar. Verwenden Sie eines unserer Symbole oder wählen Sie ein eigenes.</translation>
    </message>
</context>
<context>
    <name>TfrmDuplicateEvent</name>
    <message>
        <source>Duplicate Event</source>
        <translation>Ereignis duplizieren</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot;, which starts %2.</source>
        <translation>Kopien von „%1“, beginnt %2.</translation>
    </message>
    <message>
        <source>Forwards (later)</source>
        <translation>Vorwärts (später)</translation>
    </message>
    <message>
        <source>Backwards (earlier)</source>
        <translation>Rückwärts (früher)</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Anzahl der Kopien:</translation>
    </message>
    <message>
        <source>One every:</source>
        <translation>Eine alle:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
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
        <source>Not even the first copy fits: it would fall outside the times this timeline holds.</source>
        <translation>Nicht einmal die erste Kopie passt: Sie läge außerhalb des Zeitraums dieser Zeitleiste.</translation>
    </message>
    <message>
        <source>The copy starts %1.</source>
        <translation>Die Kopie beginnt %1.</translation>
    </message>
    <message>
        <source>The first copy starts %1, the last %2.</source>
        <translation>Die erste Kopie beginnt %1, die letzte %2.</translation>
    </message>
    <message>
        <source> Only %1 of the %2 copies fit in the times this timeline holds.</source>
        <translation> Nur %1 der %2 Kopien passen in den Zeitraum dieser Zeitleiste.</translation>
    </message>
</context>
<context>
    <name>TfrmEditItem</name>
    <message>
        <source>The event editor needs an open timeline.</source>
        <translation>Der Ereignis-Editor braucht eine geöffnete Zeitleiste.</translation>
    </message>
    <message>
        <source>Passing event with unassigned data handler into TfrmEditItem</source>
        <translation>Passing event with unassigned data handler into TfrmEditItem</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Ereignis bearbeiten</translation>
    </message>
    <message>
        <source>Title etc.</source>
        <translation>Titel usw.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Important Date Tips: Fast Years scrolling, BC dates etc...</source>
        <translation>Wichtige Tipps zu Daten: schnelles Blättern in Jahren, Daten v. Chr. usw. ...</translation>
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
        <source>The event %1 is not in the timeline.</source>
        <translation>Das Ereignis %1 ist nicht in der Zeitleiste.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>In a group</source>
        <translation>In einer Gruppe</translation>
    </message>
    <message>
        <source>Text view</source>
        <translation>Textansicht</translation>
    </message>
    <message>
        <source>(For items with lots of text and less important pictures.)</source>
        <translation>(Für Einträge mit viel Text und weniger wichtigen Bildern.)</translation>
    </message>
    <message>
        <source>Has parent</source>
        <translation>Hat übergeordnetes Ereignis</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Global ID:</source>
        <translation>Globale ID:</translation>
    </message>
    <message>
        <source>Imported unique ID</source>
        <translation>Importierte eindeutige ID</translation>
    </message>
    <message>
        <source>Search tags:</source>
        <translation>Suchbegriffe:</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Datei...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Fit to box</source>
        <translation>In Rahmen einpassen</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Link name</source>
        <translation>Name der Verknüpfung</translation>
    </message>
    <message>
        <source>Link address</source>
        <translation>Adresse der Verknüpfung</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Include this event in report</source>
        <translation>Dieses Ereignis in den Bericht aufnehmen</translation>
    </message>
    <message>
        <source>Test Complete</source>
        <translation>Test abgeschlossen</translation>
    </message>
    <message>
        <source>Mileage1</source>
        <translation>Strecke1</translation>
    </message>
    <message>
        <source>Mileage2</source>
        <translation>Strecke2</translation>
    </message>
    <message>
        <source>Saving event...</source>
        <translation>Ereignis wird gespeichert...</translation>
    </message>
    <message>
        <source>Saving event (writing data)...</source>
        <translation>Ereignis wird gespeichert (Daten werden geschrieben)...</translation>
    </message>
    <message>
        <source>Saving event (data entry refresh)...</source>
        <translation>Ereignis wird gespeichert (Dateneingabe wird aktualisiert)...</translation>
    </message>
    <message>
        <source>Saving event (updating timeline)...</source>
        <translation>Ereignis wird gespeichert (Zeitleiste wird aktualisiert)...</translation>
    </message>
    <message>
        <source>New link</source>
        <translation>Neue Verknüpfung</translation>
    </message>
    <message>
        <source>This timeline is protected, so changes cannot be made. See File | Properties.</source>
        <translation>Diese Zeitleiste ist geschützt, daher sind keine Änderungen möglich. Siehe Datei | Eigenschaften.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#0000ff;&quot;&gt;No End Date&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#0000ff;&quot;&gt;Kein Enddatum&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>Choose the group the event is in, or untick &quot;In a group&quot;.</source>
        <translation>Wählen Sie die Gruppe des Ereignisses, oder entfernen Sie das Häkchen bei „In einer Gruppe“.</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Noch keine Gruppen</translation>
    </message>
    <message>
        <source>This timeline has no groups yet. Add them with Groups on the Edit tab.</source>
        <translation>Diese Zeitleiste hat noch keine Gruppen. Legen Sie sie mit „Gruppen“ auf der Registerkarte „Bearbeiten“ an.</translation>
    </message>
</context>
<context>
    <name>TfrmEras</name>
    <message>
        <source>Eras</source>
        <translation>Epochen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Era</source>
        <translation>Epoche hinzufügen</translation>
    </message>
    <message>
        <source>Edit Era</source>
        <translation>Epoche bearbeiten</translation>
    </message>
    <message>
        <source>Delete Era</source>
        <translation>Epoche löschen</translation>
    </message>
</context>
<context>
    <name>TfrmErrorDialog</name>
    <message>
        <source>Attempt to close program on Close</source>
        <translation>Beim Schließen versuchen, das Programm zu beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;help&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;help&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmEventShifter</name>
    <message>
        <source>Shift Events</source>
        <translation>Ereignisse verschieben</translation>
    </message>
    <message>
        <source>Shift by</source>
        <translation>Verschieben um</translation>
    </message>
    <message>
        <source>Events to shift</source>
        <translation>Zu verschiebende Ereignisse</translation>
    </message>
    <message>
        <source>All events from:</source>
        <translation>Alle Ereignisse von:</translation>
    </message>
    <message>
        <source>Select events:</source>
        <translation>Ereignisse auswählen:</translation>
    </message>
    <message>
        <source>Extra feedback</source>
        <translation>Ausführliche Rückmeldung</translation>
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
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>TfrmExportAsImage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>All of display area</source>
        <translation>Gesamte Anzeigefläche</translation>
    </message>
    <message>
        <source>Only used part of display area</source>
        <translation>Nur den genutzten Teil der Anzeigefläche</translation>
    </message>
</context>
<context>
    <name>TfrmFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>How was your experience using Corvane software?</source>
        <translation>Wie waren Ihre Erfahrungen mit der Software von Corvane?</translation>
    </message>
    <message>
        <source>(please give any comments including any issues)</source>
        <translation>(bitte schreiben Sie uns Ihre Anmerkungen, auch zu Problemen)</translation>
    </message>
    <message>
        <source>Thank you for your time.</source>
        <translation>Vielen Dank für Ihre Zeit.</translation>
    </message>
    <message>
        <source>Need a little help or have a comment? We&apos;d love to hear from you!</source>
        <translation>Brauchen Sie Hilfe oder haben Sie eine Anmerkung? Wir freuen uns, von Ihnen zu hören!</translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Optional and confidential. For if you would like a response, help or would not mind being contacted.</source>
        <translation>Freiwillig und vertraulich. Für den Fall, dass Sie eine Antwort oder Hilfe möchten oder nichts gegen eine Kontaktaufnahme haben.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Do not send feedback or show this again</source>
        <translation>Keine Rückmeldung senden und nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Ask Me Next Time</source>
        <translation>Beim nächsten Mal fragen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Vezizivu Help</source>
        <translation>Vezizivu-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The page shown after, once you went back (%1)</source>
        <translation>Die danach gezeigte Seite, nachdem Sie zurückgegangen sind (%1)</translation>
    </message>
    <message>
        <source>Every help page</source>
        <translation>Alle Hilfeseiten</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Type words and press Enter to find the pages that contain them all</source>
        <translation>Geben Sie Wörter ein und drücken Sie die Eingabetaste, um die Seiten zu finden, die alle enthalten</translation>
    </message>
    <message>
        <source>The page shown before (%1)</source>
        <translation>Die zuvor gezeigte Seite (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmImageImport</name>
    <message>
        <source>Whoa, big image!</source>
        <translation>Oha, großes Bild!</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>Big images will slow down your timeline&apos;s performance. It&apos;s good practice to keep images as small as possible. We&apos;ll help you reduce it a bit...</source>
        <translation>Große Bilder machen Ihre Zeitleiste langsamer. Es ist gute Praxis, Bilder so klein wie möglich zu halten. Wir helfen Ihnen, das Bild etwas zu verkleinern...</translation>
    </message>
    <message>
        <source>(the original will not be affected)</source>
        <translation>(das Original bleibt unverändert)</translation>
    </message>
    <message>
        <source>Limit Image Dimensions</source>
        <translation>Bildgröße begrenzen</translation>
    </message>
    <message>
        <source>Reduce Image Quality</source>
        <translation>Bildqualität verringern</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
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
        <source>Original size</source>
        <translation>Ursprüngliche Größe</translation>
    </message>
    <message>
        <source>Size now</source>
        <translation>Jetzige Größe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
</context>
<context>
    <name>TfrmImportPictures</name>
    <message>
        <source>Import Pictures</source>
        <translation>Bilder importieren</translation>
    </message>
    <message>
        <source>Each JPEG or PNG picture of the folder becomes an event named after its file, on the date the photo was taken (or else the date the file was last changed), with the picture reduced as its first picture.</source>
        <translation>Jedes JPEG- oder PNG-Bild des Ordners wird zu einem Ereignis mit dem Namen seiner Datei, am Aufnahmedatum des Fotos (sonst am Datum der letzten Änderung der Datei), mit dem verkleinerten Bild als erstem Bild.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Include the pictures of its subfolders</source>
        <translation>Bilder aus Unterordnern einbeziehen</translation>
    </message>
    <message>
        <source>Leave empty for no group; a new name makes a new group</source>
        <translation>Leer lassen für keine Gruppe; ein neuer Name legt eine neue Gruppe an</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Folder of Pictures</source>
        <translation>Bilderordner</translation>
    </message>
</context>
<context>
    <name>TfrmLabelFmt</name>
    <message>
        <source>Display Properties</source>
        <translation>Anzeigeeigenschaften</translation>
    </message>
    <message>
        <source>Settings specific to the current timeline.</source>
        <translation>Einstellungen, die nur für die aktuelle Zeitleiste gelten.</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Auto-wrap labels</source>
        <translation>Beschriftungen automatisch umbrechen</translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation>Überlappende Beschriftungen ausblenden</translation>
    </message>
    <message>
        <source>Leave out labels that would cover labels already drawn</source>
        <translation>Beschriftungen weglassen, die bereits gezeichnete verdecken würden</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>The format of the information displayed next to events. Choose the example you prefer:</source>
        <translation>Das Format der Angaben neben den Ereignissen. Wählen Sie das Beispiel, das Ihnen am besten gefällt:</translation>
    </message>
    <message>
        <source>Baby Boom</source>
        <translation>Babyboom</translation>
    </message>
    <message>
        <source>Baby Boom 1945 - 1953</source>
        <translation>Babyboom 1945 - 1953</translation>
    </message>
    <message>
        <source>1945 - 1953 Baby Boom</source>
        <translation>1945 - 1953 Babyboom</translation>
    </message>
    <message>
        <source>Baby Boom
1945 - 1953</source>
        <translation>Babyboom
1945 - 1953</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Format code</source>
        <translation>Formatcode</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Layout Style</source>
        <translation>Layoutstil</translation>
    </message>
    <message>
        <source>In groups</source>
        <translation>In Gruppen</translation>
    </message>
    <message>
        <source>Tight around axis</source>
        <translation>Eng um die Zeitachse</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Parent / child display</source>
        <translation>Eltern-/Kind-Anzeige</translation>
    </message>
    <message>
        <source>View Advanced</source>
        <translation>Erweitert anzeigen</translation>
    </message>
</context>
<context>
    <name>TfrmLegend2</name>
    <message>
        <source>Move Legend</source>
        <translation>Legende verschieben</translation>
    </message>
    <message>
        <source>Edit Groups...</source>
        <translation>Gruppen bearbeiten...</translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Legend Colour</source>
        <translation>Farbe der Legende</translation>
    </message>
    <message>
        <source>Legend Font</source>
        <translation>Schrift der Legende</translation>
    </message>
    <message>
        <source>Drag to move, right-click to see options</source>
        <translation>Ziehen zum Verschieben, Rechtsklick zeigt die Optionen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Create a new timeline or open one from the File tab above.</source>
        <translation>Legen Sie eine neue Zeitleiste an oder öffnen Sie eine über die Registerkarte „Datei“ oben.</translation>
    </message>
    <message>
        <source>More Options...</source>
        <translation>Weitere Optionen...</translation>
    </message>
    <message>
        <source>Open the example timeline</source>
        <translation>Die Beispiel-Zeitleiste öffnen</translation>
    </message>
    <message>
        <source>Help and Tutorials</source>
        <translation>Hilfe und Anleitungen</translation>
    </message>
    <message>
        <source>Recent timelines</source>
        <translation>Zuletzt verwendete Zeitleisten</translation>
    </message>
    <message>
        <source>No recent timelines</source>
        <translation>Keine zuletzt verwendeten Zeitleisten</translation>
    </message>
    <message>
        <source>Your new timeline is empty.</source>
        <translation>Ihre neue Zeitleiste ist leer.</translation>
    </message>
    <message>
        <source>Add its first event with New Event on the Edit tab.</source>
        <translation>Fügen Sie das erste Ereignis mit „Neues Ereignis“ auf der Registerkarte „Bearbeiten“ hinzu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Show a saved view</source>
        <translation>Eine gespeicherte Ansicht zeigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Expand Vezizivu - use scrollbars</source>
        <translation>Vezizivu aufziehen – mit Bildlaufleisten</translation>
    </message>
    <message>
        <source>Publish to Web...</source>
        <translation>Im Web veröffentlichen...</translation>
    </message>
    <message>
        <source>Import Eras</source>
        <translation>Epochen importieren</translation>
    </message>
    <message>
        <source>Secure Area</source>
        <translation>Geschützter Bereich</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Incorrect code. Access denied.</source>
        <translation>Falscher Code. Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Export as Web Page</source>
        <translation>Als Webseite exportieren</translation>
    </message>
    <message>
        <source>Timelines (*.tml)|*.TML|Any file (*.*)|*.*</source>
        <translation>Zeitleisten (*.tml)|*.TML|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Events On Screen As Vezizivu</source>
        <translation>Angezeigte Ereignisse als Vezizivu exportieren</translation>
    </message>
    <message>
        <source>The timeline will be prepared for export.<byte value="xd"/>
<byte value="xd"/>
(each event must have global ID and screen data must be refreshed).</source>
        <translation>Die Zeitleiste wird für den Export vorbereitet.<byte value="xd"/>
<byte value="xd"/>
(jedes Ereignis muss eine globale ID haben, und die Bildschirmdaten müssen aktualisiert werden).</translation>
    </message>
    <message>
        <source>The current timeline will now be saved. OK?</source>
        <translation>Die aktuelle Zeitleiste wird jetzt gespeichert. OK?</translation>
    </message>
    <message>
        <source>Now choose a name and location for the exported timeline.</source>
        <translation>Wählen Sie jetzt Namen und Speicherort für die exportierte Zeitleiste.</translation>
    </message>
    <message>
        <source>Vezizivu file (*.tml)|*.tml|Any file|*.*</source>
        <translation>Vezizivu-Datei (*.tml)|*.tml|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Now select the timeline to import.</source>
        <translation>Wählen Sie jetzt die zu importierende Zeitleiste.</translation>
    </message>
    <message>
        <source>The timeline to be imported will be prepared.<byte value="xd"/>
<byte value="xd"/>
(each event must have global ID).</source>
        <translation>Die zu importierende Zeitleiste wird vorbereitet.<byte value="xd"/>
<byte value="xd"/>
(jedes Ereignis muss eine globale ID haben).</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Wird importiert...</translation>
    </message>
    <message>
        <source>The title or the introduction text of this view has changes the view does not store yet. Update View stores them; so does saving the timeline.</source>
        <translation>Der Titel oder der Einführungstext dieser Ansicht hat Änderungen, die die Ansicht noch nicht speichert. „Ansicht aktualisieren“ speichert sie, ebenso das Speichern der Zeitleiste.</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;font-size:15pt; color:#1f3b63;&apos;&gt;%1&lt;/div&gt;&lt;div style=&apos;margin-top:6px;&apos;&gt;%2 events, %3&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;font-size:15pt; color:#1f3b63;&apos;&gt;%1&lt;/div&gt;&lt;div style=&apos;margin-top:6px;&apos;&gt;%2 Ereignisse, %3&lt;/div&gt;</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>years and months</source>
        <translation>Jahre und Monate</translation>
    </message>
    <message>
        <source>years and weeks (legacy)</source>
        <translation>Jahre und Wochen (veraltet)</translation>
    </message>
    <message>
        <source>days and hours</source>
        <translation>Tage und Stunden</translation>
    </message>
    <message>
        <source>hours and minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>kilometres and metres</source>
        <translation>Kilometer und Meter</translation>
    </message>
    <message>
        <source>metres and centimetres</source>
        <translation>Meter und Zentimeter</translation>
    </message>
    <message>
        <source>calendar dates</source>
        <translation>Kalenderdaten</translation>
    </message>
</context>
<context>
    <name>TfrmNetshelf</name>
    <message>
        <source>Please sign in to Netshelf:</source>
        <translation>Bitte melden Sie sich bei Netshelf an:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Note: a timeline is saved prior to publishing.</source>
        <translation>Hinweis: Die Zeitleiste wird vor dem Veröffentlichen gespeichert.</translation>
    </message>
</context>
<context>
    <name>TfrmNewTmlnWizV1</name>
    <message>
        <source>Set Time Range</source>
        <translation>Zeitraum festlegen</translation>
    </message>
    <message>
        <source>Select the Time Range for your timeline.</source>
        <translation>Wählen Sie den Zeitraum Ihrer Zeitleiste.</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Ereignisse hinzufügen</translation>
    </message>
    <message>
        <source>Add up to 3 events to get you started. More detail can be added later.</source>
        <translation>Fügen Sie für den Anfang bis zu 3 Ereignisse hinzu. Weitere Einzelheiten können Sie später ergänzen.</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Customise your timeline display. Click &quot;Edit&quot; to change the font of each event. Add a background image, use one of ours or select your own.</source>
        <translation>Passen Sie die Darstellung Ihrer Zeitleiste an. Klicken Sie auf „Bearbeiten“, um die Schrift eines Ereignisses zu ändern. Fügen Sie ein Hintergrundbild hinzu: eines von unseren oder ein eigenes.</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Press &quot;Finish&quot; to complete the wizard.</source>
        <translation>Klicken Sie auf „Fertigstellen“, um den Assistenten abzuschließen.</translation>
    </message>
    <message>
        <source>New Vezizivu Wizard</source>
        <translation>Assistent für neue Vezizivu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Neue Zeitleiste</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time range&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zeitraum&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum time increment&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kleinster Zeitschritt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;Battle of Trafalgar&quot;)</source>
        <translation>Name (z. B. „Schlacht von Trafalgar“)</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Ereignis %1</translation>
    </message>
    <message>
        <source>Pick a date from the calendar (F4). Delete clears it.</source>
        <translation>Ein Datum aus dem Kalender wählen (F4). Entf löscht es.</translation>
    </message>
    <message>
        <source>Fill in with example info</source>
        <translation>Mit Beispielangaben füllen</translation>
    </message>
    <message>
        <source>Important Date Tips: Fast Years scrolling, BC dates etc</source>
        <translation>Wichtige Tipps zu Daten: schnelles Blättern in Jahren, Daten v. Chr. usw.</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Use standard image</source>
        <translation>Standardbild verwenden</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Can be a JPeg or a Bitmap. If image is too small it will be stretched to fit the timeline. If using a dark image, change the axis colour.</source>
        <translation>Kann ein JPEG oder eine Bitmap sein. Ein zu kleines Bild wird auf die Größe der Zeitleiste gestreckt. Ändern Sie bei einem dunklen Bild die Achsenfarbe.</translation>
    </message>
    <message>
        <source>Use your own</source>
        <translation>Eigenes verwenden</translation>
    </message>
    <message>
        <source>Axis colour</source>
        <translation>Achsenfarbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Before you start you may want to learn a bit more about the following:</source>
        <translation>Bevor Sie beginnen, möchten Sie vielleicht mehr über Folgendes erfahren:</translation>
    </message>
    <message>
        <source>Adding New Events</source>
        <translation>Neue Ereignisse hinzufügen</translation>
    </message>
    <message>
        <source>Editing Events</source>
        <translation>Ereignisse bearbeiten</translation>
    </message>
    <message>
        <source>Layout - How to Control Event Positioning</source>
        <translation>Layout – So steuern Sie die Position der Ereignisse</translation>
    </message>
    <message>
        <source>Changing Colours, Formatting and Background Picture</source>
        <translation>Farben, Formatierung und Hintergrundbild ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Anfangsdatum</translation>
    </message>
    <message>
        <source>End date (optional)</source>
        <translation>Enddatum (optional)</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <translation>Beginn (%1)</translation>
    </message>
    <message>
        <source>End (%1, optional)</source>
        <translation>Ende (%1, optional)</translation>
    </message>
    <message>
        <source>No picture chosen</source>
        <translation>Kein Bild gewählt</translation>
    </message>
    <message>
        <source>it is too large.</source>
        <translation>es ist zu groß.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown: %2</source>
        <translation>Das Bild „%1“ kann nicht angezeigt werden: %2</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Launch wizard when new timeline created.</source>
        <translation>Assistenten starten, wenn eine neue Zeitleiste angelegt wird.</translation>
    </message>
    <message>
        <source>Show Welcome screen</source>
        <translation>Begrüßungsseite anzeigen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>View and set general options, not specific to any one timeline.</source>
        <translation>Allgemeine Optionen ansehen und einstellen, die nicht für eine einzelne Zeitleiste gelten.</translation>
    </message>
    <message>
        <source>[help text you see as you move your mouse over things]</source>
        <translation>[Hilfetexte, die erscheinen, wenn Sie mit der Maus über etwas fahren]</translation>
    </message>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Höchstzahl angezeigter Ereignisse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;help&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;help&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmPictureViewer</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>View and set properties of this timeline.</source>
        <translation>Eigenschaften dieser Zeitleiste ansehen und einstellen.</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Note: if you change units data will be changed accordingly. Please check values in data entry.</source>
        <translation>Hinweis: Wenn Sie die Einheiten ändern, werden die Daten entsprechend umgerechnet. Bitte prüfen Sie die Werte bei der Dateneingabe.</translation>
    </message>
    <message>
        <source>&quot;Years and Weeks&quot; units are included for legacy purposes only and are no longer supported.</source>
        <translation>Die Einheiten „Jahre und Wochen“ sind nur noch für ältere Zeitleisten enthalten und werden nicht mehr unterstützt.</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Protect this timline - prevent editing</source>
        <translation>Diese Zeitleiste schützen – Bearbeiten verhindern</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Source ID</source>
        <translation>Quell-ID</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Quellname</translation>
    </message>
    <message>
        <source>`Source` is the timeline it was exported from, if there was one.</source>
        <translation>„Quelle“ ist die Zeitleiste, aus der diese exportiert wurde, falls es eine gab.</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Kalenderdaten</translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation>Jahre und Monate</translation>
    </message>
    <message>
        <source>Years and Weeks</source>
        <translation>Jahre und Wochen</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Tage und Stunden</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilometer und Meter</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Meter und Zentimeter</translation>
    </message>
</context>
<context>
    <name>TfrmRestoreEvents</name>
    <message>
        <source>Restore Events</source>
        <translation>Ereignisse wiederherstellen</translation>
    </message>
    <message>
        <source>Tick the events you wish to restore.</source>
        <translation>Haken Sie die Ereignisse an, die Sie wiederherstellen möchten.</translation>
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
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Hilfe&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmTitle</name>
    <message>
        <source>Edit Text...</source>
        <translation>Text bearbeiten...</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Schrift ändern...</translation>
    </message>
    <message>
        <source>Change Colour...</source>
        <translation>Farbe ändern...</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Titelschrift</translation>
    </message>
    <message>
        <source>Title Colour</source>
        <translation>Titelfarbe</translation>
    </message>
    <message>
        <source>Drag to move, right-click to see options</source>
        <translation>Ziehen zum Verschieben, Rechtsklick zeigt die Optionen</translation>
    </message>
</context>
<context>
    <name>TfrmView2</name>
    <message>
        <source>As they were left...</source>
        <translation>Wie zuletzt hinterlassen...</translation>
    </message>
    <message>
        <source>Update from timeline.</source>
        <translation>Aus der Zeitleiste aktualisieren.</translation>
    </message>
    <message>
        <source>Edit / Inspect View</source>
        <translation>Ansicht bearbeiten / ansehen</translation>
    </message>
    <message>
        <source>Main Features</source>
        <translation>Hauptmerkmale</translation>
    </message>
    <message>
        <source>Title and Text Box</source>
        <translation>Titel und Textfeld</translation>
    </message>
    <message>
        <source>Date / time range</source>
        <translation>Datums- / Zeitbereich</translation>
    </message>
    <message>
        <source>About this View. Not displayed.</source>
        <translation>Zu dieser Ansicht. Wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Take the search, positions, title and text box from the timeline</source>
        <translation>Suche, Positionen, Titel und Textfeld aus der Zeitleiste übernehmen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Keywords (in name):</source>
        <translation>Stichwörter (im Namen):</translation>
    </message>
    <message>
        <source>Keywords (in desc.):</source>
        <translation>Stichwörter (in Beschr.):</translation>
    </message>
    <message>
        <source>Search tags</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Blownaway events:</source>
        <translation>Ausgeblendete Ereignisse:</translation>
    </message>
    <message>
        <source>Event positions:</source>
        <translation>Positionen der Ereignisse:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Left (cm):</source>
        <translation>Links (cm):</translation>
    </message>
    <message>
        <source>Top (cm):</source>
        <translation>Oben (cm):</translation>
    </message>
    <message>
        <source>Introduction text box</source>
        <translation>Einführungstextfeld</translation>
    </message>
    <message>
        <source>Width (cm):</source>
        <translation>Breite (cm):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Höhe (cm):</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
[The last view selected there was `%1`.]</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
[Die dort zuletzt gewählte Ansicht war `%1`.]</translation>
    </message>
    <message>
        <source>Update the view you are creating from what is currently displayed on the timeline?</source>
        <translation>Die Ansicht, die Sie anlegen, mit dem aktualisieren, was gerade auf der Zeitleiste angezeigt wird?</translation>
    </message>
    <message>
        <source>Update the view you are editing (`%1`) from what is currently displayed on the timeline?</source>
        <translation>Die Ansicht, die Sie bearbeiten (`%1`), mit dem aktualisieren, was gerade auf der Zeitleiste angezeigt wird?</translation>
    </message>
    <message>
        <source>There is a prohibited character in the name (equals sign, double quotes, comma).</source>
        <translation>Der Name enthält ein unzulässiges Zeichen (Gleichheitszeichen, doppelte Anführungszeichen, Komma).</translation>
    </message>
    <message>
        <source>There is no name.</source>
        <translation>Es ist kein Name angegeben.</translation>
    </message>
    <message>
        <source>That name is used by the program itself. Please choose another name.</source>
        <translation>Diesen Namen verwendet das Programm selbst. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The end date must be greater than the start date.</source>
        <translation>Das Enddatum muss nach dem Anfangsdatum liegen.</translation>
    </message>
    <message>
        <source>A minor error has occurred. Report code 02uja76.</source>
        <translation>Ein kleiner Fehler ist aufgetreten. Fehlercode 02uja76.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Update From Display&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Aus der Anzeige aktualisieren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmViews</name>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Drag and drop items to reorder.</source>
        <translation>Ziehen Sie die Einträge, um sie neu zu ordnen.</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Edit/Inspect...</source>
        <translation>Bearbeiten/Ansehen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drag and drop items to reorder.
Double-click an item to edit/inspect it.</source>
        <translation>Ziehen Sie die Einträge, um sie neu zu ordnen.
Doppelklicken Sie auf einen Eintrag, um ihn zu bearbeiten oder anzusehen.</translation>
    </message>
    <message>
        <source>No View is selected. Please select a View and try again.</source>
        <translation>Es ist keine Ansicht ausgewählt. Bitte wählen Sie eine Ansicht und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected view?</source>
        <translation>Möchten Sie die ausgewählte Ansicht wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>End must be after Start. Start: %1, End: %2</source>
        <translation>Das Ende muss nach dem Beginn liegen. Beginn: %1, Ende: %2</translation>
    </message>
    <message>
        <source>Number too big (%1). Make sure no numbers are more than %2 digits long.<byte value="xd"/>
Alter the source file and try again.</source>
        <translation>Zahl zu groß (%1). Achten Sie darauf, dass keine Zahl mehr als %2 Stellen hat.<byte value="xd"/>
Ändern Sie die Quelldatei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Use negative or positive numbers.<byte value="xd"/>
Check dates are at least 10 yrs apart and that the 2nd date is greater than the first.<byte value="xd"/>
Don&apos;t use numbers larger than 10 digits.<byte value="xd"/>
You can have a start date only, but not an end date only.<byte value="xd"/>
Don&apos;t use commas.</source>
        <translation>Verwenden Sie negative oder positive Zahlen.<byte value="xd"/>
Prüfen Sie, dass die Daten mindestens 10 Jahre auseinanderliegen und das zweite Datum größer als das erste ist.<byte value="xd"/>
Verwenden Sie keine Zahlen mit mehr als 10 Stellen.<byte value="xd"/>
Ein Anfangsdatum allein ist möglich, ein Enddatum allein nicht.<byte value="xd"/>
Verwenden Sie keine Kommas.</translation>
    </message>
    <message>
        <source>Oops! There was a problem. This event hasn&apos;t updated but no damage has been done.<byte value="xd"/>
<byte value="xd"/>
Make sure you check the following:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
(The actual error was:<byte value="xd"/>
%2)</source>
        <translation>Hoppla! Es ist ein Problem aufgetreten. Dieses Ereignis wurde nicht aktualisiert, es ist aber nichts beschädigt.<byte value="xd"/>
<byte value="xd"/>
Prüfen Sie bitte Folgendes:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
(Der eigentliche Fehler war:<byte value="xd"/>
%2)</translation>
    </message>
    <message>
        <source>* Check dates – check End value is greater than Start Value.<byte value="xd"/>
* Don&apos;t use numbers larger than 9 digits.<byte value="xd"/>
* You can have a start date only, but not an end date only.<byte value="xd"/>
* Don&apos;t use commas.</source>
        <translation>* Prüfen Sie die Daten – der Endwert muss größer als der Anfangswert sein.<byte value="xd"/>
* Verwenden Sie keine Zahlen mit mehr als 9 Stellen.<byte value="xd"/>
* Ein Anfangsdatum allein ist möglich, ein Enddatum allein nicht.<byte value="xd"/>
* Verwenden Sie keine Kommas.</translation>
    </message>
</context>
<context>
    <name>TimelineDocument</name>
    <message>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Change Unit System</source>
        <translation>Einheitensystem ändern</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Loading (initialising)...</source>
        <translation>Wird geladen (Initialisierung)...</translation>
    </message>
    <message>
        <source>Loading (displaying)...</source>
        <translation>Wird geladen (Anzeige)...</translation>
    </message>
    <message>
        <source>Loading (showing main screen)...</source>
        <translation>Wird geladen (Hauptfenster wird angezeigt)...</translation>
    </message>
    <message>
        <source>Loading (refreshing)...</source>
        <translation>Wird geladen (Aktualisierung)...</translation>
    </message>
    <message>
        <source>Loading (loading views)...</source>
        <translation>Wird geladen (Ansichten werden geladen)...</translation>
    </message>
    <message>
        <source>Vezizivu file (*.tml)|*.tml|Any file|*.*</source>
        <translation>Vezizivu-Datei (*.tml)|*.tml|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Closing file...</source>
        <translation>Datei wird geschlossen...</translation>
    </message>
    <message>
        <source>Closing file (saving)...</source>
        <translation>Datei wird geschlossen (wird gespeichert)...</translation>
    </message>
    <message>
        <source>Closing file (tidying up)...</source>
        <translation>Datei wird geschlossen (wird aufgeräumt)...</translation>
    </message>
    <message>
        <source>Closing file (refreshing display)...</source>
        <translation>Datei wird geschlossen (Anzeige wird aktualisiert)...</translation>
    </message>
    <message>
        <source>Closing file (updating)...</source>
        <translation>Datei wird geschlossen (wird aktualisiert)...</translation>
    </message>
    <message>
        <source>Closing file (resetting)...</source>
        <translation>Datei wird geschlossen (wird zurückgesetzt)...</translation>
    </message>
    <message>
        <source>Closing file (loading display)...</source>
        <translation>Datei wird geschlossen (Anzeige wird geladen)...</translation>
    </message>
    <message>
        <source>Closing file (resetting screen)...</source>
        <translation>Datei wird geschlossen (Bildschirm wird zurückgesetzt)...</translation>
    </message>
    <message>
        <source>Please enter a password:</source>
        <translation>Bitte geben Sie ein Passwort ein:</translation>
    </message>
    <message>
        <source>Please enter the password:</source>
        <translation>Bitte geben Sie das Passwort ein:</translation>
    </message>
    <message>
        <source>Correct. Password protection removed.</source>
        <translation>Richtig. Der Passwortschutz wurde aufgehoben.</translation>
    </message>
    <message>
        <source>Incorrect.</source>
        <translation>Falsch.</translation>
    </message>
</context>
<context>
    <name>TimelineFile</name>
    <message>
        <source>Do you want to save the changes you made to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There was a problem opening the file, it is not a valid Vezizivu <byte value="xd"/>
file.<byte value="xd"/>
<byte value="xd"/>
If you are sure it really is a Vezizivu file, send it to us and we&apos;ll <byte value="xd"/>
take a look. See the website for contact details or just send to <byte value="xd"/>
%1.</source>
        <translation>Beim Öffnen der Datei ist ein Problem aufgetreten, sie ist keine gültige Vezizivu-Datei.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie sicher sind, dass es wirklich eine Vezizivu-Datei ist, schicken Sie sie uns, wir sehen sie uns an. Die Kontaktdaten stehen auf der Website, oder senden Sie sie einfach an <byte value="xd"/>
%1.</translation>
    </message>
    <message>
        <source>The file is already being used.<byte value="xd"/>
<byte value="xd"/>
Would you like to open it for viewing? (opens a local temporary copy)</source>
        <translation>Die Datei wird bereits verwendet.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie sie zum Ansehen öffnen? (öffnet eine lokale temporäre Kopie)</translation>
    </message>
    <message>
        <source>Not enough space on drive.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Nicht genug Platz auf dem Laufwerk.<byte value="xd"/>
<byte value="xd"/>
Die Datei wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is open in another program.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Die Datei „%1“ ist in einem anderen Programm geöffnet.<byte value="xd"/>
<byte value="xd"/>
Die Datei wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file is read-only.<byte value="xd"/>
<byte value="xd"/>
Would you like to open it for viewing? (opens a local temporary copy)</source>
        <translation>Die Datei ist schreibgeschützt.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie sie zum Ansehen öffnen? (öffnet eine lokale temporäre Kopie)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt.<byte value="xd"/>
<byte value="xd"/>
Die Datei wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has just been recovered from a save that did not finish, so it is not replaced.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Die Datei „%1“ wurde gerade aus einem nicht abgeschlossenen Speichervorgang wiederhergestellt und wird daher nicht ersetzt.<byte value="xd"/>
<byte value="xd"/>
Die Datei wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Error opening timeline.<byte value="xd"/>
(%1)</source>
        <translation>Fehler beim Öffnen der Zeitleiste.<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Please contact the vendor (%1) quoting error 888b4.<byte value="xd"/>
<byte value="xd"/>
Details----------<byte value="xd"/>
%2</source>
        <translation>Bitte wenden Sie sich unter Angabe des Fehlers 888b4 an den Hersteller (%1).<byte value="xd"/>
<byte value="xd"/>
Einzelheiten----------<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>Loading (reading data)...</source>
        <translation>Wird geladen (Daten werden gelesen)...</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is missing.</source>
        <translation>Der Bestandteil „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Saving (storing data)...</source>
        <translation>Wird gespeichert (Daten werden abgelegt)...</translation>
    </message>
    <message>
        <source>Saving (finishing off)...</source>
        <translation>Wird gespeichert (Abschluss)...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>No timeline is open.</source>
        <translation>Es ist keine Zeitleiste geöffnet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>The file is already being used.</source>
        <translation>Die Datei wird bereits verwendet.</translation>
    </message>
</context>
<context>
    <name>TimelineFormats</name>
    <message>
        <source>the year %1 is beyond what a timeline holds</source>
        <translation>das Jahr %1 liegt jenseits dessen, was eine Zeitleiste fasst</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5:%6 is no date</source>
        <translation>%1-%2-%3 %4:%5:%6 ist kein Datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>The timeline measures time as &quot;%1&quot;; only calendar dates (gregoriantime) can be imported.</source>
        <translation>Die Zeitleiste misst die Zeit als „%1“; nur Kalenderdaten (gregoriantime) können importiert werden.</translation>
    </message>
    <message>
        <source>its name is an entity the file does not define</source>
        <translation>sein Name ist eine Entität, die die Datei nicht definiert</translation>
    </message>
    <message>
        <source>it has no start</source>
        <translation>es hat keinen Beginn</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; (%2)</source>
        <translation>Ereignis „%1“ (%2)</translation>
    </message>
    <message>
        <source>The file is not a readable .timeline file (%1, line %2).</source>
        <translation>Die Datei ist keine lesbare .timeline-Datei (%1, Zeile %2).</translation>
    </message>
    <message>
        <source>The file is not a .timeline file (it has no &lt;timeline&gt; element).</source>
        <translation>Die Datei ist keine .timeline-Datei (sie hat kein &lt;timeline&gt;-Element).</translation>
    </message>
    <message>
        <source>a date without a year</source>
        <translation>ein Datum ohne Jahr</translation>
    </message>
    <message>
        <source>its %1 is no number</source>
        <translation>sein Wert „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>The file is not readable JSON (%1 at byte %2).</source>
        <translation>Die Datei ist kein lesbares JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>The file is not a TimelineJS file (it has no &quot;events&quot; list).</source>
        <translation>Die Datei ist keine TimelineJS-Datei (sie hat keine „events“-Liste).</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Ereignis ohne Titel</translation>
    </message>
    <message>
        <source>it has no start date</source>
        <translation>es hat kein Anfangsdatum</translation>
    </message>
    <message>
        <source>The file is not a timeline of a known program.</source>
        <translation>Die Datei ist keine Zeitleiste eines bekannten Programms.</translation>
    </message>
</context>
<context>
    <name>TimelineJsExport</name>
    <message>
        <source>without a start date</source>
        <translation>ohne Anfangsdatum</translation>
    </message>
</context>
<context>
    <name>TimelineMerge</name>
    <message>
        <source>Error importing timeline (code 4429981).<byte value="xd"/>
(%1)</source>
        <translation>Fehler beim Importieren der Zeitleiste (Code 4429981).<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Vezizivu to import - DB error - tables could not be made active. Details: %1</source>
        <translation>Zu importierende Vezizivu-Datei – Datenbankfehler – die Tabellen konnten nicht geöffnet werden. Einzelheiten: %1</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ konnte nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>The timeline has no table &quot;%1&quot;.</source>
        <translation>Die Zeitleiste hat keine Tabelle „%1“.</translation>
    </message>
    <message>
        <source>Import from Vezizivu</source>
        <translation>Aus Vezizivu importieren</translation>
    </message>
    <message>
        <source>Couldn&apos;t import groups. %1</source>
        <translation>Die Gruppen konnten nicht importiert werden. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import events. %1</source>
        <translation>Die Ereignisse konnten nicht importiert werden. %1</translation>
    </message>
    <message>
        <source>Timelines (*.tml)|*.TML|Any file (*.*)|*.*</source>
        <translation>Zeitleisten (*.tml)|*.TML|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Wird importiert...</translation>
    </message>
</context>
<context>
    <name>TimelineSettings</name>
    <message>
        <source>Some settings in &quot;%1&quot; could not be used and were replaced by their defaults or limits: %2</source>
        <translation>Einige Einstellungen in „%1“ konnten nicht verwendet werden und wurden durch ihre Standardwerte oder Grenzen ersetzt: %2</translation>
    </message>
</context>
<context>
    <name>TimelineXmlExport</name>
    <message>
        <source>without a start date</source>
        <translation>ohne Anfangsdatum</translation>
    </message>
</context>
<context>
    <name>TtlEvent</name>
    <message>
        <source>Blow Away Event</source>
        <translation>Ereignis ausblenden</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Ereignis verschieben</translation>
    </message>
</context>
<context>
    <name>TtlGraphAccessible</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
</context>
<context>
    <name>TtlRender</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>File extension not recognised: %1</source>
        <translation>Dateiendung nicht erkannt: %1</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TtlTitle</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>TtlViews</name>
    <message>
        <source>Invalid view name &quot;%1&quot;.</source>
        <translation>Ungültiger Ansichtsname „%1“.</translation>
    </message>
</context>
<context>
    <name>UnitTable</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Calendar Date</source>
        <translation>Kalenderdatum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Kalenderdaten</translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation>Jahre und Monate</translation>
    </message>
    <message>
        <source>Years and Weeks</source>
        <translation>Jahre und Wochen</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Tage und Stunden</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Stunden und Minuten</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilometer und Meter</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Meter und Zentimeter</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Example Timeline.tml</source>
        <translation>Example Timeline.tml</translation>
    </message>
    <message>
        <source>Could not copy the example timeline to &quot;%1&quot;.</source>
        <translation>Die Beispiel-Zeitleiste konnte nicht nach „%1“ kopiert werden.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The web page part &quot;%1&quot; is missing.</source>
        <translation>Der Webseitenteil „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The web page frame has no place for %1.</source>
        <translation>Der Webseitenrahmen hat keinen Platz für %1.</translation>
    </message>
    <message>
        <source>Making the web page...</source>
        <translation>Webseite wird erstellt...</translation>
    </message>
    <message>
        <source>Saving the web page...</source>
        <translation>Webseite wird gespeichert...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;. %2</source>
        <translation>„%1“ konnte nicht geschrieben werden. %2</translation>
    </message>
</context>
<context>
    <name>WebPageExport</name>
    <message>
        <source>Reading the views (%1 of %2)...</source>
        <translation>Ansichten werden gelesen (%1 von %2)...</translation>
    </message>
</context>
<context>
    <name>XlsReader</name>
    <message>
        <source>The file is not a readable .xls workbook (%1).</source>
        <translation>Die Datei ist keine lesbare .xls-Arbeitsmappe (%1).</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>ein Datensatz ist abgeschnitten</translation>
    </message>
    <message>
        <source>a record reaches past the end of the workbook</source>
        <translation>ein Datensatz reicht über das Ende der Arbeitsmappe hinaus</translation>
    </message>
    <message>
        <source>a text is cut short</source>
        <translation>ein Text ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is not an Excel 97 or later workbook</source>
        <translation>sie ist keine Arbeitsmappe von Excel 97 oder neuer</translation>
    </message>
    <message>
        <source>The workbook is protected with a password; save it without one and import it again.</source>
        <translation>Die Arbeitsmappe ist mit einem Passwort geschützt; speichern Sie sie ohne Passwort und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; lies outside the workbook</source>
        <translation>das Blatt „%1“ liegt außerhalb der Arbeitsmappe</translation>
    </message>
    <message>
        <source>a cell of sheet &quot;%1&quot; lies outside the sheet</source>
        <translation>eine Zelle des Blatts „%1“ liegt außerhalb des Blatts</translation>
    </message>
    <message>
        <source>The workbook holds more than %1 cells; such a workbook cannot be imported.</source>
        <translation>Die Arbeitsmappe enthält mehr als %1 Zellen; eine solche Arbeitsmappe kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; does not start where the workbook says</source>
        <translation>das Blatt „%1“ beginnt nicht dort, wo die Arbeitsmappe es angibt</translation>
    </message>
    <message>
        <source>a cell of sheet &quot;%1&quot; names a text the workbook does not have</source>
        <translation>eine Zelle des Blatts „%1“ verweist auf einen Text, den die Arbeitsmappe nicht hat</translation>
    </message>
    <message>
        <source>The workbook is larger than %1 MB; such a file cannot be imported.</source>
        <translation>Die Arbeitsmappe ist größer als %1 MB; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>The workbook is in the format of Excel 95 or older; save it as a newer workbook and import it again.</source>
        <translation>Die Arbeitsmappe liegt im Format von Excel 95 oder älter vor; speichern Sie sie als neuere Arbeitsmappe und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>The file is not a readable .xls workbook (it holds no workbook).</source>
        <translation>Die Datei ist keine lesbare .xls-Arbeitsmappe (sie enthält keine Arbeitsmappe).</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The workbook cannot be read: %1</source>
        <translation>Die Arbeitsmappe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is not an .xlsx workbook (not a readable ZIP archive: %1).</source>
        <translation>Die Datei ist keine .xlsx-Arbeitsmappe (kein lesbares ZIP-Archiv: %1).</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; cannot be opened (%2)</source>
        <translation>der Teil „%1“ kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; has no readable size</source>
        <translation>der Teil „%1“ hat keine lesbare Größe</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; unpacks to more than %2 MB; such a file cannot be imported.</source>
        <translation>Der Teil „%1“ der Arbeitsmappe ist entpackt größer als %2 MB; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; is damaged</source>
        <translation>der Teil „%1“ ist beschädigt</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; is not well-formed XML (%2, line %3)</source>
        <translation>der Teil „%1“ ist kein wohlgeformtes XML (%2, Zeile %3)</translation>
    </message>
    <message>
        <source>The workbook holds a text of more than %1 characters; such a file cannot be imported.</source>
        <translation>Die Arbeitsmappe enthält einen Text mit mehr als %1 Zeichen; eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>too many cell styles</source>
        <translation>zu viele Zellformate</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; has a row numbered &quot;%2&quot;</source>
        <translation>das Blatt „%1“ hat eine Zeile mit der Nummer „%2“</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; is longer than it says</source>
        <translation>der Teil „%1“ ist länger als angegeben</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; has a cell &quot;%2&quot; outside the sheet</source>
        <translation>das Blatt „%1“ hat eine Zelle „%2“ außerhalb des Blatts</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; has more than %2 columns</source>
        <translation>das Blatt „%1“ hat mehr als %2 Spalten</translation>
    </message>
    <message>
        <source>The workbook holds a text of more than %1 characters (cell %2 of sheet &quot;%3&quot;); such a file cannot be imported.</source>
        <translation>Die Arbeitsmappe enthält einen Text mit mehr als %1 Zeichen (Zelle %2 des Blatts „%3“); eine solche Datei kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>cell %1 of sheet &quot;%2&quot; refers to shared text %3, but the workbook has %4</source>
        <translation>die Zelle %1 des Blatts „%2“ verweist auf den gemeinsamen Text %3, die Arbeitsmappe hat aber %4</translation>
    </message>
    <message>
        <source>The file is not an .xlsx workbook (it has no workbook part).</source>
        <translation>Die Datei ist keine .xlsx-Arbeitsmappe (sie hat keinen Arbeitsmappenteil).</translation>
    </message>
    <message>
        <source>too many sheets</source>
        <translation>zu viele Blätter</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; is missing</source>
        <translation>das Blatt „%1“ fehlt</translation>
    </message>
</context>
</TS>
