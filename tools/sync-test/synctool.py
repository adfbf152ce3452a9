#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Helpers of `tools/padlark-dev sync-test`: two Syncthing homes set up to share one folder on
loopback only, their REST calls, and the check of the two notes folders at the end.

  synctool.py ports N                          N free TCP ports on 127.0.0.1, one a line
  synctool.py configure HOME LISTEN GUI FOLDER PEER_ID PEER_PORT
  synctool.py info HOME                        "DEVICE_ID API_KEY GUI_ADDRESS"
  synctool.py call HOME METHOD PATH            one REST call; prints the JSON answer
  synctool.py wait-connected HOME PEER_ID SECONDS
  synctool.py wait-idle SECONDS HOME...        scan now, then wait until every home is idle
                                               and sees its peer complete
  synctool.py check SECONDS FOLDER_A FOLDER_B WRITTEN_FILE
                                               WRITTEN_FILE: a line per thing made, KIND TAB
                                               TEXT; KIND is note, alarm (a note with an
                                               alarm) or memoboard (a memoboard's name)
"""
import glob
import json
import os
import socket
import sys
import time
import urllib.request
import xml.etree.ElementTree as ET

FOLDER_ID = "padlark-notes"
RECORD_SIZE = 1152
TEXT_OFFSET = 20
TEXT_BYTES = 1028
ALARM_ENABLED_OFFSET = 1112


def config_path(home):
    return os.path.join(home, "config.xml")


def free_ports(count):
    socks, ports = [], []
    for _ in range(count):
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        socks.append(s)
        ports.append(s.getsockname()[1])
    for s in socks:
        s.close()
    return ports


def set_text(parent, tag, text):
    node = parent.find(tag)
    if node is None:
        node = ET.SubElement(parent, tag)
    node.text = text


def configure(home, listen_port, gui_port, folder, peer_id, peer_port):
    """Loopback only, nothing announced or relayed, no usage report; the peer known by its ID
    at a fixed address; one shared folder with the watcher on and a short rescan."""
    tree = ET.parse(config_path(home))
    root = tree.getroot()
    own = root.find("device")
    own_id = own.get("id")

    opts = root.find("options")
    set_text(opts, "listenAddress", "tcp://127.0.0.1:%d" % listen_port)
    for tag, value in (("globalAnnounceEnabled", "false"), ("localAnnounceEnabled", "false"),
                       ("relaysEnabled", "false"), ("natEnabled", "false"),
                       ("urAccepted", "-1"), ("startBrowser", "false"),
                       ("crashReportingEnabled", "false"), ("autoUpgradeIntervalH", "0"),
                       ("reconnectionIntervalS", "2"), ("setLowPriority", "false")):
        set_text(opts, tag, value)
    set_text(root.find("gui"), "address", "127.0.0.1:%d" % gui_port)

    peer = ET.fromstring(ET.tostring(own))
    peer.set("id", peer_id)
    peer.set("name", "peer")
    for a in peer.findall("address"):
        peer.remove(a)
    addr = ET.Element("address")
    addr.text = "tcp://127.0.0.1:%d" % peer_port
    peer.insert(0, addr)
    root.insert(list(root).index(own) + 1, peer)

    f = ET.fromstring(ET.tostring(root.find("defaults/folder")))
    f.set("id", FOLDER_ID)
    f.set("label", "Padlark notes")
    f.set("path", folder)
    f.set("rescanIntervalS", "10")
    f.set("fsWatcherEnabled", "true")
    f.set("fsWatcherDelayS", "1")
    for d in f.findall("device"):
        f.remove(d)
    for i, dev in enumerate((own_id, peer_id)):
        d = ET.Element("device", {"id": dev, "introducedBy": ""})
        ET.SubElement(d, "encryptionPassword")
        f.insert(1 + i, d)
    set_text(f, "maxConflicts", "10")
    root.insert(0, f)
    tree.write(config_path(home))


def info(home):
    root = ET.parse(config_path(home)).getroot()
    gui = root.find("gui")
    return root.find("device").get("id"), gui.find("apikey").text, gui.find("address").text


def call(home, method, path, timeout=30):
    _, key, address = info(home)
    req = urllib.request.Request("http://%s%s" % (address, path), method=method,
                                 headers={"X-API-Key": key})
    with urllib.request.urlopen(req, timeout=timeout) as r:
        body = r.read()
    return json.loads(body) if body.strip() else None


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        try:
            ok, last = probe()
            if ok:
                return True
        except OSError as e:  # not listening yet, or busy
            last = str(e)
        time.sleep(0.5)
    print("timed out waiting for %s (%s)" % (what, last), file=sys.stderr)
    return False


def connected(home, peer_id):
    conns = call(home, "GET", "/rest/system/connections")["connections"]
    c = conns.get(peer_id, {})
    return bool(c.get("connected")), "connected=%s" % c.get("connected")


def idle(homes):
    for home in homes:
        own_id = info(home)[0]
        st = call(home, "GET", "/rest/db/status?folder=" + FOLDER_ID)
        if st.get("state") != "idle" or st.get("needTotalItems", 0) != 0:
            return False, "%s: %s, needs %s" % (own_id[:7], st.get("state"),
                                                 st.get("needTotalItems"))
        for other in homes:
            peer = info(other)[0]
            if peer == own_id:
                continue
            comp = call(home, "GET",
                        "/rest/db/completion?folder=%s&device=%s" % (FOLDER_ID, peer))
            if comp.get("completion") != 100 or comp.get("needItems", 0) != 0:
                return False, "%s sees %s at %s%%" % (own_id[:7], peer[:7],
                                                      comp.get("completion"))
    return True, "idle"


def wait_idle(seconds, homes):
    # A scan first: the watcher may not have reported the latest writes yet.
    for home in homes:
        try:
            call(home, "POST", "/rest/db/scan?folder=" + FOLDER_ID, timeout=seconds)
        except OSError:
            pass
    # Idle must hold for a moment: a pull that is about to start reads as idle too.
    def steady():
        ok, why = idle(homes)
        if not ok:
            return ok, why
        time.sleep(1.5)
        return idle(homes)
    return wait_for("the sync to be idle", seconds, steady)


def is_conflict_file(name):
    # Syncthing's own partial downloads (".syncthing.NAME.tmp") are its business, not a
    # conflict left behind: it drops them itself.
    if name.startswith(".syncthing.") and name.endswith(".tmp"):
        return False
    return ".sync-conflict-" in name or "(conflicted copy" in name


# The files that travel: the note files and the memoboard list. A conflict file is a failure
# of its own: its notes are not counted as kept.
def synced_files(folder):
    names = set()
    for pattern in ("*.mbd", "memoboards.ini"):
        names.update(os.path.basename(p) for p in glob.glob(os.path.join(folder, pattern)))
    return {n for n in names if not is_conflict_file(n)}


def conflict_files(folder):
    return sorted(n for n in os.listdir(folder) if is_conflict_file(n))


def read_notes(path):
    """(text, alarm on) of each record, and the bytes of a partial record at the end."""
    with open(path, "rb") as f:
        data = f.read()
    notes = []
    for i in range(0, len(data) - len(data) % RECORD_SIZE, RECORD_SIZE):
        field = data[i + TEXT_OFFSET:i + TEXT_OFFSET + TEXT_BYTES]
        notes.append((field.split(b"\0", 1)[0].decode("utf-8", "replace"),
                      data[i + ALARM_ENABLED_OFFSET] == 1))
    return notes, len(data) % RECORD_SIZE


def folder_state(folder):
    return {n: open(os.path.join(folder, n), "rb").read() for n in synced_files(folder)}


def check(seconds, folder_a, folder_b, written_file):
    written = []
    with open(written_file, encoding="utf-8") as f:
        for line in f:
            kind, _, text = line.rstrip("\n").partition("\t")
            written.append((kind, text))
    expected = [t for k, t in written if k in ("note", "alarm")]
    with_alarm = [t for k, t in written if k == "alarm"]
    boards = [t for k, t in written if k == "memoboard"]

    # The merge needs a moment after the last sync: wait for the two folders to agree.
    deadline = time.monotonic() + seconds
    while True:
        a, b = folder_state(folder_a), folder_state(folder_b)
        settled = a == b and not conflict_files(folder_a) and not conflict_files(folder_b)
        if settled or time.monotonic() >= deadline:
            break
        time.sleep(1)

    failures = []
    if set(a) != set(b):
        failures.append("the folders hold different files: only in A %s, only in B %s"
                        % (sorted(set(a) - set(b)) or "-", sorted(set(b) - set(a)) or "-"))
    for name in sorted(set(a) & set(b)):
        if a[name] != b[name]:
            failures.append("%s differs (%d bytes in A, %d in B)"
                            % (name, len(a[name]), len(b[name])))
    for side, folder in (("A", folder_a), ("B", folder_b)):
        for name in conflict_files(folder):
            failures.append("conflict file left in %s: %s" % (side, name))

    print("Files in the notes folder of A: %s" % (", ".join(
        "%s (%d records)" % (n, len(a[n]) // RECORD_SIZE) if n.endswith(".mbd") else n
        for n in sorted(a)) or "none"))
    for side, folder in (("A", folder_a), ("B", folder_b)):
        counts, alarms = {}, set()
        for name in sorted(synced_files(folder)):
            if not name.endswith(".mbd"):
                continue
            notes, partial = read_notes(os.path.join(folder, name))
            if partial:
                failures.append("%s of %s ends in a partial record (%d bytes)"
                                % (name, side, partial))
            for t, alarm in notes:
                counts[t] = counts.get(t, 0) + 1
                if alarm:
                    alarms.add(t)
        missing = [t for t in expected if counts.get(t, 0) == 0]
        doubled = [t for t in expected if counts.get(t, 0) > 1]
        print("Side %s: %d of %d notes written found, %d more than once, %d of %d alarms on"
              % (side, len(expected) - len(missing), len(expected), len(doubled),
                 len([t for t in with_alarm if t in alarms]), len(with_alarm)))
        for t in missing:
            failures.append("note lost on %s: %r" % (side, t))
        for t in doubled:
            failures.append("note kept %d times on %s: %r" % (counts[t], side, t))
        for t in with_alarm:
            if counts.get(t) and t not in alarms:
                failures.append("the alarm of %r is gone on %s" % (t, side))
        # The names travel in the folder's memoboard list.
        listed = b""
        if os.path.exists(os.path.join(folder, "memoboards.ini")):
            with open(os.path.join(folder, "memoboards.ini"), "rb") as f:
                listed = f.read()
        for name in boards:
            if name.encode("utf-8") not in listed:
                failures.append("memoboard %r is not in the memoboard list of %s" % (name, side))

    for line in failures:
        print("  - " + line)
    return not failures


def main(argv):
    cmd = argv[1] if len(argv) > 1 else ""
    if cmd == "ports":
        print("\n".join(str(p) for p in free_ports(int(argv[2]))))
    elif cmd == "configure":
        configure(argv[2], int(argv[3]), int(argv[4]), argv[5], argv[6], int(argv[7]))
    elif cmd == "info":
        print(" ".join(info(argv[2])))
    elif cmd == "call":
        print(json.dumps(call(argv[2], argv[3], argv[4])))
    elif cmd == "wait-connected":
        return 0 if wait_for("the peer to connect", float(argv[4]),
                             lambda: connected(argv[2], argv[3])) else 1
    elif cmd == "wait-idle":
        return 0 if wait_idle(float(argv[2]), argv[3:]) else 1
    elif cmd == "check":
        return 0 if check(float(argv[2]), argv[3], argv[4], argv[5]) else 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
