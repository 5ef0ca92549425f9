<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autoplay</name>
    <message>
        <source>LIMITS</source>
        <translation>LÍMITE</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Se detiene %1</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Insert credit</source>
        <translation>Insertar crédito</translation>
    </message>
    <message>
        <source>Bet 1 coin per line</source>
        <translation>Apostar 1 moneda por línea</translation>
    </message>
    <message>
        <source>Bet 2 coins per line</source>
        <translation>Apostar 2 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 5 coins per line</source>
        <translation>Apostar 5 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 10 coins per line</source>
        <translation>Apostar 10 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 20 coins per line</source>
        <translation>Apostar 20 monedas por línea</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Activar juego automático</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Parar juego automático</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>Jugar 1 línea</translation>
    </message>
    <message>
        <source>Play 5 lines</source>
        <translation>Jugar 5 líneas</translation>
    </message>
    <message>
        <source>Play 10 lines</source>
        <translation>Jugar 10 líneas</translation>
    </message>
    <message>
        <source>Play 15 lines</source>
        <translation>Jugar 15 líneas</translation>
    </message>
    <message>
        <source>Play 25 lines</source>
        <translation>Jugar 25 líneas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Paylines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Exit pays</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Apostar al rojo</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Apostar al negro</translation>
    </message>
    <message>
        <source>Bet on hearts</source>
        <translation>Apostar a corazones</translation>
    </message>
    <message>
        <source>Bet on clubs</source>
        <translation>Apostar a tréboles</translation>
    </message>
    <message>
        <source>Bet on diamonds</source>
        <translation>Apostar a diamantes</translation>
    </message>
    <message>
        <source>Bet on spades</source>
        <translation>Apostar a picas</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Credit in money</source>
        <translation>Crédito en dinero</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Apuesta total</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Win in money</source>
        <translation>Premio en dinero</translation>
    </message>
    <message>
        <source>Grand jackpot</source>
        <translation>Jackpot grande</translation>
    </message>
    <message>
        <source>Major jackpot</source>
        <translation>Jackpot mayor</translation>
    </message>
    <message>
        <source>Minor jackpot</source>
        <translation>Jackpot menor</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Últimas jugadas</translation>
    </message>
    <message>
        <source>Autoplay limits</source>
        <translation>Límites auto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Not enough credit for this bet !, reduce your bet or click the &quot;Insert Credit Button&quot; for more credit.</source>
        <translation>¡No hay crédito suficiente para esta apuesta! Baje la apuesta o haga clic en «Insertar crédito».</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Progress cannot be saved: %1 %2.

You can go on playing. Until a save works again, what you play is kept only while the game runs.</source>
        <translation>No se puede guardar el progreso: %1 %2.

Puede seguir jugando. Hasta que se pueda guardar de nuevo, lo que juegue solo se conserva mientras el juego esté abierto.</translation>
    </message>
    <message>
        <source>Part of %1 could not be read: it is damaged or too large.

Everything that could be read is used. The file as it was is kept as %2.</source>
        <translation>Parte de %1 no se pudo leer: está dañado o es demasiado grande.

Se usa todo lo que se pudo leer. El archivo tal como estaba se guarda como %2.</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk</source>
        <translation>Riesgo</translation>
    </message>
</context>
<context>
    <name>Reality</name>
    <message>
        <source>Reality check

%1.</source>
        <translation>Control de realidad

%1.</translation>
    </message>
