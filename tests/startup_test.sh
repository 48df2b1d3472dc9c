#!/usr/bin/env bash
# Starts the real game as a player would and checks what it says on stderr
# and how it ends, in one of these cases:
#   no_display        neither DISPLAY nor WAYLAND_DISPLAY is set
#   cannot_open       the display named is served by nothing
#   cannot_open_both  an X11 and a Wayland display are named, neither served
#   closed_stderr     no display, and stderr a pipe whose reader has gone
#   requested_driver  SDL_VIDEODRIVER names a driver: one the named display
#                     does not serve (one SDL does not have, Wayland beside
#                     X11) is named as the cause; the named display's own is
#                     not, and the display it would open is named instead
#   late_display      the display's server starts half a second after the
#                     game, on a machine with no sound device
#   sound_device      a display and a working sound device: nothing to say
#   no_documents      the per-user data folder cannot be made: one line says
#                     so, and the game plays on without saving
#   bad_arguments     a command line the game cannot take: one line says
#                     which argument is wrong and why, then the usage
#   good_arguments    arguments with values the game takes: it starts, in a
#                     window of the size asked for
# usage: startup_test.sh CASE GAME ASSETS
set -uo pipefail
case_name=$1 game=$2 assets=$3
work="$(mktemp -d)"
game_pid="" server_pid="" display_lock="" x_lock=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$x_lock" ] && rm -f "$x_lock"
  # Unlinked while still held, so no case can take the number on this file.
  [ -n "$display_lock" ] && rm -f "$display_lock" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# As a player's terminal has it: no driver forced, and nothing that would
# keep libwayland quiet if a Wayland connection were tried.
unset SDL_VIDEODRIVER SDL_AUDIODRIVER DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR AUDIODEV

# shellcheck source=bad_arguments.sh
source "$(dirname "$0")/bad_arguments.sh"

fail() {
  echo "FAIL ($case_name): $*"
  echo "--- the game's stderr:"
  cat "$work/err" 2>/dev/null
  exit 1
}

# Sets $n to a display number this case alone uses until the script ends,
# served or not: no X server has it, and no other case, from this clone or
# another, holds it. The hold is a flock on a file of the suite's own, so
# the kernel drops it however the script ends; the file stands for the
# number only while its name is linked to the file held, so a case that
# locked a file unlinked or replaced meanwhile tries the next number.
# "unserved" also holds the X server's own lock for the number, so that no
# X server, from this suite or not, starts there (drop_x_lock before one).
# usage: take_display served|unserved
take_display() {
  local lock free
  for ((n = 150 + RANDOM % 100; ; n++)); do
    lock=/tmp/.tf-display-$n.lock
    (set -o noclobber; : >"$lock") 2>/dev/null
    { exec 9<"$lock"; } 2>/dev/null || continue
    if flock -n 9 && [ "$lock" -ef /dev/fd/9 ]; then
      # Looked at once held: a server that came up before then is seen.
      free=no
      if [ ! -e "/tmp/.X11-unix/X$n" ]; then
        if [ "$1" = unserved ]; then
          hold_x_lock && free=yes
        elif [ ! -e "/tmp/.X$n-lock" ]; then
          free=yes
        fi
      fi
      if [ "$free" = yes ]; then
        display_lock=$lock
        return
      fi
      rm -f "$lock" 2>/dev/null
    fi
    exec 9<&-
  done
}

# Takes /tmp/.X$n-lock as an X server does: the pid written in whole first,
# then linked in, which fails where the file is there. A server refuses the
# number while the pid named is alive.
hold_x_lock() {
  local tmp
  tmp=$(mktemp /tmp/.tf-X-lock.XXXXXXXXXX) || return
  printf '%10d\n' $$ >"$tmp"
  chmod 444 "$tmp"
  ln "$tmp" "/tmp/.X$n-lock" 2>/dev/null && x_lock=/tmp/.X$n-lock
  rm -f "$tmp"
  [ -n "$x_lock" ]
}

drop_x_lock() {
  rm -f "$x_lock"
  x_lock=""
}

# Runs the game to its end (it should give up by itself) and keeps its exit
# status in $rc; the arguments are further variables of its environment.
run_game() {
  timeout 120 env "$@" "$game" --assets "$assets" --documents "$work/docs" >/dev/null 2>"$work/err"
  rc=$?
}

