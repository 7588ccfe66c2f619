// Every window shows its texts whole in the fonts of this system: each window
// of the program opened offscreen over an 8-entry bracket, and no label,
// button, check box or radio button of it cuts its text, stands outside its
// box, or leaves the title no room. A window added to the program gets a row
// here.
#include "WindowRig.h"
#include "support/TextsFit.h"

#include "app/Form1.h"
#include "app/Form1PlayerList.h"
#include "app/ToolWinHost.h"
#include "dialogs/Form11.h"
#include "dialogs/Form5.h"
#include "dialogs/FormD.h"
#include "dialogs/FormF.h"
#include "dialogs/FormK.h"
#include "dialogs/FormL.h"
#include "dialogs/FormM.h"
#include "dialogs/FormP.h"
#include "dialogs/FormT.h"
#include "entries/arrange/Form10.h"
#include "entries/dialogs/FormO.h"
#include "entries/import/FormR.h"
#include "entries/list/Form7.h"
#include "excel/Form12.h"
#include "excel/FormH.h"
#include "excel/FormZ.h"
#include "output/Form9.h"
#include "output/FormB.h"
#include "output/PrtDialog.h"
#include "platform/FakePrinters.h"
#include "results/Form4.h"
#include "results/Form8.h"
#include "results/FormG.h"
#include "results/FormI.h"
#include "results/FormQ.h"
#include "schedule/FormU.h"
#include "schedule/FormX.h"
#include "setup/Form2.h"
#include "setup/FormJ.h"
#include "setup/SetupWindows.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <functional>

