#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_install.sh CMAKE BUILD_DIR APP_ID
# Exit 0: all good; 1: a fault; 77: the files are right but a validator is not installed.
set -uo pipefail

cmake=$1 build=$2 id=$3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/padlark-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}

log=$prefix/install.log
if ! "$cmake" --install "$build" --prefix "$prefix" >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAULT: cmake --install failed (is the whole tree built?)" >&2
    exit 1
fi

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

[ -x "$prefix/bin/padlark" ] || fault "bin/padlark missing or not executable"
# The modules are loaded from the library folder when first needed.
ls "$prefix"/lib*/padlark/padlark-sound.so >/dev/null 2>&1 || fault "lib/padlark/padlark-sound.so missing"
ls "$prefix"/lib*/padlark/padlark-spelling.so >/dev/null 2>&1 ||
  fault "lib/padlark/padlark-spelling.so missing"
for f in "$desktop" "$metainfo" "$icons/scalable/apps/$id.svg" "$prefix/share/man/man1/padlark.1"; do
    [ -s "$f" ] || fault "${f#"$prefix"/} missing or empty"
done

# Each bitmap must be a PNG of exactly its folder's size: a desktop picks icons by folder.
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$id.png
    if [ ! -s "$png" ]; then
        fault "${png#"$prefix"/} missing"
        continue
    fi
    if [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        fault "${png#"$prefix"/} is not a PNG"
        continue
    fi
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    w=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
    h=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fault "${png#"$prefix"/} is ${w}x${h}"
done

# The files name each other; a rename in one place only leaves a launcher without an icon or
# a program, which no validator notices.
if [ -s "$desktop" ]; then
    icon=$(sed -n 's/^Icon=//p' "$desktop" | head -n1)
    [ "$icon" = "$id" ] || fault "desktop entry's Icon is \"$icon\", not \"$id\""
    while read -r exe; do
        [ -x "$prefix/bin/$exe" ] || fault "desktop entry runs \"$exe\", which is not installed"
    done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    grep -q '^Exec=padlark --new-note$' "$desktop" || fault "desktop entry has no New Note action"
fi
if [ -s "$metainfo" ]; then
    grep -q "<id>$id</id>" "$metainfo" || fault "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fault "metainfo does not launch $id.desktop"
fi

missing=()
if command -v desktop-file-validate >/dev/null; then
    # It exits 0 on warnings and hints: any word from it is a fault.
    out=$(desktop-file-validate "$desktop" 2>&1)
    [ $? -eq 0 ] && [ -z "$out" ] || fault "desktop-file-validate: $out"
else
    missing+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) ||
        fault "appstreamcli validate: $out"
else
    missing+=(appstreamcli)
fi
if command -v groff >/dev/null; then
    out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$prefix/share/man/man1/padlark.1" 2>&1)
    [ -z "$out" ] || fault "groff on padlark.1: $out"
fi

if [ "$faults" -gt 0 ]; then
    echo "$faults fault(s)" >&2
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installed files are right; not validated, as these are not installed: ${missing[*]}"
    exit 77
fi
echo "Installed files are right and valid."