# Starts Xvfb on display :$n and waits until it serves; $ready_ms is then
# the time since $started (date +%s%N).
start_xvfb() {
  command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || fail "Xvfb and xwininfo are needed: run tools/setup.sh"
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -displayfd 3 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
  server_pid=$!
  for ((i = 0; i < 600; i++)); do
    [ -s "$work/ready" ] && break
    sleep 0.1
  done
  [ -s "$work/ready" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  ready_ms=$((($(date +%s%N) - started) / 1000000))
}

# Waits, a few seconds at most, for the game's window on :$n; $window is yes,
# or no where the game ended without one. A game still running without a
# window by then fails here, not at ctest's far longer timeout.
window_limit_s=5
await_window() {
  window=no
  local deadline=$(($(date +%s%N) + window_limit_s * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    xwininfo -display ":$n" -name "Table Football" >/dev/null 2>&1 && { window=yes; return; }
    kill -0 "$game_pid" 2>/dev/null || return
    sleep 0.1
  done
  fail "no window ${window_limit_s} s after Xvfb was up, and the game is still running"
}

# Prints the size of the game's window on :$n as WxH, or "none". The window
# can be gone for a moment after it is first seen (SDL makes it anew for
# the renderer), so a miss is tried again for a few seconds.
window_size() {
  local deadline=$(($(date +%s%N) + window_limit_s * 1000000000)) info
  until info=$(xwininfo -display ":$n" -name "Table Football" 2>/dev/null); do
    [ "$(date +%s%N)" -lt "$deadline" ] || { echo none; return; }
    sleep 0.1
  done
  awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }' <<<"$info"
}

# Closes the game as closing its window would; it must end with status 0.
close_game() {
  kill -TERM "$game_pid"
  wait "$game_pid"
  rc=$? game_pid=""
  [ "$rc" -eq 0 ] || fail "exit status $rc after it was closed, not 0"
}

# The game's stderr is exactly this one line.
said_only() {
  [ "$(cat "$work/err")" = "$1" ] || fail "expected only: $1"
}

case "$case_name" in
  no_display)
    run_game
    [ "$rc" -eq 1 ] || fail "exit status $rc, not 1"
    said_only "table_football: no display found. Start it from a desktop session, or with DISPLAY (X11) or WAYLAND_DISPLAY set to a running display."
    ;;

  closed_stderr)
    # The one line cannot be written; the game must still end as it would.
    mkfifo "$work/pipe"
    exec 4<>"$work/pipe" 5>"$work/pipe"  # both ends, so opening the writer does not wait
    exec 4<&-                            # the reader goes
    # SIGPIPE as a terminal leaves it, even where this shell was started with it ignored.
    timeout 120 env --default-signal=PIPE "$game" --assets "$assets" --documents "$work/docs" >/dev/null 2>&5
    rc=$?
    exec 5>&-
    [ "$rc" -eq 1 ] || fail "exit status $rc, not 1 (141: killed by SIGPIPE)"
    ;;

  cannot_open)
    take_display unserved
    DISPLAY=":$n" run_game
    [ "$rc" -eq 1 ] || fail "exit status $rc, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line"
    grep -qE "^table_football: cannot open the display \":$n\" \(.+\)$" "$work/err" || fail "not the line that names the display"
    ;;

  cannot_open_both)
    # Both named: the one line names both, and the reason is what libwayland said.
    take_display unserved
    DISPLAY=":$n" WAYLAND_DISPLAY=tf-no-such-display run_game
    [ "$rc" -eq 1 ] || fail "exit status $rc, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line"
    grep -qE "^table_football: cannot open the display \":$n\" or \"tf-no-such-display\" \(.*XDG_RUNTIME_DIR.*\)$" \
      "$work/err" || fail "not the line that names both displays and libwayland's reason"
    ;;

  requested_driver)
    # SDL_VIDEODRIVER and the variables beside it, then the one line they give.
    take_display unserved
    driver_line='the video driver "%s" requested by SDL_VIDEODRIVER cannot be started \(.+\)'
    cases=(
      "SDL_VIDEODRIVER=nonsense" "$(printf "$driver_line" nonsense)"
      "SDL_VIDEODRIVER=wayland" "$(printf "$driver_line" wayland)"
      "SDL_VIDEODRIVER=x11" "cannot open the display \":$n\" \(.+\)"
      # Only the display the driver opens is named, with what libwayland said.
      "SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=tf-no-such-display"
      "cannot open the display \"tf-no-such-display\" \(.*XDG_RUNTIME_DIR.*\)"
    )
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
      read -ra vars <<<"${cases[i]}"
      run_game DISPLAY=":$n" "${vars[@]}"
      [ "$rc" -eq 1 ] || fail "${cases[i]}: exit status $rc, not 1"
      [ "$(wc -l <"$work/err")" -eq 1 ] || fail "${cases[i]}: more than one line"
      grep -qE "^table_football: ${cases[i + 1]}$" "$work/err" || fail "${cases[i]}: not the line ${cases[i + 1]}"
    done
    ;;

  late_display)
    # Unserved until its server starts: no other X server may come up there.
    take_display unserved
    started=$(date +%s%N)
    # ALSA on a device that is not there, as on a machine with no sound card.
    DISPLAY=":$n" SDL_AUDIODRIVER=alsa AUDIODEV=tf_no_such_device \
      "$game" --assets "$assets" --documents "$work/docs" >/dev/null 2>"$work/err" &
    game_pid=$!
    sleep 0.5
    drop_x_lock
    start_xvfb
    await_window
    if [ "$window" = no ]; then
      wait "$game_pid"
      rc=$? game_pid=""
      # The game waits about two seconds for a display; a server slower than
      # that to come up on this machine says nothing about the game.
      if [ "$rc" -eq 1 ] && [ "$ready_ms" -gt 1500 ]; then
        echo "skipped: Xvfb took $ready_ms ms to come up, longer than the game waits"
        exit 77
      fi
      fail "no window (exit status $rc; Xvfb was up after $ready_ms ms)"
    fi
    close_game
    said_only "table_football: no sound device; playing without sound"
    ;;

  sound_device)
    # SDL's disk driver: a sound device that always opens, writing to a file.
    take_display served
    started=$(date +%s%N)
    start_xvfb
    DISPLAY=":$n" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" \
      "$game" --assets "$assets" --documents "$work/docs" >/dev/null 2>"$work/err" &
    game_pid=$!
    await_window
    [ "$window" = yes ] || fail "no window"
    close_game
    [ -e "$work/sound.raw" ] || fail "the disk sound device was not opened"
    [ ! -s "$work/err" ] || fail "said something, with a display and a sound device"
    ;;

  no_documents)
    take_display served
    started=$(date +%s%N)
    start_xvfb
    touch "$work/file"  # a file where the data folder's parent should be
    DISPLAY=":$n" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" HOME="$work/file" \
      XDG_DATA_HOME="$work/file/data" "$game" --assets "$assets" >/dev/null 2>"$work/err" &
    game_pid=$!
    await_window
    [ "$window" = yes ] || fail "no window"
    close_game
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line"
    grep -qE "^table_football: no documents folder \(.+\); playing without saving$" "$work/err" ||
      fail "not the line that says there is no documents folder"
    ;;

  bad_arguments)
    # The arguments, then the line that says what is wrong with them. No
    # display is named: a game that took them would end with status 1.
    cases=(
      '--seed abc' "$seed_needs, not \"abc\""
      '--seed -1' "$seed_needs, not \"-1\""
      '--seed 4294967296' "$seed_needs, not \"4294967296\""
      '--seed 99999999999999999999' "$seed_needs, not \"99999999999999999999\""
      '--seed 12x' "$seed_needs, not \"12x\""
      '--seed " 12"' "$seed_needs, not \" 12\""
      '--seed ""' "$seed_needs, not \"\""
      '--window 1280x720 --seed' "$seed_needs"
      '--window abc' "$window_needs, not \"abc\""
      '--window 1280' "$window_needs, not \"1280\""
      '--window 0x720' "$window_needs, not \"0x720\""
      '--window 1280x0' "$window_needs, not \"1280x0\""
      '--window -1280x720' "$window_needs, not \"-1280x720\""
      '--window 1280x-720' "$window_needs, not \"1280x-720\""
      '--window 16385x720' "$window_needs, not \"16385x720\""
      '--window 4294968576x720' "$window_needs, not \"4294968576x720\""
      '--window 1280x720x' "$window_needs, not \"1280x720x\""
      '--window 1280x720abc' "$window_needs, not \"1280x720abc\""
      '--window x720' "$window_needs, not \"x720\""
      '--seed 1 --window' "$window_needs"
      '--documents' '--documents needs a folder'
      '--documents ""' '--documents needs a folder, not ""'
      '--assets' '--assets needs a folder'
      '--store-url' '--store-url needs a URL'
      '--colour red' 'unknown argument "--colour"'
      'extra' 'unknown argument "extra"'
      '--simulator --seed 5 -x' 'unknown argument "-x"'
    )
    expect_bad_arguments "$game" table_football \
      'usage: table_football [--documents DIR] [--assets DIR] [--simulator] [--window WxH]' 2
    ;;

  good_arguments)
    # Each start's arguments, and the size of the window they ask for.
    take_display served
    started=$(date +%s%N)
    start_xvfb
    cases=(
      "--seed 0 --window 1280x720" "1280x720"
      "--seed 4294967295 --window 640x360 --simulator --store-url https://example.org/" "640x360"
      "--seed 007 --window 16x9" "16x9"
    )
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
      read -ra args <<<"${cases[i]}"
      DISPLAY=":$n" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" \
        "$game" --assets "$assets" --documents "$work/docs" "${args[@]}" >/dev/null 2>"$work/err" &
      game_pid=$!
      await_window
      [ "$window" = yes ] || fail "${cases[i]}: no window"
      size=$(window_size)
      close_game
      [ "$size" = "${cases[i + 1]}" ] || fail "${cases[i]}: a window of $size, not ${cases[i + 1]}"
      [ ! -s "$work/err" ] || fail "${cases[i]}: said something"
    done
    ;;

  *)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac
echo "ok ($case_name)"
