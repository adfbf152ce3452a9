#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Padlark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders are layers: a folder includes only folders below it in the documented
# order. Folders on one line ("search alarms") are peers and include neither each other.
# The order is the one docs/architecture.md gives; a folder missing from it fails too.
# usage: check_layers.sh SOURCE_ROOT
set -eu
root=$1

# Lowest first.
order='storage
settings
res
platform
controls
notes
memoboards
search alarms
programs
prefs
app'
outside='tests bench tools docs data fuzz cmake'

ranks=$(printf '%s\n' "$order" | awk '{ for (i = 1; i <= NF; i++) printf "%s=%d ", $i, NR }')
rank_of() {
    for pair in $ranks; do
        if [ "${pair%=*}" = "$1" ]; then
            echo "${pair#*=}"
            return
        fi
    done
}

status=0
for path in "$root"/*/; do
    dir=$(basename "$path")
    case " $outside " in *" $dir "*) continue ;; esac
    case $dir in build* | .*) continue ;; esac
    if ! find "$path" -name '*.h' -o -name '*.cpp' | grep -q .; then continue; fi
    rank=$(rank_of "$dir")
    if [ -z "$rank" ]; then
        echo "$dir/ is not in the layer order; add it to docs/architecture.md and this check" >&2
        status=1
        continue
    fi
    # file:line:#include "folder/...
    grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' "$path" |
        while IFS= read -r hit; do
            dep=$(printf '%s\n' "$hit" | sed -E 's/.*"([A-Za-z0-9_]+)\/$/\1/')
            [ "$dep" = "$dir" ] && continue
            [ -d "$root/$dep" ] || continue
            deprank=$(rank_of "$dep")
            if [ -z "$deprank" ] || [ "$deprank" -ge "$rank" ]; then
                echo "${hit%%:#*}: $dir/ includes $dep/, which is not below it" | sed "s#^$root/##"
            fi
        done >"${TMPDIR:-/tmp}/layers.$$"
    if [ -s "${TMPDIR:-/tmp}/layers.$$" ]; then
        cat "${TMPDIR:-/tmp}/layers.$$" >&2
        status=1
    fi
    rm -f "${TMPDIR:-/tmp}/layers.$$"
done

# The documentation lists the same order, one layer a line, lowest first.
doc="$root/docs/architecture.md"
if [ -f "$doc" ]; then
    documented=$(awk '/^```/ { inblock = !inblock; if (!inblock && seen) exit; next }
                      inblock && /^[a-z]+\// { seen = 1; print }' "$doc" |
        sed -E 's#^([a-z]+)/ +(and ([a-z]+)/)?.*#\1 \3#; s/ +$//')
    if [ "$documented" != "$order" ]; then
        echo "docs/architecture.md lists the layers in another order:" >&2
        printf '%s\n' "$documented" >&2
        status=1
    fi
fi

[ "$status" -eq 0 ] && echo "folders form layers: $(printf '%s\n' "$order" | tr '\n' '<' | sed 's/<$//; s/</ < /g')"
exit "$status"
