#!/usr/bin/python3
"""Tokalo as a Linux screen reader sees it, through AT-SPI.

Starts the real program on the display and session bus it is given (run-atspi-test sets them
up), finds it in the registry's desktop, reads the tree, drives keys with xdotool, listens to
the events a screen reader hears and prints every check as ok / not ok.

Usage: check-atspi.py <tokalo-binary>
Environment: LOCPATH (the compiled ja_JP locale, for the Japanese run),
TOKALO_A11Y_DEADLINE (seconds per awaited condition, 60 unless set), TOKALO_A11Y_DUMP=1 (print
the trees read).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
import warnings

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

# name: what a screen reader user relies on.
CHECKS = {
    'a-main-window': 'the main window is a frame named "Tokalo Tokalo"',
    'a-sheet': 'the sheet is a canvas named "Bubble wrap"',
    'a-sheet-description': 'the sheet is described "N bubbles intact, M popped"',
    'a-menu-bar': 'the menu bar holds File, Options and Help with their items',
    'b-space-event': 'Space on the sheet: an event about the sheet arrives',
    'b-space-count': 'Space on the sheet: the popped count goes up by one',
    'b-space-event-text': ('Space on the sheet: the new count is told as text, a notification shown with it '
                           '(the channel Orca 43 speaks)'),
    'c-new-count': 'Ctrl+N: the description counts none popped',
    'c-new-event': 'Ctrl+N: an event about the count arrives',
    'c-wring-events': 'Ctrl+W: events about the count arrive',
    'c-wring-one-event': 'Ctrl+W: exactly one event about the count arrives',
    'd-properties-opens': 'Options > Properties opens the dialog "Tokalo Tokalo - Propaties"',
    'd-tab-list': 'the tab strip is a page tab list',
    'd-page-tabs': 'its page tabs are "Object", "View", "Sound"',
    'd-current-tab-selected': "the current page's tab, and only it, is selected",
    'd-finger-focus': "Alt+F: the focus lands on the Finger group's checked option",
    'd-ctrl-tab-turns': 'Ctrl+Tab shows the next page',
    'd-page-change-event': 'Ctrl+Tab: an event about the page tabs arrives',
    'd-next-tab-selected': "Ctrl+Tab: the next page's tab, and only it, is selected",
    'e-toolbar-names': "the toolbar's buttons are push buttons named by their tips",
    'e-toolbar-descriptions': "the toolbar's buttons are described by their tooltips",
    'e-about-action': "the About button's action (doAction 0) opens the About dialog",
    'e-action-answers': 'that action call is answered while the dialog is open',
    'f-mail-link': "the About dialog's mail line is a link with an action",
    'f-home-page-link': "the About dialog's home page line is a link with an action",
    'f-advice-text': "the Japanese start's advice dialog exposes its advice as text",
    'f-advice-spoken': "the advice is told on opening: the dialog's description, a label or an announcement",
}

# Events that can carry news about the sheet's count or the page tabs to a screen reader.
COUNT_EVENTS = ('object:property-change:accessible-description', 'object:property-change:accessible-name',
                'object:property-change:accessible-value', 'object:value-changed', 'object:text-changed',
                'object:announcement')
PAGE_EVENTS = ('object:selection-changed', 'object:state-changed:selected', 'object:active-descendant-changed',
               'object:state-changed:focused', 'object:announcement')
# Qt 6.4 sends a description change without its text; a notification's appearance carries the text.
NOTICE_EVENTS = ('object:state-changed:showing',)
LISTENED = COUNT_EVENTS + PAGE_EVENTS + NOTICE_EVENTS + ('window:activate',)

DEADLINE = float(os.environ.get('TOKALO_A11Y_DEADLINE', '60'))
DUMP = os.environ.get('TOKALO_A11Y_DUMP') == '1'
# How long a doAction call may take to be answered.
ACTION_ANSWER_MS = 10000

results = {}
events = []
context = GLib.MainContext.default()


def check(name, passed, detail=''):
    results[name] = bool(passed)
    word = 'ok' if passed else 'not ok'
    print(f'{word} - {name}: {CHECKS[name]}' + (f' -- {detail}' if detail else ''), flush=True)


def info(text):
    print(f'# {text}', flush=True)


def on_event(event):
    try:
        path = event.source.path if event.source else None
    except Exception:  # noqa: BLE001 - a source already gone
        path = None
    events.append((event.type, path, event.detail1, event.source, event.any_data))


def drain():
    while context.pending():
        context.iteration(False)


def wait_for(condition, timeout=None):
    """Polls condition while the main loop delivers events, until it holds or the deadline passes."""
    deadline = time.monotonic() + (DEADLINE if timeout is None else timeout)
    while True:
        drain()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value or time.monotonic() > deadline:
            return value
        # The 100 ms tick main() sets up wakes this at the latest; an event wakes it sooner.
        context.iteration(True)


def safe(function, default=None):
    try:
        return function()
    except GLib.Error:
        return default


def name_of(acc):
    return safe(lambda: acc.get_name(), '') or ''


def role_of(acc):
    return safe(lambda: acc.get_role_name(), '') or ''


def states_of(acc):
    acc.clear_cache()
    return safe(lambda: acc.get_state_set(), None)


def has_state(acc, state):
    s = states_of(acc)
    return bool(s and s.contains(state))


def children(acc):
    count = safe(lambda: acc.get_child_count(), 0) or 0
    found = []
    for i in range(count):
        child = safe(lambda: acc.get_child_at_index(i))
        if child is not None:
            found.append(child)
    return found


def descendants(acc, depth=12):
    if depth == 0:
        return
    for child in children(acc):
        yield child
        yield from descendants(child, depth - 1)


def find(acc, predicate):
    for node in descendants(acc):
        if safe(lambda: predicate(node), False):
            return node
    return None


def fresh_description(acc):
    acc.clear_cache()
    return safe(lambda: acc.get_description(), '') or ''


def action_names(acc):
    n = safe(lambda: acc.get_n_actions(), 0) or 0
    with warnings.catch_warnings():
        # Debian 12's libatspi has no other name for it.
        warnings.simplefilter('ignore', DeprecationWarning)
        return [safe(lambda: acc.get_action_name(i), '') for i in range(n)]


def dump(acc, depth=0, limit=8):
    if not DUMP or depth > limit:
        return
    info('  ' * depth + f'{role_of(acc)} {name_of(acc)!r} {safe(lambda: acc.get_description(), "")!r} '
         f'actions={action_names(acc)}')
    for child in children(acc):
        dump(child, depth + 1, limit)


def xdotool(*arguments):
    return subprocess.run(['xdotool', *arguments], capture_output=True, text=True, timeout=60).stdout


def key(*keys):
    xdotool('key', '--clearmodifiers', *keys)


def activate_window(title_pattern):
    """Asks the window manager to activate the largest visible window with that title."""
    best, area = None, -1
    for wid in xdotool('search', '--onlyvisible', '--name', title_pattern).split():
        geometry = xdotool('getwindowgeometry', wid)
        match = re.search(r'Geometry: (\d+)x(\d+)', geometry)
        if match and int(match[1]) * int(match[2]) > area:
            best, area = wid, int(match[1]) * int(match[2])
    if best:
        xdotool('windowactivate', '--sync', best)
    return best is not None


def barrier(acc):
    """A round trip to the program: whatever it sent before answering is here once drained."""
    acc.clear_cache()
    safe(lambda: acc.get_state_set())
    drain()


def events_since(mark, types, sources=None):
    # An announcement is news whichever object makes it.
    return [e for e in events[mark:]
            if e[0] in types and (sources is None or e[1] in sources or e[0] == 'object:announcement')]


def wait_for_event(mark, types, sources, witness):
    """Waits for an event of the given types from the given sources, sent after the mark."""
    barrier(witness)
    return wait_for(lambda: events_since(mark, types, sources))


class Program:
    def __init__(self, binary, lang, extra_env=None):
        self.config = tempfile.mkdtemp(prefix='tokalo-a11y-config.')
        self.runtime = tempfile.mkdtemp(prefix='tokalo-a11y-runtime.')
        os.chmod(self.runtime, 0o700)
        env = dict(os.environ)
        for name in ('LC_ALL', 'LC_MESSAGES', 'LANGUAGE'):
            env.pop(name, None)
        env.update(XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM='xcb',
                   SDL_AUDIODRIVER='dummy', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LANG=lang)
        env.update(extra_env or {})
        self.process = subprocess.Popen([binary], env=env)

    def app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if safe(lambda: app.get_process_id()) == self.process.pid or name_of(app).lower() == 'tokalo':
                return app
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(DEADLINE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.config, ignore_errors=True)
        shutil.rmtree(self.runtime, ignore_errors=True)


def showing_window(app, name, roles=('frame', 'dialog', 'window')):
    for window in children(app):
        if name_of(window) == name and role_of(window) in roles and has_state(window, Atspi.StateType.SHOWING):
            return window
    return None


def main_window(app):
    for window in children(app):
        if name_of(window) == 'Tokalo Tokalo' and role_of(window) == 'frame' \
                and has_state(window, Atspi.StateType.SHOWING):
            sheet = find(window, lambda n: name_of(n) == 'Bubble wrap' or role_of(n) == 'canvas')
            if sheet:
                return window, sheet
    return None


def popped_of(description):
    match = re.fullmatch(r'(\d+) bubbles intact, (\d+) popped', description)
    return (int(match[1]), int(match[2])) if match else None


def english_run(binary):
    lang = 'en_US.UTF-8' if 'en_US.utf8' in subprocess.run(['locale', '-a'], capture_output=True,
                                                            text=True).stdout else 'C.UTF-8'
    info(f'English run, LANG={lang}')
    program = Program(binary, lang)
    try:
        app = wait_for(program.app)
        if not app:
            info('Tokalo never showed up in the registry')
            return
        # The loading window shares the main window's caption: the main window is the frame
        # that holds the sheet.
        found = wait_for(lambda: main_window(app))
        frame, sheet = found if found else (None, None)
        check('a-main-window', frame is not None, f'found {role_of(frame)!r}' if frame else 'no such frame')
        if not sheet:
            info('no sheet found; the rest needs it')
            return
        dump(frame)
        check('a-sheet', role_of(sheet) == 'canvas' and name_of(sheet) == 'Bubble wrap',
              f'role {role_of(sheet)!r}, name {name_of(sheet)!r}')
        description = fresh_description(sheet)
        counts = popped_of(description)
        check('a-sheet-description', counts is not None, repr(description))
        check_menu_bar(frame)

        # Keys go to the sheet once the window manager has activated the window and the sheet has the focus.
        activate_window('^Tokalo Tokalo$')
        focused = wait_for(lambda: has_state(sheet, Atspi.StateType.FOCUSED))
        info(f'sheet focused: {bool(focused)}')
        if counts is None:
            return

        mark = len(events)
        key('space')
        after = wait_for(lambda: (c := popped_of(fresh_description(sheet))) and c[1] != counts[1] and c)
        heard = wait_for_event(mark, COUNT_EVENTS, {sheet.path}, sheet)
        check('b-space-event', heard, describe_events(heard))
        check('b-space-count', after and after[1] == counts[1] + 1, f'{counts} -> {after}')
        told = after and f'{after[0]} bubbles intact, {after[1]} popped'
        notices = wait_for(lambda: told and [e for e in events[mark:] if e[0] in NOTICE_EVENTS and e[2] == 1
                                             and role_of(e[3]) == 'notification' and name_of(e[3]) == told])
        check('b-space-event-text', notices, f'notification {told!r}' if notices else
              f'shown: {[(role_of(e[3]), name_of(e[3])) for e in events[mark:] if e[0] in NOTICE_EVENTS]}')

        mark = len(events)
        key('ctrl+n')
        after = wait_for(lambda: (c := popped_of(fresh_description(sheet))) and c[1] == 0 and c)
        check('c-new-count', after, f'description {fresh_description(sheet)!r}')
        heard = wait_for_event(mark, COUNT_EVENTS, {sheet.path}, sheet)
        check('c-new-event', heard, describe_events(heard))

        # A new sheet shows the loading gauge for a moment; the main window gets the focus back.
        wait_for(lambda: has_state(frame, Atspi.StateType.ACTIVE) and has_state(sheet, Atspi.StateType.FOCUSED))
        mark = len(events)
        key('ctrl+w')
        after = wait_for(lambda: (c := popped_of(fresh_description(sheet))) and c[1] > 0 and c)
        info(f'after the wring: {after}')
        heard = wait_for_event(mark, COUNT_EVENTS, {sheet.path}, sheet)
        barrier(sheet)
        heard = events_since(mark, COUNT_EVENTS, {sheet.path})
        print(f'# Ctrl+W brought {len(heard)} event(s) about the count', flush=True)
        check('c-wring-events', heard, describe_events(heard))
        check('c-wring-one-event', len(heard) == 1, f'{len(heard)} events')

        section(properties_checks, app, frame)
        section(toolbar_checks, app, frame)
    finally:
        program.stop()


def section(function, *arguments):
    """Runs one group of checks; a fault in it leaves its checks unreached, not the others."""
    try:
        function(*arguments)
    except Exception:  # noqa: BLE001 - reported, and the unreached checks fail
        for line in traceback.format_exc().splitlines():
            info(line)


def describe_events(heard):
    if not heard:
        return 'none'
    kinds = sorted({e[0] for e in heard})
    return f'{len(heard)}: ' + ', '.join(kinds)


def check_menu_bar(frame):
    expected = {'File': ['New', 'Wring', 'Exit'], 'Options': ['Propaties...'],
                'Help': ['Help Topic', 'About...']}
    bar = find(frame, lambda n: role_of(n) == 'menu bar')
    found = {}
    if bar:
        for entry in children(bar):
            items = [name_of(n) for n in descendants(entry)
                     if role_of(n) in ('menu item', 'check menu item', 'radio menu item', 'menu') and name_of(n)]
            found[name_of(entry)] = items
    check('a-menu-bar', found == expected, f'{found}')


def press_until(keys, condition, unchanged=lambda: True, attempts=3):
    """Presses keys until condition holds; again only while nothing changed, for a key a loaded
    machine lost between xdotool and the program."""
    for _ in range(attempts):
        key(*keys)
        if value := wait_for(condition, DEADLINE / attempts):
            return value
        if not safe(unchanged, False):
            break
        info(f'{"+".join(keys)} changed nothing yet; pressing it again')
    return wait_for(condition, 0)


def act_briefly(acc):
    """Runs an accessible's first action without waiting on the answer: a modal dialog it opens
    holds the program's answer back until it closes."""
    Atspi.set_timeout(3000, 3000)
    try:
        acc.do_action(0)
    except GLib.Error:
        pass
    Atspi.set_timeout(int(DEADLINE * 1000), int(DEADLINE * 1000))


