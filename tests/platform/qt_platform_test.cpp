// The font name table, the real measuring surface and the Qt dialogs
// (built and answered offscreen, never waiting for a click).
#include "platform/FontMap.h"
#include "platform/QtMeasure_qt.h"
#include "platform/QtPrompts_qt.h"
#include "platform/Translations_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Qt's Japanese as the program loads it at start-up, for one test: the
// translators and the default locale are put back at the end.
struct JapaneseQt {
    // Members are initialised in declaration order. This locale is therefore captured before the
    // install in the next member runs, and the destructor can put it back.
    QLocale before;
    bool loaded = Qt_InstallJapanese(*QCoreApplication::instance());
    ~JapaneseQt()
    {
        // Only translators that are children of the application object are found here. Removing
        // them relies on the install having parented its translators there.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(before);
    }
};

}   // namespace

// Full-width and half-width forms, the ideographic space, English and lower-case spellings all
// land on the same family. MapFontFamily and KnownFontFamily must agree for every listed name.
TEST(FontMap, WindowsNamesMapToIpaFamilies)
{
    struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"ＭＳ 明朝", "IPAMincho"},
        {"MS 明朝", "IPAMincho"},
        {"ms mincho", "IPAMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ　ｺﾞｼｯｸ", "IPAGothic"},
        {"MS Gothic", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS PMincho", "IPAPMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"MS UI Gothic", "IPAPGothic"},
        {"メイリオ", "IPAPGothic"},
        {"Meiryo", "IPAPGothic"},
        {"游ゴシック", "IPAGothic"},
        {"Yu Gothic", "IPAGothic"},
        {"游明朝", "IPAMincho"},
    };
    for (auto c : cases) {
        EXPECT_EQ(MapFontFamily(QString::fromUtf8(c.name)).toStdString(), c.family) << c.name;
        EXPECT_EQ(KnownFontFamily(QString::fromUtf8(c.name)).toStdString(), c.family) << c.name;
    }
    // The optional second argument decides whether a family name is usable. An unlisted name is
    // kept when no predicate is given or the predicate accepts it, and becomes FallbackFontFamily
    // when it refuses. An empty name falls back even when everything is accepted, and
    // KnownFontFamily answers empty for names outside the table.
    auto none = [](const QString&) { return false; };
    auto all = [](const QString&) { return true; };
    EXPECT_EQ(MapFontFamily(QStringLiteral("HG丸ｺﾞｼｯｸM-PRO")), QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"));
    EXPECT_EQ(MapFontFamily(QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), none), FallbackFontFamily);
    EXPECT_EQ(MapFontFamily(QStringLiteral("DejaVu Sans"), all), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(MapFontFamily(QString(), all), FallbackFontFamily);
    EXPECT_EQ(KnownFontFamily(QStringLiteral("Arial")), QString());
}

TEST(QtMeasure, MeasuresInstalledIpaFontsInTwips)
{
    // The exact twip widths below hold for the installed IPA fonts, so the test stops if they are
    // absent.
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("IPAGothic")));
    QtMeasure m;
    FontSpec f;
    f.Name = QStringLiteral("ＭＳ ゴシック");
    f.Size = 9;
    m.SetFont(f);
    // Font() returns the spec as given, Windows name included. CurrentQFont() carries the mapped
    // family actually used for measuring.
    EXPECT_EQ(m.Font(), f);   // the document's name is kept
    EXPECT_EQ(m.CurrentQFont().family(), QStringLiteral("IPAGothic"));
    // A fixed-pitch Japanese font: a full-width character is one em, half-width half an em.
    EXPECT_NEAR(m.TextWidth(QStringLiteral("織")), 180, 0.01);
    EXPECT_NEAR(m.TextWidth(QStringLiteral("A")), 90, 0.01);
    EXPECT_NEAR(m.TextWidth(QStringLiteral("ABC\r\n織")), 270, 0.01);
    // Height counts lines. The empty string still counts one line, "A\n\nB" counts three, and a
    // trailing newline adds none.
    double h = m.TextHeight(QStringLiteral("A"));
    EXPECT_GT(h, 180);
    EXPECT_LT(h, 300);
    EXPECT_DOUBLE_EQ(m.TextHeight(QString()), h);
    EXPECT_DOUBLE_EQ(m.TextHeight(QStringLiteral("A\n\nB")), 3 * h);
    EXPECT_DOUBLE_EQ(m.TextHeight(QStringLiteral("A\n")), h);

    // At 18 pt the em is 360 twips. Height gets a 2-twip tolerance because line height need not
    // scale exactly.
    f.Size = 18;   // twice the size, twice the extent
    m.SetFont(f);
    EXPECT_NEAR(m.TextWidth(QStringLiteral("織")), 360, 0.01);
    EXPECT_NEAR(m.TextHeight(QStringLiteral("A")), 2 * h, 2);

    f.Name = QStringLiteral("ＭＳ Ｐゴシック");   // proportional
    m.SetFont(f);
    EXPECT_EQ(m.CurrentQFont().family(), QStringLiteral("IPAPGothic"));
    // In the proportional family a narrow letter must measure less than a wide one.
    EXPECT_LT(m.TextWidth(QStringLiteral("i")), m.TextWidth(QStringLiteral("W")));

    f.Name = QStringLiteral("No Such Font 123");
    m.SetFont(f);
    // An unknown name measures with the fallback family, while Font() still reports the name as
    // given.
    EXPECT_EQ(m.CurrentQFont().family(), FallbackFontFamily);
    EXPECT_EQ(m.Font().Name, f.Name);
}

