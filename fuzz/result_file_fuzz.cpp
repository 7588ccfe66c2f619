// libFuzzer target over the shared result and detail files as another PC may
// leave them in the shared folder (code page 932 or UTF-8, with or without a
// byte-order mark, lines twice): read into a tournament with results (take
// all, or merged around this PC's unshared matches), then merged with this
// PC's changes and what it holds that the file lacks, as a commit writes it;
// the merged file is code page 932, holds each row once and is read back
// whole. A refused file leaves the document as it was.
//
// The first byte chooses: bit 0 the detail file instead of the result file,
// bit 1 the share merge with some of this PC's matches kept; the rest is the
// file.
#include "model/DocDefaults.h"
#include "model/tmt/Tmt.h"
#include "platform/FakeMeasure.h"
#include "platform/TextDecode.h"
#include "results/ResultFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray State(Document d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}

[[noreturn]] void Stop(const char* what)
{
    fprintf(stderr, "%s\n", what);
    std::abort();
}

// Every third result's and detail's key, as a commit of this PC notes them.
ShareKeys KeptResults(const Document& d)
{
    ShareKeys keys;
    for (int i = 1; i <= d.Counts.KekkaCount && size_t(i) < d.KekkaList.size(); i += 3)
        keys.insert(ShareKey(d.KekkaList[size_t(i)].Waku, d.KekkaList[size_t(i)].Round, d.KekkaList[size_t(i)].PairNo));
    return keys;
}

ShareKeys KeptDetails(const Document& d)
{
    ShareKeys keys;
    for (int i = 1; i <= d.Counts.KindCounts[9] && size_t(i) < d.TdItem.size(); i += 3)
        keys.insert(ShareKey(d.TdItem[size_t(i)].Waku, d.TdItem[size_t(i)].Round, d.TdItem[size_t(i)].Row));
    return keys;
}

// Every fifth match's or detail's lines as this PC took them from the file.
ShareLines Taken(const Document& d, bool detail)
{
    ShareLines lines = detail ? DetailFile_Lines(d) : ResultFile_MatchLines(d);
    ShareLines out;
    int i = 0;
    for (const auto& [key, text] : lines)
        if (i++ % 5 == 0) out[key] = text;
    return out;
}

bool Read(Document& d, bool detail, const QByteArray& bytes, const ShareKeys* keep, int* taken = nullptr)
{
    ResultFileRead info;
    info.Quiet = true;
    info.Keep = keep;
    const int mode = keep ? ReadShareMerge : ReadTakeAll;
    const bool ok = detail ? DetailFile_ReadBytes(d, bytes, mode, &info)
                           : ResultFile_ReadBytes(d, QStringLiteral("shared.dat1"), bytes, mode, &info);
    if (taken) *taken = info.Taken;
    return ok;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FakeMeasure measure;
    static const Document base = [] {
        Document d;
        Doc_InitDefaults(d);
        d.MeasurePic = &measure;
        const TmtResult r = Tmt_Open(d, QStringLiteral(QX_FUZZ_BASE_TMT));
        if (!r.Ok) Stop("the base tournament did not open");
        return d;
    }();
    static const QByteArray baseState = State(base);
    static const ShareKeys keptResults = KeptResults(base), keptDetails = KeptDetails(base);
    static const ShareLines takenResults = Taken(base, false), takenDetails = Taken(base, true);
    if (size == 0) return 0;
    const bool detail = data[0] & 1, merge = data[0] & 2;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const ShareKeys& kept = detail ? keptDetails : keptResults;

    Document d = base;
    if (!Read(d, detail, bytes, merge ? &kept : nullptr)) {
        if (State(d) != baseState) Stop("a refused file changed the document");
        return 0;
    }
    // This PC's lines of its kept matches put into the file, as a commit
    // shares them, and the file read back.
    const QByteArray merged = detail ? DetailFile_MergedBytes(bytes, d, kept, takenDetails)
                                     : ResultFile_MergedBytes(bytes, d, kept, takenResults);
    if (merged.isNull()) return 0;
    const DecodedText text = Text_Decode(merged);
    if (text.Encoding != TextEncoding::Cp932) Stop("a merged file not in code page 932");
    // Read back into a tournament without results: no line takes the place
    // of another, each row is there once.
    Document e = base;
    if (detail) {
        e.TdItem.resize(1);
        e.Counts.KindCounts[9] = 0;
    } else {
        e.KekkaList.resize(1);
        e.Counts.KekkaCount = 0;
    }
    int taken = 0;
    if (!Read(e, detail, merged, nullptr, &taken)) Stop("a merged file refused");
    if ((detail ? e.Counts.KindCounts[9] : e.Counts.KekkaCount) != taken) Stop("a row twice in a merged file");
    return 0;
}