def open_from_menu(app, frame, menu_name, item_name, title):
    """Opens a dialog from the menu bar with the keys a user presses or, when they did not open
    it, through the menus' own AT-SPI actions. Returns the dialog and how it opened.

    On a loaded machine Qt holds each key until the registry has let it through; the menu the
    keys open can then close again at once."""
    def menu():
        return find(app, lambda n: role_of(n) in ('menu', 'popup menu') and has_state(n, Atspi.StateType.SHOWING)
                    and any(name_of(c) == item_name for c in children(n)))

    activate_window('^Tokalo Tokalo$')
    wait_for(lambda: has_state(frame, Atspi.StateType.ACTIVE))
    mark = len(events)
    key(f'alt+{menu_name[0].lower()}')
    shown = wait_for(menu, DEADLINE / 3)
    if shown:
        key(item_name[0].lower())
        dialog = wait_for(lambda: showing_window(app, title), DEADLINE / 2)
        if dialog:
            return dialog, 'keys'
    focus = [f'{role_of(e[3])} {name_of(e[3])!r}' for e in events[mark:]
             if e[0] == 'object:state-changed:focused' and e[2] == 1]
    info(f'the {menu_name} menu keys did not open "{title}" (focus went to {focus or "nothing new"}); '
         'its menu actions over AT-SPI instead')
    if dialog := showing_window(app, title):
        return dialog, 'keys, late'
    if menu():
        key('Escape')
        wait_for(lambda: not menu(), DEADLINE / 3)
    if not shown:
        bar = find(frame, lambda n: role_of(n) == 'menu bar')
        entry = bar and next((c for c in children(bar) if name_of(c) == menu_name), None)
        if entry:
            act_briefly(entry)
        shown = wait_for(menu, DEADLINE / 3)
    item = shown and next((c for c in children(shown) if name_of(c) == item_name), None)
    if item:
        act_briefly(item)
    return wait_for(lambda: showing_window(app, title)), 'AT-SPI actions'


