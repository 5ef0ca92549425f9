"""A blind player's game with Orca: keys by xdotool to the focused window,
and what Orca says read from its debug log. Every step waits for the words a
player must hear; the game's outcomes come in a fixed order (a loss, a win
gambled on red against hearts, the race, a free-spin series)."""
import gettext
import os
import re
import subprocess
import sys
import time

LOG, GAME = sys.argv[1], int(sys.argv[2])
# The desktop's language (LANGUAGE), which the game and Orca both speak.
LANG = os.environ.get('LANGUAGE', 'en').split(':')[0].split('_')[0] or 'en'
# Orca names a control's role in the desktop's language, from AT-SPI's words.
ROLE = gettext.translation('at-spi2-core', '/usr/share/locale', languages=[LANG], fallback=True).gettext
# What the game says at each step, as patterns, in each language it is heard in.
WORDS = {
    'en': {
        'insert': 'Insert credit', 'inserted': r'Credit inserted\. Credit 5000, \$ 50',
        'lines': 'Play 25 lines', 'loss': r'No Win\. Credit 4975, \$ 49\.75',
        'bet': 'Bet 2 coins per line', 'bet set': r'25 lines, total bet',
        'win': r'Win \d+, \$ [\d.]+\. Credit \d+',
        'gamble': 'Gamble', 'gamble opens': r'Gamble \$ [\d.]+\. Red or black',
        'red': 'Bet on red', 'card': r'Card drawn: hearts\. Won\. At risk \$ [\d.]+',
        'take': 'Take win', 'race': r'Jackpot race',
        'prize': r'Horse \d+ wins, [A-Z0-9 to]+: \$ [\d.]+\. Credit \d+',
        'free won': r'\d+ free spins won', 'free spin 2': r'Free spin 2 of \d+',
        'series over': r'Free spins over\. Series total \d+',
        'series taken': r'Series taken\. Series total \d+, \$ [\d.]+\. Credit \d+',
        'credit line': r'Credit \d+ ', 'sound on': r'Sound on\.', 'sound off': r'Sound off\.',
        'menu': 'Menu', 'first entry': r'^Last games',
        'entries': [('Statistics', 'Statistics'), ('Last games', 'Last Games'), ('About', 'Tavvy Slots'),
                    ('Pay table', 'Exit pays'), ('Paylines', 'Return to game')],
        'pays': r'Pay table, coins per coin bet on a line\. K: 3 pay 15',
        'line 1': r'Line 1: middle, middle, middle, middle, middle\.', 'line 2': r'Line 2: top, top',
        'round': r'Game \d+ of \d+, .*Credit \$ [\d.]+ before',
        'limits': 'Autoplay limits', 'limits open': r'Stop after', 'ten spins': r'10 spins\.?$',
        'auto on': 'Autoplay on', 'first notice': r'^PLEASE READ When you use', 'auto off': r'Autoplay off',
        'limit met': 'Autoplay stopped after 10 spins, the limit you set',
        'notice end': 'This message will not appear again',
    },
    # Money as a German desktop writes it: a decimal comma.
    'de': {
        'insert': 'Geld einwerfen', 'inserted': r'Geld eingeworfen\. Guthaben 5000, \$ 50',
        'lines': '25 Linien spielen', 'loss': r'Kein Gewinn\. Guthaben 4975, \$ 49,75',
        'bet': '2 Münzen pro Linie setzen', 'bet set': r'25 Linien, Gesamteinsatz',
        'win': r'Gewinn \d+, \$ [\d,]+\. Guthaben \d+',
        'gamble': 'Risiko', 'gamble opens': r'Risiko \$ [\d,]+\. Rot oder Schwarz',
        'red': 'Auf Rot setzen', 'card': r'Gezogene Karte: Herz\. Gewonnen\. Riskiert: \$ [\d,]+',
        'take': 'Kassieren', 'race': r'Jackpot-Rennen',
        'prize': r'Pferd \d+ gewinnt, [A-Z0-9 zu]+: \$ [\d,]+\. Guthaben \d+',
        'free won': r'\d+ Freispiele gewonnen', 'free spin 2': r'Freispiel 2 von \d+',
        'series over': r'Freispiele vorbei\. Serie gesamt \d+',
        'series taken': r'Serie kassiert\. Serie gesamt \d+, \$ [\d,]+\. Guthaben \d+',
        'credit line': r'Guthaben \d+ ', 'sound on': r'Ton an\.', 'sound off': r'Ton aus\.',
        'menu': 'Menü', 'first entry': r'^Letzte Spiele',
        'entries': [('Statistik', 'Statistik'), ('Letzte Spiele', 'Letzte Spiele'), ('Info', 'Tavvy Slots'),
                    ('Gewinnplan', 'Zurück'), ('Gewinnlinien', 'Zurück zum Spiel')],
        'pays': r'Gewinnplan, Münzen pro gesetzter Münze auf einer Linie\. K: 3 zahlen 15',
        'line 1': r'Linie 1: Mitte, Mitte, Mitte, Mitte, Mitte\.', 'line 2': r'Linie 2: oben, oben',
        'round': r'Spiel \d+ von \d+, .*Guthaben vorher \$ [\d,]+, nachher',
        'limits': 'Auto-Limits', 'limits open': r'Stopp nach', 'ten spins': r'10 Drehungen\.?$',
        'auto on': 'Autoplay an', 'first notice': r'^BITTE LESEN Solange Autoplay läuft', 'auto off': r'Autoplay aus',
        'limit met': 'Autoplay gestoppt nach 10 Drehungen, wie von Ihnen eingestellt',
        'notice end': 'Diese Meldung erscheint nicht noch einmal',
    },
}
W = WORDS[LANG]
# The free-spin series takes minutes at the game's own pace: the CTest sets
# this; a run by hand may leave it out to try a change faster.
FULL = bool(os.environ.get('TAVVY_ORCA_FULL'))
failures = []
said = []    # everything Orca said so far
mark = 0     # where the current step's words begin
offset = 0


