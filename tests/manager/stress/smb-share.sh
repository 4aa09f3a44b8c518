#!/bin/bash
# Serves a fresh folder of this machine as an SMB share on the loopback
# interface (smbd with a configuration of its own), mounts the share through
# FUSE (smbnetfs, an SMB client in user space: this machine's kernel has no
# NFS or CIFS client), runs a command with the mounted folder as its last
# argument, and takes everything down again. Needs root (the share's files
# belong to root; the mount) and the Debian packages samba and smbnetfs.
#
#   bash smb-share.sh COMMAND [ARGUMENTS...]
# Exit status: the command's; 77 when the share cannot be served here.
set -euo pipefail

for tool in /usr/sbin/smbd smbnetfs; do
  if ! command -v "$tool" >/dev/null; then
    echo "no SMB share: $tool is missing (Debian packages samba, smbnetfs)"
    exit 77
  fi
done
if [[ $(id -u) -ne 0 || ! -e /dev/fuse ]]; then
  echo "no SMB share: needs root and /dev/fuse"
  exit 77
fi
if (echo > /dev/tcp/127.0.0.1/445) 2>/dev/null; then
  echo "no SMB share: port 445 is taken by another server"
  exit 77
fi

work=$(mktemp -d /tmp/smb-share-XXXXXX)
mkdir -p "$work/share" "$work/run" "$work/mnt" "$work/home/.smb"
smbd_pid=
cleanup() {
  umount "$work/mnt" 2>/dev/null || umount -l "$work/mnt" 2>/dev/null || true
  if [[ -n $smbd_pid ]]; then
    kill "$smbd_pid" 2>/dev/null || true
    wait "$smbd_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cat > "$work/smb.conf" <<EOF
[global]
  workgroup = WORKGROUP
  server role = standalone server
  map to guest = Bad User
  interfaces = lo
  bind interfaces only = yes
  disable netbios = yes
  pid directory = $work/run
  lock directory = $work/run
  state directory = $work/run
  cache directory = $work/run
  private dir = $work/run
  ncalrpc dir = $work/run/ncalrpc
  log file = $work/run/log.%m
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
[share]
  path = $work/share
  read only = no
  guest ok = yes
  guest only = yes
  force user = root
EOF
/usr/sbin/smbd -s "$work/smb.conf" -F --no-process-group >"$work/run/smbd.out" 2>&1 &
smbd_pid=$!
for _ in $(seq 50); do
  (echo > /dev/tcp/127.0.0.1/445) 2>/dev/null && break
  sleep 0.1
done

cat > "$work/home/.smb/smbnetfs.conf" <<EOF
auth "guest" ""
host localhost visible=true
use_libsecret "false"
smb_query_browsers "false"
EOF
printf '[global]\n  client min protocol = SMB2\n' > "$work/home/.smb/smb.conf"
chmod 600 "$work/home/.smb/smbnetfs.conf"
HOME="$work/home" smbnetfs "$work/mnt" -o "config=$work/home/.smb/smbnetfs.conf"
share="$work/mnt/localhost/share"
for _ in $(seq 50); do
  [[ -d $share ]] && break
  sleep 0.1
done
if [[ ! -d $share ]]; then
  echo "no SMB share: the mount did not come up"
  exit 77
fi
echo "SMB share served by smbd on 127.0.0.1, mounted by smbnetfs at $share"
"$@" "$share"
