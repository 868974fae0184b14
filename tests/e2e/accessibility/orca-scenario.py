#!/usr/bin/python3
"""Drives Tokalo through a short scenario while Orca listens; orca-speech runs it.

Each step waits over AT-SPI for the program to have done it, then for Orca's debug log to go
quiet, and prints the lines Orca spoke for it.

Usage: orca-scenario.py <tokalo-binary> <orca-debug-log>
"""

import os
import re
import sys
import time
import types

# The helpers of the AT-SPI test, loaded from its file (its name is no module name).
checks_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check-atspi.py')
a11y = types.ModuleType('check_atspi')
a11y.__file__ = checks_path
with open(checks_path, encoding='utf-8') as checks_source:
    exec(compile(checks_source.read(), checks_path, 'exec'), a11y.__dict__)
Atspi = a11y.Atspi
GLib = a11y.GLib

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'")


class Log:
    def __init__(self, path):
        self.path = path
        self.offset = 0

    def size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def settle(self, timeout=30):
        """Waits until Orca's log has stopped growing for a second, or the deadline."""
        deadline = time.monotonic() + timeout
        last, since = self.size(), time.monotonic()
        while time.monotonic() < deadline:
            a11y.wait_for(lambda: self.size() != last, 0.2)
            if self.size() != last:
                last, since = self.size(), time.monotonic()
            elif time.monotonic() - since >= 1.0:
                return

    def spoken(self):
        with open(self.path, encoding='utf-8', errors='replace') as log:
            log.seek(self.offset)
            text = log.read()
            self.offset = log.tell()
        return SPOKEN.findall(text)


def step(log, title):
    log.settle()
    print(f'== {title}', flush=True)
    for line in log.spoken():
        print(f'   {line}', flush=True)


def press(frame, name):
    """Runs a toolbar button's action; the program answers only once the dialog it opens closes."""
    bar = a11y.find(frame, lambda n: a11y.role_of(n) == 'tool bar')
    button = bar and next((b for b in a11y.children(bar) if a11y.name_of(b) == name), None)
    if not button:
        print(f'no toolbar button {name!r}', flush=True)
        return
    Atspi.set_timeout(3000, 3000)
    try:
        button.do_action(0)
    except GLib.Error:
        pass
    Atspi.set_timeout(60000, 60000)


def main():
    binary, log = os.path.abspath(sys.argv[1]), Log(sys.argv[2])
    Atspi.set_timeout(60000, 60000)
    for event_type in a11y.LISTENED:
        a11y.pyatspi.Registry.registerEventListener(a11y.on_event, event_type)
    GLib.timeout_add(100, lambda: True)
    step(log, 'Orca started')

    program = a11y.Program(binary, 'C.UTF-8')
    try:
        app = a11y.wait_for(program.app)
        found = app and a11y.wait_for(lambda: a11y.main_window(app))
        frame, sheet = found if found else (None, None)
        if not sheet:
            print('Tokalo did not show its sheet', flush=True)
            return 1
        a11y.activate_window('^Tokalo Tokalo$')
        a11y.wait_for(lambda: a11y.has_state(sheet, Atspi.StateType.FOCUSED))
        step(log, 'Tokalo started, main window active')

        def popped():
            counts = a11y.popped_of(a11y.fresh_description(sheet))
            return counts[1] if counts else -1

        before = popped()
        a11y.key('space')
        a11y.wait_for(lambda: popped() == before + 1)
        step(log, 'Space')

        a11y.key('ctrl+n')
        a11y.wait_for(lambda: popped() == 0)
        a11y.wait_for(lambda: a11y.has_state(frame, Atspi.StateType.ACTIVE)
                      and a11y.has_state(sheet, Atspi.StateType.FOCUSED))
        step(log, 'Ctrl+N')

        a11y.key('ctrl+w')
        a11y.wait_for(lambda: popped() > 0)
        step(log, 'Ctrl+W')

        a11y.key('Tab')
        log.settle()
        step(log, 'Tab (towards the toolbar, if it takes the focus)')
        a11y.activate_window('^Tokalo Tokalo$')

        # The dialogs open from the toolbar's buttons through AT-SPI: keys on a menu can be lost
        # while Qt waits for Orca to let each key through.
        press(frame, 'Properties')
        dialog = a11y.wait_for(lambda: a11y.showing_window(app, 'Tokalo Tokalo - Propaties'))
        step(log, 'Properties button pressed')
        if dialog:
            a11y.activate_window('^Tokalo Tokalo - Propaties$')
            a11y.wait_for(lambda: a11y.has_state(dialog, Atspi.StateType.ACTIVE))
            a11y.key('ctrl+Tab')
            view = a11y.find(dialog, lambda n: a11y.name_of(n) == 'View')
            a11y.wait_for(lambda: view is not None and a11y.has_state(view, Atspi.StateType.SHOWING))
            step(log, 'Ctrl+Tab (next page)')
            a11y.key('Escape')
            a11y.wait_for(lambda: not a11y.showing_window(app, 'Tokalo Tokalo - Propaties'))
            step(log, 'Esc (Properties closed)')

        press(frame, 'About')
        about = a11y.wait_for(lambda: a11y.showing_window(app, 'About Tokalo Tokalo'))
        step(log, 'About button pressed')
        if about:
            a11y.activate_window('^About Tokalo Tokalo$')
            a11y.wait_for(lambda: a11y.has_state(about, Atspi.StateType.ACTIVE))
            a11y.key('Tab')
            step(log, 'Tab in About')
            a11y.key('Tab')
            step(log, 'Tab in About')
            a11y.key('Escape')
            a11y.wait_for(lambda: not a11y.showing_window(app, 'About Tokalo Tokalo'))
            step(log, 'Esc (About closed)')
    finally:
        program.stop()
    return 0


if __name__ == '__main__':
    sys.exit(main())
