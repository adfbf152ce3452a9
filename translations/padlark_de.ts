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
    <name>AlarmBanner</name>
    <message>
        <source>Alarm</source>
        <extracomment>The word drawn on the alarm dialogs&apos; banner.</extracomment>
        <translation>Alarm</translation>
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
    <message>
        <source>The alarm date is invalid</source>
        <translation>Das Alarmdatum ist ungültig</translation>
    </message>
    <message>
        <source>The alarm time has already passed. Reset 
the alarm to a future time.</source>
        <translation>Der Alarmzeitpunkt ist bereits vergangen. Stellen Sie 
den Alarm auf einen späteren Zeitpunkt.</translation>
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
    <message>
        <source>Alarm List</source>
        <translation>Alarmliste</translation>
    </message>
    <message>
        <source>You just cleared the current instance of this repeating alarm.
%1</source>
        <extracomment>%1 is the &quot;Next Repeat : ...&quot; line.</extracomment>
        <translation>Sie haben soeben das aktuelle Auftreten dieses wiederholten Alarms gelöscht.
%1</translation>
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
    <message>
        <source>The alarm could not be saved to %1: %2.</source>
        <translation>Der Alarm konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsfläche</translation>
    </message>
</context>
<context>
    <name>AlarmPage</name>
    <message>
        <source>Alarm</source>
        <extracomment>Tab of the preferences</extracomment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarms Settings</source>
        <translation>Alarmeinstellungen</translation>
    </message>
    <message>
        <source>Alarm &amp;sound:</source>
        <translation>Alarm&amp;ton:</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the alarm sound</source>
        <translation>Alarmton suchen</translation>
    </message>
    <message>
        <source>Play the alarm sound</source>
        <translation>Alarmton abspielen</translation>
    </message>
    <message>
        <source>&amp;Repeat sound every:</source>
        <translation>Ton &amp;wiederholen alle:</translation>
    </message>
    <message>
        <source>Repeat sound every minutes</source>
        <translation>Ton wiederholen alle (Minuten)</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>Unit after the repeat interval</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Show alarms as desktop &amp;notifications</source>
        <translation>Alarme als &amp;Benachrichtigungen anzeigen</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <extracomment>Date format shown as a pattern: day, month, year</extracomment>
        <translation>tt/mm/jjjj</translation>
    </message>
    <message>
        <source>Date format dd/mm/yyyy</source>
        <translation>Datumsformat dd/mm/yyyy</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>Date format shown as a pattern: month, day, year</extracomment>
        <translation>mm/tt/jjjj</translation>
    </message>
    <message>
        <source>Date format mm/dd/yyyy</source>
        <translation>Datumsformat mm/dd/yyyy</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>hh:MM AM/PM</source>
        <extracomment>Time format shown as a pattern: 12-hour clock, minutes</extracomment>
        <translation>hh:MM AM/PM</translation>
    </message>
    <message>
        <source>Time format hh:MM AM/PM</source>
        <translation>Zeitformat hh:MM AM/PM</translation>
    </message>
    <message>
        <source>HH:MM </source>
        <extracomment>Time format shown as a pattern: 24-hour clock, minutes</extracomment>
        <translation>HH:MM </translation>
    </message>
    <message>
        <source>Time format HH:MM</source>
        <translation>Zeitformat HH:MM</translation>
    </message>
    <message>
        <source>Please enter &quot;Repeat Sound&quot; duration between 1 and 60</source>
        <translation>Bitte geben Sie für „Ton wiederholen“ einen Wert zwischen 1 und 60 ein</translation>
    </message>
</context>
<context>
    <name>AlarmRules</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>Marker of a morning time in the 12-hour clock; give AM and PM the same length.</extracomment>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>Marker of an afternoon time in the 12-hour clock.</extracomment>
        <translation>PM</translation>
    </message>
    <message>
        <source>Hrs</source>
        <extracomment>Marker after a 24-hour time (&quot;21:05 Hrs&quot;).</extracomment>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Date Invalid</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Next Repeat : No Repeat Alarm Set</source>
        <translation>Nächste Wiederholung : Kein wiederholter Alarm gesetzt</translation>
    </message>
    <message>
        <source>Next Repeat : %1  %2</source>
        <extracomment>%1 the date, %2 the time of the next repeat.</extracomment>
        <translation>Nächste Wiederholung : %1  %2</translation>
    </message>
    <message>
        <source>No Alarm Set</source>
        <translation>Kein Alarm gesetzt</translation>
    </message>
    <message>
        <source>Repeat Alarm Set</source>
        <translation>Wiederholter Alarm gesetzt</translation>
    </message>
    <message>
        <source>Alarm Set</source>
        <translation>Alarm gesetzt</translation>
    </message>
    <message>
        <source>dd / mm / yyyy</source>
        <extracomment>Order of the date fields: day, month, year.</extracomment>
        <translation>dd / mm / yyyy</translation>
    </message>
    <message>
        <source>mm / dd / yyyy</source>
        <translation>mm / dd / yyyy</translation>
    </message>
