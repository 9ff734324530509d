#!/usr/bin/env bash
# Checks what `cmake --install` and the Debian packages hold.
#
#   check_package.sh BUILD_DIR VERSION APP_ID SOURCE_DIR VELM VELM_SIM VELM_CLI
#
# Installs the built tree into scratch folders, all of it and each component
# alone, and compares the file lists; checks the desktop entry, the
# metainfo, the udev rule, the manual pages (every option of --help is in
# them) and the documents as installed. Then builds the packages from the
# build's CPack settings, checks their control fields, runs lintian on them
# (no error, no warning), and installs and removes them with dpkg in a
# scratch root: nothing may be left behind.
set -euo pipefail

build=$1
version=$2
app=$3
source=$4
velm_bin=$5
sim_bin=$6
cli_bin=$7
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

velm_files=$(
  {
    echo usr/bin/velm
    echo usr/bin/velm-cli
    echo "usr/share/applications/$app.desktop"
    echo "usr/share/metainfo/$app.metainfo.xml"
    for size in 16 32 48 64 128 256; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    done
    echo usr/share/man/man1/velm.1.gz
    echo usr/share/man/man1/velm-cli.1.gz
    echo usr/lib/udev/rules.d/60-velm.rules
    echo usr/share/doc/velm/copyright
    echo usr/share/doc/velm/changelog.gz
  } | sort
)
sim_files=$(printf '%s\n' usr/bin/velm-sim usr/share/man/man1/velm-sim.1.gz \
  usr/share/doc/velm-sim/copyright usr/share/doc/velm-sim/changelog.gz | sort)
all_files=$(printf '%s\n%s\n' "$velm_files" "$sim_files" | sort)

files_under() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }

same_files() {  # what, expected, actual
  if [ "$2" != "$3" ]; then
    diff <(echo "$2") <(echo "$3") >&2 || true
    fail "$1 does not hold exactly the expected files (- expected, + found)"
  fi
}

echo "== cmake --install"
DESTDIR="$work/all" cmake --install "$build" --prefix /usr >/dev/null
same_files "the full install" "$all_files" "$(files_under "$work/all")"
DESTDIR="$work/root" cmake --install "$build" --component velm --prefix /usr >/dev/null
same_files "the install of component velm" "$velm_files" "$(files_under "$work/root")"
DESTDIR="$work/sim" cmake --install "$build" --component velm-sim --prefix /usr >/dev/null
same_files "the install of component velm-sim" "$sim_files" "$(files_under "$work/sim")"
root=$work/all/usr

for prog in velm velm-cli velm-sim; do
  [ -x "$root/bin/$prog" ] || fail "bin/$prog is not executable"
  file -b "$root/bin/$prog" | grep -q '^ELF' || fail "bin/$prog is no ELF program"
done
for size in 16 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$app.png
  file -b "$icon" | grep -q "PNG image data, $size x $size," ||
    fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done

echo "== desktop entry"
desktop=$root/share/applications/$app.desktop
desktop-file-validate "$desktop"
grep -qx "Icon=$app" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Name=VELM" "$desktop" || fail "the desktop entry's name is not the product's"
grep -q "^Name.*[0-9]\.[0-9]" "$desktop" && fail "a name in the desktop entry carries a version"
grep -qx "Actions=demo;" "$desktop" || fail "no demo action"
action=$(sed -n '/^\[Desktop Action demo\]/,/^\[/p' "$desktop")
grep -qx "Exec=velm --demo" <<<"$action" || fail "the demo action does not start velm --demo"
grep -qx "Name=Demo mode" <<<"$action" || fail "the demo action has no English name"
grep -qx "Name\[zh_CN\]=演示模式" <<<"$action" || fail "the demo action has no Chinese name"

echo "== metainfo"
metainfo=$root/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
cat "$work/appstream.log"
grep -q '^[EWIP]: ' "$work/appstream.log" && fail "appstreamcli has something to say, even pedantically"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name release $version"
grep -q '<url type="homepage">https://' "$metainfo" || fail "no homepage"
grep -q '<url type="bugtracker">https://' "$metainfo" || fail "no bug tracker"
grep -q '<image type="source">https://.*/main-window.png</image>' "$metainfo" || fail "no screenshot"
file -b "$build/packaging/screenshots/main-window.png" | grep -q '^PNG image data' ||
  fail "the build made no screenshot of the main window"

echo "== udev rule"
rule=$root/lib/udev/rules.d/60-velm.rules
# Every adapter the rule names is offered to software centres, and none else.
rule_ids=$(grep -o 'idVendor}=="[0-9a-f]*", ATTRS{idProduct}=="[0-9a-f]*"' "$rule" |
  awk -F'"' '{print "usb:v" toupper($2) "p" toupper($4) "d*"}' | sort)
