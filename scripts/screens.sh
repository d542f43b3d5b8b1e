#!/usr/bin/env bash
# Writes a screenshot of every screen of the game into a folder, one per language: menus,
# dialogs, level selection, every gameplay scene (before and mid-stroke), tool pop-ups, the
# not-enough-coin card, the colour panel, the tutorial's steps, results passed and failed,
# the time-up panel and its results, free mode, and a few screens on a wide phone's shape.
#
#   bash scripts/screens.sh [--lang zh,en] [--out DIR] [--only menus,level1,...]
#
# Groups for --only: menus level1 goatee-passed goatee-failed level3 scenes later-scenes dye
# pop-ups time-up free-mode wide. The build uses QV_JOBS jobs (default: every core).
#
# The real game plays scripts (docs/scripting.md) in its window under a virtual display; a
# line `print key SHOT:<name>` in a script marks the moment for the picture <name>.png, taken
# of the whole screen while the script waits after it. Each language is chosen the way a
# player's system chooses it (LANG). Default: every language the game speaks, into
# build/screens/<lang>/.
set -euo pipefail
cd "$(dirname "$0")/.."

langs="zh,en"
out="build/screens"
only="menus,level1,goatee-passed,goatee-failed,level3,scenes,later-scenes,dye,pop-ups,time-up,free-mode,wide"
while [ $# -gt 0 ]; do
  case "$1" in
    --lang) langs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "screens.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/deps.sh
for tool in xvfb-run import python3 xdotool; do
  command -v "$tool" >/dev/null || { echo "screens.sh: needs $tool (xvfb, imagemagick, python3, xdotool)" >&2; exit 1; }
done
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DQV_BENCH=OFF -DQV_WERROR=OFF >/dev/null
# Quiet on success; a failed build shows what the compiler said.
if ! cmake --build build/game -j "${QV_JOBS:-$(nproc)}" --target quenvale >build/screens-build.log 2>&1; then
  tail -n 40 build/screens-build.log >&2
  echo "screens.sh: the game did not build (the whole log is in build/screens-build.log)" >&2
  exit 1
fi
game="$PWD/build/game/src/app/quenvale"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save with the given integer entries (key=value ...), sealed as the game seals its own.
save() {
  local dir="$1"; shift
  mkdir -p "$dir"
  python3 - "$dir/settings.txt" "$@" <<'EOF'
import sys, zlib
path, pairs = sys.argv[1], [a.split("=", 1) for a in sys.argv[2:]]
body = "quenvale-settings 1\n" + "".join(f"i\t{k}\t{v}\n" for k, v in sorted(pairs))
data = body.encode()
open(path, "wb").write(data + f"end\t{len(pairs)}\t{zlib.crc32(data):08x}\n".encode())
EOF
}
unlocked() {  # levels 1..N open, coins C
  local n="$1" coins="$2" args=()
  for ((i = 1; i <= n; i++)); do args+=("Quenvale3D_Level_Number_$i=1"); done
  echo "${args[@]}" "Quenvale3D_LastUnlockedLevel=$n" "Quenvale3D_coin=$coins" "Firsttime=1"
}

# Plays a script in the window; takes a picture at each SHOT marker. A fifth argument WxH
# opens the window at that size (a phone's shape) instead of the game's own 1280x720; a
# sixth is the asset folder to play from.
shoot() {
  local lang="$1" name="$2" script="$3" data="$4" size="${5:-1280x720}" assets="${6:-$PWD/assets}"
  local dir="$out/$lang"
  case ",$only," in *",$name,"*) ;; *) return 0 ;; esac
  mkdir -p "$dir"
  echo "-- $lang: $(basename "$script" .txt)${5:+ at $size}"
  LANG="$lang_env" QV_ASSET_DIR="$assets" xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    if [ "$4" != 1280x720 ]; then
      # No window manager: the window is simply given the size once it is there.
      xdotool search --sync --name "Quenvale 3D" windowsize "${4%x*}" "${4#*x}" >/dev/null 2>&1 &
    fi
    "$0" --data-dir "$1" --script "$2" 2>/dev/null | while IFS= read -r line; do
      case "$line" in
        *\"SHOT:*) shot=${line#*SHOT:}; shot=${shot%%\"*}; import -window root "$3/$shot.png" ;;
        *\"error\"*) echo "   $line" >&2 ;;
      esac
    done' "$game" "$data" "$script" "$dir" "$size" || true
}

# A shot: the marker, then a pause the picture is taken in.
S() { printf 'print key SHOT:%s\nwait 1.2s\n' "$1"; }

