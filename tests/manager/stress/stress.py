"""Several workstations on one project folder, at the same time.

Starts one catalogue_stress_worker as the seed (shared jobs S01 and S02 with
their projects and documents), then WORKERS workers at once, each with its
own settings and temporary folders, each doing OPERATIONS random operations
on the shared folder. At the end every change a worker's journal reports as
done must be in the tables and nothing else: the job list and every job's
project and document list are read with dbfread (an independent reader),
every table must be whole, and no lock or temporary file may be left.

Usage: /usr/bin/python3 stress.py --worker PATH --stru DIR [--workers 8]
           [--operations 20] [--folder DIR] [--seed N] [--keep]
Exit status 0 when everything checks; the counts are printed either way.
"""
import argparse
import collections
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

try:
    from dbfread import DBF
except ImportError:
    print('skipped: the Python module dbfread is missing (Debian package python3-dbfread)')
    sys.exit(77)


def read_table(path):
    """The records of a table as dicts of stripped texts; checks it is whole."""
    with open(path, 'rb') as f:
        data = f.read()
    count, header_length, record_length = struct.unpack('<IHH', data[4:12])
    body = len(data) - header_length
    if body not in (count * record_length, count * record_length + 1):
        raise AssertionError('%s is torn: %d bytes of records for %d records of %d bytes'
                             % (path, body, count, record_length))
    table = DBF(path, encoding='cp1250', char_decode_errors='strict', load=True)
    records = []
    for record in table.records:
        records.append({k: ('' if v is None else str(v)).strip() for k, v in record.items()})
    return records


class Expected:
    """What the tables must hold, rebuilt from the journals."""

    def __init__(self):
        self.jobs = {}                                   # code -> name
        self.projects = collections.defaultdict(dict)    # job -> number -> name
        self.documents = collections.defaultdict(collections.Counter)  # job -> (project, number, name) -> count

    def apply(self, line, where):
        fields = line.rstrip('\n').split('\t')
        kind, args = fields[0], fields[1:]
        if kind == 'job+':
            self.jobs[args[0]] = args[1]
        elif kind == 'job=':
            self.jobs[args[0]] = args[1]
        elif kind == 'job-':
            del self.jobs[args[0]]
            self.projects.pop(args[0], None)
            self.documents.pop(args[0], None)
        elif kind == 'project+':
            self.projects[args[0]][int(args[1])] = args[2]
        elif kind == 'project=':
            self.projects[args[0]][int(args[1])] = args[2]
        elif kind == 'project-':
            job, number = args[0], int(args[1])
            del self.projects[job][number]
            docs = self.documents[job]
            for key in [k for k in docs if k[0] == number]:
                del docs[key]
        elif kind == 'document+':
            self.documents[args[0]][(int(args[1]), args[2], args[3])] += 1
        elif kind == 'document=':
            docs = self.documents[args[0]]
            old = (int(args[1]), args[2], args[3])
            if docs[old] <= 0:
                raise AssertionError('%s: edit of a document not added: %s' % (where, line))
            docs[old] -= 1
            docs[(int(args[1]), args[2], args[4])] += 1
        elif kind == 'document-':
            docs = self.documents[args[0]]
            key = (int(args[1]), args[2], args[3])
            if docs[key] <= 0:
                raise AssertionError('%s: removal of a document not added: %s' % (where, line))
            docs[key] -= 1
        elif kind == 'msg':
            raise AssertionError('%s: unexpected message: %s' % (where, '\t'.join(args)))
        elif kind != 'end':
            raise AssertionError('%s: unknown journal line %r' % (where, line))


