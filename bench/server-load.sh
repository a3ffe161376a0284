#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Load on the real server program, on this machine's loopback only, bounded in count and time:
#   - submissions verified per second over HTTP (a batch of accepted runs, from the first submission to
#     the last verdict);
#   - rank reads at a fixed rate (1,000 requests/s by default, paced by wrk's delay hook), their p99;
#   - rank reads as fast as they go;
# on SQLite (one process) and PostgreSQL (one and two processes on one database, a cluster this script
# starts as an unprivileged user in a temporary folder and stops at the end).
#
#   bench/server-load.sh [BUILD_DIR]     (needs wrk, curl, python3; PostgreSQL 15 for its half)
# Environment: RATE (requests/s, 1000), SECONDS_EACH (wrk's -d, 10), RUNS (runs submitted, 40).
set -euo pipefail
build=$(realpath "${1:-build}")
server=$build/server/kuronemu-server
rate=${RATE:-1000}
each=${SECONDS_EACH:-10}
runs=${RUNS:-40}
work=$(mktemp -d /tmp/kuronemu-load-XXXXXX)
pids=()
pgdata=
pg_as=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ -n "$pgdata" ]; then "${pg_as[@]}" /usr/lib/postgresql/15/bin/pg_ctl -D "$pgdata" -m immediate -w stop >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

json() { python3 -c "import json,sys; print(json.load(sys.stdin)$1)"; }

# start NAME ARGS...: starts a server on a free loopback port; sets $port.
start() {
  local name=$1; shift
  "$server" --listen 127.0.0.1:0 --assets "$build/assets" --writes-per-minute 1000000 \
    --reads-per-second 1000000 "$@" >"$work/$name.out" 2>"$work/$name.err" &
  pids+=($!)
  for _ in $(seq 100); do
    port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/$name.out")
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  echo "server $name did not start:" >&2; cat "$work/$name.err" >&2; exit 1
}

# seed PORT TAG: $runs runs from ten players, submitted at once; prints runs verified per second.
seed() {
  local p=$1 tag=$2 tokens=() ids=()
  for i in $(seq 10); do
    tokens+=("$(curl -sf -m 10 -X POST "http://127.0.0.1:$p/api/v1/players" -d "{\"name\":\"$tag$i\"}" | json '["token"]')")
  done
  for i in $(seq "$runs"); do
    sed "s/^recorded .*/recorded $tag-$i/" "$work/run.rep" >"$work/r.rep"
    ids+=("$(curl -sf -m 10 -X POST -H 'Content-Type: application/octet-stream' \
      -H "Authorization: Bearer ${tokens[$((i % 10))]}" --data-binary @"$work/r.rep" \
      "http://127.0.0.1:$p/api/v1/runs" | json '["id"]')")
  done
  local begun=$EPOCHREALTIME
  for id in "${ids[@]}"; do
    curl -sf -m 15 "http://127.0.0.1:$p/api/v1/runs/$id?wait=10000" | grep -q '"verified"' || { echo "run $id not verified" >&2; exit 1; }
  done
  python3 -c "print(f'{$runs / ($EPOCHREALTIME - $begun):.0f}')"
}

# paced PORT RATE: wrk at about RATE requests/s on the main board's ranks; prints "p99 ms, requests/s".
paced() {
  local connections=20
  cat >"$work/paced.lua" <<LUA
request = function() return wrk.format("GET", "/api/v1/ranks?board=main&limit=20") end
delay = function() return math.floor(1000 * $connections / $2) end
LUA
  wrk -t2 -c$connections -d"${each}s" --latency -s "$work/paced.lua" "http://127.0.0.1:$1" >"$work/wrk-$1.txt"
  summary "$work/wrk-$1.txt"
}

flat() {
  wrk -t2 -c20 -d"${each}s" --latency "http://127.0.0.1:$1/api/v1/ranks?board=main&limit=20" >"$work/wrk-flat.txt"
  summary "$work/wrk-flat.txt"
}

summary() {
  local p99 rps
  p99=$(awk '$1 == "99%" { print $2 }' "$1")
  rps=$(awk '/^Requests\/sec/ { printf "%d", $2 }' "$1")
  echo "$p99 p99, $rps req/s"
}

"$build/bench/bench_server" --write-run "$work/run.rep"
ticks=$(sed -n 's/^ticks //p' "$work/run.rep")
echo "| store, processes | runs verified/s over HTTP | ranks at ${rate}/s | ranks flat out |"
echo "|---|---|---|---|"

start sqlite --data "$work/sqlite"
verified=$(seed "$port" s)
echo "| SQLite, 1 | $verified | $(paced "$port" "$rate") | $(flat "$port") |"
kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null || true

if [ -x /usr/lib/postgresql/15/bin/initdb ]; then
  if [ "$(id -u)" = 0 ]; then pg_as=(runuser -u nobody --); chown nobody "$work"; fi
  pgdata=$work/pg
  pgport=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  "${pg_as[@]}" /usr/lib/postgresql/15/bin/initdb -D "$pgdata" -A trust -U kuronemu -E UTF8 --locale=C >/dev/null
  "${pg_as[@]}" /usr/lib/postgresql/15/bin/pg_ctl -D "$pgdata" -l "$work/pg.log" -w \
    -o "-k $work -p $pgport -c listen_addresses=''" start >/dev/null
  url="postgresql://kuronemu@/postgres?host=$work&port=$pgport"
  start pg1 --database "$url"
  one=$port
  verified=$(seed "$one" a)
  echo "| PostgreSQL, 1 | $verified | $(paced "$one" "$rate") | $(flat "$one") |"
  start pg2 --database "$url"
  two=$port
  verified=$(seed "$one" b)
  half=$((rate / 2))
  paced "$one" "$half" >"$work/one.sum" & w1=$!
  paced "$two" "$half" >"$work/two.sum" & w2=$!
  wait $w1 $w2
  echo "| PostgreSQL, 2 | $verified | $(cat "$work/one.sum") + $(cat "$work/two.sum") (${half}/s each) | |"
fi
echo
echo "Runs of $ticks play ticks each; $runs runs per batch; wrk -t2 -c20 -d${each}s on 127.0.0.1."
