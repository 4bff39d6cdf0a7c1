#!/usr/bin/env python3
"""Writes the starting inputs of the fuzz targets into fuzz/seeds/<target>/.

The inputs are the kinds the tests use: well-formed bus datagrams and frames,
boot-loader replies, HEX files, backup files, project.xml, a project archive,
HTTP requests and firmware images. Run it again after changing it; the files
it writes are kept in the repository."""
import io
import sqlite3
import tempfile
import os
import struct
import zipfile

top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")
SIGNATURE = b"DURAROZOZA"


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def with_crc(frame, start):
    return frame + struct.pack(">H", crc16(frame[start:]))


def bus_packet(src, op, dst, content, device_type=0xFFFE):
    body = bytes([11 + len(content), src[0], src[1]]) + struct.pack(">HH", device_type, op)
    return with_crc(b"\xAA\xAA" + body + bytes(dst) + content, 2)


def long_frame(src, op, dst, content, device_type=0xFFFE):
    body = struct.pack(">H", 12 + len(content)) + bytes(src) + struct.pack(">HH", device_type, op)
    return with_crc(b"\xBB\xBB" + body + bytes(dst) + content, 2)


def gateway_frame(command, data):
    return with_crc(b"\xCC\xCC" + struct.pack(">HH", 8 + len(data), command) + data, 0)


def prefix(ip=(127, 0, 0, 1)):
    return bytes(ip) + SIGNATURE


