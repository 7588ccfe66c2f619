#!/usr/bin/python3
"""Writes the workbook fixtures of the league import tests (needs python3-xlwt).

league.xls: sheets "Sheet1", "Sheet2" and "Sheet3"; Sheet3 has the headings
所属, チーム名, NO, シード, その他, 団体選手 (another order), a second 所属
column further right, a heading "ＮＯ" that is no heading, and 8 entries, one
of them a row of empty cells.
nosheet3.xls: only "Sheet1". noname.xls: Sheet3 without チーム名.
headonly.xls: Sheet3 with the heading row alone.
trailing.xls: Sheet3 with 3 entries (the second a row of empty cells), then
20 rows of bordered empty cells, which are no entries.
Run it in this folder; the output is committed beside it. league.xlsx is
league.xls converted by LibreOffice (soffice --headless --convert-to xlsx).
"""
import xlwt


def book(sheets):
    b = xlwt.Workbook(encoding="utf-8")
    for name, rows in sheets:
        s = b.add_sheet(name)
        for r, row in enumerate(rows):
            for c, v in enumerate(row):
                if v is not None:
                    s.write(r, c, v)
    return b


head = ["所属", "チーム名", "NO", "シード", "その他", "団体選手", "ＮＯ", "所属"]
rows = [head]
for i in range(1, 9):
    if i == 5:
        rows.append([None] * 8)       # a row of empty cells is an entry too
        continue
    rows.append(["左%d" % i, "チーム%d" % i, i, 1 if i == 1 else None, "他%d" % i,
                 "選手%dA,選手%dB" % (i, i), "x", "東高" if i % 2 else "西高"])
book([("Sheet1", [["名簿"]]), ("Sheet2", [["表"]]), ("Sheet3", rows)]).save("league.xls")
book([("Sheet1", [["名簿"]])]).save("nosheet3.xls")
book([("Sheet3", [["NO", "名前"], [1, "a"]])]).save("noname.xls")
book([("Sheet3", [["NO", "チーム名"]])]).save("headonly.xls")

trail = xlwt.Workbook(encoding="utf-8")
s3 = trail.add_sheet("Sheet3")
for r, row in enumerate([["NO", "チーム名"], [1, "A"], [None, None], [3, "C"]]):
    for c, v in enumerate(row):
        if v is not None:
            s3.write(r, c, v)
boxed = xlwt.easyxf("borders: left thin, right thin, top thin, bottom thin;")
for r in range(4, 24):
    for c in range(2):
        s3.write(r, c, "", boxed)
trail.save("trailing.xls")

# 2049 entries: one more than a bracket holds.
big = [["NO", "チーム名"]] + [[i, "T%d" % i] for i in range(1, 2050)]
book([("Sheet3", big)]).save("toomany.xls")

# With an argument: also a 2048-entry Sheet3 (NO, チーム名, 所属) for the
# league import benchmark, written to that path (not kept in the repository).
import sys
if len(sys.argv) > 1:
    rows = [["NO", "チーム名", "所属"]] + [[i, "チーム%d" % i, "所属%d" % (i % 37)] for i in range(1, 2049)]
    book([("Sheet3", rows)]).save(sys.argv[1])
