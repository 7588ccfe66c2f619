/*
 * Exports the player list as a CSV file. PlayerListCsv_Bytes builds the whole text in memory and
 * encodes it. PlayerListCsv_Write sends those bytes through a save file that replaces the target
 * only when the commit succeeds. DataSave_Click asks for the path, remembers it as the next
 * dialog's starting path and shows a message when the write fails.
 */
#include "entries/import/PlayerListCsv.h"

#include "entries/list/PlayerList.h"
#include "platform/Codec932.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"

#include <QSaveFile>

QByteArray PlayerListCsv_Bytes(const FlexGrid& g)
{
    QString out = QStringLiteral("\"No\",\"所属\",\"選手名\",\"シード\",\"その他\",\"登録選手\"\r\n");
    static const int order[] = {RcNo, RcSyozoku, RcName, RcSeed, RcOther, RcMember};
    for (int r = 1; r < g.Rows(); ++r) {
        // A row with neither a No nor a 所属 is left out, so the trailing blank row and any row
        // holding only a name are not written.
        if (g.Text(r, RcNo).isEmpty() && g.Text(r, RcSyozoku).isEmpty()) continue;
        QStringList fields;
        for (int c : order) fields << QLatin1Char('"') + g.Text(r, c) + QLatin1Char('"');
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return cp932::Encode(out);
}

bool PlayerListCsv_Write(const QString& path, const FlexGrid& g, QString& error)
{
    QSaveFile f(path);
    const QByteArray bytes = PlayerListCsv_Bytes(g);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        error = FileError_Reason(f.errorString(), path);
        f.cancelWriting();
        return false;
    }
    return true;
}

void PlayerList::DataSave_Click()
{
    CellSave();
    FileDialogRequest req;
    req.Title = QStringLiteral("ｴｸｽﾎﾟｰﾄ");
    req.Filter = QStringLiteral("csv|*.csv");
    req.InitialPath = d.Sv.FilePath[4];
    const std::optional<QString> name = UI().SaveFile(req);
    if (!name || name->isEmpty()) return;
    d.Sv.FilePath[4] = *name;
    QString error;
    if (!PlayerListCsv_Write(*name, NameGrid, error))
        UI().MsgBox(File_Message(QStringLiteral("書込み中エラーが発生しました"), *name, error));
}