</context>
<context>
    <name>Return</name>
    <message>
        <source>At %1, %2 lines and %3 coin a line, this machine returns on average $ %4 of every $ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.</source>
        <translation>Con %1, %2 líneas y %3 moneda por línea, esta máquina devuelve de media $ %4 por cada $ 1 apostado; con la carrera del jackpot, $ %5. Doblar un premio no cambia nada: cada apuesta a carta es justa.</translation>
    </message>
    <message>
        <source>At %1, %2 lines and %3 coins a line, this machine returns on average $ %4 of every $ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.</source>
        <translation>Con %1, %2 líneas y %3 monedas por línea, esta máquina devuelve de media $ %4 por cada $ 1 apostado; con la carrera del jackpot, $ %5. Doblar un premio no cambia nada: cada apuesta a carta es justa.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Sound on.</source>
        <translation>Sonido activado.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Sonido desactivado.</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1: 3 pay %2, 4 pay %3, 5 pay %4</source>
        <translation>%1: 3 pagan %2, 4 pagan %3, 5 pagan %4</translation>
    </message>
    <message>
        <source>%1 pay %2 times the total bet and %3 free spins</source>
        <translation>%1 pagan %2 veces la apuesta total y %3 tiradas gratis</translation>
    </message>
    <message>
        <source>%1 pay %2 times the total bet</source>
        <translation>%1 pagan %2 veces la apuesta total</translation>
    </message>
    <message>
        <source>Pay table, coins per coin bet on a line. %1. Wells anywhere: %2.</source>
        <translation>Tabla de premios, monedas por moneda apostada en una línea. %1. Pozos en cualquier lugar: %2.</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rodillo %1</translation>
    </message>
    <message>
        <source>Credit %1, %2.</source>
        <translation>Crédito %1, %2.</translation>
    </message>
    <message>
        <source>%1 lines, total bet %2.</source>
        <translation>%1 líneas, apuesta total %2.</translation>
    </message>
    <message>
        <source>Card drawn: %1. Lost %2.</source>
        <translation>Carta sacada: %1. Pierde %2.</translation>
    </message>
    <message>
        <source>Jackpot race.</source>
        <translation>Carrera del jackpot.</translation>
    </message>
    <message>
        <source>Horse %1 wins, %2: %3. %4</source>
        <translation>Gana el caballo %1, %2: %3. %4</translation>
    </message>
    <message>
        <source>Gamble %1. Red or black doubles it, a suit pays four times.</source>
        <translation>Doblar %1. Rojo o negro lo dobla, un palo paga cuatro veces.</translation>
    </message>
    <message>
        <source>Card drawn: %1. Won. At risk %2.</source>
        <translation>Carta sacada: %1. Gana. En riesgo: %2.</translation>
    </message>
    <message>
        <source>Paylines. The arrows up and down show each line.</source>
        <translation>Líneas de pago. Las flechas arriba y abajo muestran cada línea.</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>Card: %1</source>
        <translation>Carta: %1</translation>
    </message>
    <message>
        <source>Card: face down</source>
        <translation>Carta: boca abajo</translation>
    </message>
    <message>
        <source>%1 free spins won.</source>
        <translation>%1 tiradas gratis ganadas.</translation>
    </message>
    <message>
        <source>Free spin %1 of %2.</source>
        <translation>Tirada gratis %1 de %2.</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <translation>Rodillo %1: %2</translation>
    </message>
    <message>
        <source>Free spins over. </source>
        <translation>Tiradas gratis terminadas. </translation>
    </message>
    <message>
        <source>Series taken. </source>
        <translation>Serie cobrada. </translation>
    </message>
    <message>
        <source>Credit inserted. </source>
        <translation>Crédito insertado. </translation>
    </message>
    <message>
        <source>Series total %1</source>
        <translation>Total de la serie %1</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Premio %1</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>TavvySlots cannot make its lock file %1, which keeps two games off the same saved games. Check that the folder can be written to.</source>
        <translation>TavvySlots no puede crear su archivo de bloqueo %1, que impide que dos juegos usen las mismas partidas guardadas. Compruebe que se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>TavvySlots is already running on these saved games but does not answer. Close it, or end it, and start the game again.</source>
        <translation>TavvySlots ya está abierto con estas partidas guardadas, pero no responde. Ciérrelo o termínelo, y vuelva a iniciar el juego.</translation>
    </message>
    <message>
        <source>Another TavvySlots (process %1) holds these saved games and does not answer. End it and start the game again.</source>
        <translation>Otro TavvySlots (proceso %1) tiene estas partidas guardadas y no responde. Termínelo y vuelva a iniciar el juego.</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Sound is on: click or press M to mute</source>
        <translation>Sonido activado: haga clic o pulse M para silenciar</translation>
    </message>
    <message>
        <source>Sound is off: click or press M for sound</source>
        <translation>Sonido desactivado: haga clic o pulse M para activarlo</translation>
    </message>
    <message>
        <source>Insert Coins</source>
        <translation>Insertar monedas</translation>
    </message>
    <message>
        <source>Coins Bet per Line</source>
        <translation>Monedas apostadas por línea</translation>
    </message>
    <message>
        <source>Bet 2 coins per Line</source>
        <translation>Apostar 2 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 5 coins per Line</source>
        <translation>Apostar 5 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 10 coins per Line</source>
        <translation>Apostar 10 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 20 coins per Line</source>
        <translation>Apostar 20 monedas por línea</translation>
    </message>
    <message>
        <source>Play in Auto Mode</source>
        <translation>Jugar en modo automático</translation>
    </message>
    <message>
        <source>Play 1 Line</source>
        <translation>Jugar 1 línea</translation>
    </message>
    <message>
        <source>Play 5 Lines</source>
        <translation>Jugar 5 líneas</translation>
    </message>
    <message>
        <source>Play 10 Lines</source>
        <translation>Jugar 10 líneas</translation>
    </message>
    <message>
        <source>Play 15 Lines</source>
        <translation>Jugar 15 líneas</translation>
    </message>
    <message>
        <source>Play 25 Lines</source>
        <translation>Jugar 25 líneas</translation>
    </message>
    <message>
        <source>Change Screen,Payout%,Sound ETC.</source>
        <translation>Cambiar pantalla, pago, sonido, etc.</translation>
    </message>
    <message>
        <source>Bet on RED..Pay 2 :1</source>
        <translation>Apostar al ROJO..paga 2:1</translation>
    </message>
    <message>
        <source>Bet on HEART SUIT..Pay 4 :1</source>
        <translation>Apostar a CORAZONES..paga 4:1</translation>
    </message>
    <message>
        <source>Bet on DIAMOND SUIT..Pay 4 :1</source>
        <translation>Apostar a DIAMANTES..paga 4:1</translation>
    </message>
    <message>
        <source>Bet on SPADE SUIT..Pay 4 :1</source>
        <translation>Apostar a PICAS..paga 4:1</translation>
    </message>
    <message>
        <source>Bet on CLUB SUIT..Pay 4 :1</source>
        <translation>Apostar a TRÉBOLES..paga 4:1</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>VOLVER AL JUEGO</translation>
    </message>
    <message>
        <source>For ease  use SPACE BAR to spin reels</source>
        <translation>Más fácil: gire los rodillos con la BARRA ESPACIADORA</translation>
    </message>
    <message>
        <source>Turn Auto Mode OFF</source>
        <translation>DESACTIVAR el modo automático</translation>
    </message>
    <message>
        <source>Gamble your Win</source>
        <translation>Doblar su premio</translation>
    </message>
    <message>
        <source>Pay Table, Paylines, About</source>
        <translation>Premios, líneas, acerca de</translation>
    </message>
</context>
</TS>