// Widths are answered from the surface's cache after the first measure: going
// back and forth between fonts, changing only the colour and clearing the
// cache give the widths a fresh surface measures.
TEST(QtMeasure, CachedWidthsMatchFreshMeasures)
{
    // The texts cover mixed scripts, a line break, a tab and the empty string. Each is checked
    // against a new, uncached QtMeasure.
    const QString texts[] = {QStringLiteral("選手12"), QStringLiteral("所属(3)"), QStringLiteral("Ab\n織織織"),
        QStringLiteral("a\tb"), QString()};
    FontSpec fonts[3];
    fonts[0].Name = QStringLiteral("ＭＳ 明朝");
    fonts[1].Name = QStringLiteral("ＭＳ Ｐゴシック");
    fonts[1].Size = 12;
    fonts[1].Bold = true;
    // fonts[2] differs from fonts[1] only in italic. A cache that ignored italic would hand back
    // the upright widths.
    fonts[2] = fonts[1];
    fonts[2].Italic = true;
    auto fresh = [](const FontSpec& f, const QString& s) {
        QtMeasure m;
        m.SetFont(f);
        return m.TextWidth(s);
    };
    QtMeasure m;
    for (int round = 0; round < 3; ++round) {
        for (const FontSpec& f : fonts) {
            FontSpec coloured = f;
            // The colour changes each round (0, 0x0000FF, 0x0001FE) and must not change any width.
            // Font() still reports the coloured spec.
            coloured.Color = 0x0000FF * round;
            m.SetFont(coloured);
            EXPECT_EQ(m.Font(), coloured);
            for (const QString& s : texts) EXPECT_DOUBLE_EQ(m.TextWidth(s), fresh(f, s)) << s.toStdString();
        }
        // Round 0 fills the cache and round 1 answers from it. The cache is then cleared, so round
        // 2 measures again from scratch.
        if (round == 1) m.ClearCache();
    }
    // The last font set was fonts[2], so the surface ends on the italic proportional family.
    EXPECT_EQ(m.CurrentQFont().family(), QStringLiteral("IPAPGothic"));
    EXPECT_TRUE(m.CurrentQFont().italic());
}

