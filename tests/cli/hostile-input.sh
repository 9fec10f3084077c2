#!/usr/bin/env bash
# The tool under input a hostile or careless user gives it: every refusal is one clear line on
# stderr with a non-zero exit and nothing written; help is shown, not refused.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work"
package=$(sample_into "$work/projects")

fail() { echo "$*" >&2; exit 1; }

# Refusals: arguments, expected exit code, a text stderr must hold.
while IFS='|' read -r arguments code expected; do
    [ -n "$arguments" ] || continue
    read -ra words <<<"$arguments"
    for i in "${!words[@]}"; do [ "${words[$i]}" != PACKAGE ] || words[$i]=$package; done
    set +e
    "$vistrel" "${words[@]}" >stdout 2>stderr
    status=$?
    set -e
    [ "$status" = "$code" ] || fail "vistrel $arguments exited $status, not $code: $(cat stderr)"
    grep -qF -- "$expected" stderr || fail "vistrel $arguments said: $(cat stderr)"
    [ "$(wc -l <stderr)" = 1 ] || fail "vistrel $arguments said more than one line: $(cat stderr)"
    grep -qF '..' stderr && fail "vistrel $arguments: a doubled full stop: $(cat stderr)"
    [ ! -e out.mp4 ] || fail "vistrel $arguments wrote out.mp4"
done <<TABLE
export PACKAGE --fps 2147483647 --out out.mp4|2|--fps must be a whole number between 1 and 120.
export PACKAGE --fps 0 --out out.mp4|2|--fps must be a whole number between 1 and 120.
export PACKAGE --format gif --fps 60 --out out.mp4|2|--fps must be a whole number between 1 and 50.
export PACKAGE --height 99999999 --out out.mp4|2|--height must be a whole number between 144 and 2160.
export PACKAGE --height -5 --out out.mp4|2|--height must be a whole number between 144 and 2160.
export PACKAGE --x --out out.mp4|2|Unknown option 'x'.
guide PACKAGE --format md --bogus|2|Unknown option 'bogus'.
TABLE

# Any command's -h or --help shows that command's usage.
for command in export guide info captions frame sample demo; do
    for flag in -h --help; do
        "$vistrel" "$command" "$flag" >stdout 2>stderr || fail "vistrel $command $flag failed: $(cat stderr)"
        grep -q "^Usage: vistrel $command " stdout || fail "vistrel $command $flag showed: $(cat stdout)"
    done
done

# Without XDG_RUNTIME_DIR (ssh, cron, containers) the tool says nothing about it.
env -u XDG_RUNTIME_DIR "$vistrel" info "$package" >stdout 2>stderr
[ ! -s stderr ] || fail "vistrel info without XDG_RUNTIME_DIR said: $(cat stderr)"

# Two exports to one file: the second, started while the first writes, is refused and says why;
# the first finishes a whole file and no partial file is left.
"$vistrel" export "$package" --fps 30 --out race.mp4 >first.out 2>first.err &
first=$!
for _ in $(seq 200); do
    compgen -G '.race.vistrel-partial*' >/dev/null && break
    sleep 0.1
done
if "$vistrel" export "$package" --height 144 --fps 10 --out race.mp4 >second.out 2>second.err; then
    fail "a second export to the same file succeeded while the first ran"
fi
grep -q "Already exporting to “race.mp4”" second.err || fail "the second export said: $(cat second.err)"
wait "$first" || fail "the first export failed: $(cat first.err)"
ffprobe -v error -show_entries format=duration -of csv=p=0 race.mp4 >/dev/null || fail "the exported file is broken"
! compgen -G '.race.vistrel-partial*' >/dev/null || fail "a partial file was left: $(ls -A)"

# A Markdown guide into a folder that takes no new items: the message says so, nothing is left.
mkdir locked
chmod 0555 locked
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod o+rx "$work" "$work/projects" "$package"
if "${as_user[@]}" "$vistrel" guide "$package" --format md --out locked/Guide >stdout 2>stderr; then
    fail "a guide was written into a read-only folder"
fi
grep -q "have permission to save the file “Guide” in the folder “locked”" stderr || fail "the read-only folder was reported as: $(cat stderr)"
[ -z "$(ls -A locked)" ] || fail "the failed guide left $(ls -A locked)"
