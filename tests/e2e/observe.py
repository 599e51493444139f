"""Waits until the guide's window shows something, read through AT-SPI as a
screen reader reads it; exits 1 with what it saw when it never does.

  observe.py page REGEX       the text pane's text matches REGEX
  observe.py no-page REGEX    the text pane's text does not match REGEX
  observe.py focus NAME       the control with the keyboard focus is NAME: a
                              list by its description ("Characters",
                              "Attacks"), since its name is its chosen item
  observe.py shows TEXT       one of the guide's windows shows TEXT, such as
                              a message box its message
"""
import re
import sys
import time

import pyatspi

PATIENCE_S = 10  # a loaded machine can be slow to pass an event on


def guide():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "guide":
            return app
    return None


def walk(node, depth=0):
    yield node
    if depth < 12:
        for child in node:
            if child is not None:
                yield from walk(child, depth + 1)


def page_text(app):
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_TEXT and node.name == "Page":
            text = node.queryText()
            return text.getText(0, text.characterCount)
    return None


def focused(app):
    for node in walk(app):
        role = node.getRole()
        if role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT) \
                and node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.description if role == pyatspi.ROLE_COMBO_BOX else node.name
    return None


def names(app):
    return sorted({node.name for node in walk(app) if node.name})


CHECKS = {
    "page": (page_text, lambda seen, want: seen is not None and re.search(want, seen)),
    "no-page": (page_text, lambda seen, want: seen is not None and not re.search(want, seen)),
    "focus": (focused, lambda seen, want: seen == want),
    "shows": (names, lambda seen, want: seen is not None and want in seen),
}


def main(kind, wanted):
    read, holds = CHECKS[kind]
    seen = None
    deadline = time.monotonic() + PATIENCE_S
    while time.monotonic() < deadline:
        app = guide()
        if app is not None:
            try:
                seen = read(app)
            except Exception:  # the tree changes while it is read: read again
                seen = None
            if holds(seen, wanted):
                return 0
        time.sleep(0.1)
    print("FAIL: %s %r, but saw %r" % (kind, wanted, seen))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
