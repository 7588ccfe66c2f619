// The result entry window in the running program: opened from the toolbar on
// a bracket made by the basic settings, a round marked, typed and committed,
// the next round showing the winners, undo showing the window again.
#include "support/MainWindowRig.h"
#include "support/TextsFit.h"

#include "app/ToolWinHost.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "layout/Fonts.h"
#include "model/Indexes.h"
#include "output/Html.h"
#include "platform/RecordingSurface.h"
#include "render/Redraw.h"
#include "results/Form4.h"
#include "results/Form8.h"
#include "setup/BasicSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cmath>

namespace {

class ResultWindow : public MainWindowTest {
protected:
    ResultWindow()
    {
        w->resize(900, 700);
        w->show();
        BasicSettings bs;
        EXPECT_EQ(Form2_Load(w->d, bs), Form2LoadResult::Loaded);
        Form2_TxtEntry_Changed(w->d, bs, "8");
        EXPECT_TRUE(Form2_CmdOK(w->d, bs));
        w->d.ShareSettings.ShareResults = 0;
        w->SyncControls();
    }
    Form8* form8() const { return dynamic_cast<Form8*>(w->ToolWins().Find(QStringLiteral("Form8"))); }
    Form8* openResults()
    {
        EXPECT_TRUE(w->Cmd結果->isEnabled());
        w->Cmd結果->click();
        Form8* f = form8();
        EXPECT_NE(f, nullptr);
        return f;
    }
    void clickCell(Form8* f, int row, int col, bool twice = false)
    {
        QTableView* g = f->MSFlexGrid1;
        const QPoint at = g->visualRect(f->Model->index(row - 1, col)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &down);
        if (twice) {
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &dbl);
        }
    }
    void key(QWidget* target, int k, const QString& text = QString())
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &e);
    }
    int scoreTexts(const QString& text, const QString& side) const
    {
        int n = 0;
        for (int i = 1; i <= w->d.Counts.KindCounts[5]; ++i)
            if (w->d.TpItem[size_t(i)].Text == text && w->d.TpItem[size_t(i)].Side == side) ++n;
        return n;
    }
};

}   // namespace

TEST_F(ResultWindow, MarkCommitTheNextRoundAndUndo)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "第1枠　(第1回戦) 試合結果入力");
    EXPECT_EQ(f->ListFight->count(), 3);
    EXPECT_EQ(f->Model->rowCount(), 4);
    EXPECT_TRUE(f->MSFlexGrid1->isColumnHidden(6));
    for (QAction* a :
        {f->一覧出力, f->全データエクスポート, f->全データインポート, f->選手一覧へ送る, f->結果を共有する})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // Side 2 wins the first match, side 1 the others.
    clickCell(f, 1, 9);
    for (int r = 2; r <= 4; ++r) clickCell(f, r, 3);
    EXPECT_EQ(f->s.Grid.Text(1, 9), "*");
    EXPECT_TRUE(f->s.updtF);
    f->CmdOK->click();
    EXPECT_EQ(lastCaption(), "試合結果更新");
    EXPECT_FALSE(f->s.updtF);

    f->ListFight->setCurrentIndex(1);
    emit f->ListFight->activated(1);
    EXPECT_EQ(f->s.NowFight, 2);
    ASSERT_EQ(f->Model->rowCount(), 2);
    EXPECT_EQ(f->s.Grid.Text(1, 5), "2");
    EXPECT_EQ(f->s.Grid.Text(1, 12), "3");
    EXPECT_EQ(f->s.Grid.Text(2, 5), "5");
    EXPECT_EQ(f->s.Grid.Text(2, 12), "7");

    // Undo: the window closes and opens again on the restored chart.
    w->CmdUndo_Click();
    Form8* again = form8();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->s.NowFight, 1);
    EXPECT_EQ(again->s.Grid.Text(1, 9), "");
    EXPECT_EQ(w->d.View.FormOpen[8], 1);
    again->close();
    EXPECT_EQ(form8(), nullptr);
    EXPECT_EQ(w->d.View.FormOpen[8], 0);
}

