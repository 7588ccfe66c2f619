// Every way out of a window runs its closing steps, once: Esc, the close box,
// the window's own closing button and the main window closing while the
// window is open. One row per window with closing steps: open it, change
// something, close it one way, and check what its closing leaves behind.
// A window with closing steps added to the program gets a row here.
#include "WindowRig.h"

#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "dialogs/FormD.h"
#include "dialogs/FormF.h"
#include "dialogs/FormL.h"
#include "entries/dialogs/FormC.h"
#include "entries/dialogs/FormO.h"
#include "entries/import/FormR.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "excel/Form12.h"
#include "excel/FormH.h"
#include "model/Indexes.h"
#include "output/Form9.h"
#include "output/PrtDialog.h"
#include "platform/FakePrinters.h"
#include "platform/FakeSpreadsheet.h"
#include "results/Form8.h"
#include "results/FormQ.h"
#include "schedule/FormU.h"
#include "schedule/ScheduleWindow.h"
#include "setup/Form2.h"
#include "setup/FormJ.h"
#include "setup/SetupWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <vector>

namespace {

enum class Way { Esc, CloseBox, Button, MainWindow };

const char* WayName(Way w)
{
    switch (w) {
    case Way::Esc: return "Esc";
    case Way::CloseBox: return "CloseBox";
    case Way::Button: return "Button";
    case Way::MainWindow: return "MainWindow";
    }
    return "";
}

// The windows' rig, with what a row keeps between opening and checking.
struct Rig : WindowRig {
    QPointer<QWidget> cards;           // a window open before
    QString note;                      // a text the closing keeps
    std::vector<int> expected{0, 0};   // what a row expects its closing to leave
    // The player list window with three players.
    Form7* openList() { return WindowRig::openList({"A", "B", "C"}); }
};

struct WindowCase {
    const char* Name;
    // Opens the window and changes something in it, for a way of closing.
    std::function<QDialog*(Rig&, Way)> Open;
    // The questions its closing asks, for a way (none when empty).
    std::function<void(ScriptedUi&, Way)> Questions;
    // Its own button that closes it through its closing steps (null: none).
    std::function<QAbstractButton*(QDialog*)> Button;
    // What the closing left behind.
    std::function<void(Rig&, QDialog*, Way)> Check;
    // Open while the main window can close (not modal over it).
    bool Modeless = true;
};

void Esc(QDialog* f)
{
    // Esc goes to the widget with the focus and on up to the window.
    QWidget* target = f->focusWidget() ? f->focusWidget() : f;
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void ClickCell(Form8* f, int row, int col)
{
    QTableView* g = f->MSFlexGrid1;
    const QPoint at = g->visualRect(f->Model->index(row - 1, col)).center();
    QMouseEvent down(
        QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &down);
}

bool HasMark(const Document& d, const QString& mark)
{
    for (int i = 1; i <= d.Sv.markcnt && size_t(i) < d.Sv.MarkList.size(); ++i)
        if (d.Sv.MarkList[size_t(i)] == mark) return true;
    return false;
}

std::vector<WindowCase> Cases()
{
    std::vector<WindowCase> c;

    // The player list: typed rows go into the list store.
    c.push_back({"Form7",
        [](Rig& r, Way) -> QDialog* {
            Form7* f = r.openList();
            f->NameGrid->setCurrentIndex(f->NameGrid->model()->index(3, RcName));
            QKeyEvent a(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
            QApplication::sendEvent(f->NameGrid, &a);
            f->Text2->setText(QStringLiteral("山田"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(f->Text2, &enter);
            EXPECT_EQ(f->NameGrid->model()->index(3, RcName).data().toString(), "山田");
            EXPECT_NE(r.d().Undo.UndoGrid.Get(4, RcName), "山田");
            return f;
        },
        {}, {},
        [](Rig& r, QDialog*, Way) {
            EXPECT_EQ(r.d().Undo.UndoGrid.Get(4, RcName), "山田");
            EXPECT_EQ(r.d().Undo.UndoGrid.Get(1, RcName), "A");
            // A blank row behind it: the next opening shows it as a list row.
            ASSERT_EQ(r.d().Undo.UndoGrid.Rows, 6);
            EXPECT_EQ(r.d().Undo.UndoGrid.Get(5, RcName), "");
        }});

    // The seed entry window gives the list rows back: the list window and
    // the chart's undo and redo work again.
    c.push_back({"FormO",
        [](Rig& r, Way) -> QDialog* {
            Form7* f = r.openList();
            f->CmdSheed->trigger();
            auto* o = r.find<FormO>("FormO");
            o->S.MSFlexGrid1_DblClick(3);
            o->Sync();
            EXPECT_FALSE(f->isEnabled());
            EXPECT_TRUE(r.w->s.ListRowsHeld);
            return o;
        },
        {}, [](QDialog* f) -> QAbstractButton* { return static_cast<FormO*>(f)->CmdSheedUpdt; },
        [](Rig& r, QDialog*, Way way) {
            EXPECT_FALSE(r.w->s.ListRowsHeld);
            EXPECT_TRUE(r.w->CmdUndo->isEnabled());
            if (way != Way::MainWindow) {
                Form7* f = Form7_Window(*r.w);
                ASSERT_TRUE(f);
                EXPECT_TRUE(f->isEnabled());
                // Only シードﾞ更新 writes the seeds.
                EXPECT_EQ(f->L.NameGrid.Text(3, RcSeed), way == Way::Button ? "1" : "");
            }
        }});

    // The score marks window writes its list back to the marks.
    c.push_back({"FormQ",
        [](Rig& r, Way) -> QDialog* {
            Form8* f = r.openResults();
            f->マーク一覧->trigger();
            auto* q = r.find<FormQ>("FormQ");
            q->マーク登録_Click();
            q->Text1->setText(QStringLiteral("◎"));
            q->CmdAdd_Click();
            EXPECT_FALSE(HasMark(r.d(), QStringLiteral("◎")));
            return q;
        },
        {}, {}, [](Rig& r, QDialog*, Way) { EXPECT_TRUE(HasMark(r.d(), QStringLiteral("◎"))); }});

    // The result window asks about its pending results.
    c.push_back({"Form8",
        [](Rig& r, Way) -> QDialog* {
            Form8* f = r.openResults();
            ClickCell(f, 1, 3);
            // The grid keeps the focus: Esc there goes on to the window.
            EXPECT_EQ(f->focusWidget(), f->MSFlexGrid1);
            return f;
        },
        [](ScriptedUi& ui, Way) { ui.ExpectMsgBox(QStringLiteral("データを更新しますか？"), MsgResult::No); }, {},
        [](Rig& r, QDialog*, Way) { EXPECT_EQ(r.d().Counts.KekkaCount, 0); }});

    // The rows-per-block window asks whether to apply changed counts that add
    // up (in the program it is modal over the basic settings).
    c.push_back({"FormJ",
        [](Rig& r, Way way) -> QDialog* {
            r.w->Cmd基本->click();
            auto* setup = r.find<Form2>("Form2");
            // Entries enough for blocks on several pages.
            setup->TxtEntry->setText(QStringLiteral("200"));
            Form2_TxtEntry_Changed(r.d(), setup->s, QStringLiteral("200"));
            auto* j = new FormJ(r.d(), false, setup);
            j->setAttribute(Qt::WA_DeleteOnClose);
            j->Form_Load();
            j->show();
            EXPECT_GE(j->MSFlexGrid1->model()->rowCount(), 2);
            if (j->MSFlexGrid1->model()->rowCount() < 2) return j;
            const int first = r.d().GroupBlockTable.Get(1, 1, 1), second = r.d().GroupBlockTable.Get(2, 1, 1);
            j->MSFlexGrid1->model()->setData(j->MSFlexGrid1->model()->index(0, 4), QString::number(first - 1));
            // The second count is still in the cell editor, where
            // Esc would drop it: for Esc it is written first.
            j->MSFlexGrid1->setCurrentIndex(j->MSFlexGrid1->model()->index(1, 4));
            if (way == Way::Esc) {
                j->MSFlexGrid1->model()->setData(j->MSFlexGrid1->model()->index(1, 4), QString::number(second + 1));
            } else {
                j->MSFlexGrid1->edit(j->MSFlexGrid1->model()->index(1, 4));
                auto* e = j->MSFlexGrid1->findChild<QLineEdit*>();
                EXPECT_TRUE(e);
                if (e) e->setText(QString::number(second + 1));
            }
            r.expected = {first - 1, second + 1};
            return j;
        },
        [](ScriptedUi& ui, Way way) {
            if (way != Way::Button)
                ui.ExpectMsgBox(QStringLiteral("データが更新されています、更新しますか?"), MsgResult::Yes);
        },
        [](QDialog* f) -> QAbstractButton* { return static_cast<FormJ*>(f)->CmdOK; },
        [](Rig& r, QDialog*, Way) {
            EXPECT_EQ(r.d().GroupBlockTable.Get(1, 1, 1), r.expected[0]);
            EXPECT_EQ(r.d().GroupBlockTable.Get(2, 1, 1), r.expected[1]);
        },
        false});

    // The roster import window keeps its settings for the next import.
    c.push_back({"FormR",
        [](Rig& r, Way) -> QDialog* {
            Form7* f = r.openList();
            const QString path = r.dir.filePath("a.csv");
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x,y\r\n");
            file.close();
            ScriptedUi ui;
            ui.ExpectOpenFile(path);
            f->CmdImport->click();
            FormR* i = f->FormR_;
            i->NextCheck->setChecked(true);
            i->NoImp->setText(QStringLiteral("2-3"));
            i->Check1->setChecked(true);
            EXPECT_TRUE(i->R.MSFlexGrid1_MouseDown(1, 2));
            i->TxtIX_DragDrop(2, ImportPreviewName);
            r.note = i->R.TxtIX[2];
            EXPECT_FALSE(r.note.isEmpty());
            return i;
        },
        {}, {},
        [](Rig& r, QDialog*, Way) {
            const SvSettings& sv = r.d().Sv;
            EXPECT_EQ(sv.NextFlg, 1);
            EXPECT_EQ(sv.Nogyo, "2-3");
            EXPECT_EQ(sv.ImpYes, 1);
            ASSERT_GE(sv.KmkStr.size(), 3u);
            EXPECT_EQ(sv.KmkStr[2], r.note);
        }});

    // The name editor clears its hint; the texts on screen are not stored.
    c.push_back({"FormC",
        [](Rig& r, Way) -> QDialog* {
            Document& d = r.d();
            const LineItem& b = d.OnItem[size_t(d.NameIndex.Get(1, 3, ColON))];
            const Single x = b.X + b.dX / 2, y = b.Y + b.dY / 2;
            r.w->用紙_MouseDown(1, 0, x, y);
            r.w->用紙_MouseUp(1, 0, x, y);
            r.w->用紙_MouseDown(1, 0, x, y);
            r.w->用紙_DblClick();
            r.w->用紙_MouseUp(1, 0, x, y);
            auto* c = r.find<FormC>("FormC");
            c->Text1[2]->setPlainText(QStringLiteral("佐藤"));
            r.w->s.座標Text = QStringLiteral("hint");
            return c;
        },
        {}, {},
        [](Rig& r, QDialog*, Way) {
            EXPECT_TRUE(r.w->s.座標Text.isEmpty());
            EXPECT_NE(r.d().NameItem[size_t(r.d().NameIndex.Get(1, 3, ColNN))].Text, "佐藤");
        }});

    // The font window asks whether to apply a chosen spacing; its OK applies
    // without the question.
    c.push_back({"FormD",
        [](Rig& r, Way) -> QDialog* {
            r.d().CurElem.Kind = "NI";
            r.w->名前フォント_Click();
            auto* f = r.find<FormD>("FormD");
            f->Check2[2]->setChecked(false);
            f->Check2[3]->setChecked(false);
            f->Check2[4]->setChecked(false);
            f->Cmb文字間->setEditText(QStringLiteral("50"));
            return f;
        },
        [](ScriptedUi& ui, Way way) {
            if (way != Way::Button) ui.ExpectMsgBox(QStringLiteral("更新をﾄｰﾅﾒﾝﾄ表に反映しますか？"), MsgResult::No);
        },
        [](QDialog* f) -> QAbstractButton* { return static_cast<FormD*>(f)->CmdOK; },
        [](Rig& r, QDialog*, Way way) {
            const bool applied = r.d().Undo.UndoCaption[size_t(r.d().Undo.UndoCount)] == "フォント・文字間変更";
            EXPECT_EQ(applied, way == Way::Button);
        }});

    // The word palette keeps its words.
    c.push_back({"FormL",
        [](Rig& r, Way) -> QDialog* {
            QAction* a = r.w->用紙編集->findChild<QAction*>(QStringLiteral("単語挿入"));
            a->setEnabled(true);
            a->trigger();
            auto* f = r.find<FormL>("FormL");
            f->Text1->setPlainText(QStringLiteral("第3コート"));
            f->CmdAdd[2]->click();
            r.w->s.座標Text = QStringLiteral("単語を移動させるには、単語をドラッグ。");
            return f;
        },
        {}, {},
        [](Rig& r, QDialog*, Way) {
            // The palette's hint does not outlive it on the main window.
            EXPECT_EQ(r.w->s.座標Text, QString());
            const Document& d = r.d();
            bool kept = false;
            for (int i = 1; i <= d.Sv.wdcnt; ++i)
                kept = kept || (d.Sv.WordList[size_t(i)].Txt == "第3コート" && d.Sv.WordList[size_t(i)].Col == 2);
            EXPECT_TRUE(kept);
        }});

    // The schedule window leaves its hint on the main window.
    c.push_back({"FormU",
        [](Rig& r, Way) -> QDialog* {
            MenuItem_AtPath(*r.w, {"挿入(&I)", "試合進行予定(&T)"})->trigger();
            r.w->s.座標Text = QStringLiteral("hint");
            return r.find<FormU>("FormU");
        },
        {}, {}, [](Rig& r, QDialog*, Way) { EXPECT_EQ(r.w->s.座標Text, ScheduleMoveHint); }});

    // The frame size window keeps the unit for its next opening.
    c.push_back({"Form6",
        [](Rig& r, Way) -> QDialog* {
            r.w->ToolWins().Show(QStringLiteral("Form6"));
            auto* f = r.find<Form6>("Form6");
            f->Cmb単位->setCurrentIndex(1);
            emit f->Cmb単位->activated(1);
            return f;
        },
        {}, [](QDialog* f) -> QAbstractButton* { return static_cast<Form6*>(f)->CmdOK; },
        [](Rig& r, QDialog*, Way) { EXPECT_EQ(r.d().SizeUnit, "mm"); }});

    // The basic settings leave the main window's menus following the
    // current frame.
    c.push_back({"Form2",
        [](Rig& r, Way) -> QDialog* {
            r.w->Cmd基本->click();
            r.d().Waku[1].Placement = "4";
            EXPECT_FALSE(r.w->配置[4]->isChecked());
            return r.find<Form2>("Form2");
        },
        {}, {}, [](Rig& r, QDialog*, Way) { EXPECT_TRUE(r.w->配置[4]->isChecked()); }, false});

    // The paper settings put back a page changed without OK (the window has
    // no cancel button; it is modal).
    c.push_back({"Form9",
        [](Rig& r, Way) -> QDialog* {
            auto* f = new Form9(r.d(), r.w.get());
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->Load();
            f->show();
            f->Opt用紙向き[2]->click();
            EXPECT_EQ(r.d().PageSetup.Orientation, 2);
            return f;
        },
        {}, {}, [](Rig& r, QDialog*, Way) { EXPECT_EQ(r.d().PageSetup.Orientation, 1); }, false});

    // The text window, closed on a match number, shows an open match-card
    // window again for the new numbers; nothing of its editor is applied
    // (modal in the program).
    c.push_back({"FormF",
        [](Rig& r, Way) -> QDialog* {
            MenuItem_AtPath(*r.w, {"ファイル(&F)", "対戦票出力(&J)"})->trigger();
            r.cards = r.w->ToolWins().Find(QStringLiteral("FormH"));
            EXPECT_TRUE(r.cards);
            r.d().CurElem.Kind = "TO";
            FormF* f = r.w->FormF_Show();
            f->RTextBox1->setPlainText(QStringLiteral("メモ"));
            return f;
        },
        {}, {},
        [](Rig& r, QDialog*, Way) {
            QWidget* cards = r.w->ToolWins().Find(QStringLiteral("FormH"));
            EXPECT_TRUE(cards);
            EXPECT_NE(cards, r.cards.data());
        },
        false});

    // The printer dialog puts back a printer chosen without OK (modal; no
    // cancel button).
    c.push_back({"PrtDialog",
        [](Rig& r, Way) -> QDialog* {
            FakePrinters& p = r.installPrinters();
            auto* f = new PrtDialog(r.d(), r.w.get());
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->Load();
            f->show();
            EXPECT_EQ(p.DeviceName(), "Office");
            f->Logic().PrtName_Click(QStringLiteral("Lab"));
            f->Refresh();
            EXPECT_EQ(p.DeviceName(), "Lab");
            return f;
        },
        {}, {},
        [](Rig& r, QDialog*, Way) {
            EXPECT_EQ(r.printers->DeviceName(), "Office");
            EXPECT_EQ(r.d().PrintCancel, -1);
        },
        false});

    // The export windows end their spreadsheet session.
    for (const char* name : {"FormH", "Form12"})
        c.push_back({name,
            [name](Rig& r, Way) -> QDialog* {
                r.d().Waku[1].State = "0";
                const bool cards = QByteArray(name) == "FormH";
                MenuItem_AtPath(*r.w, {"ファイル(&F)", cards ? "対戦票出力(&J)" : "対戦一覧出力(&K)"})->trigger();
                if (cards) {
                    auto* f = r.find<FormH>(name);
                    f->run.XlApp = std::make_unique<FakeSpreadsheet>();
                    return f;
                }
                auto* f = r.find<Form12>(name);
                f->run.XlApp = std::make_unique<FakeSpreadsheet>();
                return f;
            },
            {}, {},
            [name](Rig&, QDialog* f, Way) {
                ASSERT_TRUE(f);
                if (QByteArray(name) == "FormH") EXPECT_FALSE(static_cast<FormH*>(f)->run.XlApp);
                else EXPECT_FALSE(static_cast<Form12*>(f)->run.XlApp);
            }});
    return c;
}

struct Param {
    size_t Case;
    Way By;
};

void PrintTo(const Param& p, std::ostream* os)
{
    *os << Cases()[p.Case].Name << " by " << WayName(p.By);
}

class WindowClosing : public ::testing::TestWithParam<Param> {};

TEST_P(WindowClosing, RunsTheClosingStepsOnce)
{
    const WindowCase wc = Cases()[GetParam().Case];
    const Way way = GetParam().By;
    Rig r;
    QPointer<QDialog> f = wc.Open(r, way);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->isVisible());
    {
        ScriptedUi ui;
        if (wc.Questions) wc.Questions(ui, way);
        switch (way) {
        case Way::Esc: Esc(f); break;
        case Way::CloseBox: f->close(); break;
        case Way::Button: wc.Button(f)->click(); break;
        case Way::MainWindow:
            r.d().Modified = 0;   // no save question
            EXPECT_TRUE(r.w->close());
            break;
        }
    }
    ASSERT_TRUE(f);   // closed windows go away later
    EXPECT_FALSE(f->isVisible());
    wc.Check(r, f, way);
    FlushDeletes();
    if (way != Way::MainWindow) {
        r.d().Modified = 0;
        ScriptedUi ui;
        EXPECT_TRUE(r.w->close());
    }
}

std::vector<Param> Params()
{
    std::vector<Param> p;
    const std::vector<WindowCase> cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i)
        for (Way w : {Way::Esc, Way::CloseBox, Way::Button, Way::MainWindow}) {
            if (w == Way::Button && !cases[i].Button) continue;
            if (w == Way::MainWindow && !cases[i].Modeless) continue;
            p.push_back({i, w});
        }
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, WindowClosing, ::testing::ValuesIn(Params()), [](const ::testing::TestParamInfo<Param>& info) {
        return std::string(Cases()[info.param.Case].Name) + "_" + WayName(info.param.By);
    });

}   // namespace