def write(target, name, data):
    folder = os.path.join(top, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def entry(name, compression=zipfile.ZIP_DEFLATED):
    """A zip entry with a fixed date, so the archives come out the same each run."""
    info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
    info.compress_type = compression
    return info


def hex_record(rtype, address, data):
    body = bytes([len(data)]) + struct.pack(">H", address) + bytes([rtype]) + data
    return b":" + (body + bytes([(-sum(body)) & 0xFF])).hex().upper().encode() + b"\r\n"


def main():
    # Bus datagrams: a reply, a long frame, a gateway frame, login answers, a stream of all.
    reply = prefix() + bus_packet((1, 20), 0x000F, (1, 254), b"\xF8hello")
    long_reply = prefix() + long_frame((1, 20), 0x3215, (1, 254), bytes(range(40)))
    gateway = gateway_frame(0x0001, bytes(range(20)))
    server_login = prefix() + bus_packet((0, 0), 0x00A3, (1, 254), b"\x00")
    write("busframes", "reply", reply)
    write("busframes", "long", long_reply)
    write("busframes", "gateway", gateway)
    write("busframes", "login", server_login)
    write("busframes", "stream", b"\x00\x01" + reply + gateway + long_reply[:30])

    # The server style's TCP stream: the piece size byte, then frames, a
    # broken head, a gateway frame and a split datagram.
    write("streamframer", "frames", b"\x10" + reply + gateway + long_reply)
    write("streamframer", "resync", b"\x03" + reply[:20] + b"\x00\xCC" + reply + gateway[:-1] + b"\x00" + gateway)
    write("streamframer", "whole", b"\xFF" + server_login + reply)

    # The bus object's receive path: check flags, the request's operation and
    # content byte, then the datagram (the answer of 1/20 to 0x0031).
    answer = prefix() + bus_packet((1, 20), 0x0032, (1, 254), b"\x01\xF8\x01\x5B")
    write("busreceive", "answer", bytes([0x1F, 0x00, 0x31, 0x01]) + answer)
    write("busreceive", "short", bytes([0x01, 0x00, 0x31, 0x01]) + answer[:20])
    write("busreceive", "long", bytes([0x10, 0x00, 0x31, 0x01]) + long_reply)

    # The IR learner's serial frames.
    learned = bus_packet((1, 254), 0x1011, (0, 0), b"\x03\xF8\x04\x11\x22\x33\x44")
    write("serialport", "ack", b"\x55" + bus_packet((1, 254), 0x1011, (0, 0), b"\x01\xF8"))
    write("serialport", "learned", learned)
    write("serialport", "long", long_frame((1, 254), 0x1011, (0, 0), b"\x03\xF8\x02\x01\x02"))

    # Boot-loader replies after the four bytes that name device 1/20 and the operation.
    def boot(op, frame):
        return bytes([1, 20]) + struct.pack(">H", op) + frame
    check = bus_packet((1, 20), 0x000F, (0xFE, 0xFE), b"\x01\x02", 0xFDFB)
    block = long_frame((1, 20), 0xA157, (0xFE, 0xFE), b"\x10\x01\x00\x01\x00\x10" + bytes(16), 0xFDFB)
    inner = bus_packet((1, 20), 0x000F, (0xFE, 0xFE), b"\x01\x02", 0xFDFB)
    forward = long_frame((1, 20), 0x2027, (0xFE, 0xFE), b"\x04\x01\x14" + struct.pack(">H", len(inner)) + inner)
    write("bootframes", "check", boot(0x000F, b"\x00\xAA" + check))
    write("bootframes", "block", boot(0xA157, block))
    write("bootframes", "forward", boot(0x2027, forward))
    write("bootframes", "chatter", boot(0x000F, bus_packet((2, 3), 0x0031, (255, 255), b"\x01") + check[:9] + check))

    # Intel HEX: data, segment and linear address records, start records, end.
    hexfile = (hex_record(4, 0, b"\x08\x00") + hex_record(0, 0, bytes(range(16)))
               + hex_record(0, 0x10, bytes(range(16, 24))) + hex_record(2, 0, b"\x10\x00")
               + hex_record(0, 0x20, b"\xAA\xBB") + hex_record(5, 0, b"\x08\x00\x01\x00")
               + hex_record(3, 0, b"\x00\x00\x01\x00") + hex_record(1, 0, b""))
    for target in ("hexfile", "dravichex"):
        write(target, "image.hex", hexfile)
        write(target, "small.hex", hex_record(0, 0x100, b"\x01\x02\x03") + hex_record(1, 0, b""))

    # Monitor: a gateway frame in pieces (count byte, then length-prefixed pieces).
    frame = gateway_frame(0x0002, bytes(range(60)))
    pieces = [frame[:10], frame[10:40], frame[40:]]
    write("gatewayreassembly", "three", bytes([2]) + b"".join(struct.pack(">H", len(p)) + p for p in pieces))
    write("gatewayreassembly", "one", bytes([0]) + struct.pack(">H", len(frame)) + frame)

    # Backup file of two blocks.
    backup = ("[Base]\r\nSubnetID=1\r\nDeviceID=20\r\nDeviceType=600\r\nTotalQTY=2\r\n"
              "[1]\r\nLenOfFlashData=4\r\nFlagOfMemory=0\r\nStartAddress=0\r\nFlashData=1,2,3,4\r\n"
              "[2]\r\nLenOfFlashData=1\r\nFlagOfMemory=1\r\nStartAddress=256\r\nFlashData=255\r\n")
    write("backupfile", "two-blocks.sbd", backup.encode())

    # project.xml and version.xml.
    write("projectxml", "project.xml",
          b'<?xml version="1.0" encoding="UTF-8"?>\n<general>\n    <current>\n        <name>Home</name>\n'
          b'    </current>\n    <project>\n        <name>Home</name>\n        <dbVersion>7.2</dbVersion>\n'
          b'    </project>\n    <project>\n        <name>Office</name>\n    </project>\n</general>\n')
    write("projectxml", "version.xml",
          b'<?xml version="1.0" encoding="UTF-8"?>\n<general>\n    <dbVersion>7.2</dbVersion>\n</general>\n')

    # A project archive: version.xml and one app project folder.
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(entry("version.xml"), '<general><dbVersion>7.2</dbVersion></general>')
        archive.writestr(entry("Home/"), "")
        archive.writestr(entry("Home/app.db3"), bytes(64))
    write("projectarchive", "project.zip", buffer.getvalue())
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_STORED) as archive:
        archive.writestr(entry("a.txt", zipfile.ZIP_STORED), "stored")
    write("projectarchive", "stored.zip", buffer.getvalue())

    # HTTP: the piece-size byte, then the request.
    write("httprequest", "post", b"\x07POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhello")
    write("httprequest", "get", b"\xffGET /firmware/image.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
    write("httprequest", "climb", b"\x03GET /%2e%2e/x.bin HTTP/1.1\r\n\r\n")

    # Halvic: the reader byte, then an image with the fields the tests set.
    def filler(size):
        return bytearray((i * 37 + 11) & 0xFF for i in range(size))

    def le32(image, at, value):
        image[at:at + 4] = struct.pack("<I", value)

    version_text = b"KQ-F103-V2.04-build17".ljust(24, b"\0")

    def packed(size, chip_type, size_code):
        image = filler(max(size, 2088))
        le32(image, 2048, chip_type)
        le32(image, 2052, size_code)
        le32(image, 2056, 0x1A2B)
        image[2060:2084] = version_text
        le32(image, 2084, 1)
        return bytes(image[:size])

    def factory(size, boot_at, app_at):
        image = filler(size)
        le32(image, boot_at, 1)
        le32(image, boot_at + 4, 3)
        le32(image, boot_at + 12, 0x0107)
        le32(image, app_at + 2056, 0x1A2B)
        image[app_at + 2060:app_at + 2084] = version_text
        le32(image, app_at + 2084, 1)
        return image

    write("halvic", "packed-f103", bytes([0]) + packed(8192, 2, 1))
    write("halvic", "packed-stm8", bytes([0]) + packed(4096, 1, 3))
    write("halvic", "stm8-file", bytes([1]) + bytes(factory(12000, 7512, 8192)))
    write("halvic", "mcu-info", bytes([2]) + bytes(factory(12000, 7512, 8192)))
    write("halvic", "stvp", bytes([3]) + bytes(factory(12000, 7512, 8192)))
    write("halvic", "stlink-f103", bytes([4]) + bytes(factory(30000, 7512, 24576)))
    f401 = factory(52000, 47472, 49152)
    f401[6144:6152] = bytes.fromhex("ae295702f289c6b4")
    write("halvic", "stlink-f401", bytes([4]) + bytes(f401))
    sd = filler(20000)
    le32(sd, 2640, 2)
    le32(sd, 2644, 1)
    le32(sd, 18440, 0x1A2B)
    sd[18444:18468] = version_text
    le32(sd, 18476, 1)
    write("halvic", "sd", bytes([5]) + bytes(sd))
    # Package C with one record, plain, in each of the three reply layouts.
    package = bytearray(528)
    package[0], package[1] = 0x3C, 0xC5
    le32(package, 88, 2)
    le32(package, 92, 1)
    le32(package, 96, (-9600) & 0xFFFFFFFF)
    package[100:104] = bytes((~c) & 0xFF for c in b"V3.1")
    package[212:214] = struct.pack("<H", 0x07A3)
    masked = bytearray(package)
    for i in range(2, len(masked)):
        masked[i] = masked[i] ^ masked[0] if i % 2 == 0 else (~(masked[i] ^ masked[1])) & 0xFF
    for layout, length_at in ((0, 18), (1, 32), (2, None)):
        slot = bytearray(b"\xEE" * 6000)
        at = 0
        if length_at is not None:
            slot[:length_at] = bytes(0x30 + i for i in range(length_at))
            slot[length_at:length_at + 2] = struct.pack(">H", len(masked))
            at = length_at + 2
        slot[at:at + len(masked)] = masked
        write("halvic", "display-layout-%d" % layout, bytes([6 + 8 * layout]) + bytes(slot))
        # The same package as A, B and C of a device's package area, for the packer (F103, 128 KB).
        write("halvic", "packer-layout-%d" % layout,
              bytes([7 + 8 * layout, 2, 1, 0, 0, 0, 0, 0]) + bytes(slot) * 3)

    # Saved project files: the current layout and an older release's.
    def project_file(statements):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "project.db3")
            database = sqlite3.connect(path)
            for statement in statements:
                database.execute(statement)
            database.commit()
            database.close()
            with open(path, "rb") as f:
                return f.read()
    write("projectimport", "current.db3", project_file([
        "create table tbl_version(name text, version text, date text)",
        "insert into tbl_version values('KezQuarnet','11.05','2020-01-01')",
        "create table tbl_online(status integer, subnet_id integer, dev_id integer, type integer, info text,"
        " model text, remark text, desc text)",
        "insert into tbl_online values(1,1,20,424,'','MR1210','Relay','')",
        "create table tbl_network(net_style integer, server_ip text, domain_name text, ip_port_mac text,"
        " password text, host_ip text)",
        "insert into tbl_network values(0,'127.0.0.8','','','','127.0.0.1')",
        "create table tbl_project_room(room_id integer, display_type integer, icon_name text, room_name text)",
        "insert into tbl_project_room values(1,0,'room_1','Living')",
        "create table tbl_project_curtain(curtain_id integer, curtain_remark text, room_id integer)",
        "insert into tbl_project_curtain values(1,'Curtain',1)",
    ]))
    write("projectimport", "older.db3", project_file([
        "create table tbl_Help(a text)",
        "create table tbl_version(name text, version text, date text)",
        "insert into tbl_version values('KezQuarnet','10.50','2015-01-01')",
        "create table tbl_OnLine(Status integer, SubNetID integer, DevID integer, Type integer, Info text,"
        " Model text, Remark text, Desc text)",
        "insert into tbl_OnLine values(1,2,3,600,'','DM','Dimmer','')",
        "create table tbl_Network(CommunicationStyle integer, ServerIPAddress text, DomainName text,"
        " IPPORTMac text, IPPORTPsw text, LocalIPAddress text)",
        "insert into tbl_Network values(1,'127.0.0.9','','','','127.0.0.1')",
        "create table tbl_project_room(room_id integer, display_type integer, icon_name text, room_name text)",
        "insert into tbl_project_room values(2,0,'room_2','Hall')",
    ]))


if __name__ == "__main__":
    main()
