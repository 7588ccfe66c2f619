// Result files on disk: a tournament saved in a temporary folder with its
// share paths, files written and read back as bytes.
#pragma once

#include "ResultFixture.h"

#include "platform/Codec932.h"
#include "results/ResultFiles.h"
#include "results/ResultShare.h"
#include "results/SharePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Each test gets its own temporary folder, which QTemporaryDir removes when the test ends, so the
// tournament file and its share files never outlive the test.
class ShareTest : public ResultTest {
protected:
    QTemporaryDir dir;

    ShareTest()
    {
        d.Sv.FilePath[1] = dir.filePath("cup.tmt");
        // The tournament's file path is set first, so this call sees a document whose file lies
        // inside the temporary folder.
        SharePaths_Set(d);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static void put(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file of CP932 lines, each ended by CR LF.
    static void putLines(const QString& p, const QStringList& lines)
    {
        QString t;
        for (const QString& l : lines) t += l + "\r\n";
        put(p, cp932::Encode(t));
    }
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        // A file that cannot be opened reads as the marker "<missing>", so an expected empty file
        // never matches an absent one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QStringList lines(const QString& p)
    {
        QStringList l = cp932::Decode(bytes(p)).split("\r\n");
        // A final CR LF leaves an empty last piece, e.g. "a\r\nb\r\n" splits into a, b and "";
        // dropping it returns exactly the lines putLines wrote.
        if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
        return l;
    }
    KekkaRec& addRecord(int f, int round, int no, const QString& mark, const QString& score, int pair)
    {
        KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
        *k = KekkaRec{Integer(f), Integer(round), Integer(no), mark, score, Integer(pair)};
        return *k;
    }
    TextItem& addDetail(int f, int round, int row, const QString& text, const QString& state = "0")
    {
        TextItem* t = List_Append(d.TdItem, d.Counts.KindCounts[9]);
        // No takes the new count, so it equals the item's 1-based position in TdItem.
        t->No = d.Counts.KindCounts[9];
        t->Kind = "TD";
        t->Waku = Integer(f);
        t->Round = Integer(round);
        t->Row = Integer(row);
        t->PairNo = 1;
        t->Page = 1;
        t->FontNo = 1;
        t->Text = text;
        t->State = state;
        return *t;
    }
    // Records held for (frame, round, row).
    int held(int f, int round, int no) const
    {
        int n = 0;
        // Records are 1-based up to KekkaCount; a count above one shows the same match stored
        // twice.
        for (int i = 1; i <= d.Counts.KekkaCount; ++i) {
            const KekkaRec& k = d.KekkaList[size_t(i)];
            n += k.Waku == f && k.Round == round && k.No == no;
        }
        return n;
    }
    const KekkaRec* record(int f, int round, int no) const
    {
        // Scanning from the end returns the most recently appended match for the key, or nullptr
        // when none exists.
        for (int i = d.Counts.KekkaCount; i >= 1; --i) {
            const KekkaRec& k = d.KekkaList[size_t(i)];
            if (k.Waku == f && k.Round == round && k.No == no) return &k;
        }
        return nullptr;
    }
};
