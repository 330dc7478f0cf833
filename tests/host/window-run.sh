#!/usr/bin/env bash
# The host's window mode on a virtual X server: the dealt card table for 60 frames in real
# time, a picture of it on the way, and the run ends by itself with exit code 0.
#   window-run.sh MORVANE ASSETS WORK_DIR
set -u
morvane=$1
assets=$2
work=$3

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is missing (scripts/setup installs the package xvfb)"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
status=0
xvfb-run -a -s "-screen 0 1600x900x24" "$morvane" --fresh --window --frames 60 \
  --assets "$assets" --set card_level=12 --card-table --snapshot-at "0.5:$work/window.png" \
  --transcript "$work/transcript.txt" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the window run exited with $status"
  cat "$work/transcript.txt" 2>/dev/null | tail -20
  exit 1
fi
if [ ! -s "$work/window.png" ]; then
  echo "the window run wrote no picture at 0.5 s"
  exit 1
fi
echo "the window ran 60 frames and exited 0"