</context>
<context>
    <name>AlarmWatch</name>
    <message>
        <source>Show</source>
        <extracomment>Button of the desktop notification of an alarm.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Padlark alarm</source>
        <translation>Padlark-Alarm</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Padlark could not write %1: %2</source>
        <translation>Padlark konnte %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Padlark could not remove %1: %2</source>
        <translation>Padlark konnte %1 nicht entfernen: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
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
    <message>
        <source>padlark 1.2</source>
        <extracomment>The --version output: the command&apos;s name and version.</extracomment>
        <translation>padlark 1.2</translation>
    </message>
    <message>
        <source>padlark: %1
Try &apos;padlark --help&apos; for the options.
</source>
        <translation>padlark: %1
„padlark --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>--notes-folder can be given only once.</source>
        <translation>--notes-folder kann nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>The notes folder &apos;%1&apos; cannot be used: %2.</source>
        <translation>Der Notizenordner „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>no folder was given</source>
        <translation>es wurde kein Ordner angegeben</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>sein Name ist zu lang</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>er konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>er ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Usage: padlark [OPTION]
Sticky notes on the desktop. Started while Padlark runs, it hands the request to
the running Padlark and ends.

  (no option)            show Padlark: the Notepad window and the first note
  --new-note [TEXT]      a new desktop note, holding TEXT when given
  --show-memoboard NAME  open the memoboard called NAME
  --find TEXT            open Find Notes with TEXT searched
  --show-all             bring every desktop note to the front
  --notes-folder DIR     use the notes in DIR for this run only; DIR is made
                         when missing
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
  --show-all             alle Notizen der Arbeitsfläche nach vorn holen
  --notes-folder ORDNER  nur für diesen Lauf die Notizen in ORDNER verwenden; ORDNER
                         wird angelegt, falls er fehlt
  -h, --help             diese Hilfe anzeigen und beenden
  -v, --version          die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>Only one of --new-note, --show-memoboard, --find and --show-all can be given at a time.</source>
        <translation>Von --new-note, --show-memoboard, --find und --show-all kann jeweils nur eine Option angegeben werden.</translation>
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
    <name>DefaultFont</name>
    <message>
        <source>%1 %2 pts</source>
        <extracomment>A font&apos;s face and size in points, as in &quot;DejaVu Sans 10 pts&quot;.</extracomment>
        <translation>%1 %2 Pt.</translation>
    </message>
    <message>
        <source>Bold</source>
        <extracomment>A font style in the list after the size.</extracomment>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Color:%1</source>
        <extracomment>Followed by a colour name; empty when the colour is outside the palette.</extracomment>
        <translation>Farbe:%1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Text to find</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>FindNotesDialog</name>
    <message>
        <source>Find Notes — Padlark</source>
        <translation>Notizen suchen — Padlark</translation>
    </message>
    <message>
        <source>Find Notes</source>
        <translation>Notizen suchen</translation>
    </message>
    <message>
        <source>Find notes</source>
        <translation>Notizen suchen</translation>
    </message>
    <message>
        <source>Find Notes &amp;Containing :</source>
        <translation>Notizen suchen mit &amp;Text :</translation>
    </message>
    <message>
        <source>Find notes containing</source>
        <translation>Notizen suchen mit Text</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Notes found</source>
        <translation>Gefundene Notizen</translation>
    </message>
    <message>
        <source>&amp;Go to note in :</source>
        <translation>&amp;Zur Notiz in :</translation>
    </message>
    <message>
        <source>Go to note in</source>
        <translation>Zur Notiz in</translation>
    </message>
    <message>
        <source>Note location</source>
        <translation>Ort der Notiz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please specify a text to find</source>
        <translation>Bitte geben Sie einen Suchtext an</translation>
    </message>
    <message>
        <source>No notes were found containing :%1</source>
        <translation>Keine Notizen gefunden mit :%1</translation>
    </message>
    <message>
        <source>Note %1 of %2 containing : %3</source>
        <translation>Notiz %1 von %2 mit : %3</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font — Padlark</source>
        <translation>Schriftart — Padlark</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>AaBbYyZz 123</source>
        <extracomment>A few letters that show the chosen font.</extracomment>
        <translation>AaBbYyZz 123</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Effects:</source>
        <translation>Effekte:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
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
    <message>
        <source>Import Memoboard</source>
        <translation>Pinnwand importieren</translation>
    </message>
    <message>
        <source>Padlark - Import Memoboard</source>
        <translation>Padlark - Pinnwand importieren</translation>
    </message>
    <message>
        <source>Padlark Memoboard (*.zbm)</source>
        <extracomment>A file dialog filter: keep &quot;(*.zbm)&quot; as it is.</extracomment>
        <translation>Padlark-Pinnwand (*.zbm)</translation>
    </message>
    <message>
        <source>Import memoboard</source>
        <translation>Pinnwand importieren</translation>
    </message>
    <message>
        <source>Import as &amp;New Memoboard</source>
        <translation>Als &amp;neue Pinnwand importieren</translation>
    </message>
    <message>
        <source>Add Notes to &amp;Existing Memoboard</source>
        <translation>Notizen zu &amp;vorhandener Pinnwand hinzufügen</translation>
    </message>
    <message>
        <source>Send Notes to &amp;Desktop</source>
        <translation>Notizen auf die Arbeits&amp;fläche senden</translation>
    </message>
    <message>
        <source>Import A&amp;larm Settings</source>
        <translation>A&amp;larmeinstellungen importieren</translation>
    </message>
    <message>
        <source>Memoboard Na&amp;me :</source>
        <translation>Pinnwandna&amp;me :</translation>
    </message>
    <message>
        <source>New memoboard name</source>
        <translation>Name der neuen Pinnwand</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Mem&amp;oboard Name :</source>
        <translation>Pinn&amp;wandname :</translation>
    </message>
    <message>
        <source>Existing memoboard</source>
        <translation>Vorhandene Pinnwand</translation>
    </message>
    <message>
        <source>&amp;Send Notes</source>
        <translation>Notizen &amp;senden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add Notes</source>
        <translation>Notizen &amp;hinzufügen</translation>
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
    <message>
        <source>Loading </source>
        <extracomment>Stands alone until the name of what loads is known.</extracomment>
        <translation>Lade </translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Lade %1...</translation>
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
    <message>
        <source>Memoboard</source>
        <translation>Pinnwand</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source> &gt;&gt; </source>
        <extracomment>The button that opens the colour menu; an arrow pointing right.</extracomment>
        <translation> &gt;&gt; </translation>
    </message>
    <message>
        <source>Choose the memoboard color</source>
        <translation>Pinnwandfarbe auswählen</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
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
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Memoboard color: %1</source>
        <translation>Pinnwandfarbe: %1</translation>
    </message>