namespace {

// Installs the printers in the constructor, before any case opens a window, so windows that list
// or load printers at opening, PrtDialog among them, have some to show.
struct Rig : WindowRig {
    Rig() { installPrinters(); }
    // Names and schools as long as a roster usually holds.
    Form7* openList()
    {
        // Three names and three schools of mixed scripts and lengths; a list or preview column too
        // narrow for them shows up as a cut text in both tests below.
        return WindowRig::openList({"佐藤　太郎", "鈴木　一郎", "ウィリアムズ　健"},
            {"東京都立西高等学校", "大阪府立北野高校", "私立桜丘学園高校"});
    }
    // With WA_DeleteOnClose set, the close() at the end of a test case deletes the window through
    // Qt's deferred delete, so a window built directly here is not left behind for the next case.
    template <class T> T* made(T* f)
    {
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        return f;
    }
};

// Name labels the test and every failure message; Open returns the window whose texts are checked,
// or null when it did not open, which fails the case at its ASSERT.
struct WindowCase {
    const char* Name;
    std::function<QWidget*(Rig&)> Open;
};

std::vector<WindowCase> Cases()
{
    // One row per window. A row either opens its window the way the program does (a button, a menu
    // item reached by its caption path, a tool window by name or a main-window handler) and looks
    // it up by object name, or builds it directly, runs its load step and shows it through made().
    // The rows are built anew on each call and each Open acts only on the rig it is given.
    return {
        {"Form1", [](Rig& r) -> QWidget* { return r.w.get(); }},
        {"Form2",
            [](Rig& r) -> QWidget* {
                r.w->Cmd基本->click();
                return r.find<Form2>("Form2");
            }},
        {"Form3",
            [](Rig& r) -> QWidget* {
                r.openList()->CmdSyozoku->trigger();
                return r.find<QDialog>("Form3");
            }},
        {"Form4", [](Rig& r) -> QWidget* { return r.w->Form4_Open(r.openResults()); }},
        {"Form5",
            [](Rig& r) -> QWidget* {
                // Form_Load runs before made() shows the window, so the texts are checked as
                // loading leaves them.
                auto* f = new Form5(r.d(), r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"Form6",
            [](Rig& r) -> QWidget* {
                // Tool windows are opened through the main window's tool window host by name, then
                // found among the rig's windows.
                r.w->ToolWins().Show(QStringLiteral("Form6"));
                return r.find<Form6>("Form6");
            }},
        {"Form7", [](Rig& r) -> QWidget* { return r.openList(); }},
        {"Form8", [](Rig& r) -> QWidget* { return r.openResults(); }},
        {"Form9",
            [](Rig& r) -> QWidget* {
                auto* f = new Form9(r.d(), r.w.get());
                f->Load();
                return r.made(f);
            }},
        {"Form10",
            [](Rig& r) -> QWidget* {
                // The window takes its message text from the caller, so the case passes a sentence
                // of realistic length.
                return r.made(new Form10(QStringLiteral("所属が同じ選手が隣り合っています"), r.w.get()));
            }},
        {"Form11",
            [](Rig& r) -> QWidget* {
                r.w->検索_Click();
                // The search window is taken from the main window's accessor instead of a lookup
                // by name.
                return r.w->SearchWindow();
            }},
        {"Form12",
            [](Rig& r) -> QWidget* {
                r.d().Waku[1].State = "0";
                // The menu item is found by its path of captions, as a user reaches it, after
                // frame 1's State is set to "0"; the FormH case does the same.
                MenuItem_AtPath(*r.w, {"ファイル(&F)", "対戦一覧出力(&K)"})->trigger();
                return r.find<Form12>("Form12");
            }},
        {"FormA",
            [](Rig& r) -> QWidget* {
                // The frame type window of a final frame.
                r.d().Waku[1].Level = 1;
                auto* f = new FormA(r.d(), r.w.get());
                // A failed load is reported, but the window is still returned so its texts are
                // checked.
                EXPECT_TRUE(f->Form_Load());
                return r.made(f);
            }},
        {"FormB",
            [](Rig& r) -> QWidget* {
                auto* f = new FormB(r.d(), r.w.get());
                // The preview runs and the window refreshes before it is shown, so the texts are
                // checked as they stand after the preview.
                f->Logic().Preview(QStringLiteral("Y"));
                f->Refresh();
                return r.made(f);
            }},
        {"FormC",
            [](Rig& r) -> QWidget* {
                r.w->ToolWins().Show(QStringLiteral("FormC"));
                return r.find<QDialog>("FormC");
            }},
        {"FormD",
            [](Rig& r) -> QWidget* {
                r.d().CurElem.Kind = "NI";
                r.w->名前フォント_Click();
                return r.find<FormD>("FormD");
            }},
        {"FormE",
            [](Rig& r) -> QWidget* {
                r.w->やぐら幅_Click();
                return r.find<FormE>("FormE");
            }},
        {"FormF", [](Rig& r) -> QWidget* { return r.w->FormF_Show(); }},
        {"FormG",
            [](Rig& r) -> QWidget* {
                auto* f = new FormG(r.d(), r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"FormH",
            [](Rig& r) -> QWidget* {
                r.d().Waku[1].State = "0";
                MenuItem_AtPath(*r.w, {"ファイル(&F)", "対戦票出力(&J)"})->trigger();
                return r.find<FormH>("FormH");
            }},
        {"FormI",
            [](Rig& r) -> QWidget* {
                auto* f = new FormI(r.d(), r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"FormJ",
            [](Rig& r) -> QWidget* {
                auto* f = new FormJ(r.d(), false, r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"FormK",
            [](Rig& r) -> QWidget* {
                r.w->枠内線種_Click();
                return r.find<FormK>("FormK");
            }},
        {"FormL",
            [](Rig& r) -> QWidget* {
                // The action is looked up by object name and enabled by hand before it is
                // triggered, so the case does not rely on the enabled state the idle window leaves
                // it in.
                QAction* a = r.w->用紙編集->findChild<QAction*>(QStringLiteral("単語挿入"));
                a->setEnabled(true);
                a->trigger();
                return r.find<FormL>("FormL");
            }},
        {"FormM",
            [](Rig& r) -> QWidget* {
                auto* f = new FormM(r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"FormO",
            [](Rig& r) -> QWidget* {
                r.openList()->CmdSheed->trigger();
                return r.find<FormO>("FormO");
            }},
        {"FormP",
            [](Rig& r) -> QWidget* {
                auto* f = new FormP(r.d(), r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"FormQ list",
            [](Rig& r) -> QWidget* {
                r.openResults()->マーク一覧->trigger();
                return r.find<FormQ>("FormQ");
            }},
        {"FormQ registration",
            [](Rig& r) -> QWidget* {
                // A second row for the same window: the mark list is opened as in the row above,
                // then the registration command is clicked, so the texts are checked in the state
                // that command leaves them.
                r.openResults()->マーク一覧->trigger();
                auto* q = r.find<FormQ>("FormQ");
                q->マーク登録_Click();
                return q;
            }},
        {"FormR",
            [](Rig& r) -> QWidget* {
                Form7* f = r.openList();
                // A CSV file with a header and two roster rows, one holding the long name and a
                // long school, is written to the rig's directory so the import preview has them to
                // show.
                const QString path = r.dir.filePath("a.csv");
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(
                    "No,選手名,所属\r\n1,佐藤　太郎,東京都立西高等学校\r\n2,ウィリアムズ　健,私立桜丘学園高校\r\n");
                file.close();
                // The scripted interface answers the open-file question with the path written
                // above; it lives only for this row, and the import click uses it before the row
                // returns.
                ScriptedUi ui;
                ui.ExpectOpenFile(path);
                f->CmdImport->click();
                // The preview window is taken from the list window's member, not looked up by
                // name.
                return f->FormR_;
            }},
        {"FormT",
            [](Rig& r) -> QWidget* {
                auto* f = new FormT(r.d(), r.w.get());
                f->Form_Load();
                return r.made(f);
            }},
        {"FormU",
            [](Rig& r) -> QWidget* {
                MenuItem_AtPath(*r.w, {"挿入(&I)", "試合進行予定(&T)"})->trigger();
                return r.find<FormU>("FormU");
            }},
        {"FormV",
            [](Rig& r) -> QWidget* {
                r.w->自動罫線設定_Click();
                return r.find<FormV>("FormV");
            }},
        {"FormW",
            [](Rig& r) -> QWidget* {
                r.w->位置調整_Click();
                return r.find<FormW>("FormW");
            }},
        {"FormX",
            [](Rig& r) -> QWidget* {
                r.w->試合番号_Click();
                return r.find<FormX>("FormX");
            }},
        {"FormY",
            [](Rig& r) -> QWidget* {
                r.w->ワンクリック罫線_Click();
                return r.find<FormY>("FormY");
            }},
        {"FormZ",
            [](Rig& r) -> QWidget* {
                r.w->リーグ戦_Click();
                return r.find<FormZ>("FormZ");
            }},
        {"PrtDialog",
            [](Rig& r) -> QWidget* {
                auto* f = new PrtDialog(r.d(), r.w.get());
                f->Load();
                return r.made(f);
            }},
    };
}

// Parameterised over Cases(); each window gets its own test instance and its own Rig.
class WindowTexts : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowTexts, EveryTextFitsItsWidget)
{
    Rig r;
    // Windows that ask a question while opening get the scripted default answer instead of
    // blocking the offscreen run.
    ScriptedPrompts ui;   // questions some windows ask on opening are answered by default
    Prompts* before = CurrentPrompts();
    SetPrompts(&ui);
    // QPointer turns null if the window is deleted while opening, so the ASSERT below fails
    // instead of touching a freed window.
    QPointer<QWidget> f = GetParam().Open(r);
    // The previous prompts are restored before any ASSERT can return early, so the local scripted
    // object is never left installed.
    SetPrompts(before);
    ASSERT_TRUE(f) << GetParam().Name;
    f->show();
    // Showing the window again and processing events lets layouts settle before the texts are
    // measured.
    QApplication::processEvents();
    // Window_CutTexts returns one line for each text that does not fit; an empty list passes, and
    // the lines are printed under the window's name otherwise.
    const QStringList cut = Window_CutTexts(f);
    EXPECT_TRUE(cut.isEmpty()) << GetParam().Name << ":\n" << cut.join(u'\n').toStdString();
    // The main window belongs to the rig and stays open; every other window is closed, and
    // FlushDeletes is then called so the closed windows do not carry into the next case.
    if (f != r.w.get()) f->close();
    FlushDeletes();
}

// The player list and the import preview show the names and affiliations a
// roster usually holds whole: every cell's text fits its column.
TEST(WindowTexts, TheListAndThePreviewShowNamesAndSchoolsWhole)
{
    Rig r;
    // Form7 and FormR are opened through the same Cases rows the parameterised test uses.
    for (const char* name : {"Form7", "FormR"}) {
        QWidget* f = nullptr;
        for (const WindowCase& c : Cases())
            if (QByteArray(c.Name) == name) f = c.Open(r);
        ASSERT_TRUE(f) << name;
        f->show();
        QApplication::processEvents();
        // The two windows name their grids differently, so the object name is chosen per window.
        auto* grid = f->findChild<QTableView*>(QByteArray(name) == "Form7" ? "NameGrid" : "MSFlexGrid1");
        ASSERT_TRUE(grid) << name;
        // Room the view leaves on both sides of a cell's text: the focus frame margin plus one,
        // twice; a margin of 2 gives 2 × (2 + 1) = 6 pixels.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const QAbstractItemModel* m = grid->model();
        int shown = 0;
        for (int row = 0; row < m->rowCount(); ++row)
            for (int col = 0; col < m->columnCount(); ++col) {
                const QString text = m->index(row, col).data().toString();
                // Empty cells and hidden columns are passed over, as nothing of them is shown.
                if (text.isEmpty() || grid->isColumnHidden(col)) continue;
                ++shown;
                EXPECT_LE(grid->fontMetrics().horizontalAdvance(text) + margins, grid->columnWidth(col))
                    << name << " " << text.toStdString();
            }
        // At least six shown cells make sure the widths were actually checked: Form7 holds three
        // names and three schools, and FormR shows its two CSV rows.
        EXPECT_GE(shown, 6) << name;
    }
}

// Test names come from the case names with spaces turned into underscores, because test names may
// not contain spaces: "FormQ list" becomes "FormQ_list".
INSTANTIATE_TEST_SUITE_P(
    AllWindows, WindowTexts, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<WindowCase>& i) {
        std::string n = i.param.Name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}   // namespace
