/*
 * Implements the word palette: three word lists, an add panel that trades places with a word-file
 * open panel, placement options and a Drag button. The widgets are not the record: before a FormL_
 * function runs, fromWidgets copies each list's selection and current row into the state s, and
 * afterwards Sync rewrites the lists, check boxes, panels and status bar from s. WordListBox and
 * WordInputBox turn mouse and drag events into callbacks wired up in the constructor, and each
 * drag carries its source list number through DragMime so a drop knows where a word came from.
 */
#include "dialogs/FormL.h"

#include "canvas/AltDrag.h"
#include "dialogs/WordFileCommands.h"
#include "platform/DragMime_qt.h"
#include "platform/InputCodes_qt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// The list a drag of a word comes from (1 to 3), 0 for any other drag.
int wordDragList(const QMimeData* mime)
{
    // DragMime_Source writes the list number into k; a word-list drag whose number lies outside 1
    // to 3 still counts as no word drag.
    int k = 0;
    if (DragMime_Source(mime, &k) != DragSource::WordList) return 0;
    return k >= 1 && k <= 3 ? k : 0;
}

}   // namespace

void WordListBox::mousePressEvent(QMouseEvent* e)
{
    // When the palette takes the press itself, for a menu or a drag, the base class never sees it,
    // so the list's selection stays as it was.
    if (Pressed && Pressed(e)) return;
    QListWidget::mousePressEvent(e);
}

void WordListBox::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class runs first so that Released sees the selection after the click has already
    // toggled it.
    QListWidget::mouseReleaseEvent(e);
    if (Released) Released();
}

void WordListBox::dragEnterEvent(QDragEnterEvent* e)
{
    // Only drags of words from the palette's lists are accepted; the Drag button's drag and
    // anything from outside are refused.
    if (wordDragList(e->mimeData()) != 0) e->acceptProposedAction();
    else e->ignore();
}

void WordListBox::dragMoveEvent(QDragMoveEvent* e)
{
    if (wordDragList(e->mimeData()) != 0) e->acceptProposedAction();
    else e->ignore();
}

void WordListBox::dropEvent(QDropEvent* e)
{
    const int from = wordDragList(e->mimeData());
    if (from == 0) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // The source list number from the drag, not the drop position, is what the palette uses to
    // move the word.
    if (Dropped) Dropped(from);
}

// The Drag button's words are not for the input box; other programs' text is.
void WordInputBox::dragEnterEvent(QDragEnterEvent* e)
{
    if (wordDragList(e->mimeData()) != 0) e->acceptProposedAction();
    else if (DragMime_Source(e->mimeData()) != DragSource::None) e->ignore();
    else QPlainTextEdit::dragEnterEvent(e);
}

void WordInputBox::dragMoveEvent(QDragMoveEvent* e)
{
    if (wordDragList(e->mimeData()) != 0) e->acceptProposedAction();
    else if (DragMime_Source(e->mimeData()) != DragSource::None) e->ignore();
    else QPlainTextEdit::dragMoveEvent(e);
}

void WordInputBox::dropEvent(QDropEvent* e)
{
    // A word drag passes its list number to Dropped; a drag of another of the program's own kinds
    // is refused before the editor could insert it.
    const int from = wordDragList(e->mimeData());
    if (from != 0) {
        e->acceptProposedAction();
        if (Dropped) Dropped(from);
    } else if (DragMime_Source(e->mimeData()) != DragSource::None) {
        e->ignore();
    } else {
        QPlainTextEdit::dropEvent(e);
    }
}

