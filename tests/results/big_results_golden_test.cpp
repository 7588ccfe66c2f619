// Every result of big brackets entered through the result window (each frame
// of the group, each round chosen, its grid decided and 更新OK), one round
// entered again with other winners, then saved: the saved file, every undo
// snapshot of the history, the result records and, with 結果を共有する, the
// shared result file are compared with the bytes this program has always
// written for them (by their SHA-256).
#include "../setup/BigBracketFill.h"

#include "model/Undo.h"
#include "model/tmt/Tmt.h"
#include "results/ResultCommit.h"
#include "results/ResultEdit.h"
#include "results/ResultWindow.h"
#include "results/SharePaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

std::string sha256(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex().toStdString();
}

// Decides the grid shown: most matches for one side or the other with
// scores, some left open, some losers withdrawn (ｷ), lone entrants marked
// now and then; `flip` gives every decided match to the other side.
void decide(Form8State& s, int round, bool flip = false)
{
    for (int row = 1; row < s.Grid.Rows(); ++row) {
        const int h = (row * 7 + round * 3) % 11;
        if (s.RowEntrantCount[size_t(row)] < 2) {
            s.Grid.SetText(row, 3, h % 2 == 1 ? QStringLiteral("*") : QString());
            continue;
        }
        if (h == 0) continue;
        const bool first = (h <= 6) != flip;
        const QString loser = h == 5 ? QStringLiteral("ｷ") : QStringLiteral("1");
        const QString winner = QString::number(2 + h % 2);
        s.Grid.SetText(row, 3, first ? QStringLiteral("*") : QString());
        s.Grid.SetText(row, 9, first ? QString() : QStringLiteral("*"));
        s.Grid.SetText(row, 4, first ? winner : loser);
        s.Grid.SetText(row, 8, first ? loser : winner);
    }
    s.updtF = true;
}

// Every round of every frame with entries, in frame order (the blocks before
// their final), then round 1 of the first frame again with the other winners.
void enterEverything(Document& d, bool share)
{
    int firstFrame = 0;
    for (int f = 1; f <= d.Counts.WakuCount; ++f) {
        if (d.Waku[size_t(f)].EntryCount <= 0 || d.Waku[size_t(f)].State == QLatin1String("2")) continue;
        if (firstFrame == 0) firstFrame = f;
        d.CurWaku = Integer(f);
        Form8State s;
        ASSERT_EQ(Form8_Load(d, s), Form8Open::Opened);
        s.ShareChecked = share;
        for (int r = 1; r <= int(s.RoundItems.size()); ++r) {
            if (r > 1) Form8_ListFight_Click(d, s, r - 1);
            decide(s, r);
            ASSERT_TRUE(Form8_CmdOK(d, s)) << f << ' ' << r;
        }
    }
    ASSERT_NE(firstFrame, 0);
    d.CurWaku = Integer(firstFrame);
    Form8State s;
    ASSERT_EQ(Form8_Load(d, s), Form8Open::Opened);
    s.ShareChecked = share;
    decide(s, 1, true);
    ASSERT_TRUE(Form8_CmdOK(d, s));
}

// The result records as text, one line each.
QByteArray recordBytes(const Document& d)
{
    QString t;
    for (int i = 1; i <= d.Counts.KekkaCount; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        t += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                 .arg(k.Waku)
                 .arg(k.Round)
                 .arg(k.No)
                 .arg(k.WinMark, k.Score)
                 .arg(k.PairNo);
    }
    return t.toUtf8();
}

// Every position of the undo history: its caption and its snapshot's bytes.
QByteArray historyBytes(const Document& d)
{
    QByteArray b;
    for (int q = 1; q <= d.Undo.UndoCount; ++q) {
        const int slot = d.Undo.UndoSlot[size_t(q)];
        b += d.Undo.UndoCaption[size_t(q)].toUtf8() + '\n';
        b += QByteArray::fromStdString(sha256(fileBytes(d.Undo.UndoFile[size_t(slot)]))) + '\n';
    }
    return b;
}

struct Golden {
    const char* type;
    int entries, pages;
    bool share;
    const char* saved;     // the file saved after the last commit
    const char* history;   // captions and snapshots of the undo history
    const char* records;   // the result records
    const char* shared;    // the shared result file (sharing on), else ""
};

}   // namespace

TEST(BigResultsGolden, EveryResultEnteredWritesTheSameBytesAsEver)
{
    const Golden cases[] = {
        {"2", 2048, 1, false, "e2f1796570e019af17be15ff0032a962d830ceeb67aa01ab2ebb28272b5df350",
            "46b556b4a38f468f04e6d27091a0b30c61ab8f4761204afc8a3139e8306ac7ce",
            "28b346b5c87922894a0cf3d8020d62e781f36a75953766f1646fa10bbcdc9acc", ""},
        {"3", 2048, 1, false, "44e14d28dc576e30976bb0352f5459b5b1763375d7e8262abdd722555ac35a78",
            "f8c857c1edde94703d044cdeaea2ca834164205a008c22e70088e6777afe2bba",
            "28b346b5c87922894a0cf3d8020d62e781f36a75953766f1646fa10bbcdc9acc", ""},
        // Blocks on pages of their own and the final they meet in.
        {"1", 256, 0, false, "5595b5847569067da24e8230aff2b05f2a360d6aacd0dd43d75547c37bfd01a7",
            "5bdf0173788dc845aafc53aeec56a631cb85817c2875f1dc06d50922dcd266fd",
            "3823830f88ead63ccd8de74dbcafcc952658be783839ba50e6898866bfe8974c", ""},
        {"2", 512, 1, true, "35f0886290ce28e895dca51fd15f90a09354e3b8011ea93fc6fe8977abad2761",
            "d32b54fa9818d0fc1678b4dcdd49d0a29a2a1ed3358491a4df744bf86c77fc41",
            "ded42ef35820954d5276d5aa1cd3043c0b050f86151a749b64911f3f6b95b0e6",
            "685ca0841785f3b1e4aa3fdd98149621a95e9ce291c4642e00c2bef94b238b42"},
    };
    for (const Golden& g : cases) {
        SCOPED_TRACE(std::string(g.type) + " " + std::to_string(g.entries));
        QTemporaryDir dir;
        SetupDoc t(QString::fromLatin1(g.type), 16000);
        t.d.View.Shape1.Width = 16000;
        BigBracket_BuildAndFill(t, QString::fromLatin1(g.type), g.entries, g.pages);
        if (::testing::Test::HasFatalFailure()) return;
        Document& d = t.d;
        d.ShareSettings.ShareResults = 0;
        if (g.share) {
            d.Sv.FilePath[1] = dir.filePath("cup.tmt");
            SharePaths_Set(d);
        }
        ScriptedUi ui;
        enterEverything(d, g.share);
        if (::testing::Test::HasFatalFailure()) return;
        const QString path = dir.filePath("big.tmt");
        ASSERT_TRUE(Tmt_Save(d, path).Ok);

        EXPECT_EQ(sha256(fileBytes(path)), std::string(g.saved));
        EXPECT_EQ(sha256(historyBytes(d)), std::string(g.history));
        EXPECT_EQ(sha256(recordBytes(d)), std::string(g.records));
        if (g.share) {
            EXPECT_EQ(sha256(fileBytes(d.ShareResultPath)), std::string(g.shared));
            EXPECT_FALSE(QFile::exists(d.ShareLockPath));
        }
        EXPECT_GT(d.Counts.KekkaCount, g.entries);
    }
}