</context>
<context>
    <name>MemoboardImport</name>
    <message>
        <source>Error accessing Import Source File</source>
        <translation>Fehler beim Zugriff auf die Importdatei</translation>
    </message>
    <message>
        <source>%1 holds no notes: nothing was imported.</source>
        <translation>%1 enthält keine Notizen: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 already holds notes</source>
        <translation>%1 enthält bereits Notizen</translation>
    </message>
    <message>
        <source>The memoboard could not be imported: %1.</source>
        <translation>Die Pinnwand konnte nicht importiert werden: %1.</translation>
    </message>
    <message>
        <source>The notes could not be imported into %1: %2.
Nothing was imported.</source>
        <translation>Die Notizen konnten nicht in %1 importiert werden: %2.
Es wurde nichts importiert.</translation>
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
    <message>
        <source>Padlark cannot hold more than %1 memoboards.</source>
        <translation>Padlark kann nicht mehr als %1 Pinnwände verwalten.</translation>
    </message>
    <message>
        <source>Memoboard Name not specified</source>
        <translation>Kein Pinnwandname angegeben</translation>
    </message>
    <message>
        <source>The specified Memoboard Name already exists</source>
        <translation>Der angegebene Pinnwandname ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Padlark Message</source>
        <translation>Padlark-Meldung</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>The name of the first memoboard, stored in the settings when it has none.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General %1</source>
        <extracomment>The first memoboard&apos;s name when &quot;General&quot; is taken; %1 is 2, 3, ...</extracomment>
        <translation>Allgemein %1</translation>
    </message>
    <message>
        <source>The memoboard names could not be saved to %1: %2.</source>
        <translation>Die Pinnwandnamen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Parts of %1 could not be read; those memoboards keep their names and colours.</source>
        <translation>Teile von %1 konnten nicht gelesen werden; diese Pinnwände behalten ihre Namen und Farben.</translation>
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
    <message>
        <source>Please specify the text to find</source>
        <translation>Bitte geben Sie den Suchtext an</translation>
    </message>
    <message>
        <source>Padlark - Export Memoboard</source>
        <translation>Padlark - Pinnwand exportieren</translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>Only an installed Padlark can start when you log in.</source>
        <translation>Nur ein installiertes Padlark kann bei der Anmeldung starten.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Exit warning</source>
        <translation>Warnung beim Beenden</translation>
    </message>
    <message>
        <source>Always show confirmation on exit</source>
        <translation>Beim Beenden immer nachfragen</translation>
    </message>
    <message>
        <source>Only show confirmation on exit when alarms are set</source>
        <translation>Beim Beenden nur nachfragen, wenn Alarme gesetzt sind</translation>
    </message>
    <message>
        <source>Never show confirmation on exit</source>
        <translation>Beim Beenden nie nachfragen</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Show confirmation before emptying trash</source>
        <translation>Vor dem Leeren des Papierkorbs nachfragen</translation>
    </message>
    <message>
        <source>Show empty trash reminder after </source>
        <extracomment>Followed by a number and &quot;notes&quot;</extracomment>
        <translation>Ans Leeren des Papierkorbs erinnern nach </translation>
    </message>
    <message>
        <source>Show empty trash reminder after this many notes</source>
        <translation>Ans Leeren des Papierkorbs erinnern nach so vielen Notizen</translation>
    </message>
    <message>
        <source>notes</source>
        <extracomment>After the number of notes in &quot;Show empty trash reminder after N notes&quot;</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Notepad Display</source>
        <translation>Notizblock-Anzeige</translation>
    </message>
    <message>
        <source>Both desktop and taskbar notification area</source>
        <translation>Arbeitsfläche und Systemabschnitt der Kontrollleiste</translation>
    </message>
    <message>
        <source>Taskbar notification area only</source>
        <translation>Nur Systemabschnitt der Kontrollleiste</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Start Padlark when I log in</source>
        <translation>Padlark bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>Notizenordner</translation>
    </message>
    <message>
        <source>Notes folder</source>
        <translation>Notizenordner</translation>
    </message>
    <message>
        <source>C&amp;hange...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Change the notes folder</source>
        <translation>Den Notizenordner ändern</translation>
    </message>
    <message>
        <source>Choose the Notes Folder</source>
        <translation>Notizenordner wählen</translation>
    </message>
    <message>
        <source>%1 cannot be the notes folder: %2.</source>
        <translation>%1 kann nicht der Notizenordner sein: %2.</translation>
    </message>
    <message>
        <source>The notes and memoboards are kept in:</source>
        <translation>Die Notizen und Pinnwände liegen in:</translation>
    </message>
    <message>
        <source>Choose a folder that a sync program keeps the same on another computer to share the notes with it.</source>
        <translation>Wählen Sie einen Ordner, den ein Synchronisationsprogramm auf einem anderen Computer gleich hält, um die Notizen mit diesem zu teilen.</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Check spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>No dictionary is installed.</source>
        <translation>Es ist kein Wörterbuch installiert.</translation>
    </message>
