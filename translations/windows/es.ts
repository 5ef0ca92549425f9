<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Tavvy Slots  -  Play Money Edition
</source>
        <translation>Tavvy Slots  -  Edición de juego
</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <translation>Más tragaperras en :-</translation>
    </message>
    <message>
        <source> Feedback ? Please email me </source>
        <translation> ¿Comentarios? Escríbame </translation>
    </message>
    <message>
        <source>To my web site and more slots to chose from.</source>
        <translation>A mi web, con más tragaperras para elegir.</translation>
    </message>
    <message>
        <source>Email Me</source>
        <translation>Escríbame</translation>
    </message>
    <message>
        <source>If you want to make a comment do it here.</source>
        <translation>Si quiere dejar un comentario, hágalo aquí.</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Space  spin again
M  sound on / off
F11  full screen
Ctrl+Q  quit</source>
        <translation>Espacio  girar otra vez
M  sonido sí / no
F11  pantalla completa
Ctrl+Q  salir</translation>
    </message>
</context>
<context>
    <name>AutoLimits</name>
    <message>
        <source>Autoplay Limits</source>
        <translation>Límites del juego automático</translation>
    </message>
    <message>
        <source>Autoplay stops by itself when</source>
        <translation>El juego automático se para solo</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 tiradas</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 hora</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Parar al ganar tiradas gratis</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Parar tras</translation>
    </message>
    <message>
        <source>Stop when the balance has fallen by</source>
        <translation>Parar si el saldo baja en</translation>
    </message>
    <message>
        <source>Stop after a single win above</source>
        <translation>Parar tras un premio de más de</translation>
    </message>
    <message>
        <source>Reality check</source>
        <translation>Control de realidad</translation>
    </message>
    <message>
        <source>A notice of how long you have played and your result; autoplay waits until you answer it.</source>
        <translation>Un aviso de cuánto tiempo lleva jugando y de su resultado; el juego automático espera a que lo responda.</translation>
    </message>
    <message>
        <source>Show it every</source>
        <translation>Mostrarlo cada</translation>
    </message>
</context>
<context>
    <name>LastGames</name>
    <message>
        <source>the ace of hearts</source>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>the ace of clubs</source>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>the ace of diamonds</source>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>the ace of spades</source>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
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
        <source>Balance %1 before, %2 after</source>
        <translation>Saldo: %1 antes, %2 después</translation>
    </message>
    <message>
        <source>Credit %1 before, %2 after</source>
        <translation>Crédito: %1 antes, %2 después</translation>
    </message>
    <message>
        <source>
Held in the gamble: </source>
        <translation>
En juego al doblar: </translation>
    </message>
    <message>
        <source>
Held in the free-spin series: </source>
        <translation>
En la serie de tiradas gratis: </translation>
    </message>
    <message>
        <source>%1 before and after</source>
        <translation>%1 antes y después</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 before, %2 after</source>
        <translation>%1 antes, %2 después</translation>
    </message>
    <message>
        <source>Reels</source>
        <translation>Rodillos</translation>
    </message>
    <message>
        <source>reel %1: %2</source>
        <translation>rodillo %1: %2</translation>
    </message>
    <message>
        <source>; winning lines %1 drawn</source>
        <translation>; líneas ganadoras %1 marcadas</translation>
    </message>
    <message>
        <source>Reels: %1</source>
        <translation>Rodillos: %1</translation>
    </message>
    <message>
        <source>Winning lines</source>
        <translation>Líneas ganadoras</translation>
    </message>
    <message>
        <source>Spin: %1 lines x %2 coin, %3 bet</source>
        <translation>Tirada: %1 líneas x %2 moneda, %3 apostados</translation>
    </message>
    <message>
        <source>Spin: %1 lines x %2 coins, %3 bet</source>
        <translation>Tirada: %1 líneas x %2 monedas, %3 apostados</translation>
    </message>
    <message>
        <source>Free spin: %1 lines x %2 coin, %3 bet, none taken</source>
        <translation>Tirada gratis: %1 líneas x %2 moneda, %3 apostados, sin coste</translation>
    </message>
    <message>
        <source>Free spin: %1 lines x %2 coins, %3 bet, none taken</source>
        <translation>Tirada gratis: %1 líneas x %2 monedas, %3 apostados, sin coste</translation>
    </message>
    <message>
        <source>
Won %1</source>
        <translation>
Ganado: %1</translation>
    </message>
    <message>
        <source>
No win</source>
        <translation>
Sin premio</translation>
    </message>
    <message>
        <source>; winning lines %1</source>
        <translation>; líneas ganadoras %1</translation>
    </message>
    <message>
        <source>; scatter pays %1</source>
        <translation>; el scatter paga %1</translation>
    </message>
    <message>
        <source>
%1 free spins awarded</source>
        <translation>
