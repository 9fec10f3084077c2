#!/usr/bin/env bash
# The small promises of guide, ask and export: guide picks a format when none is given and says
# what a Markdown guide is; ask shows each step's outcome once, keeps control characters off the
# terminal and applies nothing it could not back up; export writes a progress line per tenth
# when nobody watches a terminal.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
package=$(sample_into "$work/projects")

fail() { echo "$*" >&2; exit 1; }

# guide: without --format, the --out extension decides, else one HTML page.
written=$("$vistrel" guide "$package" 2>/dev/null) || fail "guide without --format failed"
case "$written" in *.html) ;; *) fail "guide without --format wrote $written" ;; esac
head -c 200 "$written" | grep -qi "<!doctype html\|<html" || fail "$written is no HTML page"
written=$("$vistrel" guide "$package" --out steps.pdf 2>/dev/null) || fail "guide --out steps.pdf failed"
[ "$(head -c 4 steps.pdf)" = "%PDF" ] || fail "steps.pdf is no PDF"
# A Markdown guide is a folder: a path naming the text file is refused, not turned into a folder.
set +e
"$vistrel" guide "$package" --format md --out guide.md >stdout 2>stderr
status=$?
set -e
[ "$status" = 2 ] || fail "guide --out guide.md exited $status: $(cat stderr)"
grep -qF 'A Markdown guide is a folder holding guide.md and its images' stderr || fail "it said: $(cat stderr)"
[ ! -e guide ] && [ ! -e guide.md ] || fail "guide --out guide.md wrote $(ls)"
written=$("$vistrel" guide "$package" --format md --out steps 2>/dev/null)
[ "$written" = "$work/steps/guide.md" ] && [ -f "$written" ] || fail "the Markdown guide went to $written"

# info: the guide's title and how many steps it has.
info=$("$vistrel" info "$package")
python3 -c 'import json,sys; g=json.load(sys.stdin)["guide"]; assert g["steps"] > 0 and g["title"], g' <<<"$info" \
    || fail "info gave no guide: $info"

# ask: a step that needs the app says so once, in its own words, and the command fails: a script
# must not take a plan left undone for a success.
for request in "blur the email addresses" "polish the guide wording"; do
    set +e
    shown=$("$vistrel" ask "$package" "$request" 2>stderr)
    status=$?
    set -e
    [ "$status" = 1 ] || fail "ask \"$request\" exited $status"
    grep -q "Needs the Vistrel app" <<<"$shown" || fail "no step needing the app in: $shown"
    ! grep -qi "needs the app: needs" <<<"$shown" || fail "the outcome is said twice: $shown"
    grep -qE "steps? needs? the Vistrel app: open the project there" stderr || fail "ask \"$request\" said: $(cat stderr)"
done

# ask: control characters in a request never reach the terminal.
shown=$("$vistrel" ask "$package" $'add a sticky note saying Ship\e]0;owned\a it\e[2J')
! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' <<<"$shown" || fail "control characters were echoed: $(od -c <<<"$shown" | head)"

# ask --apply: without a backup nothing is applied, and the message says why.
before=$(sha256sum "$package/project.json")
mkdir -p "$package/project.json.bak/in-the-way"
set +e
"$vistrel" ask "$package" "make it vertical" --apply >stdout 2>stderr
status=$?
set -e
[ "$status" = 1 ] || fail "ask --apply without a backup exited $status"
grep -qF "Nothing was applied: the previous project could not be kept as project.json.bak." stderr || fail "it said: $(cat stderr)"
! grep -q "Applied" stdout || fail "it claimed: $(cat stdout)"
[ "$(sha256sum "$package/project.json")" = "$before" ] || fail "the project changed without a backup"
rm -r "$package/project.json.bak"

# export: progress to a file or pipe is one line per tenth.
"$vistrel" export "$package" --height 144 --fps 10 --out quiet.mp4 >/dev/null 2>progress.txt
lines=$(grep -c '%$' progress.txt || true)
[ "$lines" -ge 2 ] && [ "$lines" -le 11 ] || fail "export wrote $lines progress lines: $(head -20 progress.txt)"
grep -q ' 100%$' progress.txt || fail "export never said it finished: $(cat progress.txt)"
echo ok
