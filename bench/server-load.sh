#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Load on the real server program, on this machine's loopback only, bounded in count and time:
#   - runs verified per second by one process's worker, for a batch submitted over HTTP (the worker's own
#     time from /metrics: playing through and storing the verdict);
#   - rank reads at a fixed rate (1,000 requests/s by default, paced by wrk's delay hook), their p99;
#   - rank reads as fast as they go;
# on SQLite (one process) and PostgreSQL (one and two processes on one database, a cluster this script
# starts as an unprivileged user in a temporary folder and stops at the end).
#
#   bench/server-load.sh [BUILD_DIR]     (needs wrk and python3; PostgreSQL 15 for its half)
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

# seed PORT TAG: $runs runs from ten players, all verified; prints the runs one worker verifies per
# second, from the server's own figures (playing through plus storing the verdict; the client's pace
# does not count).
seed() {
  python3 - "$1" "$2" "$runs" "$work/run.rep" <<'PY'
import http.client, json, re, sys
port, tag, runs, path = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
run = open(path, "rb").read()
def call(method, url, body=None, token=None, kind="application/json"):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    headers = {"Content-Type": kind}
    if token:
        headers["Authorization"] = "Bearer " + token
    c.request(method, url, body, headers)
    r = c.getresponse()
    data = r.read()
    c.close()
    return r.status, data
tokens = [json.loads(call("POST", "/api/v1/players", json.dumps({"name": f"{tag}{i}"}))[1])["token"] for i in range(10)]
ids = []
for i in range(runs):
    body = re.sub(rb"^recorded .*$", f"recorded {tag}-{i}".encode(), run, count=1, flags=re.M)
    status, data = call("POST", "/api/v1/runs", body, tokens[i % 10], "application/octet-stream")
    assert status == 202, data
    ids.append(json.loads(data)["id"])
for i in ids:
    assert json.loads(call("GET", f"/api/v1/runs/{i}?wait=10000")[1])["status"] == "verified"
metrics = call("GET", "/metrics")[1].decode()
def value(name):
    m = re.search("^" + re.escape(name) + r" (\S+)$", metrics, re.M)
    return float(m.group(1)) if m else 0.0
count = value("kuronemu_verification_seconds_count")
spent = value("kuronemu_verification_seconds_sum") + value('kuronemu_database_seconds_sum{operation="store_verdict"}')
print(f"{count / spent:.0f}" if spent > 0 else "-")
PY
}

# paced PORT RATE: wrk at about RATE requests/s on the main board's ranks; prints "p99 ms, requests/s".
paced() {
  local connections=20
  cat >"$work/paced-$1.lua" <<LUA
request = function() return wrk.format("GET", "/api/v1/ranks?board=main&limit=20") end
delay = function() return math.floor(1000 * $connections / $2) end
LUA
  wrk -t2 -c$connections -d"${each}s" --latency -s "$work/paced-$1.lua" "http://127.0.0.1:$1" >"$work/wrk-$1.txt"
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
echo "| store, processes | runs one worker verifies/s | ranks at ${rate}/s | ranks flat out |"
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
