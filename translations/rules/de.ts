<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................<byte value="xd"/> When you use this function all other Functions are<byte value="xd"/>   unavailable to you until you turn the Autoplay OFF <byte value="xd"/> To turn Autoplay OFF Click on the Auto On/Off button.<byte value="xd"/>  <byte value="xd"/>  This message will not appear again</source>
        <translation> ..............BITTE LESEN.................<byte value="xd"/> Solange Autoplay läuft, sind alle anderen Funktionen<byte value="xd"/>   gesperrt, bis Sie Autoplay wieder ausschalten. <byte value="xd"/> Zum Ausschalten klicken Sie auf AUTO AN/AUS.<byte value="xd"/>  <byte value="xd"/>  Diese Meldung erscheint nicht noch einmal</translation>
    </message>
    <message>
        <source>after %1 spin</source>
        <translation>nach %1 Drehung</translation>
    </message>
    <message>
        <source>after %1 spins</source>
        <translation>nach %1 Drehungen</translation>
    </message>
    <message>
        <source>once the balance falls by %1</source>
        <translation>sobald das Guthaben um %1 sinkt</translation>
    </message>
    <message>
        <source>after a win above %1</source>
        <translation>nach einem Gewinn über %1</translation>
    </message>
    <message>
        <source>when free spins are won</source>
        <translation>wenn Freispiele gewonnen werden</translation>
    </message>
    <message>
        <source>Autoplay stopped after a single win of %1, above your limit of %2.</source>
        <translation>Autoplay gestoppt: Ein Gewinn von %1 liegt über Ihrem Limit von %2.</translation>
    </message>
    <message>
        <source>Autoplay stopped after %1 spin, the limit you set.</source>
        <translation>Autoplay gestoppt nach %1 Drehung, wie von Ihnen eingestellt.</translation>
    </message>
    <message>
        <source>Autoplay stopped after %1 spins, the limit you set.</source>
        <translation>Autoplay gestoppt nach %1 Drehungen, wie von Ihnen eingestellt.</translation>
    </message>
    <message>
        <source>Autoplay stopped: the balance fell by %1 since it began, reaching your limit of %2.</source>
        <translation>Autoplay gestoppt: Das Guthaben ist seit dem Start um %1 gesunken und hat Ihr Limit von %2 erreicht.</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins were won, as you asked.</source>
        <translation>Autoplay gestoppt: Freispiele gewonnen, wie gewünscht.</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <translation>Risiko  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <translation>Schwarz/Rot = %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <translation>Farbgewinn = %1</translation>
    </message>
    <message>
        <source>    No Win  </source>
        <translation>    Kein Gewinn  </translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>MINOR</source>
        <translation>MINOR</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAJOR</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRAND</translation>
    </message>
    <message>
        <source>50 to 1</source>
        <translation>50 zu 1</translation>
    </message>
    <message>
        <source>100 to 1</source>
        <translation>100 zu 1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>         No Win</source>
        <translation>    Kein Gewinn</translation>
    </message>
    <message>
        <source>      Good luck</source>
        <translation>     Viel Glück</translation>
    </message>
    <message>
        <source>  Good luck</source>
        <translation> Viel Glück</translation>
    </message>
    <message>
        <source>No Win</source>
        <translation>Kein Gewinn</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>clover</source>
        <translation>Kleeblatt</translation>
    </message>
    <message>
        <source>rabbit&apos;s foot</source>
        <translation>Hasenpfote</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>Münze</translation>
    </message>
    <message>
        <source>opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>horseshoe</source>
        <translation>Hufeisen</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>well</source>
        <translation>Brunnen</translation>
    </message>
</context>
</TS>
