#!/usr/bin/python3
"""Writes the workbook fixtures of the roster import tests (needs python3-xlwt).

roster.xls: sheet "名簿" with a heading row and 25 players (Japanese texts
with ①, ～ and a line feed, integers, a double, empty cells), and a second
sheet "Sheet2". Run it in this folder; the output is committed beside it.
"""
import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("名簿")
for c, h in enumerate(["No", "選手名", "所属", "シード", "その他"]):
    sheet.write(0, c, h)
for i in range(1, 26):
    sheet.write(i, 0, i)                       # integers
    sheet.write(i, 1, "選手%d" % i)
    sheet.write(i, 2, "東高" if i % 2 else "西高")
    if i <= 2:
        sheet.write(i, 3, i)                   # seeds on the first two rows only
sheet.write(1, 4, 2.5)                         # a double
sheet.write(2, 4, "①～\n二行目")               # a line feed kept
# row 3 column 4 and the seeds below row 2 stay empty
other = book.add_sheet("Sheet2")
other.write(0, 0, "別")
book.save("roster.xls")

# With an argument: also a 10,000-row sheet of No, 選手名 and 所属 for the
# import benchmark, written to that path (not kept in the repository).
import sys
if len(sys.argv) > 1:
    big = xlwt.Workbook(encoding="utf-8")
    s = big.add_sheet("名簿")
    for c, h in enumerate(["No", "選手名", "所属"]):
        s.write(0, c, h)
    for i in range(1, 10001):
        s.write(i, 0, i)
        s.write(i, 1, "選手%d" % i)
        s.write(i, 2, "所属%d" % (i % 64))
    big.save(sys.argv[1])
