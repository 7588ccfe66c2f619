/*
 * Writes the 一覧出力 result list. ResultList_Bytes first scans the result records for the last round
 * and for the (frame, round) pairs that hold records. For each Level pass and round it then groups
 * entrants per match with MatchEntrants_Build and takes marks and scores from Kekka_RoundByRow.
 * Form8_一覧出力 asks for a path, writes the bytes with File_WriteAtomic and reports the outcome.
 */
#include "results/ResultList.h"

#include "model/Indexes.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"
#include "platform/Codec932.h"
#include "platform/Prompts.h"
#include "results/ResultExport.h"
#include "results/ResultFiles.h"

#include <set>

bool Kekka_HasRound(const Document& d, int f, int r)
{
    // Records start at index 1; n is capped by the vector's size, so a KekkaCount larger than the
    // list never reads past its end.
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (d.KekkaList[size_t(i)].Waku == f && d.KekkaList[size_t(i)].Round == r) return true;
    return false;
}

QByteArray ResultList_Bytes(const Document& d)
{
    const QString CRLF = QStringLiteral("\r\n");
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    int last = 0;
    std::set<std::pair<int, int>> rounds;   // (frame, round) holding a record
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        last = std::max<int>(last, k.Round);
        rounds.emplace(k.Waku, k.Round);
    }
    const int frames = std::min<int>(d.Counts.WakuCount, int(d.Waku.size()) - 1);
    QString out;
    std::vector<QString> matches, scores, marks;
    // Two passes by frame Level, 0 then 1, each over rounds 1..last. A round with no frame of that
    // level holding records still gets its round-end line.
    for (int level : {0, 1}) {
        for (int r = 1; r <= last; ++r) {
            bool headed = false;
            for (int f = 1; f <= frames; ++f) {
                const WakuRec& w = d.Waku[size_t(f)];
                if (w.Level != level || !rounds.count({f, r})) continue;
                const int entries = std::max<int>(0, w.EntryCount);
                matches.assign(size_t(entries) + 1, QString());
                int largest = 0;
                MatchEntrants_Build(d, f, r, matches, largest);
                // The round heading is written once per pass and round, from the first frame with
                // records. Its width comes from that frame's largest match: largest 2 gives two
                // column groups joined by ", VS,".
                if (!headed) {
                    out += QString::number(r) + QStringLiteral("回戦") + CRLF;
                    QStringList heads;
                    for (int i = 0; i < largest; ++i) heads << QStringLiteral("No, 名前, 所属, 勝, 得点");
                    out += heads.join(QStringLiteral(", VS,")) + CRLF;
                    headed = true;
                }
                scores.assign(size_t(entries) + 1, QString());
                marks.assign(size_t(entries) + 1, QString());
                Kekka_RoundByRow(d, f, r, scores, marks);
                for (int k = 1; k <= entries; ++k) {
                    const QString& entry = matches[size_t(k)];
                    if (entry.isEmpty()) continue;
                    QString line;
                    // Each row piece, such as "5" of "5,6", adds five fields ending in a comma:
                    // No, name, affiliation wrapped by Kakko_Add when not empty, win mark, score.
                    // A piece that is not a number is skipped.
                    for (QStringView piece : QStringView(entry).split(u',')) {
                        int row = 0;
                        if (!Row_FromPiece(piece, row)) continue;
                        if (!line.isEmpty()) line += u',';
                        const QString club = NameRow_Text(d, f, row, ColNS);
                        line += NameRow_Text(d, f, row, ColNI) + u',' + NameRow_Text(d, f, row, ColNN) + u','
                            + (club.isEmpty() ? club : Kakko_Add(d, club)) + u','
                            + (size_t(row) < marks.size() ? marks[size_t(row)] : QString()) + u','
                            + (size_t(row) < scores.size() ? scores[size_t(row)] : QString()) + u',';
                    }
                    if (!line.isEmpty()) out += line + CRLF;
                }
            }
            out += QStringLiteral("\r") + CRLF;
        }
    }
    return cp932::Encode(out);
}

void Form8_一覧出力(Document& d, Form8State& s)
{
    auto enable = [&](bool on) {
        if (s.Calls.SetEnabled) s.Calls.SetEnabled(on);
    };
    const std::optional<QString> chosen =
        UI().SaveFile(Form8_CsvDialog(d, d.Sv.FilePath[8], QStringLiteral("一覧出力")));
    // Cancel or an empty path re-enables the windows and leaves FilePath[8] unchanged.
    if (!chosen || chosen->isEmpty()) {
        enable(true);
        return;
    }
    // The path is stored before writing, so it is kept even when the write fails.
    d.Sv.FilePath[8] = *chosen;
    enable(false);
    const QString error = File_WriteAtomic(*chosen, ResultList_Bytes(d));
    if (error.isEmpty()) UI().MsgBox(QStringLiteral("一覧出力完了"));
    else ResultFile_WriteError(*chosen, error);
    enable(true);
}