def read():
    global offset
    try:
        with open(LOG, errors='replace') as f:
            f.seek(offset)
            text = f.read()
            offset = f.tell()
    except FileNotFoundError:
        return
    # An utterance may span lines: a label's own line breaks.
    said.extend(re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{", text, re.S))


def heard(pattern, seconds=15):
    """Waits until Orca says a line matching pattern since the step began."""
    end = time.time() + seconds
    while True:
        read()
        for line in said[mark:]:
            if re.search(pattern, line):
                return line
        if time.time() > end:
            return None
        time.sleep(0.1)


def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what, flush=True)
    if not ok:
        failures.append(what)


def step(keys, pattern, what, seconds=15):
    """Presses keys, then expects pattern to be said."""
    global mark
    read()
    mark = len(said)
    for k in keys.split():
        subprocess.run(['xdotool', 'key', '--clearmodifiers', k], check=True, timeout=10)
        time.sleep(0.15)
    line = heard(pattern, seconds)
    check(line is not None, f'{what}: {line!r}' if line else f'{what}: never heard /{pattern}/ in {said[mark:]}')
    return line


FOCUS = re.compile(r'^(.*) (%s)' % '|'.join(map(ROLE, ['push button', 'combo box', 'check box', 'radio button'])))
NOTIFIED = '^' + ROLE('notification') + ' '


def tab_to(name, what):
    """Tab until Orca says the control's name, as a player listens for it:
    the last control it named must be the one."""
    global mark
    for _ in range(40):
        read()
        mark = len(said)
        subprocess.run(['xdotool', 'key', 'Tab'], check=True, timeout=10)
        # The control the Tab reached, then a moment for any later one.
        if heard(FOCUS.pattern, 3):
            time.sleep(0.2)
            read()
            named = [m.group(1) for m in map(FOCUS.match, said[mark:]) if m]
            if named and named[-1].startswith(name):
                return True
    check(False, f'{what}: Tab never reached {name!r}')
    return False


window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(GAME)],
                        capture_output=True, text=True, timeout=30).stdout.split()[0]
if heard('.', 30) is None:
    sys.exit('Orca never spoke: ' + open(LOG, errors='replace').read()[-2000:] if os.path.exists(LOG) else 'no log')
time.sleep(1)
subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
time.sleep(1)

