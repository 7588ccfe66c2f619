// Name rows of the chart sent into the player list (名前編集 > 送る >
// 選手一覧へ, 用紙編集 > 選手一覧へ送る > ベストXを送る / 全て送る): the entry
// number, name, affiliation (as the chart shows it) and other text go into
// columns No, 選手名, 所属 and その他 of the list's empty last row, unless a
// data row already holds the same four texts. Only the list changes: one step
// of the list's own undo ring per command, no chart undo step.
#pragma once

#include "entries/list/PlayerList.h"

#include <QSet>

// The four texts of name row `row` of frame w ("" where the row has no such text).
struct NameRowTexts {
    QString No, Name, Syozoku, Other;
};
NameRowTexts NameRow_Texts(const Document& d, int w, int row);

// Adds rows to the list grid without duplicates: the data rows present when
// it is made and every row it added are known by their four texts. Rows are
// gathered and written by Flush (or at the end), the grid growing once.
class ListRowSender {
public:
    explicit ListRowSender(PlayerList& list);
    ~ListRowSender() { Flush(); }
    ListRowSender(const ListRowSender&) = delete;
    ListRowSender& operator=(const ListRowSender&) = delete;
    // Takes the row unless a data row (or a row taken before) holds the same
    // four texts. True when the row was taken.
    bool Add(const NameRowTexts& t);
    // Writes the rows taken into the empty last row onward, each followed by
    // the next, and leaves one empty last row.
    void Flush();

private:
    PlayerList& L;
    QSet<QString> known_;
    std::vector<NameRowTexts> pending_;
    int target_ = 0;
};

// The scope question's verb of a best item: "ベスト4を送る", or "全て送る" (99).
QString BestSend_Verb(int index);

// 選手一覧へ(&U): the row `row` of frame w; records "選手一覧へ送る".
void NameRow_SendToList(PlayerList& list, int w, int row);
// ベストを送る(index) over frames first..last in ascending order: index 99
// every row with a name, otherwise the rows of the best `index` entries in
// their order; records "ベストを送る".
void BestRows_SendToList(PlayerList& list, int index, Integer first, Integer last);
