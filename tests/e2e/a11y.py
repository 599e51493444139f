"""Uses the running guide through AT-SPI, as a screen reader would, and
checks what it hears: the lists named by their chosen item and described by
their tooltips; a step in the closed roster list announced with its new item;
a list that says it is expanded while open; a picture description that
follows the page; a move page's input in words; the caption strip's and the
Close strip's Press actions; a credits strip that does not chatter.

Keys are typed with xdotool into the guide's window. Prints every event it
hears, so a failing run shows what the bus carried."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from observe import walk

MAIN_TITLE = "^Brawlmere 2  Character Guide$"
CREDITS = "Made by: Ostrevan        Thanks to: Palidor and Kemvaris"
CAPTION = "Brawlmere Character Guide v1.9"

problems = []
heard = []  # (event type, source role, source name, payload)


def check(ok, what):
    if not ok:
        problems.append(what)
    return ok


def on_event(event):
    try:
        role = event.source.getRoleName()
        name = event.source.name
    except Exception:  # the source may be gone already
        role, name = "?", "?"
    heard.append((event.type, role, name, event.any_data))


def listen(seconds):
    """Serves the bus for that long, collecting events."""
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def listen_until(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        listen(0.1)
    return predicate()


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "guide":
                return app
        time.sleep(0.1)
    return None


def find(app, role, name=None, description=None):
    for node in walk(app):
        try:
            if node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            return node
        except Exception:
            continue
    return None


def window_id(pattern):
    for _ in range(100):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[0]
        time.sleep(0.05)
    return None


def visible(pattern):
    return bool(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True).stdout.split())


def key(win, name):
    subprocess.run(["xdotool", "windowfocus", "--sync", win], capture_output=True)
    subprocess.run(["xdotool", "key", name], check=True)
    listen(0.4)


def name_changes(role, name):
    """Name changes of a node of that role that, when they arrived, named
    it so. Qt sends the changed node itself with the event, and the bus
    drops the name it had kept, so the name read on arrival is the new one,
    as a screen reader reads it."""
    return [h for h in heard
            if h[0] == "object:property-change:accessible-name" and h[1] == role and h[2] == name]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, n in enumerate(names):
        if n.lower() == "press":
            action.doAction(i)
            return True
    problems.append("%r offers no Press action, only %r" % (node.name, names))
    return False


def main():
    app = find_app()
    if app is None:
        print("FAIL: the guide is not on the accessibility bus")
        return 1
    pyatspi.Registry.registerEventListener(on_event, "object:property-change", "object:state-changed",
                                           "object:selection-changed", "object:active-descendant-changed",
                                           "focus:")
    win = window_id(MAIN_TITLE)
    if not check(win is not None, "no main window"):
        return report()

    # At start: both lists named "About", described by their tooltips.
    roster = find(app, pyatspi.ROLE_COMBO_BOX, description="Characters")
    topics = find(app, pyatspi.ROLE_COMBO_BOX, description="Attacks")
    picture = find(app, pyatspi.ROLE_IMAGE, name="Picture")
    pane = find(app, pyatspi.ROLE_TEXT, name="Page")
    caption = find(app, pyatspi.ROLE_PUSH_BUTTON, name=CAPTION)
    credits = find(app, pyatspi.ROLE_LABEL, name=CREDITS)
    for node, what in ((roster, "the roster list described \"Characters\""),
                       (topics, "the topic list described \"Attacks\""),
                       (picture, "the picture named \"Picture\""), (pane, "the text pane \"Page\""),
                       (caption, "the caption strip as a button"),
                       (credits, "the credits strip named by its whole line")):
        check(node is not None, "no " + what)
    if problems:
        return report()
    check(roster.name == "About", "the roster list is named %r, not \"About\"" % roster.name)
    check(topics.name == "About", "the topic list is named %r, not \"About\"" % topics.name)
    text = pane.queryText()
    check("Brawlmere 2" in text.getText(0, text.characterCount), "the About page is not readable")
    start_picture = picture.description
    check(start_picture.startswith("About: "), "the picture is described %r" % start_picture)

    # The credits strip keeps quiet while it turns.
    listen(2.0)
    chatter = [h for h in heard if h[1] == "label" and h[0].startswith("object:property-change")]
    check(len(chatter) <= 1, "the credits strip raised %d changes in 2 s" % len(chatter))
    check(credits.name == CREDITS, "the credits strip's name turned: %r" % credits.name)

    # A step in the closed roster list is announced with its new item.
    del heard[:]
    key(win, "Down")
    check(listen_until(lambda: name_changes("combo box", "Game Modes"), 2.0),
          "no name change carrying \"Game Modes\" after Down in the roster list")
    print("roster step heard:", [h[:3] for h in heard])
    check(roster.name == "Game Modes", "the roster list is named %r after Down" % roster.name)
    check(picture.description != start_picture and picture.description.startswith("Game Modes: "),
          "the picture description did not follow the page: %r" % picture.description)

    key(win, "Down")  # Aldrek
    check(listen_until(lambda: picture.description == "Aldrek, a hooded hero in green", 2.0),
          "Aldrek's portrait is described %r" % picture.description)

    # A topic step, on a move page: its input in words.
    key(win, "Tab")
    del heard[:]
    key(win, "Down")
    check(listen_until(lambda: name_changes("combo box", "Quick Jab"), 2.0),
          "no name change carrying \"Quick Jab\" after Down in the topic list")
    print("topic step heard:", [h[:3] for h in heard])
    check("forward" in pane.description, "the move page's description %r lacks \"forward\"" % pane.description)
    check(picture.description.startswith("Quick Jab: Aldrek"),
          "the move picture is described %r" % picture.description)
    text = pane.queryText()
    check("Input method: D + > + A" in text.getText(0, text.characterCount), "the visible input changed")

    # The opened list says it is expanded; closed again, it is not.
    expanded = lambda: topics.getState().contains(pyatspi.STATE_EXPANDED)
    check(not expanded(), "the closed topic list says it is expanded")
    key(win, "alt+Down")
    check(listen_until(expanded, 2.0), "the opened topic list does not say it is expanded")
    # A step in the opened list moves the focus item (and chooses it).
    del heard[:]
    key(win, "Down")
    focus_moved = lambda: any(h[0] in ("focus:", "object:state-changed:focused") and h[2] == "Gaze Beam"
                              for h in heard)
    check(listen_until(focus_moved, 2.0), "the focus item did not move to \"Gaze Beam\" in the opened list")
    print("opened-list step heard:", [h[:3] for h in heard])
    key(win, "Return")  # closes it on the chosen item: no new choice
    check(listen_until(lambda: not expanded(), 2.0), "the closed topic list still says it is expanded")
    check(topics.name == "Gaze Beam", "the topic list is named %r after the step" % topics.name)

    # The caption strip's Press opens the Info window, the Close strip's hides it.
    if press(caption):
        check(window_id("^Info$") is not None, "the caption strip's Press did not open the Info window")
        close = find(app, pyatspi.ROLE_PUSH_BUTTON, name="Close")
        if check(close is not None, "no Close strip as a button") and press(close):
            check(listen_until(lambda: not visible("^Info$"), 2.0),
                  "the Close strip's Press did not hide the Info window")
    return report()


def report():
    for p in problems:
        print("FAIL:", p)
    return 1 if problems else 0


sys.exit(main())
