#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh <check> <build dir> <work dir> [cmake]
# Checks of the installed tree; the prefix lives in <work dir>/prefix, made by the "install" check.
set -u
check=$1
build=$2
work=$3
prefix=$work/prefix
id=${KURONEMU_APP_ID:-io.github.kuronemu.kuronemu}
# The layout this build installs, relative to the prefix (bin and share/kuronemu unless a packager moved them).
bindir=${KURONEMU_INSTALL_BINDIR:-bin}
assetdir=${KURONEMU_INSTALL_ASSETDIR:-share/kuronemu}
moduledir=${KURONEMU_INSTALL_MODULEDIR:-lib/kuronemu}
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $3 * 256 + $4, $7 * 256 + $8 }'
}

# Every path below the prefix with its size, mode and modification time: any write shows up.
snapshot() {
    find "$prefix" -printf '%P %s %m %T@\n' | sort
}

# Starts the installed program in a clean home with the build tree's asset folder switched off, from an
# empty working directory, and prints what it found.
run_report() {
    local program=$1 home=$2
    mkdir -p "$home/cwd"
    (cd "$home/cwd" && env -u XDG_DATA_DIRS HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/run" KURONEMU_NO_BUILD_ASSETS=1 KURONEMU_REPORT_FILES=1 "$program" 2>/dev/null)
}

case $check in
install)
    cmake=$4
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
    mkdir -p "$work"
    "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
    # The game must never write its install folder: make it read-only like /usr and remember how it looks.
    chmod -R a-w "$prefix"
    snapshot >"$work/prefix.snapshot"
    ;;

layout)
    [ -x "$prefix/$bindir/kuronemu" ] || fail "no program in $bindir/"
    for f in 全map.dat 全ｷｬﾗ.dat title_bg.png title_logo.png PChara.png title_fire.png appear.wav; do
        [ -f "$prefix/$assetdir/$f" ] || fail "$assetdir/$f missing"
    done
    hidden=$(find "$prefix/$assetdir" -name '.*' -printf '%P ')
    [ -z "$hidden" ] || fail "build markers installed: $hidden"
    [ -f "$prefix/share/applications/$id.desktop" ] || fail "desktop entry missing"
    [ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "metainfo missing"
    for size in 16 32 48 64 128 256; do
        icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
        if [ -f "$icon" ]; then
            [ "$(png_size "$icon")" = "${size}x$size" ] || fail "icon $size is $(png_size "$icon")"
        else
            fail "icon $size missing"
        fi
    done
    page=$prefix/share/man/man6/kuronemu.6.gz
    if [ -f "$page" ]; then
        text=$(gzip -dc "$page")
        for word in '\-\-help' '\-\-version' '\-\-scale' '\-\-fullscreen' '\-\-data\-dir' '\-\-replay' \
            '\-\-verify\-replay' '\-\-export\-stages' '\-\-import\-stages' 全map.dat 全ｷｬﾗ.dat SCORE.DAT 裏技.TXT replays/ kuronemu.conf "$KURONEMU_INSTALLED_ASSETS"; do
            grep -qF -- "$word" <<<"$text" || fail "man page does not mention $word"
        done
    else
        fail "man page missing"
    fi
    ;;

runs_without_build_tree)
    before=$(snapshot)
    home=$work/home
    rm -rf "$home"
    report=$(run_report "$prefix/$bindir/kuronemu" "$home")
    status=$?
    echo "$report"
    [ $status -eq 0 ] || fail "the installed program did not find its files (status $status)"
    grep -qxF "asset folder: $prefix/$assetdir" <<<"$report" || fail "asset folder is not the installed one"
    grep -qxF "data folder: $home/data/kuronemu/kuronemu" <<<"$report" || fail "data folder is not the per-user one"
    grep -qxF "sound module: $prefix/$moduledir/kuronemu-sound.so" <<<"$report" || fail "sound module is not the installed one"
    grep -qxF "online module: $prefix/$moduledir/kuronemu-online.so" <<<"$report" || fail "online module is not the installed one"
    for f in 全map.dat 全ｷｬﾗ.dat; do
        cmp -s "$prefix/$assetdir/$f" "$home/data/kuronemu/kuronemu/$f" || fail "$f not seeded from the install"
    done
    # A second start keeps the player's own stages.
    printf 'edited' >>"$home/data/kuronemu/kuronemu/全map.dat"
    run_report "$prefix/$bindir/kuronemu" "$home" >/dev/null || fail "second start did not find its files"
    tail -c 6 "$home/data/kuronemu/kuronemu/全map.dat" | grep -qx edited || fail "second start overwrote the player's stages"
    [ "$before" = "$(snapshot)" ] || fail "the install folder was written"
    [ "$before" = "$(cat "$work/prefix.snapshot")" ] || fail "the install folder changed since it was installed"
    # The same program without its share folder finds nothing: the answers above came from the install.
    lone=$work/lone
    rm -rf "$lone"
    mkdir -p "$lone/bin"
    cp "$prefix/$bindir/kuronemu" "$lone/bin/"
    lonely=$(run_report "$lone/bin/kuronemu" "$work/lone-home")
    status=$?
    [ $status -eq 1 ] || fail "a program without its files answered $status"
    grep -q "title_bg.png: missing" <<<"$lonely" || fail "a program without its files still found the title picture"
    ;;

desktop_entry)
    command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate not installed"; exit 77; }
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry does not validate"
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry names another icon"
    grep -qx "Categories=Game;ActionGame;" "$prefix/share/applications/$id.desktop" || fail "categories"
    # The window's class, so that a desktop ties the running game to its entry.
    grep -qx "StartupWMClass=kuronemu" "$prefix/share/applications/$id.desktop" || fail "no StartupWMClass=kuronemu"
    ;;

metainfo)
    command -v appstreamcli >/dev/null || { echo "appstreamcli not installed"; exit 77; }
    "$(dirname "$0")/../../scripts/validate-metainfo" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "metainfo does not validate"
    # One release entry, of the version the program reports.
    version=$("$prefix/$bindir/kuronemu" --version | grep -oE '[0-9]+(\.[0-9]+)+' | head -n 1)
    grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "metainfo has no release $version"
    [ "$(grep -c '<screenshot' "$prefix/share/metainfo/$id.metainfo.xml")" -ge 3 ] || fail "fewer than three screenshots"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "metainfo launches another desktop entry"
    meta=$prefix/share/metainfo/$id.metainfo.xml
    # Stores show at most 35 characters of a summary.
    while IFS= read -r summary; do
        [ "${#summary}" -le 35 ] || fail "summary of ${#summary} characters: $summary"
    done < <(sed -n 's:.*<summary[^>]*>\(.*\)</summary>.*:\1:p' "$meta")
    # Every screenshot in Japanese and in English, each a picture the repository keeps at the path its
    # address names.
    shots=$(cd "$(dirname "$0")/../../packaging/screenshots" && pwd)
    for language in ja en; do
        [ "$(grep -c "<image type=\"source\"$( [ $language = ja ] || echo " xml:lang=\"$language\"")>" "$meta")" -eq 3 ] ||
            fail "not three $language screenshots"
    done
    while IFS= read -r url; do
        [ -f "$shots/${url##*/screenshots/}" ] || fail "no kept screenshot for $url"
    done < <(sed -n 's:.*<image[^>]*>\(.*\)</image>.*:\1:p' "$meta")
    ;;

cleanup)
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
    ;;

*)
    echo "unknown check $check"
    exit 2
    ;;
esac

[ $failures -eq 0 ]
