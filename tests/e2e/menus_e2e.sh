#!/usr/bin/env bash
# The menus: a name typed in the name box, the menu bar reached with Alt and
# left with Escape (nothing saved), a game length chosen through the real
# menu bar by its access keys, the start notice confirmed, the setting saved
# at once with the name as typed; the about box opened by its shortcut key
# and closed by its OK button.
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"

menus="$(new_folder menus)"
write_settings "$menus" 90
start_main "$menus" menus
echo "ok: main window"

# A name typed in lower case into the name box; reaching the menu bar with
# Alt and leaving it with Escape is not leaving the box: nothing is saved.
click_in "$main" 510 $((menubar + 150))
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 50 "pippo"
before="$(cat "$menus/VELDRIN.INI")"
xdotool key --clearmodifiers alt
sleep 0.5
xdotool key --clearmodifiers Escape
sleep 1
[ "$(cat "$menus/VELDRIN.INI")" = "$before" ] || fail "Alt and Escape rewrote VELDRIN.INI"
echo "ok: Alt leaves the name as typed"

# The Alt key alone enters the menu bar ("&OK" beside the board shares the
# O of "&Opzioni"); then "&Opzioni", "&Tempo per partita", "&60 Secondi".
# The command saves the name as typed.
xdotool key --clearmodifiers alt
for key in o t 6; do
  sleep 0.5
  xdotool key --clearmodifiers "$key"
done
wait_window "Il Verbagora - Inizio partita" 30 >/dev/null || fail "no start notice"
confirm_notice "Il Verbagora - Inizio partita" || fail "the start notice did not close"
grep -qx $'Tempo=30\r' "$menus/VELDRIN.INI" || fail "VELDRIN.INI does not hold Tempo=30"
grep -qx $'Giocatore1=pippo\r' "$menus/VELDRIN.INI" || fail "the name was not saved as typed"
echo "ok: game length saved with the name as typed"

keys_to "$main" F4
about="$(wait_window "Il Verbagora - Informazioni" 30)" || fail "no about box"
echo "ok: about box"
# Its OK button, in pixels of the box: 6420, 4800 twips, 2400 x 825.
click_in "$about" 508 347
wait_gone "Il Verbagora - Informazioni" 10 || fail "the about box did not close"
game_running || fail "the program ended"
echo "ok: about box closed"
stop_game
echo "PASS"
