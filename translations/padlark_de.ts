<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Padlark</source>
        <translation>Über Padlark</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Padlark picture</source>
        <translation>Padlark-Bild</translation>
    </message>
    <message>
        <source>Sticky notes, memoboards and alarms
for your desktop.</source>
        <translation>Haftnotizen, Pinnwände und Alarme
für Ihre Arbeitsfläche.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License,
version 3 or any later version.</source>
        <translation>Freie Software unter der GNU General Public License,
Version 3 oder jeder späteren Version.</translation>
    </message>
    <message>
        <source>Padlark Help</source>
        <translation>Padlark-Hilfe</translation>
    </message>
    <message>
        <source>Padlark&apos;s help: contents</source>
        <translation>Padlark-Hilfe: Inhalt</translation>
    </message>
    <message>
        <source>Opens Padlark&apos;s help</source>
        <translation>Öffnet die Padlark-Hilfe</translation>
    </message>
    <message>
        <source>Writes a mail to %1</source>
        <translation>Schreibt eine E-Mail an %1</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm — Padlark</source>
        <translation>Alarm — Padlark</translation>
    </message>
    <message>
        <source>Alarm state</source>
        <translation>Alarmstatus</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation>AM oder PM</translation>
    </message>
    <message>
        <source>24-hour time</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message>
        <source>Next date value</source>
        <translation>Nächster Datumswert</translation>
    </message>
    <message>
        <source>Previous date value</source>
        <translation>Vorheriger Datumswert</translation>
    </message>
    <message>
        <source>Next time value</source>
        <translation>Nächster Zeitwert</translation>
    </message>
    <message>
        <source>Previous time value</source>
        <translation>Vorheriger Zeitwert</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Repeat Every</source>
        <translation>Wiederholen alle</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <translation>Wiederholungsintervall</translation>
    </message>
    <message>
        <source>Repeat unit</source>
        <translation>Wiederholungseinheit</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>Woche(n)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>Jahr(e)</translation>
    </message>
    <message>
        <source>last day of month</source>
        <translation>letzter Tag des Monats</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>Alarm &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Remove Alarm</source>
        <translation>Alarm &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>AlarmListDialog</name>
    <message>
        <source>Alarm List — Padlark</source>
        <translation>Alarmliste — Padlark</translation>
    </message>
    <message>
        <source>Alarm list</source>
        <translation>Alarmliste</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Next Repeat :</source>
        <translation>Nächste Wiederholung :</translation>
    </message>
    <message>
        <source>Next repeat</source>
        <translation>Nächste Wiederholung</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm</source>
        <translation>Alarm &amp;löschen</translation>
    </message>
    <message>
        <source>Clear alarm</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Goto Note In :</source>
        <translation>&amp;Zur Notiz in :</translation>
    </message>
    <message>
        <source>Goto note in</source>
        <translation>Zur Notiz in</translation>
    </message>
    <message>
        <source>Note location</source>
        <translation>Ort der Notiz</translation>
    </message>
</context>
<context>
    <name>AlarmNotifyDialog</name>
    <message>
        <source>Alarm Notification — Padlark</source>
        <translation>Alarmbenachrichtigung — Padlark</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Time : </source>
        <translation>Alarmzeit : </translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Next Repeat :</source>
        <translation>Nächste Wiederholung :</translation>
    </message>
    <message>
        <source>Next repeat</source>
        <translation>Nächste Wiederholung</translation>
    </message>
    <message>
        <source>&amp;Goto Note In :</source>
        <translation>&amp;Zur Notiz in :</translation>
    </message>
    <message>
        <source>Goto note in</source>
        <translation>Zur Notiz in</translation>
    </message>
    <message>
        <source>&amp;Clear Alarm</source>
        <translation>Alarm &amp;löschen</translation>
    </message>
    <message>
        <source>Clear alarm</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>&amp;I&apos;ll see later</source>
        <translation>&amp;Später ansehen</translation>
    </message>
    <message>
        <source>I&apos;ll see later</source>
        <translation>Später ansehen</translation>
    </message>
    <message>
        <source>Note location</source>
        <translation>Ort der Notiz</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: padlark [OPTION]
Sticky notes on the desktop. Started while Padlark runs, it hands the request to
the running Padlark and ends.

  (no option)            show Padlark: the Notepad window and the first note
  --new-note [TEXT]      a new desktop note, holding TEXT when given
  --show-memoboard NAME  open the memoboard called NAME
  --find TEXT            open Find Notes with TEXT searched
  -h, --help             show this help and end
  -v, --version          show the version and end
</source>
        <translation>Aufruf: padlark [OPTION]
