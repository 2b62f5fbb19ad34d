#!/usr/bin/env bash
# Signing as the release signs (scripts/windows_sign.sh), with a throwaway
# certificate and time-stamp authority made here by openssl:
#   signing_test.sh <corvexa-setup.exe> <make-sample-ide>
# The executable and the 64-bit helper it carries are signed (the release's
# order: the helper, then the executable), with an RFC 3161 time stamp from
# a local time-stamp server; `osslsigncode verify` must accept both, and
# refuse a signed copy with one byte changed; the signed executable installs
# under Wine; removing the signatures gives back the built bytes. Prints the
# verification and the hashes.
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
[ $# -eq 2 ] || { echo "usage: signing_test.sh <corvexa-setup.exe> <make-sample-ide>" >&2; exit 2; }
exe=$1 make_ide=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/windows_sign.sh"
for tool in osslsigncode openssl wrestool python3; do
  command -v "$tool" >/dev/null || { echo "signing_test: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d /tmp/corvexa-signing.XXXXXX) || exit 1
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; wineserver -k >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT
cd "$work" || exit 1
failed=0
bad() { echo "signing_test: $*" >&2; failed=1; }

# A throwaway code-signing certificate and a time-stamp authority's.
openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 2 -subj "/CN=Corvexa throwaway signer" \
  -addext "extendedKeyUsage=codeSigning" >/dev/null 2>&1 || { echo "signing_test: no certificate" >&2; exit 1; }
openssl req -x509 -newkey rsa:2048 -nodes -keyout tsakey.pem -out tsa.pem -days 2 -subj "/CN=Corvexa throwaway TSA" \
  -addext "extendedKeyUsage=critical,timeStamping" >/dev/null 2>&1 || { echo "signing_test: no TSA certificate" >&2; exit 1; }
cat >tsa.cnf <<CNF
[ tsa ]
default_tsa = throwaway
[ throwaway ]
serial = $work/tsaserial
crypto_device = builtin
signer_cert = $work/tsa.pem
signer_key = $work/tsakey.pem
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = yes
ess_cert_id_chain = no
ess_cert_id_alg = sha256
CNF
echo 01 >tsaserial
# The time-stamp server: RFC 3161 over HTTP, answered by openssl ts.
cat >tsa.py <<'PY'
import http.server, subprocess, sys
class Reply(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers["Content-Length"]))
        with open("query.tsq", "wb") as f:
            f.write(query)
        done = subprocess.run(["openssl", "ts", "-reply", "-config", "tsa.cnf", "-queryfile", "query.tsq",
                               "-out", "reply.tsr"], capture_output=True)
        body = open("reply.tsr", "rb").read() if done.returncode == 0 else b""
        self.send_response(200 if body else 500)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Reply)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
coproc TSA { exec python3 tsa.py; }
server=$TSA_PID
read -r port <&"${TSA[0]}" || { echo "signing_test: the time-stamp server did not start" >&2; exit 1; }
url="http://127.0.0.1:$port/"

# The helper as the program carries it, and the program; both built with
# the checksum and length a signature's removal leaves.
cp "$exe" unsigned.exe
wrestool -x --raw --type=10 --name=CORVEXA_DRIVER64 unsigned.exe >helper.exe 2>/dev/null
[ -s helper.exe ] || { echo "signing_test: no helper in $exe" >&2; exit 1; }
corvexa_sign helper.exe helper-signed.exe cert.pem key.pem "Corvexa driver helper" "$url" || exit 1
corvexa_sign unsigned.exe signed.exe cert.pem key.pem "Corvexa Installer" "$url" || exit 1

for file in helper-signed.exe signed.exe; do
  verify=$(osslsigncode verify -CAfile cert.pem -TSA-CAfile tsa.pem -in "$file" 2>&1)
  echo "== osslsigncode verify $file"
  printf '%s\n' "$verify" | grep -E 'Message digest algorithm|Signer #0|Subject|Timestamp Verified|The signature is timestamped|Signature verification|Number of verified|Succeeded|Failed'
  printf '%s\n' "$verify" | grep -q '^Signature verification: ok' || bad "$file: the signature does not verify"
  printf '%s\n' "$verify" | grep -q -i 'timestamp' || bad "$file: no time stamp"
done
# One byte changed inside the signed program: its signature must fail.
cp signed.exe tampered.exe
printf 'X' | dd of=tampered.exe bs=1 seek=4096 conv=notrunc 2>/dev/null
if osslsigncode verify -CAfile cert.pem -TSA-CAfile tsa.pem -in tampered.exe >/dev/null 2>&1; then
  bad "a changed signed program still verifies"
fi

# Removing the signatures gives back the built bytes.
echo "== hashes"
echo "built:            $(sha256sum unsigned.exe | cut -d' ' -f1)  corvexa-setup.exe"
echo "signed:           $(sha256sum signed.exe | cut -d' ' -f1)  corvexa-setup.exe"
echo "signature removed: $(corvexa_unsigned_sha256 signed.exe)  corvexa-setup.exe"
[ "$(corvexa_unsigned_sha256 signed.exe)" = "$(sha256sum unsigned.exe | cut -d' ' -f1)" ] ||
  bad "the signed program does not give back the built bytes"
[ "$(corvexa_unsigned_sha256 helper-signed.exe)" = "$(sha256sum helper.exe | cut -d' ' -f1)" ] ||
  bad "the signed helper does not give back the built bytes"

# The signed program installs under Wine.
export WINEPREFIX=$work/prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset DISPLAY WAYLAND_DISPLAY
wineboot -i >/dev/null 2>&1 || { echo "signing_test: wineboot failed" >&2; exit 1; }
"$make_ide" "$work/ide" 0022 >/dev/null || exit 1
wine "$work/signed.exe" /SILENT "/DIR=Z:$work/ide" /DRIVER=skip "/LOG=Z:$work/install.log" >/dev/null 2>&1
status=$?
echo "== the signed program under Wine: exit code $status, $(tr -d '\r' <install.log | tail -n 1)"
[ "$status" = 0 ] && [ -f "$work/ide/hardware/mirubo/boards.txt" ] || bad "the signed program did not install"
exit $failed
