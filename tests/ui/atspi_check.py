"""A blind player's first game: reads the credit under its caption, inserts
credit and plays 25 lines through the readers' press action, hears the result,
and finds a name on every button; then looks the spin up in LAST GAMES, and
finds a name on every control of every other window the game opens."""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), '..', '..', 'sim'))
from atspi_tree import application, objects  # noqa: E402


def find(root, name, role='push button', prefix=False):
    for o in objects(root):
        if (o.name.startswith(name) if prefix else o.name == name) and o.getRoleName() == role:
            return o
    sys.exit(f'no {role} named {name!r}')


failures = []
CONTROLS = ('push button', 'combo box', 'check box', 'radio button', 'toggle button', 'text')


def check(ok, what):
    print(('ok   ' if ok else 'FAIL ') + what)
    if not ok:
        failures.append(what)


game = application()
credit = find(game, 'Credit ', 'label', prefix=True)
# Flat review reads names, not descriptions: the value is in the name.
check(credit.name == 'Credit 0' and credit.description == '0', f'credit read with its caption: {credit.name!r}')
unnamed = [o.description for o in objects(game) if o.getRoleName() == 'push button' and not o.name]
check(not unnamed, f'every button named (unnamed: {unnamed})')

# At rest nothing may notify more than once a second: a reader would hear a flood.
events = {}


def count(e):
    if e.source is not None:
        key = f'{e.source.getRoleName()} {e.source.name!r} {e.type}'
        events[key] = events.get(key, 0) + 1


pyatspi.Registry.registerEventListener(count, 'object', 'window')
GLib.timeout_add(3000, pyatspi.Registry.stop)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(count, 'object', 'window')
busy = {k: n for k, n in events.items() if n > 3}
check(not busy, f'at rest, no object notifies more than once a second: {busy}')

# Results are said by a notification that shows anew for each message.
heard = []
pyatspi.Registry.registerEventListener(
    lambda e: heard.append(e.source.name) if e.source is not None and e.source.getRoleName() == 'notification' else None,
    'object:property-change:accessible-name')
# Listening keeps the client's cached descriptions, the meters' values, fresh.
pyatspi.Registry.registerEventListener(lambda e: None, 'object:property-change:accessible-description')
steps = [lambda: find(game, 'Insert credit').queryAction().doAction(0),
         lambda: check(credit.name == 'Credit 5000', f'credit after insert: {credit.name!r}'),
         lambda: find(game, 'Play 25 lines').queryAction().doAction(0)]


def step():
    if steps:
        steps.pop(0)()
        return True
    if any('Credit 4975' in h or 'Win' in h for h in heard):
        pyatspi.Registry.stop()
        return False
    return True


# Inserting credit takes a moment: its sound and the meter.
GLib.timeout_add(1500, step)
GLib.timeout_add(20000, pyatspi.Registry.stop)
pyatspi.Registry.start()
check(any('Credit inserted' in h for h in heard), f'the credit inserted announced: {heard}')
check(any('Credit 4975' in h or 'Win' in h for h in heard), f'the spin announced: {heard}')
# A value only in a description is never read in review: every named object
# outside the controls (whose descriptions are their tooltips) has its
# description in its name.
def only_described(root):
    return [f'{o.getRoleName()} {o.name!r}: {o.description!r}' for o in objects(root)
            if o.name and o.description and o.getRoleName() not in CONTROLS + ('application',)
            and o.description not in o.name]


check(not only_described(game), f'every value in a name: (only described: {only_described(game)})')
reels = [find(game, f'Reel {r}: ', 'filler', prefix=True).name for r in range(1, 6)]
check(all(len(r.split(', ')) == 3 for r in reels), f'each reel tells its three symbols: {reels}')


def wait_for(found, seconds=10):
    for _ in range(int(seconds / 0.1)):
        if found():
            return True
        time.sleep(0.1)
    return False