</context>
<context>
    <name>NoteBackups</name>
    <message>
        <source>the file is larger than the %1 MB kept for backups</source>
        <translation>die Datei ist größer als die %1 MB, die für Sicherungen vorgesehen sind</translation>
    </message>
</context>
<context>
    <name>NoteBoardWindow</name>
    <message>
        <source>Pages</source>
        <extracomment>The scroll bar that turns the window&apos;s pages of three notes.</extracomment>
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
    <message>
        <source>The notes in %1 could not be read: %2.
They are shown as far as they could be read and are not saved over.</source>
        <translation>Die Notizen in %1 konnten nicht gelesen werden: %2.
Sie werden angezeigt, soweit sie lesbar waren, und nicht überschrieben.</translation>
    </message>
    <message>
        <source>The specified text was not found</source>
        <translation>Der angegebene Text wurde nicht gefunden</translation>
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
    <name>NoteFile</name>
    <message>
        <source>The file holds fewer notes than expected</source>
        <translation>Die Datei enthält weniger Notizen als erwartet</translation>
    </message>
</context>
<context>
    <name>NotePreview</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Notiztext</translation>
    </message>
</context>
<context>
    <name>NoteSearch</name>
    <message>
        <source>Desktop</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Padlark Trash</source>
        <translation>Padlark-Papierkorb</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file could not be read when it was opened</source>
        <translation>die Datei konnte beim Öffnen nicht gelesen werden</translation>
    </message>
    <message>
        <source>no such note</source>
        <translation>Notiz nicht vorhanden</translation>
    </message>
    <message>
        <source>the file was changed by someone else while it was being saved</source>
        <translation>die Datei wurde während des Speicherns von jemand anderem geändert</translation>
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
        <extracomment>The mark on a note that has an alarm set; it opens the alarm.</extracomment>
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
        <extracomment>In the Send To menu, beside the memoboards: the desktop as the note&apos;s new place.</extracomment>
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
    <message>
        <source>Padlark 1.2</source>
        <extracomment>The program&apos;s name and version, on each note&apos;s title strip and as window title.</extracomment>
        <translation>Padlark 1.2</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>&amp;Größe ändern</translation>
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
    <message>
        <source>Padlark</source>
        <translation>Padlark</translation>
    </message>
    <message>
        <source>Padlark - Export Desktop Notes</source>
        <translation>Padlark - Notizen der Arbeitsfläche exportieren</translation>
    </message>
    <message>
        <source>Do you want to exit Padlark ?</source>
        <translation>Möchten Sie Padlark beenden?</translation>
    </message>
    <message>
        <source>You have one or more alarms set.