# A playthrough of the game's tests with shots added after the first line matching each
# pattern (in order): "pattern=>name" ...
with_shots() {
  local file="$1"; shift
  awk -v shots="$(printf '%s\n' "$@")" '
    BEGIN { n = split(shots, s, "\n"); k = 1
            for (i = 1; i <= n; i++) { split(s[i], p, "=>"); pat[i] = p[1]; nm[i] = p[2] } }
    { print }
    k <= n && index($0, pat[k]) == 1 { printf "print key SHOT:%s\nwait 1.2s\n", nm[k]; k++ }
  ' "$file"
}

menus() {
  cat <<EOF
until-scene MainMenu
wait 1s
$(S 01-main-menu)
tap @SettingButton
wait 0.6s
$(S 02-settings-open)
tap @SettingButton
wait 0.6s
tap @RateButton
wait 0.3s
$(S 03-rate-dialog)
tap @RateCloseButton
back
wait 0.3s
$(S 04-quit-dialog)
back
tap @ShopButton
until-scene Shop
wait 0.5s
$(S 05-shop)
back
tap @BackButton
until-scene MainMenu
tap @PlayButton
until-scene LevelSelection
wait 0.5s
$(S 06-level-selection)
tap @2
wait 0.1s
$(S 07-locked-level-tapped)
tap @RightArrow
wait 0.6s
$(S 08-level-selection-page-2)
tap @FreeModeButton
wait 0.5s
$(S 09-free-mode-offer)
tap @KeepPlayingButton
EOF
}

# Level 1 from a fresh save: the intro, the task list, the approach, the tutorial's steps and
# the cut, then its results.
level1() {
  with_shots tests/app/playthroughs/level1-tutorial.txt \
    "until-scene LevelTask=>10-task-list" \
    "until-scene BeardCut=>11-camera-approach" \
    "print active TutorialPanel=>12-tutorial-1-goal" \
    "tap @TaskPanel=>13-tutorial-2-goal-zoomed" \
    "drag 1400 700=>14-tutorial-3-turn-the-face" \
    "tap @TutorialRazorButton=>15-tutorial-4-razor" \
    "drag @Pick 960 680 960 330 1s=>16-tutorial-5-after-stroke" \
    "wait 6s=>17-tutorial-6-reminder" \
    "until-scene \"Task Complete\"=>18-results-counting"
  printf 'wait 4s\n'; S 19-results-level-1
}

# A pass and a fail of level 2's goatee: the approach, the razor out, the results counting up
# and counted.
goatee() {
  local file="$1" tag="$2"
  with_shots "$file" \
    "until-scene LongBeardcutWithRazor=>20-$tag-approach" \
    "tap @RAZOR_1_Button=>21-$tag-razor-out" \
    "until-scene \"Task Complete\"=>22-$tag-results-counting" \
    "wait 4s=>23-$tag-results"
}

# Level 3: cut, task list with the cut done, the wash step by step, the towel's pop-up.
level3() {
  with_shots tests/app/playthroughs/level3-cut-then-wash.txt \
    "tap @NextButton=>30-level3-task-list" \
    "wait 4s=>31-level3-cut-ready" \
    "print active 0=>32-level3-cut-done" \
    "tap @NextButton=>33-level3-task-list-cut-done" \
    "wait 4s=>34-level3-wash" \
    "drag @SHOWER 910 570=>35-level3-showered" \
    "print active TOWEL_PopUp=>36-towel-pop-up" \
    "tap @TOWEL=>37-towel-out" \
    "until-scene \"Task Complete\" 10=>38-level3-wash-results"
}

# A scene a level opens with: the approach, the play panel, a stroke half way, the pause.
# The first tool is taken by a tap where the bar's first button is on a 16:9 screen, or on
# the button named by a fourth argument. The stroke runs down the beard, or through the
# points of a fifth argument (over the hair, for a hair cut's comb). The tap that hurries the
# camera lands mid-way down the left edge, clear of the goal card on every screen's shape.
scene() {
  local level="$1" page="$2" tag="$3" first="${4:-620 110}" stroke="${5:-900 620 940 520 960 430}"
  local moves
  # shellcheck disable=SC2086  # the points are words of their own
  moves=$(printf 'move %s %s\n' $stroke)
  printf 'until-scene MainMenu\ntap @PlayButton\nuntil-scene LevelSelection\nwait 0.5s\n'
  for ((p = 4; p > page; p--)); do printf 'tap @LeftArrow\nwait 0.6s\n'; done
  cat <<EOF
tap @$level
until-scene LevelTask 20
tap @NextButton
wait 1s
$(S "40-$tag-approach")
tap 40 540
wait 4s
$(S "41-$tag-ready")
tap @PauseButton
wait 0.5s
$(S "42-$tag-paused")
tap @ResumeButton
wait 0.5s
tap $first
wait 0.6s
$(S "43-$tag-first-tool")
down @Pick
$moves
$(S "44-$tag-mid-stroke")
up
EOF
}