# LAST GAMES, opened from the side menu by the press action: its buttons
# named, the spin's reels told, and the way back closes it.
find(game, 'Menu').queryAction().doAction(0)
wait_for(lambda: any(o.name == 'Last games' for o in objects(game)))
find(game, 'Last games').queryAction().doAction(0)
if not wait_for(lambda: any(o.name == 'Last Games' for o in game)):
    sys.exit('FAIL LAST GAMES never opened')
recall = next(o for o in game if o.name == 'Last Games')
buttons = [o.name for o in objects(recall) if o.getRoleName() == 'push button']
check(all(buttons) and 'Return to Game' in buttons, f'its buttons named: {buttons}')
told = find(recall, 'Reels: ', 'filler', prefix=True).name
check(told.startswith('Reels: reel 1: ') and told.count('reel ') == 5, f"the spin's reels told: {told!r}")
# The round on view is said as the player moves to it, by a notification.
said_round = [o.name for o in objects(recall) if o.getRoleName() == 'notification']
check(any(n.startswith('Game ') and 'reel 1: ' in n for n in said_round), f'the round said: {said_round}')
check(any('Credit $ 50 before' in o.name for o in objects(recall) if o.getRoleName() == 'label'),
      'the credit on the meter told')
find(recall, 'Return to Game').queryAction().doAction(0)
check(wait_for(lambda: not any(o.name == 'Last Games' for o in game)), 'Return to Game closes it')

# Every other window: opened by the press action, each control in it named,
# and left by its own way back.
WINDOWS = [  # (entry, where it is, the way back)
    ('Statistics', 'menu', 'Return to Game'),
    ('Autoplay limits', 'menu', 'Cancel'),
    ('About', 'menu', 'Return to Game'),
    ('Options', 'game', 'OK, Save and EXIT'),
]
for entry, where, way_back in WINDOWS:
    before_names = [o.name for o in game]
    if where == 'menu':
        find(game, 'Menu').queryAction().doAction(0)
        wait_for(lambda: any(o.name == entry for o in objects(game)))
    find(game, entry).queryAction().doAction(0)
    if not wait_for(lambda: len([o for o in game]) > len(before_names)):
        check(False, f'{entry} opens a window')
        continue
    window = [o for o in game][-1]
    unnamed = [f'{o.getRoleName()} ({o.description!r})' for o in objects(window)
               if o.getRoleName() in CONTROLS and not o.name and o.getRoleName() != 'text']
    check(not unnamed, f'{entry}: every control named (unnamed: {unnamed})')
    # Readers read names and text, not descriptions: each value is in a name.
    check(not only_described(window), f'{entry}: every value in a name (only described: {only_described(window)})')
    if entry == 'Statistics':
        figures = [o.name for o in objects(window) if o.getRoleName() == 'label' and ', measured' in o.name]
        check(figures and all(n.split(': ', 1)[-1].strip() for n in figures if ': ' in n)
              and all(': ' in n for n in figures), f'Statistics: each figure read with its value: {figures}')
        chart = [o.name for o in objects(window) if o.name.startswith('Balance over your play')]
        check(chart and 'rounds' in chart[0], f'Statistics: the chart read with its figures: {chart}')
    if entry == 'Autoplay limits':
        boxes = [o for o in objects(window) if o.getRoleName() == 'combo box']
        labelled = [o.name for o in boxes if any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in o.getRelationSet())]
        check(len(boxes) == 4 and len(labelled) == 4, f'Autoplay limits: each choice labelled: {labelled}')
    if entry == 'Options':
        fields = [o.name for o in objects(window) if o.getRoleName() == 'text']
        check('Input Players Name' in fields, f"Options: the name field's label: {fields}")
        groups = [o.name for o in objects(window) if o.getRoleName() == 'panel' and o.name]
        check(len(groups) > 1, f"Options: the groups' captions: {groups}")
    count = len(before_names)
    find(window, way_back).queryAction().doAction(0)
    check(wait_for(lambda: len([o for o in game]) == count), f'{entry}: {way_back} closes it')
sys.exit(1 if failures else 0)
