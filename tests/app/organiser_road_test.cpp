// The organiser's road through the windows, as a new user takes it on the
// tournament day: a 24-entry bracket on two pages from 基本設定, a CSV roster
// imported into the player list, 並替2 and 全↓, two rounds of results with a
// walkover ("ｷ") and a correction, a schedule on two courts, match numbers
// on two venues, 保存, the program started again and the file opened, and
// the print into a PDF. After each step what the chart draws (every page,
// each drawing operation one line: places, pen widths and styles, colours,
// fonts, texts) is compared with its golden file in tests/data/road/; the
// steps that only change the player list compare the list's rows and check
// that the chart stayed as it was. Texts are measured with the fixed-metric
// measurer, so the goldens do not depend on the installed fonts.
//
// When a change of what the chart shows is meant, write the goldens anew and
// read their diff before committing them:
//   QX_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build/tests/test_app --gtest_filter='OrganiserRoad.*'
//   git diff tests/data/road/
#include "support/DrawingGolden.h"
#include "support/MainWindowRig.h"
#include "support/ScriptedUi.h"
#include "support/TestData.h"

#include "app/Form1.h"
#include "app/Form1PlayerList.h"
#include "app/PrintCommands.h"
#include "app/ToolWinHost.h"
#include "entries/import/FormR.h"
#include "entries/list/Form7.h"
#include "output/PrtDialog.h"
#include "platform/FakeMeasure.h"
#include "platform/Printers.h"
#include "platform/Printers_qt.h"
#include "results/Form8.h"
#include "schedule/FormU.h"
#include "schedule/FormX.h"
#include "setup/Form2.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void key(QWidget* target, int k, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(target, &e);
}

// The program started with its settings file in folder, shown at 900 × 700;
// texts are measured with the fixed-metric measurer.
struct Program {
    QSettings registry;
    StartUpEnv env;
    FakeMeasure measure;
    std::unique_ptr<Form1> w;

    explicit Program(const QTemporaryDir& folder) : registry(folder.filePath("reg.ini"), QSettings::IniFormat)
    {
        env.IniPath = folder.filePath("Init.ini");
        env.ProgramFolder = folder.path();
        env.Registry = &registry;
        w = std::make_unique<Form1>(env);
        w->d.MeasurePic = &measure;
        w->Form_Load();
        w->resize(900, 700);
        w->show();
    }
};

// While it lives, a modal window that opens is handed to `answer` (which
// closes it and returns true) or, when it takes it not, closed as a test
// failure: a window that would wait for a user never hangs the road.
class ModalWatch {
public:
    explicit ModalWatch(std::function<bool(QDialog*)> answer = {}) : answer_(std::move(answer))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (!dialog || !dialog->isVisible() || !dialog->isModal()) continue;
                if (answer_ && answer_(dialog)) continue;
                ADD_FAILURE() << "a window waits for the user: " << dialog->windowTitle().toStdString();
                dialog->close();
            }
        });
        timer_.start();
    }

private:
    std::function<bool(QDialog*)> answer_;
    QTimer timer_;
};

// The player list's rows as the list window shows them: No, name, affiliation, seed.
QStringList listRows(const PlayerList& l)
{
    QStringList rows;
    for (int r = 1; r <= l.DataRows(); ++r)
        rows << QStringLiteral("%1 | %2 | %3 | %4")
                    .arg(l.NameGrid.Text(r, RcNo), l.NameGrid.Text(r, RcName), l.NameGrid.Text(r, RcSyozoku),
                        l.NameGrid.Text(r, RcSeed));
    return rows;
}

class OrganiserRoad : public ::testing::Test {
protected:
    QTemporaryDir dir;

    static QString golden(const char* name) { return QStringLiteral("road/") + QLatin1String(name) + ".txt"; }

