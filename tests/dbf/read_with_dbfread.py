"""Prints a dBASE III table as dbfread (an independent reader) sees it.

Usage: /usr/bin/python3 read_with_dbfread.py TABLE.dbf
Output, UTF-8: one line of field descriptions, then one line per record with
the values as Python prints them, separated by "|".
"""
import sys

from dbfread import DBF

table = DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict', load=True)
lines = [' '.join('%s:%s:%d:%d' % (f.name, f.type, f.length, f.decimal_count) for f in table.fields)]
for record in table.records:
    lines.append('|'.join(str(value) for value in record.values()))
lines.append('deleted=%d' % len(table.deleted))
sys.stdout.buffer.write(('\n'.join(lines) + '\n').encode('utf-8'))
