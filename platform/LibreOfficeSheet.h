// The spreadsheet application as LibreOffice headless: one soffice process
// per instance with a private profile folder (mode 0700, removed at Quit),
// driven by the program's python3-uno bridge script. Workbooks are read when
// opened; every later step is kept and sent as one batch when a workbook is
// saved. Processes start from argument lists, never through a shell, every
// wait is bounded, and a hung process is ended by its own process id.
#pragma once

#include "platform/Spreadsheet.h"

#include <QJsonArray>
#include <QStringList>
#include <memory>

class QProcess;
class QTemporaryDir;

class LibreOfficeSheet : public SpreadsheetApp {
public:
    LibreOfficeSheet();
    ~LibreOfficeSheet() override;

    // Where soffice, the python3 with uno and the bridge script are; empty
    // when one of them is missing. QX_SOFFICE, QX_UNO_PYTHON and QX_UNO_BRIDGE
    // name others.
    static QString SofficePath();
    static QString PythonPath();
    static QString BridgePath();
    // "" when LibreOffice can be used, else what is missing.
    static QString Missing();

    bool Start(QString* error) override;
    int OpenBook(const QString& path, QString* error) override;
    int AddBook() override;
    int SheetCount(int book) const override;
    QString SheetName(int book, int sheet) const override;
    bool SetSheetName(int book, int sheet, const QString& name) override;
    bool CopySheet(int fromBook, int fromSheet, int toBook, int before) override;
    bool DeleteSheet(int book, int sheet) override;
    std::vector<SheetCell> Cells(int book, int sheet) const override;
    bool SetCellText(int book, int sheet, int row, int column, const QString& text) override;
    bool SetCellNumber(int book, int sheet, int row, int column, double value) override;
    bool SetLeftAligned(int book, int sheet, int row, int column) override;
    bool SetTopBorderDashed(int book, int sheet, int row, int c1, int c2) override;
    bool SaveAs(int book, const QString& path, QString* error) override;
    void Quit() override;

private:
    struct MirrorSheet {
        QString Name;
        std::vector<SheetCell> Cells;   // as read when opened; writes are not kept
    };
    struct MirrorBook {
        std::vector<MirrorSheet> Sheets;
    };
    bool hasSheet(int book, int sheet) const;
    // Runs the bridge with one job; the result object, or an "error".
    bool runJob(const QJsonObject& job, QJsonObject& result, int timeoutMs, QString* error);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> soffice_;
    QString pipe_;
    std::vector<MirrorBook> books_;
    QJsonArray ops_;
};
