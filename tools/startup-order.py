#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes cmake/startup-order.txt: the code sections of the functions a start runs.

Usage: startup-order.py OUTPUT BINARY OBJECT_FOLDER CALLGRIND_OUT...

The functions come from callgrind profiles of the program starting; each is looked up in the
object files of the build for the section that holds it (-ffunction-sections), since a
constructor's alias, a clone or a function split in two have no section of their own name.
"""
import os
import re
import subprocess
import sys

RECORD = re.compile(r"^(c?)(ob|fn)=\((\d+)\)(?: (.*))?$")


def functions_run(profiles, binary):
    """Names of the functions of `binary` that ran, from callgrind's compressed name lists."""
    binary = os.path.realpath(binary)
    run = set()
    for path in profiles:
        objects, functions, current = {}, {}, None
        with open(path, errors="replace") as f:
            for line in f:
                m = RECORD.match(line.rstrip("\n"))
                if not m:
                    continue
                called, kind, key, name = m.groups()
                table = objects if kind == "ob" else functions
                if name:
                    table[key] = name
                if kind == "ob" and not called:
                    current = os.path.realpath(objects[key])
                elif kind == "fn" and not called and current == binary:
                    # Callgrind marks a recursive activation with a quote and its depth.
                    run.add(re.sub(r"'\d+$", "", functions[key]))
    return run


def sections_of(object_folder):
    """Symbol name to the name of the code section that holds it, over every object file."""
    objects = []
    for root, _dirs, files in os.walk(object_folder):
        objects += [os.path.join(root, f) for f in files if f.endswith(".o")]
    found = {}
    for start in range(0, len(objects), 200):
        out = subprocess.run(["objdump", "-t", *objects[start:start + 200]],
                             capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            # "0000000000000000 g     F .text._ZN3Foo3barEv	0000000000000012 _ZN3Foo3barEv"
            # (".hidden" may come before the name).
            parts = line.split()
            section = next((p for p in parts[1:-1] if p.startswith(".text")), None)
            # An object built without a section per function (an old one left in the build
            # folder, say) says only ".text": any other object's answer is better.
            if section and "F" in line[17:25] and found.get(parts[-1], ".text") == ".text":
                found[parts[-1]] = section
    return found


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    output, binary, object_folder, profiles = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    run = functions_run(profiles, binary)
    sections = sections_of(object_folder)
    wanted = sorted({sections[f] for f in run if f in sections})
    # Sections the default link script already gathers need no rule of their own.
    # A plain ".text" is the code of a whole object built without a section per function.
    wanted = [s for s in wanted
              if s.startswith(".text.") and not s.startswith((".text.startup", ".text.unlikely"))]
    missing = sorted(f for f in run if f not in sections)
    with open(output, "w") as f:
        f.write("# The code sections of the functions a start of Padlark runs, placed together at\n"
                "# the front of the program's code (cmake/StartupOrder.cmake). Written by\n"
                "# `tools/padlark-dev startup-order`; a name that no longer exists is ignored.\n")
        f.write("".join(s + "\n" for s in wanted))
    print(f"{len(run)} functions ran, {len(wanted)} sections written to {output}; "
          f"{len(missing)} without a section of their own (PLT stubs, aliases of the C library)")


if __name__ == "__main__":
    main()
