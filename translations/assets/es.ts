<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Pictures</name>
    <message>
        <source>INSERT
CREDIT</source>
        <translation>INSERTAR
CRÉDITO</translation>
    </message>
    <message>
        <source>BET %1</source>
        <translation>APUESTA
%1</translation>
    </message>
    <message>
        <source>AUTO
PLAY</source>
        <translation>AUTO
JUEGO</translation>
    </message>
    <message>
        <source>PLAY
1 LINE</source>
        <translation>JUGAR
1 LÍNEA</translation>
    </message>
    <message>
        <source>PLAY
%1 LINES</source>
        <translation>JUGAR
%1 LÍNEAS</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>DOBLAR</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CRÉDITO</translation>
    </message>
    <message>
        <source>LINES</source>
        <translation>LÍNEAS</translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation>APUESTA TOTAL</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>PREMIO</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRANDE</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>MINOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <translation>ACTIVAR AUTO</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <translation>PARAR AUTO</translation>
    </message>
    <message>
        <source>HA!</source>
        <translation>¡JA!</translation>
    </message>
    <message>
        <source>JOKER</source>
        <translation>COMODÍN</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>GANADOR</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>VOLVER AL JUEGO</translation>
    </message>
    <message>
        <source>PLAY REAL MONEY SLOTS</source>
        <translation>TRAGAPERRAS CON DINERO REAL</translation>
    </message>
    <message>
        <source>NOW PLAYING: the new 25-line slot</source>
        <translation>YA EN JUEGO: la nueva tragaperras de 25 líneas</translation>
    </message>
    <message>
        <source>PLAY NOW</source>
        <translation>¡JUEGA YA!</translation>
    </message>
    <message>
        <source>Free Spins Remaining</source>
        <translation>Tiradas gratis restantes</translation>
    </message>
    <message>
        <source>Free Spins Completed</source>
        <translation>Tiradas gratis terminadas</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>COBRAR</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÚ</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>PAYTABLE</source>
        <translation>PREMIOS</translation>
    </message>
    <message>
        <source>PAYLINES</source>
        <translation>LÍNEAS</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>EXIT PAYS</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>LAST GAMES</source>
        <translation>ÚLTIMAS JUGADAS</translation>
    </message>
    <message>
        <source>AUTO LIMITS</source>
        <translation>LÍMITES AUTO</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>Move the cursor over the line markers to see the paylines</source>
        <translation>Pase el cursor sobre los números de línea para ver las líneas de pago</translation>
    </message>
    <message>
        <source>Click here to return to the game</source>
        <translation>Haga clic aquí para volver al juego</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROJO</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NEGRO</translation>
    </message>
    <message>
        <source>Take Win</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>OK, Save
and EXIT</source>
        <translation>OK, guardar
y SALIR</translation>
    </message>
    <message>
        <source>DELETE
Current Player</source>
        <translation>BORRAR
jugador actual</translation>
    </message>
    <message>
        <source>50 to 1</source>
        <translation>50 a 1</translation>
    </message>
    <message>
        <source>100 to 1</source>
        <translation>100 a 1</translation>
    </message>
    <message>
        <source>Substitutes for all symbols</source>
        <translation>Sustituye a todos los símbolos</translation>
    </message>
    <message>
        <source>except scatters</source>
        <translation>excepto a los scatter</translation>
    </message>
    <message>
        <source>PAYS</source>
        <translation>PREMIOS</translation>
    </message>
    <message>
        <source>1 X Credit</source>
        <translation>1 X Crédito</translation>
    </message>
    <message>
        <source>SCATTER PAYS  x  COINS BET</source>
        <translation>SCATTER PAGA  x  MONEDAS APOSTADAS</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>TIRADAS GRATIS</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIAL</translation>
    </message>
</context>
</TS>