tab_to(W['insert'], 'the first Tab')
step('Return', W['inserted'], 'credit inserted')
tab_to(W['lines'], 'lines')
step('Return', W['loss'], 'a losing spin, with the credit')
tab_to(W['bet'], 'bet')
step('Return', W['bet set'], 'bet set')
step('space', W['win'], 'a winning spin')
tab_to(W['gamble'], 'gamble')
step('Return', W['gamble opens'], 'the gamble opens with the amount at risk')
tab_to(W['red'], 'red')
step('Return', W['card'], 'the card and its outcome')
tab_to(W['take'], 'take win')
step('Return', W['win'], 'the gamble collected')
check(any(line.startswith(W['lines']) for line in said[mark:]), 'the focus on the PLAY button last used')
step('space', W['race'], 'the race starts')
step('', W['prize'], "the race's prize", 40)
if FULL:
    # The series takes a minute and more at the game's own pace.
    step('space', W['free won'], 'free spins awarded', 20)
    step('', W['free spin 2'], 'each free spin', 20)
    step('', W['series over'], 'the series total', 120)
    tab_to(W['take'], 'take the series')
    step('Return', W['series taken'], 'the series collected')

# Flat review, the desktop layout's keypad: line by line up, then down,
# until the credit's line, which reads its number.
mark = len(said)
credit = None
for key in ['KP_Home'] * 8 + ['KP_Page_Up'] * 8:
    subprocess.run(['xdotool', 'key', key], check=True, timeout=10)
    credit = heard(W['credit line'], 1)
    if credit:
        break
check(credit is not None, f"the credit's number in flat review: {credit!r}")
step('KP_Subtract', '.', 'flat review left', 3)

step('m', W['sound on'], 'M: sound on')
step('m', W['sound off'], 'M: sound off')

# Every entry of the side menu, opened and left by Escape.
statistics, last_games, about, pay_table, paylines = W['entries']
for entry, title in W['entries']:
    tab_to(W['menu'], 'menu')
    step('Return', W['first entry'], 'the side menu opens on its first entry')
    for _ in range(6):
        if said and said[-1].startswith(entry):
            break
        step('Down', '.', 'the menu walked', 3)
    step('Return', re.escape(title), f'{entry} opens')
    if entry == pay_table[0]:
        check(heard(NOTIFIED + W['pays'], 5) is not None, 'the pays said')
    if entry == paylines[0]:
        step('Down', NOTIFIED + W['line 1'], 'a line shown by arrow, said', 5)
        step('Down', NOTIFIED + W['line 2'], 'the next line', 5)
    if entry == last_games[0]:
        step('Left', NOTIFIED + W['round'], 'LAST GAMES says each round browsed', 5)
    step('Escape' if entry in (statistics[0], last_games[0], about[0]) else 'Return', '.', f'{entry} left', 5)

# A limit: autoplay stops after 10 spins, whatever they draw.
tab_to(W['menu'], 'menu')
step('Return', W['first entry'], 'the side menu')
for _ in range(6):
    if said and said[-1].startswith(W['limits']):
        break
    step('Down', '.', 'the menu walked', 3)
step('Return', W['limits open'], 'the limits open')
step('Down', NOTIFIED + W['ten spins'], 'the spin limit chosen, said', 5)
step('Return', '.', 'the limits saved', 5)
tab_to(W['auto on'], 'AUTO ON')
step('Return', W['first notice'], 'the first autoplay notice', 10)
step('Return', W['auto off'], 'AUTO OFF holds the focus', 10)
step('', re.escape(W['limit met']), 'the limit notice', 60)
step('Escape', '.', 'the notice closed', 5)
for notice in (W['limit met'], W['notice end']):
    count = sum(notice in line for line in said)
    check(count == 1, f'{notice!r} said once ({count} times)')
dots = [line for line in said if '...' in line]
check(not dots, f'no row of dots read aloud: {dots}')

subprocess.run(['xdotool', 'key', 'ctrl+q'], check=True)
for _ in range(100):
    try:
        os.kill(GAME, 0)
    except ProcessLookupError:
        break
    time.sleep(0.1)
print('\n'.join(said[-5:]))
sys.exit(1 if failures else 0)