def properties_checks(app, frame):
    dialog, how = open_from_menu(app, frame, 'Options', 'Propaties...', 'Tokalo Tokalo - Propaties')
    check('d-properties-opens', dialog is not None, f'{role_of(dialog)}, opened by {how}' if dialog else 'no dialog')
    if not dialog:
        return
    dump(dialog)
    wait_for(lambda: has_state(dialog, Atspi.StateType.ACTIVE))

    tab_list = find(dialog, lambda n: role_of(n) == 'page tab list')
    strip = tab_list or find(dialog, lambda n: name_of(n) == 'Object / View / Sound')
    check('d-tab-list', tab_list is not None,
          f'the strip is {role_of(strip)!r} named {name_of(strip)!r}' if strip else 'no strip found')
    tabs = [c for c in children(tab_list) if role_of(c) == 'page tab'] if tab_list else []
    names = [name_of(t) for t in tabs]
    check('d-page-tabs', names == ['Object', 'View', 'Sound'], f'{names}')

    def selected_tabs():
        return [name_of(t) for t in tabs if has_state(t, Atspi.StateType.SELECTED)]

    check('d-current-tab-selected', selected_tabs() == ['Object'], f'selected: {selected_tabs()}')

    # Alt+F moves into the Finger group: a radio group's focus belongs on its checked option.
    fingers = ('Index Finger', 'Thumb', 'Default Cursor')
    focused = press_until(['alt+f'], lambda: find(dialog, lambda n: name_of(n) in fingers
                                                  and has_state(n, Atspi.StateType.FOCUSED)))
    checked = [name_of(n) for n in descendants(dialog) if name_of(n) in fingers
               and has_state(n, Atspi.StateType.CHECKED)]
    check('d-finger-focus', focused is not None and has_state(focused, Atspi.StateType.CHECKED),
          f'focused {name_of(focused) if focused else None!r} ({role_of(focused) if focused else "-"}), '
          f'checked {checked}')

    view_page = find(dialog, lambda n: name_of(n) == 'View' and role_of(n) != 'page tab')
    object_page = find(dialog, lambda n: name_of(n) == 'Object' and role_of(n) != 'page tab')
    mark = len(events)
    turned = press_until(['ctrl+Tab'], lambda: view_page is not None and has_state(view_page, Atspi.StateType.SHOWING),
                         lambda: object_page is not None and has_state(object_page, Atspi.StateType.SHOWING))
    check('d-ctrl-tab-turns', turned, 'the View page shows' if turned else 'the View page never showed')
    sources = {tab_list.path} | {t.path for t in tabs} if tab_list else set()
    heard = wait_for_event(mark, PAGE_EVENTS, sources, dialog) if sources else []
    check('d-page-change-event', heard, describe_events(heard))
    check('d-next-tab-selected', selected_tabs() == ['View'], f'selected: {selected_tabs()}')

    key('Escape')
    gone = wait_for(lambda: not showing_window(app, 'Tokalo Tokalo - Propaties'))
    info(f'Properties closed with Esc: {bool(gone)}')


