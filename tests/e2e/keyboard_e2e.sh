#!/usr/bin/env bash
# The keyboard and the window as a player meets them under a real window
# manager (openbox): the main window's outer size at the first show, after a
# minimise and restore, and after the player resizes it; the menus' shared
# access keys (Alt O L L Enter Enter chooses the level and leaves the
# language; Alt O P P Enter shows the word rules); Alt, then "?" typed with
# Shift, opens the "?" menu.
#
# The outer size is the size of the frame the window manager draws round the
# window: the client area (xwininfo) plus the frame's extents that the
# window manager announces on the window (_NET_FRAME_EXTENTS: left, right,
# top, bottom).
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

for tool in openbox xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

wm_pid=""
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; cleanup' EXIT
# Its cache and settings stay in the scenario's own folder.
XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" openbox --sm-disable \
  >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"
echo "ok: window manager"

# The outer size of window $1, as WIDTHxHEIGHT; empty while it has no frame.
outer_size() {
  local id="$1" w h extents l r t b
  w="$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Width: *//p')"
  h="$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Height: *//p')"
  extents="$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')"
  [ -n "$w" ] && [ -n "$h" ] && [ -n "$extents" ] || return 0
  IFS=', ' read -r l r t b <<<"$extents"
  echo "$((w + l + r))x$((h + t + b))"
}

# Waits up to $3 seconds until window $1 has the outer size $2.
wait_outer_size() {
  local id="$1" size="$2" seconds="$3"
  for _ in $(seq 1 $((seconds * 5))); do
    [ "$(outer_size "$id")" = "$size" ] && return 0
    sleep 0.2
  done
  return 1
}

viewable() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Closes the about box by its OK button (6420, 4800 twips, 2400 x 825 in the
# box). The pointer leaves the spot first: a move to where it already is
# would keep xdotool waiting for the move.
close_about_box() {
  xdotool mousemove --sync 0 0
  click_in "$1" 508 347
  wait_gone "Il Verbagora - Informazioni" 10 || fail "the about box did not close"
}

# The about box opened by its shortcut key and closed: once it shows, the
# program has handled every event that came before.
about_box_round_trip() {
  local about
  keys_to "$main" F4
  about="$(wait_window "Il Verbagora - Informazioni" 10)" || fail "no about box"
  close_about_box "$about"
}

# Minimises window $1 and brings it back.
minimise_and_restore() {
  local id="$1"
  xdotool windowminimize --sync "$id" || fail "the window did not minimise"
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowmap --sync "$id"
  for _ in $(seq 1 50); do
    viewable "$id" && return 0
    sleep 0.2
  done
  fail "the window did not come back"
}

folder="$(new_folder keyboard)"
# A level other than the junior one, so choosing it rewrites the line.
printf 'Livello=100\r\nSuono=NO\r\nTempo=90\r\nGiocatore1=PROVA\r\nSpessoreLinea= 7\r\nDizionario= 1\r\n' \
  >"$folder/VELDRIN.INI"
start_main "$folder" keyboard
echo "ok: main window"

wait_outer_size "$main" 640x470 10 ||
  fail "outer size $(outer_size "$main") after the first show, not 640x470"
echo "ok: outer size 640x470 at the first show"
minimise_and_restore "$main"
about_box_round_trip
[ "$(outer_size "$main")" = 640x470 ] ||
  fail "outer size $(outer_size "$main") after a minimise and restore, not 640x470"
echo "ok: outer size 640x470 after a minimise and restore"

# "&Lingua dizionario" and "&Livello di gioco" share the L: the second L
# reaches the level, Enter opens it on "&Junior (Bimbolo)", Enter chooses it.
keys_to "$main" alt
xdotool key --clearmodifiers --delay 100 o l l Return Return
wait_file_text "$folder/VELDRIN.INI" 10 $'Livello=1000\r' ||
  fail "Alt O L L Enter Enter did not choose the junior level: $(tr -d '\r' <"$folder/VELDRIN.INI" | tr '\n' ' ')"
grep -qx $'Dizionario= 1 \r' "$folder/VELDRIN.INI" || fail "the language changed"
[ -n "$(find_window "Il Verbagora - Dizionario Italiano")" ] || fail "the caption changed"
[ -z "$(find_window "Il Verbagora - Inizio partita")" ] || fail "the game restarted"
echo "ok: Alt O L L Enter Enter chose the level, the language stayed"

# "S&pessore linea ..." and "&Parole ammesse" share the P.
keys_to "$main" alt
xdotool key --clearmodifiers --delay 100 o p p Return
wait_window "Il Verbagora - Informazioni dizionario" 10 >/dev/null ||
  fail "Alt O P P Enter did not show the word rules"
confirm_notice "Il Verbagora - Informazioni dizionario" || fail "the word rules did not close"
echo "ok: Alt O P P Enter showed the word rules"

# Alt, then "?" typed as the keymap types it, with Shift: the "?" menu
# opens (a popup of the program shows); its "&Informazioni ..." item, a
# letter that neither other menu has, then opens the about box.
keys_to "$main" alt
xdotool key --clearmodifiers shift+question
popup=""
for _ in $(seq 1 50); do
  for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && popup="$id"
  done
  [ -n "$popup" ] && break
  sleep 0.2
done
[ -n "$popup" ] || fail "Alt then ? opened no menu"
import -window root "$work/question_menu.png" 2>/dev/null
xdotool key --clearmodifiers i
about="$(wait_window "Il Verbagora - Informazioni" 10)" || fail "the open menu was not the \"?\" menu"
close_about_box "$about"
echo "ok: Alt then ? opened the \"?\" menu"

# After all those keys the window has kept its size.
[ "$(outer_size "$main")" = 640x470 ] || fail "outer size $(outer_size "$main") at the end"

# The player's own size stays when the window comes back.
xdotool windowsize --sync "$main" 700 520 || fail "the window could not be resized"
about_box_round_trip
resized="$(outer_size "$main")"
[ "$resized" != 640x470 ] || fail "the window could not be resized"
minimise_and_restore "$main"
about_box_round_trip
[ "$(outer_size "$main")" = "$resized" ] ||
  fail "the resized window came back at $(outer_size "$main"), not $resized"
echo "ok: a resized window keeps its size"

game_running || fail "the program ended"
stop_game
echo "PASS"
