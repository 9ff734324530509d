#!/usr/bin/env bash
# Checks what `cmake --install` and the Debian package hold.
#
#   check_package.sh BUILD_DIR VERSION APP_ID
#
# Installs the built tree into a scratch folder, once as a user would (every
# component) and once as the package does (component "velm"): both must hold
# exactly the programs and the desktop files. The desktop entry and the
# metainfo are validated as installed. Then the package is built from the
# build's CPack settings into the scratch folder, and its file list and
# control fields are checked.
set -euo pipefail

build=$1
version=$2
app=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected=$(
  {
    echo usr/bin/velm
    echo usr/bin/velm-sim
    echo "usr/share/applications/$app.desktop"
    echo "usr/share/metainfo/$app.metainfo.xml"
    for size in 16 32 48 64 128 256; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    done
  } | sort
)

files_under() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }

same_files() {  # what, actual
  if [ "$2" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$2") >&2 || true
    fail "$1 does not hold exactly the expected files (- expected, + found)"
  fi
}

echo "== cmake --install"
DESTDIR="$work/all" cmake --install "$build" --prefix /usr >/dev/null
same_files "the full install" "$(files_under "$work/all")"
DESTDIR="$work/root" cmake --install "$build" --component velm --prefix /usr >/dev/null
root=$work/root/usr
same_files "the install of component velm" "$(files_under "$work/root")"

for prog in velm velm-sim; do
  [ -x "$root/bin/$prog" ] || fail "bin/$prog is not executable"
  file -b "$root/bin/$prog" | grep -q '^ELF' || fail "bin/$prog is no ELF program"
done
for size in 16 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$app.png
  file -b "$icon" | grep -q "PNG image data, $size x $size," ||
    fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done
grep -qx "Icon=$app" "$root/share/applications/$app.desktop" || fail "the desktop entry names another icon"
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo does not name release $version"

echo "== desktop-file-validate and appstreamcli validate"
desktop-file-validate "$root/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml"

echo "== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/pkg/velm_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/pkg" >&2; fail "no $(basename "$deb")"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velm ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
depends=$(field Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-wqy-microhei \
  qt6-translations-l10n; do
  [[ $depends == *"$needed"* ]] || fail "Depends does not name $needed"
done

# Files and links only; folders end in "/".
packaged=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort)
same_files "the package" "$packaged"
echo "package checks passed"