Haftnotizen auf der Arbeitsfläche. Wird es gestartet, während Padlark läuft, übergibt es
die Anfrage an das laufende Padlark und endet.

  (keine Option)         Padlark anzeigen: das Notizblock-Fenster und die erste Notiz
  --new-note [TEXT]      eine neue Notiz auf der Arbeitsfläche, mit TEXT, falls angegeben
  --show-memoboard NAME  die Pinnwand namens NAME öffnen
  --find TEXT            „Notizen suchen“ mit TEXT als Suchbegriff öffnen
  -h, --help             diese Hilfe anzeigen und beenden
  -v, --version          die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>Only one of --new-note, --show-memoboard and --find can be given at a time.</source>
        <translation>Von --new-note, --show-memoboard und --find kann jeweils nur eine Option angegeben werden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--show-memoboard needs the name of a memoboard.</source>
        <translation>--show-memoboard benötigt den Namen einer Pinnwand.</translation>
    </message>
    <message>
        <source>--find needs a text to find.</source>
        <translation>--find benötigt einen Suchtext.</translation>
    </message>
</context>
<context>
    <name>CurrentTimeGroup</name>
    <message>
        <source>Current Date &amp;&amp; Time</source>
        <translation>Aktuelles Datum &amp;&amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation>Aktuelles Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>FindNotesDialog</name>
    <message>
        <source>Find Notes — Padlark</source>
        <translation>Notizen suchen — Padlark</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font — Padlark</source>
        <translation>Schriftart — Padlark</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help — Padlark</source>
        <translation>Hilfe — Padlark</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back  Alt+Left</source>
        <translation>Zurück  Alt+Links</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward  Alt+Right</source>
        <translation>Vorwärts  Alt+Rechts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>HyperLink</name>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Der Link kann nicht geöffnet werden:

%1</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Memoboard — Padlark</source>
        <translation>Pinnwand importieren — Padlark</translation>
    </message>
</context>
<context>
    <name>LaunchResult</name>
    <message>
        <source>The file was not found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>A folder on its path, or its startup folder, does not exist.</source>
        <translation>Ein Ordner im Pfad oder der Startordner existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file is not a program this system can run.</source>
        <translation>Die Datei ist kein Programm, das dieses System ausführen kann.</translation>
    </message>
    <message>
        <source>No application is set up to open this kind of file.</source>
        <translation>Für diese Art von Datei ist keine Anwendung zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <source>The system is out of memory or processes.</source>
        <translation>Dem System gehen Speicher oder Prozesse aus.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>Meldung des Systems: %1.</translation>
    </message>
    <message>
        <source>The system refused without giving a reason.</source>
        <translation>Das System hat ohne Angabe von Gründen abgelehnt.</translation>
    </message>
</context>
<context>
    <name>LoadingDialog</name>
    <message>
        <source>Loading — Padlark</source>
        <translation>Laden — Padlark</translation>
    </message>
</context>
<context>
    <name>MemoboardDialog</name>
    <message>
        <source>Create Memoboard — Padlark</source>
        <translation>Pinnwand erstellen — Padlark</translation>
    </message>
    <message>
        <source>Memoboard Properties — Padlark</source>
        <translation>Pinnwand-Eigenschaften — Padlark</translation>
    </message>
</context>
<context>
    <name>MemoboardRegistry</name>
    <message>
        <source>%1 is in the way</source>
        <translation>%1 ist im Weg</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program</source>
        <translation>%1 wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>there is no memoboard %1 to delete</source>
        <translation>es gibt keine Pinnwand %1 zum Löschen</translation>
    </message>
    <message>
        <source>an earlier deletion is not finished yet; Padlark finishes it when it next starts</source>
        <translation>ein früherer Löschvorgang ist noch nicht abgeschlossen; Padlark schließt ihn beim nächsten Start ab</translation>
    </message>
    <message>
        <source>the settings could not be saved</source>
        <translation>die Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>A memoboard deletion was interrupted and could not be finished: %1.
The memoboards may show the wrong notes until it is; Padlark tries again at its next start (%2).</source>
        <translation>Das Löschen einer Pinnwand wurde unterbrochen und konnte nicht abgeschlossen werden: %1.
Bis dahin zeigen die Pinnwände möglicherweise falsche Notizen; Padlark versucht es beim nächsten Start erneut (%2).</translation>
    </message>
    <message>
        <source>its journal cannot be read</source>
        <translation>sein Protokoll kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the settings cannot be read</source>
        <translation>die Einstellungen können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>MemoboardWindow</name>
    <message>
        <source>Create New Note
 New Note  Ctrl+N</source>
        <translation>Neue Notiz erstellen
 Neue Notiz  Strg+N</translation>
    </message>
    <message>
        <source>Memoboard Properties
