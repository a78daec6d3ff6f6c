#!/usr/bin/env bash
# web/test.sh: the browser build against the native one (run by scripts/web test after a build).
#  1. The node program plays a belt replay headless; its exported save must equal the native
#     program's apart from time stamps, and each program must read the other's save.
#  2. The page in headless Chromium at a phone viewport (web/page_test.mjs): touch taps catch,
#     a reload keeps the save, Japanese and Arabic render; pictures in build/web/shots.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_OPTIONS=--no-experimental-fetch NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/rusket-web
native=build/release/app/rusket
if [ ! -x "$native" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release --target rusket
fi
wasm=(node build/web/app/rusket.js)
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -z "${server:-}" ] || kill "$server" 2>/dev/null || true' EXIT

echo "web test: a belt replay in the node program and the native one"
replay=(--headless --seconds 40 --seed 7 --replay tests/app/belt_taps_in_time.txt --report)
for side in native wasm; do
  if [ $side = native ]; then run=("$native"); else run=("${wasm[@]}"); fi
  "${run[@]}" --data-dir "$work/$side" --import-save tests/app/returning_player.json >/dev/null
  "${run[@]}" --data-dir "$work/$side" "${replay[@]}" >"$work/$side.report"
  "${run[@]}" --data-dir "$work/$side" --export-save >"$work/$side.json"
done
# Each reads the other's folder (database and key file) to the same document.
"$native" --data-dir "$work/wasm" --export-save | cmp -s - "$work/wasm.json" || { echo "web test: the native program reads the node program's save differently" >&2; exit 1; }
"${wasm[@]}" --data-dir "$work/native" --export-save | cmp -s - "$work/native.json" || { echo "web test: the node program reads the native program's save differently" >&2; exit 1; }
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
# Wall-clock moments differ between two runs; everything else must match.
STAMPS = {"serverTime", "lastUpdate", "StartTime", "LastSave"}
def strip(v):
    if isinstance(v, dict):
        return {k: strip(x) for k, x in v.items() if k not in STAMPS}
    if isinstance(v, list):
        return [strip(x) for x in v]
    return v
native, wasm = (json.load(open(f"{work}/{s}.json")) for s in ("native", "wasm"))
if strip(native) != strip(wasm):
    for k in native:
        if strip(native.get(k)) != strip(wasm.get(k)):
            print(f"web test: saves differ at {k}: native {json.dumps(native.get(k))[:200]} wasm {json.dumps(wasm.get(k))[:200]}")
    sys.exit(1)
if native["statistics"]["TopCombo"] < 5:
    sys.exit("web test: the replay caught too little to compare (TopCombo %d)" % native["statistics"]["TopCombo"])
speed = [json.load(open(f"{work}/{s}.report"))["wallSeconds"] for s in ("native", "wasm")]
print(f"web test: saves equal (coin {native['coin']}, TopCombo {native['statistics']['TopCombo']}); "
      f"40 game seconds in {speed[0]:.3f} s native, {speed[1]:.3f} s wasm ({speed[1] / speed[0]:.1f}x)")
PY

echo "web test: the page in headless Chromium"
if [ ! -d "$cache/npm/node_modules/puppeteer-core" ]; then
  # puppeteer-core drives the system's Chromium; it downloads no browser.
  npm install --silent --no-audit --no-fund --prefix "$cache/npm" puppeteer-core@23.9.0 >/dev/null
fi
python3 web/serve.py build/web/site 0 >"$work/serve.log" &
server=$!
for _ in $(seq 50); do grep -q http "$work/serve.log" && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' "$work/serve.log")
NODE_PATH="$cache/npm/node_modules" node web/page_test.js "$url" "$native" build/web/shots
