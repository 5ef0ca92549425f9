<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Tavvy Slots  -  Play Money Edition
</source>
        <translation>Tavvy Slots  -  Édition argent fictif
</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <translation>D&apos;autres machines sur&#xa0;:-</translation>
    </message>
    <message>
        <source> Feedback ? Please email me </source>
        <translation> Un avis&#xa0;? Écrivez-moi </translation>
    </message>
    <message>
        <source>To my web site and more slots to chose from.</source>
        <translation>Vers mon site, avec d&apos;autres machines au choix.</translation>
    </message>
    <message>
        <source>Email Me</source>
        <translation>M&apos;écrire</translation>
    </message>
    <message>
        <source>If you want to make a comment do it here.</source>
        <translation>Pour me laisser un commentaire, c&apos;est ici.</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Space  spin again
M  sound on / off
F11  full screen
Ctrl+Q  quit</source>
        <translation>Espace  relancer
M  son oui / non
F11  plein écran
Ctrl+Q  quitter</translation>
    </message>
</context>
<context>
    <name>AutoLimits</name>
    <message>
        <source>Autoplay Limits</source>
        <translation>Limites du jeu automatique</translation>
    </message>
    <message>
        <source>Autoplay stops by itself when</source>
        <translation>Le jeu automatique s&apos;arrête seul</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 tours</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 heure</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Arrêt quand des tours gratuits sont gagnés</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Arrêt après</translation>
    </message>
    <message>
        <source>Stop when the balance has fallen by</source>
        <translation>Arrêt si le solde a baissé de</translation>
    </message>
    <message>
        <source>Stop after a single win above</source>
        <translation>Arrêt après un gain de plus de</translation>
    </message>
    <message>
        <source>Reality check</source>
        <translation>Rappel de réalité</translation>
    </message>
    <message>
        <source>A notice of how long you have played and your result; autoplay waits until you answer it.</source>
        <translation>Un avis indiquant depuis combien de temps vous jouez et votre résultat&#xa0;; le jeu automatique attend votre réponse.</translation>
    </message>
    <message>
        <source>Show it every</source>
        <translation>L&apos;afficher toutes les</translation>
    </message>
</context>
<context>
    <name>LastGames</name>
    <message>
        <source>the ace of hearts</source>
        <translation>l&apos;as de cœur</translation>
    </message>
    <message>
        <source>the ace of clubs</source>
        <translation>l&apos;as de trèfle</translation>
    </message>
    <message>
        <source>the ace of diamonds</source>
        <translation>l&apos;as de carreau</translation>
    </message>
    <message>
        <source>the ace of spades</source>
        <translation>l&apos;as de pique</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Balance %1 before, %2 after</source>
        <translation>Solde&#xa0;: %1 avant, %2 après</translation>
    </message>
    <message>
        <source>Credit %1 before, %2 after</source>
        <translation>Crédit&#xa0;: %1 avant, %2 après</translation>
    </message>
    <message>
        <source>
Held in the gamble: </source>
        <translation>
En jeu au doublage&#xa0;: </translation>
    </message>
    <message>
        <source>
Held in the free-spin series: </source>
        <translation>
Dans la série de tours gratuits&#xa0;: </translation>
    </message>
    <message>
        <source>%1 before and after</source>
        <translation>%1 avant et après</translation>
    </message>
    <message>
        <source>none</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 before, %2 after</source>
        <translation>%1 avant, %2 après</translation>
    </message>
    <message>
        <source>Reels</source>
        <translation>Rouleaux</translation>
    </message>
    <message>
        <source>reel %1: %2</source>
        <translation>rouleau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; winning lines %1 drawn</source>
        <translation>&#xa0;; lignes gagnantes %1 tracées</translation>
    </message>
    <message>
        <source>Reels: %1</source>
        <translation>Rouleaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Winning lines</source>
        <translation>Lignes gagnantes</translation>
    </message>
    <message>
        <source>Spin: %1 lines x %2 coin, %3 bet</source>
        <translation>Tour&#xa0;: %1 lignes x %2 jeton, %3 misés</translation>
    </message>
    <message>
        <source>Spin: %1 lines x %2 coins, %3 bet</source>
        <translation>Tour&#xa0;: %1 lignes x %2 jetons, %3 misés</translation>
    </message>
    <message>
        <source>Free spin: %1 lines x %2 coin, %3 bet, none taken</source>
        <translation>Tour gratuit&#xa0;: %1 lignes x %2 jeton, %3 misés, rien débité</translation>
    </message>
    <message>
        <source>Free spin: %1 lines x %2 coins, %3 bet, none taken</source>
        <translation>Tour gratuit&#xa0;: %1 lignes x %2 jetons, %3 misés, rien débité</translation>
    </message>
    <message>
        <source>
Won %1</source>
        <translation>
Gagné&#xa0;: %1</translation>
    </message>
    <message>
        <source>
No win</source>
        <translation>
