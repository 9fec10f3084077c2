#!/usr/bin/env bash
# vistrel ask answers in the language of the request, whatever language the terminal speaks: the
# plan, each step's outcome, the difference, the replies that need a language model, what --apply
# says and why it refuses. Only the tool calls in brackets stay in English.
set -euo pipefail
vistrel=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/sample-copy.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(sample_into "$work/projects")

fail() { echo "$*" >&2; exit 1; }
# The tool in a Japanese terminal.
ask() { LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 LANGUAGE= "$vistrel" ask "$package" "$@"; }
words() { sed 's/\[[^]]*\]//g' | LC_ALL=C.UTF-8 grep -oE '[A-Za-z]{2,}' | sort -u | tr '\n' ' ' || true; }
kana() { LC_ALL=C.UTF-8 grep -qP '[\x{3040}-\x{30FF}]'; }

# request <TAB> what the answer says <TAB> …
while IFS=$'\t' read -r -a row; do
    request=${row[0]}
    shown=$(ask "$request") || fail "\"$request\" failed"
    for expected in "${row[@]:1}"; do
        grep -qF -- "$expected" <<<"$shown" || fail "\"$request\": no \"$expected\" in:"$'\n'"$shown"
    done
    english=$(words <<<"$shown")
    [ -z "$english" ] || fail "\"$request\": English ($english) in:"$'\n'"$shown"
    if ! kana <<<"$request" && kana <<<"$shown"; then
        fail "\"$request\": Japanese in the answer to a Chinese request:"$'\n'"$shown"
    fi
done <<'TABLE'
ポーズをカットして縦型にして	プラン：	完了：	変更点：	形式：9:16	録画の 0:	長さ：
把视频改成竖屏，然后去掉停顿	计划：	已完成：	更改：	格式：9:16	剪掉录像的 0:	时长：
把影片改成直式，然後去掉停頓	計畫：	已完成：	變更：	格式：9:16	剪掉錄影的 0:	長度：
ズームを追加して	失敗：	何も変わりません。
字幕を繁体字中国語に翻訳して	翻訳には言語モデルが必要です
把字幕翻译成日文	翻译需要语言模型
把字幕翻譯成日文	翻譯需要語言模型
2 分の動画を企画して	新しい動画の企画には言語モデルが必要です
策划一个 2 分钟的视频	策划新视频需要语言模型
規劃一支 2 分鐘的影片	規劃新影片需要語言模型
TABLE

# An English request is answered in English, even here.
shown=$(ask "cut the pauses")
for expected in "Plan:" "done: " "Changes:" "Length: "; do
    grep -qF "$expected" <<<"$shown" || fail "no \"$expected\" in the answer to an English request:"$'\n'"$shown"
done

# Refusing and applying speak the request's language too.
if ask "ズームを追加して" --apply >/dev/null 2>"$work/stderr"; then fail "a plan that changes nothing was applied"; fi
grep -qF "適用するものがありません" "$work/stderr" || fail "refused in another language: $(cat "$work/stderr")"
applied=$(ask "把影片改成直式" --apply)
grep -qF "已套用。先前的專案保留為" <<<"$applied" || fail "applied in another language:"$'\n'"$applied"
echo ok
