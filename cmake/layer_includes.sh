#!/usr/bin/env bash
# layer_includes SOURCE...: fails where a source includes a path that climbs with "..". The
# compiler looks for a quoted include beside the including file before it looks in the include
# root, and a path through ".." (or through a folder of the root, which is a link into the tree)
# reaches any folder of the tree, whatever the layer may see: an include is written from the
# tree's top, as the layer sees it ("app/zelmact.h").
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: layer_includes SOURCE..." >&2
  exit 2
fi
found=0
wrong=$(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\.([/">])' -- "$@") || found=$?
# grep: 1, no such include; 2, a source it could not read (it says which).
[ $found -eq 1 ] && exit 0
[ $found -eq 0 ] || exit 2
sed -E 's/^([^:]*:[0-9]+):[[:space:]]*(.*)$/layer_includes: \1: \2 climbs out of its folder; include it from the tree'"'"'s top/' <<<"$wrong" >&2
exit 1
