#!/bin/sh
# Renders every picture of a game folder into a few PNG pages to look at.
# usage: tools/art/contact_sheet.sh [GAME_DIR] [OUT_DIR]
#   defaults: build/game and build/contact-sheets
set -eu
game=${1:-build/game}
out=${2:-build/contact-sheets}
mkdir -p "$out"; out=$(cd "$out" && pwd)
# Labels need a font file; any sans-serif font fontconfig knows will do.
FONT=$(fc-match -f '%{file}' sans-serif)
page() {
  name=$1; shift
  [ -n "$(echo $*)" ] || return 0
  files=$(cd "$game" && ls $* 2>/dev/null | sort -V || true)
  [ -n "$files" ] || return 0
  (cd "$game" && montage -label '%t %wx%h' $files -font "$FONT" -background '#303040' -fill white -pointsize 12 \
     -geometry "$GEOM" -tile "$TILE" "$out/$name.png")
  echo "$out/$name.png"
}
GEOM='+6+6'; TILE='3x'
page interface 'charact/magic/*number*.png charact/magic/command*.png charact/magic/curs*.png charact/magic/hp.png charact/magic/per.png charact/magic/miss*.png charact/magic/quizchip.png charact/magic/import.png charact/magic/item*.png'
GEOM='+6+6'; TILE='1x'
page party 'charact/battle/*.png'
GEOM='+6+6'; TILE='4x'
page faces 'charact/face/*.png'
GEOM='256x256>+6+6'; TILE='8x'
page enemies 'charact/enemy/enemy[0-9].png charact/enemy/enemy[0-9][0-9].png'
page effects 'charact/magic/heal*.png charact/magic/damage*.png charact/magic/bigice*.png charact/magic/elecitel*.png charact/magic/paralize*.png charact/magic/smoke*.png charact/magic/powerup*.png charact/magic/flame*.png charact/magic/Flame*.png charact/magic/Ice*.png charact/magic/meteo*.png charact/magic/shot*.png'
GEOM='368x272+4+4'; TILE='4x'
page backgrounds 'graphic/bg/*.png'
page events1 "$(cd "$game" && ls graphic/event/*.png 2>/dev/null | sort -V | head -40 | tr '\n' ' ')"
page events2 "$(cd "$game" && ls graphic/event/*.png 2>/dev/null | sort -V | sed -n '41,80p' | tr '\n' ' ')"
page events3 "$(cd "$game" && ls graphic/event/*.png 2>/dev/null | sort -V | sed -n '81,200p' | tr '\n' ' ')"