FormL::FormL(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormL"));
    setWindowTitle(QStringLiteral("単語挿入"));
    auto* top = new QVBoxLayout(this);

    auto* tools = new QHBoxLayout;
    // autoDefault off keeps a focused button from becoming the dialog default that the Enter key
    // would press.
    auto button = [this](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        return b;
    };
    CmdOpen = button("CmdOpen", QStringLiteral("開く"), QStringLiteral("単語を開く"));
    CmdSave = button("CmdSave", QStringLiteral("保存"), QStringLiteral("単語の保存"));
    CmdFont = button("CmdFont", QStringLiteral("ﾌｫﾝﾄ"), QStringLiteral("Dragで落とし込む単語のフォント"));
    CmdDel = button("CmdDel", QStringLiteral("削除"), QStringLiteral("「選択中の単語」を削除"));
    for (QPushButton* b : {CmdOpen, CmdSave, CmdFont, CmdDel}) tools->addWidget(b);
    tools->addStretch();
    top->addLayout(tools);
    connect(CmdOpen, &QPushButton::clicked, this, [this] { CmdOpen_Click(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* add = new QGridLayout(Frame1);
    Label1 = new QLabel(QStringLiteral("新規の単語は、下のﾃｷｽﾄﾎﾞｯｸｽに入力し、「単語xへ」のボタンを押下"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    add->addWidget(Label1, 0, 0, 1, 3);
    Text1 = new WordInputBox(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Two text lines plus 8 pixels of frame: with a 16 px line the box is 40 px high.
    Text1->setFixedHeight(Text1->fontMetrics().height() * 2 + 8);
    add->addWidget(Text1, 1, 0, 1, 3);
    const char* addCaptions[] = {"", "単語１へ↓", "単語2へ↓", "単語3へ↓"};
    // Slot 0 stays empty so that CmdAdd[k] and List1[k] share the same 1-based number k.
    for (int k = 1; k <= 3; ++k) {
        CmdAdd[size_t(k)] = button("", QString::fromUtf8(addCaptions[k]), QString());
        CmdAdd[size_t(k)]->setObjectName(QStringLiteral("CmdAdd%1").arg(k));
        add->addWidget(CmdAdd[size_t(k)], 2, k - 1);
        connect(CmdAdd[size_t(k)], &QPushButton::clicked, this, [this, k] { CmdAdd_Click(k); });
    }
    top->addWidget(Frame1);

    // The open panel takes the add panel's place while a word file is opened.
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* open = new QGridLayout(Frame2);
    // The button-group ids 0 to 3 equal the Option indices, so Sync can check Option[s.OpenCol]
    // directly.
    destinations_ = new QButtonGroup(this);
    const struct {
        const char* caption;
        const char* tip;
    } dests[] = {{"規定", "ファイルに保存された状態のまま"}, {"左端へ", "左端のエリアへ送る"},
        {"中央へ", "中央のエリアへ送る"}, {"右端へ", "右端のエリアへ送る"}};
    for (int i = 0; i <= 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(dests[i].caption), Frame2);
        o->setObjectName(QStringLiteral("Option%1").arg(i));
        o->setToolTip(QString::fromUtf8(dests[i].tip));
        destinations_->addButton(o, i);
        open->addWidget(o, 0, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
        Option[size_t(i)] = o;
    }
    Option[0]->setChecked(true);
    CmdFileOpen = button("CmdFileOpen", QStringLiteral("ファイルを開く"), QString());
    CmdCancel = button("CmdCancel", QStringLiteral("ｷｬﾝｾﾙ"), QString());
    open->addWidget(CmdFileOpen, 1, 0, 1, 2);
    open->addWidget(CmdCancel, 1, 2, 1, 2);
    connect(CmdFileOpen, &QPushButton::clicked, this, [this] { CmdFileOpen_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    // Hidden and disabled until Sync finds s.OpenState set.
    Frame2->setVisible(false);
    Frame2->setEnabled(false);
    top->addWidget(Frame2);

    auto* lists = new QHBoxLayout;
    for (int k = 1; k <= 3; ++k) {
        auto* l = new WordListBox(this);
        l->setObjectName(QStringLiteral("List1%1").arg(k));
        // MultiSelection makes each click toggle one word; built-in dragging is off because drags
        // are started by List1_MouseDown through DragMime_Start.
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setAcceptDrops(true);
        l->setDragEnabled(false);
        l->Dropped = [this, k](int from) { List1_DragDrop(k, from); };
        l->Pressed = [this, k](QMouseEvent* m) {
            // Qt's button and modifiers are turned into the numeric codes that List1_MouseDown and
            // the FormL_ functions work with.
            const int button = Input_Button(m->button());
            const int shift = Input_Shift(m->modifiers());
            // The right button never changes the selection.
            return List1_MouseDown(k, button, shift) || button == 2;
        };
        l->Released = [this, k] { List1_MouseUp(k); };
        List1[size_t(k)] = l;
        lists->addWidget(l);
    }
    List1[1]->setToolTip(QStringLiteral("他の列へ移動する場合は、「ALTキー」を押しながらﾄﾞﾗｯｸﾞ"));
    Text1->Dropped = [this](int from) { Text1_DragDrop(from); };
    top->addLayout(lists, 1);

    auto* selection = new QHBoxLayout;
    CmdSelect = button("CmdSelect", QStringLiteral("全選択"), QString());
    CmdRelease = button("CmdRelease", QStringLiteral("全解除"), QString());
    ChkExclusive = new QCheckBox(QStringLiteral("排他選択"), this);
    ChkExclusive->setObjectName(QStringLiteral("ChkExclusive"));
    selection->addStretch();
    selection->addWidget(CmdSelect);
    selection->addWidget(CmdRelease);
    selection->addWidget(ChkExclusive);
    selection->addStretch();
    top->addLayout(selection);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* placement = new QGridLayout(Frame3);
    options_ = new QButtonGroup(this);
    // The placement buttons are laid out by their row and column, not by index: index 3 sits at
    // row 1 column 0, left of index 2.
    const struct {
        const char* caption;
        int row, col;
    } opts[] = {
        {"左配置", 0, 0}, {"中央配置", 0, 1}, {"内側揃え", 1, 1}, {"均等", 1, 0}, {"外側", 1, 2}, {"右配置", 0, 2}};
    for (int i = 0; i <= 5; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(opts[i].caption), Frame3);
        o->setObjectName(QStringLiteral("SoroeOpt%1").arg(i));
        options_->addButton(o, i);
        placement->addWidget(o, opts[i].row, opts[i].col);
        connect(o, &QRadioButton::clicked, this, [this, i] { SoroeOpt_Click(i); });
        SoroeOpt[size_t(i)] = o;
    }
    // Index 4 keeps its button and id so the indices stored in s.P.Option still line up, but it
    // cannot be chosen.
    SoroeOpt[4]->setEnabled(false);   // not offered
    top->addWidget(Frame3, 0, Qt::AlignHCenter);

    ChkNoLf = new QCheckBox(QStringLiteral("改行せず1列でドロップ"), this);
    ChkNoLf->setObjectName(QStringLiteral("ChkNoLf"));
    top->addWidget(ChkNoLf, 0, Qt::AlignHCenter);
    CmdDrag = button("CmdDrag", QStringLiteral("Drag"), QString());
    CmdDrag->setEnabled(false);
    // The filter lets a left press start the drag before the button would register a click.
    CmdDrag->installEventFilter(this);
    top->addWidget(CmdDrag, 0, Qt::AlignHCenter);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    top->addWidget(StatusBar1);

    // One context menu serves all three lists; List1_MouseDown decides which actions show before
    // it pops up.
    List編集 = new QMenu(this);
    List編集->setObjectName(QStringLiteral("List編集"));
    昇順ソート = List編集->addAction(QStringLiteral("昇順ソート"), this, [this] { 昇順ソート_Click(); });
    昇順ソート->setObjectName(QStringLiteral("昇順ソート"));
    降順ソート = List編集->addAction(QStringLiteral("降順ソート"), this, [this] { 降順ソート_Click(); });
    降順ソート->setObjectName(QStringLiteral("降順ソート"));
    貼付 = List編集->addAction(QStringLiteral("貼付(&P)"), this, [this] { 貼付_Click(); });
    貼付->setObjectName(QStringLiteral("貼付"));

    connect(CmdDel, &QPushButton::clicked, this, [this] { CmdDel_Click(); });
    connect(CmdSelect, &QPushButton::clicked, this, [this] { CmdSelect_Click(); });
    connect(CmdRelease, &QPushButton::clicked, this, [this] { CmdRelease_Click(); });
    connect(ChkExclusive, &QCheckBox::clicked, this, [this] { ChkExclusive_Click(); });
    connect(ChkNoLf, &QCheckBox::clicked, this, [this] { ChkNoLf_Click(); });
    connect(CmdFont, &QPushButton::clicked, this, [this] { CmdFont_Click(); });
    // A click can only come from the keyboard: the mouse starts the drag.
    connect(CmdDrag, &QPushButton::clicked, this, [this] { CmdDrag_Click(); });
    resize(300, 480);
}

void FormL::Form_Load()
{
    FormL_Load(d_, s);
    Sync();
}

bool FormL::Form_Unload()
{
    // Reading the widgets first keeps selections made since the last handler from being lost when
    // the window closes.
    StoreWords();
    FormL_Unload(d_, s);
    return true;
}

void FormL::StoreWords()
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    FormL_StoreWords(d_, s);
}

WordPalette FormL::Choice() const
{
    return FormL_Choice(d_, s);
}

void FormL::fromWidgets(int k)
{
    // The widget's selection and current word; the words are the state's.
    WordListBox* l = List1[size_t(k)];
    // Only rows below both the widget's count and sel's length are copied, so a mismatch between
    // the two never indexes out of range.
    std::vector<bool>& sel = FormL_Selected(s, k);
    for (int row = 0; row < l->count() && size_t(row) < sel.size(); ++row)
        sel[size_t(row)] = l->item(row)->isSelected();
    // s.Current is 0-based by list, so list k's current row sits at k - 1; currentRow gives -1
    // when no row is current.
    s.Current[size_t(k - 1)] = l->currentRow();
}

void FormL::Sync()
{
    for (int k = 1; k <= 3; ++k) {
        WordListBox* l = List1[size_t(k)];
        const QStringList& words = FormL_Words(s, k);
        // Blocking signals keeps the clear, the new items and the selection changes from firing
        // the list's signals while the state is copied in.
        const QSignalBlocker block(l);
        bool same = l->count() == words.size();
        for (int row = 0; same && row < l->count(); ++row) same = l->item(row)->text() == words[row];
        // Items are rebuilt only when the count or a text differs, so an unchanged list keeps its
        // items and scroll position.
        if (!same) {
            l->clear();
            l->addItems(words);
        }
        const std::vector<bool>& sel = FormL_Selected(s, k);
        const int cur = s.Current[size_t(k - 1)];
        // NoUpdate moves the current row without touching the selection, which the loop below sets
        // row by row; rows past sel's end end up unselected.
        l->setCurrentRow(cur, QItemSelectionModel::NoUpdate);
        for (int row = 0; row < l->count(); ++row)
            l->item(row)->setSelected(size_t(row) < sel.size() && sel[size_t(row)]);
    }
    ChkExclusive->setChecked(s.ChkExclusive);
    ChkNoLf->setChecked(s.ChkNoLf);
    // An out-of-range value leaves the radio buttons as they are; the same holds for OpenCol
    // below.
    if (s.P.Option >= 0 && s.P.Option <= 5) SoroeOpt[size_t(s.P.Option)]->setChecked(true);
    CmdDrag->setEnabled(s.CmdDragEnabled);
    StatusBar1->showMessage(s.Status);
    // The add panel or the open panel.
    Frame1->setVisible(!s.OpenState);
    Frame1->setEnabled(!s.OpenState);
    Frame2->setVisible(s.OpenState);
    Frame2->setEnabled(s.OpenState);
    CmdSelect->setEnabled(!s.OpenState);
    CmdRelease->setEnabled(!s.OpenState);
    Frame3->setEnabled(!s.OpenState);
    if (s.OpenCol >= 0 && s.OpenCol <= 3) Option[size_t(s.OpenCol)]->setChecked(true);
}

void FormL::CmdAdd_Click(int index)
{
    // All three lists are read first because the add works on the state's lists, which Sync then
    // writes back.
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    FormL_CmdAdd(s, index, Text1->toPlainText());
    Sync();
}

void FormL::CmdDel_Click()
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    // Sync runs only when FormL_CmdDel reports a change.
    if (FormL_CmdDel(s)) Sync();
}

void FormL::CmdSelect_Click()
{
    FormL_CmdSelect(s);
    Sync();
}

void FormL::CmdRelease_Click()
{
    FormL_CmdRelease(s);
    Sync();
}

void FormL::ChkExclusive_Click()
{
    // These two only record the choice through d_ and s; nothing on screen depends on them, so no
    // Sync follows.
    FormL_ChkExclusiveClick(d_, s, ChkExclusive->isChecked());
}
void FormL::ChkNoLf_Click()
{
    FormL_ChkNoLfClick(d_, s, ChkNoLf->isChecked());
}
void FormL::SoroeOpt_Click(int index)
{
    // Stored directly in s; Choice later reads s through FormL_Choice when the Drag button's drag
    // is dropped.
    s.P.Option = index;
}

bool FormL::List1_MouseDown(int index, int button, int shift)
{
    fromWidgets(index);
    // The shift code passed on is AltDrag_Shift's result from d_, the button and the raw shift,
    // not the raw shift itself.
    const ListPress what = FormL_ListMouseDown(s, index, button, AltDrag_Shift(d_, button, shift));
    switch (what) {
    case ListPress::None: return false;
    case ListPress::Menu:
    case ListPress::MenuPasteOnly: {
        const bool words = what == ListPress::Menu;
        昇順ソート->setVisible(words);
        降順ソート->setVisible(words);
        // Paste is offered only while the clipboard holds text, in both menu variants; the sort
        // actions are hidden in the paste-only menu.
        貼付->setEnabled(!QApplication::clipboard()->text().isEmpty());
        List編集->popup(QCursor::pos());
        // Returning true makes WordListBox skip the base press, so opening the menu leaves the
        // selection alone.
        return true;
    }
    // The list number goes into the drag so the receiving list or input box can name the source
    // list.
    case ListPress::Drag: DragMime_Start(List1[size_t(index)], DragSource::WordList, index); return true;
    }
    // Reached only for a ListPress value the switch does not name; the press then goes to the list
    // as usual.
    return false;
}

void FormL::List1_MouseUp(int index)
{
    fromWidgets(index);
    // The state settles the selection after the click, and Sync writes it back over what the
    // widget did.
    FormL_ListMouseUp(s, index);
    Sync();
}

void FormL::List1_DragDrop(int index, int from)
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    // The widgets are rewritten only when FormL_MoveWord reports a move.
    if (FormL_MoveWord(s, from, index)) Sync();
}

void FormL::Text1_DragDrop(int from)
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    // The input box's text is replaced only when a word was taken; an empty result changes nothing
    // on screen.
    if (const auto word = FormL_TakeWord(s, from)) {
        Text1->setPlainText(*word);
        Sync();
    }
}

void FormL::昇順ソート_Click()
{
    // s.PopupCol names the list the sort works on; true asks for ascending order, false for
    // descending.
    FormL_Sort(s, s.PopupCol, true);
    Sync();
}

void FormL::降順ソート_Click()
{
    FormL_Sort(s, s.PopupCol, false);
    Sync();
}

void FormL::貼付_Click()
{
    const QString text = QApplication::clipboard()->text();
    // Returns early if the clipboard was emptied after the menu was shown.
    if (text.isEmpty()) return;
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    FormL_Paste(s, s.PopupCol, text);
    Sync();
}

void FormL::CmdFont_Click()
{
    FormL_CmdFont(d_, s);
}

void FormL::CmdDrag_Click()
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    // The drag carries no list number, so wordDragList gives 0 for it and both the lists and the
    // input box refuse it.
    DragMime_Start(CmdDrag, DragSource::CmdDrag);
}

bool FormL::eventFilter(QObject* watched, QEvent* e)
{
    // The mouse on the Drag button starts its drag at once.
    if (watched == CmdDrag && e->type() == QEvent::MouseButtonPress && CmdDrag->isEnabled()
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Swallowing the press means the button never sees it and emits no clicked from the mouse,
        // so the drag starts once.
        CmdDrag_Click();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void FormL::CmdSave_Click()
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    FormL_CmdSave(d_, s);
}

void FormL::CmdOpen_Click()
{
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    // Sync swaps the add panel for the open panel according to s.OpenState.
    FormL_CmdOpen(s);
    Sync();
}

void FormL::Option_Click(int index)
{
    // Only the destination is recorded in s; nothing on screen changes.
    FormL_OptionClick(s, index);
}

void FormL::CmdFileOpen_Click()
{
    // The current lists go into s first; Sync then shows whatever lists and panel the state holds
    // afterwards.
    for (int k = 1; k <= 3; ++k) fromWidgets(k);
    FormL_CmdFileOpen(d_, s);
    Sync();
}

void FormL::CmdCancel_Click()
{
    // Sync shows the panels as s.OpenState then stands.
    FormL_CmdCancel(s);
    Sync();
}