meta_ids=$(grep -o '<modalias>[^<]*</modalias>' "$metainfo" | sed 's/<[^>]*>//g' | sort)
[ -n "$rule_ids" ] || fail "the udev rule names no adapter"
[ "$rule_ids" = "$meta_ids" ] || { diff <(echo "$rule_ids") <(echo "$meta_ids") >&2; fail "the metainfo's modaliases are not the rule's adapters"; }
while read -r line; do
  [[ $line == *'ENV{ID_MM_DEVICE_IGNORE}="1"'* && $line == *'TAG+="uaccess"'* ]] ||
    fail "an adapter without the ModemManager flag or uaccess: $line"
done < <(grep idVendor "$rule")
grep -q '^SUBSYSTEM!="tty", GOTO="velm_end"' "$rule" || fail "the rule is not limited to tty devices"

echo "== manual pages and documents"
for prog in velm velm-cli velm-sim; do
  page=$root/share/man/man1/$prog.1.gz
  gzip -t "$page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "man $prog: $warnings"
  case $prog in
    velm) bin=$velm_bin ;;
    velm-cli) bin=$cli_bin ;;
    velm-sim) bin=$sim_bin ;;
  esac
  text=$(zcat "$page" | sed 's/\\-/-/g')
  for option in $("$bin" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$text" || fail "man $prog does not tell of $option"
  done
done
for package in velm velm-sim; do
  [ -f "$root/share/doc/$package/copyright" ] || fail "no copyright for $package"
  zcat "$root/share/doc/$package/changelog.gz" | head -1 | grep -q "^velm ($version)" ||
    fail "the changelog of $package does not begin with $version"
done
zcat "$root/share/doc/velm/changelog.gz" | grep -q '@' || fail "the changelog names no maintainer"
grep -q '@VELM' "$root/share/doc/velm/copyright" "$root/share/doc/velm-sim/copyright" &&
  fail "a placeholder was left in a copyright file"

echo "== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/pkg/velm_${version}_$arch.deb
sim_deb=$work/pkg/velm-sim_${version}_$arch.deb
for d in "$deb" "$sim_deb"; do
  [ -f "$d" ] || { ls "$work/pkg" >&2; fail "no $(basename "$d")"; }
done

field() { dpkg-deb -f "$1" "$2"; }
for d in "$deb" "$sim_deb"; do
  [ "$(field "$d" Version)" = "$version" ] || fail "$(basename "$d"): Version is '$(field "$d" Version)'"
  maintainer=$(field "$d" Maintainer)
  [[ $maintainer == *@* && $maintainer != *localhost* ]] || fail "Maintainer is '$maintainer'"
  [[ $(field "$d" Homepage) == https://* ]] || fail "$(basename "$d") has no homepage"
done
[ "$(field "$deb" Package)" = velm ] || fail "Package is '$(field "$deb" Package)'"
[ "$(field "$sim_deb" Package)" = velm-sim ] || fail "Package is '$(field "$sim_deb" Package)'"
depends=$(field "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-wqy-microhei \
  qt6-translations-l10n; do
  [[ $depends == *"$needed"* ]] || fail "velm's Depends does not name $needed"
done
sim_depends=$(field "$sim_deb" Depends)
echo "velm-sim Depends: $sim_depends"
[[ $sim_depends == *libqt6* ]] && fail "velm-sim needs no Qt, yet depends on it"

# Files and links only; folders end in "/".
packaged() { dpkg-deb -c "$1" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort; }
same_files "the package velm" "$velm_files" "$(packaged "$deb")"
same_files "the package velm-sim" "$sim_files" "$(packaged "$sim_deb")"

echo "== lintian"
# Errors and warnings fail; information and pedantic notes are shown.
lintian --no-tag-display-limit "$deb" "$sim_deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -E '^[EW]: ' "$work/lintian.log" >/dev/null; then
  fail "lintian reports errors or warnings"
fi

echo "== dpkg: install and remove in a scratch root"
target=$work/target
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/log"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
# The dependencies live in the real system, not in the scratch root.
dpkg_in() {
  dpkg --root="$target" --log="$target/var/log/dpkg.log" --force-depends --force-not-root \
    --force-bad-path "$@" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg $*"; }
}
dpkg_in -i "$deb" "$sim_deb"
installed=$(cd "$target" && find . -path ./var -prune -o \( -type f -o -type l \) -print |
  sed 's|^\./||' | sort)
same_files "the installed packages" "$all_files" "$installed"
dpkg_in -r velm velm-sim
left=$(cd "$target" && find . -path ./var -prune -o -print | sed 's|^\./||' | grep -v '^\.$' || true)
[ -z "$left" ] || { echo "$left" >&2; fail "apt remove would leave the above behind"; }
echo "package checks passed"
