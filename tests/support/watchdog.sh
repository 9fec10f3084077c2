#!/usr/bin/env bash
# watchdog.sh SECONDS PROGRAM [ARGS...]: runs a test program; one still running after SECONDS is
# stuck, so every thread's stack is printed into the test's log before it and the processes it
# started are killed. A hang then fails its test quickly and shows where it waited, instead of
# holding up the whole run.
set -u
limit=$1
shift

# A session of its own, so that what the test started goes with it.
setsid "$@" &
test_pid=$!
# The timer holds none of the test's output open.
sleep "$limit" </dev/null >/dev/null 2>&1 &
timer=$!

wait -n "$test_pid" "$timer"
if kill -0 "$test_pid" 2>/dev/null; then
    echo "watchdog: $* still running after ${limit} s; its threads:" >&2
    gdb -p "$test_pid" -batch -nx -ex "set pagination off" -ex "thread apply all bt" </dev/null >&2 2>&1 ||
        echo "watchdog: gdb could not attach" >&2
    kill -KILL -- "-$test_pid" 2>/dev/null
else
    kill "$timer" 2>/dev/null
fi
wait "$test_pid"
status=$?
wait "$timer" 2>/dev/null
exit "$status"
