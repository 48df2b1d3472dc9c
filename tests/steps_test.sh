#!/usr/bin/env bash
# Runs the step runner as a script drives it: steps that all work end with
# status 0; a step that cannot be done is reported on stderr, the steps after
# it still run, and the status is 1.
# usage: steps_test.sh STEPS
set -uo pipefail
steps=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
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
echo "ok"
