/*
 * Builds the roster import window in Qt and mirrors the import logic R, which holds all its state.
 * Every user action copies the editable controls into R with readControls, calls R's handler and
 * redraws everything from R with Sync. ImportTarget boxes 1..6 accept preview columns dragged from
 * MSFlexGrid1. The drag starts in eventFilter when R accepts a press on a column, and a drop is
 * passed to R as TxtIX_DragDrop. syncing_ keeps the list's own change signals from calling back
 * into R while Sync refills it.
 */
#include "entries/import/FormR.h"

#include "entries/list/PlayerList.h"
#include "platform/GridView_qt.h"
#include "platform/InputCodes_qt.h"
#include "platform/TextFit_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// This custom format marks drags from the preview; its payload is ImportPreviewName.
const QString ImportColumnMime = QStringLiteral("application/x-quillox-import-column");

namespace {
// 15 twips per pixel, rounded to the nearest: px(300) is 20 and px(900) is 60.
constexpr double Twips = 15.0;   // twips per screen pixel
int px(double twips)
{
    return int(twips / Twips + 0.5);
}
}   // namespace

ImportTarget::ImportTarget(FormR* owner, int index) : QLabel(owner), owner_(owner), index_(index)
{
    setObjectName(QStringLiteral("TxtIX%1").arg(index));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // The No and シード boxes are one line high (20 px); the others are 60 px.
    setMinimumHeight(index == 1 || index == 4 ? px(300) : px(900));
    if (index == 6) setToolTip(QStringLiteral("異なる列を続けてドラッグすると、文字が連結(改行コードで連結)されます"));
}

void ImportTarget::dragEnterEvent(QDragEnterEvent* e)
{
    // In Qt, source() is null for drags from another application, so only drags started inside
    // this program are accepted.
    if (e->mimeData()->hasFormat(ImportColumnMime) && e->source()) e->acceptProposedAction();
}

void ImportTarget::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasFormat(ImportColumnMime) && e->source()) e->acceptProposedAction();
}

void ImportTarget::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasFormat(ImportColumnMime) || !e->source()) return;
    // The payload names the preview grid, not a column; the column comes from R's
    // MSFlexGrid1_MouseDown.
    owner_->TxtIX_DragDrop(index_, QString::fromUtf8(e->mimeData()->data(ImportColumnMime)));
    e->acceptProposedAction();
}

