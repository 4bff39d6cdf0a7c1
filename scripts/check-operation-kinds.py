#!/usr/bin/env python3
"""Checks the operation table of the bus (bus/operationkinds.cpp) against
every send of the program's sources.

- Each bus operation descriptor ({BusOperation::Reads or Writes, name, code,
  sub-command, ...}, directly or through a helper named below) must find its
  code and leading bytes declared in the table, of the kind it declares (a
  read may stand on a line that says some family writes with it).
- Each direct send of the bus object (sendAndWait, sendPacket, buildPacket)
  must send a code the table declares.
- A descriptor whose code the check cannot read fails unless it is named
  below with the codes it sends.

Run from anywhere; exits 1 and lists what it finds. With --list it prints
every send it read.
"""
import os
import re
import sys

top = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
LAYERS = ('bus', 'data', 'widgets', 'frame', 'editors', 'pages', 'devicewindow', 'appeditor', 'mainwindow')
TABLE = os.path.join(top, 'bus', 'operationkinds.cpp')

# Helpers that build a descriptor from an access given by their caller:
# name -> (code or the index of the code argument, index of the sub-command
# argument or None, bytes put before the sub-command, or a list of such).
HELPERS = {
    'line': (0x2002, 2, [b'']),
    'channelFunction': (0x2004, 2, [b'']),
    'comment': ('arg2', None, [b'']),
    'frame': (0x2000, None, [b'']),
    # The gateway meter's index (0 or 1) goes before its sub-command.
    'meter': (0x2010, 2, [b'\x00', b'\x01']),
    'panel': (0x2010, 2, [b'']),
    'op': ('arg2', None, [b'']),
    'station': (0x2020, 2, [b'']),
    'gatewayOperation': (0x2024, 2, [b'']),
    'secondKindOperation': (0x2024, None, [b'\xf0']),
}
# Descriptors whose code or access is given at run time, and what they send
# (file, the text of the code or access): their codes stand in the table.
RUN_TIME = {
    ('pages/zigbeecommandread.cpp', 'code'),          # ZigbeeCommandRead::code, 0xDC2B
    ('pages/ipport/ipportoperations.h', 'code'),      # the translation tables, by their bases
    ('pages/security/securitytabpage.cpp', 'list.readCode'),  # SecurityOps' read codes
    ('pages/ipport/ipportmeterops.cpp', 'named.access'),     # 0x2010 with the Sub values
}
# Direct sends whose code is handed in (file, the text of the code).
DIRECT_RUN_TIME = {
    ('pages/busoperation.cpp', 'operation.code'),      # callDevice: every descriptor
    ('editors/tabledialogframe.cpp', 'write.code'),    # the table dialogs' row writes
    ('editors/moodpicturedialogs.cpp', 'code'),        # the mood picture writes
    ('widgets/airconditioner.cpp', 'operation'),       # the AC widget's reads, named at each call
    ('mainwindow/exceldlg.cpp', 'channelCommentRead'),
    ('mainwindow/devicerows.cpp', 'operation'),        # the broadcast searches: 0xF003, 0xE5F5, 0x000E
    ('pages/misc/radarconfigtemplate0.cpp', 'operation'),  # the radar's keep-alive, 0x2024 F3
}
# The helpers' own bodies, which build from their parameters.
HELPER_BODIES = {'access', 'named.access'}

ACCESS = r'(?:BusOperation::)?(?:Access::)?(Reads|Writes)'


def sources():
    for layer in LAYERS:
        for folder, _, files in os.walk(os.path.join(top, layer)):
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        yield os.path.relpath(path, top), f.read()


def arguments(text, at):
    """The top-level arguments of the bracket opened just before at."""
    depth, current, out, quote, i = 0, '', [], None, at
    while i < len(text):
        c = text[i]
        if quote:
            current += c
            if c == '\\':
                current += text[i + 1]
                i += 2
                continue
            if c == quote:
                quote = None
        elif c in '"\'':
            quote = c
            current += c
        elif c in '({[':
            depth += 1
            current += c
        elif c in ')}]':
            if depth == 0:
                out.append(current.strip())
                return out
            depth -= 1
            current += c
        elif c == ',' and depth == 0:
            out.append(current.strip())
            current = ''
        else:
            current += c
        i += 1
    return out


def char_value(text):
    text = text.strip()
    m = re.fullmatch(r"(?:char\()?\s*(0x[0-9A-Fa-f]+|\d+|'(?:\\x[0-9A-Fa-f]+|\\[0-7]+|\\.|.)')\s*\)?", text)
    if not m:
        return None
    v = m.group(1)
    if v.startswith("'"):
        body = v[1:-1]
        if body.startswith('\\x'):
            return int(body[2:], 16)
        if body.startswith('\\') and body[1:].isdigit():
            return int(body[1:], 8)
        if body.startswith('\\'):
            return {'0': 0, 'n': 10, 't': 9, 'r': 13}.get(body[1:], None)
        return ord(body)
    return int(v, 0)


