# Prints the records of a dBASE table as JSON, read with dbfread (a reader
# that shares no code with ours). Exit status 3 when dbfread is not installed.
import json
import sys

try:
    from dbfread import DBF
except ImportError:
    sys.exit(3)

table = DBF(sys.argv[1], encoding=sys.argv[2], char_decode_errors="strict")
print(json.dumps({"fields": table.field_names, "records": [dict(r) for r in table]}, ensure_ascii=False))
