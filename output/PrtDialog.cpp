// The printer settings dialog.
#include "output/PrtDialog.h"

#include "output/FormB.h"
#include "output/Widgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Fills slots 1 and 2 of the array and leaves slot 0 null, so button indices match the logic's
// 1-based option numbers; the title may be empty.
QGroupBox* OptionGroup(const QString& title, QRadioButton* (&opts)[3], const QString& a, const QString& b)
{
    auto* g = new QGroupBox(title);
    auto* l = new QHBoxLayout(g);
    opts[1] = new QRadioButton(a);
    opts[2] = new QRadioButton(b);
    l->addWidget(opts[1]);
    l->addWidget(opts[2]);
    return g;
}
}   // namespace

// Builds the widgets empty; Load must run before exec to fill them from the logic. Each handler
// below forwards to the logic and then calls Refresh to copy its state back.
PrtDialog::PrtDialog(Document& d, QWidget* owner) : ClosingDialog(owner), logic_(d)
{
    setWindowTitle(QStringLiteral("プリンターの設定"));
    setModal(true);
    auto* top = new QVBoxLayout(this);

    auto* printer = new QGroupBox(QStringLiteral("プリンター"));
    auto* pl = new QGridLayout(printer);
    PrtName = new QComboBox;
    CmdDetail = new QPushButton(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ"));
    pl->addWidget(new QLabel(QStringLiteral("ﾌﾟﾘﾝﾀｰ名")), 0, 0);
    pl->addWidget(PrtName, 0, 1);
    pl->addWidget(CmdDetail, 0, 2);
    top->addWidget(printer);

    auto* paper = new QGroupBox(QStringLiteral("用紙"));
    auto* gl = new QGridLayout(paper);
    PrtSize = new QComboBox;
    CmbKyusi = new QComboBox;
    CmbQuality = new QComboBox;
    gl->addWidget(new QLabel(QStringLiteral("サイズ")), 0, 0);
    gl->addWidget(PrtSize, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("給紙方法")), 1, 0);
    gl->addWidget(CmbKyusi, 1, 1);
    gl->addWidget(new QLabel(QStringLiteral("解像度")), 2, 0);
    gl->addWidget(CmbQuality, 2, 1);
    top->addWidget(paper);

    top->addWidget(
        OptionGroup(QStringLiteral("印刷の向き"), PrtOrientation, QStringLiteral("縦"), QStringLiteral("横")));

    auto* copies = new QGroupBox(QStringLiteral("印刷部数"));
    auto* cl = new QHBoxLayout(copies);
    CmbCopies = new QComboBox;
    cl->addWidget(CmbCopies);
    top->addWidget(copies);

    auto* range =
        OptionGroup(QString(), OptPrintPg, QStringLiteral("全ﾍﾟｰｼﾞ印刷"), QStringLiteral("表示中のﾍﾟｰｼﾞを印刷"));
    top->addWidget(range);
    top->addWidget(new QLabel(QStringLiteral("ﾍﾟｰｼﾞ指定　　例)1-2,4  　　省略時:現在表示中のﾍﾟｰｼﾞ")));
    OutPage = new QLineEdit;
    top->addWidget(OutPage);
    top->addWidget(OptionGroup(QString(), OptColor, QStringLiteral("モノクロ印刷"), QStringLiteral("カラー印刷")));

    CmdOK = new QPushButton(QStringLiteral("OK"));
    top->addWidget(CmdOK);

    // The orientation chosen in the user-paper window comes back through this callback into
    // PrtOrientation_Click, and then the widgets are refreshed.
    logic_.PreviewUserPaper = [this, &d](PrtDialogLogic& l) {
        FormB::Preview(d, QStringLiteral("P"), this, [this, &l](int o) {
            l.PrtOrientation_Click(o);
            Refresh();
        });
    };
    logic_.OpenProperties = [this](const QString& device) { Printer().ShowProperties(device, this); };

    // activated is emitted only for a choice the user makes, so Refresh setting the index does not
    // re-enter these handlers.
    connect(PrtName, &QComboBox::activated, this, [this](int i) {
        logic_.PrtName_Click(PrtName->itemText(i));
        Refresh();
    });
    connect(PrtSize, &QComboBox::activated, this, [this](int i) {
        logic_.PrtSize_Click(i);
        Refresh();
        // Choosing the user paper can accept the dialog through the logic's OK path.
        if (logic_.Closed) accepted_();
    });
    connect(CmbKyusi, &QComboBox::activated, this, [this](int i) {
        logic_.CmbKyusi_Click(i);
        Refresh();
    });
    connect(CmbQuality, &QComboBox::activated, this, [this](int i) {
        logic_.CmbQuality_Click(i);
        Refresh();
    });
    connect(CmbCopies, &QComboBox::activated, this, [this](int i) {
        logic_.CmbCopies_Click(i);
        Refresh();
    });
    for (int i = 1; i <= 2; ++i) {
        // toggled fires for the button turned off as well as for the one turned on; only the one
        // turned on is passed on.
        connect(PrtOrientation[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            logic_.PrtOrientation_Click(i);
            Refresh();
        });
        connect(OptPrintPg[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            logic_.OptPrintPg_Click(i);
            Refresh();
        });
        connect(OptColor[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            logic_.OptColor_Click(i);
            Refresh();
        });
    }
    // textEdited is not emitted by setText, so Refresh writing the text back does not loop.
    connect(OutPage, &QLineEdit::textEdited, this, [this](const QString& t) {
        logic_.OutPage_Change(t);
        Refresh();
    });
    connect(CmdDetail, &QPushButton::clicked, this, [this] {
        logic_.CmdDetail_Click();
        Refresh();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        // The return value is not used: Closed tells whether the dialog was accepted, and
        // OutPageFocus whether a page list was refused.
        logic_.CmdOK_Click();
        Refresh();
        if (logic_.Closed) accepted_();
        else if (logic_.OutPageFocus) OutPage->setFocus();
    });
}

