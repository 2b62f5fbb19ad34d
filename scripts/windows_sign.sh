# Signing the Windows release with osslsigncode (Authenticode, SHA-256, an
# RFC 3161 time stamp when a time-stamp server is named), and the hash of a
# signed file's unsigned bytes. Sourced by scripts/windows.sh and by the
# signing test (tests/wine/signing_test.sh).
#
# A release's executables are built with their checksum set and their length
# padded as a signature's removal leaves them (tools/pe_checksum.py), so
# `osslsigncode remove-signature` of a signed file gives back exactly the
# bytes that were built.

# corvexa_sign <in.exe> <out.exe> <certificate> <key> <description> [<time-stamp URL>]
# The certificate (PEM or DER, with its chain) and the key (PEM or DER; a
# key with a passphrase is asked for by osslsigncode itself).
corvexa_sign() {
  local in=$1 out=$2 certificate=$3 key=$4 description=$5 url=${6:-} log
  local args=(sign -certs "$certificate" -key "$key" -h sha256 -n "$description")
  [ -n "$url" ] && args+=(-ts "$url")
  log=$(osslsigncode "${args[@]}" -in "$in" -out "$out.signing" 2>&1) || {
    rm -f "$out.signing"
    echo "osslsigncode could not sign $(basename "$in"):" >&2
    printf '%s\n' "$log" >&2
    return 1
  }
  mv -f "$out.signing" "$out"
}

# corvexa_unsigned_sha256 <signed.exe>: the SHA-256 of the file with its
# signature removed.
corvexa_unsigned_sha256() {
  local stripped
  stripped=$(mktemp) || return 1
  rm -f "$stripped"
  osslsigncode remove-signature -in "$1" -out "$stripped" >/dev/null 2>&1 || { rm -f "$stripped"; return 1; }
  sha256sum "$stripped" | cut -d' ' -f1
  rm -f "$stripped"
}
