<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Tavvy Slots  -  Play Money Edition
</source>
        <translation>Tavvy Slots  -  Spielgeld-Edition
</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <translation>Mehr Slots gibt es bei :-</translation>
    </message>
    <message>
        <source> Feedback ? Please email me </source>
        <translation> Feedback? Mailen Sie mir </translation>
    </message>
    <message>
        <source>To my web site and more slots to chose from.</source>
        <translation>Zu meiner Website, mit weiteren Slots zur Auswahl.</translation>
    </message>
    <message>
        <source>Email Me</source>
        <translation>E-Mail an mich</translation>
    </message>
    <message>
        <source>If you want to make a comment do it here.</source>
        <translation>Hier können Sie mir Ihre Meinung schreiben.</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Space  spin again
M  sound on / off
F11  full screen
Ctrl+Q  quit</source>
        <translation>Leertaste  neu drehen
M  Ton an / aus
F11  Vollbild
Strg+Q  beenden</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Internet Connection Status</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>You need to connect your computer to the internet.</source>
        <translation>Bitte verbinden Sie Ihren Computer mit dem Internet.</translation>
    </message>
    <message>
        <source>Website %1
 Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web site that encrypts all transmitted  data according to the secure HTTPS protocol.
Security that is provided by an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.
</source>
        <translation>Website %1
 Bitte haben Sie etwas Geduld, das kann einen Moment dauern! Sie werden über Wembra-Slots zu einer sicheren Website gebracht, die alle übertragenen Daten nach dem sicheren HTTPS-Protokoll verschlüsselt.
Ein SSL-Zertifikat schützt vertrauliche Angaben, die Sie dort eingeben, auf dem Weg von der Seite zum Server.
</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Play for Real Money </source>
        <translation>Um echtes Geld spielen</translation>
    </message>
    <message>
        <source>This link will take you to a safe online Casino where  an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.</source>
        <translation>Dieser Link führt Sie zu einem sicheren Online-Casino, in dem ein SSL-Zertifikat Ihre vertraulichen Angaben auf dem Weg von der Seite zum Server schützt.</translation>
    </message>
    <message>
        <source>Play for real money</source>
        <translation>Um echtes Geld spielen</translation>
    </message>
    <message>
        <source>Return to Wembra-Slots Free  game</source>
        <translation>Zurück zum kostenlosen Spiel von Wembra-Slots</translation>
    </message>
    <message>
        <source>Return to the free game</source>
        <translation>Zurück zum kostenlosen Spiel</translation>
    </message>
</context>
</TS>
