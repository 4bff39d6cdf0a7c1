#!/usr/bin/env python3
"""Builds location.db, the countries and cities the location dialog offers.

Usage: make_location_db.py OUTPUT CITIES COUNTRY_INFO ISO_3166_JSON

CITIES is a GeoNames city dump (tab-separated: id, name, ascii name, other
names, latitude, longitude, feature class, feature code, country code, ...,
time-zone name in column 18), COUNTRY_INFO the GeoNames country table and
ISO_3166_JSON the iso-codes country list, which gives the English names.
The offset kept per city is its zone's standard offset (the smaller of the
offsets in January and July, so daylight saving never counts), in hours.
Rows are written in the order of the dump, so the same inputs always give
the same file.
"""

import json
import os
import sqlite3
import sys
from datetime import datetime, timezone
from zoneinfo import ZoneInfo, ZoneInfoNotFoundError

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_file import replace_if_changed  # noqa: E402

SAMPLE_DAYS = (datetime(2024, 1, 15, 12, tzinfo=timezone.utc), datetime(2024, 7, 15, 12, tzinfo=timezone.utc))


def country_names(country_info, iso_json):
    names = {}
    with open(country_info, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) > 4:
                names[fields[0]] = fields[4]
    with open(iso_json, encoding="utf-8") as source:
        for entry in json.load(source)["3166-1"]:
            names[entry["alpha_2"]] = entry.get("common_name", entry["name"])
    return names


def standard_offset(zone_name, cache):
    if zone_name not in cache:
        try:
            zone = ZoneInfo(zone_name)
            cache[zone_name] = min(day.astimezone(zone).utcoffset().total_seconds() for day in SAMPLE_DAYS) / 3600.0
        except (ZoneInfoNotFoundError, ValueError):
            cache[zone_name] = None
    return cache[zone_name]


def main(output, cities, country_info, iso_json):
    names = country_names(country_info, iso_json)
    offsets = {}
    rows = []
    with open(cities, encoding="utf-8") as dump:
        for line in dump:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 18:
                continue
            country = names.get(fields[8])
            offset = standard_offset(fields[17], offsets) if fields[17] else None
            if not country or offset is None:
                continue
            rows.append((len(rows) + 1, country, fields[1], float(fields[4]), float(fields[5]), offset))
    partial = output + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    database = sqlite3.connect(partial)
    database.execute("create table location(id int not null primary key, country nvarchar, city nvarchar, "
                     "latitude double, longitude double, time_zone double)")
    database.executemany("insert into location values(?,?,?,?,?,?)", rows)
    database.commit()
    database.close()
    replace_if_changed(partial, output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
