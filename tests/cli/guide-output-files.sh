#!/usr/bin/env bash
# A guide's file: a name without an extension takes its format's, an extension naming another
# format is refused, a missing folder is said before any picture is made, and the HTML page's
# pictures keep their room with their sizes.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
package=$(sample_into "$work/projects")

fail() { echo "$*" >&2; exit 1; }

# format | --out | the file written
while IFS='|' read -r format out expected; do
    rm -rf written && mkdir written
    written=$("$vistrel" guide "$package" ${format:+--format "$format"} --out "written/$out" 2>/dev/null) \
        || fail "guide ${format:-} --out $out failed"
    [ "$written" = "$work/written/$expected" ] || fail "guide ${format:-} --out $out wrote $written"
    [ "$(ls written)" = "$expected" ] || fail "guide ${format:-} --out $out left $(ls written)"
done <<'CASES'
|noext|noext.html
pdf|noext|noext.pdf
interactive|noext|noext.html
|steps.v2|steps.v2.html
html|page.htm|page.htm
CASES
[ "$(head -c 4 written/page.htm)" = "<!do" ] || fail "page.htm is no HTML page"

# An extension naming another format is refused, and nothing is written.
set +e
"$vistrel" guide "$package" --format html --out wrong.pdf >stdout 2>stderr
status=$?
set -e
[ "$status" = 2 ] || fail "guide --format html --out wrong.pdf exited $status: $(cat stderr)"
grep -qF -- '--out names a .pdf file, but a guide in html is a .html file' stderr || fail "it said: $(cat stderr)"
[ ! -e wrong.pdf ] || fail "wrong.pdf was written"

# A folder that is not there is said at once, before the progress starts.
for format in html pdf interactive; do
    set +e
    "$vistrel" guide "$package" --format "$format" --out "$work/nowhere/guide" >stdout 2>stderr
    status=$?
    set -e
    [ "$status" = 1 ] || fail "guide into a missing folder exited $status: $(cat stderr)"
    [ "$(cat stderr)" = "The folder “$work/nowhere” doesn't exist." ] || fail "it said: $(cat stderr)"
done

# Every picture of the HTML page has its width and height.
"$vistrel" guide "$package" --out sized.html >/dev/null 2>&1
python3 - sized.html <<'PY' || fail "the pictures have no sizes"
import re, sys
page = open(sys.argv[1], encoding="utf-8").read()
images = re.findall(r"<img [^>]*>", page)
assert images, "no pictures"
for image in images:
    assert re.search(r' width="[1-9]\d*" height="[1-9]\d*"', image), image[:60] + "…" + image[-60:]
PY
echo ok
