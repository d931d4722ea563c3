#!/usr/bin/env bash
# The link check finds what it should: a tree of pages with good and broken
# links, checked by scripts/check_links.sh, must give exactly the broken
# ones, and a tree without them must pass.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/docs/screens" "$tree/core"
touch "$tree/core/files.h" "$tree/docs/screens/form1.png"
cat > "$tree/README.md" <<'PAGE'
# The suite

See [the screens](docs/screens.md), [a heading](docs/screens.md#the-main-menu-form1),
[the code](core/files.h) and [the web](https://example.com/missing).
A [lost page](docs/lost.md) and a [lost heading](docs/screens.md#nowhere).
In code, `[not a link](nowhere.md)` is no link:

```
[nor](this.md)
```
PAGE
cat > "$tree/docs/screens.md" <<'PAGE'
# Screens

## The main menu (`Form1`)

![menu](screens/form1.png) [back](../README.md#the-suite) [here](#screens)
[gone](screens/form2.png) [a folder](screens/)
PAGE
expected='README.md:5: docs/lost.md
README.md:5: docs/screens.md#nowhere
docs/screens.md:6: screens/form2.png'
if got=$(bash "$here/check_links.sh" "$tree" 2>/dev/null); then
    echo "FAIL: broken links were not found"; exit 1
fi
if [ "$got" != "$expected" ]; then
    printf 'FAIL: the check reported\n%s\ninstead of\n%s\n' "$got" "$expected"; exit 1
fi
# Mended, the same tree passes.
sed -i -e 's|docs/lost.md|docs/screens.md|' -e 's|#nowhere|#screens|' "$tree/README.md"
sed -i 's|screens/form2.png|screens/form1.png|' "$tree/docs/screens.md"
if ! out=$(bash "$here/check_links.sh" "$tree" 2>&1); then
    printf 'FAIL: a tree without broken links failed:\n%s\n' "$out"; exit 1
fi
echo "check_links: finds the broken links and passes a sound tree"
