// Test helper for the tests that open the program's windows: a started main
// window with an 8-entry bracket, shown so that the result grid has cells to
// click, printers in memory on request, and openers of the player list (with
// the given players) and of the result window.
#pragma once

#include "entries/BracketRig.h"

#include "app/Form1PlayerList.h"
#include "app/ToolWinHost.h"
#include "entries/list/Form7.h"
#include "platform/FakePrinters.h"
#include "results/Form8.h"

#include <memory>

struct WindowRig : BracketRig {
    WindowRig() : BracketRig(8)
    {
        w->resize(900, 700);
        w->show();
        w->d.ShareSettings.ShareResults = 0;
    }
    ~WindowRig()
    {
        w.reset();
        if (printers) SetPrinterSystem(nullptr);
    }
    Document& d() { return w->d; }
    // Two printers in memory instead of the system's.
    FakePrinters& installPrinters()
    {
        printers = std::make_unique<FakePrinters>();
        SetPrinterSystem(printers.get());
        printers->Add(QStringLiteral("Office")).Papers = {{9, "A4"}};
        printers->Add(QStringLiteral("Lab")).Papers = {{9, "A4"}, {11, "A5"}};
        w->d.HasPrinter = 1;
        w->d.PageSetup.PrinterName = QStringLiteral("Office");
        w->d.PageSetup.PaperCode = 9;
        return *printers;
    }
    std::unique_ptr<FakePrinters> printers;
    template <class T> T* find(const char* name) const
    {
        return static_cast<T*>(w->findChild<QDialog*>(QString::fromUtf8(name)));
    }
    // The player list window with these players (and their affiliations).
    Form7* openList(const QStringList& names, const QStringList& schools = {})
    {
        w->Cmd選手_Click();
        Form7* f = Form7_Window(*w);
        f->L.NameGrid.SetRows(1);
        for (qsizetype i = 0; i < names.size(); ++i) {
            f->L.NameGrid.AddRow();
            const int r = f->L.NameGrid.Rows() - 1;
            f->L.NameGrid.SetText(r, RcNo, QString::number(r));
            f->L.NameGrid.SetText(r, RcName, names[i]);
            if (i < schools.size()) f->L.NameGrid.SetText(r, RcSyozoku, schools[i]);
        }
        f->L.空白行追加();
        f->L.ReNumber();
        f->Sync();
        return f;
    }
    Form8* openResults()
    {
        w->Cmd結果->click();
        return dynamic_cast<Form8*>(w->ToolWins().Find(QStringLiteral("Form8")));
    }
};
