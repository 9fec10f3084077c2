#!/usr/bin/env bash
# What the tool says of a bad command line is in the terminal's language, as its help is: a wrong
# number of arguments, an unknown option, a value out of range, a project not found, a folder it
# can't make, an export into a "folder" that is a file. Only the options, the values the user
# typed and names stay as they are.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A path without spaces, so each case below is one line of words.
mv "$(sample_into "$work/projects")" "$work/sample.vistrel"
package=$work/sample.vistrel
echo "not a folder" >"$work/notes.txt"

fail() { echo "$*" >&2; exit 1; }
# Words the sentences may keep: names of formats, programs and the variable a desktop is found by.
names=" vistrel help mp4 mov gif srt vtt md html interactive pdf PNG HTML Markdown DISPLAY http https Web "

cases=(
    "export"
    "export $package extra"
    "export --frobnicate $package"
    "export $package --height 5"
    "export $package --format wat"
    "export $package --version Nope"
    "export $work/none.vistrel"
    "export $package --out $work/notes.txt/out.mp4"
    "captions $package --format xx"
    "guide $package --format xx"
    "frame $package --time abc --out $work/f.png"
    "frame $package --time 1"
    "shot"
    "shot --url ftp://example.org"
    "sample --into /proc/none"
)
for lang in ja_JP.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8; do
    for line in "${cases[@]}"; do
        read -r -a args <<<"$line"
        if LC_ALL=$lang LANG=$lang LANGUAGE= "$vistrel" "${args[@]}" >/dev/null 2>"$work/stderr"; then
            fail "$lang: vistrel $line succeeded"
        fi
        said=$(cat "$work/stderr")
        [ -n "$said" ] || fail "$lang: vistrel $line said nothing"
        LC_ALL=C.UTF-8 grep -qP '[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}]' <<<"$said" ||
            fail "$lang: vistrel $line: not in the language: $said"
        # What is left once the options and what the user typed are taken out.
        # The work folder's random name may start with a digit, which the word split below would
        # cut differently from the typed line: it is what the user typed, so it goes first.
        rest=$(sed -E 's/--[a-z-]+//g' <<<"${said//"$work"/}" | tr -s ' /.:,"“”「」()（）' '\n' | LC_ALL=C.UTF-8 grep -oE '[A-Za-z][A-Za-z0-9]+' || true)
        typed=" $(LC_ALL=C.UTF-8 grep -oE '[A-Za-z0-9]+' <<<"$line $names" | tr '\n' ' ') "
        for word in $rest; do
            case "$typed" in
                *" $word "*) ;;
                *) fail "$lang: vistrel $line: English \"$word\" in: $said" ;;
            esac
        done
    done
done