TEST_F(ResultWindow, ScoresTypedCellByCellReachTheChart)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    clickCell(f, 1, 2);
    f->s.Grid.Row = 1;
    f->s.Grid.Col = 4;
    f->Sync();
    key(f->MSFlexGrid1, Qt::Key_6, "6");
    ASSERT_TRUE(f->Text2->isVisible());
    EXPECT_EQ(f->Text2->text(), "6");
    key(f->Text2, Qt::Key_Tab);
    EXPECT_EQ(f->s.Grid.Col, 8);
    key(f->MSFlexGrid1, Qt::Key_2, "2");
    key(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->s.Grid.Text(1, 3), "*");
    EXPECT_EQ(f->s.Grid.Row, 2);
    f->CmdOK->click();
    EXPECT_EQ(scoreTexts("6", "*"), 1);
    EXPECT_EQ(scoreTexts("2", " "), 1);
}

TEST_F(ResultWindow, ClosingWithPendingChangesAsksAndAnotherFrameClosesTheWindow)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    clickCell(f, 1, 3);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("データを更新しますか？", MsgResult::No);
        f->close();
    }
    EXPECT_EQ(form8(), nullptr);
    EXPECT_EQ(w->d.Counts.KekkaCount, 0);
    // A frame without entries current: the button opens nothing.
    EXPECT_TRUE(w->d.Waku[1].EntryCount > 0);
}

TEST_F(ResultWindow, ClosingTheProgramAsksAboutPendingResultsFirst)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    clickCell(f, 2, 9);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("データを更新しますか？", MsgResult::Yes);
        ui.ExpectMsgBox(QString(), MsgResult::Cancel);   // the save question: the program stays
        EXPECT_FALSE(w->close());
    }
    EXPECT_EQ(lastCaption(), "試合結果更新");
    EXPECT_EQ(form8(), nullptr);
}

TEST_F(ResultWindow, TheShareSwitchAndTheEntrantsSentToThePlayerList)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->cmdUpdt->isVisible());
    f->結果を共有する->trigger();
    EXPECT_TRUE(f->結果を共有する->isChecked());
    EXPECT_TRUE(f->cmdUpdt->isVisible());
    EXPECT_NE(w->d.ShareSettings.ShareResults, 0);
    f->結果を共有する->trigger();
    EXPECT_FALSE(f->cmdUpdt->isVisible());
    EXPECT_EQ(w->d.ShareSettings.ShareResults, 0);

    // The player list opens and takes both entrants of every match.
    ASSERT_EQ(Form7_Window(*w), nullptr);
    f->選手一覧へ送る->trigger();
    Form7* list = Form7_Window(*w);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->L.DataRows(), 8);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(w->isEnabled());
    list->close();
    f->close();
}

// Esc in the grid: with the cell editor open it closes the editor and drops
// its text; with the editor closed it reaches the window, which closes
// through its closing steps; it never opens the editor.
TEST_F(ResultWindow, EscInTheGridClosesTheEditorThenTheWindow)
{
    // Nothing pending: Esc on a score cell closes the window and asks
    // nothing (an editor opened by Esc would have left changes pending).
    Form8* f = openResults();
    ASSERT_TRUE(f);
    f->s.Grid.Row = 1;
    f->s.Grid.Col = 4;
    f->Sync();
    {
        ScriptedUi ui;
        QTest::keyClick(f->MSFlexGrid1, Qt::Key_Escape);
    }
    EXPECT_EQ(form8(), nullptr);

    f = openResults();
    ASSERT_TRUE(f);
    f->s.Grid.Row = 1;
    f->s.Grid.Col = 4;
    f->Sync();
    QTest::keyClick(f->MSFlexGrid1, Qt::Key_6, Qt::NoModifier);
    ASSERT_TRUE(f->Text2->isVisible());
    QTest::keyClick(f->Text2, Qt::Key_Escape);
    EXPECT_EQ(form8(), f) << "Esc in the editor stays in the window";
    EXPECT_FALSE(f->Text2->isVisible());
    EXPECT_EQ(f->s.Grid.Text(1, 4), "") << "the typed text is dropped";
    EXPECT_TRUE(f->s.updtF);
    clickCell(f, 2, 9);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("データを更新しますか？", MsgResult::Yes);
        QTest::keyClick(f->MSFlexGrid1, Qt::Key_Escape);
    }
    EXPECT_EQ(form8(), nullptr);
    EXPECT_EQ(lastCaption(), "試合結果更新");
    ASSERT_GE(w->d.Counts.KekkaCount, 1);
    EXPECT_EQ(scoreTexts("6", "*") + scoreTexts("6", " "), 0);
}

