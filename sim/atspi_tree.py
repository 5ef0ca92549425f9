"""The game as a screen reader finds it on the accessibility bus: shared by
the tests and the benchmark that read it."""
import sys
import time

import pyatspi


def application(tries=400):
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == 'tavvyslots':
                return app
        time.sleep(0.05)
    sys.exit('the game never showed on the accessibility bus')


def objects(root):
    yield root
    for child in root:
        if child is not None:
            yield from objects(child)