Do you still want to exit Padlark ?</source>
        <translation>Sie haben einen oder mehrere Alarme gesetzt.
Möchten Sie Padlark trotzdem beenden?</translation>
    </message>
    <message>
        <source>&amp;Show All Notes</source>
        <translation>&amp;Alle Notizen zeigen</translation>
    </message>
    <message>
        <source>No&amp;tes</source>
        <translation>No&amp;tizen</translation>
    </message>
    <message>
        <source>(empty note)</source>
        <translation>(leere Notiz)</translation>
    </message>
    <message>
        <source>(no notes on the desktop)</source>
        <translation>(keine Notizen auf der Arbeitsfläche)</translation>
    </message>
    <message numerus="yes">
        <source>%n more not listed</source>
        <translation>
            <numerusform>%n weitere Notiz nicht aufgeführt</numerusform>
            <numerusform>%n weitere Notizen nicht aufgeführt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesApp</name>
    <message>
        <source>Padlark: tray icon and top-left Notepad window.<byte value="xd"/>
Right-click for the menu.<byte value="xd"/>
F1 opens the help.</source>
        <translation>Padlark: Symbol in der Leiste, Notizblock oben links.<byte value="xd"/>
Rechtsklick öffnet das Menü.<byte value="xd"/>
F1 öffnet die Hilfe.</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes could not be brought to %1 (%2: %3).
Nothing was changed: Padlark goes on with the notes in %4.</source>
        <translation>Die Notizen konnten nicht nach %1 gebracht werden (%2: %3).
Nichts wurde geändert: Padlark arbeitet weiter mit den Notizen in %4.</translation>
    </message>
    <message>
        <source>the copy does not read back as it was written</source>
        <translation>die Kopie liest sich nicht so zurück, wie sie geschrieben wurde</translation>
    </message>
    <message>
        <source>its name is longer than %1 bytes</source>
        <translation>sein Name ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>er ist nicht beschreibbar</translation>
    </message>
</context>
<context>
    <name>NotesFolderQuestion</name>
    <message>
        <source>Notes Folder — Padlark</source>
        <translation>Notizenordner — Padlark</translation>
    </message>
    <message>
        <source>The folder %1 already holds notes, perhaps those of another computer.