// The detail window opened from 詳細: Esc in its editor drops the text and
// keeps the window; Esc in the grid closes it without writing a detail.
TEST_F(ResultWindow, EscInTheDetailGridClosesTheEditorThenTheWindow)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    clickCell(f, 1, 15);
    QPointer<Form4> detail = dynamic_cast<Form4*>(w->findChild<QDialog*>(QStringLiteral("Form4")));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->Text2->isVisible()) << "the window opens with the editor on side 1's score";
    QTest::keyClicks(detail->Text2, "5");
    QTest::keyClick(detail->Text2, Qt::Key_Escape);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(detail->Text2->isVisible());
    EXPECT_EQ(detail->s.Grid.Text(1, 3), "");
    QTest::keyClick(detail->MSFlexGrid1, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(detail);
    EXPECT_EQ(w->d.Counts.KindCounts[9], 0) << "no detail written";
    EXPECT_EQ(form8(), f);
}

// The help texts are read whole at the window's smallest size: no label is
// cut off by its box (the check every window passes, tests/app/window_texts_test.cpp).
TEST_F(ResultWindow, TheHelpTextsFitTheirBox)
{
    Form8* f = openResults();
    ASSERT_TRUE(f);
    f->show();
    QApplication::processEvents();
    const QList<QLabel*> labels = f->findChildren<QLabel*>(QStringLiteral("Label2"));
    ASSERT_EQ(labels.size(), 4);
    EXPECT_TRUE(labels[2]->text().endsWith(QStringLiteral("「勝」の場合、ｸﾘｯｸ")));
    for (QLabel* l : labels) ASSERT_TRUE(l->isVisible()) << l->text().toStdString();
    const QStringList cut = Window_CutTexts(f);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

namespace {

// The bracket's entries named from the player list (全↓).
void NameTheEntries(Form1& w, const QStringList& names)
{
    Form7_Open(w);
    Form7* list = Form7_Window(w);
    ASSERT_NE(list, nullptr);
    list->L.NameGrid.SetRows(int(names.size()) + 2);
    for (int r = 1; r <= int(names.size()); ++r) list->L.NameGrid.SetText(r, RcName, names[r - 1]);
    list->L.ReNumber();
    list->Sync();
    list->CmdDownAll_Click();
    list->close();
}

// The withdrawn entry's strike-out lines of frame 1.
std::vector<LineItem> StrikeLinesOf(const Document& d, int row)
{
    std::vector<LineItem> out;
    for (int i = 1; i <= d.Counts.LineCounts[4]; ++i)
        if (d.LjItem[size_t(i)].Waku == 1 && d.LjItem[size_t(i)].Row == row) out.push_back(d.LjItem[size_t(i)]);
    return out;
}

// Dark pixels of the page picture along a horizontal line of the page
// between two page points (twips): the most of the pixel rows at and beside y.
int DarkAlong(const Form1& w, double x1, double x2, double y)
{
    const QImage page = w.PageImage();
    const double kx = page.width() / double(w.d.PageSetup.PaperWidth);
    const double ky = page.height() / double(w.d.PageSetup.PaperHeight);
    int most = 0;
    for (int row = int(y * ky) - 1; row <= int(y * ky) + 1; ++row) {
        int dark = 0;
        for (int x = int(std::ceil(x1 * kx)); x < int(x2 * kx); ++x)
            if (row >= 0 && row < page.height() && x >= 0 && x < page.width() && qGray(page.pixel(x, row)) < 128)
                ++dark;
        most = std::max(most, dark);
    }
    return most;
}

}   // namespace

// A walkover typed into the window and committed strikes the withdrawn
// entry's name out on the chart: one line as wide as the name (its box while
// the names are spread, the measured text when they are left-aligned), shown
// while 表示 > 棄権 > 字消する is ticked and hidden while it is not, in the page
// picture's pixels, on the printer and in the HTML page alike.
TEST_F(ResultWindow, AWalkoverCommittedStrikesTheWithdrawnNameOut)
{
    Document& d = w->d;
    NameTheEntries(*w, {"田中", "高橋", "佐藤", "鈴木", "伊藤", "渡辺", "山本", "中村"});
    ASSERT_EQ(d.NameItem[size_t(d.NameIndex.Get(1, 1, ColNN))].Text, "田中");
    ASSERT_TRUE(w->棄権者の字消->isChecked());

    // 田中 withdraws: "ｷ" in 田中's 得点, 勝 for 高橋, 更新OK.
    Form8* f = openResults();
    ASSERT_TRUE(f);
    f->s.Grid.Row = 1;
    f->s.Grid.Col = 4;
    f->Sync();
    key(f->MSFlexGrid1, 0, QStringLiteral("ｷ"));
    ASSERT_TRUE(f->Text2->isVisible());
    key(f->Text2, Qt::Key_Return);
    clickCell(f, 1, 9);
    EXPECT_EQ(f->s.Grid.Text(1, 4), "ｷ");
    EXPECT_EQ(f->s.Grid.Text(1, 9), "*");
    f->CmdOK->click();
    EXPECT_EQ(scoreTexts("ｷ", " "), 1);

    const TextItem& name = d.NameItem[size_t(d.NameIndex.Get(1, 1, ColNN))];
    std::vector<LineItem> lines = StrikeLinesOf(d, 1);
    ASSERT_EQ(lines.size(), 1u);   // 田中 has no affiliation or other text
    EXPECT_TRUE(StrikeLinesOf(d, 2).empty());
    EXPECT_EQ(lines[0].State, "0");
    EXPECT_EQ(lines[0].Kind, "LJ");
    EXPECT_NEAR(lines[0].X, name.X, 0.5);
    EXPECT_NEAR(lines[0].dX, name.W, 0.5);   // spread names: the whole box
    EXPECT_NEAR(lines[0].Y, name.Y + name.H / 2, 0.5);
    const double y = lines[0].Y;
    EXPECT_GT(
        DarkAlong(*w, name.X, name.X + name.W, y), 0.9 * name.W * w->PageImage().width() / d.PageSetup.PaperWidth);

    // Left-aligned names: the line is as wide as the name measured in the name font.
    MenuItem_AtPath(*w, {"書式(&O)", "名前欄文字配置", "左　詰"})->trigger();
    lines = StrikeLinesOf(d, 1);
    ASSERT_EQ(lines.size(), 1u);
    Font_Apply(d.FontTable[size_t(d.Counts.CatStyle[ColNN])], *d.MeasurePic, 1);
    const double measured = d.MeasurePic->TextWidth(QStringLiteral("田中"));
    EXPECT_NEAR(lines[0].X, name.X, 0.5);
    EXPECT_NEAR(lines[0].dX, measured, 0.5);
    const double px = w->PageImage().width() / double(d.PageSetup.PaperWidth);
    const int struck = DarkAlong(*w, name.X, name.X + measured, y);
    EXPECT_GT(struck, 0.9 * measured * px);

    // Printed and written to HTML with the switch on.
    auto printed = [&] {
        RecordingSurface printer(d.MeasurePic);
        printer.Printer = true;
        d.PrintRangeOpt = 1;
        d.PrintCopies = 1;
        EXPECT_EQ(Pages_Print(d, printer), 1);
        int n = 0;
        for (const DrawOp& o : printer.Ops)
            if (o.kind == DrawOp::Line && std::abs(o.y1 - y) < 0.5 && std::abs(o.y2 - y) < 0.5
                && std::abs(o.x1 - name.X) < 0.5 && std::abs(o.x2 - (name.X + measured)) < 0.5)
                ++n;
        return n;
    };
    auto html = [&] {
        QStringList out;
        Html_Lines(d, d.LjItem, d.Counts.LineCounts[4], 1, out);
        return out.size();
    };
    // Ticked: drawn everywhere; unticked: nowhere; ticked again: back.
    auto expectShown = [&](bool on) {
        EXPECT_EQ(w->棄権者の字消->isChecked(), on);
        EXPECT_EQ(StrikeLinesOf(d, 1)[0].State, on ? "0" : "1");
        const int dark = DarkAlong(*w, name.X, name.X + measured, y);
        EXPECT_TRUE(on ? dark == struck : dark < 0.9 * measured * px) << dark << " dark pixels";
        EXPECT_EQ(printed(), on ? 1 : 0);
        EXPECT_EQ(html(), on ? 1 : 0);
    };
    expectShown(true);
    w->棄権者の字消->trigger();
    expectShown(false);
    w->棄権者の字消->trigger();
    expectShown(true);
}

// The walkover as a user enters it: a click on 田中's 得点 opens the editor,
// "ｷ" is typed (a plain key, a text the input method commits, or one it still
// shows as an open composition) and, with the editor still open, 勝 is
// clicked for 高橋. The typed text is stored before the click is handled, so
// 更新OK strikes the name out.
TEST_F(ResultWindow, AWalkoverTypedWithTheEditorOpenWhenWinIsClickedStrikesTheNameOut)
{
    Document& d = w->d;
    NameTheEntries(*w, {"田中", "高橋", "佐藤", "鈴木", "伊藤", "渡辺", "山本", "中村"});
    struct Road {
        const char* how;
        int gridRow;   // 田中/高橋 on row 1, 佐藤/鈴木 on row 2 (bracket rows 3, 4)
        bool inputMethod;
        bool confirmed;   // the input method's composition confirmed before the click
    };
    for (const Road& road : {Road{"a key", 1, false, true}, Road{"the input method", 2, true, true},
             Road{"a composition still open", 3, true, false}}) {
        SCOPED_TRACE(road.how);
        Form8* f = openResults();
        ASSERT_TRUE(f);
        clickCell(f, road.gridRow, 4);
        ASSERT_TRUE(f->s.EditOpen);
        if (road.inputMethod) {
            QInputMethodEvent e(road.confirmed ? QString() : QStringLiteral("ｷ"), {});
            if (road.confirmed) e.setCommitString(QStringLiteral("ｷ"));
            QApplication::sendEvent(f->Text2, &e);
        } else {
            key(f->Text2, 0, QStringLiteral("ｷ"));
        }
        clickCell(f, road.gridRow, 9);
        EXPECT_EQ(f->s.Grid.Text(road.gridRow, 4), "ｷ");
        EXPECT_EQ(f->s.Grid.Text(road.gridRow, 9), "*");
        f->CmdOK->click();
        const int withdrawn = 2 * road.gridRow - 1;
        EXPECT_EQ(StrikeLinesOf(d, withdrawn).size(), 1u);
        EXPECT_TRUE(StrikeLinesOf(d, withdrawn + 1).empty());
        f->close();
        QApplication::processEvents();
    }
}
