#!/usr/bin/env python3
"""Draws the stand-in pictures of the app project editor: the close icon of
the icon buttons, the menu bar and settings icons, the add tile, the room and mood photos, the room
editor's tab, media and music icons, the manual remotes' buttons, and the icon families of lights,
curtains, sensors, BMS points and appliances. Every picture is PNG
data, also under the .jpg names (the image reader goes by content).

Usage: make_editor_standins.py OUTPUT_FOLDER [--list | --qrc FILE]
With --list it prints the files it writes, relative to the folder; with --qrc
it writes a resource collection naming them, and no pictures."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import write_if_changed  # noqa: E402
from make_standins import Canvas, WHITE, _hue_colour, write_png  # noqa: E402

PROJECT = "myImages/png/project/"


def numbered(number, width, height, hue, ring=False):
    """A tile picture: a coloured disc or a shaded photo with its number."""
    c = Canvas(width, height)
    colour = _hue_colour(hue % 360)
    if ring:
        c.disc(width / 2, height / 2, min(width, height) / 2 - 2, colour, inner=min(width, height) / 2 - 8)
    else:
        for y in range(height):
            shade = 0.5 + 0.5 * y / height
            c.rect(0, y, width, y + 1, tuple(int(v * shade) for v in colour))
    text = "%d" % number
    scale = max(2, min(width, height) // 16)
    c.digits(text, (width - (len(text) * 4 - 1) * scale) // 2, (height - 5 * scale) // 2, scale, WHITE)
    return c


def symbol(hue, size=48):
    c = Canvas(size, size)
    c.disc(size / 2, size / 2, size / 2 - 2, _hue_colour(hue % 360))
    return c


def close_icon(size=24):
    """The kit's close icon: a cross, tinted by the button that shows it."""
    c = Canvas(size, size)
    c.line(5, 5, size - 6, size - 6, 2.5, WHITE)
    c.line(size - 6, 5, 5, size - 6, 2.5, WHITE)
    return c


def outputs():
    # The icon buttons load the kit's close icon; PNG data under its name.
    items = [("myImages/icons/qtmaterial/navigation/svg/production/ic_close_24px.svg",
              lambda p: write_png(close_icon(), p))]
    for number, name in enumerate(("icon-navigation-home", "icon-navigation-back", "icon-remote-settings",
                                   "selected", "add_new_room", "logo-about-kez", "icon-about-company")):
        items.append((PROJECT + name + ".png", lambda p, n=number: write_png(symbol(n * 50), p)))
    items.append((PROJECT + "Kez Logo.png", lambda p: write_png(numbered(0, 44, 16, 200), p)))
    for number, name in enumerate(("projectsettings", "roomsmanager", "publicscene", "deviceaddress",
                                   "networksetting", "homepagedevices", "about")):
        items.append((PROJECT + "settings/icon-settings-%s.png" % name,
                      lambda p, n=number: write_png(numbered(n + 1, 64, 64, n * 45, ring=True), p)))
    for number, name in enumerate(("ac", "floorheat", "health-sensor", "water")):
        items.append((PROJECT + "edit_room/icon-room-%s.png" % name,
                      lambda p, n=number: write_png(numbered(n + 1, 48, 48, 20 + n * 70, ring=True), p)))
    # The room editor's tabs, the media and music icons and the buttons of the manual remotes.
    for number, name in enumerate(("lighting", "motors", "media", "music", "moods", "appliances")):
        items.append((PROJECT + "edit_room/icon-room-%s.png" % name,
                      lambda p, n=number: write_png(numbered(n + 5, 48, 48, 300 + n * 40, ring=True), p)))
    for number, name in enumerate(("icon-system-edit", "icon_refresh", "icon_config", "icon_add",
                                   "icon_music_playlist")):
        items.append((PROJECT + name + ".png", lambda p, n=number: write_png(symbol(25 + n * 60, 36), p)))
    for folder, buttons in (("tv", 21), ("tvbox_iptv", 23), ("dvd", 19), ("pjt", 21), ("fav", 10), ("avr", 30)):
        for number in range(buttons):
            items.append((PROJECT + "media/%s/button_id_%02d.png" % (folder, number),
                          lambda p, n=number: write_png(numbered(n, 48, 48, 200 + n * 9, ring=True), p)))
    families = [
        ("myImages/jpg/project/room/room_%d.jpg", range(1, 89), 60, 32, 10, False),
        ("myImages/jpg/project/moods/moods_%d.jpg", range(1, 24), 60, 32, 130, False),
        (PROJECT + "light/light_%02d_on.png", range(1, 53), 48, 48, 50, True),
        (PROJECT + "curtain/curtain_%02d.png", range(1, 5), 48, 48, 170, True),
        (PROJECT + "sensor/green/sensor_%02d.png", range(1, 10), 48, 48, 110, True),
        (PROJECT + "bms/bms_%02d.png", range(1, 6), 48, 48, 230, True),
        (PROJECT + "appliances/appliance_%d_s.png", range(0, 51), 48, 48, 290, True),
    ]
    for pattern, numbers, width, height, hue, ring in families:
        for number in numbers:
            items.append((pattern % number, lambda p, n=number, w=width, h=height, u=hue, r=ring:
                          write_png(numbered(n, w, h, u + n * 7, ring=r), p)))
    return items


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    if "--list" in argv[2:]:
        for path, _ in outputs():
            print(path)
        return
    if "--qrc" in argv[2:]:
        target = argv[argv.index("--qrc") + 1]
        os.makedirs(os.path.dirname(target), exist_ok=True)
        # Written at every configure: an unchanged list keeps its time stamp,
        # or the resources and every program linking them are built again.
        text = "<RCC>\n  <qresource prefix=\"/\">\n"
        for path, _ in outputs():
            text += "    <file>%s</file>\n" % path
        text += "  </qresource>\n</RCC>\n"
        write_if_changed(target, text.encode("utf-8"))
        return
    for path, writer in outputs():
        target = os.path.join(argv[1], path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        writer(target)


if __name__ == "__main__":
    main(sys.argv)