Use them as they are, or merge the notes of this computer into them? A merge keeps every note of both once.

The notes in %2 stay where they are either way.</source>
        <translation>Der Ordner %1 enthält schon Notizen, vielleicht die eines anderen Computers.

Sollen sie so verwendet werden, wie sie sind, oder sollen die Notizen dieses Computers mit ihnen zusammengeführt werden? Beim Zusammenführen bleibt jede Notiz beider Seiten einmal erhalten.

Die Notizen in %2 bleiben in jedem Fall, wo sie sind.</translation>
    </message>
    <message>
        <source>&amp;Use Them</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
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
        <extracomment>Why a deletion failed, then the file it failed on.</extracomment>
        <translation>%1 (%2)</translation>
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
    <message>
        <source>The desktop notes could not be read from %1: %2.
They are not saved over until the file can be read.</source>
        <translation>Die Notizen der Arbeitsfläche konnten nicht aus %1 gelesen werden: %2.
Sie werden erst wieder überschrieben, wenn die Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>When Padlark last ended, some notes could not be saved where they belong. They were kept in:
%1
Use Import Memoboard to get them back.</source>
        <translation>Beim letzten Beenden von Padlark konnten einige Notizen nicht an ihrem Platz gespeichert werden. Sie wurden aufbewahrt in:
%1
Mit „Pinnwand importieren“ können Sie sie zurückholen.</translation>
    </message>
    <message>
        <source>The note could not be written to %1.
It stays where it is.</source>
        <translation>Die Notiz konnte nicht in %1 geschrieben werden.
Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>&quot;Padlark Trash&quot; is filling up.
 Do you want to empty Trash ?</source>
        <translation>„Padlark-Papierkorb“ füllt sich.
 Möchten Sie den Papierkorb leeren?</translation>
    </message>
    <message>
        <source>Do you want to empty trash ?</source>
        <translation>Möchten Sie den Papierkorb leeren?</translation>
    </message>
    <message>
        <source>The notes could not be exported to %1: %2.</source>
        <translation>Die Notizen konnten nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message>
        <source>%1
Do you want to exit Padlark anyway?
The notes that could not be saved are kept in a rescue file that can be imported as a memoboard.</source>
        <extracomment>%1 is the message that says which file could not be saved and why.</extracomment>
        <translation>%1
Möchten Sie Padlark trotzdem beenden?
Die Notizen, die nicht gespeichert werden konnten, bleiben in einer Rettungsdatei, die sich als Pinnwand importieren lässt.</translation>
    </message>
    <message>
        <source>%1 was merged with the copy %2, which was removed.</source>
        <translation>%1 wurde mit der Kopie %2 zusammengeführt; die Kopie wurde entfernt.</translation>
    </message>
    <message>
        <source>The copy %1 could not be merged: %2. It is kept, and merged when it can be.</source>
        <translation>Die Kopie %1 konnte nicht zusammengeführt werden: %2. Sie bleibt erhalten und wird zusammengeführt, sobald es geht.</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) had been changed on both computers; both versions are kept, side by side.</source>
        <translation>
            <numerusform>%n Notiz wurde auf beiden Computern geändert; beide Fassungen bleiben erhalten, nebeneinander.</numerusform>
            <numerusform>%n Notizen wurden auf beiden Computern geändert; beide Fassungen bleiben erhalten, nebeneinander.</numerusform>
        </translation>
    </message>
    <message>
        <source>Notes changed on another computer were merged with the notes here:
%1</source>
        <translation>Auf einem anderen Computer geänderte Notizen wurden mit den Notizen hier zusammengeführt:
