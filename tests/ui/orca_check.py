"""A blind player's game with Orca: keys by xdotool to the focused window,
and what Orca says read from its debug log. Every step waits for the words a
player must hear; the game's outcomes come in a fixed order (a loss, a win
gambled on red against hearts, the race, a free-spin series)."""
import os
import re
import subprocess
import sys
import time

LOG, GAME = sys.argv[1], int(sys.argv[2])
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


FOCUS = re.compile(r'^(.*) (push button|combo box|check box|radio button)')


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


window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', 'Current Player'],
                        capture_output=True, text=True, timeout=30).stdout.split()[0]
if heard('.', 30) is None:
    sys.exit('Orca never spoke: ' + open(LOG, errors='replace').read()[-2000:] if os.path.exists(LOG) else 'no log')
time.sleep(1)
subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
time.sleep(1)

tab_to('Insert credit', 'the first Tab')
step('Return', r'Credit inserted\. Credit 5000, \$ 50', 'credit inserted')
tab_to('Play 25 lines', 'lines')
step('Return', r'No Win\. Credit 4975, \$ 49\.75', 'a losing spin, with the credit')
tab_to('Bet 2 coins per line', 'bet')
step('Return', r'25 lines, total bet', 'bet set')
win = step('space', r'Win \d+, \$ [\d.]+\. Credit \d+', 'a winning spin')
tab_to('Gamble', 'gamble')
step('Return', r'Gamble \$ [\d.]+\. Red or black', 'the gamble opens with the amount at risk')
tab_to('Bet on red', 'red')
step('Return', r'Card drawn: hearts\. Won\. At risk \$ [\d.]+', 'the card and its outcome')
tab_to('Take win', 'take win')
step('Return', r'Win \d+, \$ [\d.]+\. Credit \d+', 'the gamble collected')
check(any(line.startswith('Play 25 lines') for line in said[mark:]), 'the focus on the PLAY button last used')
step('space', r'Jackpot race', 'the race starts')
step('', r'Horse \d+ wins, [A-Z0-9 to]+: \$ [\d.]+\. Credit \d+', "the race's prize", 40)
if FULL:
    # The series takes a minute and more at the game's own pace.
    step('space', r'\d+ free spins won', 'free spins awarded', 20)
    step('', r'Free spin 2 of \d+', 'each free spin', 20)
    step('', r'Free spins over\. Series total \d+', 'the series total', 120)
    tab_to('Take win', 'take the series')
    step('Return', r'Series taken\. Series total \d+, \$ [\d.]+\. Credit \d+', 'the series collected')

# Flat review, the desktop layout's keypad: line by line up, then down,
# until the credit's line, which reads its number.
mark = len(said)
credit = None
for key in ['KP_Home'] * 8 + ['KP_Page_Up'] * 8:
    subprocess.run(['xdotool', 'key', key], check=True, timeout=10)
    credit = heard(r'Credit \d+ ', 1)
    if credit:
        break
check(credit is not None, f"the credit's number in flat review: {credit!r}")
step('KP_Subtract', '.', 'flat review left', 3)

step('m', r'Sound on\.', 'M: sound on')
step('m', r'Sound off\.', 'M: sound off')

# Every entry of the side menu, opened and left by Escape.
for entry, title in [('Statistics', 'Statistics'), ('Last games', 'Last Games'), ('About', 'Tavvy Slots'),
                     ('Pay table', 'Exit pays'), ('Paylines', 'Return to game')]:
    tab_to('Menu', 'menu')
    step('Return', r'^Last games', 'the side menu opens on its first entry')
    for _ in range(6):
        if said and said[-1].startswith(entry):
            break
        step('Down', '.', 'the menu walked', 3)
    step('Return', re.escape(title), f'{entry} opens')
    if entry == 'Pay table':
        check(heard(r'^notification Pay table, coins per coin bet on a line\. K: 3 pay 15', 5) is not None, 'the pays said')
    if entry == 'Paylines':
        step('Down', r'^notification Line 1: middle, middle, middle, middle, middle\.', 'a line shown by arrow, said', 5)
        step('Down', r'^notification Line 2: top, top', 'the next line', 5)
    if entry == 'Last games':
        step('Left', r'^notification Game \d+ of \d+, .*Credit \$ [\d.]+ before', 'LAST GAMES says each round browsed', 5)
    step('Escape' if entry in ('Statistics', 'Last games', 'About') else 'Return', '.', f'{entry} left', 5)

# A limit: autoplay stops after 10 spins, whatever they draw.
tab_to('Menu', 'menu')
step('Return', r'^Last games', 'the side menu')
for _ in range(6):
    if said and said[-1].startswith('Autoplay limits'):
        break
    step('Down', '.', 'the menu walked', 3)
step('Return', r'Stop after', 'the limits open')
step('Down', r'^notification 10 spins\.?$', 'the spin limit chosen, said', 5)
step('Return', '.', 'the limits saved', 5)
tab_to('Autoplay on', 'AUTO ON')
step('Return', r'^PLEASE READ When you use', 'the first autoplay notice', 10)
step('Return', r'Autoplay off', 'AUTO OFF holds the focus', 10)
step('', r'Autoplay stopped after 10 spins, the limit you set', 'the limit notice', 60)
step('Escape', '.', 'the notice closed', 5)
for notice in ('Autoplay stopped after 10 spins', 'This message will not appear again'):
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