Aucun gain</translation>
    </message>
    <message>
        <source>; winning lines %1</source>
        <translation>&#xa0;; lignes gagnantes %1</translation>
    </message>
    <message>
        <source>; scatter pays %1</source>
        <translation>&#xa0;; le scatter paie %1</translation>
    </message>
    <message>
        <source>
%1 free spins awarded</source>
        <translation>
%1 tours gratuits gagnés</translation>
    </message>
    <message>
        <source>Gamble: %1 at risk on %2; the card was %3: won</source>
        <translation>Doubler&#xa0;: %1 en jeu sur %2&#xa0;; la carte était %3&#xa0;: gagné</translation>
    </message>
    <message>
        <source>Gamble: %1 at risk on %2; the card was %3: lost</source>
        <translation>Doubler&#xa0;: %1 en jeu sur %2&#xa0;; la carte était %3&#xa0;: perdu</translation>
    </message>
    <message>
        <source>Jackpot race: lane %1 (%2) won %3</source>
        <translation>Course au jackpot&#xa0;: le couloir %1 (%2) a gagné %3</translation>
    </message>
    <message>
        <source>Credit inserted: %1</source>
        <translation>Crédit inséré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last Games</source>
        <translation>Derniers jeux</translation>
    </message>
    <message>
        <source>&lt; Older</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Jeu précédent</translation>
    </message>
    <message>
        <source>The game before (Left arrow)</source>
        <translation>Le jeu d&apos;avant (flèche gauche)</translation>
    </message>
    <message>
        <source>Newer &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Jeu suivant</translation>
    </message>
    <message>
        <source>The game after (Right arrow)</source>
        <translation>Le jeu d&apos;après (flèche droite)</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>No games played yet</source>
        <translation>Aucun jeu pour l&apos;instant</translation>
    </message>
    <message>
        <source>Game %1 of %2, %3</source>
        <translation>Jeu %1 sur %2, %3</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Internet Connection Status</source>
        <translation>État de la connexion Internet</translation>
    </message>
    <message>
        <source>You need to connect your computer to the internet.</source>
        <translation>Vous devez connecter votre ordinateur à Internet.</translation>
    </message>
    <message>
        <source>Website %1
 Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web site that encrypts all transmitted  data according to the secure HTTPS protocol.
Security that is provided by an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.
</source>
        <translation>Site web %1
 Patience, cela peut prendre un petit moment&#xa0;! Wembra-Slots vous conduit vers un site web sécurisé qui chiffre toutes les données transmises selon le protocole sécurisé HTTPS.
