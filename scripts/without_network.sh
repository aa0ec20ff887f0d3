#!/usr/bin/env bash
# Runs a command as on a machine without network: in a private network namespace that has only
# loopback, whose two name servers (on loopback) receive every question and never answer, so each
# name lookup waits out the resolver's time-outs (5 s, two tries, each server: 20 s). Needs
# unprivileged user namespaces and python3.
# usage: scripts/without_network.sh COMMAND [ARG...]
set -euo pipefail
if [[ $# -eq 0 ]]; then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi
if [[ "${IA_INSIDE_NAMESPACE:-}" != 1 ]]; then
  exec env IA_INSIDE_NAMESPACE=1 unshare --user --map-root-user --net --mount "$0" "$@"
fi
ip link set lo up
conf=$(mktemp)
trap 'rm -f "$conf"' EXIT
printf 'nameserver 127.0.0.53\nnameserver 127.0.0.54\n' > "$conf"
mount --bind "$conf" /etc/resolv.conf
python3 -c '
import select, socket
servers = []
for address in ("127.0.0.53", "127.0.0.54"):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((address, 53))
    servers.append(s)
while True:
    for s in select.select(servers, [], [])[0]:
        s.recv(4096)
' &
silent=$!
trap 'kill "$silent"; rm -f "$conf"' EXIT
sleep 0.3
"$@"
