"""A screen reader's wait on the game: reads a button's name over AT-SPI again
and again, first with the game at rest, then while it autoplays, and prints
the latency of the reads (p50, p99, max). Run by tavvy-bench --atspi on a bus
and an X server of its own; prints figures, decides nothing."""
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), '..', '..', 'sim'))
from atspi_tree import application, objects  # noqa: E402

REST_SECONDS = float(sys.argv[1]) if len(sys.argv) > 1 else 10
PLAY_SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 30
READ_EVERY = 0.01  # a reader that keeps asking, not one that floods the bus



def find(root, name):
    for o in objects(root):
        if o.name == name and o.getRoleName() == 'push button':
            return o
    return None


def showing(o):
    o.clearCache()
    return o.getState().contains(pyatspi.STATE_SHOWING)


def read_ms(button):
    # Uncached, so that every read is a call the game itself answers.
    button.clearCache()
    start = time.perf_counter()
    _ = button.name
    return (time.perf_counter() - start) * 1e3


def figures(what, samples):
    if not samples:
        print(f'  {what}: no reads')
        return
    s = sorted(samples)
    pick = lambda q: s[min(len(s) - 1, int(q * len(s)))]
    print(f'  {what}: {len(s)} reads, p50 {pick(0.5):.2f} ms, p99 {pick(0.99):.2f} ms, max {s[-1]:.2f} ms')


def autoplay(game, on_button):
    """Keeps autoplay on: the real-money popup and an empty balance stop it.
    AUTO ON hides while autoplay runs (AUTO OFF stands in its place)."""
    windows = [w for w in game]
    for w in windows[1:]:
        back = find(w, 'Return to the free game')
        if back is not None:
            back.queryAction().doAction(0)
            return False
    if not showing(on_button):
        return True
    find(game, 'Insert credit').queryAction().doAction(0)
    on_button.queryAction().doAction(0)
    return False


def main():
    game = application()
    time.sleep(2)  # start-up's own work done
    target = find(game, 'Menu')
    on_button = find(game, 'Autoplay on')
    if target is None or on_button is None:
        sys.exit('the game shows no Menu or autoplay buttons')
    rest = []
    end = time.monotonic() + REST_SECONDS
    while time.monotonic() < end:
        rest.append(read_ms(target))
        time.sleep(READ_EVERY)
    find(game, 'Insert credit').queryAction().doAction(0)
    time.sleep(1.5)
    playing, stopped = [], []
    end = time.monotonic() + PLAY_SECONDS
    check = 0
    on = False
    while time.monotonic() < end:
        if time.monotonic() >= check:
            on = autoplay(game, on_button)
            check = time.monotonic() + 0.5
        (playing if on else stopped).append(read_ms(target))
        time.sleep(READ_EVERY)
    figures(f'at rest, {REST_SECONDS:.0f} s', rest)
    figures(f'autoplaying, {PLAY_SECONDS:.0f} s', playing)
    if stopped:
        figures('between autoplay runs (popup, credit)', stopped)


main()
