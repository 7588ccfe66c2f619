/*
 * Derives the main window's control states in Form1State from the document. These cover the page
 * list and move buttons, the zoom checks, the frame buttons, and the checks and captions of the
 * frame menus for the current frame. Form_Change_by_Waku also refreshes the page pop-up menu.
 * Through 試合進行と順番EnabledSet it writes the schedule and match-number shown flags back into the
 * frame, so refreshing the menus changes the document.
 */
#include "shell/MenuState.h"

#include "canvas/PageMenu.h"
#include "model/Document.h"

const QString NoFrameStatusText = QStringLiteral("現在枠が選択されていません。表の処理を行うには枠を選択してください");

void CmbPageListSet(Form1State& s, int count, int page)
{
    s.CmbPageItems.clear();
    // For 3 pages on page 2, the items are 1/3, 2/3 and 3/3, and the text is 2/3.
    for (int i = 1; i <= count; ++i) s.CmbPageItems << QStringLiteral("%1/%2").arg(i).arg(count);
    s.CmbPageText = QStringLiteral("%1/%2").arg(page).arg(count);
}

void CmbMoveEnabledSet(const Document& d, Form1State& s, int page)
{
    const int count = d.Counts.PageCount;
    s.CmdFirst.Enabled = page != 1;
    s.CmdBack.Enabled = page > 1;
    // The count comes from the document, not from the page list; with one page all four move
    // buttons are off.
    s.CmdLast.Enabled = page != count;
    s.CmdNext.Enabled = page < count;
}

void RateMenu_Set(Form1State& s, int zoom)
{
    s.RateChecked.fill(false);
    for (int v : RateList)
        if (v == zoom) s.RateChecked[size_t(v / 25)] = true;
}

void CommandButton_Enabled_Set(const Document& d, Form1State& s)
{
    for (ControlState* c :
        {&s.Cmd選手, &s.Cmd基本, &s.Cmd罫線, &s.Cmd結果, &s.編集, &s.試合進行予定, &s.試合番号, &s.優勝者Box})
        c->Enabled = false;
    if (d.CurWaku <= 0 || !List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) {
        s.StatusText = NoFrameStatusText;
        return;
    }
    s.Cmd基本.Enabled = true;
    const bool type1 = d.Waku[size_t(d.CurWaku)].Type == QLatin1String("1");
    // On a type "1" frame, placements 2 and 4 are disabled. The other frame buttons also need the
    // frame to have entries.
    for (size_t i = 0; i < s.配置.size(); ++i) s.配置[i].Enabled = !(type1 && (i == 2 || i == 4));
    if (d.Waku[size_t(d.CurWaku)].EntryCount > 0)
        for (ControlState* c :
            {&s.Cmd選手, &s.Cmd罫線, &s.Cmd結果, &s.編集, &s.試合進行予定, &s.試合番号, &s.優勝者Box})
            c->Enabled = true;
}

void Form_Change_by_Waku(Document& d, Form1State& s)
{
    // A frame that does not exist is never made current.
    if (d.CurWaku < 1) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, 1)) {
            PageMenu_Set(d, s.Menus);
            return;
        }
        d.CurWaku = 1;
    }
    // The page menu and the main-menu items it shares follow the frame.
    PageMenu_Set(d, s.Menus);
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    WakuRec& w = d.Waku[size_t(d.CurWaku)];

    bool ok = false;
    const int placement = w.Placement.toInt(&ok);
    for (size_t i = 0; i < s.配置.size(); ++i) s.配置[i].Checked = ok && int(i) == placement;

    ControlState* results[] = {&s.勝上りチーム表示, &s.勝者ラインを表示, &s.得点を表示, &s.詳細を表示};
    if (w.ShowDigits == -1 || w.ShowDigits == 0) {
        for (ControlState* c : results) c->Checked = w.ShowDigits == -1;
        s.全て表示.Checked = w.ShowDigits == -1;
    } else {
        // Other values are read as five zero-padded digits whose last four set the four items. For
        // example, 1010 gives 01010: the advancing team and scores are on, the winner line and
        // details are off, and 全て表示 stays off. ShowFlags_Get builds the same number back.
        const QString digits = QStringLiteral("%1").arg(w.ShowDigits, 5, 10, QLatin1Char('0'));
        bool all = true;
        for (int k = 0; k < 4; ++k) {
            results[k]->Checked = digits.size() > k + 1 && digits[k + 1] == QLatin1Char('1');
            all = all && results[k]->Checked;
        }
        s.全て表示.Checked = all;
    }

    s.コメントを表示.Checked = w.CommentsShown != 0;
    s.単語を表示.Checked = w.WordsShown != 0;
    s.Noを表示.Checked = w.NumbersShown != 0;
    s.棄権者の字消.Checked = w.StrikeShown != 0;
    s.キ表示.Checked = w.KikenShown != 0;

    試合進行と順番EnabledSet(d, s, d.CurWaku);

    // These three options store "1" or 1 for off, so any other value shows the item checked.
    s.区切り文字で揃える.Checked = w.SepAlign != QLatin1String("1");
    s.所属に括弧をつける.Checked = w.KakkoOpt != 1;
    s.詳細の勝を丸で囲む.Checked = w.DetailCircle != 1;

    s.右から表示.Checked = w.RightToLeft == QLatin1String("1");

    const bool lineSide = w.NoPosition == QLatin1String("1");
    s.罫線側.Checked = lineSide;
    s.外側.Checked = !lineSide;
    s.外側.Enabled = s.罫線側.Enabled = w.NumbersShown != 0;
    // The captions switch to left and right on a level-1 frame for any RightToLeft other than "0".
    const bool fromRight = w.RightToLeft != QLatin1String("0") && w.Level == 1;
    s.外側.Caption = fromRight ? QStringLiteral("左側") : QStringLiteral("外側");
    s.罫線側.Caption = fromRight ? QStringLiteral("右側") : QStringLiteral("罫線側");
}

void 試合進行と順番EnabledSet(Document& d, Form1State& s, Integer w)
{
    auto scan = [&](const QString& kind, ControlState& item) {
        item.Enabled = false;
        item.Checked = false;
        for (int i = 1; List_Has(d.ToItem, d.Counts.KindCounts[3], i); ++i) {
            const TextItem& t = d.ToItem[size_t(i)];
            // Items with State "2" are ignored. The menu item is enabled when the frame has a text
            // of the kind, and checked as soon as one of them has State "0".
            if (t.State == QLatin1String("2") || t.Kind != kind || t.Waku != w) continue;
            item.Enabled = true;
            if (t.State == QLatin1String("0")) {
                item.Checked = true;
                break;
            }
        }
    };
    scan(QStringLiteral("TY"), s.試合進行予定を表示);
    scan(QStringLiteral("TO"), s.試合番号を表示);
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    d.Waku[size_t(w)].ScheduleShown = s.試合進行予定を表示.Checked ? -1 : 0;
    d.Waku[size_t(w)].MatchNoShown = s.試合番号を表示.Checked ? -1 : 0;
}

Integer ShowFlags_Get(const Form1State& s)
{
    if (s.全て表示.Checked) return -1;
    return 1000 * s.勝上りチーム表示.Checked + 100 * s.勝者ラインを表示.Checked + 10 * s.得点を表示.Checked
        + s.詳細を表示.Checked;
}

void 文字統合_Click(const Document& d, Form1State& s)
{
    s.試合番号と単語.Enabled = d.Counts.KindCounts[3] > 0 || d.Counts.KindCounts[7] > 0;
}