Memoboard Properties  Ctrl+S</source>
        <translation>Pinnwand-Eigenschaften
Pinnwand-Eigenschaften  Strg+S</translation>
    </message>
    <message>
        <source>Delete Memoboard
Delete Memoboard  Ctrl+D</source>
        <translation>Pinnwand löschen
Pinnwand löschen  Strg+D</translation>
    </message>
    <message>
        <source>Export Memoboard
Export Memoboard  Ctrl+E</source>
        <translation>Pinnwand exportieren
Pinnwand exportieren  Strg+E</translation>
    </message>
    <message>
        <source>Show Trash
Show Trash  Ctrl+H</source>
        <translation>Papierkorb anzeigen
Papierkorb anzeigen  Strg+H</translation>
    </message>
    <message>
        <source>%1 — Padlark</source>
        <translation>%1 — Padlark</translation>
    </message>
    <message>
        <source>Do you want to delete this memoboard ?</source>
        <translation>Möchten Sie diese Pinnwand löschen?</translation>
    </message>
    <message>
        <source>Its note goes to the trash.</source>
        <translation>Die Notiz darauf wird in den Papierkorb verschoben.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n notes go to the trash.</source>
        <translation>
            <numerusform>Die %n Notizen darauf werden in den Papierkorb verschoben.</numerusform>
            <numerusform>Die %n Notizen darauf werden in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>Only an installed Padlark can start when you log in.</source>
        <translation>Nur ein installiertes Padlark kann bei der Anmeldung starten.</translation>
    </message>
</context>
<context>
    <name>NoteBoardWindow</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Number of notes</source>
        <translation>Anzahl der Notizen</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n Notizen</numerusform>
            <numerusform>%n Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>Create/Show Memoboard
Create/Show Memoboard  Ctrl+R</source>
        <translation>Pinnwand erstellen/anzeigen
Pinnwand erstellen/anzeigen  Strg+R</translation>
    </message>
    <message>
        <source>Padlark Help
Help   F1</source>
        <translation>Padlark-Hilfe
Hilfe   F1</translation>
    </message>
    <message>
        <source>%1 — Padlark</source>
        <translation>%1 — Padlark</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 Notiz</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>The note is full.</source>
        <translation>Die Notiz ist voll.</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Note %1 of %2, %3</source>
        <translation>Notiz %1 von %2, %3</translation>
    </message>
    <message>
        <source>Note %1 of %2, %3: %4</source>
        <translation>Notiz %1 von %2, %3: %4</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note menu</source>
        <translation>Notizmenü</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Set &amp;Alarm...</source>
        <translation>A&amp;larm setzen...</translation>
    </message>
    <message>
        <source>Tra&amp;sh Note</source>
        <translation>Notiz in den &amp;Papierkorb</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Previous Note</source>
        <translation>Vorherige Notiz</translation>
    </message>
    <message>
        <source>Next Note</source>
        <translation>Nächste Notiz</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Go to First Note</source>
        <translation>Zur ersten Notiz</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Notiz</translation>
    </message>
    <message>
        <source>Se&amp;nd To</source>
        <translation>Sen&amp;den an</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>NotepadWindow</name>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>P&amp;references...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Show Trash...</source>
        <translation>&amp;Papierkorb anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Find Notes...</source>
        <translation>Notizen &amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Import Memoboard...</source>
        <translation>Pinnwand &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Desktop Notes...</source>
        <translation>Notizen der Arbeitsfläche e&amp;xportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Program List...</source>
        <translation>&amp;Programmliste...</translation>
    </message>
    <message>
        <source>A&amp;larm List...</source>
        <translation>A&amp;larmliste...</translation>
    </message>
    <message>
        <source>&amp;Create Memoboard...</source>
        <translation>Pinnwand &amp;erstellen...</translation>
    </message>
    <message>
        <source>Go to First Note</source>
        <translation>Zur ersten Notiz</translation>
    </message>
    <message>
        <source>Show Alarm</source>
        <translation>Alarm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Memoboards</source>
        <translation>Pinn&amp;wände</translation>
    </message>
    <message>
        <source>&amp;New Note</source>
        <translation>&amp;Neue Notiz</translation>
    </message>
</context>
<context>
    <name>NotesHub</name>
    <message>
        <source>When Padlark last ended, not everything could be saved:
%1</source>
        <translation>Beim letzten Beenden von Padlark konnte nicht alles gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>The notes that could not be saved were kept in:
