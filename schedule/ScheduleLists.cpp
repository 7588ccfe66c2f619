/*
 * Builds and checks the schedule window's place and start-time lists, whose blocks each begin with
 * the block mark and a header of date, first and last round. FormU_CmdTimeSet checks the boxes,
 * swaps in a newly built block for both lists, then calls Schedule_CheckLists, which parses both
 * lists, pairs and sorts their blocks and writes the lists back. Times are minutes since midnight,
 * written as zero-padded hh:mm so that text order is time order.
 */
#include "schedule/ScheduleLists.h"

#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <optional>

const QString MsgDateMissing = QStringLiteral("日付を入力して下さい");
const QString MsgRoundNotNumber = QStringLiteral("回戦は数字を入力して下さい");
const QString MsgPlaceCountMissing = QStringLiteral("場所数(コート数)を入力して下さい");
const QString MsgNotNumber = QStringLiteral("数字を入力して下さい");
const QString MsgStartMissing = QStringLiteral("試合開始時間を入力して下さい");
const QString MsgTimeFormat = QStringLiteral("試合開始時間は　hh:mm のフォーマットで入力して下さい");
const QString MsgIntervalMissing = QStringLiteral("試合間隔を入力して下さい");
const QString MsgIntervalRange = QStringLiteral("試合間隔は1から180までの数字を入力して下さい");

namespace {

const QChar LF = QLatin1Char('\n');

// A whole number typed into a box: the numeric test, then the 16-bit value.
std::optional<Integer> boxNumber(const QString& text)
{
    if (!rt::IsNumeric(text)) return std::nullopt;
    return rt::TryCInt(text);
}

// Minutes since midnight as zero-padded hours and minutes: 545 gives 09:05.
QString hhmm(int minutes)
{
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A number of a block header; 0 when it is missing or not a number.
Integer headerNumber(const QString& part)
{
    return boxNumber(part).value_or(0);
}

// Shows the message and moves focus to the box; the false lets a check end with return
// refuse(...).
bool refuse(FormUState& s, const QString& message, FormUBox box)
{
    UI().MsgBox(message, MsgButtons::OK);
    s.Focus = box;
    return false;
}

}   // namespace

// Minutes since midnight for exactly hh:mm after StrConvNarrow, -1 otherwise: 09:30 gives 570,
// while 9:30, 24:00 or 12:60 give -1.
int Schedule_TimeOfDay(const QString& text)
{
    const QString t = rt::StrConvNarrow(text);
    if (t.size() != 5 || t[2] != QLatin1Char(':')) return -1;
    for (int i : {0, 1, 3, 4})
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return -1;
    const int h = t.left(2).toInt(), m = t.mid(3).toInt();
    if (h > 23 || m > 59) return -1;
    return h * 60 + m;
}

QString Schedule_BlockHeader(const FormUState& s)
{
    return s.Txtymd + QLatin1Char(' ') + s.TxtFight1 + QStringLiteral("～") + s.TxtFight2 + QStringLiteral("回戦");
}

QString Schedule_RemoveBlock(const FormUState& s, const QString& list)
{
    // Only date and first round are compared, so a block with the same start but another last
    // round is removed too; each kept piece gets its mark back.
    const QString key = s.Txtymd + QLatin1Char(' ') + s.TxtFight1;
    QString out;
    for (const QString& piece : list.split(s.BlockMark)) {
        if (piece.isEmpty()) continue;
        const QString first = piece.section(LF, 0, 0);
        if (first.section(QStringLiteral("～"), 0, 0) != key) out += s.BlockMark + piece;
    }
    if (!out.isEmpty()) out += LF;
    return out;
}

QString Schedule_TimeLines(const FormUState& s)
{
    const int n = boxNumber(s.TxtInterval).value_or(0);
    const int start = Schedule_TimeOfDay(s.TxtStart);
    const int endAt = Schedule_TimeOfDay(s.TxtEnd);
    // No usable interval or start gives no lines; an end that does not parse counts as 23:59.
    if (n < 1 || start < 0) return QString();
    const QString e = endAt < 0 ? QStringLiteral("23:59") : hhmm(endAt);
    QString out;
    int t = start;
    // The start is always written; the loop stops once the next time passes the end or wraps past
    // midnight. Start 09:00, end 10:00, interval 30 gives 09:00, 09:30 and 10:00.
    for (;;) {
        const QString p = hhmm(t);
        out += p + LF;
        t = (t + n) % (24 * 60);
        const QString q = hhmm(t);
        if (q > e || p > q) break;
    }
    return out;
}

// Each piece between block marks becomes a block: the header splits at the space into date and
// rounds, the rounds at ～, with 回戦 cut off; a round that is not a number reads as 0. Empty body
// lines are dropped.
void Schedule_ParseList(const FormUState& s, const QString& list, std::vector<ScheduleBlock>& blocks)
{
    blocks.clear();
    QString text = list;
    text.remove(QLatin1Char('\r'));
    for (const QString& piece : text.split(s.BlockMark)) {
        if (piece.isEmpty()) continue;
        const QStringList lines = piece.split(LF);
        ScheduleBlock b;
        const QStringList header = lines.first().split(QLatin1Char(' '));
        b.Date = header.value(0);
        const QStringList rounds = header.value(1).split(QStringLiteral("～"));
        b.FromRound = headerNumber(rounds.value(0));
        b.ToRound = headerNumber(rounds.value(1).split(QStringLiteral("回戦")).value(0));
        QStringList body;
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].isEmpty()) body << lines[i];
        b.Lines = body.join(LF);
        blocks.push_back(std::move(b));
    }
}