    // The result window of the main window, opened by its toolbar button.
    static Form8* results(Form1& w)
    {
        if (auto* f = dynamic_cast<Form8*>(w.ToolWins().Find(QStringLiteral("Form8")))) return f;
        EXPECT_TRUE(w.Cmd結果->isEnabled());
        w.Cmd結果->click();
        return dynamic_cast<Form8*>(w.ToolWins().Find(QStringLiteral("Form8")));
    }
    // A click on cell (row, col) of the result grid.
    static void clickCell(Form8* f, int row, int col)
    {
        QTableView* g = f->MSFlexGrid1;
        const QPoint at = g->visualRect(f->Model->index(row - 1, col)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &up);
    }
    // A text typed into cell (row, col) of the result grid and ended with Enter.
    static void typeCell(Form8* f, int row, int col, const QString& text)
    {
        f->s.Grid.Row = row;
        f->s.Grid.Col = col;
        f->Sync();
        key(f->MSFlexGrid1, 0, text.left(1));
        for (QChar c : text.mid(1)) key(f->Text2, 0, QString(c));
        key(f->Text2, Qt::Key_Return);
    }
    // The grid row whose left or right entrant is name; 0 for none.
    static int rowOf(Form8* f, const QString& name)
    {
        for (int r = 1; r < f->s.Grid.Rows(); ++r)
            if (f->s.Grid.Text(r, 2) == name || f->s.Grid.Text(r, 10) == name) return r;
        return 0;
    }
    // The page shown with the page buttons and its block frame made current
    // by a click on the frame's top-right corner: the result window follows.
    static Form8* frameOnPage(Program& p, int page)
    {
        Form1& w = *p.w;
        Document& d = w.d;
        for (int n = 0; n < 8 && d.CurPage != page; ++n) (d.CurPage < page ? w.CmdNext : w.CmdBack)->click();
        EXPECT_EQ(d.CurPage, page);
        int frame = 0;
        for (int k = 1; k <= d.Counts.WakuCount; ++k)
            if (d.Waku[size_t(k)].Page == page && d.Waku[size_t(k)].Level == 0) frame = k;
        EXPECT_GT(frame, 0);
        if (frame == 0) return nullptr;
        const WakuRec& at = d.Waku[size_t(frame)];
        QWidget* sheet = w.用紙;
        const QPointF pt((at.X + at.Width - 60) * sheet->width() / d.PageSetup.PaperWidth,
            (at.Y + 60) * sheet->height() / d.PageSetup.PaperHeight);
        QMouseEvent down(
            QEvent::MouseButtonPress, pt, sheet->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sheet, &down);
        QMouseEvent up(
            QEvent::MouseButtonRelease, pt, sheet->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sheet, &up);
        flushDeletes();
        EXPECT_EQ(d.CurWaku, frame);
        return results(w);
    }
    // The round shown by the result window: index 0 the first round.
    static void showRound(Form8* f, int index)
    {
        f->ListFight->setCurrentIndex(index);
        emit f->ListFight->activated(index);
    }
};

}   // namespace

