// The final and placement-match items of the main window's page pop-up menu.
#include "app/FinalCommands.h"
#include "app/Form1.h"
#include "bracket/PlayoffWaku.h"
#include "canvas/DecisionMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

void Form1::buildDecisionItems()
{
    決勝戦挿入 = 用紙編集->addAction(QStringLiteral("決勝戦挿入(&F)"), this, [this] { 決勝戦挿入_Click(); });
    決勝戦挿入->setObjectName(QStringLiteral("決勝戦挿入"));
    決勝戦挿入->setVisible(false);
    決定戦挿入 = 用紙編集->addMenu(QStringLiteral("決定戦挿入"));
    決定戦挿入->setObjectName(QStringLiteral("決定戦挿入"));
    決定戦挿入->menuAction()->setVisible(false);
    for (size_t j = 0; j < DecisionLevels.size(); ++j) {
        const int index = DecisionLevels[j];
        決定戦[j] = 決定戦挿入->addAction(PlayoffWaku_Caption(index), this, [this, index] { 決定戦_Click(index); });
        決定戦[j]->setObjectName(QStringLiteral("決定戦_%1").arg(index));
        決定戦[j]->setCheckable(true);
    }
}

void Form1::DecisionMenu_Popup(const QPoint& at)
{
    // The press point in page twips: inserted frames sit there.
    const double pw = d.PageSetup.PaperWidth, ph = d.PageSetup.PaperHeight;
    if (用紙->width() > 0 && 用紙->height() > 0) {
        d.CurElem.X = Single(at.x() * pw / 用紙->width());
        d.CurElem.Y = Single(at.y() * ph / 用紙->height());
    }
    // A current frame with entries: the placement items start hidden and unchecked.
    if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && d.Waku[size_t(d.CurWaku)].EntryCount >= 1)
        for (QAction* a : 決定戦) {
            a->setVisible(false);
            a->setChecked(false);
        }
    // Inside a frame the items keep the state of their last preparation.
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.State == QLatin1String("0") && w.Page == d.CurPage && d.CurElem.X >= w.X
            && d.CurElem.X <= w.X + w.Width && d.CurElem.Y >= w.Y && d.CurElem.Y <= w.Y + w.Height)
            return;
    }
    DecisionMenuState m;
    DecisionMenu_Set(d, d.CurPage, m);
    決勝戦挿入->setVisible(m.Visible);
    決定戦挿入->menuAction()->setVisible(m.Visible);
    for (size_t j = 0; j < 決定戦.size(); ++j) {
        決定戦[j]->setVisible(m.Items[j].Visible);
        決定戦[j]->setEnabled(m.Items[j].Enabled);
        if (m.Items[j].Checked) 決定戦[j]->setChecked(true);
    }
}

void Form1::決勝戦挿入_Click()
{
    ::決勝戦挿入_Click(d);
}

void Form1::決定戦_Click(int index)
{
    ::決定戦_Click(d, index);
}