void PrtDialog::accepted_()
{
    accept();
}

void PrtDialog::Load()
{
    logic_.Form_Load();
    Refresh();
}

void PrtDialog::Refresh()
{
    ListModel_Show(logic_.PrtName, PrtName);
    ListModel_Show(logic_.PrtSize, PrtSize);
    ListModel_Show(logic_.CmbKyusi, CmbKyusi);
    ListModel_Show(logic_.CmbCopies, CmbCopies);
    {
        // a quality in dots per inch is shown as its number, outside the list
        QSignalBlocker block(CmbQuality);
        // Signals are blocked while the list is rebuilt. With no list index, the box shows no item
        // and shows the number as placeholder text.
        ListModel_Show(logic_.CmbQuality, CmbQuality);
        if (logic_.CmbQuality.ListIndex < 0) {
            CmbQuality->setCurrentIndex(-1);
            CmbQuality->setPlaceholderText(logic_.CmbQuality.Text);
        }
    }
    // Checks only the button matching v; a value of 0 leaves both untouched, and signals are
    // blocked so that no handler runs.
    auto setOpt = [](QRadioButton*(&opts)[3], int v) {
        for (int i = 1; i <= 2; ++i) {
            QSignalBlocker block(opts[i]);
            if (v == i) opts[i]->setChecked(true);
        }
    };
    setOpt(PrtOrientation, logic_.PrtOrientation);
    setOpt(OptPrintPg, logic_.OptPrintPg);
    setOpt(OptColor, logic_.OptColor);
    if (OutPage->text() != logic_.OutPage) OutPage->setText(logic_.OutPage);
    // The whole dialog follows the logic's Enabled, which is false while a printer is being
    // loaded.
    setEnabled(logic_.Enabled);
}

bool PrtDialog::Form_Unload()
{
    // Always returns true, so closing is never refused; the logic puts back any changes that were
    // not accepted.
    logic_.Form_Unload();
    return true;
}

void ShowPrtDialog(Document& d, QWidget* owner)
{
    // The dialog lives on the stack; exec returns when it is closed.
    PrtDialog w(d, owner);
    w.Load();
    w.exec();
}
