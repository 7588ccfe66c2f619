// The documents of the big-bracket benchmarks: a fresh document as the
// program starts it (A4 portrait, frame 1 on page 1, real font metrics, an
// undo history), the bracket of n entries that 基本設定 OK creates in it, and
// that bracket with n names dropped from the player list by 全↓.
#pragma once

#include "entries/list/PlayerList.h"
#include "model/DocDefaults.h"
#include "model/Document.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/WakuNew.h"
#include "platform/Prompts.h"
#include "platform/QtMeasure_qt.h"
#include "render/ViewSize.h"
#include "setup/BasicSettings.h"

#include <QApplication>
#include <memory>

// A QApplication on the offscreen platform, made once (fonts need one).
inline void Bench_EnsureApp()
{
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The program's measuring surface, shared by every benchmark document.
inline QtMeasure& Bench_Measure()
{
    Bench_EnsureApp();
    static QtMeasure m;
    return m;
}

// The document after start-up: defaults, A4 portrait, the view sized, frame 1
// on page 1 current, an undo history of its own.
struct StartedDoc {
    Document d;
    StartedDoc()
    {
        Doc_InitDefaults(d);
        d.MeasurePic = &Bench_Measure();
        Undo_Init(d);
        d.PageSetup = PageSetup_Default();
        d.PageSetup.FileVersion = ProgramFileVersion;
        d.CurPage = 1;
        d.PrevPage = 1;
        View_SetSize(d);
        d.CurWaku = 0;
        Waku_New(d, 1);
        d.CurWaku = 1;
        Undo_Save(d, QStringLiteral("初期表示"));
        d.Modified = 0;
    }
    ~StartedDoc() { Undo_Close(d); }
    StartedDoc(const StartedDoc&) = delete;
    StartedDoc& operator=(const StartedDoc&) = delete;
};

// The basic settings window loaded for frame 1 with n entries typed in and,
// when pages is not 0, that many pages chosen instead of the window's own.
inline BasicSettings Bench_LoadSettings(Document& d, int n, int pages = 0)
{
    BasicSettings s;
    Form2_Load(d, s);
    Form2_TxtEntry_Changed(d, s, QString::number(n));
    if (pages != 0) Form2_CmbPage_Click(d, s, pages);
    return s;
}

// Fills the player list with n rows of names, affiliations and a few seeds.
inline void Bench_FillList(PlayerList& L, int n)
{
    L.NameGrid.SetRows(n + 2);
    for (int r = 1; r <= n; ++r) {
        L.NameGrid.SetText(r, RcName, QStringLiteral("選手%1").arg(r));
        L.NameGrid.SetText(r, RcSyozoku, QStringLiteral("所属%1").arg(r % 37));
        if (r % 64 == 1) L.NameGrid.SetText(r, RcSeed, QString::number(r / 64 + 1));
    }
    L.ReNumber();
}

// Answers every question with Yes (OK where that is the only button).
class YesPrompts : public Prompts {
public:
    MsgResult MsgBox(const QString&, MsgButtons b, const QString&) override
    {
        return b == MsgButtons::OK ? MsgResult::OK : b == MsgButtons::OKCancel ? MsgResult::OK : MsgResult::Yes;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool FontDialog(FontSpec&) override { return false; }
    std::optional<int32_t> ColorDialog(int32_t) override { return std::nullopt; }
};

// 全↓ with the scope question answered "all frames of the group".
inline void Bench_DropAll(PlayerList& L)
{
    static YesPrompts yes;
    Prompts* before = CurrentPrompts();
    SetPrompts(&yes);
    L.CmdDownAll_Click();
    SetPrompts(before);
}

// A started document with the n-entry bracket of 基本設定 OK and, with names,
// the player list of n rows dropped into it by 全↓ (the scope question
// answered for the whole group).
struct BigBracket {
    std::unique_ptr<StartedDoc> doc = std::make_unique<StartedDoc>();
    std::unique_ptr<PlayerList> list;
    Document& d = doc->d;

    BigBracket(int n, bool names, int pages = 0)
    {
        BasicSettings s = Bench_LoadSettings(d, n, pages);
        Form2_CmdOK(d, s);
        list = std::make_unique<PlayerList>(d);
        d.Undo.UndoGrid.Resize(3, RosterCols);
        list->InstallHooks();
        list->Form_Load();
        d.View.FormOpen[7] = 1;
        if (names) {
            Bench_FillList(*list, n);
            Bench_DropAll(*list);
        }
    }
};