%1
Use Import Memoboard to get them back.</source>
        <translation>Die Notizen, die nicht gespeichert werden konnten, wurden aufbewahrt in:
%1
Mit „Pinnwand importieren“ können Sie sie zurückholen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memoboard &quot;%1&quot; could not be deleted: %2.
Some files could not be put back yet; Padlark puts them right when it next starts.</source>
        <translation>Die Pinnwand „%1“ konnte nicht gelöscht werden: %2.
Einige Dateien konnten noch nicht zurückgelegt werden; Padlark bringt sie beim nächsten Start in Ordnung.</translation>
    </message>
    <message>
        <source>The memoboard &quot;%1&quot; could not be deleted: %2.
It keeps its notes; nothing was changed.</source>
        <translation>Die Pinnwand „%1“ konnte nicht gelöscht werden: %2.
Die Notizen darauf bleiben erhalten; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The daily backup of %1 could not be made in %2: %3.
Your notes are saved as usual; only the copy to go back to is missing.</source>
        <translation>Die tägliche Sicherung von %1 konnte nicht in %2 angelegt werden: %3.
Ihre Notizen werden wie gewohnt gespeichert; nur die Kopie zum Zurückgehen fehlt.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences — Padlark</source>
        <translation>Einstellungen — Padlark</translation>
    </message>
</context>
<context>
    <name>ProgramAlarmDialog</name>
    <message>
        <source>Program Alarm — Padlark</source>
        <translation>Programmalarm — Padlark</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Cannot run application : %1
%2</source>
        <translation>Anwendung kann nicht ausgeführt werden : %1
%2</translation>
    </message>
</context>
<context>
    <name>ProgramListDialog</name>
    <message>
        <source>Program List — Padlark</source>
        <translation>Programmliste — Padlark</translation>
    </message>
    <message>
        <source>Program list</source>
        <translation>Programmliste</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Program Path</source>
        <translation>Programmpfad</translation>
    </message>
    <message>
        <source>Next Repeat :</source>
        <translation>Nächste Wiederholung :</translation>
    </message>
    <message>
        <source>Next repeat</source>
        <translation>Nächste Wiederholung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>Alarm &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>Ei&amp;genschaften</translation>
    </message>
    <message>
        <source>Add program</source>
        <translation>Programm hinzufügen</translation>
    </message>
    <message>
        <source>Remove program</source>
        <translation>Programm entfernen</translation>
    </message>
    <message>
        <source>Set alarm</source>
        <translation>Alarm setzen</translation>
    </message>
    <message>
        <source>Program properties</source>
        <translation>Programmeigenschaften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProgramPropertiesDialog</name>
    <message>
        <source>Program Properties — Padlark</source>
        <translation>Programmeigenschaften — Padlark</translation>
    </message>
    <message>
        <source>Program properties</source>
        <translation>Programmeigenschaften</translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program &amp;Name:</source>
        <translation>Programm&amp;name:</translation>
    </message>
    <message>
        <source>Program Pa&amp;th:</source>
        <translation>Programm&amp;pfad:</translation>
    </message>
    <message>
        <source>Choose the program</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Program &amp;Arguments:</source>
        <translation>Programm&amp;argumente:</translation>
    </message>
    <message>
        <source>Start&amp;up Path:</source>
        <translation>Start&amp;ordner:</translation>
    </message>
    <message>
        <source>Choose the startup folder</source>
        <translation>Startordner auswählen</translation>
    </message>
    <message>
        <source>Program St&amp;yle:</source>
        <translation>Fenster&amp;modus:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimiert</translation>
    </message>
    <message>
        <source>Stored with the program. The desktop decides how the program&apos;s window opens.</source>
        <translation>Wird mit dem Programm gespeichert. Wie sich das Programmfenster öffnet, entscheidet die Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RequestHandler</name>
    <message>
        <source>There is no memoboard named &quot;%1&quot;.</source>
        <translation>Es gibt keine Pinnwand namens „%1“.</translation>
    </message>
</context>
<context>
    <name>SaveReporter</name>
    <message>
        <source>They could not be kept in a rescue file either: %1.</source>
        <translation>Sie konnten auch nicht in einer Rettungsdatei aufbewahrt werden: %1.</translation>
    </message>
</context>
<context>
    <name>TimeFieldEdit</name>
    <message>
        <source>Up and Down arrow keys change the value</source>
        <translation>Die Pfeiltasten Auf und Ab ändern den Wert</translation>
    </message>
</context>
<context>
    <name>TrashWindow</name>
    <message>
        <source>Empty Trash
Empty Trash Ctrl+T</source>
        <translation>Papierkorb leeren
Papierkorb leeren Strg+T</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;padlark --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
