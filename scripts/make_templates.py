#!/usr/bin/python3
"""Writes the three workbook templates that ship with Quillox (needs
python3-xlwt), into excel/templates/ of the repository:

Judge.xls    対戦票: one match card on the first sheet. Every cell the
             window fills holds its placeholder with the card number _1
             (試合番号_1, 回戦_1, No1_1, チーム名1_1, 所属1_1, No2_1,
             チーム名2_1, 所属2_1) inside the window's default range A1:Z200;
             no other text of the sheet contains a placeholder.
VSList.xls   対戦一覧: title and headings in rows 1 and 2, the template row 3
             (the window's default range A3:K3) holding the eleven
             placeholders NO_1 … 会場_1, one per column A to K.
リーグ戦.xls  Sheet1: the roster (NO, チーム名, 所属, シード, その他, 団体選手,
             リーグ), up to 64 rows. Sheet2: up to eight leagues of up to six
             teams, filled from Sheet1 by formulas; the organiser writes ○, ×
             or △ above the diagonal, the mirror, wins, points and ranks follow.
             Sheet3: the heading row that リーグ戦読込 reads, and below it the
             roster by formulas: every team, or, once 抽出 on Sheet2 holds a
             rank, only the teams of each league up to that rank (and the teams
             without a league).

The formulas use only functions of the oldest .xls format (IF, ISNA, MATCH,
INDEX, COUNTIF, ROW, OR), so Excel and LibreOffice both compute them.
Run: /usr/bin/python3 scripts/make_templates.py  (from anywhere)
"""
import os

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "excel", "templates")

FONT = "ＭＳ Ｐゴシック"
ROSTER_ROWS = 64      # Sheet1 rows 2..65, Sheet3 rows 2..65
LEAGUES = 8           # Sheet2 blocks
TEAMS = 6             # teams per league block
BLOCK = TEAMS + 2     # heading row, the teams, one blank row
FIRST_BLOCK = 5       # Sheet2 row of the first block's heading (1-based)


def style(size=11, bold=False, align="left", border=0, wrap=False, fill=None, valign="center"):
    s = "font: name %s, height %d%s;" % (FONT, size * 20, ", bold on" if bold else "")
    s += " align: horiz %s, vert %s%s;" % (align, valign, ", wrap on" if wrap else "")
    if border:
        s += " borders: left thin, right thin, top thin, bottom thin;"
    if fill:
        s += " pattern: pattern solid, fore_colour %s;" % fill
    return xlwt.easyxf(s)


def col_widths(sheet, widths):
    for i, w in enumerate(widths):
        sheet.col(i).width = int(256 * w)


def page(sheet, paper, portrait):
    sheet.paper_size_code = paper      # 9 A4, 11 A5
    sheet.portrait = 1 if portrait else 0
    sheet.fit_num_pages = 1
    sheet.fit_width_to_pages = 1
    sheet.fit_height_to_pages = 1
    sheet.header_str = b""
    sheet.footer_str = b""


def judge():
    """One card on A5 landscape; more cards on a page: copy the block and
    number its placeholders _2, _3 …"""
    book = xlwt.Workbook(encoding="utf-8")
    sh = book.add_sheet("対戦票")
    page(sh, 11, False)
    col_widths(sh, [8, 9, 12, 12, 12, 10, 10, 9])
    title = style(20, bold=True, align="center")
    label = style(12, bold=True, align="center", border=1, fill="gray25")
    box = style(14, align="center", border=1)
    name = style(16, bold=True, align="center", border=1)
    small = style(11, align="left")
    sh.row(0).height_mismatch = True
    sh.row(0).height = 20 * 36
    sh.write_merge(0, 0, 0, 7, "対　戦　票", title)
    sh.write(2, 0, "試合", label)
    sh.write_merge(2, 2, 1, 2, "試合番号_1", box)
    sh.write_merge(2, 2, 5, 7, "回戦_1", box)
    sh.write(2, 4, "", small)
    heads = [(1, 1, "No"), (2, 4, "チーム名（選手名）"), (5, 6, "所属"), (7, 7, "得点")]
    for c1, c2, text in heads:
        sh.write_merge(4, 4, c1, c2, text, label)
    sh.write(4, 0, "", label)
    for side, top in ((1, 5), (2, 7)):
        for r in (top, top + 1):
            sh.row(r).height_mismatch = True
            sh.row(r).height = 20 * 22
        sh.write_merge(top, top + 1, 0, 0, "Ａ" if side == 1 else "Ｂ", label)
        sh.write_merge(top, top + 1, 1, 1, "No%d_1" % side, box)
        sh.write_merge(top, top + 1, 2, 4, "チーム名%d_1" % side, name)
        sh.write_merge(top, top + 1, 5, 6, "所属%d_1" % side, box)
        sh.write_merge(top, top + 1, 7, 7, "", box)
    sh.write(10, 0, "勝者", label)
    sh.write_merge(10, 10, 1, 7, "", box)
    sh.write(12, 0, "備考", label)
    sh.write_merge(12, 13, 1, 7, "", box)
    sh.write(15, 0, "審判", label)
    sh.write_merge(15, 15, 1, 3, "", box)
    sh.write(15, 5, "記録", label)
    sh.write_merge(15, 15, 6, 7, "", box)
    book.save(os.path.join(OUT, "Judge.xls"))


