// The spreadsheet application as LibreOffice headless: one soffice process
// per instance with a private folder (mode 0700, removed at Quit; one left by
// a killed program is removed at the next start, any soffice still using it
// ended first) holding its profile and the workbooks it writes, driven by the
// program's python3-uno bridge script. Workbooks are read when opened; every
// later step is kept and sent as one batch when a workbook is saved.
// Processes start from argument lists, never through a shell, in process
// groups of their own that end with the program even when it is killed
// (platform/ChildProcess.h). Every wait shows its progress (UI().Progress,
// sheet n of m while a workbook is made) and can be stopped; an soffice that
// ends or stops answering (stopped, or using no processor time for a few
// seconds while the bridge tells no progress) is noticed at once and told in Japanese
// (Failure()). A saved workbook is written in the private folder and then
// copied over the target, so no lock or temporary file of LibreOffice is
// left beside it.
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
    QString Failure() const override { return failure_; }
    // soffice's process id while it runs, else 0.
    long long ProcessId() const;
    bool Cancelled() const override { return cancelled_; }

    // The profile folders of runs that ended without removing them: any
    // soffice still using one is ended, then the folder removed. Start does it.
    static int RemoveStaleFolders(const QString& tempDir);
    // The messages of Failure().
    static const QString DiedMessage;
    static const QString HungMessage;
    static const QString CancelledMessage;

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
    bool runJob(const QJsonObject& job, QJsonObject& result, int timeoutMs, QString* error, const QString& phase);
    enum class Waited { Finished, Quiet, Died, Hung, Cancelled };
    // Waits for p to finish while showing the phase's progress (lines
    // "sheet n m", "step i n", "save" of the bridge) and watching soffice.
    // Quiet: p neither finished nor used the processor for a while (soffice
    // after its first start, ready).
    Waited watch(QProcess& p, int timeoutMs, const QString& phase);
    bool fail(Waited why, QString* error);
    QString failure_;
    bool cancelled_ = false;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> soffice_;
    QString pipe_;
    std::vector<MirrorBook> books_;
    QJsonArray ops_;
};
