#!/usr/bin/python3
"""System calls per audio file and directory listings per album folder, from an `strace -f` log
of one kelvaro-cli scan (run with --jobs 1, so descriptors are not reused between threads).

    count-syscalls.py STRACE_LOG
"""
import collections
import re
import sys

AUDIO = re.compile(r'\.(mp3|ogg|ape|mpc|flac|wav|wv|wma)$', re.IGNORECASE)
CALL = re.compile(r'^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)')
PATH = re.compile(r'"((?:[^"\\]|\\.)*)"')
FD_CALLS = {'read', 'pread64', 'fstat', 'newfstatat', 'statx', 'lseek', 'close', 'getdents64', 'mmap'}

per_file = collections.defaultdict(collections.Counter)
listings = collections.Counter()
open_fds = {}  # fd -> path
listed = set()  # folder descriptors whose entries were read

for line in open(sys.argv[1], encoding='utf-8', errors='replace'):
    m = CALL.match(line)
    if not m:
        continue
    name, args, result = m.group(1), m.group(2), int(m.group(3))
    path_match = PATH.search(args)
    path = path_match.group(1) if path_match else None
    first = args.split(',')[0].strip()
    # A name relative to an open folder (fstatat of a listing, openat) is that folder's entry.
    if path and not path.startswith('/') and first.isdigit() and int(first) in open_fds:
        path = open_fds[int(first)].rstrip('/') + '/' + path
    if name in ('open', 'openat') and path:
        if AUDIO.search(path):
            per_file[path]['open'] += 1
        if result >= 0:
            open_fds[result] = path
            listed.discard(result)
        continue
    # A folder opened only to open its files by name is no listing; reading its entries is.
    if name == 'getdents64' and first.isdigit() and int(first) in open_fds and int(first) not in listed:
        listed.add(int(first))
        listings[open_fds[int(first)].rstrip('/')] += 1
        continue
    if name in FD_CALLS and first.isdigit() and (name not in ('newfstatat', 'statx') or path == ''):
        fd_path = open_fds.get(int(first))
        if fd_path and AUDIO.search(fd_path):
            per_file[fd_path][name] += 1
        if name == 'close':
            open_fds.pop(int(first), None)
        continue
    if path and AUDIO.search(path):
        per_file[path][name] += 1

if not per_file:
    sys.exit('no audio file in the trace')
totals = collections.Counter()
for counts in per_file.values():
    totals.update(counts)
files = len(per_file)
worst = max(sum(c.values()) for c in per_file.values())
print('system calls per audio file: %.2f on average, %d at most (%d files)' % (sum(totals.values()) / files, worst, files))
print('  ' + ', '.join('%s %.2f' % (n, c / files) for n, c in totals.most_common()))
albums = {p.rsplit('/', 1)[0] for p in per_file}
album_listings = [listings.get(a, 0) for a in albums]
print('directory listings per album folder: %.2f on average, %d at most (%d album folders)'
      % (sum(album_listings) / len(albums), max(album_listings), len(albums)))