%1</translation>
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>Notes &amp;&amp; Memoboards</source>
        <translation>Notizen &amp;&amp; Pinnwände</translation>
    </message>
    <message>
        <source> &gt;&gt; </source>
        <extracomment>Button that opens the colours</extracomment>
        <translation> &gt;&gt; </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Current Note Color:</source>
        <translation>Aktuelle Notizfarbe:</translation>
    </message>
    <message>
        <source>Choose the default note color</source>
        <translation>Standard-Notizfarbe auswählen</translation>
    </message>
    <message>
        <source>Default note color</source>
        <translation>Standard-Notizfarbe</translation>
    </message>
    <message>
        <source>Random note color</source>
        <translation>Zufällige Notizfarbe</translation>
    </message>
    <message>
        <source>Current Default font:</source>
        <translation>Aktuelle Standardschrift:</translation>
    </message>
    <message>
        <source>Set default &amp;font...</source>
        <translation>Standard&amp;schrift festlegen...</translation>
    </message>
    <message>
        <source>Memoboards</source>
        <translation>Pinnwände</translation>
    </message>
    <message>
        <source>Current Memoboard Color:</source>
        <translation>Aktuelle Pinnwandfarbe:</translation>
    </message>
    <message>
        <source>Choose the default memoboard color</source>
        <translation>Standard-Pinnwandfarbe auswählen</translation>
    </message>
    <message>
        <source>Default memoboard color</source>
        <translation>Standard-Pinnwandfarbe</translation>
    </message>
    <message>
        <source>Random memoboard color</source>
        <translation>Zufällige Pinnwandfarbe</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Notizfarbe</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Current note color: %1</source>
        <translation>Aktuelle Notizfarbe: %1</translation>
    </message>
    <message>
        <source>Current memoboard color: %1</source>
        <translation>Aktuelle Pinnwandfarbe: %1</translation>
    </message>
    <message>
        <source>Current default font</source>
        <translation>Aktuelle Standardschrift</translation>
    </message>
    <message>
        <source>The default font could not be saved to %1: %2.</source>
        <translation>Die Standardschrift konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Padlark Message</source>
        <translation>Padlark-Meldung</translation>
    </message>
    <message>
        <source>Padlark</source>
        <extracomment>The program&apos;s name, as a message box caption.</extracomment>
        <translation>Padlark</translation>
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
    <name>PreferencesPage</name>
    <message>
        <source>Padlark Message</source>
        <translation>Padlark-Meldung</translation>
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
    <name>ProgramLauncher</name>
    <message>
        <source>The program list could not be saved to %1: %2.
The alarm of %3 stays as it was.</source>
        <translation>Die Programmliste konnte nicht in %1 gespeichert werden: %2.
Der Alarm von %3 bleibt unverändert.</translation>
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
    <message>
        <source>Program List</source>
        <translation>Programmliste</translation>
    </message>
    <message>
        <source>The program list could not be read from %1: %2.</source>
        <translation>Die Programmliste konnte nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1
It is left as it is.</source>
        <translation>%1
Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The program list could not be saved to %1: %2.</source>
        <translation>Die Programmliste konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Padlark - Add Program</source>
        <translation>Padlark - Programm hinzufügen</translation>
    </message>
    <message>
        <source>Next Repeat :  No program added</source>
        <translation>Nächste Wiederholung :  Kein Programm hinzugefügt</translation>
    </message>
    <message>
        <source>Next Repeat :  No program selected</source>
        <translation>Nächste Wiederholung :  Kein Programm ausgewählt</translation>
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
        <translation>...</translation>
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
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Desktop entries (*.desktop)</source>
        <translation>Desktop-Einträge (*.desktop)</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>There is no record %1 in the file</source>
        <translation>Die Datei enthält keinen Datensatz %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file was replaced while it was being written</source>
        <translation>Die Datei wurde ersetzt, während sie geschrieben wurde</translation>
    </message>
</context>
<context>
    <name>RequestHandler</name>
    <message>
        <source>There is no memoboard named &quot;%1&quot;.</source>
        <translation>Es gibt keine Pinnwand namens „%1“.</translation>
    </message>
    <message>
        <source>Padlark already runs with the notes in %1, so the request for the notes in %2 was not carried out.
End Padlark first to use that folder.</source>
        <translation>Padlark läuft bereits mit den Notizen in %1, daher wurde die Anfrage für die Notizen in %2 nicht ausgeführt.
Beenden Sie zuerst Padlark, um diesen Ordner zu verwenden.</translation>
    </message>
</context>
<context>
    <name>SaveReporter</name>
    <message>
        <source>They could not be kept in a rescue file either: %1.</source>
        <translation>Sie konnten auch nicht in einer Rettungsdatei aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>The notes could not be saved to %1: %2.</source>
        <translation>Die Notizen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it holds a NUL byte, so it is not a text file</source>
        <translation>sie enthält ein NUL-Byte und ist daher keine Textdatei</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.
Padlark runs with its default settings and will not change the file.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2.
Padlark läuft mit den Standardeinstellungen und ändert die Datei nicht.</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>der Pfad ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>er ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>The data folder %1 named in %2 cannot be used: %3.
Padlark keeps its data in %4 instead.</source>
        <translation>Der in %2 angegebene Datenordner %1 kann nicht verwendet werden: %3.
