<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Files</name>
    <message>
        <source>cannot be used: another program is using it</source>
        <translation>kann nicht verwendet werden: Ein anderes Programm greift darauf zu</translation>
    </message>
    <message>
        <source>cannot be used: it is damaged</source>
        <translation>kann nicht verwendet werden: Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>is not written: the player&apos;s record does not say which rounds it holds</source>
        <translation>wird nicht geschrieben: Der Spielstand sagt nicht, welche Runden darin stehen</translation>
    </message>
    <message>
        <source>cannot be written: the disk is full</source>
        <translation>kann nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>cannot be written: the file would be larger than this system allows</source>
        <translation>kann nicht geschrieben werden: Die Datei wäre größer, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>cannot be written: you have no permission to change it</source>
        <translation>kann nicht geschrieben werden: Sie haben keine Berechtigung, sie zu ändern</translation>
    </message>
    <message>
        <source>cannot be written: the disk is read-only</source>
        <translation>kann nicht geschrieben werden: Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>cannot be written: the disk reported an error</source>
        <translation>kann nicht geschrieben werden: Der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>cannot be written: something that is not a folder stands in its folder&apos;s place</source>
        <translation>kann nicht geschrieben werden: An der Stelle ihres Ordners steht etwas, das kein Ordner ist</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: you have no permission to read it</source>
        <translation>kann nicht gelesen werden: Sie haben keine Leseberechtigung</translation>
    </message>
    <message>
        <source>cannot be read: the disk reported an error</source>
        <translation>kann nicht gelesen werden: Der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>cannot be read: too many files are open</source>
        <translation>kann nicht gelesen werden: Zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>Payout</name>
    <message>
        <source>Dream Machine !!</source>
        <translation>Traumautomat !!</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Realistic</source>
        <translation>Realistisch</translation>
    </message>
    <message>
        <source>payout level %1</source>
        <translation>Auszahlungsstufe %1</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Current Player       </source>
        <translation>Aktueller Spieler       </translation>
    </message>
</context>
</TS>
