#!/usr/bin/env bash
# The monkey for a long stretch of game time, from a new, an early and a late save, a few runs at once. After each run
# the bot must still win a level from wherever the monkey left the game, and no balance may be below zero.
#
# Usage: tools/monkey_stretch.sh HOURS [FIRST_SEED]
#   PLAYTEST  the playtest to run, build/debug/playtest by default (the sanitizers find what the taps break)
#   RUN       seconds of game time in each run, 3000 by default
#   JOBS      runs at once, 4 by default
#   OUT       where the saves, scripts and logs go, a fresh temporary folder by default
#   OPTIONS   more playtest options for the runs, such as "--fps 30 --size 480x1040"
# Each run is a line "SAVE SEED: passed" or "SAVE SEED: FAILED, see LOG"; the exit status is that of the worst.
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:?how many hours of game time}
first_seed=${2:-1}
playtest=$(realpath "${PLAYTEST:-build/debug/playtest}")
run_seconds=${RUN:-3000}
jobs=${JOBS:-4}
out=${OUT:-$(mktemp -d)}
mkdir -p "$out"

# The saves, made by the bot as a player would make them: a few levels in, and then some fifty, with gold and boosters
# to spend, the league and the daily gifts going.
make_saves() {
  mkdir -p "$out/saves/new" "$out/saves/early"
  cat >"$out/early.play" <<'PLAY'
until scene Tutorial
play 4
until tappable UIWin/Collect
tap UIWin/Collect
until tappable UIWin/Continue
tap UIWin/Continue
until scene Lobby
wait 3
PLAY
  "$playtest" --seed 5 --data-dir "$out/saves/early" "$out/early.play" >"$out/early.log"
  cp -r "$out/saves/early" "$out/saves/late"
  cat >"$out/late.play" <<'PLAY'
until scene Lobby
play 45
until tappable UIWin/Collect
tap UIWin/Collect
until tappable UIWin/Continue
tap UIWin/Continue
until scene Lobby
wait 3
restart
PLAY
  for booster in 0 1 2 3 4 5 6 7; do echo "set /inventory/userBooster/$booster/amount 3"; done >>"$out/late.play"
  cat >>"$out/late.play" <<'PLAY'
set /currency/currencies/0/value 9000
until scene Lobby
wait 3
expect /curLevel 50
PLAY
  "$playtest" --seed 6 --data-dir "$out/saves/late" "$out/late.play" >"$out/late.log"
}

one_run() {
  local save=$1 seed=$2
  local folder="$out/runs/$save-$seed"
  rm -rf "$folder"
  cp -r "$out/saves/$save" "$folder"
  rm -f "$folder/analytics.jsonl"
  cat >"$folder.play" <<PLAY
monkey $run_seconds
get /currency/currencies
get /inventory/userBooster
get /userInfo/starfishCollected
play 1
PLAY
  # shellcheck disable=SC2086
  if "$playtest" $options --seed "$seed" --data-dir "$folder" "$folder.play" >"$folder.log" 2>&1 &&
    ! grep -E '"(value|amount)": ?-|starfishCollected = -' "$folder.log" >/dev/null; then
    echo "$save $seed: passed"
  else
    echo "$save $seed: FAILED, see $folder.log"
    return 1
  fi
}
export -f one_run
options=${OPTIONS:-}
export out playtest run_seconds options

make_saves
mkdir -p "$out/runs"
runs=$(((hours * 3600 + run_seconds - 1) / run_seconds))
echo "$runs runs of $run_seconds s of game time, $jobs at once, logs in $out/runs"
for ((i = 0; i < runs; i++)); do
  saves=(new early late)
  echo "${saves[i % 3]} $((first_seed + i))"
done | xargs -P "$jobs" -L 1 bash -c 'one_run "$0" "$1"'
