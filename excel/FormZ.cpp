/*
 * Builds the リーグ戦読込 window (four explanatory labels, the sort tick box and the import button) over
 * excel/LeagueImport.h. Form_Load fills the FormZState from the document and shows its ChkSort;
 * the button copies the tick back into s and runs FormZ_CmdLeague_Click, closing the window only
 * when a bracket was built.
 */
#include "excel/FormZ.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

FormZ::FormZ(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormZ"));
    setWindowTitle(QStringLiteral("リーグ戦読込"));
    auto* top = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        // A run of blanks inside a text stands where its line breaks; such a
        // text keeps its lines, and the window is as wide as the widest.
        QString text = LeagueLabels[i];
        text.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\n"));
        Label1[i] = new QLabel(text, this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setWordWrap(!text.contains(u'\n'));
        top->addWidget(Label1[i]);
    }
    ChkSort = new QCheckBox(QStringLiteral("所属が分散するように並び替える"), this);
    ChkSort->setObjectName(QStringLiteral("ChkSort"));
    top->addWidget(ChkSort);
    CmdLeague = new QPushButton(QStringLiteral("リーグ戦読込"), this);
    CmdLeague->setObjectName(QStringLiteral("CmdLeague"));
    CmdLeague->setToolTip(
        QStringLiteral("Sheet3(エクセルシート)に記載された名簿を取り込み、トーナメント表を出力します。"));
    CmdLeague->setAutoDefault(false);
    top->addWidget(CmdLeague);
    // Disables the window and stacks a wait cursor; each Busy(true) must be paired with
    // Busy(false) to pop it, which the import's guard does on every return.
    s.Busy = [this](bool on) {
        setEnabled(!on);
        if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    };
    connect(CmdLeague, &QPushButton::clicked, this, [this] { CmdLeague_Click(); });
}

void FormZ::Form_Load()
{
    FormZ_Load(d_, s);
    ChkSort->setChecked(s.ChkSort == 1);
}

void FormZ::CmdLeague_Click()
{
    // Stored as 1 or 0, the form FormZ_Load reads from the saved LeagueSpread setting.
    s.ChkSort = ChkSort->isChecked() ? 1 : 0;
    const bool built = FormZ_CmdLeague_Click(d_, s);
    if (!built) return;
    close();
    // Without a parent nothing is raised.
    if (QWidget* main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
}
