#!/usr/bin/env bash
# `vistrel shot --url`: a local HTML file the user names becomes one tall picture; addresses on
# this computer or the local network are refused unless allowed, a page that cannot be loaded
# says why in a plain sentence, bad arguments are refused with one clear line, and nothing else
# reaches the terminal.
set -euo pipefail
vistrel=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*" >&2; exit 1; }

cat >page.html <<'HTML'
<!doctype html><html><head><title>Two screens</title><style>body{margin:0}div{height:900px}</style></head>
<body><div style="background:#c33"></div><div style="background:#33c"></div></body></html>
HTML
"$vistrel" shot --url page.html --out shot.png --width mobile 2>stderr || fail "the file was not captured: $(cat stderr)"
# The engine's start-up notes stay off the terminal.
[ ! -s stderr ] || fail "vistrel shot --url said more than nothing: $(cat stderr)"
# The PNG header's size: 390 CSS pixels at scale 2, and the page's whole 1800 CSS pixels.
read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 shot.png)
width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
[ "$width" = 780 ] && [ "$height" = 3600 ] || fail "the picture is $width x $height, not 780 x 3600"

while IFS='|' read -r arguments code expected; do
    [ -n "$arguments" ] || continue
    read -ra words <<<"$arguments"
    set +e
    "$vistrel" "${words[@]}" >stdout 2>stderr
    status=$?
    set -e
    [ "$status" = "$code" ] || fail "vistrel $arguments exited $status, not $code: $(cat stderr)"
    grep -qF -- "$expected" stderr || fail "vistrel $arguments said: $(cat stderr)"
    [ ! -e out.png ] || fail "vistrel $arguments wrote out.png"
done <<TABLE
shot --url http://127.0.0.1:9/ --out out.png|1|127.0.0.1 is on this computer or your local network; add --allow-local to capture it.
shot --url http://printer/ --out out.png|1|printer is on this computer or your local network
shot --url http://127.0.0.1:9/ --allow-local --out out.png|1|The page couldn't be loaded: web pages can't be opened on port 9 (http://127.0.0.1:9/).
shot --url ftp://example.com/ --out out.png|2|Only http and https pages can be captured (not ftp:).
shot --out out.png|2|--url names the web page or HTML file to capture.
shot --url page.html --width 100 --out out.png|2|--width must be mobile, tablet, desktop or 320 to 3840 pixels.
shot --url page.html --scale 9 --out out.png|2|--scale must be between 1 and 3.
TABLE
echo "web shots: the file is captured whole, local addresses and bad arguments are refused"
