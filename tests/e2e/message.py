"""Waits up to ten seconds for a window of the guide that shows the given
text (the message box's label), read through AT-SPI as a screen reader would:
usage message.py TEXT."""
import sys
import time

import pyatspi


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def shows(app, text):
    for node in walk(app):
        if node.name == text:
            return True
    return False


def main():
    text = sys.argv[1]
    seen = set()
    deadline = time.time() + 10
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "guide":
                if shows(app, text):
                    return 0
                seen = {n.name for n in walk(app) if n.name}
        time.sleep(0.2)
    print("FAIL: no %r; the guide shows %r" % (text, sorted(seen)))
    return 1


sys.exit(main())