def check(folder, expected):
    project = os.path.join(folder, 'Project')
    job_records = read_table(os.path.join(project, '_project.dbf'))
    jobs = {r['KOD']: r['NAZEV_1'] for r in job_records}
    errors = []
    if len(job_records) != len(jobs):
        errors.append('job list: a code twice')
    if jobs != expected.jobs:
        errors.append('job list: missing %s, unexpected %s, different %s' % (
            sorted(set(expected.jobs) - set(jobs)), sorted(set(jobs) - set(expected.jobs)),
            sorted(c for c in jobs if c in expected.jobs and jobs[c] != expected.jobs[c])))
    tables = 1
    for code in sorted(jobs):
        projects = read_table(os.path.join(project, code, code + '_proj.dbf'))
        documents = read_table(os.path.join(project, code, code + '_doc.dbf'))
        tables += 2
        found = {int(r['CISLO']): r['NAZEV_1'] for r in projects}
        want = expected.projects.get(code, {})
        if found != want:
            errors.append('%s projects: missing %s, unexpected %s, different %s' % (
                code, {k: want[k] for k in want if k not in found}, {k: found[k] for k in found if k not in want},
                {k: (found[k], want[k]) for k in found if k in want and found[k] != want[k]}))
        if len(projects) != len(found):
            errors.append('%s projects: a number twice' % code)
        docs = collections.Counter((int(r['PROJEKT']), r['VYKRES_C'], r['NAZEV']) for r in documents)
        want_docs = +expected.documents.get(code, collections.Counter())
        if docs != want_docs:
            errors.append('%s documents: missing %s, unexpected %s' % (code, dict(want_docs - docs), dict(docs - want_docs)))
    left = []
    for root, _, files in [w for sub in ('Project', 'Working') for w in os.walk(os.path.join(folder, sub))]:
        for name in files:
            if name.endswith(('.lck', '.brk')) or '.tmp' in name or name.startswith('.'):
                left.append(os.path.join(root, name))
    if left:
        errors.append('files left behind: %s' % left)
    return errors, tables


def run_worker(args, folder, number, operations, seed, init=False):
    home = os.path.join(folder, 'Workstation%d' % number)
    os.makedirs(home, exist_ok=True)
    journal = os.path.join(folder, 'journal%d.txt' % number)
    command = [args.worker, '--project', os.path.join(folder, 'Project'),
               '--working', os.path.join(folder, 'Working'), '--stru', args.stru, '--home', home,
               '--workstation', str(number), '--seed', str(seed), '--operations', str(operations),
               '--journal', journal]
    if init:
        command.append('--init')
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True), journal


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--worker', required=True)
    parser.add_argument('--stru', required=True)
    parser.add_argument('--workers', type=int, default=8)
    parser.add_argument('--operations', type=int, default=20)
    parser.add_argument('--seed', type=int, default=int(time.time()))
    parser.add_argument('--folder', help='the shared folder to use (a network share); default: a temporary one')
    parser.add_argument('--keep', action='store_true', help='keep the folder for a look')
    args = parser.parse_args()

    base = args.folder or tempfile.mkdtemp(prefix='catalogue-stress-')
    folder = tempfile.mkdtemp(prefix='shared-', dir=base) if args.folder else base
    for sub in ('Project', 'Working'):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    print('shared folder %s, seed %d, %d workers x %d operations' % (folder, args.seed, args.workers, args.operations))
    started = time.time()
    try:
        seed, journal = run_worker(args, folder, 0, 0, args.seed, init=True)
        output = seed.communicate()[0]
        if seed.returncode != 0:
            print(output)
            print('FAIL: the seed could not be made')
            return 1
        journals = [(0, journal)]
        workers = []
        for n in range(1, args.workers + 1):
            process, journal = run_worker(args, folder, n, args.operations, args.seed * 100 + n)
            workers.append((n, process))
            journals.append((n, journal))
        failed = False
        for n, process in workers:
            output = process.communicate()[0]
            sys.stdout.write(output)
            if process.returncode != 0:
                print('workstation %d ended with status %d' % (n, process.returncode))
                failed = True
        elapsed = time.time() - started

        expected = Expected()
        changes = collections.Counter()
        errors = []
        # Each workstation's records are its own: its journal alone decides them.
        for n, journal in journals:
            with open(journal, encoding='cp1250') as f:
                lines = f.readlines()
            if not lines or lines[-1] != 'end\n':
                errors.append('workstation %d: journal unfinished' % n)
            for line in lines:
                try:
                    expected.apply(line, 'workstation %d' % n)
                    if n > 0 and line != 'end\n':
                        changes[line.split('\t')[0]] += 1
                except (AssertionError, KeyError) as error:
                    errors.append(str(error))
        table_errors, tables = check(folder, expected)
        errors += table_errors
        print('changes reported done: %s' % dict(sorted(changes.items())))
        print('%d changes in %.1f s; %d tables read by dbfread; %d jobs, %d projects, %d documents at the end'
              % (sum(changes.values()), elapsed, tables, len(expected.jobs),
                 sum(len(p) for p in expected.projects.values()),
                 sum(sum(c.values()) for c in expected.documents.values())))
        for error in errors:
            print('FAIL: %s' % error)
        if failed or errors:
            print('the folder is kept: %s' % folder)
            args.keep = True
            return 1
        print('OK')
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(folder if args.folder else base, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