def vslist():
    book = xlwt.Workbook(encoding="utf-8")
    sh = book.add_sheet("対戦一覧")
    page(sh, 9, False)
    col_widths(sh, [6, 8, 10, 8, 20, 16, 8, 20, 16, 9, 14])
    sh.write_merge(0, 0, 0, 10, "対　戦　一　覧", style(18, bold=True, align="center"))
    head = style(11, bold=True, align="center", border=1, fill="gray25")
    for c, text in enumerate(["No", "回戦", "試合番号", "No", "チーム名", "所属", "No", "チーム名", "所属",
                              "時刻", "会場"]):
        sh.write(1, c, text, head)
    cell = style(11, align="center")
    wide = style(11, align="left")
    for c, text in enumerate(["NO_1", "回戦_1", "試合番号_1", "NO1_1", "チーム名1_1", "所属1_1", "NO2_1",
                              "チーム名2_1", "所属2_1", "時刻_1", "会場_1"]):
        sh.write(2, c, text, wide if c in (4, 5, 7, 8, 10) else cell)
    book.save(os.path.join(OUT, "VSList.xls"))


def cell(col, row, absolute_col=True, absolute_row=False):
    """A1-style reference; col from 0, row from 1."""
    return "%s%s%s%d" % ("$" if absolute_col else "", chr(ord("A") + col), "$" if absolute_row else "", row)


