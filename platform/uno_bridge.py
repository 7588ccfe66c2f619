# Quillox's bridge to LibreOffice headless, run by the system python3 with
# python3-uno. Arguments: the pipe name of a running soffice, a job file
# (JSON) and the result file (JSON). Nothing here runs a shell or a macro.
#
# Jobs:
#   {"job": "dump", "path": P}  -> {"sheets": [{"name": N, "cells": [[row, col, text], ...]}]}
#   {"job": "run", "ops": [...]} -> {"ok": true} or {"error": text}
# The ops replay what the program did to its workbooks: open, add, copy,
# name, delete, text, number, left, border, save.
# Progress goes to the standard output, one line at a time, for the program
# to show (and to tell a working LibreOffice from a hung one): "sheet n m"
# when the n-th of m copied sheets is made, "step i n" every few ops, "save"
# before a workbook is written.
import json
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe, seconds):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    end = time.time() + seconds
    while True:
        try:
            ctx = resolver.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            return ctx.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", ctx)
        except Exception:
            if time.time() > end:
                raise
            time.sleep(0.2)


def load(desktop, path):
    # Hidden, macros never executed, links never updated, read only.
    args = (prop("Hidden", True), prop("MacroExecutionMode", 0),
            prop("UpdateDocMode", 0), prop("ReadOnly", True))
    doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0, args)
    if doc is None or not hasattr(doc, "Sheets"):
        raise RuntimeError("not a spreadsheet: " + path)
    return doc


def value_text(v):
    if isinstance(v, float):
        if v == int(v) and abs(v) < 1e15:
            return str(int(v))
        return repr(v)
    return v


def dump(desktop, path):
    doc = load(desktop, path)
    try:
        out = []
        sheets = doc.Sheets
        for i in range(sheets.Count):
            sh = sheets.getByIndex(i)
            cur = sh.createCursor()
            cur.gotoEndOfUsedArea(False)
            last_row = cur.RangeAddress.EndRow
            last_col = cur.RangeAddress.EndColumn
            cells = []
            data = sh.getCellRangeByPosition(0, 0, last_col, last_row).getDataArray()
            for r, row in enumerate(data):
                for c, v in enumerate(row):
                    t = value_text(v)
                    if t != "":
                        cells.append([r + 1, c + 1, t])
            out.append({"name": sh.Name, "cells": cells})
        return {"sheets": out}
    finally:
        doc.close(True)


def progress(*words):
    print(" ".join(str(w) for w in words), flush=True)


def run(desktop, ops):
    from com.sun.star.table import BorderLine2
    from com.sun.star.table.CellHoriJustify import LEFT
    books = {}
    sheets = sum(1 for op in ops if op["op"] == "copy")
    copied = 0
    try:
        for i, op in enumerate(ops):
            kind = op["op"]
            if i % 20 == 0:
                progress("step", i, len(ops))
            if kind == "copy":
                copied += 1
                progress("sheet", copied, sheets)
            if kind == "open":
                books[op["book"]] = load(desktop, op["path"])
                continue
            if kind == "add":
                doc = desktop.loadComponentFromURL(
                    "private:factory/scalc", "_blank", 0, (prop("Hidden", True),))
                sheets = doc.Sheets
                while sheets.Count > 1:
                    sheets.removeByName(sheets.getByIndex(sheets.Count - 1).Name)
                sheets.getByIndex(0).Name = "Sheet1"
                books[op["book"]] = doc
                continue
            if kind == "save":
                progress("save")
                args = (prop("FilterName", "MS Excel 97"), prop("Overwrite", True))
                books[op["book"]].storeToURL(uno.systemPathToFileUrl(op["path"]), args)
                continue
            # The rest act on one sheet and, like the program's own steps,
            # are skipped when they fail.
            try:
                sheets = books[op["book"]].Sheets
                if kind == "copy":
                    src = books[op["from"]]
                    name = src.Sheets.getByIndex(op["fromSheet"] - 1).Name
                    sheets.importSheet(src, name, op["sheet"] - 1)
                    continue
                sh = sheets.getByIndex(op["sheet"] - 1)
                if kind == "name":
                    sh.Name = op["name"]
                elif kind == "delete":
                    sheets.removeByName(sh.Name)
                elif kind == "text":
                    sh.getCellByPosition(op["col"] - 1, op["row"] - 1).setString(op["text"])
                elif kind == "number":
                    sh.getCellByPosition(op["col"] - 1, op["row"] - 1).setValue(op["value"])
                elif kind == "left":
                    sh.getCellByPosition(op["col"] - 1, op["row"] - 1).HoriJustify = LEFT
                elif kind == "border":
                    line = BorderLine2()
                    line.LineStyle = 2      # dashed
                    line.LineWidth = 26     # thin, in 1/100 mm
                    line.OuterLineWidth = 26
                    rng = sh.getCellRangeByPosition(op["c1"] - 1, op["row"] - 1,
                                                    op["c2"] - 1, op["row"] - 1)
                    rng.TopBorder = line
            except Exception:
                pass
        return {"ok": True}
    finally:
        for doc in books.values():
            try:
                doc.close(True)
            except Exception:
                pass


def main():
    pipe, job_path, result_path = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(job_path, encoding="utf-8") as f:
        job = json.load(f)
    try:
        desktop = connect(pipe, float(job.get("connect", 60)))
        if job["job"] == "dump":
            result = dump(desktop, job["path"])
        elif job["job"] == "run":
            try:
                result = run(desktop, job["ops"])
            except Exception:
                # An office that has only just started can refuse its first
                # calls ("illegal object given"); the job opens its books
                # afresh and writes only its own target, so it runs once more.
                time.sleep(1)
                desktop = connect(pipe, float(job.get("connect", 60)))
                result = run(desktop, job["ops"])
        elif job["job"] == "quit":
            try:
                desktop.terminate()
            except Exception:
                pass
            result = {"ok": True}
        else:
            result = {"error": "unknown job"}
    except Exception as e:
        result = {"error": str(e) or e.__class__.__name__}
    with open(result_path, "w", encoding="utf-8") as f:
        json.dump(result, f, ensure_ascii=False)


if __name__ == "__main__":
    main()
