#!/usr/bin/env bash
# A received package whose input log and document hold positions, scales and times far out of
# reach (1e308, as a hostile or damaged file may): every command reads them clamped, says so once
# on stderr, and draws a frame and exports a video as from any other package.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
package=$(sample_into "$work/projects")
fail() { echo "$*" >&2; exit 1; }

python3 - "$package" <<'PY'
import json, pathlib, sys
package = pathlib.Path(sys.argv[1])
inputs = package / "input.json"
log = json.loads(inputs.read_text())
for sample in log["cursor"][:50]:
    sample["x"] = 1e308
    sample["y"] = -1e308
log["cursor"][0]["t"] = 1e308
for click in log.get("clicks", [])[:3]:
    click["x"] = -1e308
inputs.write_text(json.dumps(log))
document = package / "project.json"
project = json.loads(document.read_text())
project.setdefault("timeline", {}).setdefault("zooms", []).append(
    {"range": {"start": 0, "end": 3}, "scale": 1e308, "focus": {"fixed": {"_0": {"x": 1e308, "y": -1e308}}}})
document.write_text(json.dumps(project))
PY

"$vistrel" frame "$package" --time 1 --height 144 --out frame.png 2>stderr || fail "frame failed: $(cat stderr)"
[ -s frame.png ] || fail "no frame was written"
grep -q "out of reach; they were clamped" stderr || fail "the clamping was not said: $(cat stderr)"
"$vistrel" export "$package" --height 144 --fps 5 --out far.mp4 2>stderr || fail "export failed: $(cat stderr)"
ffprobe -v error -show_entries format=duration -of csv=p=0 far.mp4 >/dev/null || fail "the exported file is broken"
! compgen -G '.*vistrel-partial*' >/dev/null || fail "a partial file was left: $(ls -A)"