def league():
    book = xlwt.Workbook(encoding="utf-8")
    s1 = book.add_sheet("Sheet1")
    s2 = book.add_sheet("Sheet2")
    s3 = book.add_sheet("Sheet3")
    head = style(11, bold=True, align="center", border=1, fill="gray25")
    plain = style(11, border=1)
    last = ROSTER_ROWS + 1

    # Sheet1: the roster. Hidden helpers: H the team's key in its league
    # ("A-2": league A, second team), I its rank from Sheet2, J 1 when Sheet3
    # lists it, K its place in Sheet3.
    col_widths(s1, [6, 22, 16, 7, 12, 24, 8])
    for c, text in enumerate(["NO", "チーム名", "所属", "シード", "その他", "団体選手", "リーグ",
                              "キー", "順位", "抽出", "順番"]):
        s1.write(0, c, text, head)
    for c in range(7, 11):
        s1.col(c).hidden = True
    cutoff = "Sheet2!$I$2"
    keys = "Sheet2!$N$%d:$N$%d" % (FIRST_BLOCK, FIRST_BLOCK + LEAGUES * BLOCK)
    ranks = "Sheet2!$M$%d:$M$%d" % (FIRST_BLOCK, FIRST_BLOCK + LEAGUES * BLOCK)
    for r in range(2, last + 1):
        for c in range(7):
            s1.write(r - 1, c, "", plain)
        s1.write(r - 1, 7, xlwt.Formula(
            'IF(OR($B{r}="",$G{r}=""),"",$G{r}&"-"&COUNTIF($G$2:$G{r},$G{r}))'.format(r=r)))
        s1.write(r - 1, 8, xlwt.Formula(
            'IF($H{r}="","",IF(ISNA(MATCH($H{r},{k},0)),"",INDEX({rk},MATCH($H{r},{k},0))))'.format(
                r=r, k=keys, rk=ranks)))
        s1.write(r - 1, 9, xlwt.Formula(
            'IF($B{r}="","",IF(OR({c}="",$G{r}=""),1,IF($I{r}="","",IF($I{r}<={c},1,""))))'.format(
                r=r, c=cutoff)))
        s1.write(r - 1, 10, xlwt.Formula('IF($J{r}=1,COUNTIF($J$2:$J{r},1),"")'.format(r=r)))
    s1.set_panes_frozen(True)
    s1.set_horz_split_pos(1)

    # Sheet2: the league tables.
    col_widths(s2, [6, 20, 9, 9, 9, 9, 9, 9, 5, 5, 5, 6, 6, 8, 6])
    s2.write_merge(0, 0, 0, 12, "リ　ー　グ　戦　表", style(16, bold=True, align="center"))
    note = style(10)
    entry = style(11, align="center", border=1, fill="light_yellow")
    s2.write(1, 0, "勝ち点", note)
    s2.write(1, 1, "勝ち", style(10, align="right"))
    s2.write(1, 2, 3, entry)
    s2.write(1, 3, "引分け", style(10, align="right"))
    s2.write(1, 4, 1, entry)
    s2.write_merge(1, 1, 5, 7, "抽出：各リーグ上位", style(10, align="right"))
    s2.write(1, 8, "", entry)
    s2.write_merge(1, 1, 9, 12, "位まで（空欄は全員）", note)
    s2.write_merge(2, 2, 0, 12, "名前は Sheet1 の「リーグ」欄から入ります。結果は対角線より右上に ○（勝ち）"
                   "×（負け）△（引分け）で記入すると、左下と勝敗・順位が自動で入ります。", note)
    s2.col(13).hidden = True     # N: the key of each row
    s2.col(14).hidden = True     # O: its row in Sheet1
    diag = style(11, align="center", border=1, fill="gray25")
    result = style(12, align="center", border=1)
    mirror = style(12, align="center", border=1, fill="ice_blue")
    for b in range(LEAGUES):
        top = FIRST_BLOCK + b * BLOCK                     # 1-based heading row
        s2.write(top - 1, 0, chr(ord("A") + b), entry)    # the league's name, as in Sheet1's リーグ
        s2.write(top - 1, 1, "リーグ", head)
        for j in range(TEAMS):
            s2.write(top - 1, 2 + j, xlwt.Formula("$B%d" % (top + 1 + j)), head)
        for c, text in zip(range(8, 13), ["勝", "負", "分", "勝点", "順位"]):
            s2.write(top - 1, c, text, head)
        for k in range(TEAMS):
            r = top + 1 + k
            s2.write(r - 1, 13, xlwt.Formula('$A${t}&"-"&{k}'.format(t=top, k=k + 1)))
            s2.write(r - 1, 14, xlwt.Formula(
                'IF(ISNA(MATCH($N{r},Sheet1!$H$2:$H${l},0)),"",MATCH($N{r},Sheet1!$H$2:$H${l},0))'.format(
                    r=r, l=last)))
            s2.write(r - 1, 0, xlwt.Formula('IF($O{r}="","",INDEX(Sheet1!$A$2:$A${l},$O{r})&"")'.format(
                r=r, l=last)), plain)
            s2.write(r - 1, 1, xlwt.Formula('IF($O{r}="","",INDEX(Sheet1!$B$2:$B${l},$O{r})&"")'.format(
                r=r, l=last)), plain)
            for j in range(TEAMS):
                c = 2 + j
                if j == k:
                    s2.write(r - 1, c, "", diag)
                elif j > k:
                    s2.write(r - 1, c, "", result)
                else:
                    # the opponent's entry, seen from this side
                    other = cell(2 + k, top + 1 + j, False, False)
                    s2.write(r - 1, c, xlwt.Formula(
                        'IF({o}="○","×",IF({o}="×","○",IF({o}="△","△","")))'.format(o=other)), mirror)
            row = "$C{r}:$H{r}".format(r=r)
            s2.write(r - 1, 8, xlwt.Formula('IF($B{r}="","",COUNTIF({x},"○"))'.format(r=r, x=row)), plain)
            s2.write(r - 1, 9, xlwt.Formula('IF($B{r}="","",COUNTIF({x},"×"))'.format(r=r, x=row)), plain)
            s2.write(r - 1, 10, xlwt.Formula('IF($B{r}="","",COUNTIF({x},"△"))'.format(r=r, x=row)), plain)
            s2.write(r - 1, 11, xlwt.Formula('IF($B{r}="","",$I{r}*$C$2+$K{r}*$E$2)'.format(r=r)), plain)
            s2.write(r - 1, 12, xlwt.Formula('IF($B{r}="","",COUNTIF($L${a}:$L${z},">"&$L{r})+1)'.format(
                r=r, a=top + 1, z=top + TEAMS)), plain)

    # Sheet3: what リーグ戦読込 reads. G (hidden) is the row in Sheet1 of
    # the team listed on this row.
    col_widths(s3, [6, 22, 16, 7, 12, 24])
    for c, text in enumerate(["NO", "チーム名", "所属", "シード", "その他", "団体選手", "名簿行"]):
        s3.write(0, c, text, head)
    s3.col(6).hidden = True
    for r in range(2, last + 1):
        s3.write(r - 1, 6, xlwt.Formula(
            'IF(ISNA(MATCH(ROW()-1,Sheet1!$K$2:$K${l},0)),"",MATCH(ROW()-1,Sheet1!$K$2:$K${l},0))'.format(l=last)))
        for c in range(6):
            col = chr(ord("A") + c)
            s3.write(r - 1, c, xlwt.Formula('IF($G{r}="","",INDEX(Sheet1!{c}$2:{c}${l},$G{r})&"")'.format(
                r=r, c=col, l=last)), plain)
    book.save(os.path.join(OUT, "リーグ戦.xls"))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    judge()
    vslist()
    league()
