<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................<byte value="xd"/> When you use this function all other Functions are<byte value="xd"/>   unavailable to you until you turn the Autoplay OFF <byte value="xd"/> To turn Autoplay OFF Click on the Auto On/Off button.<byte value="xd"/>  <byte value="xd"/>  This message will not appear again</source>
        <translation> ..............POR FAVOR, LEA.................<byte value="xd"/> Mientras use esta función, las demás funciones<byte value="xd"/>   no estarán disponibles hasta que desactive el juego automático. <byte value="xd"/> Para desactivarlo, haga clic en el botón AUTO SÍ/NO.<byte value="xd"/>  <byte value="xd"/>  Este mensaje no volverá a aparecer</translation>
    </message>
    <message>
        <source>after %1 spin</source>
        <translation>después de %1 tirada</translation>
    </message>
    <message>
        <source>after %1 spins</source>
        <translation>después de %1 tiradas</translation>
    </message>
    <message>
        <source>once the balance falls by %1</source>
        <translation>cuando el saldo baje %1</translation>
    </message>
    <message>
        <source>after a win above %1</source>
        <translation>tras un premio de más de %1</translation>
    </message>
    <message>
        <source>when free spins are won</source>
        <translation>cuando gane tiradas gratis</translation>
    </message>
    <message>
        <source>Autoplay stopped after a single win of %1, above your limit of %2.</source>
        <translation>Juego automático detenido: un premio de %1 supera su límite de %2.</translation>
    </message>
    <message>
        <source>Autoplay stopped after %1 spin, the limit you set.</source>
        <translation>Juego automático detenido tras %1 tirada, el límite que fijó.</translation>
    </message>
    <message>
        <source>Autoplay stopped after %1 spins, the limit you set.</source>
        <translation>Juego automático detenido tras %1 tiradas, el límite que fijó.</translation>
    </message>
    <message>
        <source>Autoplay stopped: the balance fell by %1 since it began, reaching your limit of %2.</source>
        <translation>Juego automático detenido: el saldo ha bajado %1 desde el inicio y ha alcanzado su límite de %2.</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins were won, as you asked.</source>
        <translation>Juego automático detenido: ha ganado tiradas gratis, como pidió.</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <translation>Riesgo  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <translation>Negro/rojo = %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <translation>Premio palo = %1</translation>
    </message>
    <message>
        <source>    No Win  </source>
        <translation>    Sin premio  </translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>MINOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRANDE</translation>
    </message>
    <message>
        <source>50 to 1</source>
        <translation>50 a 1</translation>
    </message>
    <message>
        <source>100 to 1</source>
        <translation>100 a 1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>         No Win</source>
        <translation>     Sin premio</translation>
    </message>
    <message>
        <source>      Good luck</source>
        <translation>   Buena suerte</translation>
    </message>
    <message>
        <source>  Good luck</source>
        <translation>Buena suerte</translation>
    </message>
    <message>
        <source>No Win</source>
        <translation>Sin premio</translation>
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
        <translation>trébol</translation>
    </message>
    <message>
        <source>rabbit&apos;s foot</source>
        <translation>pata de conejo</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>moneda</translation>
    </message>
    <message>
        <source>opal</source>
        <translation>ópalo</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>sietes</translation>
    </message>
    <message>
        <source>horseshoe</source>
        <translation>herradura</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>well</source>
        <translation>pozo</translation>
    </message>
</context>
</TS>
