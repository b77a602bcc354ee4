#!/bin/bash
# Fuzzes the form description reader for a bounded time with a fixed seed, starting from the
# descriptions given and the seeds beside this script. Fails on any finding.
# Usage: run-fuzzer.sh FUZZER SECONDS SEED_DIR DESCRIPTION...
set -euo pipefail
fuzzer=$1
seconds=$2
seeds=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/real"
cp "$@" "$work/real/"
cd "$work"
# The first folder takes what the run finds; the seeds are only read.
"$fuzzer" -seed=1 -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 "$work/corpus" "$work/real" "$seeds" 2>&1 | tail -n 40
