#!/usr/bin/env bash
# The game against a real web server on the loopback interface that serves docs/server/: its remote configuration turns
# the ads on, so the splash screen shows the app-open ad, and its level file changes the first level that is played.
# Usage: remote_config.sh PLAYTEST SOURCE_FOLDER
set -euo pipefail
playtest=$1
served=$2/docs/server
work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -z "$server" ] || wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The log is there before the server starts, which may be some time later on a busy machine: it names the port that
# the server took once it listens, and the requests that it answered.
: >"$work/server.log"
python3 -u -m http.server --bind 127.0.0.1 --directory "$served" 0 >>"$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 600); do
  port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { echo "the web server did not start:"; cat "$work/server.log"; exit 1; }

cat >"$work/settings.json" <<JSON
{
  "remoteConfig": {"url": "http://127.0.0.1:$port/remote_config.json", "pollSeconds": 10},
  "storage": {"servers": {"gs://tidegulp": "http://127.0.0.1:$port"}}
}
JSON
mkdir "$work/data"

timeout 120 "$playtest" --data-dir "$work/data" --settings "$work/settings.json" - <<'PLAY'
set /tutorialStep 99
until HouseAd
tap HouseAd/Close
until scene Game
until gone SplashView
play 1
expect /curLevel 2
PLAY
grep -q "GET /remote_config.json" "$work/server.log" || { echo "the remote configuration was never asked for"; exit 1; }
grep -q "GET /levels.json" "$work/server.log" || { echo "the level file was never downloaded"; exit 1; }
test -s "$work/data/levelConfig.txt" || { echo "the level file was not kept"; exit 1; }
echo "served on port $port"
