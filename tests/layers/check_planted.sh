#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check itself: it passes a tree that includes downwards and fails one planted
# include up, one sideways between peers, and a folder outside the order.
set -eu
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tree() { # tree NAME: a small tree that includes only downwards
    rm -rf "$tmp/$1"
    for d in storage notes search alarms programs; do mkdir -p "$tmp/$1/$d"; done
    echo '#include "storage/A.h"' >"$tmp/$1/notes/N.h"
    echo '#include "notes/N.h"' >"$tmp/$1/search/S.h"
    echo '#include "notes/N.h"' >"$tmp/$1/alarms/Al.h"
    echo '#include "alarms/Al.h"' >"$tmp/$1/programs/P.h"
    : >"$tmp/$1/storage/A.h"
}
expect() { # expect pass|fail NAME WHAT
    if sh "$check" "$tmp/$2" >"$tmp/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "$3: expected $1, got $got" >&2
        cat "$tmp/out" >&2
        exit 1
    fi
}

tree clean
expect pass clean "includes downwards only"

tree up
echo '#include "programs/P.h"' >>"$tmp/up/search/S.cpp"
expect fail up "search includes programs"
grep -q 'search/S.cpp' "$tmp/out" || { echo "the failure does not name the file" >&2; exit 1; }

tree bottom
echo '#include "notes/N.h"' >"$tmp/bottom/storage/B.cpp"
expect fail bottom "storage includes notes"

tree peers
echo '#include "alarms/Al.h"' >>"$tmp/peers/search/S.h"
expect fail peers "search includes its peer alarms"

tree stranger
mkdir -p "$tmp/stranger/widgets" && : >"$tmp/stranger/widgets/W.h"
expect fail stranger "a folder outside the order"
echo "the layer check passes downward includes and fails the planted ones"