def sub_bytes(text, named):
    """The leading bytes a sub-command expression gives, b'' for none, None when unknown."""
    text = text.strip()
    if text in ('{}', 'QByteArray()', ''):
        return b''
    # A sum: its first part leads.
    parts = re.split(r'\s\+\s', text)
    lead = b''
    for part in parts:
        got = one_part(part.strip(), named)
        if got is None:
            return lead if lead else None
        lead += got
    return lead


def one_part(text, named):
    m = re.fullmatch(r'QByteArray\(1,\s*(.+)\)', text)
    if m:
        v = char_value(m.group(1))
        if v is None and m.group(1).strip() in named:
            v = min(named[m.group(1).strip()])
        return None if v is None else bytes([v & 0xFF])
    m = re.fullmatch(r'QByteArray\("((?:\\x[0-9A-Fa-f]{2})+)",\s*\d+\)', text)
    if m:
        return bytes(int(x, 16) for x in re.findall(r'\\x([0-9A-Fa-f]{2})', m.group(1)))
    m = re.fullmatch(r'QByteArray::fromHex\("([0-9A-Fa-f]+)"\)', text)
    if m:
        return bytes.fromhex(m.group(1))
    m = re.fullmatch(r'byteList\(\{([^}]*)\}\)', text)
    if m:
        return bytes(int(x, 0) & 0xFF for x in m.group(1).split(','))
    v = char_value(text)
    return None if v is None else bytes([v & 0xFF])


def code_values(text, named):
    text = text.strip()
    if re.fullmatch(r'0x[0-9A-Fa-f]+', text):
        return {int(text, 16)}
    if '.' in text or '->' in text:
        return None   # a member: given at run time
    return named.get(text.split('::')[-1])


def read_table():
    with open(TABLE, encoding='utf-8') as f:
        text = f.read()
    lines = []
    for m in re.finditer(r'\{\s*(0x[0-9A-Fa-f]{4})\s*,\s*"([0-9A-Fa-f.]*)"\s*,\s*([RW])\s*(?:,\s*(true|false))?\s*\}', text):
        lines.append((int(m.group(1), 16), m.group(2).upper(), m.group(3), m.group(4) == 'true'))
    return lines


def lead_matches(lead, content):
    """As the bus: the bytes lead names exactly, or -1."""
    n = len(lead) // 2
    if n > len(content):
        return -1
    exact = 0
    for i in range(n):
        pair = lead[2 * i:2 * i + 2]
        if pair == '..':
            continue
        if int(pair, 16) != content[i]:
            return -1
        exact += 1
    return exact


def deciding(lines, code, content):
    best, score = None, -1
    for line in lines:
        if line[0] != code:
            continue
        n = lead_matches(line[1], content)
        if n > score or (n == score and n >= 0 and line[2] == 'W' and best[2] != 'W'):
            best, score = line, n
    return best


def agrees(kind, line):
    """Whether a descriptor of kind may stand on the table's line."""
    if kind == 'Writes':
        return line[2] == 'W'
    return line[2] == 'R' or line[3]