bool Schedule_CheckLists(FormUState& s, const QString& frameType, std::vector<ScheduleBlock>& blocks)
{
    std::vector<ScheduleBlock> times;
    Schedule_ParseList(s, s.RTxtPlace, blocks);
    Schedule_ParseList(s, s.RTxtTime, times);
    // A time block with the same date and rounds is taken at most once; a place block left without
    // times, or without lines, fails before the lists change.
    for (ScheduleBlock& p : blocks)
        for (ScheduleBlock& q : times) {
            if (q.Matched || q.Date != p.Date || q.FromRound != p.FromRound || q.ToRound != p.ToRound) continue;
            p.TimeLines = q.Lines;
            q.Matched = true;
        }
    for (const ScheduleBlock& p : blocks)
        if (p.Lines.isEmpty() || p.TimeLines.isEmpty()) return false;
    // By date, then by first round as a number (round 10 after round 9).
    std::stable_sort(blocks.begin(), blocks.end(), [](const ScheduleBlock& a, const ScheduleBlock& b) {
        if (a.Date != b.Date) return a.Date < b.Date;
        return a.FromRound < b.FromRound;
    });
    // Each block now ends one round before the next starts, across dates too: blocks 1～3 and 2～5
    // become 1～1 and 2～5; the last keeps its own last round.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) blocks[i].ToRound = Integer(blocks[i + 1].FromRound - 1);
    // Frame type 3 marks only the last block as holding the final.
    if (!blocks.empty() && frameType == QLatin1String("3")) blocks.back().FinalFlag = true;
    QString places, timeText;
    for (const ScheduleBlock& b : blocks) {
        // A block left with no rounds is dropped from both rewritten lists, as are time blocks
        // without a place block.
        if (b.ToRound < b.FromRound || b.ToRound < 1) continue;
        const QString header = s.BlockMark + b.Date + QLatin1Char(' ') + QString::number(b.FromRound)
            + QStringLiteral("～") + QString::number(b.ToRound) + QStringLiteral("回戦") + LF;
        places += header + b.Lines + LF;
        timeText += header + b.TimeLines + LF;
    }
    s.RTxtPlace = places;
    s.RTxtTime = timeText;
    return true;
}

bool FormU_CmdTimeSet(FormUState& s, const QString& frameType)
{
    s.Focus = FormUBox::None;
    if (s.Txtymd.isEmpty()) return refuse(s, MsgDateMissing, FormUBox::Txtymd);
    // Both rounds must be numbers: the header is parsed back from them.
    const auto from = boxNumber(s.TxtFight1);
    if (!from) return refuse(s, MsgRoundNotNumber, FormUBox::TxtFight1);
    const auto to = boxNumber(s.TxtFight2);
    if (!to) return refuse(s, MsgRoundNotNumber, FormUBox::TxtFight2);
    if (s.TxtPCnt.isEmpty()) return refuse(s, MsgPlaceCountMissing, FormUBox::TxtPCnt);
    const auto count = boxNumber(s.TxtPCnt);
    if (!count) return refuse(s, MsgNotNumber, FormUBox::TxtPCnt);
    if (s.TxtStart.isEmpty()) return refuse(s, MsgStartMissing, FormUBox::TxtStart);
    if (Schedule_TimeOfDay(s.TxtStart) < 0) return refuse(s, MsgTimeFormat, FormUBox::TxtStart);
    if (s.TxtEnd.isEmpty()) s.TxtEnd = QStringLiteral("23:59");
    else if (Schedule_TimeOfDay(s.TxtEnd) < 0) return refuse(s, MsgTimeFormat, FormUBox::TxtEnd);
    if (s.TxtInterval.isEmpty()) return refuse(s, MsgIntervalMissing, FormUBox::TxtInterval);
    const auto interval = boxNumber(s.TxtInterval);
    if (!interval || *interval < 1 || *interval > 180) return refuse(s, MsgIntervalRange, FormUBox::TxtInterval);

    // The rounds as plain numbers, so that the header reads back as typed.
    s.TxtFight1 = QString::number(*from);
    s.TxtFight2 = QString::number(*to);
    // The lists before this edit, for やり直し.
    s.SavedPlaces = s.RTxtPlace;
    s.SavedTimes = s.RTxtTime;
    s.Label5Visible = true;
    const QString header = Schedule_BlockHeader(s);

    QString places = Schedule_RemoveBlock(s, s.RTxtPlace) + s.BlockMark + header + LF;
    // With a * in the suffix each * becomes the place number, so 第*コート gives 第1コート; otherwise コート
    // gives 1コート.
    const bool numbered = s.TxtFuka.contains(QLatin1Char('*'));
    for (int i = 1; i <= *count; ++i) {
        const QString n = QString::number(i);
        places += (numbered ? QString(s.TxtFuka).replace(QLatin1Char('*'), n) : n + s.TxtFuka) + LF;
    }
    s.RTxtPlace = places;
    s.RTxtTime = Schedule_RemoveBlock(s, s.RTxtTime) + s.BlockMark + header + LF + Schedule_TimeLines(s);

    std::vector<ScheduleBlock> blocks;
    // The result is ignored: with a count of 0 the new block has no places, the check fails and
    // the lists stay as built here, yet OK is enabled.
    Schedule_CheckLists(s, frameType, blocks);
    s.CmdOKEnabled = true;
    return true;
}
