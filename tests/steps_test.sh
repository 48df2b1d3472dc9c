#!/usr/bin/env bash
# Runs the step runner as a script drives it.
#   failed_step_status  steps that all work end with status 0; a step that
#                       cannot be done is reported on stderr, the steps after
#                       it still run, and the status is 1
#   arguments           --seed and --window read as the game reads them: a
#                       bad or missing value is named, with what is wrong,
#                       then the usage, and the status is 2; good ones run
# usage: steps_test.sh CASE STEPS
set -uo pipefail
case_name=$1 steps=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shellcheck source=bad_arguments.sh
source "$(dirname "$0")/bad_arguments.sh"

fail() {
  echo "FAIL ($case_name): $*"
  echo "--- stdout:"
  cat "$work/out"
  echo "--- stderr:"
  cat "$work/err"
  exit 1
}

run() {
  printf "$1" | "$steps" - >"$work/out" 2>"$work/err"
  rc=$?
}

case $case_name in
  failed_step_status)
    run "wait 1500\npicture $work/start.png\nscene\n"
    [ "$rc" -eq 0 ] || fail "steps that all work ended with status $rc"
    [ -s "$work/start.png" ] || fail "no picture written"
    [ ! -s "$work/err" ] || fail "something said on stderr"

    # Each kind alone: reported, the steps after it run, status 1.
    bad_picture="$work/no/such/folder/x.png"
    while IFS='|' read -r step said; do
      rm -f "$work/after.png"
      run "wait 1500\n$step\npicture $work/after.png\nscene\n"
      [ "$rc" -eq 1 ] || fail "\"$step\" ended with status $rc, not 1"
      grep -qxF "steps: line 2: $said" "$work/err" || fail "not said: steps: line 2: $said"
      [ -s "$work/after.png" ] || fail "the picture after \"$step\" was not written"
      grep -qx "scene scenes.start" "$work/out" || fail "the last step after \"$step\" did not run"
    done <<CASES
press no_such_button|no visible button no_such_button
picture $bad_picture|cannot write the picture $bad_picture
jump 3|unknown step jump
CASES

    # All in one run: each is reported.
    run "press no_such_button\npicture $bad_picture\njump 3\nscene\n"
    [ "$rc" -eq 1 ] || fail "three failed steps ended with status $rc, not 1"
    [ "$(grep -c '^steps: line [123]: ' "$work/err")" -eq 3 ] || fail "not every failed step was reported"
    ;;

  arguments)
    cases=(
      '--seed abc -' "$seed_needs, not \"abc\""
      '--seed -1 -' "$seed_needs, not \"-1\""
      '--seed 4294967296 -' "$seed_needs, not \"4294967296\""
      '--seed 99999999999999999999 -' "$seed_needs, not \"99999999999999999999\""
      '--seed 12x -' "$seed_needs, not \"12x\""
      '--seed " 12" -' "$seed_needs, not \" 12\""
      '--seed "" -' "$seed_needs, not \"\""
      '- --seed' "$seed_needs"
      '--window 0x0 -' "$window_needs, not \"0x0\""
      '--window 10 -' "$window_needs, not \"10\""
      '--window 1280x0 -' "$window_needs, not \"1280x0\""
      '--window -1280x720 -' "$window_needs, not \"-1280x720\""
      '--window 16385x720 -' "$window_needs, not \"16385x720\""
      '--window 4294968576x720 -' "$window_needs, not \"4294968576x720\""
      '--window 1280x720x -' "$window_needs, not \"1280x720x\""
      '--window x720 -' "$window_needs, not \"x720\""
      '- --window' "$window_needs"
    )
    expect_bad_arguments "$steps" steps 'usage: steps [--window WxH] [--seed N] [--documents DIR] [--simulator] FILE|-' 1

    # Good values run, in a picture of the size asked for (the PNG header holds it).
    cases=(
      '--seed 0 --window 1280x720' 1280x720
      '--seed 4294967295 --window 16x9' 16x9
      '--seed 007 --window 640x360 --simulator' 640x360
    )
    for ((i = 0; i < ${#cases[@]}; i += 2)); do
      read -ra args <<<"${cases[i]}"
      rm -f "$work/good.png"
      printf "wait 100\npicture $work/good.png\n" | "$steps" "${args[@]}" - >"$work/out" 2>"$work/err"
      rc=$?
      [ "$rc" -eq 0 ] || fail "${cases[i]}: exit status $rc, not 0"
      [ ! -s "$work/err" ] || fail "${cases[i]}: something said on stderr"
      size=$(od -An -tu1 -j16 -N8 "$work/good.png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
      [ "$size" = "${cases[i + 1]}" ] || fail "${cases[i]}: a picture of $size, not ${cases[i + 1]}"
    done
    ;;

  *)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac
echo "ok ($case_name)"
