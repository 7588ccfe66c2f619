// The comment editor's rich text box on a real QTextEdit: the font put on
// the whole text, and its files.
#include "platform/RichTextBox_qt.h"

#include "platform/Codec932.h"
#include "platform/Rtf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The format of every character of the editor, in order.
std::vector<QTextCharFormat> charFormats(const QTextEdit& e)
{
    // One entry per character: each fragment's format is repeated by the fragment's length, so the
    // size equals the number of characters in the blocks; the separators between blocks belong to
    // no fragment and are not counted.
    std::vector<QTextCharFormat> out;
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (int i = 0; i < it.fragment().length(); ++i) out.push_back(it.fragment().charFormat());
    return out;
}

// A font with every style flag set and a colour whose three bytes all differ, so each channel is
// checked on its own.
FontRec sample()
{
    FontRec f;
    f.Name = QStringLiteral("ＭＳ ゴシック");
    f.Size = 15;
    // -1 stands for on in these flags, as the checks below expect bold, italic, underline and
    // strike.
    f.Bold = -1;
    f.Italic = -1;
    f.Underline = -1;
    f.Strike = -1;
    f.Color = 0x00FF8040;   // blue 0xFF, green 0x80, red 0x40
    return f;
}

}   // namespace

TEST(RichTextBox, FontGoesOnTheWholeText)
{
    QTextEdit e;
    e.setPlainText(QStringLiteral("一行目\n二行目"));
    QtRichTextBox box(&e);
    Font_ToRichText(sample(), box);

    const auto formats = charFormats(e);
    // Two lines of three characters each give 6 formats; the line break is a block boundary, not a
    // character.
    ASSERT_EQ(formats.size(), 6u);
    for (const QTextCharFormat& f : formats) {
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(f.fontPointSize(), 15);
        EXPECT_EQ(f.fontWeight(), QFont::Bold);
        EXPECT_TRUE(f.fontItalic());
        EXPECT_TRUE(f.fontUnderline());
        EXPECT_TRUE(f.fontStrikeOut());
        EXPECT_EQ(f.foreground().color(), QColor(0x40, 0x80, 0xFF));
    }
    EXPECT_EQ(e.toPlainText(), QStringLiteral("一行目\n二行目"));   // the text itself stays

    // A plain font takes the styles off again; a size of 0 leaves the size.
    FontRec plain;
    plain.Name = QStringLiteral("ＭＳ 明朝");
    Font_ToRichText(plain, box);
    for (const QTextCharFormat& f : charFormats(e)) {
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("ＭＳ 明朝"));
        EXPECT_EQ(f.fontPointSize(), 15);
        EXPECT_EQ(f.fontWeight(), QFont::Normal);
        EXPECT_FALSE(f.fontItalic() || f.fontUnderline() || f.fontStrikeOut());
        // A colour left at 0 comes out black.
        EXPECT_EQ(f.foreground().color(), QColor(0, 0, 0));
    }
}

TEST(RichTextBox, TextTypedIntoAnEmptyBoxTakesItsFont)
{
    QTextEdit e;
    QtRichTextBox box(&e);
    Font_ToRichText(sample(), box);
    // Collapsing the selection to the start puts the cursor where the next text is typed.
    box.SetSelStart(0);
    box.SetSelLength(0);
    e.insertPlainText(QStringLiteral("入力"));
    for (const QTextCharFormat& f : charFormats(e)) {
        EXPECT_EQ(f.fontPointSize(), 15);
        EXPECT_TRUE(f.fontItalic());
    }
}

TEST(RichTextBox, FilesKeepTextAndFontAndAFailedLoadKeepsTheText)
{
    QTemporaryDir dir;
    QTextEdit e;
    e.setPlainText(QStringLiteral("見出し {a}\\\n二行目 ①"));
    QtRichTextBox box(&e);
    Font_ToRichText(sample(), box);

    const QString rtf = dir.filePath("memo.rtf");
    ASSERT_TRUE(box.SaveFile(rtf, true));
    const QString txt = dir.filePath("memo.txt");
    ASSERT_TRUE(box.SaveFile(txt, false));
    QFile plain(txt);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    // The plain file is code page 932 with CRLF line ends; the braces and the backslash are
    // written as they are, not escaped as in rich text.
    EXPECT_EQ(plain.readAll(), cp932::Encode(QStringLiteral("見出し {a}\\\r\n二行目 ①")));

    QTextEdit other;
    QtRichTextBox back(&other);
    // Loading the rich text file into a second editor restores both the text and the font.
    ASSERT_TRUE(back.LoadFile(rtf));
    EXPECT_EQ(other.toPlainText(), e.toPlainText());
    for (const QTextCharFormat& f : charFormats(other)) {
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(f.fontPointSize(), 15);
        EXPECT_TRUE(f.fontStrikeOut());
        EXPECT_EQ(f.foreground().color(), QColor(0x40, 0x80, 0xFF));
    }
    // The text file gives back the same text; the CR added on save does not reach the editor.
    ASSERT_TRUE(back.LoadFile(txt));
    EXPECT_EQ(other.toPlainText(), e.toPlainText());

    // A missing file and a broken rich text file leave the editor as it was.
    QString error;
    EXPECT_FALSE(back.LoadFile(dir.filePath("none.rtf"), &error));
    EXPECT_FALSE(error.isEmpty());
    QFile broken(dir.filePath("broken.rtf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A rich text file cut off before its groups close.
    broken.write("{\\rtf1\\ansi {\\b cut off");
    broken.close();
    EXPECT_FALSE(back.LoadFile(broken.fileName(), &error));
    // The editor still shows the text of the last successful load.
    EXPECT_EQ(other.toPlainText(), e.toPlainText());

    // A save into a folder that does not exist fails and writes nothing.
    EXPECT_FALSE(box.SaveFile(dir.filePath("no/such/memo.txt"), false, &error));
}

TEST(RichTextBox, PlainTextOutsideTheCodePageIsWrittenAsUtf8)
{
    QTemporaryDir dir;
    QTextEdit e;
    e.setPlainText(QStringLiteral("emoji 😀"));
    QtRichTextBox box(&e);
    const QString txt = dir.filePath("memo.txt");
    ASSERT_TRUE(box.SaveFile(txt, false));
    QTextEdit other;
    QtRichTextBox back(&other);
    ASSERT_TRUE(back.LoadFile(txt));
    EXPECT_EQ(other.toPlainText(), QStringLiteral("emoji 😀"));
}
