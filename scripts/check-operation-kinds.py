#!/usr/bin/env python3
"""Checks the operation table of the bus (bus/operationkinds.cpp) against
every send of the program's sources.

- Each bus operation descriptor ({BusOperation::Reads or Writes, name, code,
  sub-command, ...}, directly or through a helper named below) must find its
  code and leading bytes declared in the table, of the kind it declares (a
  read may stand on a line that says some family writes with it).
- Each direct send of the bus object (sendAndWait, sendPacket, buildPacket)
  must send a code the table declares and name its kind where it is sent: a
  Bus::DeclaredKind of Read or Write whose scope holds the send. That kind
  must agree with the table's line for the code.
- Each raw frame (sendRaw, sendRawTo, FrameWait::sendAndWait, the gateway
  dialog's sendGatewayFrame) names its kind as its first argument; the frame
  it sends is named below, and its line (the gateway frames' table, or the
  bus table for a long frame) must give that kind.
- A descriptor whose code the check cannot read fails unless it is named
  below with the codes it sends.
- Each operation (code and leading bytes) is declared by descriptors of one
  file, its family's; a code that another family uses with a record of its
  own meaning is named below with each family's file.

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
    ('pages/ipport/ipportmeterops.cpp', 'named.access'),     # 0x2010 with the Sub values
}
# Descriptors whose code a member gives, by (file, its text): where the codes
# it takes are declared, and how to read them there. Each is checked on its
# own lines of the table, of the descriptor's kind.
SECURITY_OPS = 'pages/security/securityoperations.h'
RUN_TIME_CODES = {
    # The security command lists: each list's read, and the bypass records'.
    ('pages/security/securitytabpage.cpp', 'list.readCode'):
        (SECURITY_OPS, r'\bconst CommandList \w+\{\s*(0x[0-9A-Fa-f]+)|\bconst quint16 readBypassRecord = (0x[0-9A-Fa-f]+)'),
}
# Descriptors whose leading bytes a member gives, by (file, its text): the
# leading bytes they send (the schedule pages' reads: the AC's, the floor
# heat's and the air filter's).
RUN_TIME_LEADS = {
    ('pages/climate/schedulepage.cpp', 'readSchedules', 'lead'): [b'\x28', b'\x2a', b'\x68\x16'],
}
# A file's own byte arrays of fixed bytes (const QByteArray name(...)), while it is read.
byte_constants = {}
# Direct sends whose code or leading bytes the check cannot read where they
# are sent, by (file, the function that sends): 'RowWrite' (the table
# dialogs' row writes), the codes and leading bytes it sends, or a helper
# whose calls (in any file) name them: (its name, the index of the code
# argument or the code, the index of the leading bytes or None, the index of
# the kind each call names or None when the helper declares one for all).
# A helper named Scope::name is also called so from other files; *::name,
# a member, by its bare name from its class's other files.
DIRECT_RUN_TIME = {
    ('editors/tabledialogframe.cpp', 'sendWrite'): 'RowWrite',
    ('editors/tabledialogframe.cpp', 'sendRead'): ('*::sendRead', 0, None, None),   # called by the table dialogs
    ('editors/moodpicturedialogs.cpp', 'send'): ('send', 0, 1, None),
    ('widgets/airconditioner.cpp', 'exchange'): ('exchange', 3, 4, 0),
    ('mainwindow/devicerows.cpp', 'collectBroadcast'): ('DeviceRows::collectBroadcast', 0, None, None),  # the broadcast searches
    ('pages/misc/radarconfigtemplate0.cpp', 'slotsAlive'): [(0x2024, b'\xf3')],  # the radar's keep-alive
    ('pages/utility/sourceradiotemplate0.cpp', 'sendRadio'): ('sendRadio', 0x2012, 1, 0),
    ('pages/utility/sourceradiotemplate0.cpp', 'collectSeries'): ('collectSeries', 0x2012, 0, None),
    ('pages/utility/sourceradiotemplate0.cpp', 'readInformationAndChannels'): [(0x2012, b'\x01')],
    ('pages/zigbee/zigbeepageframe.cpp', 'askJoinWindowState'): [(0x2024, b'\xf3')],
    ('pages/gateway/dali/dalicontroldlg.cpp', 'autoScenes'): [(0x2000, None)],
}
# Codes the calls of those helpers hand in from a member: (file, its text).
HANDED_CODES = {
    ('editors/keyoptiondialogs.cpp', 'list.readCode'): {0xE130, 0xE134},   # the LED and dimming lists
}
# Calls of those helpers whose leading bytes stand in an array, by (file, the calling function).
HANDED_LEADS = {
    ('widgets/airconditioner.cpp', 'sendControl'): b'\x01\x01',   # the first protocol's control
    ('widgets/airconditioner.cpp', 'readGroupStatus'): b'\x00\x01',
}
# Where each operation (code and leading bytes) is declared: once, where its
# family's records are. A code another family uses with records of its own
# meaning is named here with each family's file.
OWN_MEANINGS = {
    (0xDC2B, ''): {
        'pages/keycommand.h': 'the key command tables, a 9-byte record per command',
        'pages/zigbeecommandread.cpp': 'the Zigbee generation, pages of 8-byte records',
        'pages/energy/energymeteroperations.h': 'the gateway meters, [meter, logic, command] and a 10-byte record',
    },
}
# Operations still declared in several files, to be brought each to its
# family's place: no other file may declare them too.
NOT_YET_ONE = {
    (0x012E, ''): {'pages/security/securityoperations.h', 'pages/security/securitytabpage.cpp'},
    (0x1900, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h', 'pages/zigbee/dialogs/gatewayacdialog.cpp'},
    (0x1902, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h', 'pages/zigbee/dialogs/gatewayacdialog.cpp'},
    (0x1934, ''): {'pages/general/musicpanelpage.cpp', 'pages/misc/remotecontroloperations.h', 'pages/panel/panelops.h'},
    (0x1936, ''): {'pages/general/musicpanelpage.cpp', 'pages/misc/remotecontroloperations.h', 'pages/panel/panelops.h'},
    (0x1940, ''): {'pages/climate/floorheatoperations.h', 'pages/misc/remotecontroloperations.h'},
    (0x1942, ''): {'pages/climate/floorheatoperations.h', 'pages/misc/remotecontroloperations.h'},
    (0x201C, '06'): {'pages/general/serverblock.h', 'pages/ipport/devicestatuspage.cpp'},
    (0x2024, ''): {'pages/logic/logicoperations.h', 'pages/zigbee/dialogs/gatewaydevicedialog.cpp'},
    (0x2024, '06'): {'pages/general/blocks/outputoperations.h', 'pages/general/paneloperations.h', 'pages/general/universaldimmerpage.cpp', 'pages/ipport/devicestatuspage.cpp'},
    (0x2024, '07'): {'pages/general/blocks/outputoperations.h', 'pages/general/paneloperations.h', 'pages/general/universaldimmerpage.cpp'},
    (0x2024, '08'): {'appeditor/networkmodule.h', 'pages/general/serverblock.h'},
    (0x2024, '09'): {'appeditor/networkmodule.h', 'pages/general/serverblock.h'},
    (0x2024, '0A'): {'pages/general/blocks/outputoperations.h', 'pages/general/generaloperations.h', 'pages/general/universaldimmerpage.cpp'},
    (0x2024, '0B'): {'pages/general/blocks/outputoperations.h', 'pages/general/generaloperations.h', 'pages/general/universaldimmerpage.cpp'},
    (0x2024, '0C'): {'pages/channel/channeloperations.h', 'pages/digitaloutput/digitaloutputoperations.h'},
    (0x2024, '0D'): {'pages/channel/channeloperations.h', 'pages/digitaloutput/digitaloutputoperations.h'},
    (0x2024, '16'): {'pages/climate/appliancepage.cpp', 'pages/logic/logicoperations.h'},
    (0x2024, '17'): {'pages/climate/appliancepage.cpp', 'pages/logic/logicoperations.h'},
    (0x2024, '24'): {'pages/digitaloutput/digitaloutputoperations.h', 'pages/other/othertemplate3.h'},
    (0x2024, '25'): {'pages/digitaloutput/digitaloutputoperations.h', 'pages/other/othertemplate3.h'},
    (0x2024, '56'): {'pages/ac/acops.h', 'pages/combination/combinationoperations.h'},
    (0x2024, '77'): {'pages/zigbee/converteroperations.cpp', 'pages/zigbee/dialogs/disbanddialog.cpp'},
    (0x2024, '7A'): {'pages/zigbee/converteroperations.cpp', 'pages/zigbee/gatewayoperations.cpp'},
    (0x2024, '7B'): {'pages/zigbee/converteroperations.cpp', 'pages/zigbee/gatewayoperations.cpp'},
    (0x2024, '81'): {'pages/general/serialgatewaypage.cpp', 'pages/security/securityoperations.h'},
    (0x2024, '82'): {'pages/general/serialgatewaypage.cpp', 'pages/security/securityoperations.h'},
    (0x2024, '96'): {'pages/general/switchgeneralpages.h', 'pages/zigbee/dialogs/converterdevicedialogs.cpp'},
    (0x2024, '98'): {'pages/ac/acops.h', 'pages/ipport/devicestatuspage.cpp'},
    (0x2024, '99'): {'pages/ac/acops.h', 'pages/ipport/devicestatuspage.cpp'},
    (0x2024, '9E'): {'pages/general/lcdpanelgeneralpage.cpp', 'pages/general/paneloperations.h', 'pages/key/moodsextratemplates.cpp'},
    (0x2024, '9F'): {'pages/general/lcdpanelgeneralpage.cpp', 'pages/general/paneloperations.h'},
    (0x2024, 'BC01'): {'appeditor/networkmodule.h', 'pages/general/serverblock.h'},
    (0x2024, 'BD01'): {'appeditor/networkmodule.h', 'pages/general/serverblock.h'},
    (0xA103, ''): {'pages/ac/acops.h', 'pages/combination/combinationoperations.h'},
    (0xA109, ''): {'pages/channel/channeloperations.h', 'pages/digitaloutput/digitaloutputoperations.h', 'pages/general/blocks/outputoperations.h'},
    (0xA10B, ''): {'pages/channel/channeloperations.h', 'pages/digitaloutput/digitaloutputoperations.h', 'pages/general/blocks/outputoperations.h'},
    (0xA10D, ''): {'pages/digitaloutput/digitaloutputoperations.h', 'pages/energy/energyrecords.h', 'pages/lightschedule/schedulecodec.h'},
    (0xA126, ''): {'pages/misc/remotecontroloperations.h', 'pages/panel/panelops.h'},
    (0xA128, ''): {'pages/misc/remotecontroloperations.h', 'pages/panel/panelops.h'},
    (0xA12E, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h'},
    (0xA130, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h'},
    (0xA136, ''): {'pages/general/lcdpanelgeneralpage.cpp', 'pages/general/paneloperations.h', 'pages/general/touchscreenpage.cpp', 'pages/other/doorpanelpage.h'},
    (0xA138, ''): {'pages/general/lcdpanelgeneralpage.cpp', 'pages/general/paneloperations.h', 'pages/general/touchscreenpage.cpp', 'pages/other/doorpanelpage.h'},
    (0xA13A, ''): {'pages/ac/acops.h', 'pages/other/othertemplate2.h'},
    (0xA13C, ''): {'pages/ac/acops.h', 'pages/other/othertemplate2.h'},
    (0xA162, ''): {'pages/misc/rgbsetting.h', 'pages/utility/temperatureoperations.h'},
    (0xD906, ''): {'pages/ir/irreadycodes.h', 'pages/ir/irslotoperations.h'},
    (0xDA00, ''): {'pages/energy/energymeteroperations.h', 'pages/general/generaloperations.h', 'pages/utility/timeoperations.h', 'pages/utility/watermetertemplate0.h'},
    (0xDA02, ''): {'pages/general/generaloperations.h', 'pages/utility/timeoperations.h'},
    (0xDA04, ''): {'pages/general/generaloperations.h', 'pages/utility/timeoperations.h'},
    (0xDA06, ''): {'pages/general/generaloperations.h', 'pages/utility/timeoperations.h'},
    (0xDA40, ''): {'pages/general/generaloperations.h', 'pages/utility/timeoperations.h'},
    (0xDA42, ''): {'pages/general/generaloperations.h', 'pages/utility/timeoperations.h'},
    (0xDB08, ''): {'pages/digitalinput/digitalinputoperations.h', 'pages/logic/logicoperations.h'},
    (0xDB0A, ''): {'pages/digitalinput/digitalinputoperations.h', 'pages/logic/logicoperations.h'},
    (0xDC23, ''): {'pages/combination/combinationoperations.h', 'pages/general/blocks/outputoperations.h'},
    (0xDC25, ''): {'pages/combination/combinationoperations.h', 'pages/general/blocks/outputoperations.h'},
    (0xE004, ''): {'pages/digitaloutput/digitaloutputoperations.h', 'pages/key/keyoperations.h', 'pages/lightschedule/schedulecodec.h'},
    (0xE010, ''): {'pages/general/lcdpanelgeneralpage.cpp', 'pages/general/paneloperations.h', 'pages/general/sensoroperations.h', 'pages/general/touchscreenpage.cpp'},
    (0xE012, ''): {'pages/general/lcdpanelgeneralpage.cpp', 'pages/general/paneloperations.h', 'pages/general/sensoroperations.h', 'pages/general/touchscreenpage.cpp'},
    (0xE01C, ''): {'pages/logic/logicoperations.h', 'pages/zigbee/dialogs/converterdevicedialogs.cpp'},
    (0xE0E4, ''): {'pages/ac/acops.h', 'pages/general/sensoroperations.h'},
    (0xE0E6, ''): {'pages/ac/acops.h', 'pages/general/sensoroperations.h'},
    (0xE0E8, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h'},
    (0xE0EA, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h'},
    (0xE0F8, ''): {'pages/ac/acops.h', 'pages/climate/floorheatoperations.h', 'pages/energy/energymeteroperations.h', 'pages/utility/temperatureoperations.h'},
    (0xE0FA, ''): {'pages/ac/acops.h', 'pages/utility/temperatureoperations.h'},
    (0xE120, ''): {'pages/ac/acops.h', 'pages/utility/temperatureoperations.h', 'pages/zigbee/dialogs/gatewayacdialog.cpp'},
    (0xE122, ''): {'pages/ac/acops.h', 'pages/zigbee/dialogs/gatewayacdialog.cpp'},
    (0xE124, ''): {'pages/ac/acops.h', 'pages/zigbee/dialogs/gatewayacdialog.cpp'},
    (0xE126, ''): {'pages/ac/acops.h', 'pages/zigbee/dialogs/gatewayacdialog.cpp'},
    (0xE3E7, '00'): {'pages/ac/acops.h', 'pages/general/sensoroperations.h'},
    (0xE3F4, ''): {'pages/digitaloutput/digitaloutputoperations.h', 'pages/other/othertemplate3.h'},
    (0xE3F6, ''): {'pages/digitaloutput/digitaloutputoperations.h', 'pages/other/othertemplate3.h'},
    (0xF00A, ''): {'pages/channel/channeloperations.h', 'pages/gateway/dali/daliops.h'},
    (0xF00C, ''): {'pages/channel/channeloperations.h', 'pages/gateway/dali/daliops.h'},
    (0xF00E, ''): {'pages/channel/channeloperations.h', 'pages/general/blocks/outputoperations.h', 'pages/lightschedule/schedulecodec.h', 'pages/misc/publicsceneoperations.h'},
    (0xF010, ''): {'pages/channel/channeloperations.h', 'pages/gateway/dali/daliops.h', 'pages/general/blocks/outputoperations.h'},
    (0xF024, ''): {'pages/gateway/dali/daliops.h', 'pages/scene/sceneoperations.h'},
    (0xF026, ''): {'pages/gateway/dali/daliops.h', 'pages/scene/sceneoperations.h'},
}
# The descriptors' own sends, which declare each descriptor's kind: callDevice,
# and the radar's tunnelled commands (each a read or write of its own).
DESCRIPTOR_SENDS = {('pages/busoperation.cpp', 'callDevice'), ('pages/misc/radartunnel.cpp', 'sendFrameAndWait')}

# Raw frames: (file, the frame sent) -> (the table it stands in, code, leading bytes).
GATEWAY, LONG = 'gateway frames', 'bus'
RAW_FRAMES = {
    ('bus/gatewaylogin.cpp', 'frame'): [(GATEWAY, 0x00A2, b'\x01\x00'), (GATEWAY, 0x00A5, b'\x00')],
    ('pages/ipport/devicestatuspage.cpp', 'frame'): [(GATEWAY, 0x00B6, b'\x00')],
    ('pages/zigbee/gatewayreader.cpp', 'request'): [(GATEWAY, 0x00B8, b'\x00\x10')],
    ('pages/zigbee/longframepager.cpp', 'writeRequest'): [(LONG, 0xA156, b'\x00\x02')],
    ('pages/zigbee/longframepager.cpp', 'readRequest'): [(LONG, 0xA156, b'\x00\x01')],
    # sendOtaRequest's frame: the prepare and enable requests; the blocks go from run.
    ('pages/zigbee/otaupgradedlg.cpp', 'frame'): [(GATEWAY, 0x00B8, b'\x00\x21'), (GATEWAY, 0x00B8, b'\x00\x22'),
                                                  (GATEWAY, 0x00B8, b'\x00\x23')],
    ('mainwindow/zigbeegatewaydlg.cpp', 'prepare'): [(GATEWAY, 0x00B8, b'\x00\x01')],
    ('mainwindow/zigbeegatewaydlg.cpp', 'frame'): [(GATEWAY, 0x00B8, b'\x00\x02'), (GATEWAY, 0x00B8, b'\x00\x04')],
    ('mainwindow/zigbeegatewaydlg.cpp', 'status'): [(GATEWAY, 0x00B8, b'\x00\x03')],
}
# Raw senders and where their kind and frame stand among their arguments.
RAW_SENDS = {
    r'busSocket\.sendRaw\(': (0, 1),
    r'busSocket\.sendRawTo\(': (0, 1),
    r'FrameWait::sendAndWait\(': (0, 1),
    r'(?<![\w:])sendGatewayFrame\(': (0, 2),
}
# The helpers that pass on the kind their callers name.
RAW_HELPER_BODIES = {('pages/zigbee/framewait.cpp', 'kind'), ('mainwindow/zigbeegatewaydlg.cpp', 'kind')}
# The helpers' own bodies, which build from their parameters.
HELPER_BODIES = {'access', 'named.access'}

ACCESS = r'(?:BusOperation::)?(?:Access::)?(Reads|Writes)'


def without_comments(text):
    """The text with its comments blanked, every other character (and line) where it was."""
    out = list(text)
    i, quote = 0, None
    while i < len(text):
        c = text[i]
        if quote:
            if c == '\\':
                i += 2
                continue
            if c == quote:
                quote = None
        elif c in '"\'':
            quote = c
        elif text.startswith('//', i):
            end = text.find('\n', i)
            end = len(text) if end < 0 else end
            out[i:end] = ' ' * (end - i)
            i = end
            continue
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = len(text) if end < 0 else end + 2
            out[i:end] = [ch if ch == '\n' else ' ' for ch in text[i:end]]
            i = end
            continue
        i += 1
    return ''.join(out)


def sources():
    for layer in LAYERS:
        for folder, _, files in os.walk(os.path.join(top, layer)):
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        # A declaration in a comment declares nothing.
                        yield os.path.relpath(path, top), without_comments(f.read())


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
    if text in byte_constants:
        return byte_constants[text]
    m = re.fullmatch(r'QByteArray\(1,\s*(.+)\)', text)
    if m:
        v = char_value(m.group(1))
        if v is None and m.group(1).strip() in named:
            v = min(named[m.group(1).strip()])
        return None if v is None else bytes([v & 0xFF])
    m = re.fullmatch(r'QByteArray\("((?:\\x[0-9A-Fa-f]{2})+)",\s*\d+\)', text)
    if m:
        return bytes(int(x, 16) for x in re.findall(r'\\x([0-9A-Fa-f]{2})', m.group(1)))
    m = re.fullmatch(r'QByteArray::fromRawData\("((?:\\x[0-9A-Fa-f]{2})+)",\s*\d+\)', text)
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


def read_table(name='table'):
    with open(TABLE, encoding='utf-8') as f:
        text = f.read()
    start = re.search(r'QVector<OperationKindEntry>\s+' + name + r'\s*=\s*\{', text)
    text = text[start.end():text.index('\n};', start.end())]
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


def declared_kind(text, at):
    """The kind a Bus::DeclaredKind names for a send at at, if its scope holds it."""
    for m in reversed(list(re.finditer(r'DeclaredKind\s+\w+\s*[({]\s*(?:Bus::)?Kind::(Read|Write)\s*[)}]',
                                       text[:at]))):
        depth = 0
        for c in text[m.end():at]:
            depth += {'{': 1, '}': -1}.get(c, 0)
            if depth < 0:
                break
        else:
            return 'Reads' if m.group(1) == 'Read' else 'Writes'
    return None


def enclosing_function(text, at):
    """The name of the function defined at the top level around at."""
    found = None
    for m in re.finditer(r'^(?:[\w:<>*&]+[ \t]+)*[*&]?(?:\w+::)*(\w+)\(', text[:at], re.M):
        found = m.group(1)
    return found


def helper_definition(text, start):
    """Whether the name at start is defined or declared there, not called."""
    prefix = re.sub(r'(?:\w+::)+$', '', text[text.rfind('\n', 0, start) + 1:start]).strip()
    # A type before the name (and no statement word): a definition or declaration.
    return bool(re.fullmatch(r'[\w:<>*& ]*[\w>*&]', prefix)) and not re.match(r'(?:return|else|case)\b', prefix)


def frame_name(expression):
    """The frame a raw send sends: its variable, or the function that builds it."""
    m = re.search(r'(\w+)\.constData\(\)', expression) or re.match(r'(\w+)', expression.strip())
    return m.group(1) if m else expression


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
    frames = read_table('gatewayFrames')
    problems = []
    uses = []
    # The descriptors' (file, code, leading bytes), for where each is declared.
    declared = []
    row_writes = []
    handed = []
    raws = []

    # Lines the table itself gets wrong: two lines of one lead.
    seen = {}
    for code, lead, kind, _ in table:
        if (code, lead) in seen:
            problems.append('bus/operationkinds.cpp: 0x%04X "%s" declared twice' % (code, lead))
        seen[(code, lead)] = kind

    for path, text in files.items():
        named = names_for(path, text)
        # The file's own byte arrays of fixed bytes, which a descriptor may lead with.
        byte_constants.clear()
        for m in re.finditer(r'\bconst\s+QByteArray\s+(\w+)\s*\(([^;]*)\)\s*;', text):
            got = one_part('QByteArray(%s)' % m.group(2).strip(), named)
            if got is not None:
                byte_constants[m.group(1)] = got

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
            if codes is None and (path, args[2]) in RUN_TIME_CODES:
                home, pattern = RUN_TIME_CODES[(path, args[2])]
                codes = {int(v, 16) for m2 in re.finditer(pattern, files.get(home, '')) for v in m2.groups() if v}
                if not codes:
                    problems.append('%s: no code of %s found in %s' % (where(m.start()), args[2], home))
                    continue
            if codes is None:
                if (path, args[2]) in RUN_TIME:
                    continue
                # Not a bus operation (a command list, a named request): it names no code.
                if not re.search(r'\bBusOperation\b[^;{]*$', text[max(0, m.start() - 200):m.start()]):
                    continue
                problems.append('%s: a descriptor whose code the check cannot read: %s' % (where(m.start()), args[2]))
                continue
            lead_text = args[3] if len(args) > 3 else ''
            given_leads = (path, enclosing_function(text, m.start()), lead_text)
            if given_leads in RUN_TIME_LEADS:
                subs = RUN_TIME_LEADS[given_leads]
            else:
                subs = [sub_bytes(lead_text, named) if lead_text else b'']
            for code in codes:
                for sub in subs:
                    uses.append((where(m.start()), m.group(1), code, sub))
                    declared.append((path, code, sub))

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

        # The table dialogs' row writes name their code first; the frame sends them.
        for m in re.finditer(r'RowWrite\s*\w*\s*\{\s*(0x[0-9A-Fa-f]{4})\b', text):
            row_writes.append((where(m.start()), int(m.group(1), 16)))

        for m in re.finditer(r'busSocket\.(sendAndWait|sendPacket|buildPacket)\(', text):
            args = arguments(text, m.end())
            if len(args) < 2:
                continue
            function = enclosing_function(text, m.start())
            if (path, function) in DESCRIPTOR_SENDS:
                continue
            given = DIRECT_RUN_TIME.get((path, function))
            kind = declared_kind(text, m.start())
            if kind is None and not (isinstance(given, tuple) and given[3] is not None):
                problems.append('%s: a direct %s that names no kind (a Bus::DeclaredKind around it)'
                                % (where(m.start()), m.group(1)))
                continue
            if given is not None:
                handed.append((where(m.start()), kind, given))
                continue
            codes = resolve(args[1])
            if codes is None:
                problems.append('%s: a direct %s whose code the check cannot read: %s'
                                % (where(m.start()), m.group(1), args[1]))
                continue
            for code in codes:
                uses.append((where(m.start()), kind, code, None))

        for pattern, (kind_at, frame_at) in RAW_SENDS.items():
            for m in re.finditer(pattern, text):
                if helper_definition(text, m.start()):
                    continue
                args = arguments(text, m.end())
                if len(args) <= max(kind_at, frame_at):
                    continue
                k = re.fullmatch(r'(?:Bus::)?Kind::(Read|Write)', args[kind_at])
                if not k:
                    if (path, args[kind_at]) in RAW_HELPER_BODIES:
                        continue
                    problems.append('%s: a raw frame whose kind the check cannot read: %s' % (where(m.start()), args[kind_at]))
                    continue
                frame = frame_name(args[frame_at])
                if (path, frame) not in RAW_FRAMES:
                    problems.append('%s: a raw frame the check does not know: %s' % (where(m.start()), frame))
                    continue
                for table_name, code, lead in RAW_FRAMES[(path, frame)]:
                    raws.append((where(m.start()), 'Reads' if k.group(1) == 'Read' else 'Writes', table_name, code, lead))

    # Direct sends given their code by their callers: the table dialogs' row
    # writes, the calls of a helper, or the codes named above.
    for place, kind, given in handed:
        if given == 'RowWrite':
            uses.extend((at, kind, code, None) for at, code in row_writes)
            continue
        if isinstance(given, list):
            uses.extend((place, kind, code, lead) for code, lead in given)
            continue
        helper, code_at, sub_at, kind_at = given
        calls = 0
        home = place.split(':')[0]
        scope, _, name = helper.rpartition('::')
        for path, text in files.items():
            named = names_for(path, text)
            # Its own file's calls; others' only where the helper is a namespace's.
            if path == home or scope == '*':
                pattern = r'(?<![\w.>:])%s\(' % name
            elif scope:
                pattern = r'(?<![\w.>:])%s::%s\(' % (scope, name)
            else:
                continue
            for m in re.finditer(pattern, text):
                if helper_definition(text, m.start()):
                    continue
                args = arguments(text, m.end())
                call = '%s:%d' % (path, text.count('\n', 0, m.start()) + 1)
                if isinstance(code_at, int) and code_at < 0x100:
                    if len(args) <= code_at:
                        continue
                    codes = code_values(args[code_at], named) or everywhere.get(args[code_at].split('::')[-1])
                else:
                    codes = {code_at}
                if codes is None and isinstance(code_at, int) and code_at < 0x100:
                    codes = HANDED_CODES.get((path, args[code_at]))
                if codes is None:
                    problems.append('%s: a call of %s whose code the check cannot read' % (call, helper))
                    continue
                calls += 1
                call_kind = kind
                if kind_at is not None:
                    k = re.fullmatch(r'(?:Bus::)?Kind::(Read|Write)', args[kind_at] if kind_at < len(args) else '')
                    if not k:
                        problems.append('%s: a call of %s whose kind the check cannot read' % (call, helper))
                        continue
                    call_kind = 'Reads' if k.group(1) == 'Read' else 'Writes'
                sub = sub_bytes(args[sub_at], named) if sub_at is not None and sub_at < len(args) else None
                sub = HANDED_LEADS.get((path, enclosing_function(text, m.start())), sub)
                uses.extend((call, call_kind, code, sub or None) for code in codes)
        if not calls:
            problems.append('%s: no call of %s names its code' % (place, helper))

    for place, kind, table_name, code, lead in raws:
        if listing:
            print(place, kind, table_name, '0x%04X' % code, lead.hex().upper())
        line = deciding(frames if table_name == GATEWAY else table, code, lead)
        if line is None:
            problems.append('%s: the raw frame 0x%04X %s is not declared by any line of the %s table'
                            % (place, code, lead.hex().upper(), table_name))
        elif not agrees(kind, line):
            problems.append('%s: the raw frame 0x%04X %s is sent as a %s but the %s table says %s'
                            % (place, code, lead.hex().upper(), 'write' if kind == 'Writes' else 'read',
                               table_name, 'write' if line[2] == 'W' else 'read'))

    for place, kind, code, sub in uses:
        if listing:
            print(place, kind, '0x%04X' % code, '?' if sub is None else sub.hex().upper())
        lines = [line for line in table if line[0] == code]
        if not lines:
            problems.append('%s: 0x%04X is sent but the operation table does not declare it' % (place, code))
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
        elif kind == 'Reads' and line[2] == 'W' and line[3] and sub is None:
            problems.append('%s: 0x%04X is a read with leading bytes the check cannot read, on a code whose line '
                            '"%s" leaves the kind to the sender' % (place, code, line[1]))
        elif kind == 'Reads' and line[2] == 'W' and line[3] and lead_matches(line[1], sub or b'') < len(sub or b''):
            # A read standing on a line that leaves the kind to the sender
            # for bytes it does not name: its leading bytes need a line.
            problems.append('%s: 0x%04X %s is a read whose leading bytes only the line "%s" (a write the sender may '
                            'declare a read) takes' % (place, code, (sub or b'').hex().upper(), line[1]))

    places = {}
    for path, code, sub in declared:
        places.setdefault((code, '?' if sub is None else sub.hex().upper()), set()).add(path)
    if os.environ.get('OPERATION_PLACES_DUMP'):
        for (code, lead), paths in sorted(places.items()):
            if len(paths) > 1:
                print('    (0x%04X, %r): {%s},' % (code, lead, ', '.join(repr(p) for p in sorted(paths))))
        return 0
    for (code, lead), paths in sorted(places.items()):
        allowed = set(OWN_MEANINGS.get((code, lead), {})) | NOT_YET_ONE.get((code, lead), set())
        if len(paths) > 1 and not paths <= allowed:
            problems.append('0x%04X %s is declared in %s: an operation is declared once, where its family\'s '
                            'records are' % (code, lead or '(no leading bytes)', ', '.join(sorted(paths - allowed))))

    for problem in sorted(set(problems)):
        print(problem)
    if not listing:
        print('%d sends and %d raw frames checked against %d lines of the operation table and %d of the gateway frames'
              % (len(uses), len(raws), len(table), len(frames)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
