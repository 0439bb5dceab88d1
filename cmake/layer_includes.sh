#!/usr/bin/env bash
# layer_includes [FILE...]: fails where a file includes a header by a path that climbs with "..",
# by an absolute path, or names it through a macro. The compiler looks for a quoted include beside
# the including file before it looks in the include root, and a path through ".." (or through a
# folder of the root, which is a link into the tree) reaches any folder of the tree, whatever the
# layer may see; an absolute path reaches it without the include root at all: an include is
# written from the tree's top, as the layer sees it ("app/zelmact.h"). A macro may hold any path
# at all, which no reading of the directive sees: an include names its header itself, in quotes
# or angle brackets. A directive continued over several lines is read whole.
set -euo pipefail
# A target whose sources the build writes names none: nothing to read.
[ $# -eq 0 ] && exit 0
# A file named twice (a source of its area, say) is read once.
mapfile -t files < <(printf '%s\n' "$@" | awk '!seen[$0]++')
for file in "${files[@]}"; do
  [ -r "$file" ] || { echo "layer_includes: cannot read $file" >&2; exit 2; }
done
awk '
  # One logical line (its continuations joined), from its first line.
  function check(file, text, line) {
    if (text !~ /^[ \t]*(#|%:)[ \t]*(include|include_next|import)([^A-Za-z0-9_]|$)/)
      return
    operand = text
    sub(/^[ \t]*(#|%:)[ \t]*[a-z_]+[ \t]*/, "", operand)
    directive = text
    sub(/^[ \t]+/, "", directive)
    if (operand ~ /^"[^"]*"/ || operand ~ /^<[^>]*>/) {
      name = substr(operand, 2)
      sub(/[">].*$/, "", name)
      if (name ~ /(^|\/)\.\.(\/|$)/) {
        printf "layer_includes: %s:%d: %s climbs out of its folder; include it from the tree'"'"'s top\n", file, line, directive
        wrong = 1
      } else if (name ~ /^\//) {
        printf "layer_includes: %s:%d: %s names its header by an absolute path; include it from the tree'"'"'s top\n", file, line, directive
        wrong = 1
      }
    } else {
      printf "layer_includes: %s:%d: %s does not name its header; name it, from the tree'"'"'s top\n", file, line, directive
      wrong = 1
    }
  }
  FNR == 1 && held != "" { check(heldFile, held, first); held = "" }
  {
    if (held == "") { first = FNR; heldFile = FILENAME }
    held = held $0
    if (held ~ /\\$/) { sub(/\\$/, "", held); next }
    check(heldFile, held, first)
    held = ""
  }
  END {
    if (held != "") check(heldFile, held, first)
    exit wrong
  }
' "${files[@]}" >&2
