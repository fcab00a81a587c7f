#!/usr/bin/env bash
# Plays the game's music one piece after another, in the order of
# content/music/pieces.txt, through FluidSynth and the sound card.
#   tools/audio/listen.sh               every piece
#   tools/audio/listen.sh battle boss1  only these
#   LV_GAME_DIR=... SOUNDFONT=... to point at another build or soundfont
# Ctrl-C skips to the next piece; press it twice quickly to stop.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${LV_GAME_DIR:-$root/build/game}
font=${SOUNDFONT:-}
for f in /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/TimGM6mb.sf2; do
  [ -z "$font" ] && [ -f "$f" ] && font=$f
done
[ -n "$font" ] || { echo "listen: no General MIDI soundfont found" >&2; exit 1; }
[ -d "$game/midi" ] || { echo "listen: $game/midi missing; build first (cmake --build build)" >&2; exit 1; }

grep -v '^#' "$root/content/music/pieces.txt" | while IFS='|' read -r name kind title credit; do
  name=$(echo "$name" | xargs); kind=$(echo "$kind" | xargs)
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  printf '%-10s %-5s %s (%s)\n' "$name" "$kind" "$(echo "$title" | xargs)" "$(echo "$credit" | xargs)"
  last=$(date +%s)
  fluidsynth -qi -g 0.6 "$font" "$game/midi/$name.mid" </dev/null >/dev/null 2>&1
  [ $(( $(date +%s) - last )) -lt 1 ] && { echo "listen: stopped"; break; }
done
