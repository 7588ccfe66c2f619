// The font name table, the real measuring surface and the Qt dialogs
// (built and answered offscreen, never waiting for a click).
#include "platform/FontMap.h"
#include "platform/QtMeasure_qt.h"
#include "platform/QtPrompts_qt.h"
#include "platform/Translations_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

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
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("IPAGothic")));
    QtMeasure m;
    FontSpec f;
    f.Name = QStringLiteral("ＭＳ ゴシック");
    f.Size = 9;
    m.SetFont(f);
    EXPECT_EQ(m.Font(), f);   // the document's name is kept
    EXPECT_EQ(m.CurrentQFont().family(), QStringLiteral("IPAGothic"));
    // A fixed-pitch Japanese font: a full-width character is one em, half-width half an em.
    EXPECT_NEAR(m.TextWidth(QStringLiteral("織")), 180, 0.01);
    EXPECT_NEAR(m.TextWidth(QStringLiteral("A")), 90, 0.01);
    EXPECT_NEAR(m.TextWidth(QStringLiteral("ABC\r\n織")), 270, 0.01);
    double h = m.TextHeight(QStringLiteral("A"));
    EXPECT_GT(h, 180);
    EXPECT_LT(h, 300);
    EXPECT_DOUBLE_EQ(m.TextHeight(QString()), h);
    EXPECT_DOUBLE_EQ(m.TextHeight(QStringLiteral("A\n\nB")), 3 * h);
    EXPECT_DOUBLE_EQ(m.TextHeight(QStringLiteral("A\n")), h);

    f.Size = 18;   // twice the size, twice the extent
    m.SetFont(f);
    EXPECT_NEAR(m.TextWidth(QStringLiteral("織")), 360, 0.01);
    EXPECT_NEAR(m.TextHeight(QStringLiteral("A")), 2 * h, 2);

    f.Name = QStringLiteral("ＭＳ Ｐゴシック");   // proportional
    m.SetFont(f);
    EXPECT_EQ(m.CurrentQFont().family(), QStringLiteral("IPAPGothic"));
    EXPECT_LT(m.TextWidth(QStringLiteral("i")), m.TextWidth(QStringLiteral("W")));

    f.Name = QStringLiteral("No Such Font 123");
    m.SetFont(f);
    EXPECT_EQ(m.CurrentQFont().family(), FallbackFontFamily);
    EXPECT_EQ(m.Font().Name, f.Name);
}

// Widths are answered from the surface's cache after the first measure: going
// back and forth between fonts, changing only the colour and clearing the
// cache give the widths a fresh surface measures.
TEST(QtMeasure, CachedWidthsMatchFreshMeasures)
{
    const QString texts[] = {QStringLiteral("選手12"), QStringLiteral("所属(3)"), QStringLiteral("Ab\n織織織"),
        QStringLiteral("a\tb"), QString()};
    FontSpec fonts[3];
    fonts[0].Name = QStringLiteral("ＭＳ 明朝");
    fonts[1].Name = QStringLiteral("ＭＳ Ｐゴシック");
    fonts[1].Size = 12;
    fonts[1].Bold = true;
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
            coloured.Color = 0x0000FF * round;
            m.SetFont(coloured);
            EXPECT_EQ(m.Font(), coloured);
            for (const QString& s : texts) EXPECT_DOUBLE_EQ(m.TextWidth(s), fresh(f, s)) << s.toStdString();
        }
        if (round == 1) m.ClearCache();
    }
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
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::Yes);
    // Enter answers No where No is the default.
    auto careful = MakeMessageBox(QStringLiteral("x"), MsgButtons::YesNoDefaultNo, QString(), nullptr);
    EXPECT_EQ(careful->standardButton(careful->defaultButton()), QMessageBox::No);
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
    QTimer::singleShot(0, [label, before] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        if (before) before(w);
        for (auto* b : w->findChildren<QAbstractButton*>())
            if (b->text() == label) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << label.toStdString();
    });
}
}   // namespace

TEST(QtPrompts, MessageAndInputBoxesAnswerWithTheClickedButton)
{
    QtPrompts p;
    ClickWhenShown(QStringLiteral("いいえ(&N)"));
    EXPECT_EQ(p.MsgBox(QStringLiteral("保存しますか？"), MsgButtons::YesNoCancel), MsgResult::No);
    ClickWhenShown(QStringLiteral("キャンセル"));
    EXPECT_EQ(p.MsgBox(QStringLiteral("消します"), MsgButtons::OKCancel), MsgResult::Cancel);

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
    for (auto f : filters) EXPECT_EQ(QtFileFilter(QString::fromUtf8(f.in)).toStdString(), f.out) << f.in;

    EXPECT_EQ(ColorFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(BgrFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(BgrFromColor(ColorFromBgr(0x00ABCDEF)), 0x00ABCDEF);

    FontSpec f;
    f.Name = QStringLiteral("ＭＳ 明朝");
    f.Size = 10.5;
    f.Bold = true;
    f.Color = 0x0000FF;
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
// name stays as typed (a tournament file keeps the name the user gave).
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
    for (auto f : suffixes) EXPECT_EQ(FilterSuffix(QString::fromUtf8(f.in)).toStdString(), f.out) << f.in;

    QTemporaryDir dir;
    FileDialogRequest req;
    req.Filter = QStringLiteral("*.jpg|*.jpg|*.bmp|*.bmp");
    req.InitialPath = dir.path();
    req.SuffixFromFilter = true;
    auto dlg = MakeSaveDialog(req, nullptr);
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dlg->defaultSuffix(), "jpg");
    dlg->selectFile(QStringLiteral("page"));
    EXPECT_EQ(QFileInfo(dlg->selectedFiles().value(0)).fileName(), "page.jpg");
    dlg->selectNameFilter(QStringLiteral("*.bmp (*.bmp)"));
    emit dlg->filterSelected(dlg->selectedNameFilter());   // as the user's choice in the list
    EXPECT_EQ(QFileInfo(dlg->selectedFiles().value(0)).fileName(), "page.bmp");

    req.Filter = QStringLiteral("tmt|*.tmt");
    req.SuffixFromFilter = false;
    auto plain = MakeSaveDialog(req, nullptr);
    EXPECT_TRUE(plain->defaultSuffix().isEmpty());
}

// Qt's own texts (standard buttons, the file dialog) come in Japanese once
// the program has loaded Qt's translation (installed by scripts/setup.sh).
TEST(QtTranslations, StandardButtonsAndDialogsSpeakJapanese)
{
    ASSERT_TRUE(Qt_InstallJapanese(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_NE(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("&Save"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
