// libFuzzer target over a text roster as an organiser brings it (a .csv from
// any program, in UTF-8 or code page 932, or anything else named .csv):
// chosen in the import window, previewed, its first columns dragged onto the
// name and affiliation targets, and imported into the player list. A refused
// file leaves the list as it was; an imported one adds at most a row for each
// of its lines.
#include "entries/import/RosterImport.h"
#include "entries/list/PlayerList.h"
#include "model/DocDefaults.h"
#include "platform/FakeMeasure.h"
#include "platform/Prompts.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Stop(const char* what)
{
    fprintf(stderr, "%s\n", what);
    std::abort();
}

// The open dialog answers with the roster; a box with OK where it offers
// OK, otherwise No.
class ChooseRoster : public Prompts {
public:
    explicit ChooseRoster(QString path) : path_(std::move(path)) {}
    MsgResult MsgBox(const QString&, MsgButtons buttons, const QString&) override
    {
        return buttons == MsgButtons::OK || buttons == MsgButtons::OKCancel ? MsgResult::OK : MsgResult::No;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return path_; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool FontDialog(FontSpec&) override { return false; }
    std::optional<int32_t> ColorDialog(int32_t) override { return std::nullopt; }

private:
    QString path_;
};

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static FakeMeasure measure;
    const QString path = dir.filePath(QStringLiteral("roster.csv"));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(bytes);
    }
    Document d;
    Doc_InitDefaults(d);
    d.MeasurePic = &measure;
    d.Undo.UndoGrid.Resize(3, 7);
    d.Sv.KmkStr.assign(7, QString());
    PlayerList list(d);
    list.Rnd = [] { return 0.0; };
    list.Form_Load();
    d.View.FormOpen[7] = 1;
    RosterImport import(d, list);
    import.Form_Load();
    const int before = list.NameGrid.Rows();

    ChooseRoster ui(path);
    SetPrompts(&ui);
    if (import.CmdOpen_Click()) {
        for (int c = 1; c <= 2 && c < import.Preview.Cols; ++c)
            if (import.MSFlexGrid1_MouseDown(1, c)) import.TxtIX_DragDrop(c + 1, ImportPreviewName);
        import.DBOK_Click();
        if (list.NameGrid.Rows() - before > bytes.count('\n') + bytes.count('\r') + 1)
            Stop("the import added more rows than the file has lines");
    } else if (list.NameGrid.Rows() != before) {
        Stop("a refused roster changed the list");
    }
    SetPrompts(nullptr);
    return 0;
}