Padlark speichert seine Daten stattdessen in %4.</translation>
    </message>
</context>
<context>
    <name>SoundChooser</name>
    <message>
        <source>No Sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Sounds Files(*.wav) (*.wav)</source>
        <translation>Tondateien(*.wav) (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundInstall</name>
    <message>
        <source>The sounds could not be saved to %1: %2.</source>
        <translation>Die Töne konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>SoundsPage</name>
    <message>
        <source>S&amp;tartup:</source>
        <translation>S&amp;tart:</translation>
    </message>
    <message>
        <source>Sound for start-up</source>
        <translation>Ton beim Start</translation>
    </message>
    <message>
        <source>Browse for the sound for start-up</source>
        <translation>Ton für den Start suchen</translation>
    </message>
    <message>
        <source>Play the sound for start-up</source>
        <translation>Ton für den Start abspielen</translation>
    </message>
    <message>
        <source>Create &amp;note:</source>
        <translation>&amp;Notiz erstellen:</translation>
    </message>
    <message>
        <source>Sound for creating a note</source>
        <translation>Ton beim Erstellen einer Notiz</translation>
    </message>
    <message>
        <source>Browse for the sound for creating a note</source>
        <translation>Ton für das Erstellen einer Notiz suchen</translation>
    </message>
    <message>
        <source>Play the sound for creating a note</source>
        <translation>Ton für das Erstellen einer Notiz abspielen</translation>
    </message>
    <message>
        <source>Send/Trash n&amp;ote:</source>
        <translation>Notiz senden/&amp;wegwerfen:</translation>
    </message>
    <message>
        <source>Sound for sending or trashing a note</source>
        <translation>Ton beim Senden oder Wegwerfen einer Notiz</translation>
    </message>
    <message>
        <source>Browse for the sound for sending or trashing a note</source>
        <translation>Ton für das Senden oder Wegwerfen einer Notiz suchen</translation>
    </message>
    <message>
        <source>Play the sound for sending or trashing a note</source>
        <translation>Ton für das Senden oder Wegwerfen einer Notiz abspielen</translation>
    </message>
    <message>
        <source>&amp;Empty trash:</source>
        <translation>&amp;Papierkorb leeren:</translation>
    </message>
    <message>
        <source>Sound for emptying the trash</source>
        <translation>Ton beim Leeren des Papierkorbs</translation>
    </message>
    <message>
        <source>Browse for the sound for emptying the trash</source>
        <translation>Ton für das Leeren des Papierkorbs suchen</translation>
    </message>
    <message>
        <source>Play the sound for emptying the trash</source>
        <translation>Ton für das Leeren des Papierkorbs abspielen</translation>
    </message>
    <message>
        <source>&amp;Goto note:</source>
        <translation>&amp;Zur Notiz wechseln:</translation>
    </message>
    <message>
        <source>Sound for going to a note</source>
        <translation>Ton beim Springen zu einer Notiz</translation>
    </message>
    <message>
        <source>Browse for the sound for going to a note</source>
        <translation>Ton für das Springen zu einer Notiz suchen</translation>
    </message>
    <message>
        <source>Play the sound for going to a note</source>
        <translation>Ton für das Springen zu einer Notiz abspielen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Tab of the preferences</extracomment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>No &amp;sound ( does not apply to alarm )</source>
        <translation>&amp;Keine Töne ( gilt nicht für Alarme )</translation>
    </message>
    <message>
        <source>&amp;Custom sounds:</source>
        <translation>&amp;Eigene Töne:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>No Spelling Suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to D&amp;ictionary</source>
        <translation>Zum &amp;Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Padlark could not save &quot;%1&quot; in your dictionary: %2.

The word counts as correct until Padlark ends.</source>
        <translation>Padlark konnte „%1“ nicht in Ihrem Wörterbuch speichern: %2.

Das Wort gilt als richtig, bis Padlark beendet wird.</translation>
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
    <message>
        <source>Please enter the text to find</source>
        <translation>Bitte geben Sie den Suchtext ein</translation>
    </message>
    <message>
        <source>Padlark Trash</source>
        <translation>Padlark-Papierkorb</translation>
    </message>
</context>
</TS>