def main():
    listing = '--list' in sys.argv
    files = dict(sources())
    # Named codes: a qualified name anywhere, a bare one in the file or a header it includes.
    defined = {}
    everywhere = {}
    for path, text in files.items():
        found = {}
        for m in re.finditer(r'\b(?:static\s+)?(?:constexpr|const)\s+(?:static\s+)?(?:quint16|ushort|uchar|int|uint|char|unsigned short)\s+(\w+)\s*(?:=|\{)\s*(0x[0-9A-Fa-f]+|\d+)\b', text):
            found.setdefault(m.group(1), set()).add(int(m.group(2), 0))
        for m in re.finditer(r'\benum\s+\w*\s*\{([^}]*)\}', text):
            for e in re.finditer(r'(\w+)\s*=\s*(0x[0-9A-Fa-f]+|\d+)', m.group(1)):
                found.setdefault(e.group(1), set()).add(int(e.group(2), 0))
        defined[os.path.basename(path)] = found
        for name, values in found.items():
            everywhere.setdefault(name, set()).update(values)
    def names_for(path, text):
        named = dict(defined.get(os.path.basename(path), {}))
        for include in re.findall(r'#include "([^"]+)"', text):
            for name, values in defined.get(os.path.basename(include), {}).items():
                named.setdefault(name, set()).update(values)
        return named
    table = read_table()
    problems = []
    uses = []

    # Lines the table itself gets wrong: two lines of one lead.
    seen = {}
    for code, lead, kind, _ in table:
        if (code, lead) in seen:
            problems.append('bus/operationkinds.cpp: 0x%04X "%s" declared twice' % (code, lead))
        seen[(code, lead)] = kind

    for path, text in files.items():
        named = names_for(path, text)

        def resolve(expression):
            if '::' in expression.strip() and '.' not in expression:
                return everywhere.get(expression.strip().split('::')[-1])
            return code_values(expression, named)

        def where(pos):
            return '%s:%d' % (path, text.count('\n', 0, pos) + 1)

        for m in re.finditer(r'\{\s*' + ACCESS + r'\s*,', text):
            args = arguments(text, m.start() + 1)
            if len(args) < 3:
                continue
            if args[2].startswith('"'):
                continue   # a list of named actions; its codes are the table's by hand
            codes = resolve(args[2])
            if codes is None:
                if (path, args[2]) in RUN_TIME:
                    continue
                # Not a bus operation (a command list, a named request): it names no code.
                if not re.search(r'\bBusOperation\b[^;{]*$', text[max(0, m.start() - 200):m.start()]):
                    continue
                problems.append('%s: a descriptor whose code the check cannot read: %s' % (where(m.start()), args[2]))
                continue
            sub = sub_bytes(args[3], named) if len(args) > 3 else b''
            for code in codes:
                uses.append((where(m.start()), m.group(1), code, sub))

        for name, (code, sub_at, leads) in HELPERS.items():
            for m in re.finditer(r'(?<![\w.>])(?:\w+::)*' + name + r'\(\s*' + ACCESS + r'\s*,', text):
                args = arguments(text, m.end(0) - len(m.group(0)) + m.group(0).index('(') + 1)
                codes = {code} if isinstance(code, int) else resolve(args[int(code[3:])])
                if codes is None:
                    problems.append('%s: %s with a code the check cannot read' % (where(m.start()), name))
                    continue
                sub = b''
                if sub_at is not None:
                    sub = sub_bytes(args[sub_at], named) if sub_at < len(args) else b''
                    if sub == b'':
                        sub = None   # the data leads: known at run time
                for c in codes:
                    for lead in leads:
                        uses.append((where(m.start()), m.group(1), c, None if sub is None else lead + sub))

        # Helpers given an access they were handed build what their callers name.
        for m in re.finditer(r'BusOperation\s*\w*\s*\{\s*([\w.]+)\s*,', text):
            if m.group(1) in HELPER_BODIES or (path, m.group(1)) in RUN_TIME:
                continue
            if re.fullmatch(ACCESS, m.group(1)):
                continue
            problems.append('%s: a descriptor whose access the check cannot read: %s' % (where(m.start()), m.group(1)))

        # The table dialogs' row writes name their code first.
        for m in re.finditer(r'RowWrite\s*\w*\s*\{\s*(0x[0-9A-Fa-f]{4})\b', text):
            uses.append((where(m.start()), 'Direct', int(m.group(1), 16), None))

        for m in re.finditer(r'busSocket\.(sendAndWait|sendPacket|buildPacket)\(', text):
            args = arguments(text, m.end())
            if len(args) < 2:
                continue
            codes = resolve(args[1])
            if codes is None:
                if (path, args[1]) in DIRECT_RUN_TIME:
                    continue
                problems.append('%s: a direct %s whose code the check cannot read: %s'
                                % (where(m.start()), m.group(1), args[1]))
                continue
            for code in codes:
                uses.append((where(m.start()), 'Direct', code, None))

    for place, kind, code, sub in uses:
        if listing:
            print(place, kind, '0x%04X' % code, '?' if sub is None else sub.hex().upper())
        lines = [line for line in table if line[0] == code]
        if not lines:
            problems.append('%s: 0x%04X is sent but the operation table does not declare it' % (place, code))
            continue
        if kind == 'Direct':
            continue
        if sub is None:
            # Leading bytes known only at run time: the code's line for any
            # content decides, or else every line of it must allow the kind.
            if not any(lead == '' for _, lead, _, _ in lines):
                if all(agrees(kind, line) for line in lines):
                    continue
                problems.append('%s: 0x%04X with leading bytes the check cannot read, and its lines differ'
                                % (place, code))
                continue
        line = deciding(table, code, sub or b'')
        if line is None:
            problems.append('%s: 0x%04X %s is not declared by any line of the operation table'
                            % (place, code, (sub or b'').hex().upper()))
            continue
        if not agrees(kind, line):
            problems.append('%s: 0x%04X %s is a %s but the operation table says %s'
                            % (place, code, (sub or b'').hex().upper(), 'write' if kind == 'Writes' else 'read',
                               'write' if line[2] == 'W' else 'read'))

    for problem in sorted(set(problems)):
        print(problem)
    if not listing:
        print('%d sends checked against %d lines of the operation table' % (len(uses), len(table)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
