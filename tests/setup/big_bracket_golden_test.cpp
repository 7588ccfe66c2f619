// A 2048-entry bracket built by the basic settings, filled by 全ドロップ from
// a 2048-row player list, saved, snapshotted for undo, opened again and saved
// again: the bytes of every file are compared with the bytes this program has
// always written for it (by their SHA-256), one case per frame shape.
#include "setup/BasicSettings.h"

#include "BigBracketFill.h"
#include "model/Undo.h"
#include "model/tmt/Tmt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string sha256(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex().toStdString();
}

// The derived layout of every frame: name-area metrics, column parts and the
// bracket coordinate table, as raw bytes.
QByteArray layoutBytes(const Document& d)
{
    QByteArray b;
    auto put = [&](const auto& v) { b.append(reinterpret_cast<const char*>(&v), sizeof v); };
    for (int f = 1; f <= d.Counts.WakuCount; ++f) {
        const WakuMetrics& m = d.WakuMetricsList[size_t(f)];
        put(m.ColWidth), put(m.ColHeight), put(m.NameWidth), put(m.NameHeight), put(m.CharHeight);
        put(m.CharWidth), put(m.PitchX), put(m.PitchY), put(m.WinnerWidth), put(m.WinnerHeight);
        put(m.PitchFixed);
        const WakuColumns& c = d.WakuColumnsList[size_t(f)];
        put(c.NiParts), put(c.NnParts), put(c.NsParts), put(c.NoParts);
        for (int p = 0; p <= d.BracketCoords.UBound(0); ++p)
            for (int l = 0; l <= d.BracketCoords.UBound(1); ++l)
                for (int s = 0; s <= 2; ++s) put(d.BracketCoords.Get(p, l, s, f));
    }
    return b;
}

struct Golden {
    const char* type;
    const char* saved;      // the file saved after the drop (opened and saved again: the same)
    const char* snapshot;   // the undo snapshot of the drop
    const char* layout;     // the layout after the drop (after opening the file: the same)
    const char* opened;     // the undo snapshot after opening the file
};

}   // namespace

TEST(BigBracketGolden, CreateDropSaveOpenWriteTheSameBytesAsEver)
{
    const Golden cases[] = {
        {"1", "23afd8394b447bfaf066705eab6847b95ee165e6308a4dba4387d0d795d77165",
            "aff1f58aee60e3c9951b3b1de746571bd949bc2bff70615d1a56c6805e8330f2",
            "25deac35c023957ca426b932df90a4f9dac39aaedb620b658c449e0b8e954f5f",
            "00a97a23d1be5a278b8a883b8b84d0fee068c6cada9f0309e186c9333887a722"},
        {"2", "001ffd9344f45deefc782eb09ce7a8fd9b522a652ce9be173da8a66d5a1f1611",
            "bf42aef967b3a31a24f1159afd2ae9f2f342903f2f18821f71acec6dc60e9758",
            "b91577b7decd72723ee23d737b86add16ce9b92080f182173370ebba90a9716c",
            "e9a860eeea684edd76f5694cd9b71add1d76de5e727700a5fcbe8245d4ebe30c"},
        {"3", "fa6541e27091d8faabbf37552f2ca12647cd20af5563f48ea5fa12cd93320322",
            "afbc5e1f494010a970e12190e86a139836153e95849bf8b6717897b48590cfad",
            "54cac04d9bfc720f5461c0b66dbaf8a2157e438d2e53add585fdc30909073e1e",
            "d6e31207b6e8cf3edec8dbd36fa7eeb9041e0e0f3a4eb6406e3dce68d53c3585"},
        {"4", "24446cbf8ede17d56e4b52649697db97c6703df520bea1de47ace3d735fdc702",
            "17fc3f97beaee8484e45b08c21b91923a39bec0ae121b1a2073925eeaa35f777",
            "e3da41942cfedd272c8810a807d11baea537759b11dd6740ca831961b03d5f16",
            "8ec7e91013c6d2f84a5f028e8da585b210440218e3983d0f33596560ad461c04"},
    };
    for (const Golden& g : cases) {
        SCOPED_TRACE(g.type);
        QTemporaryDir dir;
        SetupDoc t(QString::fromLatin1(g.type), 16000);
        t.d.View.Shape1.Width = 16000;
        BigBracket_BuildAndFill(t, QString::fromLatin1(g.type));
        if (::testing::Test::HasFatalFailure()) return;
        Document& d = t.d;

        const QString path = dir.filePath("big.tmt");
        ASSERT_TRUE(Tmt_Save(d, path).Ok);
        const QByteArray saved = fileBytes(path);
        auto lastSnapshot = [&] {
            return fileBytes(d.Undo.UndoFile[size_t(d.Undo.UndoSlot[size_t(d.Undo.UndoCount)])]);
        };
        const QByteArray snapshot = lastSnapshot();
        const QByteArray layout = layoutBytes(d);

        ASSERT_TRUE(Tmt_Open(d, path).Ok);
        ASSERT_TRUE(Undo_Save(d, QStringLiteral("開く")));
        const QByteArray opened = lastSnapshot();
        const QString again = dir.filePath("again.tmt");
        ASSERT_TRUE(Tmt_Save(d, again).Ok);

        EXPECT_GT(saved.size(), 500000);
        EXPECT_EQ(sha256(saved), std::string(g.saved));
        EXPECT_EQ(sha256(snapshot), std::string(g.snapshot));
        EXPECT_EQ(sha256(layout), std::string(g.layout));
        EXPECT_EQ(sha256(opened), std::string(g.opened));
        EXPECT_TRUE(layoutBytes(d) == layout);
        EXPECT_TRUE(fileBytes(again) == saved);
    }
}
