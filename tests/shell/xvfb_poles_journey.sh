#!/usr/bin/env bash
# tan(x) on [-5, 5] with Auto-detection in the real program on a real X server, driven with
# xdotool: the picture must show a gray line at each of the four poles and no line of the
# curve's colour joining two branches; the pointer rests on each gray line, and the tooltip read
# back from the running program (SIGUSR1) must name that pole. Then "Sampled picture" from the
# pop-up menu, opened by a right click, by the menu key and by Shift+F10: checked, the branches
# are joined across the poles as the samples fall and the gray lines are gone; unchecked, the
# proven picture comes back pixel for pixel. Then Exit twice and exit code 0.
# Usage: xvfb_poles_journey.sh PROGRAM [SHOT_DIR]
# With SHOT_DIR, the dialog with the tooltip of the pole at -3 pi/2 is saved there as
# tan-poles.png.
set -euo pipefail
program=$(realpath "$1")
shots=${2:+$(realpath "$2")}

source "$(dirname "$0")/xvfb_lib.sh"
journey="poles journey"
program_output=texts.txt
run_under_xvfb "$0" "$program" ${shots:+"$shots"}
start_program "$program"

# The graph window's client area: 439 x 370 pixels at (316, 7).
window=439x370+316+7
window_left=316
window_top=7

keep() {
  [ -z "$shots" ] || convert shot.png -crop 761x440+0+0 +repage "$shots/$1"
}
take_shot() {
  import -window root shot.png
}
# The columns (in window pixels) that hold more than $1 pixels of colour $2 within the rows $3
# to $4 of the window, one a line.
columns_with() {
  convert shot.png -crop "$window" +repage txt:- |
    awk -v colour="$2" -v least="$1" -v top="$3" -v bottom="$4" -F '[,: ]+' '
      $0 ~ colour && $2 >= top && $2 <= bottom { count[$1]++ }
      END { for (x in count) if (count[x] > least) print x }' | sort -n
}
# What the program shows as its tooltip now, its lines joined by " | ".
tooltip_text() {
  : >"$program_output"
  kill -USR1 "$pid"
  sleep 0.5
  awk -F '\t' '$1 == "tooltip" { print $2 }' "$program_output" | paste -sd '|' | sed 's/|/ | /g'
}
# Rests the pointer on window pixel ($1, $2): two moves, so that the window sees it arrive.
rest_at() {
  xdotool mousemove $((window_left + $1)) $((window_top + $2))
  sleep 0.2
  xdotool mousemove $((window_left + $1)) $((window_top + $2 + 1))
  sleep 2
}
# The pop-up menu opened by `$@` (a right click on the picture or a key), then "Sampled picture",
# its third entry, chosen with the arrow keys; the picture is drawn again meanwhile.
choose_sampled_picture() {
  "$@"
  sleep 0.8
  xdotool key Down Down Down Down Return # past Copy, Save and Print
  sleep 2.5
  xdotool mousemove 5 5 # off the window, where no cursor line is drawn
  sleep 0.5
}
right_click_picture() {
  xdotool mousemove $((window_left + 200)) $((window_top + 40)) click 3
}

open_analysis_dialog 180 228 "y=f\(x\)" # "Function y=f(x)"
type_into 172 43 "tan(x)"
click 55 73 # Ready (expression)
type_into 95 131 -5
type_into 265 131 5
click 55 163  # Ready (abscissa limits)
click 238 228 # Auto-detection
click 202 369 # Draw
sleep 2
xdotool mousemove 5 5
sleep 0.5
take_shot
cp shot.png proven.png

# The gray lines of the poles run the plot area's height: more gray than the dotted grid has.
mapfile -t poles < <(columns_with 250 "#A0A0A4" 0 369)
echo "$journey: gray lines in window columns ${poles[*]}"
[ "${#poles[@]}" -eq 4 ] || fail "${#poles[@]} gray lines, not one at each of the four poles"
# The plot area's rows are those of a gray line.
read -r top bottom < <(convert shot.png -crop "1x370+$((window_left + poles[0]))+$window_top" \
  +repage txt:- | awk -F '[,: ]+' '/#A0A0A4/ { if (first == "") first = $2; last = $2 }
                                    END { print first, last }')
echo "$journey: plot area rows $top to $bottom"

# A line joining a branch that leaves at the top to the next one, which comes back from the
# bottom, crosses the x axis upright: red over a sixth of the area's height around it, where a
# steep branch near a pole never is. The range is symmetric, so the axis is the middle row.
joins() {
  local middle=$(((top + bottom) / 2)) reach=$(((bottom - top) / 12))
  columns_with $((2 * reach)) "#FF0000" $((middle - reach)) $((middle + reach)) | wc -l
}
proven_joins=$(joins)
echo "$journey: columns joining two branches: $proven_joins"
[ "$proven_joins" -eq 0 ] || fail "a line of the curve joins two branches across a pole"

expected=("pole near x = -4.712389" "pole near x = -1.5707963" "pole near x = 1.5707963"
  "pole near x = 4.712389")
row=$(((top + bottom) / 2 + 40))
for i in 0 1 2 3; do
  rest_at "${poles[$i]}" "$row"
  shown=$(tooltip_text)
  echo "$journey: tooltip on the gray line in column ${poles[$i]}: '$shown'"
  [[ "$shown" == "${expected[$i]} | proven in ["* ]] ||
    fail "the tooltip on pole $((i + 1)) is '$shown', not '${expected[$i]}' with its interval"
  if [ "$i" -eq 0 ]; then # the tooltip fits beside it in the dialog
    take_shot
    keep tan-poles.png
  fi
done

choose_sampled_picture right_click_picture
take_shot
cp shot.png sampled.png
sampled_joins=$(joins)
sampled_gray=$(columns_with 250 "#A0A0A4" 0 369 | wc -l)
echo "$journey: sampled picture: $sampled_joins joining columns, $sampled_gray gray lines"
[ "$sampled_joins" -gt 0 ] || fail "the sampled picture shows no branch joined to the next"
[ "$sampled_gray" -eq 0 ] || fail "the sampled picture keeps gray lines at the poles"

# The pixels of the graph window that differ between screenshot $1 and the last one.
same_as() {
  convert "$1" -crop "$window" +repage before.png
  convert shot.png -crop "$window" +repage now.png
  compare -metric AE before.png now.png null: 2>&1 || true
}
# No edit field has the focus once the picture is drawn: the menu key is the dialog's.
choose_sampled_picture xdotool key Menu
take_shot
differ=$(same_as proven.png)
echo "$journey: proven again after the menu key: $differ pixels differ"
[ "$differ" = 0 ] || fail "unchecked, the picture is not the proven one"

choose_sampled_picture xdotool key shift+F10
take_shot
differ=$(same_as sampled.png)
echo "$journey: sampled again after Shift+F10: $differ pixels differ"
[ "$differ" = 0 ] || fail "checked again, the picture is not the sampled one"

exit_twice 715 423 # Exit of the analysis dialog, then of the start dialog
echo "$journey: drew tan(x) with its four poles named and no line through them, and ended with 0"