TEST(QtPrompts, MessageBoxesHaveExactlyTheirButtonsAndNoIcon)
{
    struct {
        MsgButtons set;
        QMessageBox::StandardButtons std;
    } cases[] = {
        {MsgButtons::OK, QMessageBox::Ok},
        {MsgButtons::OKCancel, QMessageBox::Ok | QMessageBox::Cancel},
        {MsgButtons::YesNo, QMessageBox::Yes | QMessageBox::No},
        {MsgButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {MsgButtons::YesNoDefaultNo, QMessageBox::Yes | QMessageBox::No},
    };
    // Each button set yields exactly its standard buttons: one for OK, three for YesNoCancel, two
    // otherwise. There is no icon, and an empty title gives AppTitle.
    for (auto c : cases) {
        auto box = MakeMessageBox(QStringLiteral("本文"), c.set, QString(), nullptr);
        EXPECT_EQ(box->standardButtons(), c.std);
        EXPECT_EQ(
            box->buttons().size(), c.std.toInt() == QMessageBox::Ok ? 1 : (c.set == MsgButtons::YesNoCancel ? 3 : 2));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->windowTitle(), AppTitle);
        EXPECT_EQ(box->text(), QStringLiteral("本文"));
    }
    auto box = MakeMessageBox(QStringLiteral("x"), MsgButtons::YesNo, QStringLiteral("確認"), nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("確認"));
    // Button texts are Japanese with their mnemonic, and in YesNo the default button is Yes.
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::Yes);
    // Enter answers No where No is the default.
    auto careful = MakeMessageBox(QStringLiteral("x"), MsgButtons::YesNoDefaultNo, QString(), nullptr);
    EXPECT_EQ(careful->standardButton(careful->defaultButton()), QMessageBox::No);
    // With NoButton the result depends on the set: No for YesNo and YesNoDefaultNo, Cancel for
    // YesNoCancel, OK for OK.
    EXPECT_EQ(MsgResultOf(QMessageBox::NoButton, MsgButtons::YesNoDefaultNo), MsgResult::No);

    EXPECT_EQ(MsgResultOf(QMessageBox::Yes, MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(MsgResultOf(QMessageBox::NoButton, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(MsgResultOf(QMessageBox::NoButton, MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(MsgResultOf(QMessageBox::NoButton, MsgButtons::OK), MsgResult::OK);
}

namespace {
// Clicks the button of the next modal dialog whose text is `label`.
void ClickWhenShown(const QString& label, const std::function<void(QWidget*)>& before = {})
{
    // A zero-delay single shot fires once an event loop runs, here the modal dialog's own, so the
    // dialog is the active modal widget. The optional callback sees it first. The label must match
    // a button's text exactly, mnemonic included, and an ASSERT failure returns only from this
    // lambda.
    QTimer::singleShot(0, [label, before] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        if (before) before(w);
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->text() == label) {
                b->click();
                return;
            }
        // Records a failure when no button's text matched the label.
        ADD_FAILURE() << "no button " << label.toStdString();
    });
}
}   // namespace

TEST(QtPrompts, MessageAndInputBoxesAnswerWithTheClickedButton)
{
    QtPrompts p;
    // Each click is queued just before the call that opens its dialog, because the timer fires
    // inside that dialog's event loop.
    ClickWhenShown(QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(p.MsgBox(QStringLiteral("保存しますか？"), MsgButtons::YesNoCancel), MsgResult::No);
    ClickWhenShown(QStringLiteral("キャンセル"));
    EXPECT_EQ(p.MsgBox(QStringLiteral("消します"), MsgButtons::OKCancel), MsgResult::Cancel);

    // The callback checks the title and the default text passed to InputBox, then replaces the
    // text. InputBox returns the edited value, and Cancel yields std::nullopt rather than an empty
    // string.
    ClickWhenShown(QStringLiteral("OK"), [](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), AppTitle);
        EXPECT_EQ(dlg->textValue(), QStringLiteral("既定"));
        dlg->setTextValue(QStringLiteral("入力"));
    });
    EXPECT_EQ(p.InputBox(QStringLiteral("名前"), QString(), QStringLiteral("既定")), QStringLiteral("入力"));
    ClickWhenShown(QStringLiteral("キャンセル"));
    EXPECT_EQ(p.InputBox(QStringLiteral("名前")), std::nullopt);
}

TEST(QtPrompts, FiltersColoursAndFonts)
{
    struct {
        const char* in;
        const char* out;
    } filters[] = {
        {"tmt|*.tmt", "tmt (*.tmt)"},
        {"テキスト|*.rtf;*.txt", "テキスト (*.rtf *.txt)"},
        {"CSV|*.csv|すべて|*.*", "CSV (*.csv);;すべて (*.*)"},
        {"tmt|*.tmt|broken", "tmt (*.tmt)"},
        {"Images (*.png)", "Images (*.png)"},
        {"", ""},
    };
    // Pipe-separated label and pattern pairs become "label (patterns)" joined by ";;", with
    // semicolons inside patterns turned into spaces. A trailing label without patterns is dropped,
    // and text without a pipe passes through unchanged.
    for (auto f : filters) EXPECT_EQ(QtFileFilter(QString::fromUtf8(f.in)).toStdString(), f.out) << f.in;

    // Colours are BGR integers with red in the low byte, so 0x0000FF is red.
    // QColor(0x12,0x34,0x56) gives 0x563412, and a value whose top byte is zero survives the round
    // trip.
    EXPECT_EQ(ColorFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(BgrFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(BgrFromColor(ColorFromBgr(0x00ABCDEF)), 0x00ABCDEF);

    FontSpec f;
    f.Name = QStringLiteral("ＭＳ 明朝");
    f.Size = 10.5;
    f.Bold = true;
    f.Color = 0x0000FF;
    // DialogFontOf gives the mapped family with the fractional point size kept. FontSpecOf keeps
    // the original name while the family is unchanged, and maps a new family back to its Windows
    // name. Colour, which QFont does not hold, comes from the original spec.
    QFont q = DialogFontOf(f);
    EXPECT_EQ(q.family(), QStringLiteral("IPAMincho"));
    EXPECT_DOUBLE_EQ(q.pointSizeF(), 10.5);
    EXPECT_EQ(FontSpecOf(q, f), f);   // unchanged: the name is kept
    q.setFamily(QStringLiteral("IPAPGothic"));
    q.setPointSizeF(12);
    q.setBold(false);
    q.setUnderline(true);
    FontSpec g = FontSpecOf(q, f);
    EXPECT_EQ(g.Name, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_DOUBLE_EQ(g.Size, 12);
    EXPECT_FALSE(g.Bold);
    EXPECT_TRUE(g.Underline);
    EXPECT_EQ(g.Color, 0x0000FF);
}

// A name typed without an extension takes the chosen filter's, so the page
// image saved with the JPEG filter is "name.jpg"; without the request the
// name stays as typed.
TEST(QtPrompts, SaveDialogExtensionFollowsTheChosenFilter)
{
    struct {
        const char* in;
        const char* out;
    } suffixes[] = {
        {"*.jpg (*.jpg)", "jpg"},
        {"JPEG (*.jpeg *.jpg)", "jpeg"},
        {"すべて (*.*)", ""},
        {"tmt (*.tmt)", "tmt"},
        {"*.bmp", "bmp"},
        {"", ""},
    };
    // The suffix comes from the first pattern inside the parentheses, "jpeg" before "jpg", or from
    // the bare pattern when there are none. "*.*" and empty text give no suffix.
    for (auto f : suffixes) EXPECT_EQ(FilterSuffix(QString::fromUtf8(f.in)).toStdString(), f.out) << f.in;

    QTemporaryDir dir;
    FileDialogRequest req;
    req.Filter = QStringLiteral("*.jpg|*.jpg|*.bmp|*.bmp");
    req.InitialPath = dir.path();
    req.SuffixFromFilter = true;
    auto dlg = MakeSaveDialog(req, nullptr);
    // Qt's own dialog is forced so selectFile and selectedFiles act on its widgets. The default
    // suffix starts as the first filter's, turning "page" into "page.jpg".
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dlg->defaultSuffix(), "jpg");
    dlg->selectFile(QStringLiteral("page"));
    EXPECT_EQ(QFileInfo(dlg->selectedFiles().value(0)).fileName(), "page.jpg");
    dlg->selectNameFilter(QStringLiteral("*.bmp (*.bmp)"));
    // The emitted signal, as a user's pick in the list would send it, switches the default suffix
    // to bmp.
    emit dlg->filterSelected(dlg->selectedNameFilter());   // as the user's choice in the list
    EXPECT_EQ(QFileInfo(dlg->selectedFiles().value(0)).fileName(), "page.bmp");

    req.Filter = QStringLiteral("tmt|*.tmt");
    req.SuffixFromFilter = false;
    auto plain = MakeSaveDialog(req, nullptr);
    // Without SuffixFromFilter no default suffix is set, even though the filter names one.
    EXPECT_TRUE(plain->defaultSuffix().isEmpty());
}

// Qt's own texts (standard buttons, the file dialog) come in Japanese once
// the program has loaded Qt's translation (installed by scripts/setup.sh).
// A bare name in the save dialog of tournament files is "name.tmt", and the
// question about an existing file asks about that file (No keeps the
// dialog open, Yes takes the file).
TEST(QtPrompts, SaveDialogAsksAboutTheFileABareNameMeans)
{
    QTemporaryDir dir;
    // This existing file makes the bare name "春季大会" collide once ".tmt" is added to it.
    QFile old(dir.filePath(QStringLiteral("春季大会.tmt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    FileDialogRequest req;
    req.Filter = QStringLiteral("tmt|*.tmt");
    req.InitialPath = dir.path();
    req.SuffixFromFilter = true;
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        auto dlg = MakeSaveDialog(req, nullptr);
        dlg->selectFile(QStringLiteral("春季大会"));
        QString asked;
        // The timer is started before accept is invoked, so it fires inside the overwrite
        // question's modal loop. There it reads the question and clicks the chosen answer, while
        // DirectConnection runs accept synchronously.
        QTimer reply;   // answers the question once it is shown
        reply.setSingleShot(true);
        QObject::connect(&reply, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = box->text();
            box->button(answer)->click();
        });
        reply.start(0);
        QMetaObject::invokeMethod(dlg.get(), "accept", Qt::DirectConnection);   // as its Save button
        EXPECT_TRUE(asked.contains(QStringLiteral("春季大会.tmt"))) << asked.toStdString();
        // No leaves the dialog unaccepted, so its result is Rejected. Yes accepts it with the
        // suffixed name.
        EXPECT_EQ(dlg->result(), answer == QMessageBox::Yes ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (answer == QMessageBox::Yes)
            EXPECT_EQ(QFileInfo(dlg->selectedFiles().value(0)).fileName(), QStringLiteral("春季大会.tmt"));
    }
}

// The open and save dialogs are Qt's own, with Japanese headings, and their
// sizes, folder types and dates written the Japanese way, whatever the
// system's language (the test runs in the C locale).
TEST(QtTranslations, FileDialogsShowJapaneseColumnsAndDates)
{
    // Japanese is loaded for this test only; the guard's destructor removes it again.
    JapaneseQt japanese;
    ASSERT_TRUE(japanese.loaded);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("大会")));
    QFile f(dir.filePath(QStringLiteral("cup.tmt")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write("abc");
    // The file is flushed first, because buffered bytes written later would set the modification
    // time again.
    ASSERT_TRUE(f.flush());   // written before its time is set
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7)), QFileDevice::FileModificationTime));
    f.close();
    FileDialogRequest req;
    req.Filter = QStringLiteral("すべて|*");
    req.InitialPath = dir.path();
    for (bool save : {false, true}) {
        auto dlg = save ? MakeSaveDialog(req, nullptr) : MakeOpenDialog(req, nullptr);
        EXPECT_TRUE(dlg->testOption(QFileDialog::DontUseNativeDialog));
        // "treeView" is the detail view inside Qt's own file dialog, which exists only because
        // both dialogs are non-native.
        auto* view = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* m = view->model();
        QStringList headings;
        // The first four columns are name, size, type and modification time.
        for (int c = 0; c < 4; ++c) headings << m->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headings, (QStringList{"名前", "サイズ", "タイプ", "更新日"}));
        // The folder is read in the background: wait until both rows are there.
        auto row = [&](const QString& name) {
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < m->rowCount(root); ++r)
                if (m->index(r, 0, root).data().toString() == name) return m->index(r, 0, root);
            return QModelIndex();
        };
        // Waits up to 30 seconds, handling events for at most 20 ms per pass, until both rows
        // appear. The ASSERT that follows reports a folder that never finished loading.
        QDeadlineTimer deadline(30000);
        while ((!row("cup.tmt").isValid() || !row("大会").isValid()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QModelIndex file = row("cup.tmt"), folder = row("大会");
        ASSERT_TRUE(file.isValid() && folder.isValid()) << save;
        // The three bytes written show as "3 バイト". The time set above must show with month and day
        // zero-padded and the hour not.
        EXPECT_EQ(file.siblingAtColumn(1).data().toString(), "3 バイト");
        EXPECT_EQ(file.siblingAtColumn(3).data().toString(), "2024/03/05 9:07");
        // The file's type column only has to differ from "unknown", while the folder's must read
        // "フォルダー".
        EXPECT_NE(file.siblingAtColumn(2).data().toString(), "unknown");
        EXPECT_EQ(folder.siblingAtColumn(2).data().toString(), "フォルダー");
    }
}

TEST(QtTranslations, StandardButtonsAndDialogsSpeakJapanese)
{
    JapaneseQt japanese;
    ASSERT_TRUE(japanese.loaded);
    // Translating with a context and source text checks the loaded catalogue directly. The Save
    // button and the file and print dialog strings are only required to differ from English.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_NE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("&Save"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}
