#!/usr/bin/env bash
# The terminal shows the tool's own words: --quiet leaves out the progress lines, an export with
# typing sounds prints none of FFmpeg's notes, and every command's help lists its options.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
package=$(sample_into "$work/projects")

fail() { echo "$*" >&2; exit 1; }

# Typing sounds on: the keys' sounds are read from their files as the export mixes them.
python3 - "$package/project.json" <<'PY'
import json, sys
path = sys.argv[1]
with open(path, encoding="utf-8") as f:
    project = json.load(f)
project.setdefault("audio", {})["typingSounds"] = True
with open(path, "w", encoding="utf-8") as f:
    json.dump(project, f, ensure_ascii=False)
PY

"$vistrel" export "$package" --height 144 --fps 10 --out typed.mp4 >/dev/null 2>stderr || fail "export failed: $(cat stderr)"
[ -s typed.mp4 ] || fail "typed.mp4 was not written"
! grep -v '%$' stderr || fail "export printed more than its progress: $(grep -v '%$' stderr | head -5)"

# --quiet and -q: nothing at all on stderr.
"$vistrel" export "$package" --height 144 --fps 10 --out quiet.mp4 --quiet >/dev/null 2>stderr
[ -s quiet.mp4 ] && [ ! -s stderr ] || fail "export --quiet printed: $(head -5 stderr)"
written=$("$vistrel" guide "$package" --out quiet.html -q 2>stderr)
[ -f "$written" ] && [ ! -s stderr ] || fail "guide -q printed: $(head -5 stderr)"

# The help lists it for each command that prints progress, and shot's lists the web page's options.
for command in export guide demo; do
    "$vistrel" "$command" --help | grep -qE -- '-q, --quiet +Print no progress lines' || fail "$command --help has no --quiet"
done
"$vistrel" --help | grep -qF -- '-q, --quiet' || fail "vistrel --help has no --quiet"
help=$("$vistrel" shot --help)
for option in --display --window --area --into --url --out --width --dark --viewport --scale --timeout --allow-local; do
    grep -qE -- "(^| )$option( |=|$)" <<<"$help" || fail "shot --help lists no $option: $help"
done
[ "$("$vistrel" shot --url x --help)" = "$help" ] || fail "shot --url --help differs"
echo ok