Un certificat SSL protège les informations sensibles que vous saisissez sur ce site pendant leur trajet du site vers le serveur.
</translation>
    </message>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Erreur à l&apos;ouverture du lien %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Current Player    %1</source>
        <translation>Joueur actuel    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Joueur actuel   %1</translation>
    </message>
    <message>
        <source>Games Played            %1</source>
        <translation>Parties jouées            %1</translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Parties jouées      </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Parties jouées          </translation>
    </message>
    <message>
        <source>Total Wagered           %1</source>
        <translation>Total misé                %1</translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Total misé          </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Total misé              </translation>
    </message>
    <message>
        <source>Total Won                   %1</source>
        <translation>Total gagné                %1</translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Total gagné   </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Total gagné       </translation>
    </message>
    <message>
        <source>Winning/Losing %1</source>
        <translation>Gain/Perte       %1</translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Gain/Perte           </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Gain/Perte            </translation>
    </message>
    <message>
        <source>Returned To Player     % %1</source>
        <translation>Retour au joueur        % %1</translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <translation>Retour au joueur        </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Retour au joueur    </translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <translation>Retour au joueur        % </translation>
    </message>
    <message>
        <source>Total Invested             %1</source>
        <translation>Total investi               %1</translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Total investi        </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Total investi       </translation>
    </message>
    <message>
        <source>Freespins Won            %1</source>
        <translation>Tours gratuits             %1</translation>
    </message>
    <message>
        <source>Freespins Won     </source>
        <translation>Tours gratuits      </translation>
    </message>
    <message>
        <source>Freespins Won     %1</source>
        <translation>Tours gratuits      %1</translation>
    </message>
    <message>
        <source>Grand Jackpots Won     %1</source>
        <translation>Jackpots Grand           %1</translation>
    </message>
    <message>
        <source>Grand Jackpots Won     </source>
        <translation>Jackpots Grand           </translation>
    </message>
    <message>
        <source>Major jackpots Won     %1</source>
        <translation>Jackpots Majeur         %1</translation>
    </message>
    <message>
        <source>Major jackpots Won     </source>
        <translation>Jackpots Majeur         </translation>
    </message>
    <message>
        <source>Minor Jackpots Won     %1</source>
        <translation>Jackpots Mineur          %1</translation>
    </message>
    <message>
        <source>Minor Jackpots Won     </source>
        <translation>Jackpots Mineur          </translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <translation>Vitesse =   %1</translation>
    </message>
    <message>
        <source>Current Player       %1</source>
        <translation>Joueur actuel       %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Joueur actuel  %1</translation>
    </message>
    <message>
        <source>Input Players Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>puis Entrée</translation>
    </message>
    <message>
        <source>    Total won does not include any funds from jackpots.</source>
        <translation>    Le total gagné n&apos;inclut aucun gain de jackpot.</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> MARCHE</translation>
    </message>
    <message>
        <source> OFF</source>
        <translation> ARRÊT</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Paiement %</translation>
    </message>
    <message>
        <source>Realistic</source>
        <translation>Réaliste</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Machine de rêve&#xa0;!!</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                       Slower&gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt;Plus vite                Plus lent&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK, Save and EXIT</source>
        <translation>OK, enregistrer et QUITTER</translation>
    </message>
    <message>
        <source>DELETE, Current Player</source>
        <translation>SUPPRIMER, le joueur actuel</translation>
    </message>
    <message>
        <source> ON </source>
        <translation> MARCHE </translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Rien n&apos;a été saisi</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Voulez-vous vraiment supprimer les données du joueur actuel&#xa0;?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Desktop (%1)</source>
        <translation>Bureau (%1)</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Play for Real Money </source>
        <translation>Jouer en argent réel</translation>
    </message>
    <message>
        <source>This link will take you to a safe online Casino where  an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.</source>
        <translation>Ce lien vous mène à un casino en ligne sûr, où un certificat SSL protège les informations sensibles que vous y saisissez pendant leur trajet du site vers le serveur.</translation>
    </message>
    <message>
        <source>Play for real money</source>
        <translation>Jouer en argent réel</translation>
    </message>
    <message>
        <source>Return to Wembra-Slots Free  game</source>
        <translation>Retour au jeu gratuit de Wembra-Slots</translation>
    </message>
    <message>
        <source>Return to the free game</source>
        <translation>Retour au jeu gratuit</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 in %1</source>
        <translation>1 sur %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun encore</translation>
    </message>
    <message>
        <source>Balance over your play</source>
        <translation>Solde au fil de votre jeu</translation>
    </message>
    <message>
        <source>Balance over your play: %1</source>
        <translation>Solde au fil de votre jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>No rounds played yet</source>
        <translation>Aucune partie jouée pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 rounds: from %2 to %3, lowest %4, highest %5; credit inserted %6, jackpots won %7</source>
        <translation>%1 parties&#xa0;: de %2 à %3, minimum %4, maximum %5&#xa0;; crédit inséré %6, jackpots gagnés %7</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 parties</translation>
    </message>
    <message>
        <source>this sitting</source>
        <translation>cette séance</translation>
    </message>
    <message>
        <source>credit inserted</source>
        <translation>crédit inséré</translation>
    </message>
    <message>
        <source>jackpot won</source>
        <translation>jackpot gagné</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Return, base game</source>
        <translation>Retour, jeu de base</translation>
    </message>
    <message>
        <source>Return, free spins</source>
        <translation>Retour, tours gratuits</translation>
    </message>
    <message>
        <source>Return, jackpot race</source>
        <translation>Retour, jackpots</translation>
    </message>
    <message>
        <source>Return in all</source>
        <translation>Retour total</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Tours gagnants</translation>
    </message>
    <message>
        <source>Free spins won</source>
        <translation>Tours gratuits gagnés</translation>
    </message>
    <message>
        <source>payout level %1</source>
        <translation>niveau de gain %1</translation>
    </message>
    <message>
        <source>%1 (payout level %2)</source>
        <translation>%1 (niveau %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> en mode %1</translation>
    </message>
    <message>
        <source>Exact: the machine&apos;s average for the lines you played%1, the race&apos;s pools at their long-run size. Over that many spins, 99 players in 100 measure within the range; over short play most measure below the average, a few far above it.</source>
        <translation>Exact&#xa0;: la moyenne de la machine pour vos lignes%1, les cagnottes de la course à long terme. Sur autant de tours, 99 joueurs sur 100 restent dans la fourchette&#xa0;; sur un jeu court, la plupart restent en dessous, quelques-uns bien au-dessus.</translation>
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
        <translation>Cette séance&#xa0;: %1 de jeu, %2 gagnés</translation>
    </message>
    <message>
        <source>This sitting: %1 played, lost %2</source>
        <translation>Cette séance&#xa0;: %1 de jeu, %2 perdus</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>99 in 100 players</source>
        <translation>99 joueurs sur 100</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Your play: %1 paid spins</source>
        <translation>Votre jeu&#xa0;: %1 tours payés</translation>
    </message>
    <message>
        <source>%1, measured: %2</source>
        <translation>%1, mesuré&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, exact: %2</source>
        <translation>%1, exact&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, 99 in 100 players between: %2</source>
        <translation>%1, 99 joueurs sur 100 entre&#xa0;: %2</translation>
    </message>
</context>
</TS>
