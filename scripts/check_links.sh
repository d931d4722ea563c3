#!/usr/bin/env bash
# Checks the relative links of the documentation: every link in README.md
# and docs/*.md of ROOT (default: the repository) must name a file or
# folder that exists, and a link with an anchor into a Markdown page
# (`page.md#a-heading`, `#a-heading`) must name one of its headings, as
# the page's heading ids are made: lower case, blanks to "-", every other
# character but letters, digits, "-" and "_" dropped. Links to web
# addresses are not followed. Prints each broken link as FILE:LINE: TARGET
# and exits 1 when there is one.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)

# The heading ids of a Markdown page, one a line (fenced code skipped).
anchors() {
    awk '/^```/ { fenced = !fenced; next }
         !fenced && /^#+ / { sub(/^#+ +/, ""); print }' "$1" |
        tr 'A-Z' 'a-z' | sed -e 's/[^a-z0-9 _-]//g' -e 's/ /-/g'
}

broken=0
declare -A ids  # the heading ids of each page, read once
pages=("$root/README.md")
for p in "$root"/docs/*.md; do [ -e "$p" ] && pages+=("$p"); done
for page in "${pages[@]}"; do
    [ -e "$page" ] || { echo "${page#"$root"/}: missing"; broken=1; continue; }
    dir=$(dirname "$page")
    # Each link target with its line number: code spans and fenced blocks
    # are left out, so a `](` inside them is no link.
    while IFS=$'\t' read -r line target; do
        case "$target" in
            http://* | https://* | mailto:*) continue ;;
        esac
        path=${target%%#*}
        anchor=
        [[ "$target" == *#* ]] && anchor=${target#*#}
        file=$page
        if [ -n "$path" ]; then
            file="$dir/$path"
            if [ ! -e "$file" ]; then
                echo "${page#"$root"/}:$line: $target"
                broken=1
                continue
            fi
        fi
        if [ -n "$anchor" ] && [[ "$file" == *.md ]]; then
            [ -n "${ids[$file]+set}" ] || ids[$file]=$'\n'$(anchors "$file")$'\n'
            [[ "${ids[$file]}" == *$'\n'"$anchor"$'\n'* ]] && continue
            echo "${page#"$root"/}:$line: $target"
            broken=1
        fi
    done < <(awk '/^```/ { fenced = !fenced; next }
                  !fenced {
                      s = $0
                      gsub(/`[^`]*`/, "", s)
                      while (match(s, /\]\([^) \t]+\)/)) {
                          print NR "\t" substr(s, RSTART + 2, RLENGTH - 3)
                          s = substr(s, RSTART + RLENGTH)
                      }
                  }' "$page")
done
if [ "$broken" -ne 0 ]; then
    echo "check_links: the links above name no file or heading" >&2
fi
exit "$broken"
