# Sourced by the script tests of the game's and the step runner's command
# lines, which read --seed and --window alike. Needs `work` and `fail` of
# the script that sources it.

seed_needs='--seed needs a whole number from 0 to 4294967295'
window_needs='--window needs WIDTHxHEIGHT in pixels, each from 1 to 16384, such as 1280x720'

# Runs PROGRAM with the arguments of each pair of the array `cases` (the
# arguments, then what must follow "NAME: " on the first line of stderr):
# each must end with status 2 and that line, then the usage alone, whose
# first line is USAGE and which is USAGE_LINES long.
# usage: expect_bad_arguments PROGRAM NAME USAGE USAGE_LINES
expect_bad_arguments() {
  local program=$1 name=$2 usage=$3 usage_lines=$4 i rc
  for ((i = 0; i < ${#cases[@]}; i += 2)); do
    eval "args=(${cases[i]})"
    timeout 120 "$program" "${args[@]}" </dev/null >"$work/out" 2>"$work/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "${cases[i]}: exit status $rc, not 2"
    [ "$(head -n 1 "$work/err")" = "$name: ${cases[i + 1]}" ] ||
      fail "${cases[i]}: not the line: $name: ${cases[i + 1]}"
    [ "$(sed -n 2p "$work/err")" = "$usage" ] && [ "$(wc -l <"$work/err")" -eq $((usage_lines + 1)) ] ||
      fail "${cases[i]}: the line is not followed by the usage alone"
  done
}
