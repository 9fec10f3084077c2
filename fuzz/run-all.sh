#!/usr/bin/env bash
# Runs every fuzz harness of a build for a time budget each, from seed corpora made of the test
# fixtures, and prints executions per second and coverage. A crash, hang or memory blow-up
# stops the run; the input that caused it is kept in <build>/findings.
# usage: fuzz/run-all.sh BUILD_DIR SECONDS [HARNESS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(project_document input_log brand_kit presets archive recording_script remote_link script_steps picture
    storage_reply model_server_reply organize_record cloud_reply outside_text desktop_entry frame_render)

"$here/make-seeds.py" "$build/corpus"
mkdir -p "$build/findings" "$build/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/../scripts/lsan.supp:print_suppressions=0
failed=0
for harness in "${harnesses[@]}"; do
    corpus="$build/corpus/$harness"
    mkdir -p "$corpus"
    log="$build/logs/$harness.log"
    if "$build/fuzz/fuzz_$harness" "$corpus" -dict="$here/vistrel.dict" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$harness-" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    rate=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
    features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
    printf '%-18s %-6s %10s runs %8s exec/s  cov %6s  ft %6s\n' "$harness" "$status" "$runs" "$rate" "$coverage" "$features"
done
exit $failed
