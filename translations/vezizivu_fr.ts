<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppInfo</name>
    <message>
        <source>Vezizivu is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vezizivu est un logiciel libre sous licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.</translation>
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
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>CompoundFile</name>
    <message>
        <source>The file is not a readable .xls workbook (%1).</source>
        <translation>Le fichier n’est pas un classeur .xls lisible (%1).</translation>
    </message>
    <message>
        <source>it is not a compound file</source>
        <translation>ce n’est pas un fichier composé</translation>
    </message>
    <message>
        <source>unknown sector size</source>
        <translation>taille de secteur inconnue</translation>
    </message>
    <message>
        <source>unknown mini sector size</source>
        <translation>taille de mini-secteur inconnue</translation>
    </message>
    <message>
        <source>its allocation table is larger than the file</source>
        <translation>sa table d’allocation est plus grande que le fichier</translation>
    </message>
    <message>
        <source>its allocation chain loops</source>
        <translation>sa chaîne d’allocation forme une boucle</translation>
    </message>
    <message>
        <source>it has no directory</source>
        <translation>il n’a pas de répertoire</translation>
    </message>
    <message>
        <source>a stream is larger than the file</source>
        <translation>un flux est plus grand que le fichier</translation>
    </message>
    <message>
        <source>its mini stream is larger than the file</source>
        <translation>son mini-flux est plus grand que le fichier</translation>
    </message>
    <message>
        <source>a stream leaves its mini stream</source>
        <translation>un flux sort de son mini-flux</translation>
    </message>
    <message>
        <source>a stream leaves its mini allocation table</source>
        <translation>un flux sort de sa mini-table d’allocation</translation>
    </message>
    <message>
        <source>a sector lies outside the file</source>
        <translation>un secteur se trouve hors du fichier</translation>
    </message>
    <message>
        <source>a chain of sectors loops</source>
        <translation>une chaîne de secteurs forme une boucle</translation>
    </message>
    <message>
        <source>a chain of sectors leaves the allocation table</source>
        <translation>une chaîne de secteurs sort de la table d’allocation</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Not enough space to unpack &quot;%1&quot; (%2 bytes) into &quot;%3&quot;.</source>
        <translation>Pas assez d’espace pour décompresser « %1 » (%2 octets) dans « %3 ».</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is larger than the %2 allowed.</source>
        <translation>L’élément « %1 » dépasse les %2 autorisés.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is missing.</source>
        <translation>L’élément « %1 » est manquant.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot;: the file is missing.</source>
        <translation>Impossible d’ajouter « %1 » : le fichier est manquant.</translation>
    </message>
    <message>
        <source>Could not add &quot;%1&quot;: %2</source>
        <translation>Impossible d’ajouter « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write in &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>with a date outside the years 1 to 9999</source>
        <translation>avec une date hors des années 1 à 9999</translation>
    </message>
</context>
<context>
    <name>CurlEasy</name>
    <message>
        <source>The network library could not be started.</source>
        <translation>La bibliothèque réseau n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The network library refused a setting.</source>
        <translation>La bibliothèque réseau a refusé un paramètre.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Could not replace &quot;%1&quot;.</source>
        <translation>Impossible de remplacer « %1 ».</translation>
    </message>
    <message>
        <source>it reads the table &quot;%1&quot;</source>
        <translation>elle lit la table « %1 »</translation>
    </message>
    <message>
        <source>it calls the function &quot;%1&quot;</source>
        <translation>elle appelle la fonction « %1 »</translation>
    </message>
    <message>
        <source>it attaches or detaches a database</source>
        <translation>elle attache ou détache une base de données</translation>
    </message>
    <message>
        <source>it changes or reads a setting of the engine</source>
        <translation>elle modifie ou lit un paramètre du moteur</translation>
    </message>
    <message>
        <source>it changes the table &quot;%1&quot;</source>
        <translation>elle modifie la table « %1 »</translation>
    </message>
    <message>
        <source>it is not a plain search of the events</source>
        <translation>ce n’est pas une simple recherche dans les événements</translation>
    </message>
    <message>
        <source>it holds more than one statement</source>
        <translation>elle contient plus d’une instruction</translation>
    </message>
    <message>
        <source>The query was stopped: it needs more work than a query from a file may take.</source>
        <translation>La requête a été arrêtée : elle demande plus de travail qu’une requête venant d’un fichier ne peut en prendre.</translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>The custom %1 &quot;%2&quot; is not a plain (ASCII) character; choose another.</source>
        <translation>Le %1 personnalisé « %2 » n’est pas un caractère simple (ASCII) ; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The source holds no rows.</source>
        <translation>La source ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>Line %1 holds a field of more than %2 MB; such a file cannot be imported.</source>
        <translation>La ligne %1 contient un champ de plus de %2 Mo ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>Line %1 holds more than %2 fields; such a file cannot be imported.</source>
        <translation>La ligne %1 contient plus de %2 champs ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>The file is not a delimited text file (it holds binary data).</source>
        <translation>Le fichier n’est pas un fichier texte délimité (il contient des données binaires).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB; split it and import the parts.</source>
        <translation>Le fichier « %1 » dépasse %2 Mo ; divisez-le et importez les parties.</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Bay Width</source>
        <translation>Largeur des couloirs</translation>
    </message>
    <message>
        <source>Approximately to scale.</source>
        <translation>Approximativement à l’échelle.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Bay Offset</source>
        <translation>Décalage des couloirs</translation>
    </message>
    <message>
        <source>Percentage offset to LHS of bay axis.
Useful for vertical timelines.</source>
        <translation>Décalage en pourcentage vers la gauche de l’axe des couloirs.
Utile pour les frises verticales.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Event Snap</source>
        <translation>Aimantation des événements</translation>
    </message>
    <message>
        <source>Snap distance around bays when dragging.</source>
        <translation>Distance d’aimantation autour des couloirs lors du glissement.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>EditItemForm</name>
    <message>
        <source>An event cannot be its own parent or the parent of an event above it.</source>
        <translation>Un événement ne peut être ni son propre parent ni le parent d’un événement situé au-dessus de lui.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Could not read the picture &quot;%1&quot;: it is not a file.</source>
        <translation>Impossible de lire l’image « %1 » : ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Could not read the picture &quot;%1&quot;.</source>
        <translation>Impossible de lire l’image « %1 ».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: pictures of up to %2 MB are taken.</source>
        <translation>L’image « %1 » est trop grande : les images jusqu’à %2 Mo sont acceptées.</translation>
    </message>
</context>
<context>
    <name>EraSettings</name>
    <message>
        <source>An era needs a name.</source>
        <translation>Une ère a besoin d’un nom.</translation>
    </message>
    <message>
        <source>The name of an era is one line.</source>
        <translation>Le nom d’une ère tient sur une seule ligne.</translation>
    </message>
    <message>
        <source>The name of an era is at most %1 characters long.</source>
        <translation>Le nom d’une ère compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The era &quot;%1&quot; lies outside the times this timeline can hold.</source>
        <translation>L’ère « %1 » se situe hors des périodes que cette frise peut contenir.</translation>
    </message>
    <message>
        <source>The end of the era &quot;%1&quot; must not be before its start.</source>
        <translation>La fin de l’ère « %1 » ne doit pas précéder son début.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source> This timeline cannot be edited as it is password protected.<byte value="xd"/>
<byte value="xd"/>
Go to File | Properties to unlock if you have the password.</source>
        <translation> Cette frise chronologique ne peut pas être modifiée, car elle est protégée par un mot de passe.<byte value="xd"/>
<byte value="xd"/>
Si vous connaissez le mot de passe, levez la protection dans Fichier | Propriétés.</translation>
    </message>
    <message>
        <source>There has been a problem.<byte value="xd"/>
<byte value="xd"/>
The exact error was : [%1]<byte value="xd"/>
<byte value="xd"/>
Please take a screen shot by pressing the Print Screen button on your keyboard, press ctrl+V to paste it into an email and send it to %2 together with the task you were attempting when the error occurred.<byte value="xd"/>
<byte value="xd"/>
Please accept our apologies. Corvane is stringently tested and widely used however, as with any software problems occur from time to time with various situations / system setups. We will look into it immediately and respond within 24hrs.</source>
        <translation>Un problème est survenu.<byte value="xd"/>
<byte value="xd"/>
L’erreur exacte était : [%1]<byte value="xd"/>
<byte value="xd"/>
Veuillez faire une capture d’écran avec la touche Impr écran de votre clavier, la coller avec Ctrl+V dans un courriel et l’envoyer à %2, avec la tâche que vous effectuiez lorsque l’erreur s’est produite.<byte value="xd"/>
<byte value="xd"/>
Veuillez nous excuser. Corvane est rigoureusement testé et largement utilisé ; cependant, comme pour tout logiciel, des problèmes surviennent de temps à autre selon les situations ou les configurations. Nous examinerons le problème immédiatement et vous répondrons sous 24 heures.</translation>
    </message>
</context>
<context>
    <name>EventDuplicate</name>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>kilometres</source>
        <translation>kilomètres</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>sub-steps</source>
        <translation>sous-pas</translation>
    </message>
    <message>
        <source>The number of copies must be from 1 to %1.</source>
        <translation>Le nombre de copies doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>The step between copies must be from 1 to %1.</source>
        <translation>L’intervalle entre les copies doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>Calendar Dates repeat by days, weeks, months or years.</source>
        <translation>Les dates du calendrier se répètent par jours, semaines, mois ou années.</translation>
    </message>
    <message>
        <source>This timeline repeats by minor or major units (%1 or %2).</source>
        <translation>Cette frise se répète par petites ou grandes unités (%1 ou %2).</translation>
    </message>
    <message>
        <source>There is no event with ID %1.</source>
        <translation>Il n’y a aucun événement d’ID %1.</translation>
    </message>
    <message>
        <source>The event has no start, so it cannot be repeated in time.</source>
        <translation>L’événement n’a pas de début ; il ne peut donc pas être répété dans le temps.</translation>
    </message>
    <message>
        <source>Duplicate Event</source>
        <translation>Dupliquer l’événement</translation>
    </message>
    <message>
        <source>dates from 1 January 1900 to 31 December 9999</source>
        <translation>dates du 1er janvier 1900 au 31 décembre 9999</translation>
    </message>
    <message>
        <source>values from -%1 to %1</source>
        <translation>valeurs de -%1 à %1</translation>
    </message>
    <message>
        <source>%1 of the %2 copies was made: the next would fall outside the %3 this timeline holds.</source>
        <translation>%1 des %2 copies a été créée : la suivante tomberait hors des %3 que cette frise contient.</translation>
    </message>
    <message>
        <source>%1 of the %2 copies were made: the next would fall outside the %3 this timeline holds.</source>
        <translation>%1 des %2 copies ont été créées : la suivante tomberait hors des %3 que cette frise contient.</translation>
    </message>
