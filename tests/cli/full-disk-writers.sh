#!/usr/bin/env bash
# Every file the command line tool writes, onto a full disk and at a planted link. On a full disk
# each command exits 1 with the system's reason, the file before it stays byte for byte and
# nothing is left beside it. A link at an output is refused, never written through: the file it
# names stays, a dangling link's target is not made. The full disk is a tmpfs mounted in a user
# and mount namespace of the test's own; without them the test is skipped.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*" >&2; exit 1; }

cat >page.html <<'HTML'
<!doctype html><html><body style="margin:0"><div style="height:300px;background:#c33"></div></body></html>
HTML

# The commands, each with the output it replaces; @ stands for the output's folder, % for the
# package.
writers=(
    "captions|% --format srt --out @/out.srt|out.srt"
    "frame|% --time 1 --height 32 --out @/frame.png|frame.png"
    "guide|% --format pdf --out @/guide.pdf|guide.pdf"
    "guide|% --format html --out @/guide.html|guide.html"
    "guide|% --format interactive --out @/tour.html|tour.html"
    "shot|--url $work/page.html --out @/shot.png|shot.png"
)

run() { # folder package writer → sets status, leaves stderr in $work/stderr
    local folder=$1 package=$2 command arguments
    IFS='|' read -r command arguments _ <<<"$3"
    arguments=${arguments//@/$folder}
    read -ra words <<<"${arguments//%/PACKAGE}"
    for i in "${!words[@]}"; do [ "${words[$i]}" = PACKAGE ] && words[$i]=$package; done
    set +e
    "$vistrel" "$command" "${words[@]}" >"$work/stdout" 2>"$work/stderr"
    status=$?
    set -e
}

# A planted link, to a file and dangling, at every output; a Markdown guide's folder as a link.
package=$(sample_into "$work/projects")
mkdir links
for writer in "${writers[@]}"; do
    name=${writer##*|}
    for kind in file dangling; do
        rm -f "links/$name" theirs
        if [ "$kind" = file ]; then echo theirs >theirs; fi
        ln -s "$work/theirs" "links/$name"
        run "$work/links" "$package" "$writer"
        [ "$status" = 1 ] || fail "$name at a $kind link exited $status: $(cat stderr)"
        grep -qF "“$name” isn’t a regular file, so Vistrel won’t replace it." stderr ||
            fail "$name at a $kind link said: $(cat stderr)"
        [ -L "links/$name" ] || fail "$name at a $kind link: the link was replaced"
        if [ "$kind" = file ]; then
            [ "$(cat theirs)" = theirs ] || fail "$name was written through a link"
        else
            [ ! -e theirs ] || fail "$name made a dangling link's target"
        fi
        [ "$(ls -A links)" = "$name" ] || fail "$name at a link left: $(ls -A links)"
        rm "links/$name"
    done
done
mkdir elsewhere
ln -s "$work/elsewhere" links/Guide
run "$work/links" "$package" "guide|% --format md --out @/Guide|Guide"
[ "$status" = 1 ] || fail "a Markdown guide into a linked folder exited $status: $(cat stderr)"
grep -qF "“Guide” isn’t a regular file, so Vistrel won’t replace it." stderr ||
    fail "a Markdown guide into a linked folder said: $(cat stderr)"
[ -z "$(ls -A elsewhere)" ] || fail "a Markdown guide was written through a linked folder: $(ls -A elsewhere)"

if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    echo "no unprivileged mount namespace here: skipped" >&2
    exit 77
fi

# Onto a full disk: the package lives there too, so that ask --apply saves onto it.
mkdir full
unshare --user --map-root-user --mount bash -euo pipefail -c '
    vistrel=$1 full=$2 work=$3 helpers=$4
    shift 4
    fail() { echo "$*" >&2; exit 1; }
    mount -t tmpfs -o size=48m tmpfs "$full"
    eval "$helpers"
    package=$(sample_into "$full/projects")
    mkdir "$full/out"
    for writer in "$@"; do echo old >"$full/out/${writer##*|}"; done
    # The backup a save keeps is the file before it; the rest stays as it was.
    state() { (cd "$full" && find . -path ./.filler -prune -o -name project.json.bak -prune -o -print0 |
                             sort -z | xargs -0 sha256sum 2>/dev/null; ls -AR | grep -vx -e project.json.bak -e .filler); }
    before=$(state)
    head -c 100M /dev/zero >"$full/.filler" 2>/dev/null || true
    check() { # label: exit 1, the reason, everything as it was
        [ "$status" = 1 ] || fail "$1 onto a full disk exited $status: $(cat "$work/stderr")"
        grep -qF "No space left on device." "$work/stderr" || fail "$1 onto a full disk said: $(cat "$work/stderr")"
        [ "$(state)" = "$before" ] || fail "$1 onto a full disk changed: $(diff <(echo "$before") <(state))"
    }
    set +e
    "$vistrel" ask "$package" "remove all zooms" --apply >"$work/stdout" 2>"$work/stderr"
    status=$?
    set -e
    check "ask --apply"
    [ ! -e "$package/project.json.bak" ] || cmp -s "$package/project.json" "$package/project.json.bak" ||
        fail "ask --apply onto a full disk kept another backup than the project before it"
    for writer in "$@"; do
        run "$full/out" "$package" "$writer"
        check "${writer##*|}"
    done
' _ "$vistrel" "$work/full" "$work" "$(declare -f run sample_into)" "${writers[@]}"
echo ok