%1 tiradas gratis ganadas</translation>
    </message>
    <message>
        <source>Gamble: %1 at risk on %2; the card was %3: won</source>
        <translation>Doblar: %1 en juego a %2; la carta fue %3: ganado</translation>
    </message>
    <message>
        <source>Gamble: %1 at risk on %2; the card was %3: lost</source>
        <translation>Doblar: %1 en juego a %2; la carta fue %3: perdido</translation>
    </message>
    <message>
        <source>Jackpot race: lane %1 (%2) won %3</source>
        <translation>Carrera del jackpot: el carril %1 (%2) ganó %3</translation>
    </message>
    <message>
        <source>Credit inserted: %1</source>
        <translation>Crédito insertado: %1</translation>
    </message>
    <message>
        <source>Last Games</source>
        <translation>Últimas jugadas</translation>
    </message>
    <message>
        <source>&lt; Older</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Jugada anterior</translation>
    </message>
    <message>
        <source>The game before (Left arrow)</source>
        <translation>La jugada anterior (flecha izquierda)</translation>
    </message>
    <message>
        <source>Newer &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Jugada siguiente</translation>
    </message>
    <message>
        <source>The game after (Right arrow)</source>
        <translation>La jugada siguiente (flecha derecha)</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>No games played yet</source>
        <translation>Aún no ha jugado</translation>
    </message>
    <message>
        <source>Game %1 of %2, %3</source>
        <translation>Jugada %1 de %2, %3</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Internet Connection Status</source>
        <translation>Estado de la conexión a Internet</translation>
    </message>
    <message>
        <source>You need to connect your computer to the internet.</source>
        <translation>Tiene que conectar su ordenador a Internet.</translation>
    </message>
    <message>
        <source>Website %1
 Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web site that encrypts all transmitted  data according to the secure HTTPS protocol.
Security that is provided by an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.
</source>
        <translation>Sitio web %1
 Tenga paciencia, esto puede tardar un poco. Wembra-Slots le lleva a un sitio web seguro que cifra todos los datos transmitidos según el protocolo seguro HTTPS.
