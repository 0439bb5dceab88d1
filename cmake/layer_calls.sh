#!/usr/bin/env bash
# layer_calls LIST...: fails where a layer's compiled code calls a function or takes a variable
# that only layers it does not see define, as a declaration written by hand lets it do where an
# include would not compile. Each line of a LIST names a layer, the folders it sees (separated by
# commas) and one of its object files, separated by tabs. A layer sees another when the other's
# folder is one of those folders or lies inside one. Names defined nowhere in the lists (Qt's, the
# system's) are not looked at.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: layer_calls LIST..." >&2
  exit 2
fi
# One run of nm for every object: each run first loads the linker's plugins.
wrong=$(cut -f3 "$@" | xargs -d '\n' nm -P -A | awk -F'\t' '
  function sees(viewer, layer,   n, i, folders) {
    n = split(seen[viewer], folders, ",")
    for (i = 1; i <= n; i++)
      if (layer == folders[i] || index(layer, folders[i] "/") == 1)
        return 1
    return 0
  }
  FILENAME != "-" {
    layerOf[$3] = $1
    seen[$1] = $2
    next
  }
  {
    # object: name type value size
    at = index($0, ": ")
    layer = layerOf[substr($0, 1, at - 1)]
    split(substr($0, at + 2), symbol, " ")
    if (symbol[2] == "U" || symbol[2] == "w" || symbol[2] == "v")
      wanted[layer "\t" symbol[1]] = 1
    else if (symbol[2] ~ /^[TDBRCGSVWui]$/ && !((symbol[1], layer) in defined)) {
      defined[symbol[1], layer] = 1
      definers[symbol[1]] = definers[symbol[1]] " " layer
    }
  }
  END {
    for (key in wanted) {
      split(key, part, "\t")
      if (!(part[2] in definers))
        continue
      n = split(definers[part[2]], layers, " ")
      allowed = 0
      for (i = 1; i <= n && !allowed; i++)
        allowed = sees(part[1], layers[i])
      if (!allowed)
        print part[1] "\t" part[2] "\t" substr(definers[part[2]], 2)
    }
  }' "$@" - | sort)
[ -z "$wrong" ] && exit 0
while IFS=$'\t' read -r layer name definers; do
  echo "layer_calls: $layer uses $(c++filt "$name"), defined only in $definers, out of its sight" >&2
done <<<"$wrong"
exit 1
