#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# manpage_test.sh <program> <manual page, plain or gzipped>
# The manual page and --help come from one list of options: the options the program's help lists, in
# every language it speaks, are exactly the ones the page's OPTIONS describe, each with the same short
# form and value name, and its SYNOPSIS shows every one. A roff request must start its own line.
set -u
program=$1
page=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [[ "$page" == *.gz ]]; then
  text=$(gzip -dc "$page") || { echo "FAIL: cannot read $page"; exit 1; }
else
  text=$(cat "$page") || { echo "FAIL: cannot read $page"; exit 1; }
fi

# One line per option: its names, then its value name after a bar ("-h --help|", "--scale|N").
help_options() { # language
  local home
  home=$(mktemp -d)
  env -u XDG_DATA_DIRS HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    QT_QPA_PLATFORM=offscreen "$program" --lang "$1" --help | LC_ALL=C.UTF-8 sed -nE \
    's/^  ((-[[:alnum:]], )?--[[:alnum:]-]+)( <([^>]+)>)?  .*/\1|\4/p' | sed 's/, / /' | sort
  rm -rf "$home"
}

# The same from the page: the line after each .TP of OPTIONS, with roff's escapes and fonts taken out.
page_options() {
  sed -n '/^\.SH OPTIONS/,/^\.SH /p' <<<"$text" | awk '
    prev == ".TP" {
      line = $0
      gsub(/\\f[RBIP]/, "", line); gsub(/\\-/, "-", line); gsub(/"/, "", line); gsub(/,/, " ", line)
      sub(/^\.[A-Z]+ /, "", line)
      n = split(line, word, " ")
      names = ""; value = ""
      for (i = 1; i <= n; i++) {
        if (word[i] ~ /^-/) names = names (names == "" ? "" : " ") word[i]
        else if (value == "") value = word[i]
      }
      print names "|" value
    }
    { prev = $0 }' | sort
}

from_page=$(page_options)
[ -n "$from_page" ] || fail "the page describes no options"
for language in ja en; do
  from_help=$(help_options "$language")
  if [ -z "$from_help" ]; then
    fail "--lang $language --help lists no options"
    continue
  fi
  if [ "$from_help" != "$from_page" ]; then
    fail "the page's options differ from --lang $language --help (< help, > page):"
    diff <(echo "$from_help") <(echo "$from_page") | grep '^[<>]'
  fi
done

synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' <<<"$text" | sed 's/\\-/-/g')
while IFS='|' read -r names _; do
  long=${names##* }
  grep -qE -- "(^|[ ])${long}([ ]|\$)" <<<"$synopsis" || fail "the SYNOPSIS does not show $long"
done <<<"$from_page"

# Text glued to a request, as in "recorded games.TP": roff prints the request as text.
glued=$(grep -nE '^[^.].*[^[:space:]]\.(TP|PP|SH|SS|RS|RE|IP|br)([[:space:]]|$)' <<<"$text")
[ -z "$glued" ] || fail "requests glued to the text before them: $glued"

[ $failures -eq 0 ]