TEST_F(OrganiserRoad, TwentyFourEntriesFromTheBasicSettingsToThePdf)
{
    const QString tmt = dir.filePath("春季大会.tmt");
    QStringList beforeSave;
    {
        Program p(dir);
        Form1& w = *p.w;
        Document& d = w.d;
        d.ShareSettings.ShareResults = 0;

        // 1. 基本設定: 24 entries on two pages.
        {
            ScriptedUi ui;
            w.Cmd基本->click();
            auto* f = static_cast<Form2*>(w.findChild<QDialog*>(QStringLiteral("Form2")));
            ASSERT_NE(f, nullptr);
            f->TxtEntry->setText(QStringLiteral("24"));
            const int two = f->CmbPage->findText(QStringLiteral("2"));
            ASSERT_GE(two, 0);
            f->CmbPage->setCurrentIndex(two);
            emit f->CmbPage->activated(two);
            f->CmdOK->click();
            flushDeletes();
        }
        ASSERT_EQ(w.findChild<QDialog*>(QStringLiteral("Form2")), nullptr);
        // Two block frames of 12, one a page, and the final between their winners.
        ASSERT_EQ(d.Counts.WakuCount, 3);
        ASSERT_EQ(d.Waku[2].Page, 2);
        Golden_Check(
            QStringLiteral("基本設定 24 entries on 2 pages"), golden("01-basic-settings"), Chart_ScreenLines(d));
        const QStringList empty = Chart_ScreenLines(d);

        // 2. The roster: 名簿を開く in the player list, 氏名 taken by its heading, 学校 dragged onto 所属.
        w.Cmd選手->click();
        Form7* list = Form7_Window(w);
        ASSERT_NE(list, nullptr);
        {
            ScriptedUi ui;
            ui.ExpectOpenFile(TestData(QStringLiteral("road/roster.csv")));
            list->CmdImport->click();
            FormR* r = list->FormR_;
            ASSERT_NE(r, nullptr);
            ASSERT_TRUE(r->R.MSFlexGrid1_MouseDown(1, 3));
            r->TxtIX_DragDrop(3, ImportPreviewName);
            ASSERT_TRUE(r->DBOK->isEnabled());
            r->DBOK->click();
        }
        ASSERT_EQ(list->L.DataRows(), 24);
        Golden_Check(
            QStringLiteral("CSV roster imported (player list rows)"), golden("02-roster-import"), listRows(list->L));
        EXPECT_EQ(Chart_ScreenLines(d), empty) << "the import changed the chart";

        // 3. 並替2: the schools spread over the bracket.
        {
            ScriptedUi ui;
            ModalWatch watch;
            ui.ExpectMsgBox(QStringLiteral("標準罫線の時、所属ができるだけ均等に"), MsgResult::Yes);
            list->CmdSortSd->click();
        }
        ASSERT_EQ(list->L.DataRows(), 24);
        Golden_Check(QStringLiteral("並替2 (player list rows)"), golden("03-sort2"), listRows(list->L));
        EXPECT_EQ(Chart_ScreenLines(d), empty) << "並替2 changed the chart";

        // 4. 全↓: every name into the bracket, over both block frames.
        {
            ScriptedUi ui;
            ui.ExpectMsgBox(QStringLiteral("連続する全ての枠に対して、設定する"), MsgResult::Yes);
            list->CmdDownAll->click();
        }
        EXPECT_EQ(list->L.DataRows(), 0);
        list->close();
        flushDeletes();
        Golden_Check(QStringLiteral("全↓ names in the bracket"), golden("04-drop-all"), Chart_ScreenLines(d));

        // 5. The first round of both blocks. On page 1 scores are typed
        // (the winner follows them); on page 2, reached with ▶ and a click
        // on its frame, 田中 did not come: "ｷ" in her 得点, 勝 clicked for
        // her opponent; 更新OK after each frame.
        Form8* f = results(w);
        ASSERT_NE(f, nullptr);
        {
            ScriptedUi ui;
            const int matches = f->s.Grid.Rows() - 1;
            ASSERT_GE(matches, 2);
            for (int r = 1; r <= matches; ++r) {
                typeCell(f, r, 4, QString::number(r % 3 + 2));
                typeCell(f, r, 8, QString::number(r % 2));
            }
            f->CmdOK->click();
        }
        EXPECT_FALSE(f->s.updtF);
        f = frameOnPage(p, 2);
        ASSERT_NE(f, nullptr);
        {
            ScriptedUi ui;
            const int r = rowOf(f, QStringLiteral("田中 美咲"));
            ASSERT_GT(r, 0);
            const bool left = f->s.Grid.Text(r, 2) == QStringLiteral("田中 美咲");
            typeCell(f, r, left ? 4 : 8, QStringLiteral("ｷ"));
            clickCell(f, r, left ? 9 : 3);
            for (int k = 1; k < f->s.Grid.Rows(); ++k)
                if (k != r) clickCell(f, k, k % 2 ? 3 : 9);
            f->CmdOK->click();
        }
        EXPECT_FALSE(f->s.updtF);
        Golden_Check(QStringLiteral("1回戦 results, a walkover on page 2"), golden("05-round-1"), Chart_ScreenLines(d));

        // 6. The second round of both blocks: winners clicked, 更新OK.
        for (int page : {2, 1}) {
            if (page == 1) f = frameOnPage(p, 1);
            ASSERT_NE(f, nullptr);
            showRound(f, 1);
            ASSERT_EQ(f->s.NowFight, 2);
            const int matches = f->s.Grid.Rows() - 1;
            ASSERT_GE(matches, 2);
            ScriptedUi ui;
            for (int r = 1; r <= matches; ++r) clickCell(f, r, r % 2 ? 3 : 9);
            f->CmdOK->click();
        }
        Golden_Check(QStringLiteral("2回戦 results"), golden("06-round-2"), Chart_ScreenLines(d));

        // 7. A correction on page 1: the first match of the second round was
        // won by the other side, 1 to 2.
        {
            ScriptedUi ui;
            clickCell(f, 1, 9);
            typeCell(f, 1, 4, QStringLiteral("1"));
            typeCell(f, 1, 8, QStringLiteral("2"));
            f->CmdOK->click();
        }
        Golden_Check(QStringLiteral("2回戦 corrected"), golden("07-correction"), Chart_ScreenLines(d));
        f->close();
        flushDeletes();

        // 8. 試合進行予定: two courts from 09:00 every 30 minutes.
        {
            ScriptedUi ui;
            ui.ExpectMsgBox(QStringLiteral("連続する全ての枠に対して、試合進行予定を設定する"), MsgResult::Yes);
            QAction* item = MenuItem_AtPath(w, {"挿入(&I)", "試合進行予定(&T)"});
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
            auto* u = w.findChild<FormU*>(QStringLiteral("FormU"));
            ASSERT_NE(u, nullptr);
            u->Txtymd->setText(QStringLiteral("2026/12/13"));
            u->TxtPCnt->setText(QStringLiteral("2"));
            u->TxtFuka->setText(QStringLiteral("第*コート"));
            u->TxtStart->setText(QStringLiteral("09:00"));
            u->TxtInterval->setText(QStringLiteral("30"));
            u->CmdTimeSet->click();
            ASSERT_TRUE(u->CmdOK->isEnabled());
            u->CmdOK->click();
            u->close();
            flushDeletes();
        }
        Golden_Check(QStringLiteral("試合進行予定 on 2 courts"), golden("08-schedule"), Chart_ScreenLines(d));

        // 9. 試合番号 on two venues.
        {
            ScriptedUi ui;
            QAction* item = MenuItem_AtPath(w, {"挿入(&I)", "試合番号(&O)"});
            ASSERT_TRUE(item && item->isEnabled());
            item->trigger();
            auto* x = w.findChild<FormX*>(QStringLiteral("FormX"));
            ASSERT_NE(x, nullptr);
            x->Combo1->setEditText(QStringLiteral("2"));
            const int a = x->Combo2->findText(QStringLiteral("Ａ"));   // Ａ1, Ａ2 … and Ｂ1, Ｂ2 …
            ASSERT_GE(a, 0);
            x->Combo2->setCurrentIndex(a);
            x->CmdOK->click();
            flushDeletes();
        }
        ASSERT_EQ(w.findChild<FormX*>(QStringLiteral("FormX")), nullptr);
        beforeSave = Chart_ScreenLines(d);
        Golden_Check(QStringLiteral("試合番号 on 2 venues"), golden("09-match-numbers"), beforeSave);

        // 10. 保存: the dialog names the file; the program then closes without a question.
        {
            ScriptedUi ui;
            ui.ExpectSaveFile(tmt);
            w.CmdSaveF->click();
            EXPECT_EQ(d.Modified, 0);
            EXPECT_TRUE(w.close());
        }
    }
    ASSERT_TRUE(QFile::exists(tmt));

    // 11. The program started again, the file opened: the chart as it was saved.
    Program p(dir);
    Form1& w = *p.w;
    Document& d = w.d;
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(tmt);
        w.CmdOpn->click();
    }
    ASSERT_EQ(d.Counts.WakuCount, 3);
    const QStringList reopened = Chart_ScreenLines(d);
    Golden_Check(QStringLiteral("reopened"), golden("10-reopened"), reopened);
    EXPECT_EQ(reopened, beforeSave) << "the chart opened otherwise than it was saved";

    // 12. 印刷開始 onto the PDF printer: every page, on A4 as the chart. The
    // job is recorded at the PDF's resolution; where a printer is installed
    // (no PDF printer is offered) it is only recorded, with every page chosen.
    QtPrinters printers;
    SetPrinterSystem(&printers);
    constexpr int PdfDotsPerInch = 1200;
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString pdf = dir.filePath("春季大会.pdf");
        ScriptedUi ui;
        ui.ExpectSaveFile(pdf, PdfDialogTitle);
        ui.ExpectMsgBox(
            QStringLiteral("PDFファイルに出力しました（%1 ページ）。\r").arg(d.Counts.PageCount) + pdf, MsgResult::OK);
        ModalWatch watch([&](QDialog* dialog) {
            auto* prt = dynamic_cast<PrtDialog*>(dialog);
            if (!prt) return false;
            const int a4 = prt->PrtSize->findText(QStringLiteral("A4"), Qt::MatchStartsWith);
            if (a4 >= 0 && prt->PrtSize->currentIndex() != a4) {
                prt->PrtSize->setCurrentIndex(a4);
                emit prt->PrtSize->activated(a4);
            }
            prt->OptPrintPg[1]->setChecked(true);
            prt->CmdOK->click();
            return true;
        });
        w.CmdPrint2->click();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("%PDF"));
        ASSERT_NE(Printer().Device(), nullptr);
        EXPECT_EQ(Printer().Device()->resolution(), PdfDotsPerInch);
    } else {
        d.PrintRangeOpt = 1;
    }
    Golden_Check(QStringLiteral("printed"), golden("11-printed"), Chart_PrintLines(d, 1440.0 / PdfDotsPerInch));
    SetPrinterSystem(nullptr);
    {
        ScriptedUi ui;
        EXPECT_TRUE(w.close());
    }
}
