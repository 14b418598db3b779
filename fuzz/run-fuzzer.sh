#!/bin/sh
# run-fuzzer.sh HARNESS SECONDS REGRESSIONS CORPUS SEED...
# Runs the harness once over its fixed findings and seeds, so a known input that fails again
# fails at once, then fuzzes it for SECONDS, keeping what it finds new in CORPUS.
set -e
harness=$1 seconds=$2 regressions=$3 corpus=$4
shift 4
"$harness" -runs=0 "$regressions" "$@"
"$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" "$regressions" "$@"
