/*
 * Builds the 対戦一覧 window and routes its two buttons to the free functions of excel/ListExport.h,
 * keeping every field value in the Form12State s rather than in the widgets. Each handler first
 * copies the line edits into s with readBack, calls the logic, then Sync writes s back onto the
 * widgets, so typed text survives and results show up. The TemplateRun run carries the spreadsheet
 * session, and its Status callback shows progress in Label3 during an export.
 */
#include "excel/Form12.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form12::Form12(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("対戦一覧"));
    auto* top = new QVBoxLayout(this);
    auto* rangeRow = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("置換文字の範囲"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TxtRange = new QLineEdit(this);
    TxtRange->setObjectName(QStringLiteral("TxtRange"));
    rangeRow->addWidget(Label1);
    rangeRow->addWidget(TxtRange);
    top->addLayout(rangeRow);
    auto* pathRow = new QHBoxLayout;
    TxtPath = new QLineEdit(this);
    TxtPath->setObjectName(QStringLiteral("TxtPath"));
    参照 = new QPushButton(QStringLiteral("参照"), this);
    参照->setObjectName(QStringLiteral("参照"));
    pathRow->addWidget(TxtPath, 1);
    pathRow->addWidget(参照);
    top->addLayout(pathRow);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    top->addWidget(Label5);
    CmdOK = new QPushButton(QStringLiteral("対戦一覧出力"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    top->addWidget(CmdOK);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: rgb(0,0,255)"));
    top->addWidget(Label3);
    // Keeps the buttons from acting as the dialog's automatic default, so only a click presses
    // them.
    for (QPushButton* b : {参照, CmdOK}) b->setAutoDefault(false);
    // Progress text also goes into s.Label3 so the next Sync keeps it; processing events without
    // user input lets the label repaint mid-export while no click gets through.
    run.Status = [this](const QString& text) {
        s.Label3 = text;
        Label3->setText(text);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    connect(参照, &QPushButton::clicked, this, [this] { 参照_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

Form12::~Form12()
{
    // Form_Unload and the destructor both call Excel_Quit on the same run.
    Excel_Quit(run);
}

bool Form12::Form_Load()
{
    if (!Form12_Load(d_, s)) return false;
    Sync();
    return true;
}

void Form12::readBack()
{
    s.TxtPath = TxtPath->text();
    s.TxtRange = TxtRange->text();
}

void Form12::Sync()
{
    TxtPath->setText(s.TxtPath);
    TxtRange->setText(s.TxtRange);
    Label5->setText(s.Label5);
    Label3->setText(s.Label3);
}

void Form12::参照_Click()
{
    readBack();
    // Sync runs only when a file was chosen; otherwise the widgets keep what readBack just stored.
    if (Template_Browse(d_.Sv.Taisen2Path, s.TxtPath)) Sync();
}

void Form12::CmdOK_Click()
{
    readBack();
    // The window stays disabled for the whole export, since Status processes events while it runs.
    setEnabled(false);
    Form12_CmdOK_Click(d_, s, run, QDate::currentDate());
    setEnabled(true);
    Sync();
}

bool Form12::Form_Unload()
{
    Excel_Quit(run);
    return true;
}
