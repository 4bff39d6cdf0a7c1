#!/usr/bin/env python3
"""Checks that no page wires a selector's pick to a job itself.

A selector is a combo, list, table or other item view whose pick chooses
what a page reads. The dialog base (declareSelector, wired in
frame/selectorpicks.cpp for device pages and dialogs alike) connects its pick: it reads the key picked, reads the key shown again after
its read failed, keeps a pick made during a job and reads it after. A page
that connects a pick signal of its own (a combo's activated or change of
item, a view's click, press or change of current row) to a slot that starts
a job goes around those rules.

For each connect() in the page layers whose signal is such a pick signal,
the slot (a lambda's body, or the member function named, with the functions
of the same file it calls) must start no job: no startJob, startSaveJob,
startThread, refresh, readAgainOnSamePick or followDeviceCombo. The few
connects that start a job on purpose are listed below with the reason.

This reads spelling, so it sees only the plainer ways to wire a pick. The
check that spelling cannot evade runs in every test program
(tests/support/pickwatcher.cpp): a job a dialog starts while a pick signal
of a widget it did not declare is delivered, or by a call or zero timer
that delivery left, fails the test that made the pick. This script stays as
a quick look before any test runs.

Run from anywhere; exits 1 and lists what it finds. With --list it prints
every pick connect it read.
"""
import os
import re
import sys

top = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
LAYERS = ('pages', 'devicewindow', 'mainwindow')
# The base that wires selectors for every page.
BASE = {os.path.join('pages', 'devicepage.cpp')}

PICK_SIGNALS = re.compile(
    r'&\s*(?:(?:Q\w*ComboBox|Q\w*(?:Table|List|Tree)(?:Widget|View)|QAbstractItemView|\w*ComboBox|\w*(?:Table|List)\w*)'
    r'::(?P<view>currentIndexChanged|currentTextChanged|activated|textActivated|itemClicked|itemPressed|cellClicked|'
    r'cellPressed|clicked|pressed|currentRowChanged|currentItemChanged|currentCellChanged|itemSelectionChanged)'
    # A number or a text that chooses what is read (an address, a key
    # number) is a selector too.
    r'|\w*SpinBox::(?P<spin>valueChanged|textChanged|editingFinished)'
    r'|\w*LineEdit::(?P<edit>editingFinished|returnPressed))\b')
STARTS_JOB = re.compile(r'\b(startJob|startSaveJob|startThread|startSave|refresh|readAgainOnSamePick|'
                        r'followDeviceCombo)\s*\(')

# file -> {slot or lambda text fragment: why the connect may start a job}
ALLOWED = {
    os.path.join('pages', 'logicdiagram', 'logictopomainplatform.cpp'): {
        '&LogicTopoMainPlatform::comboBoxChange': 'a main window, not a device page: the logic picked is read '
                                                  'by its own refresh',
    },
    os.path.join('pages', 'logicdiagram', 'logictopopinsetupdlg.cpp'): {
        '&LogicTopoPinSetupDlg::comboBoxChange': 'a dialog on MyDialog that reads nothing per pin: the job a pin '
                                                 'pick starts is the save of the pin left, which the user agreed to',
    },
    os.path.join('pages', 'zigbee', 'dialogs', 'converterkeydialog.cpp'): {
        '&ZigbeeRemoteKeyDlg::editingFinished': 'a dialog on MyDialog, no selector: the key NO typed is a value of '
                                                'the key\'s record and reads nothing; the job its end of edit may '
                                                'start is the save of the commands left, which the user agreed to',
    },
    os.path.join('pages', 'climate', 'appliancepage.cpp'): {
        'AppliancePage::comboBoxChange': 'a setting combo, no selector: its pick is sent at once, and one made '
                                         'during a job is refused and shows the device\'s value again',
    },
}


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def balanced(text, start, open_char, close_char):
    """The index just past the bracket closing the one at start."""
    depth = 0
    i = start
    in_string = None
    while i < len(text):
        c = text[i]
        if in_string:
            if c == '\\':
                i += 2
                continue
            if c == in_string:
                in_string = None
        elif c in '"\'':
            in_string = c
        elif c == open_char:
            depth += 1
        elif c == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def function_bodies(text):
    """Unqualified name -> body of each member function defined in the file."""
    bodies = {}
    for m in re.finditer(r'\b(\w+)::(~?\w+)\s*\(', text):
        close = balanced(text, m.end() - 1, '(', ')')
        rest = text[close:close + 200]
        head = re.match(r'\s*(const)?\s*(override)?\s*(noexcept)?\s*(:[^{;]*)?\{', rest, re.S)
        if not head:
            continue
        brace = close + head.end() - 1
        end = balanced(text, brace, '{', '}')
        bodies.setdefault(m.group(2), []).append(text[brace:end])
    return bodies


def job_starters(bodies):
    """The names of the file's functions that start a job, directly or through one another."""
    starting = {name for name, found in bodies.items() if any(STARTS_JOB.search(b) for b in found)}
    changed = True
    while changed:
        changed = False
        for name, found in bodies.items():
            if name in starting:
                continue
            if any(re.search(r'\b(%s)\s*\(' % '|'.join(map(re.escape, starting)), b) for b in found if starting):
                starting.add(name)
                changed = True
    return starting


def starts_job(slot_text, starters):
    if STARTS_JOB.search(slot_text):
        return True
    return bool(starters) and re.search(r'\b(%s)\s*\(' % '|'.join(map(re.escape, starters)), slot_text) is not None


def main():
    listing = '--list' in sys.argv[1:]
    problems = []
    for layer in LAYERS:
        for folder, _, files in os.walk(os.path.join(top, layer)):
            for name in sorted(files):
                if not name.endswith('.cpp'):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, top)
                if rel in BASE:
                    continue
                text = strip_comments(open(path, encoding='utf-8').read())
                bodies = function_bodies(text)
                starters = job_starters(bodies)
                for m in re.finditer(r'\bconnect\s*\(', text):
                    end = balanced(text, m.end() - 1, '(', ')')
                    call = text[m.start():end]
                    signal = PICK_SIGNALS.search(call)
                    if not signal:
                        continue
                    after = call[signal.end():]
                    member = re.search(r'&\s*\w+::(\w+)\s*\)\s*$', after)
                    if member:
                        slot = '\n'.join(bodies.get(member.group(1), []))
                        shown = '&...::' + member.group(1)
                    else:
                        slot = after
                        shown = 'lambda'
                    line = text.count('\n', 0, m.start()) + 1
                    if listing:
                        print('%s:%d %s -> %s' % (rel, line, signal.group(signal.lastindex), shown))
                    if not starts_job(slot, starters):
                        continue
                    allowed = ALLOWED.get(rel, {})
                    if any(key in call for key in allowed):
                        continue
                    problems.append('%s:%d: %s connected to a slot that starts a job (%s); declare the selector '
                                    'to the page base (declareSelector) instead' % (rel, line, signal.group(signal.lastindex), shown))
    for problem in problems:
        print(problem)
    if problems:
        print('%d pick signal(s) wired to a job outside the page base' % len(problems))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
