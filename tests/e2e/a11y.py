"""Reads the guide's window through AT-SPI, as a screen reader would, and
checks that every control is reachable: the two lists by name, the text
pane with its text, the strips with their captions."""
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "guide":
                return app
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    app = find_app()
    if app is None:
        print("FAIL: the guide is not on the accessibility bus")
        return 1
    nodes = list(walk(app))
    names = {n.name for n in nodes}
    problems = []
    for wanted in ("Brawlmere 2  Character Guide", "Characters", "Attacks",
                   "Brawlmere Character Guide v1.9"):
        if wanted not in names:
            problems.append("no accessible named %r" % wanted)
    texts = []
    for n in nodes:
        try:
            t = n.queryText()
            texts.append(t.getText(0, t.characterCount))
        except NotImplementedError:
            pass
    if not any("Brawlmere 2" in t for t in texts):
        problems.append("the text pane's page is not readable")
    if not any(name.startswith(("Made by", "ade by", " ")) or "Thanks to" in name
               for name in names if name):
        problems.append("the marquee strip's caption is not readable")
    for p in problems:
        print("FAIL:", p)
    return 1 if problems else 0


sys.exit(main())
