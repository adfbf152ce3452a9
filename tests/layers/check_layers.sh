#!/bin/sh
# The source folders are layers: a folder may include a lower one, never one that includes
# it back, directly or around a circle. tsort finds such a circle in the folder graph.
set -eu
cd "$1"
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for dir in */; do
    dir=${dir%/}
    case $dir in tests | bench | tools | docs | data | build*) continue ;; esac
    grep -rhoE '^#include "[a-z]+/' "$dir" 2>/dev/null |
        sed -e 's/^#include "//' -e 's#/$##' | sort -u | while read -r dep; do
        if [ "$dep" != "$dir" ] && [ -d "$dep" ]; then echo "$dep $dir"; fi
    done
done >"$edges"
if ! tsort "$edges" >/dev/null; then
    echo "folders include each other in a circle; the includes between them:" >&2
    cat "$edges" >&2
    exit 1
fi
echo "folders form layers: $(tsort "$edges" | tr '\n' ' ')"