# Down the front of the hair to the fringe, where the comb works.
over_hair="900 880 960 800 1000 730"
# level:page:scene for each scene a level opens with.
scenes="8:1:HairCut 10:1:HairCutScissor 12:2:LongBeardCutwithScissor 26:3:UpdateBeardCut1
        28:3:UpdateBeardCut2 30:3:UpdateHairCut1 31:4:UpdateHairCut2 36:4:UpdateBeardWash1"

freemode() {
  cat <<EOF
until-scene MainMenu
tap @PlayButton
until-scene LevelSelection
tap @FreeModeButton
until-scene UpdateFreeMode 20
tap 40 540
wait 4s
$(S 50-free-mode-explanation)
tap @CloseTutorialButton
wait 0.5s
$(S 51-free-mode)
tap 620 110
wait 0.6s
down @Pick
move 900 620
move 960 450
$(S 52-free-mode-mid-stroke)
up
EOF
}

# The scenes a level reaches only after passing its first tasks, each opened the way scene()
# opens a first one: from a copy of the assets whose levels list that task first.
later="28:3:UpdateBeardWash 33:4:UpdateHairCut3 34:4:UpdateHairCut4Scissor
       35:4:UpdateHairCut5Scissor 36:4:UpdateHairCut6Razor"
later_assets() {
  local dir="$1"
  mkdir -p "$dir"
  for entry in assets/*; do
    [ "$(basename "$entry")" = levels.json ] || ln -sfn "$PWD/$entry" "$dir/$(basename "$entry")"
  done
  python3 - assets/levels.json "$dir/levels.json" <<'EOF'
import json, sys
table = json.load(open(sys.argv[1]))
# The task type each of these levels opens with in the copy.
first = {28: "BeardWash", 33: "HairCut", 34: "HairCut", 35: "HairCut", 36: "HairCut"}
for level in table["levels"]:
    kind = first.get(level["levelNumber"])
    if kind:
        level["allTask"].sort(key=lambda task: task["taskType"] != kind)
json.dump(table, open(sys.argv[2], "w"), ensure_ascii=False)
EOF
}
# Every tool bought, so a later scene's tools come out at once.
owned="RAZOR_2=1 RAZOR_3=1 TRIMMER_2=1 TRIMMER_3=1 SCISSOR=1 TOWEL=1 PERFUME=1
       SHAVING_LOTION=1 COLORTOOL=1 COMB_2=1 SCISSORFORBEARD=1 HEMOSTATIC_PENCIL=1 FOAM_BRUSH=1"

# Level 30's hair: the dye brush and its colour panel, a blond stroke, then the scissors
# through the dyed hair, the clippings falling blond.
dye() {
  cat <<EOF
until-scene MainMenu
tap @PlayButton
until-scene LevelSelection
wait 0.5s
tap @LeftArrow
wait 0.6s
tap @30
until-scene LevelTask 20
tap @NextButton
until-scene UpdateHairCut1 20
tap 40 540
wait 4s
tap @RightArrow
wait 0.6s
tap @COLORTOOL_Button
wait 0.8s
$(S 70-colour-panel)
tap @Color2
wait 0.8s
$(S 71-dye-brush)
drag @Pick 850 730 910 770 960 785 1010 770 1070 730 1.2s
drag @Pick 850 700 910 740 960 755 1010 740 1070 700 1.2s
wait 0.5s
$(S 72-dyed-hair)
tap @LeftArrow
wait 0.6s
tap @SCISSOR_Button
wait 0.6s
down @Pick
move 860 740
move 900 760
move 940 770
move 980 770
move 1020 760
$(S 73-blond-clippings)
up
EOF
}

# Level 2 with no coins: a tool's pop-up and the card that says the coins are too few; or the
# clock left to run out: the time-up panel and the results it leads to.
popups_and_time_up() {
  local part="$1"
  cat <<EOF
until-scene MainMenu
tap @PlayButton
until-scene LevelSelection
tap @2
until-scene LevelTask 20
tap @NextButton
until-scene LongBeardcutWithRazor
tap 40 540
wait 4s
EOF
  if [ "$part" = pop-ups ]; then
    cat <<EOF
tap @RAZOR_2_Button
wait 0.6s
$(S 60-tool-pop-up)
tap @BuyButton
wait 0.6s
$(S 61-not-enough-coin)
tap @BackToTaskButton
wait 0.5s
tap @CloseButton
wait 0.5s
EOF
  else
    cat <<EOF
wait 95s
$(S 62-time-up)
tap @TimeUpButton
until-scene "Task Complete"
wait 4s
$(S 63-time-up-results)
EOF
  fi
}

# On a wide phone (19.5:9) and a tablet (4:3): the menu and level selection, then a scene
# (scene()) and a failed result (goatee()).
shaped_menus() {
  printf 'until-scene MainMenu\nwait 1s\n'; S "80-$1-main-menu"
  printf 'tap @PlayButton\nuntil-scene LevelSelection\nwait 0.5s\n'; S "81-$1-level-selection"
}

IFS=',' read -r -a lang_list <<<"$langs"
for lang in "${lang_list[@]}"; do
  case "$lang" in
    zh) lang_env="zh_CN.UTF-8" ;;
    en) lang_env="en_US.UTF-8" ;;
    *) echo "screens.sh: unknown language $lang (zh, en)" >&2; exit 2 ;;
  esac
  mkdir -p "$out/$lang"
  menus >"$work/menus.txt";             save "$work/$lang-menus"
  shoot "$lang" menus "$work/menus.txt" "$work/$lang-menus"
  level1 >"$work/level1.txt";           save "$work/$lang-level1"
  shoot "$lang" level1 "$work/level1.txt" "$work/$lang-level1"
  goatee tests/app/playthroughs/goatee-passed.txt passed >"$work/passed.txt"
  # shellcheck disable=SC2046
  save "$work/$lang-passed" $(unlocked 2 0)
  shoot "$lang" goatee-passed "$work/passed.txt" "$work/$lang-passed"
  goatee tests/app/playthroughs/goatee-failed.txt failed >"$work/failed.txt"
  # shellcheck disable=SC2046
  save "$work/$lang-failed" $(unlocked 2 0)
  shoot "$lang" goatee-failed "$work/failed.txt" "$work/$lang-failed"
  level3 >"$work/level3.txt"
  # shellcheck disable=SC2046
  save "$work/$lang-level3" $(unlocked 3 150)
  shoot "$lang" level3 "$work/level3.txt" "$work/$lang-level3"
  for entry in $scenes; do
    IFS=: read -r level page name <<<"$entry"
    tag=$(printf 'level%02d-%s' "$level" "$name")
    case "$name" in
      HairCut*) scene "$level" "$page" "$tag" "620 110" "$over_hair" ;;
      *) scene "$level" "$page" "$tag" ;;
    esac >"$work/$tag.txt"
    # shellcheck disable=SC2046,SC2086
    save "$work/$lang-$tag" $(unlocked 40 5000) $owned
    shoot "$lang" scenes "$work/$tag.txt" "$work/$lang-$tag"
  done
  later_assets "$work/later-assets"
  for entry in $later; do
    IFS=: read -r level page name <<<"$entry"
    tag=$(printf 'level%02d-%s' "$level" "$name")
    scene "$level" "$page" "$tag" >"$work/$tag.txt"
    # shellcheck disable=SC2046,SC2086
    save "$work/$lang-$tag" $(unlocked 40 5000) $owned
    shoot "$lang" later-scenes "$work/$tag.txt" "$work/$lang-$tag" 1280x720 "$work/later-assets"
  done
  dye >"$work/dye.txt"
  # shellcheck disable=SC2046,SC2086
  save "$work/$lang-dye" $(unlocked 40 5000) $owned
  shoot "$lang" dye "$work/dye.txt" "$work/$lang-dye"
  for part in pop-ups time-up; do
    popups_and_time_up "$part" >"$work/$part.txt"
    # shellcheck disable=SC2046
    save "$work/$lang-$part" $(unlocked 2 0)
    shoot "$lang" "$part" "$work/$part.txt" "$work/$lang-$part"
  done
  for shape in phone:1560x720 tablet:960x720; do
    IFS=: read -r kind size <<<"$shape"
    shaped_menus "$kind" >"$work/$kind-menus.txt"
    # shellcheck disable=SC2046
    save "$work/$lang-$kind-menus" $(unlocked 40 5000)
    shoot "$lang" wide "$work/$kind-menus.txt" "$work/$lang-$kind-menus" "$size"
    scene 3 1 "$kind-level03-BeardCut" @RAZOR_1_Button >"$work/$kind-scene.txt"
    # shellcheck disable=SC2046
    save "$work/$lang-$kind-scene" $(unlocked 40 5000)
    shoot "$lang" wide "$work/$kind-scene.txt" "$work/$lang-$kind-scene" "$size"
    goatee tests/app/playthroughs/goatee-failed.txt "$kind-failed" >"$work/$kind-failed.txt"
    # shellcheck disable=SC2046
    save "$work/$lang-$kind-failed" $(unlocked 2 0)
    shoot "$lang" wide "$work/$kind-failed.txt" "$work/$lang-$kind-failed" "$size"
  done
  freemode >"$work/free.txt"
  # shellcheck disable=SC2046
  save "$work/$lang-free" $(unlocked 40 5000) "UpdateFreeMode=1"
  shoot "$lang" free-mode "$work/free.txt" "$work/$lang-free"
  echo "== $(ls "$out/$lang" | wc -l) screenshots in $out/$lang"
done