FormR::FormR(Document& d, PlayerList& list, QWidget* owner) : ClosingDialog(owner), R(d, list)
{
    setObjectName(QStringLiteral("FormR"));
    setWindowTitle(QStringLiteral("選手インポート:mdb,mde,txt,csv,xls") + QString(15, QChar(0x3000)));
    setModal(false);
    auto* top = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    CmdOpen = new QPushButton(QStringLiteral("ﾌｧｲﾙの選択"), this);
    CmdOpen->setObjectName(QStringLiteral("CmdOpen"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    head->addWidget(CmdOpen);
    head->addWidget(Label3, 1);
    top->addLayout(head);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMaximumHeight(px(1200));
    top->addWidget(List1);

    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    f2->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(QStringLiteral("ｲﾝﾎﾟｰﾄする 列 をﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ"), Frame2);
    hint->setObjectName(QStringLiteral("Label5"));
    f2->addWidget(hint);
    MSFlexGrid1 = GridView_New(Frame2, ImportPreviewName);
    // The viewport filter lets eventFilter see mouse presses before the table handles them.
    GridView_Model(MSFlexGrid1)->SetHeadingRow(false);   // every row of the preview is a grid row
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(px(270));
    MSFlexGrid1->viewport()->installEventFilter(this);
    f2->addWidget(MSFlexGrid1, 1);

    auto* targets = new QGridLayout;
    const char* captions[] = {"", "No", "(1)選手名　　チーム名", "(2)所属", "(3)シード", "(4)その他", "(5)団体選手"};
    // captions[0] is unused, so i is both the caption index and the TxtIX/Cmddel index. Each ×
    // button clears its own target through R.CmdDel_Click(i).
    for (int i = 1; i <= 6; ++i) {
        auto* cap = new QLabel(QString::fromUtf8(captions[i]), Frame2);
        cap->setObjectName(QStringLiteral("Label2_%1").arg(i));
        targets->addWidget(cap, 0, i - 1);
        TxtIX[size_t(i)] = new ImportTarget(this, i);
        targets->addWidget(TxtIX[size_t(i)], 1, i - 1, Qt::AlignTop);
        Cmddel[size_t(i)] = new QToolButton(Frame2);
        Cmddel[size_t(i)]->setObjectName(QStringLiteral("Cmddel%1").arg(i));
        Cmddel[size_t(i)]->setText(QStringLiteral("×"));
        Cmddel[size_t(i)]->setToolTip(QStringLiteral("ｲﾝﾎﾟｰﾄしない場合はｸﾘｯｸ"));
        targets->addWidget(Cmddel[size_t(i)], 2, i - 1, Qt::AlignHCenter);
        connect(Cmddel[size_t(i)], &QToolButton::clicked, this, [this, i] { CmdDel_Click(i); });
    }
    f2->addLayout(targets);
    Check1 = new QCheckBox(QStringLiteral("見出しもｲﾝﾎﾟｰﾄする"), Frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    f2->addWidget(Check1);
    Frame4 = new QWidget(Frame2);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QHBoxLayout(Frame4);
    f4->setContentsMargins(0, 0, 0, 0);
    f4->addWidget(new QLabel(QStringLiteral("ｲﾝﾎﾟｰﾄしない行"), Frame4));
    NoImp = new QLineEdit(Frame4);
    NoImp->setObjectName(QStringLiteral("NoImp"));
    f4->addWidget(NoImp);
    f4->addWidget(new QLabel(QStringLiteral("例　2-5,7"), Frame4));
    f2->addWidget(Frame4);
    auto* bottom = new QHBoxLayout;
    NextCheck = new QCheckBox(QStringLiteral("次回からこの設定とする"), Frame2);
    NextCheck->setObjectName(QStringLiteral("NextCheck"));
    DBOK = new QPushButton(QStringLiteral("インポート開始"), Frame2);
    DBOK->setObjectName(QStringLiteral("DBOK"));
    bottom->addWidget(NextCheck);
    bottom->addStretch();
    bottom->addWidget(DBOK);
    f2->addLayout(bottom);
    top->addWidget(Frame2, 1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    top->addWidget(StatusBar1);

    connect(CmdOpen, &QPushButton::clicked, this, [this] { CmdOpen_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Sync's clear, addItems and setCurrentRow also emit this signal; syncing_ drops those,
        // and row -1 comes from an empty list.
        if (!syncing_ && row >= 0) List1_Click(row);
    });
    connect(DBOK, &QPushButton::clicked, this, [this] { DBOK_Click(); });

    // Loading: beside the list window and as high, with the remembered settings.
    if (owner) {
        const QRect o = owner->frameGeometry();
        // 9000 twips is 600 px wide; the height matches the owner's.
        resize(px(9000), owner->height());
        int left = o.x() + o.width();
        if (const QScreen* s = owner->screen())
            if (left + width() > s->geometry().width()) left = s->geometry().width() - width();
        move(left, o.y());
    }
    // R decides the initial contents and visibility; Sync then applies them.
    R.Form_Load();
    Sync();
}

void FormR::readControls()
{
    // The controls are copied into R before every handler, so that R acts on the user's last
    // edits; Sync then writes R's values back.
    R.Check1 = Check1->isChecked();
    R.NoImp = NoImp->text();
    R.NextCheck = NextCheck->isChecked();
}

void FormR::Sync()
{
    syncing_ = true;
    setEnabled(R.Enabled);
    Label3->setText(R.Label3);
    List1->clear();
    List1->addItems(R.List1);
    List1->setEnabled(R.List1Enabled);
    QPalette lp = List1->palette();
    // A white list when R says so, otherwise grey 224, the same grey as the preview's fixed cells.
    lp.setColor(QPalette::Base, R.List1White ? QColor(Qt::white) : QColor(224, 224, 224));
    List1->setPalette(lp);
    if (R.List1Index >= 0 && R.List1Index < List1->count()) List1->setCurrentRow(R.List1Index);
    StatusBar1->setText(R.StatusText);
    Frame2->setVisible(R.Frame2Visible);
    Frame4->setVisible(R.Frame4Visible);
    const StringGrid& g = R.Preview;
    // The heading row and the fixed number column look like the grid's fixed cells.
    GridView_Model(MSFlexGrid1)->SetFixedCells(1, R.PreviewFixedCols, 0x00E0E0E0);
    GridView_Model(MSFlexGrid1)->Show(g);
    // R keeps widths in twips; only as many columns as both the grid and the width list have are
    // set.
    for (int c = 0; c < g.Cols && size_t(c) < R.PreviewColWidth.size(); ++c)
        MSFlexGrid1->setColumnWidth(c, px(R.PreviewColWidth[size_t(c)]));
    // The columns grow to the names and affiliations they show.
    Grid_FitColumns(MSFlexGrid1, px(3600));
    for (int i = 1; i <= 6; ++i) TxtIX[size_t(i)]->setText(R.TxtIX[size_t(i)]);
    Check1->setChecked(R.Check1);
    NoImp->setText(R.NoImp);
    NextCheck->setChecked(R.NextCheck);
    DBOK->setEnabled(R.DBOKEnabled);
    // Visibility is applied last, after every control holds R's state.
    setVisible(R.Visible);
    syncing_ = false;
}

void FormR::CmdOpen_Click()
{
    readControls();
    // R returns true when it opened a file, and only then is the window shown and brought to the
    // front.
    if (R.CmdOpen_Click()) R.Visible = true;
    Sync();
    if (R.Visible) {
        raise();
        activateWindow();
    }
}

void FormR::List1_Click(int index)
{
    readControls();
    R.List1_Click(index);
    Sync();
}

void FormR::CmdDel_Click(int i)
{
    readControls();
    R.CmdDel_Click(i);
    Sync();
}

void FormR::TxtIX_DragDrop(int i, const QString& source)
{
    readControls();
    R.TxtIX_DragDrop(i, source);
    Sync();
}

void FormR::DBOK_Click()
{
    readControls();
    R.DBOK_Click();
    Sync();
    // After the import, R can ask for the focus on the rows-to-skip box.
    if (R.NoImpFocus) NoImp->setFocus();
    // R hides the window when an import has finished, and the owner is then told through
    // AfterImport.
    if (!R.Visible && AfterImport) AfterImport();
}

bool FormR::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == MSFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // The pressed column comes from the x position; a press right of the last column gives -1,
        // which R sees.
        const int col = MSFlexGrid1->columnAt(int(m->position().x()));
        if (R.MSFlexGrid1_MouseDown(Input_Button(m->button()), col)) {
            auto* mime = new QMimeData;
            mime->setData(ImportColumnMime, ImportPreviewName.toUtf8());
            auto* drag = new QDrag(MSFlexGrid1);
            drag->setMimeData(mime);
            // exec runs the drag until it is dropped or cancelled. Returning true swallows the
            // press, so the table does not also act on it.
            drag->exec(Qt::CopyAction);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool FormR::Form_Unload()
{
    // The controls are read first so that R's unload sees the last checkbox and text values.
    readControls();
    R.Form_Unload();
    return true;
}