def toolbar_checks(app, frame):
    tips = ['Exit', 'New', 'Wring', 'Properties', 'About']
    bar = find(frame, lambda n: role_of(n) == 'tool bar')
    buttons = children(bar) if bar else []
    seen = [(role_of(b), name_of(b)) for b in buttons]
    check('e-toolbar-names', seen == [('push button', tip) for tip in tips], f'{seen}')
    descriptions = [safe(lambda: b.get_description(), '') for b in buttons]
    check('e-toolbar-descriptions', descriptions == tips, f'{descriptions}')

    about = next((b for b in buttons if name_of(b) == 'About'), None)
    actions = action_names(about) if about else []
    info(f'About button actions: {actions}')
    answered = None
    if about and actions:
        # The action opens a modal dialog; a program that answers only once it closes must not
        # hold this script up, so the call gets a timeout of its own and the dialog is awaited below.
        Atspi.set_timeout(ACTION_ANSWER_MS, ACTION_ANSWER_MS)
        try:
            about.do_action(0)
            answered = True
        except GLib.Error as error:
            answered = False
            info(f'doAction(0) got no answer within {ACTION_ANSWER_MS} ms: {error.message}')
        Atspi.set_timeout(int(DEADLINE * 1000), int(DEADLINE * 1000))
    dialog = wait_for(lambda: showing_window(app, 'About Tokalo Tokalo')) if about and actions else None
    check('e-about-action', dialog is not None, f'actions {actions}')
    check('e-action-answers', answered, 'answered' if answered else 'no answer while the dialog was open')
    if not dialog:
        return
    dump(dialog)
    for name, prefix in (('f-mail-link', 'E-Mail : '), ('f-home-page-link', 'HomePage : ')):
        line = find(dialog, lambda n: name_of(n).startswith(prefix))
        check(name, line is not None and role_of(line) == 'link' and action_names(line),
              f'{role_of(line)!r} {name_of(line)!r} actions {action_names(line)}' if line else 'no such line')
    activate_window('^About Tokalo Tokalo$')
    wait_for(lambda: has_state(dialog, Atspi.StateType.ACTIVE))
    key('Escape')
    gone = wait_for(lambda: not showing_window(app, 'About Tokalo Tokalo'))
    info(f'About closed with Esc: {bool(gone)}')


