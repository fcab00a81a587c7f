#!/usr/bin/env bash
# Plays the game's music one piece after another, in the order of
# content/music/pieces.txt, through FluidSynth and the sound card.
#   tools/audio/listen.sh               every piece
#   tools/audio/listen.sh battle boss1  only these
#   LV_GAME_DIR=... SOUNDFONT=... to point at another build or soundfont
# Ctrl-C stops.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${LV_GAME_DIR:-$root/build/game}
font=${SOUNDFONT:-}
for f in /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/TimGM6mb.sf2; do
  [ -z "$font" ] && [ -f "$f" ] && font=$f
done
[ -n "$font" ] || { echo "listen: no General MIDI soundfont found" >&2; exit 1; }
[ -d "$game/midi" ] || { echo "listen: $game/midi missing; build first (cmake --build build)" >&2; exit 1; }

trim() { local v=$1; v=${v#"${v%%[![:space:]]*}"}; printf '%s' "${v%"${v##*[![:space:]]}"}"; }

grep -v '^#' "$root/content/music/pieces.txt" | while IFS='|' read -r name kind title credit; do
  name=$(trim "$name")
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  printf '%-10s %-5s %s (%s)\n' "$name" "$(trim "$kind")" "$(trim "$title")" "$(trim "$credit")"
  if ! fluidsynth -qi -g 0.6 "$font" "$game/midi/$name.mid" </dev/null >/tmp/listen.$$.log 2>&1; then
    echo "listen: fluidsynth failed on $name.mid:" >&2
    cat /tmp/listen.$$.log >&2
    rm -f /tmp/listen.$$.log
    exit 1
  fi
done
rm -f /tmp/listen.$$.log
