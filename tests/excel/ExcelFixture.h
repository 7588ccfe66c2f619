// Test helper: a fake spreadsheet application installed for a scope; the
// runs made meanwhile use it (the maker hands out this one object).
#pragma once

#include "platform/FakeSpreadsheet.h"

#include <memory>

class FakeSpreadsheetScope {
public:
    FakeSpreadsheetScope()
    {
        // The lambda captures `this`, so each call builds a new Forward bound to the same `app`. A
        // run can own and destroy its Forward while the recorded Files and Saved stay in `app` for
        // the test to read.
        Spreadsheet_SetMaker([this] {
            // The run owns what it gets: hand it a forwarding stand-in.
            return std::unique_ptr<SpreadsheetApp>(new Forward(app));
        });
    }
    // The maker is reset to empty before `app` is destroyed, so no run started after the scope
    // ends is handed a Forward that refers to a destroyed `app`.
    ~FakeSpreadsheetScope() { Spreadsheet_SetMaker({}); }
    FakeSpreadsheet app;

private:
    // Each override passes its arguments unchanged to the fake bound in `a` and returns the fake's
    // result, so calls made through any handed-out copy reach one shared spreadsheet.
    struct Forward : SpreadsheetApp {
        explicit Forward(FakeSpreadsheet& a) : a(a) {}
        FakeSpreadsheet& a;
        bool Start(QString* e) override { return a.Start(e); }
        int OpenBook(const QString& p, QString* e) override { return a.OpenBook(p, e); }
        int AddBook() override { return a.AddBook(); }
        int SheetCount(int b) const override { return a.SheetCount(b); }
        QString SheetName(int b, int s) const override { return a.SheetName(b, s); }
        bool SetSheetName(int b, int s, const QString& n) override { return a.SetSheetName(b, s, n); }
        bool CopySheet(int fb, int fs, int tb, int before) override { return a.CopySheet(fb, fs, tb, before); }
        bool DeleteSheet(int b, int s) override { return a.DeleteSheet(b, s); }
        std::vector<SheetCell> Cells(int b, int s) const override { return a.Cells(b, s); }
        bool SetCellText(int b, int s, int r, int c, const QString& t) override { return a.SetCellText(b, s, r, c, t); }
        bool SetCellNumber(int b, int s, int r, int c, double v) override { return a.SetCellNumber(b, s, r, c, v); }
        bool SetLeftAligned(int b, int s, int r, int c) override { return a.SetLeftAligned(b, s, r, c); }
        bool SetTopBorderDashed(int b, int s, int r, int c1, int c2) override
        {
            return a.SetTopBorderDashed(b, s, r, c1, c2);
        }
        bool SaveAs(int b, const QString& p, QString* e) override { return a.SaveAs(b, p, e); }
        void Quit() override { a.Quit(); }
    };
};