def japanese_run(binary):
    info('Japanese run, LANG=ja_JP.UTF-8: the first start greets with an advice')
    program = Program(binary, 'ja_JP.UTF-8')
    try:
        app = wait_for(program.app)
        dialog = app and wait_for(lambda: showing_window(app, 'Tokalo - アドバイス'))
        if not dialog:
            check('f-advice-text', False, 'no advice dialog')
            return
        dump(dialog)

        def advice_text():
            for node in descendants(dialog):
                if 'Text' in (safe(lambda: node.get_interfaces(), []) or []):
                    count = safe(lambda: node.get_character_count(), 0) or 0
                    text = safe(lambda: node.get_text(0, count), '') if count else ''
                    if text and text.strip() and name_of(node) == 'アドバイス':
                        return node, text
            return None

        found = wait_for(advice_text)
        check('f-advice-text', found, f'{role_of(found[0])!r}: {found[1][:60]!r}...' if found else 'no text')
        if not found:
            return

        # A screen reader speaks a dialog's name, its description and its labels when it opens,
        # not the content of a text box nobody moved into.
        # The box keeps a token such as /MES:1001 on one line with a word joiner, which the
        # description, written for speech, leaves out.
        advice = found[1].replace('\u2060', '').strip()

        def told():
            told_by = []
            if advice in fresh_description(dialog):
                told_by.append('the dialog\'s description')
            told_by += [f'a {role_of(n)}' for n in descendants(dialog)
                        if role_of(n) in ('label', 'static') and advice in name_of(n) + fresh_description(n)]
            told_by += [e[0] for e in events if e[0] == 'object:announcement' and advice in str(e[4])]
            return told_by

        by = wait_for(told)
        check('f-advice-spoken', by, f'by {by}' if by else 'only the text box holds it')
    finally:
        program.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(sys.argv[1])
    Atspi.set_timeout(int(DEADLINE * 1000), int(DEADLINE * 1000))
    # Listening before the program starts: Qt asks the registry once at start which events anyone hears.
    for event_type in LISTENED:
        pyatspi.Registry.registerEventListener(on_event, event_type)
    GLib.timeout_add(100, lambda: True)
    section(english_run, binary)
    section(japanese_run, binary)

    for name in CHECKS:
        if name not in results:
            check(name, False, 'not reached')
    failed = [n for n, passed in results.items() if not passed]
    print(f'# {sum(results.values())} of {len(results)} checks hold; failures: {failed or "none"}', flush=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