Un certificado SSL protege los datos confidenciales que introduzca en ese sitio mientras viajan del sitio al servidor.
</translation>
    </message>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Error al abrir el enlace %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Current Player    %1</source>
        <translation>Jugador actual    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Jugador actual   %1</translation>
    </message>
    <message>
        <source>Games Played            %1</source>
        <translation>Partidas jugadas         %1</translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Partidas jugadas   </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Partidas jugadas       </translation>
    </message>
    <message>
        <source>Total Wagered           %1</source>
        <translation>Total apostado          %1</translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Total apostado    </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Total apostado        </translation>
    </message>
    <message>
        <source>Total Won                   %1</source>
        <translation>Total ganado               %1</translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Total ganado  </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Total ganado      </translation>
    </message>
    <message>
        <source>Winning/Losing %1</source>
        <translation>Ganancia/Pérdida %1</translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Ganancia/Pérdida </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Ganancia/Pérdida  </translation>
    </message>
    <message>
        <source>Returned To Player     % %1</source>
        <translation>Retorno al jugador     % %1</translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <translation>Retorno al jugador     </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Retorno al jugador </translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <translation>Retorno al jugador     % </translation>
    </message>
    <message>
        <source>Total Invested             %1</source>
        <translation>Total invertido            %1</translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Total invertido     </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Total invertido    </translation>
    </message>
    <message>
        <source>Freespins Won            %1</source>
        <translation>Tiradas gratis             %1</translation>
    </message>
    <message>
        <source>Freespins Won     </source>
        <translation>Tiradas gratis      </translation>
    </message>
    <message>
        <source>Freespins Won     %1</source>
        <translation>Tiradas gratis      %1</translation>
    </message>
    <message>
        <source>Grand Jackpots Won     %1</source>
        <translation>Jackpots Grande          %1</translation>
    </message>
    <message>
        <source>Grand Jackpots Won     </source>
        <translation>Jackpots Grande          </translation>
    </message>
    <message>
        <source>Major jackpots Won     %1</source>
        <translation>Jackpots Mayor          %1</translation>
    </message>
    <message>
        <source>Major jackpots Won     </source>
        <translation>Jackpots Mayor          </translation>
    </message>
    <message>
        <source>Minor Jackpots Won     %1</source>
        <translation>Jackpots Menor           %1</translation>
    </message>
    <message>
        <source>Minor Jackpots Won     </source>
        <translation>Jackpots Menor           </translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <translation>Velocidad =   %1</translation>
    </message>
    <message>
        <source>Current Player       %1</source>
        <translation>Jugador actual       %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Jugador actual  %1</translation>
    </message>
    <message>
        <source>Input Players Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>e Intro</translation>
    </message>
    <message>
        <source>    Total won does not include any funds from jackpots.</source>
        <translation>    El total ganado no incluye los premios de jackpot.</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>sonido sí/no</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> SÍ</translation>
    </message>
    <message>
        <source> OFF</source>
        <translation> NO</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Pago %</translation>
    </message>
    <message>
        <source>Realistic</source>
        <translation>Realista</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Suelta</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>¡¡Un sueño!!</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                       Slower&gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt;Más rápido          Más lento&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK, Save and EXIT</source>
        <translation>OK, guardar y SALIR</translation>
    </message>
    <message>
        <source>DELETE, Current Player</source>
        <translation>BORRAR, jugador actual</translation>
    </message>
    <message>
        <source> ON </source>
        <translation> SÍ </translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>No ha escrito nada</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>¿Seguro que quiere borrar los datos del jugador actual?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Desktop (%1)</source>
        <translation>Escritorio (%1)</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Play for Real Money </source>
        <translation>Jugar con dinero real</translation>
    </message>
    <message>
        <source>This link will take you to a safe online Casino where  an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.</source>
        <translation>Este enlace le lleva a un casino en línea seguro, donde un certificado SSL protege los datos confidenciales que introduzca mientras viajan del sitio al servidor.</translation>
    </message>
    <message>
        <source>Play for real money</source>
        <translation>Jugar con dinero real</translation>
    </message>
    <message>
        <source>Return to Wembra-Slots Free  game</source>
        <translation>Volver al juego gratuito de Wembra-Slots</translation>
    </message>
    <message>
        <source>Return to the free game</source>
        <translation>Volver al juego gratuito</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 in %1</source>
        <translation>1 de cada %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aún ninguno</translation>
    </message>
    <message>
        <source>Balance over your play</source>
        <translation>Saldo a lo largo de su juego</translation>
    </message>
    <message>
        <source>Balance over your play: %1</source>
        <translation>Saldo a lo largo de su juego: %1</translation>
    </message>
    <message>
        <source>No rounds played yet</source>
        <translation>Aún no ha jugado ninguna ronda</translation>
    </message>
    <message>
        <source>%1 rounds: from %2 to %3, lowest %4, highest %5; credit inserted %6, jackpots won %7</source>
        <translation>%1 rondas: de %2 a %3, mínimo %4, máximo %5; crédito insertado %6, jackpots ganados %7</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 rondas</translation>
    </message>
    <message>
        <source>this sitting</source>
        <translation>esta sesión</translation>
    </message>
    <message>
        <source>credit inserted</source>
        <translation>crédito insertado</translation>
    </message>
    <message>
        <source>jackpot won</source>
        <translation>jackpot ganado</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Return, base game</source>
        <translation>Retorno, juego base</translation>
    </message>
    <message>
        <source>Return, free spins</source>
        <translation>Retorno, tiradas gratis</translation>
    </message>
    <message>
        <source>Return, jackpot race</source>
        <translation>Retorno, jackpots</translation>
    </message>
    <message>
        <source>Return in all</source>
        <translation>Retorno total</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Tiradas con premio</translation>
    </message>
    <message>
        <source>Free spins won</source>
        <translation>Tiradas gratis ganadas</translation>
    </message>
    <message>
        <source>payout level %1</source>
        <translation>nivel de pago %1</translation>
    </message>
    <message>
        <source>%1 (payout level %2)</source>
        <translation>%1 (nivel %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> con %1</translation>
    </message>
    <message>
        <source>Exact: the machine&apos;s average for the lines you played%1, the race&apos;s pools at their long-run size. Over that many spins, 99 players in 100 measure within the range; over short play most measure below the average, a few far above it.</source>
        <translation>Exacto: la media de la máquina para sus líneas%1, con los botes de la carrera a largo plazo. En tantas tiradas, 99 de cada 100 jugadores quedan dentro del rango; en partidas cortas casi todos quedan por debajo y unos pocos muy por encima.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>This sitting: %1 played, won %2</source>
        <translation>Esta sesión: %1 de juego, %2 ganados</translation>
    </message>
    <message>
        <source>This sitting: %1 played, lost %2</source>
        <translation>Esta sesión: %1 de juego, %2 perdidos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>99 in 100 players</source>
        <translation>99 de cada 100 jugadores</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Your play: %1 paid spins</source>
        <translation>Su juego: %1 tiradas pagadas</translation>
    </message>
    <message>
        <source>%1, measured: %2</source>
        <translation>%1, medido: %2</translation>
    </message>
    <message>
        <source>%1, exact: %2</source>
        <translation>%1, exacto: %2</translation>
    </message>
    <message>
        <source>%1, 99 in 100 players between: %2</source>
        <translation>%1, 99 de cada 100 jugadores entre: %2</translation>
    </message>
</context>
</TS>
