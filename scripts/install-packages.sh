#!/usr/bin/env bash
# install-packages.sh WHO PACKAGE...: installs the Debian packages of the list that are missing,
# through sudo when not root. Silent when every one is there already; WHO names the caller in its
# messages.
set -euo pipefail
who=$1
shift

missing=()
for package in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        as_root=(sudo)
    else
        echo "$who: these packages are missing and installing them needs root: ${missing[*]}" >&2
        echo "$who: run 'sudo apt-get install ${missing[*]}' and try again" >&2
        exit 1
    fi
else
    as_root=()
fi

echo "$who: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
