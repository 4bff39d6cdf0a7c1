#!/usr/bin/env python3
"""Checks the layer order: no source file includes a header of a layer above
its own, and no layer's CMakeLists.txt links a library of a layer above it.

Includes are by bare file name, so a name is looked up among the headers of
the tree. Run from anywhere; exits 1 and lists every upward arrow it finds.
"""
import os
import re
import sys

top = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))

# Each layer and the layers it may stand on (its own is always allowed).
# Keep in step with the README's layer order.
LAYERS = {
    'bus': [],
    'files': [],
    'data': ['bus', 'files'],
    'widgets': ['data', 'bus', 'files'],
    'frame': ['widgets', 'data', 'bus', 'files'],
    'editors': ['frame', 'widgets', 'data', 'bus', 'files'],
    'pages': ['editors', 'frame', 'widgets', 'data', 'bus', 'files'],
    'devicewindow': ['pages', 'editors', 'frame', 'widgets', 'data', 'bus', 'files'],
    # The app project editor stands on the device pages' layer for the bus
    # operation descriptors its network pages share with them.
    'appeditor': ['pages', 'editors', 'frame', 'widgets', 'data', 'bus', 'files'],
    'mainwindow': ['appeditor', 'devicewindow', 'pages', 'editors', 'frame', 'widgets', 'data', 'bus', 'files'],
    # The companions stand beside the system on its lower layers only.
    'halvic': [],
    'transfer': ['bus'],
    'pyrelle': ['transfer', 'bus', 'halvic'],
    'dravic': ['transfer', 'pyrelle', 'widgets', 'bus', 'halvic'],
    'developer': ['widgets', 'data', 'bus', 'files'],
}
LIBRARIES = {
    'kezbus': 'bus', 'kezfiles': 'files', 'kezdata': 'data', 'kezwidgets': 'widgets',
    'kezframe': 'frame', 'kezeditors': 'editors', 'kezpages': 'pages',
    'kezdevicewindow': 'devicewindow', 'kezappeditor': 'appeditor', 'kezmainwindow': 'mainwindow', 'halvic': 'halvic',
    'keztransfer': 'transfer', 'pyrelleapp': 'pyrelle',
    'dravicapp': 'dravic', 'dododazuvlib': 'developer',
}
SOURCE = ('.h', '.cpp', '.c')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
LINK = re.compile(r'target_link_libraries\s*\(\s*(\S+)([^)]*)\)', re.S)


def sources(layer):
    for folder, _, files in os.walk(os.path.join(top, layer)):
        for name in files:
            yield os.path.join(folder, name)


def main():
    headers = {}
    for layer in LAYERS:
        for path in sources(layer):
            if path.endswith('.h'):
                headers.setdefault(os.path.basename(path), set()).add(layer)

    faults = []
    for layer, below in LAYERS.items():
        allowed = {layer, *below}
        for path in sources(layer):
            relative = os.path.relpath(path, top)
            if path.endswith(SOURCE):
                with open(path, encoding='utf-8', errors='replace') as source:
                    text = source.read()
                for included in INCLUDE.findall(text):
                    owners = headers.get(os.path.basename(included), set())
                    if owners and not owners & allowed:
                        faults.append('%s includes %s of %s' % (relative, included, '/'.join(sorted(owners))))
            elif os.path.basename(path) == 'CMakeLists.txt':
                with open(path, encoding='utf-8') as cmake:
                    text = re.sub(r'#[^\n]*', '', cmake.read())
                for target, libraries in LINK.findall(text):
                    if target not in LIBRARIES:
                        continue  # a program or a test
                    for library in libraries.split():
                        owner = LIBRARIES.get(library)
                        if owner and owner not in allowed:
                            faults.append('%s links %s to %s of %s' % (relative, target, library, owner))

    for fault in faults:
        print('upward: ' + fault)
    if faults:
        return 1
    print('layer order kept: %d layers' % len(LAYERS))
    return 0


if __name__ == '__main__':
    sys.exit(main())