</context>
<context>
    <name>EventShifter</name>
    <message>
        <source>year(s)</source>
        <translation>année(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>step(s)</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>kilometre(s)</source>
        <translation>kilomètre(s)</translation>
    </message>
    <message>
        <source>metre(s)</source>
        <translation>mètre(s)</translation>
    </message>
    <message>
        <source>centimetre(s)</source>
        <translation>centimètre(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>Shift Events</source>
        <translation>Décaler des événements</translation>
    </message>
    <message>
        <source>Operation cannot be done - out of range (the mode you are in doesn`t go further back than 1900).</source>
        <translation>L’opération est impossible – hors limites (le mode actuel ne remonte pas avant 1900).</translation>
    </message>
    <message>
        <source>Event `%1` cannot be moved - out of range (the mode you are in doesn`t go further back than 1900).</source>
        <translation>L’événement « %1 » ne peut pas être décalé – hors limites (le mode actuel ne remonte pas avant 1900).</translation>
    </message>
    <message>
        <source>Other events also could not be moved. No more message boxes regarding this will be shown though (to save irritation).</source>
        <translation>D’autres événements n’ont pas pu être décalés non plus. Aucun autre message ne s’affichera à ce sujet (pour ne pas vous importuner).</translation>
    </message>
    <message>
        <source>A minor error has occurred (code 5340009).</source>
        <translation>Une erreur mineure s’est produite (code 5340009).</translation>
    </message>
    <message>
        <source>%1 event(s) moved.</source>
        <translation>%1 événement(s) décalé(s).</translation>
    </message>
    <message>
        <source>Restore Events</source>
        <translation>Rétablir des événements</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV pour tableurs</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Les fichiers CSV</translation>
    </message>
    <message>
        <source>Timeline program</source>
        <translation>Programme Timeline</translation>
    </message>
    <message>
        <source>Files of the Timeline program</source>
        <translation>Les fichiers du programme Timeline</translation>
    </message>
    <message>
        <source>TimelineJS files</source>
        <translation>Les fichiers TimelineJS</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Les fichiers de calendrier</translation>
    </message>
    <message>
        <source>calendar dates or years and months</source>
        <translation>des dates du calendrier ou des années et mois</translation>
    </message>
    <message>
        <source>calendar dates</source>
        <translation>des dates du calendrier</translation>
    </message>
    <message>
        <source>%1 (%2) hold %3; this timeline measures time in %4. Export it as CSV (.csv) instead.</source>
        <translation>%1 (%2) contiennent %3 ; cette frise utilise « %4 ». Exportez-la plutôt en CSV (.csv).</translation>
    </message>
    <message>
        <source>Unknown export format.</source>
        <translation>Format d’exportation inconnu.</translation>
    </message>
</context>
<context>
    <name>ExportResult</name>
    <message>
        <source>1 event %1 was left out.</source>
        <translation>1 événement %1 a été omis.</translation>
    </message>
    <message>
        <source>%1 events %2 were left out.</source>
        <translation>%1 événements %2 ont été omis.</translation>
    </message>
    <message>
        <source>1 event exported.</source>
        <translation>1 événement exporté.</translation>
    </message>
    <message>
        <source>%1 events exported.</source>
        <translation>%1 événements exportés.</translation>
    </message>
</context>
<context>
    <name>FontText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>GroupLookup</name>
    <message>
        <source>This timeline is protected, so changes cannot be made. See File | Properties.</source>
        <translation>Cette frise est protégée ; aucune modification n’est possible. Voir Fichier | Propriétés.</translation>
    </message>
</context>
<context>
    <name>Groups</name>
    <message>
        <source>A group needs a name.</source>
        <translation>Un groupe a besoin d’un nom.</translation>
    </message>
    <message>
        <source>There is no group with ID %1.</source>
        <translation>Il n’y a aucun groupe d’ID %1.</translation>
    </message>
    <message>
        <source>The bar width must be 0 (thin), 1 (medium) or 2 (thick).</source>
        <translation>La largeur de barre doit être 0 (fine), 1 (moyenne) ou 2 (épaisse).</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour: give #RRGGBB with six hexadecimal digits.</source>
        <translation>« %1 » n’est pas une couleur : indiquez #RRGGBB avec six chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is larger than %2 MB.</source>
        <translation>L’image « %1 » dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture file.</source>
        <translation>« %1 » n’est pas un fichier image.</translation>
    </message>
</context>
<context>
    <name>ICalendarExport</name>
    <message>
        <source>without a start date</source>
        <translation>sans date de début</translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>The calendar file: %1</source>
        <translation>Le fichier de calendrier : %1</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; (its start is no date)</source>
        <translation>événement « %1 » (son début n’est pas une date)</translation>
    </message>
    <message>
        <source>The calendar file cannot be read (out of memory).</source>
        <translation>Le fichier de calendrier ne peut pas être lu (mémoire insuffisante).</translation>
    </message>
    <message>
        <source>Line %1 of the calendar file is longer than %2 MB; such a file cannot be imported.</source>
        <translation>La ligne %1 du fichier de calendrier dépasse %2 Mo ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file (it has no calendar).</source>
        <translation>Le fichier n’est pas un fichier iCalendar (il ne contient aucun calendrier).</translation>
    </message>
    <message>
        <source>The calendar file: %1 more messages.</source>
        <translation>Le fichier de calendrier : %1 messages de plus.</translation>
    </message>
</context>
<context>
    <name>IO</name>
    <message>
        <source>Error opening/creating key : %1</source>
        <translation>Erreur à l’ouverture/création de la clé : %1</translation>
    </message>
</context>
<context>
    <name>ImportEngine</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Finish:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Metatags:</source>
        <translation>Mots-clés :</translation>
    </message>
    <message>
        <source>Unique ID:</source>
        <translation>ID unique :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>%1 events added, %2 updated, %3 groups created</source>
        <translation>%1 événements ajoutés, %2 mis à jour, %3 groupes créés</translation>
    </message>
    <message>
        <source>%1 texts were shortened to fit their fields.</source>
        <translation>%1 textes ont été raccourcis pour tenir dans leurs champs.</translation>
    </message>
    <message>
        <source>%1 rows skipped: %2</source>
        <translation>%1 lignes ignorées : %2</translation>
    </message>
    <message>
        <source>%1 recurring events were cut short (at most %2 occurrences each, %3 in all).</source>
        <translation>%1 événements récurrents ont été écourtés (au plus %2 occurrences chacun, %3 en tout).</translation>
    </message>
    <message>
        <source>%1 eras skipped: their times cannot be read or lie outside this timeline&apos;s range.</source>
        <translation>%1 ères ignorées : leurs périodes sont illisibles ou hors de la plage de cette frise.</translation>
    </message>
    <message>
        <source>Number too big (%1). Make sure no numbers are more than %2 digits long.<byte value="xd"/>
Alter the source file and try again.</source>
        <translation>Nombre trop grand (%1). Veillez à ce qu’aucun nombre ne dépasse %2 chiffres.<byte value="xd"/>
Modifiez le fichier source et réessayez.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>%1 lies outside what a %2 timeline holds</source>
        <translation>%1 se situe hors de ce qu’une frise en « %2 » peut contenir</translation>
    </message>
    <message>
        <source>%1 is a date; this timeline measures %2</source>
        <translation>%1 est une date ; cette frise utilise « %2 »</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>ligne %1 (%2)</translation>
    </message>
    <message>
        <source>row %1 &quot;%2&quot; (%3)</source>
        <translation>ligne %1 « %2 » (%3)</translation>
    </message>
    <message>
        <source>Import (%1 events)</source>
        <translation>Importation (%1 événements)</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than %2 MB; such a file cannot be imported.</source>
        <translation>Le fichier « %1 » dépasse %2 Mo ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>The events of &quot;%1&quot; are dated by the calendar; this timeline measures %2. Import them into a timeline of Calendar Dates or Years and Months.</source>
        <translation>Les événements de « %1 » sont datés selon le calendrier ; cette frise utilise « %2 ». Importez-les dans une frise en dates du calendrier ou en années et mois.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
</context>
<context>
    <name>MainDataMod</name>
    <message>
        <source>%1/%2 events</source>
        <translation>%1/%2 événements</translation>
    </message>
    <message>
        <source>That record already exists.</source>
        <translation>Cet enregistrement existe déjà.</translation>
    </message>
</context>
<context>
    <name>MiscUtils</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;.</source>
        <translation>Impossible de supprimer « %1 ».</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de renommer « %1 » en « %2 » : %3</translation>
    </message>
</context>
<context>
    <name>NetshelfFeedback</name>
    <message>
        <source>Failed to send message, possible problem with internet connection.<byte value="xd"/>
<byte value="xd"/>
Please send to %1. Thank you.</source>
        <translation>Échec de l’envoi du message, peut-être un problème de connexion Internet.<byte value="xd"/>
<byte value="xd"/>
Veuillez l’envoyer à %1. Merci.</translation>
    </message>
    <message>
        <source>Please enter some feedback. If you do not wish to just press Cancel.</source>
        <translation>Veuillez saisir un commentaire. Si vous ne le souhaitez pas, cliquez simplement sur Annuler.</translation>
    </message>
    <message>
        <source>No FTP host is configured.</source>
        <translation>Aucun serveur FTP n’est configuré.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
</context>
<context>
    <name>NetshelfPublish</name>
    <message>
        <source>Publishing to the web is not set up on this computer: &quot;quistor.ini&quot; gives no address of the Netshelf service (BaseAddress in section [Netshelf]).</source>
        <translation>La publication sur le Web n’est pas configurée sur cet ordinateur : « quistor.ini » ne donne aucune adresse du service Netshelf (BaseAddress dans la section [Netshelf]).</translation>
    </message>
    <message>
        <source>Identifying timeline in Netshelf, registering as new if necessary...<byte value="xd"/>
</source>
        <translation>Identification de la frise dans Netshelf, enregistrement comme nouvelle si nécessaire...<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Uploading views...<byte value="xd"/>
</source>
        <translation>Envoi des vues...<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
</context>
<context>
    <name>OfficeApps</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;.</source>
        <translation>Impossible d’ouvrir « %1 ».</translation>
    </message>
</context>
<context>
    <name>OfficeExport</name>
    <message>
        <source>Export To Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation>Exporter vers Word</translation>
    </message>
    <message>
        <source>Report - All Events</source>
        <translation>Rapport – tous les événements</translation>
    </message>
    <message>
        <source>Report - Events On Screen</source>
        <translation>Rapport – événements affichés</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message>
        <source>There is no timeline open.</source>
        <translation>Aucune frise n’est ouverte.</translation>
    </message>
    <message>
        <source>Excel Workbook (*.xlsx)|*.xlsx</source>
        <translation>Classeur Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>Word Document (*.docx)|*.docx</source>
        <translation>Document Word (*.docx)|*.docx</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;. No program on this computer opens %2 files.</source>
        <translation>Enregistré sous « %1 ». Aucun programme de cet ordinateur n’ouvre les fichiers %2.</translation>
    </message>
</context>
<context>
    <name>PictureField</name>
    <message>
        <source>All pictures (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp|JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Image File (*.png)|*.png|Bitmaps (*.bmp)|*.bmp</source>
        <translation>Toutes les images (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp|Fichier image JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Fichier image PNG (*.png)|*.png|Bitmaps (*.bmp)|*.bmp</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg;)|*.jpg;|Bitmaps (*.bmp)|*.bmp|PNG Image File (*.png)|*.png|PDF Document (*.pdf)|*.pdf|SVG Drawing (*.svg)|*.svg</source>
        <translation>Fichier image JPEG (*.jpg;)|*.jpg;|Bitmaps (*.bmp)|*.bmp|Fichier image PNG (*.png)|*.png|Document PDF (*.pdf)|*.pdf|Dessin SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>File extension not recognised: %1</source>
        <translation>Extension de fichier non reconnue : %1</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>L’image est vide.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>L’image est trop grande.</translation>
    </message>
</context>
<context>
    <name>PictureFolderImport</name>
    <message>
        <source>Pictures become events only in a timeline of Calendar Dates, where the date a photo was taken has a place. This timeline measures time in other units.</source>
        <translation>Les images ne deviennent des événements que dans une frise en dates du calendrier, où la date de prise de vue d’une photo a sa place. Cette frise mesure le temps dans d’autres unités.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Import Pictures</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Importing pictures...</source>
        <translation>Importation des images...</translation>
    </message>
    <message>
        <source>Importing pictures: %1 of %2</source>
        <translation>Importation des images : %1 sur %2</translation>
    </message>
    <message>
        <source>The folder holds no JPEG or PNG pictures.</source>
        <translation>Le dossier ne contient aucune image JPEG ou PNG.</translation>
    </message>
    <message>
        <source>1 event added</source>
        <translation>1 événement ajouté</translation>
    </message>
    <message>
        <source>%1 events added</source>
        <translation>%1 événements ajoutés</translation>
    </message>
    <message>
        <source>; 1 file skipped (not a picture that could be read)</source>
        <translation> ; 1 fichier ignoré (pas une image lisible)</translation>
    </message>
    <message>
        <source>; %1 files skipped (not pictures that could be read)</source>
        <translation> ; %1 fichiers ignorés (pas des images lisibles)</translation>
    </message>
    <message>
        <source>; the import was stopped before the end</source>
        <translation> ; l’importation a été arrêtée avant la fin</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Les pages n’ont pas pu être imprimées.</translation>
    </message>
</context>
<context>
    <name>PrivateFolders</name>
    <message>
        <source>Could not create a private folder in &quot;%1&quot;.</source>
        <translation>Impossible de créer un dossier privé dans « %1 ».</translation>
    </message>
    <message>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not the program&apos;s own.</source>
        <translation>Le dossier « %1 » n’appartient pas au programme.</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source>(description) &quot;%1&quot;</source>
        <translation>(description) « %1 »</translation>
    </message>
    <message>
        <source>date range</source>
        <translation>plage de dates</translation>
    </message>
    <message>
        <source>group(s)</source>
        <translation>groupe(s)</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Recherche : %1</translation>
    </message>
</context>
<context>
    <name>SmartExchange</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Timeline id = `%1`, timeline to be imported came from timeline of id `%2`.<byte value="xd"/>
<byte value="xd"/>
Operation abandoned.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
ID de la frise = « %1 », la frise à importer provient de la frise d’ID « %2 ».<byte value="xd"/>
<byte value="xd"/>
Opération abandonnée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t export groups. %1</source>
        <translation>Impossible d’exporter les groupes. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t export events. %1</source>
        <translation>Impossible d’exporter les événements. %1</translation>
    </message>
    <message>
        <source>Import Back To Vezizivu</source>
        <translation>Réimporter dans Vezizivu</translation>
    </message>
    <message>
        <source>Couldn&apos;t import groups. %1</source>
        <translation>Impossible d’importer les groupes. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import events (code 6653460). %1</source>
        <translation>Impossible d’importer les événements (code 6653460). %1</translation>
    </message>
    <message>
        <source>Error exporting timeline. Code 6554428. <byte value="xd"/>
(%1)</source>
        <translation>Erreur lors de l’exportation de la frise. Code 6554428. <byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Error importing timeline (code 4522660).<byte value="xd"/>
(%1)</source>
        <translation>Erreur lors de l’importation de la frise (code 4522660).<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Smart-export should be to a different folder than that of the current open timeline. <byte value="xd"/>
<byte value="xd"/>
Operation abandoned.</source>
        <translation>L’exportation intelligente doit se faire dans un autre dossier que celui de la frise ouverte. <byte value="xd"/>
<byte value="xd"/>
Opération abandonnée.</translation>
    </message>
    <message>
        <source>Blank ID or Source ID (code 2288998). Timelines must be identifiable to ensure valid smart-import. Only timelines that were smart-exported can be smart-imported back in.</source>
        <translation>ID ou ID source vide (code 2288998). Les frises doivent être identifiables pour garantir une importation intelligente valide. Seules les frises exportées de façon intelligente peuvent être réimportées de façon intelligente.</translation>
    </message>
    <message>
        <source>That timeline did not come from the current open one. Only timelines that were `smart-exported` can be `smart-imported` back in.</source>
        <translation>Cette frise ne provient pas de la frise ouverte. Seules les frises « exportées de façon intelligente » peuvent être « réimportées de façon intelligente ».</translation>
    </message>
    <message>
        <source>Minor error (code 84894). %1</source>
        <translation>Erreur mineure (code 84894). %1</translation>
    </message>
</context>
<context>
    <name>TActionRegistry</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start a new, empty timeline</source>
        <translation>Commencer une nouvelle frise vide</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a timeline file</source>
        <translation>Ouvrir un fichier de frise chronologique</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Open one of the timelines opened or saved last</source>
        <translation>Ouvrir l’une des dernières frises ouvertes ou enregistrées</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the timeline</source>
        <translation>Enregistrer la frise chronologique</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the timeline under a new name</source>
        <translation>Enregistrer la frise sous un nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the timeline</source>
        <translation>Imprimer la frise chronologique</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Configuration de l’impression...</translation>
    </message>
    <message>
        <source>Choose and set up the printer</source>
        <translation>Choisir et configurer l’imprimante</translation>
    </message>
    <message>
        <source>Print Poster...</source>
        <translation>Imprimer une affiche...</translation>
    </message>
    <message>
        <source>Print the whole timeline across several pages</source>
        <translation>Imprimer toute la frise sur plusieurs pages</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the timeline</source>
        <translation>Fermer la frise chronologique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close Vezizivu</source>
        <translation>Quitter Vezizivu</translation>
    </message>
    <message>
        <source>Vezizivu Units...</source>
        <translation>Unités de Vezizivu...</translation>
    </message>
    <message>
        <source>Choose the units this timeline measures time in</source>
        <translation>Choisir les unités dans lesquelles cette frise mesure le temps</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Dates du calendrier</translation>
    </message>
    <message>
        <source>Dates of the calendar</source>
        <translation>Dates du calendrier</translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation>Années et mois</translation>
    </message>
    <message>
        <source>Years and months, BC and AD</source>
        <translation>Années et mois, av. et apr. J.-C.</translation>
    </message>
    <message>
        <source>Years and Weeks (legacy)</source>
        <translation>Années et semaines (ancien)</translation>
    </message>
    <message>
        <source>Years and weeks (kept for older timelines)</source>
        <translation>Années et semaines (conservé pour les anciennes frises)</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Jours et heures</translation>
    </message>
    <message>
        <source>Days and hours</source>
        <translation>Jours et heures</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Heures et minutes</translation>
    </message>
    <message>
        <source>Hours and minutes</source>
        <translation>Heures et minutes</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Numbered steps</source>
        <translation>Étapes numérotées</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilomètres et mètres</translation>
    </message>
    <message>
        <source>Distances in kilometres and metres</source>
        <translation>Distances en kilomètres et mètres</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Mètres et centimètres</translation>
    </message>
    <message>
        <source>Distances in metres and centimetres</source>
        <translation>Distances en mètres et centimètres</translation>
    </message>
    <message>
        <source>Axis Text...</source>
        <translation>Texte de l’axe...</translation>
    </message>
    <message>
        <source>Edit the caption of the time axis</source>
        <translation>Modifier le texte de l’axe du temps</translation>
    </message>
    <message>
        <source>Axis Text Position</source>
        <translation>Position du texte de l’axe</translation>
    </message>
    <message>
        <source>Where the axis caption is drawn</source>
        <translation>Où le texte de l’axe est dessiné</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Axis caption at the top</source>
        <translation>Texte de l’axe en haut</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Axis caption in the middle</source>
        <translation>Texte de l’axe au milieu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Axis caption at the bottom</source>
        <translation>Texte de l’axe en bas</translation>
    </message>
    <message>
        <source>Background Image...</source>
        <translation>Image d’arrière-plan...</translation>
    </message>
    <message>
        <source>Choose a picture for the background</source>
        <translation>Choisir une image pour l’arrière-plan</translation>
    </message>
    <message>
        <source>No &amp;Background Image</source>
        <translation>&amp;Pas d’image d’arrière-plan</translation>
    </message>
    <message>
        <source>Use a plain background</source>
        <translation>Utiliser un fond uni</translation>
    </message>
    <message>
        <source>Kiosk Mode</source>
        <translation>Mode kiosque</translation>
    </message>
    <message>
        <source>Show only the timeline, for visitors to browse; the code typed again leaves it</source>
        <translation>N’afficher que la frise, à parcourir par les visiteurs ; saisir à nouveau le code pour en sortir</translation>
    </message>
    <message>
        <source>New Event...</source>
        <translation>Nouvel événement...</translation>
    </message>
    <message>
        <source>Add an event to the timeline</source>
        <translation>Ajouter un événement à la frise chronologique</translation>
    </message>
    <message>
        <source>Groups...</source>
        <translation>Groupes...</translation>
    </message>
    <message>
        <source>Edit the groups events belong to</source>
        <translation>Modifier les groupes auxquels appartiennent les événements</translation>
    </message>
    <message>
        <source>Shift Events...</source>
        <translation>Décaler des événements...</translation>
    </message>
    <message>
        <source>Move events earlier or later in time</source>
        <translation>Avancer ou reculer des événements dans le temps</translation>
    </message>
    <message>
        <source>Duplicate...</source>
        <translation>Dupliquer...</translation>
    </message>
    <message>
        <source>Copy the event on show, or the one marked on the timeline, repeated in time</source>
        <translation>Copier l’événement affiché, ou celui marqué sur la frise, en le répétant dans le temps</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Protect the timeline from changes with a password</source>
        <translation>Protéger la frise contre les modifications par un mot de passe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Make the change taken back again</source>
        <translation>Rétablir la modification annulée</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>Show grid lines across the timeline</source>
        <translation>Afficher un quadrillage sur la frise</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>Show the legend of the groups</source>
        <translation>Afficher la légende des groupes</translation>
    </message>
    <message>
        <source>&amp;Eras...</source>
        <translation>È&amp;res...</translation>
    </message>
    <message>
        <source>Named periods shaded behind the events</source>
        <translation>Périodes nommées, ombrées derrière les événements</translation>
    </message>
    <message>
        <source>Label Style...</source>
        <translation>Style des étiquettes...</translation>
    </message>
    <message>
        <source>Choose what the event labels show</source>
        <translation>Choisir ce qu’affichent les étiquettes des événements</translation>
    </message>
    <message>
        <source>Auto Wrap Labels</source>
        <translation>Retour à la ligne automatique des étiquettes</translation>
    </message>
    <message>
        <source>Wrap long event labels onto several lines</source>
        <translation>Répartir les longues étiquettes sur plusieurs lignes</translation>
    </message>
    <message>
        <source>Axis &amp;Font / Colour...</source>
        <translation>&amp;Police / couleur de l’axe...</translation>
    </message>
    <message>
        <source>Font and colour of the axis texts</source>
        <translation>Police et couleur des textes de l’axe</translation>
    </message>
    <message>
        <source>Axis &amp;Label Colour...</source>
        <translation>Couleur des é&amp;tiquettes de l’axe...</translation>
    </message>
    <message>
        <source>Background colour of the axis labels</source>
        <translation>Couleur de fond des étiquettes de l’axe</translation>
    </message>
    <message>
        <source>Axis Style...</source>
        <translation>Style de l’axe...</translation>
    </message>
    <message>
        <source>How the time axis is drawn</source>
        <translation>Comment l’axe du temps est dessiné</translation>
    </message>
    <message>
        <source>Axis Position / &amp;Orientation...</source>
        <translation>Position / &amp;orientation de l’axe...</translation>
    </message>
    <message>
        <source>Where the axis lies and which way it runs</source>
        <translation>Où se trouve l’axe et dans quel sens il va</translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation>Afficher la hauteur réelle des barres</translation>
    </message>
    <message>
        <source>Draw each bar as long as its time span</source>
        <translation>Dessiner chaque barre aussi longue que sa durée</translation>
    </message>
    <message>
        <source>Toggle &amp;Title On/Off</source>
        <translation>Afficher/masquer le &amp;titre</translation>
    </message>
    <message>
        <source>Show or hide the title of the view</source>
        <translation>Afficher ou masquer le titre de la vue</translation>
    </message>
    <message>
        <source>Toggle Introduction Text Box On/Off</source>
        <translation>Afficher/masquer la zone de texte d’introduction</translation>
    </message>
    <message>
        <source>Show or hide the introduction text box of the view</source>
        <translation>Afficher ou masquer la zone de texte d’introduction de la vue</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Find the events to show</source>
        <translation>Rechercher les événements à afficher</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Show every event</source>
        <translation>Afficher tous les événements</translation>
    </message>
    <message>
        <source>Organise Views...</source>
        <translation>Organiser les vues...</translation>
    </message>
    <message>
        <source>Rename, reorder and delete saved views</source>
        <translation>Renommer, réordonner et supprimer les vues enregistrées</translation>
    </message>
    <message>
        <source>Edit / Inspect View...</source>
        <translation>Modifier / examiner la vue...</translation>
    </message>
    <message>
        <source>Change the selected view</source>
        <translation>Modifier la vue sélectionnée</translation>
    </message>
    <message>
        <source>Update View</source>
        <translation>Mettre à jour la vue</translation>
    </message>
    <message>
        <source>Store the display in the selected view</source>
        <translation>Enregistrer l’affichage dans la vue sélectionnée</translation>
    </message>
    <message>
        <source>Range Zoom</source>
        <translation>Zoom sur une période</translation>
    </message>
    <message>
        <source>Show the events of a time range</source>
        <translation>Afficher les événements d’une période</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>A click on an event opens it</source>
        <translation>Un clic sur un événement l’ouvre</translation>
    </message>
    <message>
        <source>Blowaway Mode</source>
        <translation>Mode masquage</translation>
    </message>
    <message>
        <source>A click on an event removes it from the display</source>
        <translation>Un clic sur un événement le retire de l’affichage</translation>
    </message>
    <message>
        <source>&amp;Restore Events...</source>
        <translation>&amp;Rétablir des événements...</translation>
    </message>
    <message>
        <source>Bring back events removed from the display</source>
        <translation>Réafficher des événements retirés de l’affichage</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy a picture of the timeline</source>
        <translation>Copier une image de la frise chronologique</translation>
    </message>
    <message>
        <source>Save &amp;Image</source>
        <translation>Enregistrer l’&amp;image</translation>
    </message>
    <message>
        <source>Save a picture of the timeline</source>
        <translation>Enregistrer une image de la frise</translation>
    </message>
    <message>
        <source>Export To Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Export the events to a spreadsheet</source>
        <translation>Exporter les événements dans un classeur</translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation>Exporter vers Word</translation>
    </message>
    <message>
        <source>Export the events to a document</source>
        <translation>Exporter les événements dans un document</translation>
    </message>
    <message>
        <source>Export for Other Programs...</source>
        <translation>Exporter pour d’autres programmes...</translation>
    </message>
    <message>
        <source>Save the events for another program: CSV, Timeline, TimelineJS or iCalendar</source>
        <translation>Enregistrer les événements pour un autre programme : CSV, Timeline, TimelineJS ou iCalendar</translation>
    </message>
    <message>
        <source>Import from Excel or CSV...</source>
        <translation>Importer depuis Excel ou CSV...</translation>
    </message>
    <message>
        <source>Add events from a spreadsheet or CSV file</source>
        <translation>Ajouter des événements depuis un classeur ou un fichier CSV</translation>
    </message>
    <message>
        <source>Import from Vezizivu...</source>
        <translation>Importer depuis Vezizivu...</translation>
    </message>
    <message>
        <source>Add the events of another timeline</source>
        <translation>Ajouter les événements d’une autre frise chronologique</translation>
    </message>
    <message>
        <source>Import Pictures...</source>
        <translation>Importer des images...</translation>
    </message>
    <message>
        <source>Add one event for each photo of a folder, on the date it was taken</source>
        <translation>Ajouter un événement par photo d’un dossier, à la date de la prise de vue</translation>
    </message>
    <message>
        <source>Export Events On Screen As Vezizivu...</source>
        <translation>Exporter les événements affichés en Vezizivu...</translation>
    </message>
    <message>
        <source>Export the events shown as a timeline</source>
        <translation>Exporter les événements affichés en frise chronologique</translation>
    </message>
    <message>
        <source>Import Back To Vezizivu...</source>
        <translation>Réimporter dans Vezizivu...</translation>
    </message>
    <message>
        <source>Bring an exported timeline back in</source>
        <translation>Réimporter une frise chronologique exportée</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Reports of the events</source>
        <translation>Rapports sur les événements</translation>
    </message>
    <message>
        <source>Report - All Events</source>
        <translation>Rapport – tous les événements</translation>
    </message>
    <message>
        <source>Report of every event</source>
        <translation>Rapport sur tous les événements</translation>
    </message>
    <message>
        <source>Report - Events On Screen</source>
        <translation>Rapport – événements affichés</translation>
    </message>
    <message>
        <source>Report of the events shown</source>
        <translation>Rapport sur les événements affichés</translation>
    </message>
    <message>
        <source>Publish to Web...</source>
        <translation>Publier sur le Web...</translation>
    </message>
    <message>
        <source>Publish the timeline online</source>
        <translation>Publier la frise en ligne</translation>
    </message>
    <message>
        <source>Export as Web Page...</source>
        <translation>Exporter en page web...</translation>
    </message>
    <message>
        <source>Save the timeline as one web page that opens anywhere, offline</source>
        <translation>Enregistrer la frise en une seule page web, lisible partout, même hors ligne</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Open the help</source>
        <translation>Ouvrir l’aide</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>General options, not specific to any one timeline</source>
        <translation>Options générales, communes à toutes les frises</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About Vezizivu</source>
        <translation>À propos de Vezizivu</translation>
    </message>
    <message>
        <source>Advanced <byte value="xd"/>
Display Features</source>
        <translation>Fonctions d’affichage <byte value="xd"/>
avancées</translation>
    </message>
    <message>
        <source>Bays and bar heights</source>
        <translation>Couloirs et hauteurs des barres</translation>
    </message>
    <message>
        <source>Bays...</source>
        <translation>Couloirs...</translation>
    </message>
    <message>
        <source>Bay width, event snap and bay offset</source>
        <translation>Largeur des couloirs, aimantation des événements et décalage des couloirs</translation>
    </message>
    <message>
        <source>Minimum Bar Height...</source>
        <translation>Hauteur minimale des barres...</translation>
    </message>
    <message>
        <source>The shortest bar drawn</source>
        <translation>La plus courte barre dessinée</translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings...</source>
        <translation>Autres réglages des barres...</translation>
    </message>
    <message>
        <source>Default bar width, minimum bar height and real bar heights</source>
        <translation>Largeur des barres par défaut, hauteur minimale et hauteurs réelles des barres</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>The settings new timelines start from</source>
        <translation>Les réglages de départ des nouvelles frises</translation>
    </message>
    <message>
        <source>&amp;Default Bar Colour...</source>
        <translation>Couleur des barres par &amp;défaut...</translation>
    </message>
    <message>
        <source>Colour of bars without a group colour</source>
        <translation>Couleur des barres sans couleur de groupe</translation>
    </message>
    <message>
        <source>Default Bar &amp;Outline Colour...</source>
        <translation>C&amp;ouleur des contours par défaut...</translation>
    </message>
    <message>
        <source>Colour of the bar outlines</source>
        <translation>Couleur des contours des barres</translation>
    </message>
    <message>
        <source>Default Event Font...</source>
        <translation>Police des événements par défaut...</translation>
    </message>
    <message>
        <source>Font of the event labels</source>
        <translation>Police des étiquettes des événements</translation>
    </message>
    <message>
        <source>Set Current Settings as Default</source>
        <translation>Définir les réglages actuels par défaut</translation>
    </message>
    <message>
        <source>New timelines start with this timeline&apos;s display settings</source>
        <translation>Les nouvelles frises reprennent les réglages d’affichage de celle-ci</translation>
    </message>
    <message>
        <source>Default Bar Width...</source>
        <translation>Largeur des barres par défaut...</translation>
    </message>
    <message>
        <source>Width of bars without a group width</source>
        <translation>Largeur des barres sans largeur de groupe</translation>
    </message>
    <message>
        <source>Time to Distance Convert...</source>
        <translation>Convertir le temps en distance...</translation>
    </message>
    <message>
        <source>Scale Your Timeline: time as distance</source>
        <translation>Mettre votre frise à l’échelle : le temps en distance</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>Show these hints</source>
        <translation>Afficher ces infobulles</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Open the events one after another; Esc or Slide Show again stops</source>
        <translation>Ouvrir les événements l’un après l’autre ; Échap ou un nouveau Diaporama arrête</translation>
    </message>
    <message>
        <source>Unlock Labels (temporary)</source>
        <translation>Libérer les étiquettes (temporaire)</translation>
    </message>
    <message>
        <source>Let the event labels move again</source>
        <translation>Libérer à nouveau les étiquettes des événements</translation>
    </message>
    <message>
        <source>Fit Background (temporary)</source>
        <translation>Ajuster l’arrière-plan (temporaire)</translation>
    </message>
    <message>
        <source>Fit the background picture to the timeline</source>
        <translation>Ajuster l’image d’arrière-plan à la frise</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>The previous event</source>
        <translation>L’événement précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The next event</source>
        <translation>L’événement suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to the timeline</source>
        <translation>Retour à la frise chronologique</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>   Vezizivu   </source>
        <translation>   Vezizivu   </translation>
    </message>
    <message>
        <source>Show the timeline</source>
        <translation>Afficher la frise chronologique</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Run the current search again</source>
        <translation>Relancer la recherche en cours</translation>
    </message>
    <message>
        <source>Auto-Position All Events</source>
        <translation>Placer automatiquement tous les événements</translation>
    </message>
    <message>
        <source>Let the display place every event again</source>
        <translation>Laisser l’affichage replacer tous les événements</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>View and set properties of this timeline.</source>
        <translation>Consulter et régler les propriétés de cette frise.</translation>
    </message>
    <message>
        <source>No Axis</source>
        <translation>Pas d’axe</translation>
    </message>
    <message>
        <source>Hide the axis</source>
        <translation>Masquer l’axe</translation>
    </message>
    <message>
        <source>Axis Centre</source>
        <translation>Axe au centre</translation>
    </message>
    <message>
        <source>Axis in the middle</source>
        <translation>Axe au milieu</translation>
    </message>
    <message>
        <source>Axis Left</source>
        <translation>Axe à gauche</translation>
    </message>
    <message>
        <source>Axis on the left</source>
        <translation>Axe à gauche</translation>
    </message>
    <message>
        <source>Zoom In Mode</source>
        <translation>Mode zoom avant</translation>
    </message>
    <message>
        <source>A click zooms in</source>
        <translation>Un clic agrandit</translation>
    </message>
    <message>
        <source>Transparent Labels</source>
        <translation>Étiquettes transparentes</translation>
    </message>
    <message>
        <source>Labels without a background</source>
        <translation>Étiquettes sans fond</translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation>Propriétés d’affichage</translation>
    </message>
    <message>
        <source>Label format, bays and parent / child display of this timeline</source>
        <translation>Format des étiquettes, couloirs et affichage parent / enfant de cette frise</translation>
    </message>
    <message>
        <source>Max. Events to Display...</source>
        <translation>Nombre max. d’événements affichés...</translation>
    </message>
    <message>
        <source>How many events a search shows at most</source>
        <translation>Nombre maximal d’événements qu’une recherche affiche</translation>
    </message>
    <message>
        <source>Range Zoom (continuous)</source>
        <translation>Zoom sur une période (continu)</translation>
    </message>
    <message>
        <source>Pick time ranges on the axis until switched off</source>
        <translation>Choisir des périodes sur l’axe jusqu’à désactivation</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Spread the timeline out</source>
        <translation>Étaler la frise</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Draw more of the timeline at once</source>
        <translation>Afficher une plus grande partie de la frise à la fois</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete events</source>
        <translation>Supprimer des événements</translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation>Masquer les étiquettes qui se chevauchent</translation>
    </message>
    <message>
        <source>Leave out labels that would cover labels already drawn</source>
        <translation>Omettre les étiquettes qui en recouvriraient d’autres déjà dessinées</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Exports / Imports</source>
        <translation>Exportations / importations</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Not available in this version.</source>
        <translation>Non disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>TAxisOrientationDialog</name>
    <message>
        <source>Axis</source>
        <translation>Axe du temps</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Reposition events</source>
        <translation>Replacer les événements</translation>
    </message>
</context>
<context>
    <name>TAxisStyleDialog</name>
    <message>
        <source>Axis Style</source>
        <translation>Style de l’axe</translation>
    </message>
    <message>
        <source>Select a style.</source>
        <translation>Choisissez un style.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Metallic</source>
        <translation>Métallique</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
</context>
<context>
    <name>TBarWidthChoice</name>
    <message>
        <source>Thin</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épaisse</translation>
    </message>
</context>
<context>
    <name>TDefaultBarWidthEditor</name>
    <message>
        <source>Bar Width</source>
        <translation>Largeur des barres</translation>
    </message>
    <message>
        <source>Each bar&apos;s width can be individually changed by right-clicking.</source>
        <translation>La largeur de chaque barre se modifie individuellement par un clic droit.</translation>
    </message>
</context>
<context>
    <name>TDisplayCommands</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>Transparent Labels</source>
        <translation>Étiquettes transparentes</translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation>Masquer les étiquettes qui se chevauchent</translation>
    </message>
    <message>
        <source>Auto Wrap Labels</source>
        <translation>Retour à la ligne automatique des étiquettes</translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation>Afficher la hauteur réelle des barres</translation>
    </message>
    <message>
        <source>Axis Text Position</source>
        <translation>Position du texte de l’axe</translation>
    </message>
    <message>
        <source>Edit Axis Label</source>
        <translation>Modifier le texte de l’axe</translation>
    </message>
    <message>
        <source>Axis text</source>
        <translation>Texte de l’axe</translation>
    </message>
    <message>
        <source>Axis Text</source>
        <translation>Texte de l’axe</translation>
    </message>
    <message>
        <source>Default Bar Colour</source>
        <translation>Couleur des barres par défaut</translation>
    </message>
    <message>
        <source>Default Bar Outline Colour</source>
        <translation>Couleur des contours par défaut</translation>
    </message>
    <message>
        <source>Axis Label Colour</source>
        <translation>Couleur des étiquettes de l’axe</translation>
    </message>
    <message>
        <source>Default Event Font</source>
        <translation>Police des événements par défaut</translation>
    </message>
    <message>
        <source>Axis Font</source>
        <translation>Police de l’axe</translation>
    </message>
    <message>
        <source>Auto-Position All Events</source>
        <translation>Placer automatiquement tous les événements</translation>
    </message>
    <message>
        <source>Label Style</source>
        <translation>Style des étiquettes</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Couloirs</translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation>Propriétés d’affichage</translation>
    </message>
    <message>
        <source>Axis Position / Orientation</source>
        <translation>Position / orientation de l’axe</translation>
    </message>
    <message>
        <source>Axis Style</source>
        <translation>Style de l’axe</translation>
    </message>
    <message>
        <source>Default Bar Width</source>
        <translation>Largeur des barres par défaut</translation>
    </message>
    <message>
        <source>Minimum Bar Height</source>
        <translation>Hauteur minimale des barres</translation>
    </message>
    <message>
        <source>Max. Events to Display</source>
        <translation>Nombre max. d’événements affichés</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image d’arrière-plan</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>No Background Image</source>
        <translation>Pas d’image d’arrière-plan</translation>
    </message>
</context>
<context>
    <name>TDisplayConnection</name>
    <message>
        <source>No display is set (DISPLAY is empty): the window cannot be shown.</source>
        <translation>Aucun affichage n’est défini (DISPLAY est vide) : la fenêtre ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>The display &quot;%1&quot; cannot be opened: the window cannot be shown.</source>
        <translation>L’affichage « %1 » ne peut pas être ouvert : la fenêtre ne peut pas être affichée.</translation>
    </message>
</context>
<context>
    <name>TEventCommands</name>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>The event has no start, so it cannot be repeated in time.</source>
        <translation>L’événement n’a pas de début ; il ne peut donc pas être répété dans le temps.</translation>
    </message>
</context>
<context>
    <name>TEventDetailPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;&amp;lt;&amp;lt;&amp;lt; Back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;&amp;lt;&amp;lt;&amp;lt; Retour&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Hear text&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Écouter le texte&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TExchangeCommands</name>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>File extension not recognised: %1</source>
        <translation>Extension de fichier non reconnue : %1</translation>
    </message>
    <message>
        <source>You can&apos;t take a picture of this page. Go to the timeline page.</source>
        <translation>Impossible de prendre une image de cette page. Passez à la page de la frise.</translation>
    </message>
</context>
<context>
    <name>TExportFlow</name>
    <message>
        <source>Export for Other Programs</source>
        <translation>Exporter pour d’autres programmes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not end in %2; the file&apos;s extension chooses the format.</source>
        <translation>« %1 » ne se termine pas par %2 ; l’extension du fichier détermine le format.</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Frise chronologique</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>.csv, .timeline, .json or .ics</source>
        <translation>.csv, .timeline, .json ou .ics</translation>
    </message>
</context>
<context>
    <name>TGroupBarPreview</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>TGroupsEditor</name>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>There is no group to change.</source>
        <translation>Il n’y a aucun groupe à modifier.</translation>
    </message>
    <message>
        <source>The bar width must be 0 (thin), 1 (medium) or 2 (thick).</source>
        <translation>La largeur de barre doit être 0 (fine), 1 (moyenne) ou 2 (épaisse).</translation>
    </message>
</context>
<context>
    <name>THelpTopics</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help and Tutorials</source>
        <translation>Aide et tutoriels</translation>
    </message>
    <message>
        <source>Vezizivu</source>
        <translation>Vezizivu</translation>
    </message>
    <message>
        <source>Text View</source>
        <translation>Vue texte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New Vezizivu Wizard</source>
        <translation>Assistant de nouvelle Vezizivu</translation>
    </message>
    <message>
        <source>Set Time Range</source>
        <translation>Définir la période</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Ajouter des événements</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Options d’affichage</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Terminé !</translation>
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
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Edit Link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Whoa, big image!</source>
        <translation>Oh là, grande image !</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Shift Events</source>
        <translation>Décaler des événements</translation>
    </message>
    <message>
        <source>Duplicate Event</source>
        <translation>Dupliquer l’événement</translation>
    </message>
    <message>
        <source>Import Pictures</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Restore Events</source>
        <translation>Rétablir des événements</translation>
    </message>
    <message>
        <source>Vezizivu Units</source>
        <translation>Unités de Vezizivu</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe du temps</translation>
    </message>
    <message>
        <source>Axis Style</source>
        <translation>Style de l’axe</translation>
    </message>
    <message>
        <source>Edit Axis Label</source>
        <translation>Modifier le texte de l’axe</translation>
    </message>
    <message>
        <source>Label Style</source>
        <translation>Style des étiquettes</translation>
    </message>
    <message>
        <source>Display Properties</source>
        <translation>Propriétés d’affichage</translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings</source>
        <translation>Autres réglages des barres</translation>
    </message>
    <message>
        <source>Bar Width</source>
        <translation>Largeur des barres</translation>
    </message>
    <message>
        <source>Min. Bar Height</source>
        <translation>Hauteur min. des barres</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Couloirs</translation>
    </message>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Nombre maximal d’événements affichés</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Eras</source>
        <translation>Ères</translation>
    </message>
    <message>
        <source>Add Era</source>
        <translation>Ajouter une ère</translation>
    </message>
    <message>
        <source>Edit Era</source>
        <translation>Modifier l’ère</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Recherche avancée</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Edit / Inspect View</source>
        <translation>Modifier / examiner la vue</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Importer depuis Excel</translation>
    </message>
    <message>
        <source>Data Import</source>
        <translation>Importation de données</translation>
    </message>
    <message>
        <source>View Data</source>
        <translation>Voir les données</translation>
    </message>
    <message>
        <source>Import from Vezizivu</source>
        <translation>Importer depuis Vezizivu</translation>
    </message>
    <message>
        <source>Smart Export</source>
        <translation>Exportation intelligente</translation>
    </message>
    <message>
        <source>Smart Import</source>
        <translation>Importation intelligente</translation>
    </message>
    <message>
        <source>Export To Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>Export to Word</source>
        <translation>Exporter vers Word</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Print Poster</source>
        <translation>Imprimer une affiche</translation>
    </message>
    <message>
        <source>Scale Your Timeline</source>
        <translation>Mettre votre frise à l’échelle</translation>
    </message>
    <message>
        <source>Publish to Web</source>
        <translation>Publier sur le Web</translation>
    </message>
    <message>
        <source>Export as Web Page</source>
        <translation>Exporter en page web</translation>
    </message>
    <message>
        <source>Netshelf</source>
        <translation>Netshelf</translation>
    </message>
    <message>
        <source>Secure Area</source>
        <translation>Zone protégée</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>Kiosk Mode</source>
        <translation>Mode kiosque</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Search&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Search: %1&lt;/h1&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Recherche&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h1&gt;Recherche : %1&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No page contains all of these words. Try fewer or other words, or look through the &lt;a href=&quot;%1&quot;&gt;index&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune page ne contient tous ces mots. Essayez avec moins de mots ou d’autres mots, ou parcourez le &lt;a href=&quot;%1&quot;&gt;sommaire&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 found:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;%1 trouvée(s) :&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Une page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
</context>
<context>
    <name>THttpClient</name>
    <message>
        <source>Netshelf sent an answer longer than an ID.</source>
        <translation>Netshelf a envoyé une réponse plus longue qu’un ID.</translation>
    </message>
    <message>
        <source>Netshelf answered with the HTTP status %1.</source>
        <translation>Netshelf a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>Netshelf did not answer with a number.</source>
        <translation>Netshelf n’a pas répondu par un nombre.</translation>
    </message>
    <message>
        <source>The Netshelf address is not valid.</source>
        <translation>L’adresse de Netshelf n’est pas valide.</translation>
    </message>
    <message>
        <source>Netshelf could not be reached</source>
        <translation>Netshelf est injoignable</translation>
    </message>
    <message>
        <source>Netshelf could not be reached: no HTTP status.</source>
        <translation>Netshelf est injoignable : aucun statut HTTP.</translation>
    </message>
</context>
<context>
    <name>TImportDialog</name>
    <message>
        <source>Select data file (Excel or delimited text file)</source>
        <translation>Choisir le fichier de données (Excel ou fichier texte délimité)</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Paramètres d’importation</translation>
    </message>
    <message>
        <source>Match fields</source>
        <translation>Associer les champs</translation>
    </message>
    <message>
        <source>Writing the events</source>
        <translation>Écriture des événements</translation>
    </message>
    <message>
        <source>Data Import</source>
        <translation>Importation de données</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>An Excel workbook (.xls, .xlsx), a delimited text file (.csv, .txt), or a timeline of another program (.timeline, TimelineJS .json, iCalendar .ics).</source>
        <translation>Un classeur Excel (.xls, .xlsx), un fichier texte délimité (.csv, .txt) ou une frise d’un autre programme (.timeline, TimelineJS .json, iCalendar .ics).</translation>
    </message>
    <message>
        <source>Commas</source>
        <translation>Virgules</translation>
    </message>
    <message>
        <source>Semicolons</source>
        <translation>Points-virgules</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulations</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Guillemets</translation>
    </message>
    <message>
        <source>Apostrofes</source>
        <translation>Apostrophes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Backslashes</source>
        <translation>Barres obliques inverses</translation>
    </message>
    <message>
        <source>Fields terminated by</source>
        <translation>Champs séparés par</translation>
    </message>
    <message>
        <source>Fields enclosed by</source>
        <translation>Champs entourés par</translation>
    </message>
    <message>
        <source>Lines terminated by</source>
        <translation>Lignes terminées par</translation>
    </message>
    <message>
        <source>Fields escaped by</source>
        <translation>Champs échappés par</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Excel Sheets (*.xls, *.xlsx)|*.xls;*.xlsx|Delimited text files (*.txt, *.csv)|*.txt;*.csv|Other timelines (*.timeline, *.json, *.ics)|*.timeline;*.json;*.ics|All files (*.*)|*.*</source>
        <translation>Feuilles Excel (*.xls, *.xlsx)|*.xls;*.xlsx|Fichiers texte délimités (*.txt, *.csv)|*.txt;*.csv|Autres frises (*.timeline, *.json, *.ics)|*.timeline;*.json;*.ics|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>View Data</source>
        <translation>Voir les données</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>The import stopped at row %1: %2</source>
        <translation>L’importation s’est arrêtée à la ligne %1 : %2</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Importer depuis Excel</translation>
    </message>
    <message>
        <source>File not found<byte value="xd"/>
Click OK to choose another file,<byte value="xd"/>
click Cancel to exit</source>
        <translation>Fichier introuvable<byte value="xd"/>
Cliquez sur OK pour choisir un autre fichier,<byte value="xd"/>
ou sur Annuler pour abandonner</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;view&quot;&gt;View Data&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;view&quot;&gt;Voir les données&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1 of %2 rows</source>
        <translation>%1 lignes sur %2</translation>
    </message>
    <message>
        <source>Error encountered during import, please cancel and try again. The exact error was: %1</source>
        <translation>Une erreur s’est produite pendant l’importation ; veuillez annuler et réessayer. L’erreur exacte était : %1</translation>
    </message>
</context>
<context>
    <name>TLanguage</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>TLegend</name>
    <message>
        <source>No groups used</source>
        <translation>Aucun groupe utilisé</translation>
    </message>
</context>
<context>
    <name>TMaxEventsEditor</name>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Nombre maximal d’événements affichés</translation>
    </message>
    <message>
        <source>Maximum Events to Display/</source>
        <translation>Nombre maximal d’événements affichés/</translation>
    </message>
    <message>
        <source>Currently: %1</source>
        <translation>Actuellement : %1</translation>
    </message>
</context>
<context>
    <name>TMinimumBarHeightEditor</name>
    <message>
        <source>Min. Bar Height</source>
        <translation>Hauteur min. des barres</translation>
    </message>
    <message>
        <source>Inversely proportional to bay congestion.</source>
        <translation>Inversement proportionnelle à l’encombrement des couloirs.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
</context>
<context>
    <name>TNetshelfApi</name>
    <message>
        <source>Netshelf gave the new timeline no ID.</source>
        <translation>Netshelf n’a donné aucun ID à la nouvelle frise.</translation>
    </message>
    <message>
        <source>Netshelf gave the new view no ID.</source>
        <translation>Netshelf n’a donné aucun ID à la nouvelle vue.</translation>
    </message>
</context>
<context>
    <name>TNewTimelineSetup</name>
    <message>
        <source>20th Century 21st Century</source>
        <translation>XXe siècle XXIe siècle</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>Historical</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Ancient History</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>BC - AD</source>
        <translation>av. J.-C. - apr. J.-C.</translation>
    </message>
    <message>
        <source>Day / Hour / Minute</source>
        <translation>Jour / heure / minute</translation>
    </message>
    <message>
        <source>1 unit</source>
        <translation>1 unité</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Jours et heures</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Heures et minutes</translation>
    </message>
    <message>
        <source>Step / Distance</source>
        <translation>Étape / distance</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilomètres et mètres</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Mètres et centimètres</translation>
    </message>
    <message>
        <source>New Vezizivu Wizard</source>
        <translation>Assistant de nouvelle Vezizivu</translation>
    </message>
    <message>
        <source>Error g897sh45.</source>
        <translation>Erreur g897sh45.</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TRangeEntryPanel</name>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>TSearchFlow</name>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>This is a large timeline so you need sufficiently specific search criteria to retrieve a sensible number of results. Please use more specific criteria. Look in the Data Entry page or refer to the manual (Help menu) if in doubt as to how to narrow down your search. or see Tools &gt; Options &gt; Max Events.</source>
        <translation>Cette frise est volumineuse : il faut des critères de recherche assez précis pour obtenir un nombre raisonnable de résultats. Veuillez utiliser des critères plus précis. En cas de doute sur la façon d’affiner votre recherche, consultez la page de saisie des données ou le manuel (menu Aide), ou voyez Outils &gt; Options &gt; Nombre max. d’événements.</translation>
    </message>
    <message>
        <source>Loading view...</source>
        <translation>Chargement de la vue...</translation>
    </message>
    <message>
        <source>Loading view (searching)...</source>
        <translation>Chargement de la vue (recherche)...</translation>
    </message>
    <message>
        <source>Loading view (retrieving events)...</source>
        <translation>Chargement de la vue (récupération des événements)...</translation>
    </message>
    <message>
        <source>Loading view (displaying events)...</source>
        <translation>Chargement de la vue (affichage des événements)...</translation>
    </message>
    <message>
        <source>Loading view (refrshing display)...</source>
        <translation>Chargement de la vue (actualisation de l’affichage)...</translation>
    </message>
    <message>
        <source>it takes too long to run</source>
        <translation>son exécution prend trop de temps</translation>
    </message>
    <message>
        <source>the engine cannot run it (%1)</source>
        <translation>la base de données ne peut pas l’exécuter (%1)</translation>
    </message>
    <message>
        <source>Store Title and Text</source>
        <translation>Enregistrer le titre et le texte</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Too many results. Refine your search.</source>
        <translation>Trop de résultats. Affinez votre recherche.</translation>
    </message>
    <message>
        <source>Too large number.</source>
        <translation>Nombre trop grand.</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>Sorry, only one Vezizivu can run at once. Please close the current <byte value="xd"/>
one then try again.</source>
        <translation>Désolé, un seul Vezizivu peut s’exécuter à la fois. Veuillez fermer celui qui est ouvert <byte value="xd"/>
puis réessayer.</translation>
    </message>
</context>
<context>
    <name>TSpeech</name>
    <message>
        <source>The speech engine &quot;%1&quot; is not ready: %2</source>
        <translation>Le moteur de synthèse vocale « %1 » n’est pas prêt : %2</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; did not take the text.</source>
        <translation>Le moteur de synthèse vocale « %1 » n’a pas accepté le texte.</translation>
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
        <translation>Erreur lors de la création de l’axe.<byte value="xd"/>
* Vérifiez les dates – la valeur de fin doit être supérieure à la valeur de début.<byte value="xd"/>
* N’utilisez pas de nombres de plus de 9 chiffres.<byte value="xd"/>
* Une date de début seule est possible, mais pas une date de fin seule.<byte value="xd"/>
* N’utilisez pas de virgules.</translation>
    </message>
    <message>
        <source>Clear Positions</source>
        <translation>Effacer les positions</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Adding event...</source>
        <translation>Ajout de l’événement...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Refreshing display...</source>
        <translation>Actualisation de l’affichage...</translation>
    </message>
    <message>
        <source>Final checks...</source>
        <translation>Vérifications finales...</translation>
    </message>
    <message>
        <source>The event will not be shown in the current View / search results.<byte value="xd"/>
<byte value="xd"/>
Check your search / View criteria (maybe you are only showing certain groups or keyword-containing events). Try the Home View or Show All for quick way to see event.</source>
        <translation>L’événement ne sera pas affiché dans la vue ou les résultats de recherche actuels.<byte value="xd"/>
<byte value="xd"/>
Vérifiez vos critères de recherche ou de vue (peut-être n’affichez-vous que certains groupes ou des événements contenant certains mots). Essayez la vue d’accueil ou « Tout afficher » pour voir rapidement l’événement.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>L’image PNG n’est pas valide</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L’image JPEG n’est pas valide</translation>
    </message>
    <message>
        <source>Could not write the background picture.</source>
        <translation>Impossible d’écrire l’image d’arrière-plan.</translation>
    </message>
</context>
<context>
    <name>TTimeValidator</name>
    <message>
        <source>Please make sure the end value is greater than the start. Just enter a Start value if you want a single-point event.</source>
        <translation>Veillez à ce que la valeur de fin soit supérieure à celle de début. Saisissez seulement une valeur de début si vous voulez un événement ponctuel.</translation>
    </message>
    <message>
        <source>Please enter a name for the event.</source>
        <translation>Veuillez saisir un nom pour l’événement.</translation>
    </message>
    <message>
        <source>Please enter a start value.</source>
        <translation>Veuillez saisir une valeur de début.</translation>
    </message>
    <message>
        <source>Please make sure dates are 1900 or later.</source>
        <translation>Veillez à ce que les dates soient en 1900 ou après.</translation>
    </message>
    <message>
        <source>Please only enter numbers.</source>
        <translation>Veuillez ne saisir que des nombres.</translation>
    </message>
    <message>
        <source>Please do not use months with BC dates, they are not applicable.</source>
        <translation>N’utilisez pas de mois avec des dates av. J.-C. ; ils ne s’y appliquent pas.</translation>
    </message>
    <message>
        <source>Please do not use negative months. Months are not used with BC dates.</source>
        <translation>N’utilisez pas de mois négatifs. Les mois ne sont pas utilisés avec les dates av. J.-C.</translation>
    </message>
    <message>
        <source>Please include major units if you are going to specify minor units.</source>
        <translation>Veuillez indiquer les grandes unités si vous indiquez des petites unités.</translation>
    </message>
    <message>
        <source>Please include both minor units if you are going to use them.</source>
        <translation>Veuillez indiquer les deux petites unités si vous les utilisez.</translation>
    </message>
</context>
<context>
    <name>TUndoFilePart</name>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Could not remove &quot;%1&quot;.</source>
        <translation>Impossible de supprimer « %1 ».</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
</context>
<context>
    <name>TUndoHistory</name>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>TUploader</name>
    <message>
        <source>Could not read &quot;%1&quot;.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>The FTP host is not valid.</source>
        <translation>Le serveur FTP n’est pas valide.</translation>
    </message>
    <message>
        <source>Could not upload &quot;%1&quot;</source>
        <translation>Impossible d’envoyer « %1 »</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>Organise Views</source>
        <translation>Organiser les vues</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Modifier la vue</translation>
    </message>
    <message>
        <source>Update View</source>
        <translation>Mettre à jour la vue</translation>
    </message>
    <message>
        <source>Current view updated successfully.</source>
        <translation>La vue actuelle a été mise à jour.</translation>
    </message>
    <message>
        <source>There is no view selected.</source>
        <translation>Aucune vue n’est sélectionnée.</translation>
    </message>
</context>
<context>
    <name>TWebCommands</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Secure Area</source>
        <translation>Zone protégée</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Incorrect code. Access denied.</source>
        <translation>Code incorrect. Accès refusé.</translation>
    </message>
</context>
<context>
    <name>TWindowCommands</name>
    <message>
        <source>Too many events to show: %1, at most %2 are shown. Search for fewer, or raise Max Events in Options.</source>
        <translation>Trop d’événements à afficher : %1, %2 au plus sont affichés. Affinez la recherche ou augmentez le nombre maximal d’événements dans les Options.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>TdlgBays</name>
    <message>
        <source>Bays</source>
        <translation>Couloirs</translation>
    </message>
    <message>
        <source>Bays settings specific to the current timeline.</source>
        <translation>Réglages des couloirs propres à la frise actuelle.</translation>
    </message>
</context>
<context>
    <name>TdlgEditLink</name>
    <message>
        <source>Edit Link</source>
        <translation>Modifier le lien</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Link name</source>
        <translation>Nom du lien</translation>
    </message>
    <message>
        <source>Link address</source>
        <translation>Adresse du lien</translation>
    </message>
    <message>
        <source>Type a web address (for example www.example.com), or click &quot;Browse...&quot; to link to a file on your computer.</source>
        <translation>Saisissez une adresse web (par exemple www.example.com) ou cliquez sur « Parcourir... » pour créer un lien vers un fichier de votre ordinateur.</translation>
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
        <source>All files (*.*)|*.*</source>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TdlgEra</name>
    <message>
        <source>Add Era</source>
        <translation>Ajouter une ère</translation>
    </message>
    <message>
        <source>Edit Era</source>
        <translation>Modifier l’ère</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Début :</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin :</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Couleur...</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Show the name beside the &amp;axis</source>
        <translation>Afficher le nom à côté de l’&amp;axe</translation>
    </message>
    <message>
        <source>An era needs a name.</source>
        <translation>Une ère doit avoir un nom.</translation>
    </message>
    <message>
        <source>An era needs an end.</source>
        <translation>Une ère doit avoir une fin.</translation>
    </message>
    <message>
        <source>Eras</source>
        <translation>Ères</translation>
    </message>
    <message>
        <source>&amp;%1 (%2):</source>
        <translation>&amp;%1 (%2) :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
</context>
<context>
    <name>TdlgFont</name>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>TdlgLabelStyle</name>
    <message>
        <source>Label Style</source>
        <translation>Style des étiquettes</translation>
    </message>
    <message>
        <source>The format of the information displayed next to events. Choose the example you prefer:</source>
        <translation>Le format des informations affichées à côté des événements. Choisissez l’exemple que vous préférez :</translation>
    </message>
    <message>
        <source>Event Name
1945 - 1953</source>
        <translation>Nom de l’événement
1945 - 1953</translation>
    </message>
    <message>
        <source>1945 - 1953 Event Name</source>
        <translation>1945 - 1953 Nom de l’événement</translation>
    </message>
    <message>
        <source>Event Name 1945 - 1953</source>
        <translation>Nom de l’événement 1945 - 1953</translation>
    </message>
    <message>
        <source>Event Name</source>
        <translation>Nom de l’événement</translation>
    </message>
</context>
<context>
    <name>TdlgPoster</name>
    <message>
        <source>Print Poster</source>
        <translation>Imprimer une affiche</translation>
    </message>
    <message>
        <source>Print the whole timeline across several pages, to join into a wall chart.</source>
        <translation>Imprimer toute la frise sur plusieurs pages, à assembler en affiche murale.</translation>
    </message>
    <message>
        <source>Pages across:</source>
        <translation>Pages en largeur :</translation>
    </message>
    <message>
        <source>Pages down:</source>
        <translation>Pages en hauteur :</translation>
    </message>
</context>
<context>
    <name>TdlgScale</name>
    <message>
        <source>Scale Your Timeline</source>
        <translation>Mettre votre frise à l’échelle</translation>
    </message>
    <message>
        <source>Paint your timeline on a wall. Chalk it onto the playground.</source>
        <translation>Peignez votre frise sur un mur. Tracez-la à la craie dans la cour.</translation>
    </message>
    <message>
        <source>How big do you want your timeline to be?</source>
        <translation>Quelle taille voulez-vous donner à votre frise ?</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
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
        <translation>pouces</translation>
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
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Duplicate...</source>
        <translation>Dupliquer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Label Colour...</source>
        <translation>Couleur de l’étiquette...</translation>
    </message>
    <message>
        <source>Align Group</source>
        <translation>Aligner le groupe</translation>
    </message>
    <message>
        <source>Delete this event?</source>
        <translation>Supprimer cet événement ?</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Supprimer l’événement</translation>
    </message>
    <message>
        <source>Label Colour</source>
        <translation>Couleur de l’étiquette</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vezizivu</source>
        <translation>À propos de Vezizivu</translation>
    </message>
    <message>
        <source>Build and view timelines.</source>
        <translation>Créer et consulter des frises chronologiques.</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Built with Qt %1, running on Qt %2.</source>
        <translation>Compilé avec Qt %1, s’exécute avec Qt %2.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Vezizivu Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Aide de Vezizivu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>How to use Vezizivu</source>
        <translation>Comment utiliser Vezizivu</translation>
    </message>
</context>
<context>
    <name>TfrmAdvSearch</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>e.g. history, war</source>
        <translation>p. ex. histoire, guerre</translation>
    </message>
    <message>
        <source>Name contains</source>
        <translation>Le nom contient</translation>
    </message>
    <message>
        <source>Date / time range</source>
        <translation>Plage de dates / d’heures</translation>
    </message>
    <message>
        <source>Description contains</source>
        <translation>La description contient</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Search tags</source>
        <translation>Mots-clés de recherche</translation>
    </message>
    <message>
        <source>Clear Form</source>
        <translation>Effacer le formulaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TfrmAnnotation</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Drag to move, double-click to switch the border</source>
        <translation>Faire glisser pour déplacer, double-cliquer pour changer de bordure</translation>
    </message>
</context>
<context>
    <name>TfrmBarWidth</name>
    <message>
        <source>Default Bar Width</source>
        <translation>Largeur des barres par défaut</translation>
    </message>
    <message>
        <source>Each bar&apos;s width can be individually changed by right-clicking.</source>
        <translation>La largeur de chaque barre se modifie individuellement par un clic droit.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Minimum Bar Height</source>
        <translation>Hauteur minimale des barres</translation>
    </message>
    <message>
        <source>Inversely proportional to bay congestion.</source>
        <translation>Inversement proportionnelle à l’encombrement des couloirs.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Show Real Bar Height</source>
        <translation>Afficher la hauteur réelle des barres</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Miscellaneous Bar Settings</source>
        <translation>Autres réglages des barres</translation>
    </message>
</context>
<context>
    <name>TfrmCategory</name>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name of group.</source>
        <translation>Nom du groupe.</translation>
    </message>
    <message>
        <source>Bar Colour...</source>
        <translation>Couleur des barres...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Bar Width...</source>
        <translation>Largeur des barres...</translation>
    </message>
    <message>
        <source>Picture...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>No Picture</source>
        <translation>Pas d’image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>This image should be 32 X 32 pixels in size. If larger, not all of it will be visible. Use one of our icons or choose you own.</source>
        <translation>Cette image devrait mesurer 32 × 32 pixels. Si elle est plus grande, elle ne sera pas entièrement visible. Utilisez l’une de nos icônes ou choisissez la vôtre.</translation>
    </message>
</context>
<context>
    <name>TfrmDuplicateEvent</name>
    <message>
        <source>Duplicate Event</source>
        <translation>Dupliquer l’événement</translation>
    </message>
    <message>
        <source>Copies of &quot;%1&quot;, which starts %2.</source>
        <translation>Copies de « %1 », qui commence %2.</translation>
    </message>
    <message>
        <source>Forwards (later)</source>
        <translation>En avant (plus tard)</translation>
    </message>
    <message>
        <source>Backwards (earlier)</source>
        <translation>En arrière (plus tôt)</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Nombre de copies :</translation>
    </message>
    <message>
        <source>One every:</source>
        <translation>Une tous les :</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Sens :</translation>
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
        <source>Not even the first copy fits: it would fall outside the times this timeline holds.</source>
        <translation>Même la première copie ne tient pas : elle tomberait hors de la période de cette frise.</translation>
    </message>
    <message>
        <source>The copy starts %1.</source>
        <translation>La copie commence %1.</translation>
    </message>
    <message>
        <source>The first copy starts %1, the last %2.</source>
        <translation>La première copie commence %1, la dernière %2.</translation>
    </message>
    <message>
        <source> Only %1 of the %2 copies fit in the times this timeline holds.</source>
        <translation> Seules %1 des %2 copies tiennent dans la période de cette frise chronologique.</translation>
    </message>
</context>
<context>
    <name>TfrmEditItem</name>
    <message>
        <source>The event editor needs an open timeline.</source>
        <translation>L’éditeur d’événements a besoin d’une frise ouverte.</translation>
    </message>
    <message>
        <source>Passing event with unassigned data handler into TfrmEditItem</source>
        <translation>Passing event with unassigned data handler into TfrmEditItem</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Title etc.</source>
        <translation>Titre, etc.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Important Date Tips: Fast Years scrolling, BC dates etc...</source>
        <translation>Conseils importants sur les dates : défilement rapide des années, dates av. J.-C., etc. ...</translation>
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
        <source>The event %1 is not in the timeline.</source>
        <translation>L’événement %1 ne fait pas partie de la frise.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>In a group</source>
        <translation>Dans un groupe</translation>
    </message>
    <message>
        <source>Text view</source>
        <translation>Vue texte</translation>
    </message>
    <message>
        <source>(For items with lots of text and less important pictures.)</source>
        <translation>(Pour les éléments avec beaucoup de texte et des images moins importantes.)</translation>
    </message>
    <message>
        <source>Has parent</source>
        <translation>A un parent</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Global ID:</source>
        <translation>ID global :</translation>
    </message>
    <message>
        <source>Imported unique ID</source>
        <translation>ID unique importé</translation>
    </message>
    <message>
        <source>Search tags:</source>
        <translation>Mots-clés de recherche :</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Fichier...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Fit to box</source>
        <translation>Ajuster au cadre</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Link name</source>
        <translation>Nom du lien</translation>
    </message>
    <message>
        <source>Link address</source>
        <translation>Adresse du lien</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Include this event in report</source>
        <translation>Inclure cet événement dans le rapport</translation>
    </message>
    <message>
        <source>Test Complete</source>
        <translation>Test terminé</translation>
    </message>
    <message>
        <source>Mileage1</source>
        <translation>Kilométrage1</translation>
    </message>
    <message>
        <source>Mileage2</source>
        <translation>Kilométrage2</translation>
    </message>
    <message>
        <source>Saving event...</source>
        <translation>Enregistrement de l’événement...</translation>
    </message>
    <message>
        <source>Saving event (writing data)...</source>
        <translation>Enregistrement de l’événement (écriture des données)...</translation>
    </message>
    <message>
        <source>Saving event (data entry refresh)...</source>
        <translation>Enregistrement de l’événement (actualisation de la saisie)...</translation>
    </message>
    <message>
        <source>Saving event (updating timeline)...</source>
        <translation>Enregistrement de l’événement (mise à jour de la frise)...</translation>
    </message>
    <message>
        <source>New link</source>
        <translation>Nouveau lien</translation>
    </message>
    <message>
        <source>This timeline is protected, so changes cannot be made. See File | Properties.</source>
        <translation>Cette frise est protégée ; aucune modification n’est possible. Voir Fichier | Propriétés.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#0000ff;&quot;&gt;No End Date&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#0000ff;&quot;&gt;Pas de date de fin&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Choisissez un groupe</translation>
    </message>
    <message>
        <source>Choose the group the event is in, or untick &quot;In a group&quot;.</source>
        <translation>Choisissez le groupe de l’événement, ou décochez « Dans un groupe ».</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Aucun groupe pour l’instant</translation>
    </message>
    <message>
        <source>This timeline has no groups yet. Add them with Groups on the Edit tab.</source>
        <translation>Cette frise chronologique n’a pas encore de groupe. Ajoutez-en avec « Groupes » dans l’onglet « Édition ».</translation>
    </message>
</context>
<context>
    <name>TfrmEras</name>
    <message>
        <source>Eras</source>
        <translation>Ères</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Era</source>
        <translation>Ajouter une ère</translation>
    </message>
    <message>
        <source>Edit Era</source>
        <translation>Modifier l’ère</translation>
    </message>
    <message>
        <source>Delete Era</source>
        <translation>Supprimer l’ère</translation>
    </message>
</context>
<context>
    <name>TfrmErrorDialog</name>
    <message>
        <source>Attempt to close program on Close</source>
        <translation>Tenter de quitter le programme à la fermeture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;help&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;help&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmEventShifter</name>
    <message>
        <source>Shift Events</source>
        <translation>Décaler des événements</translation>
    </message>
    <message>
        <source>Shift by</source>
        <translation>Décaler de</translation>
    </message>
    <message>
        <source>Events to shift</source>
        <translation>Événements à décaler</translation>
    </message>
    <message>
        <source>All events from:</source>
        <translation>Tous les événements de :</translation>
    </message>
    <message>
        <source>Select events:</source>
        <translation>Choisir des événements :</translation>
    </message>
    <message>
        <source>Extra feedback</source>
        <translation>Informations détaillées</translation>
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
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
    <message>
        <source>forwards</source>
        <translation>en avant</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>en arrière</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>TfrmExportAsImage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>All of display area</source>
        <translation>Toute la zone d’affichage</translation>
    </message>
    <message>
        <source>Only used part of display area</source>
        <translation>Seulement la partie utilisée de la zone d’affichage</translation>
    </message>
</context>
<context>
    <name>TfrmFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>How was your experience using Corvane software?</source>
        <translation>Comment s’est passée votre utilisation du logiciel Corvane ?</translation>
    </message>
    <message>
        <source>(please give any comments including any issues)</source>
        <translation>(faites-nous part de vos remarques, y compris des problèmes rencontrés)</translation>
    </message>
    <message>
        <source>Thank you for your time.</source>
        <translation>Merci de votre temps.</translation>
    </message>
    <message>
        <source>Need a little help or have a comment? We&apos;d love to hear from you!</source>
        <translation>Besoin d’un peu d’aide ou une remarque ? Nous serons ravis de vous lire !</translation>
    </message>
    <message>
        <source>Contact Details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Optional and confidential. For if you would like a response, help or would not mind being contacted.</source>
        <translation>Facultatif et confidentiel. Si vous souhaitez une réponse ou de l’aide, ou acceptez d’être contacté.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Do not send feedback or show this again</source>
        <translation>Ne pas envoyer d’avis et ne plus afficher</translation>
    </message>
    <message>
        <source>Ask Me Next Time</source>
        <translation>Me demander la prochaine fois</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Vezizivu Help</source>
        <translation>Aide de Vezizivu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The page shown after, once you went back (%1)</source>
        <translation>La page affichée ensuite, après un retour en arrière (%1)</translation>
    </message>
    <message>
        <source>Every help page</source>
        <translation>Toutes les pages d’aide</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Rechercher dans l’aide</translation>
    </message>
    <message>
        <source>Type words and press Enter to find the pages that contain them all</source>
        <translation>Saisissez des mots et appuyez sur Entrée pour trouver les pages qui les contiennent tous</translation>
    </message>
    <message>
        <source>The page shown before (%1)</source>
        <translation>La page affichée avant (%1)</translation>
    </message>
</context>
<context>
    <name>TfrmImageImport</name>
    <message>
        <source>Whoa, big image!</source>
        <translation>Oh là, grande image !</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source>Big images will slow down your timeline&apos;s performance. It&apos;s good practice to keep images as small as possible. We&apos;ll help you reduce it a bit...</source>
        <translation>Les grandes images ralentissent votre frise chronologique. Mieux vaut garder les images aussi petites que possible. Nous allons vous aider à la réduire un peu...</translation>
    </message>
    <message>
        <source>(the original will not be affected)</source>
        <translation>(l’original ne sera pas modifié)</translation>
    </message>
    <message>
        <source>Limit Image Dimensions</source>
        <translation>Limiter les dimensions de l’image</translation>
    </message>
    <message>
        <source>Reduce Image Quality</source>
        <translation>Réduire la qualité de l’image</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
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
        <source>Original size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Size now</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
</context>
<context>
    <name>TfrmImportPictures</name>
    <message>
        <source>Import Pictures</source>
        <translation>Importer des images</translation>
    </message>
    <message>
        <source>Each JPEG or PNG picture of the folder becomes an event named after its file, on the date the photo was taken (or else the date the file was last changed), with the picture reduced as its first picture.</source>
        <translation>Chaque image JPEG ou PNG du dossier devient un événement portant le nom de son fichier, à la date de la prise de vue (à défaut, à la date de dernière modification du fichier), avec l’image réduite comme première image.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Include the pictures of its subfolders</source>
        <translation>Inclure les images des sous-dossiers</translation>
    </message>
    <message>
        <source>Leave empty for no group; a new name makes a new group</source>
        <translation>Laisser vide pour aucun groupe ; un nouveau nom crée un nouveau groupe</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Folder of Pictures</source>
        <translation>Dossier d’images</translation>
    </message>
</context>
<context>
    <name>TfrmLabelFmt</name>
    <message>
        <source>Display Properties</source>
        <translation>Propriétés d’affichage</translation>
    </message>
    <message>
        <source>Settings specific to the current timeline.</source>
        <translation>Réglages propres à la frise chronologique actuelle.</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Auto-wrap labels</source>
        <translation>Retour à la ligne automatique des étiquettes</translation>
    </message>
    <message>
        <source>Hide overlapping labels</source>
        <translation>Masquer les étiquettes qui se chevauchent</translation>
    </message>
    <message>
        <source>Leave out labels that would cover labels already drawn</source>
        <translation>Omettre les étiquettes qui en recouvriraient d’autres déjà dessinées</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>The format of the information displayed next to events. Choose the example you prefer:</source>
        <translation>Le format des informations affichées à côté des événements. Choisissez l’exemple que vous préférez :</translation>
    </message>
    <message>
        <source>Baby Boom</source>
        <translation>Baby-boom</translation>
    </message>
    <message>
        <source>Baby Boom 1945 - 1953</source>
        <translation>Baby-boom 1945 - 1953</translation>
    </message>
    <message>
        <source>1945 - 1953 Baby Boom</source>
        <translation>1945 - 1953 Baby-boom</translation>
    </message>
    <message>
        <source>Baby Boom
1945 - 1953</source>
        <translation>Baby-boom
1945 - 1953</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Format code</source>
        <translation>Code de format</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Couloirs</translation>
    </message>
    <message>
        <source>Layout Style</source>
        <translation>Style de disposition</translation>
    </message>
    <message>
        <source>In groups</source>
        <translation>Par groupes</translation>
    </message>
    <message>
        <source>Tight around axis</source>
        <translation>Serrés autour de l’axe</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Parent / child display</source>
        <translation>Affichage parent / enfant</translation>
    </message>
    <message>
        <source>View Advanced</source>
        <translation>Afficher les options avancées</translation>
    </message>
</context>
<context>
    <name>TfrmLegend2</name>
    <message>
        <source>Move Legend</source>
        <translation>Déplacer la légende</translation>
    </message>
    <message>
        <source>Edit Groups...</source>
        <translation>Modifier les groupes...</translation>
    </message>
    <message>
        <source>Colour...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Legend Colour</source>
        <translation>Couleur de la légende</translation>
    </message>
    <message>
        <source>Legend Font</source>
        <translation>Police de la légende</translation>
    </message>
    <message>
        <source>Drag to move, right-click to see options</source>
        <translation>Faire glisser pour déplacer, clic droit pour les options</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>What would you like to do?</source>
        <translation>Que souhaitez-vous faire ?</translation>
    </message>
    <message>
        <source>Create a new timeline or open one from the File tab above.</source>
        <translation>Créez une nouvelle frise chronologique ou ouvrez-en une depuis l’onglet « Fichier » ci-dessus.</translation>
    </message>
    <message>
        <source>More Options...</source>
        <translation>Plus d’options...</translation>
    </message>
    <message>
        <source>Open the example timeline</source>
        <translation>Ouvrir la frise d’exemple</translation>
    </message>
    <message>
        <source>Help and Tutorials</source>
        <translation>Aide et tutoriels</translation>
    </message>
    <message>
        <source>Recent timelines</source>
        <translation>Frises récentes</translation>
    </message>
    <message>
        <source>No recent timelines</source>
        <translation>Aucune frise récente</translation>
    </message>
    <message>
        <source>Your new timeline is empty.</source>
        <translation>Votre nouvelle frise chronologique est vide.</translation>
    </message>
    <message>
        <source>Add its first event with New Event on the Edit tab.</source>
        <translation>Ajoutez son premier événement avec « Nouvel événement » dans l’onglet « Édition ».</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Show a saved view</source>
        <translation>Afficher une vue enregistrée</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Expand Vezizivu - use scrollbars</source>
        <translation>Étirer Vezizivu – avec les barres de défilement</translation>
    </message>
    <message>
        <source>Publish to Web...</source>
        <translation>Publier sur le Web...</translation>
    </message>
    <message>
        <source>Import Eras</source>
        <translation>Importer des ères</translation>
    </message>
    <message>
        <source>Secure Area</source>
        <translation>Zone protégée</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Incorrect code. Access denied.</source>
        <translation>Code incorrect. Accès refusé.</translation>
    </message>
    <message>
        <source>Export as Web Page</source>
        <translation>Exporter en page web</translation>
    </message>
    <message>
        <source>Timelines (*.tml)|*.TML|Any file (*.*)|*.*</source>
        <translation>Frises chronologiques (*.tml)|*.TML|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Events On Screen As Vezizivu</source>
        <translation>Exporter les événements affichés en Vezizivu</translation>
    </message>
    <message>
        <source>The timeline will be prepared for export.<byte value="xd"/>
<byte value="xd"/>
(each event must have global ID and screen data must be refreshed).</source>
        <translation>La frise va être préparée pour l’exportation.<byte value="xd"/>
<byte value="xd"/>
(chaque événement doit avoir un ID global et les données affichées doivent être actualisées).</translation>
    </message>
    <message>
        <source>The current timeline will now be saved. OK?</source>
        <translation>La frise actuelle va maintenant être enregistrée. OK ?</translation>
    </message>
    <message>
        <source>Now choose a name and location for the exported timeline.</source>
        <translation>Choisissez maintenant un nom et un emplacement pour la frise exportée.</translation>
    </message>
    <message>
        <source>Vezizivu file (*.tml)|*.tml|Any file|*.*</source>
        <translation>Fichier Vezizivu (*.tml)|*.tml|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Now select the timeline to import.</source>
        <translation>Sélectionnez maintenant la frise à importer.</translation>
    </message>
    <message>
        <source>The timeline to be imported will be prepared.<byte value="xd"/>
<byte value="xd"/>
(each event must have global ID).</source>
        <translation>La frise à importer va être préparée.<byte value="xd"/>
<byte value="xd"/>
(chaque événement doit avoir un ID global).</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message>
        <source>The title or the introduction text of this view has changes the view does not store yet. Update View stores them; so does saving the timeline.</source>
        <translation>Le titre ou le texte d’introduction de cette vue comporte des modifications que la vue n’enregistre pas encore. « Mettre à jour la vue » les enregistre, tout comme l’enregistrement de la frise.</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;font-size:15pt; color:#1f3b63;&apos;&gt;%1&lt;/div&gt;&lt;div style=&apos;margin-top:6px;&apos;&gt;%2 events, %3&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;font-size:15pt; color:#1f3b63;&apos;&gt;%1&lt;/div&gt;&lt;div style=&apos;margin-top:6px;&apos;&gt;%2 événements, %3&lt;/div&gt;</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifiée</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>years and months</source>
        <translation>années et mois</translation>
    </message>
    <message>
        <source>years and weeks (legacy)</source>
        <translation>années et semaines (ancien)</translation>
    </message>
    <message>
        <source>days and hours</source>
        <translation>jours et heures</translation>
    </message>
    <message>
        <source>hours and minutes</source>
        <translation>heures et minutes</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>étapes</translation>
    </message>
    <message>
        <source>kilometres and metres</source>
        <translation>kilomètres et mètres</translation>
    </message>
    <message>
        <source>metres and centimetres</source>
        <translation>mètres et centimètres</translation>
    </message>
    <message>
        <source>calendar dates</source>
        <translation>dates du calendrier</translation>
    </message>
</context>
<context>
    <name>TfrmNetshelf</name>
    <message>
        <source>Please sign in to Netshelf:</source>
        <translation>Veuillez vous connecter à Netshelf :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Note: a timeline is saved prior to publishing.</source>
        <translation>Remarque : la frise est enregistrée avant la publication.</translation>
    </message>
</context>
<context>
    <name>TfrmNewTmlnWizV1</name>
    <message>
        <source>Set Time Range</source>
        <translation>Définir la période</translation>
    </message>
    <message>
        <source>Select the Time Range for your timeline.</source>
        <translation>Choisissez la période de votre frise chronologique.</translation>
    </message>
    <message>
        <source>Add Events</source>
        <translation>Ajouter des événements</translation>
    </message>
    <message>
        <source>Add up to 3 events to get you started. More detail can be added later.</source>
        <translation>Ajoutez jusqu’à 3 événements pour commencer. Vous pourrez ajouter plus de détails ensuite.</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Options d’affichage</translation>
    </message>
    <message>
        <source>Customise your timeline display. Click &quot;Edit&quot; to change the font of each event. Add a background image, use one of ours or select your own.</source>
        <translation>Personnalisez l’affichage de votre frise. Cliquez sur « Modifier » pour changer la police de chaque événement. Ajoutez une image d’arrière-plan : l’une des nôtres ou la vôtre.</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Press &quot;Finish&quot; to complete the wizard.</source>
        <translation>Cliquez sur « Terminer » pour achever l’assistant.</translation>
    </message>
    <message>
        <source>New Vezizivu Wizard</source>
        <translation>Assistant de nouvelle Vezizivu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New timeline</source>
        <translation>Nouvelle frise chronologique</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time range&lt;/b&gt;</source>
        <translation>&lt;b&gt;Période&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Minimum time increment&lt;/b&gt;</source>
        <translation>&lt;b&gt;Plus petit pas de temps&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Name (e.g. &quot;Battle of Trafalgar&quot;)</source>
        <translation>Nom (p. ex. « Bataille de Trafalgar »)</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Événement %1</translation>
    </message>
    <message>
        <source>Pick a date from the calendar (F4). Delete clears it.</source>
        <translation>Choisir une date dans le calendrier (F4). Suppr l’efface.</translation>
    </message>
    <message>
        <source>Fill in with example info</source>
        <translation>Remplir avec un exemple</translation>
    </message>
    <message>
        <source>Important Date Tips: Fast Years scrolling, BC dates etc</source>
        <translation>Conseils importants sur les dates : défilement rapide des années, dates av. J.-C., etc.</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image d’arrière-plan</translation>
    </message>
    <message>
        <source>Use standard image</source>
        <translation>Utiliser une image standard</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Can be a JPeg or a Bitmap. If image is too small it will be stretched to fit the timeline. If using a dark image, change the axis colour.</source>
        <translation>Peut être un JPEG ou un Bitmap. Une image trop petite sera étirée à la taille de la frise. Avec une image sombre, changez la couleur de l’axe.</translation>
    </message>
    <message>
        <source>Use your own</source>
        <translation>Utiliser la vôtre</translation>
    </message>
    <message>
        <source>Axis colour</source>
        <translation>Couleur de l’axe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Before you start you may want to learn a bit more about the following:</source>
        <translation>Avant de commencer, vous voudrez peut-être en savoir plus sur les points suivants :</translation>
    </message>
    <message>
        <source>Adding New Events</source>
        <translation>Ajouter de nouveaux événements</translation>
    </message>
    <message>
        <source>Editing Events</source>
        <translation>Modifier des événements</translation>
    </message>
    <message>
        <source>Layout - How to Control Event Positioning</source>
        <translation>Disposition – Contrôler la position des événements</translation>
    </message>
    <message>
        <source>Changing Colours, Formatting and Background Picture</source>
        <translation>Changer les couleurs, la mise en forme et l’image d’arrière-plan</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End date (optional)</source>
        <translation>Date de fin (facultative)</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <translation>Début (%1)</translation>
    </message>
    <message>
        <source>End (%1, optional)</source>
        <translation>Fin (%1, facultatif)</translation>
    </message>
    <message>
        <source>No picture chosen</source>
        <translation>Aucune image choisie</translation>
    </message>
    <message>
        <source>it is too large.</source>
        <translation>elle est trop grande.</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Pas d’aperçu</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be shown: %2</source>
        <translation>L’image « %1 » ne peut pas être affichée : %2</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Show Hints</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>Launch wizard when new timeline created.</source>
        <translation>Lancer l’assistant à la création d’une nouvelle frise chronologique.</translation>
    </message>
    <message>
        <source>Show Welcome screen</source>
        <translation>Afficher l’écran d’accueil</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>View and set general options, not specific to any one timeline.</source>
        <translation>Consulter et régler les options générales, communes à toutes les frises chronologiques.</translation>
    </message>
    <message>
        <source>[help text you see as you move your mouse over things]</source>
        <translation>[textes d’aide qui apparaissent au survol de la souris]</translation>
    </message>
    <message>
        <source>Maximum Events to Display</source>
        <translation>Nombre maximal d’événements affichés</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>La langue change au prochain démarrage.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;help&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;help&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmPictureViewer</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>View and set properties of this timeline.</source>
        <translation>Consulter et régler les propriétés de cette frise.</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Note: if you change units data will be changed accordingly. Please check values in data entry.</source>
        <translation>Remarque : si vous changez d’unités, les données seront converties en conséquence. Veuillez vérifier les valeurs dans la saisie des données.</translation>
    </message>
    <message>
        <source>&quot;Years and Weeks&quot; units are included for legacy purposes only and are no longer supported.</source>
        <translation>Les unités « Années et semaines » ne sont conservées que pour les anciennes frises et ne sont plus prises en charge.</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Protect this timline - prevent editing</source>
        <translation>Protéger cette frise – empêcher les modifications</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Source ID</source>
        <translation>ID de la source</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Nom de la source</translation>
    </message>
    <message>
        <source>`Source` is the timeline it was exported from, if there was one.</source>
        <translation>« Source » est la frise dont celle-ci a été exportée, le cas échéant.</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Dates du calendrier</translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation>Années et mois</translation>
    </message>
    <message>
        <source>Years and Weeks</source>
        <translation>Années et semaines</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Jours et heures</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Heures et minutes</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilomètres et mètres</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Mètres et centimètres</translation>
    </message>
</context>
<context>
    <name>TfrmRestoreEvents</name>
    <message>
        <source>Restore Events</source>
        <translation>Rétablir des événements</translation>
    </message>
    <message>
        <source>Tick the events you wish to restore.</source>
        <translation>Cochez les événements que vous souhaitez rétablir.</translation>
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
        <source>&lt;a href=&quot;#&quot;&gt;Help&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Aide&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmTitle</name>
    <message>
        <source>Edit Text...</source>
        <translation>Modifier le texte...</translation>
    </message>
    <message>
        <source>Change Font...</source>
        <translation>Changer la police...</translation>
    </message>
    <message>
        <source>Change Colour...</source>
        <translation>Changer la couleur...</translation>
    </message>
    <message>
        <source>Edit Title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Title Colour</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Drag to move, right-click to see options</source>
        <translation>Faire glisser pour déplacer, clic droit pour les options</translation>
    </message>
</context>
<context>
    <name>TfrmView2</name>
    <message>
        <source>As they were left...</source>
        <translation>Tels qu’ils ont été laissés...</translation>
    </message>
    <message>
        <source>Update from timeline.</source>
        <translation>Mettre à jour depuis la frise.</translation>
    </message>
    <message>
        <source>Edit / Inspect View</source>
        <translation>Modifier / examiner la vue</translation>
    </message>
    <message>
        <source>Main Features</source>
        <translation>Caractéristiques principales</translation>
    </message>
    <message>
        <source>Title and Text Box</source>
        <translation>Titre et zone de texte</translation>
    </message>
    <message>
        <source>Date / time range</source>
        <translation>Plage de dates / d’heures</translation>
    </message>
    <message>
        <source>About this View. Not displayed.</source>
        <translation>À propos de cette vue. Non affiché.</translation>
    </message>
    <message>
        <source>Take the search, positions, title and text box from the timeline</source>
        <translation>Reprendre la recherche, les positions, le titre et la zone de texte de la frise</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Keywords (in name):</source>
        <translation>Mots-clés (nom) :</translation>
    </message>
    <message>
        <source>Keywords (in desc.):</source>
        <translation>Mots-clés (description) :</translation>
    </message>
    <message>
        <source>Search tags</source>
        <translation>Mots-clés de recherche</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Blownaway events:</source>
        <translation>Événements masqués :</translation>
    </message>
    <message>
        <source>Event positions:</source>
        <translation>Positions des événements :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Left (cm):</source>
        <translation>Gauche (cm) :</translation>
    </message>
    <message>
        <source>Top (cm):</source>
        <translation>Haut (cm) :</translation>
    </message>
    <message>
        <source>Introduction text box</source>
        <translation>Zone de texte d’introduction</translation>
    </message>
    <message>
        <source>Width (cm):</source>
        <translation>Largeur (cm) :</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Hauteur (cm) :</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
[The last view selected there was `%1`.]</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
[La dernière vue sélectionnée était `%1`.]</translation>
    </message>
    <message>
        <source>Update the view you are creating from what is currently displayed on the timeline?</source>
        <translation>Mettre à jour la vue que vous créez avec ce qui est actuellement affiché sur la frise ?</translation>
    </message>
    <message>
        <source>Update the view you are editing (`%1`) from what is currently displayed on the timeline?</source>
        <translation>Mettre à jour la vue que vous modifiez (`%1`) avec ce qui est actuellement affiché sur la frise ?</translation>
    </message>
    <message>
        <source>There is a prohibited character in the name (equals sign, double quotes, comma).</source>
        <translation>Le nom contient un caractère interdit (signe égal, guillemets doubles, virgule).</translation>
    </message>
    <message>
        <source>There is no name.</source>
        <translation>Aucun nom n’est indiqué.</translation>
    </message>
    <message>
        <source>That name is used by the program itself. Please choose another name.</source>
        <translation>Ce nom est utilisé par le programme lui-même. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>The end date must be greater than the start date.</source>
        <translation>La date de fin doit être postérieure à la date de début.</translation>
    </message>
    <message>
        <source>A minor error has occurred. Report code 02uja76.</source>
        <translation>Une erreur mineure s’est produite. Code de rapport 02uja76.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Update From Display&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot; style=&quot;color:#1f5fae; text-decoration:none;&quot;&gt;Mettre à jour depuis l’affichage&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TfrmViews</name>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Drag and drop items to reorder.</source>
        <translation>Faites glisser les éléments pour les réordonner.</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouvelle...</translation>
    </message>
    <message>
        <source>Edit/Inspect...</source>
        <translation>Modifier/examiner...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Drag and drop items to reorder.
Double-click an item to edit/inspect it.</source>
        <translation>Faites glisser les éléments pour les réordonner.
Double-cliquez sur un élément pour le modifier ou l’examiner.</translation>
    </message>
    <message>
        <source>No View is selected. Please select a View and try again.</source>
        <translation>Aucune vue n’est sélectionnée. Veuillez sélectionner une vue et réessayer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected view?</source>
        <translation>Voulez-vous vraiment supprimer la vue sélectionnée ?</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>End must be after Start. Start: %1, End: %2</source>
        <translation>La fin doit suivre le début. Début : %1, fin : %2</translation>
    </message>
    <message>
        <source>Number too big (%1). Make sure no numbers are more than %2 digits long.<byte value="xd"/>
Alter the source file and try again.</source>
        <translation>Nombre trop grand (%1). Veillez à ce qu’aucun nombre ne dépasse %2 chiffres.<byte value="xd"/>
Modifiez le fichier source et réessayez.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>Use negative or positive numbers.<byte value="xd"/>
Check dates are at least 10 yrs apart and that the 2nd date is greater than the first.<byte value="xd"/>
Don&apos;t use numbers larger than 10 digits.<byte value="xd"/>
You can have a start date only, but not an end date only.<byte value="xd"/>
Don&apos;t use commas.</source>
        <translation>Utilisez des nombres négatifs ou positifs.<byte value="xd"/>
Vérifiez que les dates sont espacées d’au moins 10 ans et que la 2e date est supérieure à la première.<byte value="xd"/>
N’utilisez pas de nombres de plus de 10 chiffres.<byte value="xd"/>
Une date de début seule est possible, mais pas une date de fin seule.<byte value="xd"/>
N’utilisez pas de virgules.</translation>
    </message>
    <message>
        <source>Oops! There was a problem. This event hasn&apos;t updated but no damage has been done.<byte value="xd"/>
<byte value="xd"/>
Make sure you check the following:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
(The actual error was:<byte value="xd"/>
%2)</source>
        <translation>Oups ! Un problème est survenu. Cet événement n’a pas été mis à jour, mais rien n’a été endommagé.<byte value="xd"/>
<byte value="xd"/>
Vérifiez les points suivants :<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
(L’erreur exacte était :<byte value="xd"/>
%2)</translation>
    </message>
    <message>
        <source>* Check dates – check End value is greater than Start Value.<byte value="xd"/>
* Don&apos;t use numbers larger than 9 digits.<byte value="xd"/>
* You can have a start date only, but not an end date only.<byte value="xd"/>
* Don&apos;t use commas.</source>
        <translation>* Vérifiez les dates – la valeur de fin doit être supérieure à la valeur de début.<byte value="xd"/>
* N’utilisez pas de nombres de plus de 9 chiffres.<byte value="xd"/>
* Une date de début seule est possible, mais pas une date de fin seule.<byte value="xd"/>
* N’utilisez pas de virgules.</translation>
    </message>
</context>
<context>
    <name>TimelineDocument</name>
    <message>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Change Unit System</source>
        <translation>Changer de système d’unités</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Loading (initialising)...</source>
        <translation>Chargement (initialisation)...</translation>
    </message>
    <message>
        <source>Loading (displaying)...</source>
        <translation>Chargement (affichage)...</translation>
    </message>
    <message>
        <source>Loading (showing main screen)...</source>
        <translation>Chargement (affichage de l’écran principal)...</translation>
    </message>
    <message>
        <source>Loading (refreshing)...</source>
        <translation>Chargement (actualisation)...</translation>
    </message>
    <message>
        <source>Loading (loading views)...</source>
        <translation>Chargement (chargement des vues)...</translation>
    </message>
    <message>
        <source>Vezizivu file (*.tml)|*.tml|Any file|*.*</source>
        <translation>Fichier Vezizivu (*.tml)|*.tml|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Closing file...</source>
        <translation>Fermeture du fichier...</translation>
    </message>
    <message>
        <source>Closing file (saving)...</source>
        <translation>Fermeture du fichier (enregistrement)...</translation>
    </message>
    <message>
        <source>Closing file (tidying up)...</source>
        <translation>Fermeture du fichier (rangement)...</translation>
    </message>
    <message>
        <source>Closing file (refreshing display)...</source>
        <translation>Fermeture du fichier (actualisation de l’affichage)...</translation>
    </message>
    <message>
        <source>Closing file (updating)...</source>
        <translation>Fermeture du fichier (mise à jour)...</translation>
    </message>
    <message>
        <source>Closing file (resetting)...</source>
        <translation>Fermeture du fichier (réinitialisation)...</translation>
    </message>
    <message>
        <source>Closing file (loading display)...</source>
        <translation>Fermeture du fichier (chargement de l’affichage)...</translation>
    </message>
    <message>
        <source>Closing file (resetting screen)...</source>
        <translation>Fermeture du fichier (réinitialisation de l’écran)...</translation>
    </message>
    <message>
        <source>Please enter a password:</source>
        <translation>Veuillez saisir un mot de passe :</translation>
    </message>
    <message>
        <source>Please enter the password:</source>
        <translation>Veuillez saisir le mot de passe :</translation>
    </message>
    <message>
        <source>Correct. Password protection removed.</source>
        <translation>Correct. La protection par mot de passe est levée.</translation>
    </message>
    <message>
        <source>Incorrect.</source>
        <translation>Incorrect.</translation>
    </message>
</context>
<context>
    <name>TimelineFile</name>
    <message>
        <source>Do you want to save the changes you made to %1?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à %1 ?</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>There was a problem opening the file, it is not a valid Vezizivu <byte value="xd"/>
file.<byte value="xd"/>
<byte value="xd"/>
If you are sure it really is a Vezizivu file, send it to us and we&apos;ll <byte value="xd"/>
take a look. See the website for contact details or just send to <byte value="xd"/>
%1.</source>
        <translation>Un problème est survenu à l’ouverture du fichier : ce n’est pas un fichier Vezizivu valide.<byte value="xd"/>
<byte value="xd"/>
Si vous êtes sûr qu’il s’agit bien d’un fichier Vezizivu, envoyez-le-nous et nous l’examinerons. Les coordonnées figurent sur le site Web, ou envoyez-le simplement à <byte value="xd"/>
%1.</translation>
    </message>
    <message>
        <source>The file is already being used.<byte value="xd"/>
<byte value="xd"/>
Would you like to open it for viewing? (opens a local temporary copy)</source>
        <translation>Le fichier est déjà utilisé.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous l’ouvrir en consultation ? (ouvre une copie temporaire locale)</translation>
    </message>
    <message>
        <source>Not enough space on drive.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Espace insuffisant sur le disque.<byte value="xd"/>
<byte value="xd"/>
Le fichier ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is open in another program.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Le fichier « %1 » est ouvert dans un autre programme.<byte value="xd"/>
<byte value="xd"/>
Le fichier ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>The file is read-only.<byte value="xd"/>
<byte value="xd"/>
Would you like to open it for viewing? (opens a local temporary copy)</source>
        <translation>Le fichier est en lecture seule.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous l’ouvrir en consultation ? (ouvre une copie temporaire locale)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is read-only.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Le fichier « %1 » est en lecture seule.<byte value="xd"/>
<byte value="xd"/>
Le fichier ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has just been recovered from a save that did not finish, so it is not replaced.<byte value="xd"/>
<byte value="xd"/>
The file will not be saved.</source>
        <translation>Le fichier « %1 » vient d’être récupéré d’un enregistrement inachevé ; il n’est donc pas remplacé.<byte value="xd"/>
<byte value="xd"/>
Le fichier ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>Error opening timeline.<byte value="xd"/>
(%1)</source>
        <translation>Erreur à l’ouverture de la frise.<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Please contact the vendor (%1) quoting error 888b4.<byte value="xd"/>
<byte value="xd"/>
Details----------<byte value="xd"/>
%2</source>
        <translation>Veuillez contacter l’éditeur (%1) en indiquant l’erreur 888b4.<byte value="xd"/>
<byte value="xd"/>
Détails----------<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source>Loading (reading data)...</source>
        <translation>Chargement (lecture des données)...</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is missing.</source>
        <translation>L’élément « %1 » est manquant.</translation>
    </message>
    <message>
        <source>Saving (storing data)...</source>
        <translation>Enregistrement (stockage des données)...</translation>
    </message>
    <message>
        <source>Saving (finishing off)...</source>
        <translation>Enregistrement (finalisation)...</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>No timeline is open.</source>
        <translation>Aucune frise n’est ouverte.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>The file is already being used.</source>
        <translation>Le fichier est déjà utilisé.</translation>
    </message>
</context>
<context>
    <name>TimelineFormats</name>
    <message>
        <source>the year %1 is beyond what a timeline holds</source>
        <translation>l’année %1 dépasse ce qu’une frise peut contenir</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5:%6 is no date</source>
        <translation>%1-%2-%3 %4:%5:%6 n’est pas une date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>The timeline measures time as &quot;%1&quot;; only calendar dates (gregoriantime) can be imported.</source>
        <translation>La frise mesure le temps en « %1 » ; seules les dates du calendrier (gregoriantime) peuvent être importées.</translation>
    </message>
    <message>
        <source>its name is an entity the file does not define</source>
        <translation>son nom est une entité que le fichier ne définit pas</translation>
    </message>
    <message>
        <source>it has no start</source>
        <translation>il n’a pas de début</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; (%2)</source>
        <translation>événement « %1 » (%2)</translation>
    </message>
    <message>
        <source>The file is not a readable .timeline file (%1, line %2).</source>
        <translation>Le fichier n’est pas un fichier .timeline lisible (%1, ligne %2).</translation>
    </message>
    <message>
        <source>The file is not a .timeline file (it has no &lt;timeline&gt; element).</source>
        <translation>Le fichier n’est pas un fichier .timeline (il n’a pas d’élément &lt;timeline&gt;).</translation>
    </message>
    <message>
        <source>a date without a year</source>
        <translation>une date sans année</translation>
    </message>
    <message>
        <source>its %1 is no number</source>
        <translation>sa valeur « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>The file is not readable JSON (%1 at byte %2).</source>
        <translation>Le fichier n’est pas du JSON lisible (%1 à l’octet %2).</translation>
    </message>
    <message>
        <source>The file is not a TimelineJS file (it has no &quot;events&quot; list).</source>
        <translation>Le fichier n’est pas un fichier TimelineJS (il n’a pas de liste « events »).</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>Événement sans titre</translation>
    </message>
    <message>
        <source>it has no start date</source>
        <translation>il n’a pas de date de début</translation>
    </message>
    <message>
        <source>The file is not a timeline of a known program.</source>
        <translation>Le fichier n’est pas une frise d’un programme connu.</translation>
    </message>
</context>
<context>
    <name>TimelineJsExport</name>
    <message>
        <source>without a start date</source>
        <translation>sans date de début</translation>
    </message>
</context>
<context>
    <name>TimelineMerge</name>
    <message>
        <source>Error importing timeline (code 4429981).<byte value="xd"/>
(%1)</source>
        <translation>Erreur lors de l’importation de la frise (code 4429981).<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>Vezizivu to import - DB error - tables could not be made active. Details: %1</source>
        <translation>Fichier Vezizivu à importer – erreur de base de données – les tables n’ont pas pu être ouvertes. Détails : %1</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source>The timeline has no table &quot;%1&quot;.</source>
        <translation>La frise n’a pas de table « %1 ».</translation>
    </message>
    <message>
        <source>Import from Vezizivu</source>
        <translation>Importer depuis Vezizivu</translation>
    </message>
    <message>
        <source>Couldn&apos;t import groups. %1</source>
        <translation>Impossible d’importer les groupes. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t import events. %1</source>
        <translation>Impossible d’importer les événements. %1</translation>
    </message>
    <message>
        <source>Timelines (*.tml)|*.TML|Any file (*.*)|*.*</source>
        <translation>Frises chronologiques (*.tml)|*.TML|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
</context>
<context>
    <name>TimelineSettings</name>
    <message>
        <source>Some settings in &quot;%1&quot; could not be used and were replaced by their defaults or limits: %2</source>
        <translation>Certains paramètres de « %1 » n’ont pas pu être utilisés et ont été remplacés par leurs valeurs par défaut ou leurs limites : %2</translation>
    </message>
</context>
<context>
    <name>TimelineXmlExport</name>
    <message>
        <source>without a start date</source>
        <translation>sans date de début</translation>
    </message>
</context>
<context>
    <name>TtlEvent</name>
    <message>
        <source>Blow Away Event</source>
        <translation>Masquer l’événement</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Déplacer l’événement</translation>
    </message>
</context>
<context>
    <name>TtlGraphAccessible</name>
    <message>
        <source>Timeline</source>
        <translation>Frise chronologique</translation>
    </message>
</context>
<context>
    <name>TtlRender</name>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Impossible d’écrire « %1 ».</translation>
    </message>
    <message>
        <source>File extension not recognised: %1</source>
        <translation>Extension de fichier non reconnue : %1</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TtlTitle</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>TtlViews</name>
    <message>
        <source>Invalid view name &quot;%1&quot;.</source>
        <translation>Nom de vue non valide « %1 ».</translation>
    </message>
</context>
<context>
    <name>UnitTable</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Kilometre</source>
        <translation>Kilomètre</translation>
    </message>
    <message>
        <source>Metre</source>
        <translation>Mètre</translation>
    </message>
    <message>
        <source>Calendar Date</source>
        <translation>Date du calendrier</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Centimetre</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Calendar Dates</source>
        <translation>Dates du calendrier</translation>
    </message>
    <message>
        <source>Years and Months</source>
        <translation>Années et mois</translation>
    </message>
    <message>
        <source>Years and Weeks</source>
        <translation>Années et semaines</translation>
    </message>
    <message>
        <source>Days and Hours</source>
        <translation>Jours et heures</translation>
    </message>
    <message>
        <source>Hours and Minutes</source>
        <translation>Heures et minutes</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Kilometres and Metres</source>
        <translation>Kilomètres et mètres</translation>
    </message>
    <message>
        <source>Metres and Centimetres</source>
        <translation>Mètres et centimètres</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>Kilomètres</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Mètres</translation>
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
        <translation>Impossible de copier la frise d’exemple vers « %1 ».</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The web page part &quot;%1&quot; is missing.</source>
        <translation>La partie de page Web « %1 » est manquante.</translation>
    </message>
    <message>
        <source>The web page frame has no place for %1.</source>
        <translation>Le cadre de la page Web n’a pas de place pour %1.</translation>
    </message>
    <message>
        <source>Making the web page...</source>
        <translation>Création de la page Web...</translation>
    </message>
    <message>
        <source>Saving the web page...</source>
        <translation>Enregistrement de la page Web...</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>WebPageExport</name>
    <message>
        <source>Reading the views (%1 of %2)...</source>
        <translation>Lecture des vues (%1 sur %2)...</translation>
    </message>
</context>
<context>
    <name>XlsReader</name>
    <message>
        <source>The file is not a readable .xls workbook (%1).</source>
        <translation>Le fichier n’est pas un classeur .xls lisible (%1).</translation>
    </message>
    <message>
        <source>a record is cut short</source>
        <translation>un enregistrement est tronqué</translation>
    </message>
    <message>
        <source>a record reaches past the end of the workbook</source>
        <translation>un enregistrement dépasse la fin du classeur</translation>
    </message>
    <message>
        <source>a text is cut short</source>
        <translation>un texte est tronqué</translation>
    </message>
    <message>
        <source>it is not an Excel 97 or later workbook</source>
        <translation>ce n’est pas un classeur Excel 97 ou ultérieur</translation>
    </message>
    <message>
        <source>The workbook is protected with a password; save it without one and import it again.</source>
        <translation>Le classeur est protégé par un mot de passe ; enregistrez-le sans mot de passe et importez-le de nouveau.</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; lies outside the workbook</source>
        <translation>la feuille « %1 » se trouve hors du classeur</translation>
    </message>
    <message>
        <source>a cell of sheet &quot;%1&quot; lies outside the sheet</source>
        <translation>une cellule de la feuille « %1 » se trouve hors de la feuille</translation>
    </message>
    <message>
        <source>The workbook holds more than %1 cells; such a workbook cannot be imported.</source>
        <translation>Le classeur contient plus de %1 cellules ; un tel classeur ne peut pas être importé.</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; does not start where the workbook says</source>
        <translation>la feuille « %1 » ne commence pas là où le classeur l’indique</translation>
    </message>
    <message>
        <source>a cell of sheet &quot;%1&quot; names a text the workbook does not have</source>
        <translation>une cellule de la feuille « %1 » renvoie à un texte absent du classeur</translation>
    </message>
    <message>
        <source>The workbook is larger than %1 MB; such a file cannot be imported.</source>
        <translation>Le classeur dépasse %1 Mo ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>The workbook is in the format of Excel 95 or older; save it as a newer workbook and import it again.</source>
        <translation>Le classeur est au format Excel 95 ou antérieur ; enregistrez-le dans un format plus récent et importez-le de nouveau.</translation>
    </message>
    <message>
        <source>The file is not a readable .xls workbook (it holds no workbook).</source>
        <translation>Le fichier n’est pas un classeur .xls lisible (il ne contient aucun classeur).</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The workbook cannot be read: %1</source>
        <translation>Le classeur ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The file is not an .xlsx workbook (not a readable ZIP archive: %1).</source>
        <translation>Le fichier n’est pas un classeur .xlsx (pas une archive ZIP lisible : %1).</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; cannot be opened (%2)</source>
        <translation>la partie « %1 » ne peut pas être ouverte (%2)</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; has no readable size</source>
        <translation>la partie « %1 » n’a pas de taille lisible</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; unpacks to more than %2 MB; such a file cannot be imported.</source>
        <translation>La partie « %1 » du classeur dépasse %2 Mo une fois décompressée ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; is damaged</source>
        <translation>la partie « %1 » est endommagée</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; is not well-formed XML (%2, line %3)</source>
        <translation>la partie « %1 » n’est pas du XML bien formé (%2, ligne %3)</translation>
    </message>
    <message>
        <source>The workbook holds a text of more than %1 characters; such a file cannot be imported.</source>
        <translation>Le classeur contient un texte de plus de %1 caractères ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>too many cell styles</source>
        <translation>trop de styles de cellule</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; has a row numbered &quot;%2&quot;</source>
        <translation>la feuille « %1 » a une ligne numérotée « %2 »</translation>
    </message>
    <message>
        <source>the part &quot;%1&quot; is longer than it says</source>
        <translation>la partie « %1 » est plus longue qu’annoncé</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; has a cell &quot;%2&quot; outside the sheet</source>
        <translation>la feuille « %1 » a une cellule « %2 » hors de la feuille</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; has more than %2 columns</source>
        <translation>la feuille « %1 » a plus de %2 colonnes</translation>
    </message>
    <message>
        <source>The workbook holds a text of more than %1 characters (cell %2 of sheet &quot;%3&quot;); such a file cannot be imported.</source>
        <translation>Le classeur contient un texte de plus de %1 caractères (cellule %2 de la feuille « %3 ») ; un tel fichier ne peut pas être importé.</translation>
    </message>
    <message>
        <source>cell %1 of sheet &quot;%2&quot; refers to shared text %3, but the workbook has %4</source>
        <translation>la cellule %1 de la feuille « %2 » renvoie au texte partagé %3, mais le classeur en a %4</translation>
    </message>
    <message>
        <source>The file is not an .xlsx workbook (it has no workbook part).</source>
        <translation>Le fichier n’est pas un classeur .xlsx (il n’a pas de partie classeur).</translation>
    </message>
    <message>
        <source>too many sheets</source>
        <translation>trop de feuilles</translation>
    </message>
    <message>
        <source>sheet &quot;%1&quot; is missing</source>
        <translation>la feuille « %1 » est manquante</translation>
    </message>
</context>
</TS>
