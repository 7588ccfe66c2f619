// A document with one frame on the fixed-metric measurer, an undo history,
// and a rich text box that keeps its text and the font last put on it.
#pragma once

#include "layout/LayoutFixture.h"

#include "dialogs/TextDialog.h"
#include "layout/RichTextBox.h"
#include "model/Undo.h"

// The editor as the logic drives it: the text, the selection and the font
// properties last set on a selection, with the selection they were set on.
class FakeRichTextBox : public RichTextBox {
public:
    QString text;
    int selStart = 0, selLength = 0;
    FontRec font;             // what was last put on a selection
    int fontSelLength = -1;   // selection length the face was put on, -1 never
    int calls = 0;            // font properties set
    QString loaded, saved;    // file names
    bool savedRtf = false;
    bool failFiles = false;

    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t; }
    void SetSelStart(int s) override { selStart = s; }
    void SetSelLength(int l) override { selLength = l; }
    void SetSelFontName(const QString& n) override
    {
        font.Name = n;
        fontSelLength = selLength;
        ++calls;
    }
    void SetSelFontSize(Single s) override
    {
        font.Size = s;
        ++calls;
    }
    void SetSelBold(bool on) override
    {
        font.Bold = on ? -1 : 0;
        ++calls;
    }
    void SetSelItalic(bool on) override
    {
        font.Italic = on ? -1 : 0;
        ++calls;
    }
    void SetSelStrikeThru(bool on) override
    {
        font.Strike = on ? -1 : 0;
        ++calls;
    }
    void SetSelUnderline(bool on) override
    {
        font.Underline = on ? -1 : 0;
        ++calls;
    }
    void SetSelColor(Long c) override
    {
        font.Color = c;
        ++calls;
    }
    bool LoadFile(const QString& p, QString* error) override
    {
        if (failFiles) {
            if (error) *error = QStringLiteral("no such file");
            return false;
        }
        loaded = p;
        text = QStringLiteral("loaded");
        return true;
    }
    bool SaveFile(const QString& p, bool rtf, QString* error) override
    {
        if (failFiles) {
            if (error) *error = QStringLiteral("read-only");
            return false;
        }
        saved = p;
        savedRtf = rtf;
        return true;
    }
};

class TextDialogTest : public LayoutTest {
protected:
    FakeRichTextBox editor;
    FormFState s;
    int frame = 0;
    int enabledCalls = 0;
    int redraws = 0;

    TextDialogTest()
    {
        EXPECT_TRUE(Undo_Init(d));
        frame = addFrame({.x = 1000, .y = 2000, .w = 10000, .h = 8000, .entries = 0, .page = 2});
        d.CurWaku = Integer(frame);
        d.Hooks.Form_SetEnabled = [this](bool) { ++enabledCalls; };
        d.Hooks.Page_Redraw = [this] { ++redraws; };
    }
    ~TextDialogTest() override { Undo_Close(d); }

    // What the page pop-up's comment item hands over: a new comment at x, y.
    void requestInsert(Single x, Single y)
    {
        d.CurElem = {};
        d.CurElem.Kind = "CT";
        d.CurElem.X = x;
        d.CurElem.Y = y;
        d.EditTarget = d.CurElem;
        d.EditTarget.ElemNo = 0;
    }

    // What the canvas hands over for an edit: the element hit, copied.
    void requestEdit(const TextItem& t, Single x = 500, Single y = 500)
    {
        d.CurElem = {};
        d.CurElem.Kind = t.Kind;
        d.CurElem.ElemNo = t.No;
        d.CurElem.X = x;
        d.CurElem.Y = y;
        d.Canvas.HitText = t;
        d.EditTarget = d.CurElem;
    }

    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
};
