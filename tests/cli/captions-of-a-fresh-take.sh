#!/usr/bin/env bash
# A fresh take has no transcript: `vistrel captions` transcribes its narration on this computer,
# writes the captions and keeps the transcript in the project, so the next run reads it as is. A
# take without narration says why it has no captions.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
speech=$(dirname "$(realpath "$0")")/../fixtures/speech/mic.m4a
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(sample_into "$work/projects")

# project.json as a take leaves it: no transcript, and with `mic` the narration of the fixture.
as_fresh_take() {
    python3 - "$package/project.json" "$1" <<'PY'
import json, sys
path, mic = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as f:
    project = json.load(f)
project.pop("transcript", None)
media = project.setdefault("media", {})
if mic:
    media["microphone"] = mic
else:
    media.pop("microphone", None)
with open(path, "w", encoding="utf-8") as f:
    json.dump(project, f, ensure_ascii=False)
PY
}
has_transcript() {
    python3 -c 'import json,sys; sys.exit(0 if json.load(open(sys.argv[1])).get("transcript", {}).get("words") else 1)' \
        "$package/project.json"
}

if python3 -c 'import os,sys; sys.exit(0 if os.path.isdir("/usr/share/pocketsphinx/model/en-us/en-us") else 1)'; then
    cp "$speech" "$package/mic.m4a"
    as_fresh_take mic.m4a
    "$vistrel" captions "$package" --format srt --out "$work/first.srt" 2>"$work/stderr" \
        || { cat "$work/stderr" >&2; exit 1; }
    grep -q '^1$' "$work/first.srt" || { echo "no caption was written:" >&2; cat "$work/first.srt" >&2; exit 1; }
    grep -q -- '-->' "$work/first.srt" || { echo "the captions have no times" >&2; exit 1; }
    grep -q "Transcribed [0-9]* words" "$work/stderr" || { echo "the transcription was not reported" >&2; cat "$work/stderr" >&2; exit 1; }
    has_transcript || { echo "the project did not keep its transcript" >&2; exit 1; }
    # The kept transcript serves the next run without transcribing again.
    "$vistrel" captions "$package" --format srt --out "$work/second.srt" 2>"$work/stderr"
    ! grep -q "Transcribed" "$work/stderr" || { echo "the second run transcribed again" >&2; exit 1; }
    cmp -s "$work/first.srt" "$work/second.srt" || { echo "the second run wrote other captions" >&2; exit 1; }
else
    echo "no speech recognition model installed: the transcription is not tried" >&2
fi

# Without narration there is nothing to transcribe, and the tool says so.
as_fresh_take ""
if "$vistrel" captions "$package" --format vtt --out "$work/none.vtt" 2>"$work/stderr"; then
    echo "captions of a take without narration succeeded" >&2
    exit 1
fi
grep -q "no narration to transcribe\|speech recognition isn't installed" "$work/stderr" \
    || { cat "$work/stderr" >&2; exit 1; }
[ ! -e "$work/none.vtt" ] || { echo "a captions file was written" >&2; exit 1; }
