#!/bin/sh
# The Debian package installed on this system as a user installs it, with
# apt, then removed: the installed command-line program exports the sample
# school into the default work folder, tables equal to the built program's;
# `man` shows both manual pages as their sources render; and the purge leaves
# no file of the package behind. It changes the system, so it needs root and
# refuses a system where the package is already installed.
#
#   packaging_deb_install.sh DEB SOURCE_DIR BUILT_CLI WORK_DIR
set -eu
deb="$1" source_dir="$2" built_cli="$3" work="$4"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect() { [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"; }  # WHAT ACTUAL EXPECTED
status() { dpkg-query -W -f='${Status}' transhoraventteba 2>/dev/null || true; }

[ "$(id -u)" -eq 0 ] || { echo "FAIL: installing the package needs root" >&2; exit 1; }
case "$(status)" in
  *" installed") echo "FAIL: transhoraventteba is already installed here; it is left alone" >&2; exit 1 ;;
esac
rm -rf "$work"
mkdir -p "$work"
# Every file outside the package database and the caches, before and after.
snapshot() { find /usr /etc /opt -xdev 2>/dev/null | sort >"$1"; }
snapshot "$work/before"

export DEBIAN_FRONTEND=noninteractive
echo "== apt install $deb"
apt install -y "$deb" >"$work/apt-install" 2>&1 || { cat "$work/apt-install" >&2; fail "apt install failed"; }
grep -E '^(Setting up|Processing triggers)' "$work/apt-install"
expect "after apt install" "$(status)" "install ok installed"

echo "== transhoraventteba-cli export on the sample school, default work folder"
# The installed program from the system's PATH, with a home of its own
# whose Wine work folder exists, as Horavent under Wine leaves it.
mkdir -p "$work/home/.wine/drive_c/HTEMP" "$work/built"
cp -r "$source_dir/examples/sample-school" "$work/teba"
expect "installed program" "$(env PATH=/usr/bin:/bin sh -c 'command -v transhoraventteba-cli')" /usr/bin/transhoraventteba-cli
out=$(cd "$work" && env -u WINEPREFIX HOME="$work/home" PATH=/usr/bin:/bin \
  transhoraventteba-cli export "$work/teba" 2>"$work/stderr") || fail "export exited $?"
echo "$out"
cat "$work/stderr"
expect "export's result" "$out" "ResultadoTraspaso: 1"
expect "export's messages" "$(cat "$work/stderr")" "Proceso finalizado"
"$built_cli" export "$work/teba" --work-folder "$work/built" >/dev/null 2>&1 || fail "the built program's export failed"
for table in ASIGNOMT PROFT AULAT GRUPOST ASIGT DIASHORAST; do
  cmp "$work/home/.wine/drive_c/HTEMP/$table.DBF" "$work/built/$table.DBF" || fail "$table.DBF differs from the built program's"
done
ls -l "$work/home/.wine/drive_c/HTEMP"

echo "== man transhoraventteba-cli, man TransHoraventTEBA"
for page in transhoraventteba-cli TransHoraventTEBA; do
  MANWIDTH=80 LC_ALL=C.UTF-8 MANPAGER=cat man "$page" 2>&1 | col -b >"$work/$page.installed"
  MANWIDTH=80 LC_ALL=C.UTF-8 MANPAGER=cat man -l "$source_dir/packaging/$page.1" | col -b >"$work/$page.source"
  cmp -s "$work/$page.installed" "$work/$page.source" || fail "man $page does not show the page of packaging/$page.1"
  sed -n 4p "$work/$page.installed"
  whatis "$page" || fail "whatis knows no $page"
done

echo "== apt purge transhoraventteba"
apt purge -y transhoraventteba >"$work/apt-purge" 2>&1 || { cat "$work/apt-purge" >&2; fail "apt purge failed"; }
grep -E '^(Removing|Purging|Processing triggers)' "$work/apt-purge"
case "$(status)" in *" installed") fail "still installed after the purge" ;; esac
ls /var/lib/dpkg/info/transhoraventteba.* 2>/dev/null && fail "dpkg still keeps the package's lists"
snapshot "$work/after"
# New paths that another package owns came with a dependency apt brought in.
comm -13 "$work/before" "$work/after" | while read -r path; do
  dpkg -S "$path" >/dev/null 2>&1 || echo "$path"
done >"$work/left"
comm -23 "$work/before" "$work/after" >"$work/gone"
[ -s "$work/left" ] && { cat "$work/left" >&2; fail "the purge left the files above behind"; }
[ -s "$work/gone" ] && { cat "$work/gone" >&2; fail "installing and removing took away the files above"; }

[ "$failures" -eq 0 ] || exit 1
echo "installed, ran, showed its pages and left nothing behind: $deb"
