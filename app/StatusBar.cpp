/*
 * Builds the status bar's paper text from d.PageSetup and puts it into Form1State's StatusText for
 * status kind 1.
 */
#include "app/StatusBar.h"

#include "model/Document.h"
#include "output/Paper.h"
#include "platform/Runtime.h"

QString StatusBar_PaperText(const Document& d)
{
    const PageSetupRec& p = d.PageSetup;
    if (p.PaperCode == 0) return QString();
    QString size;
    // Only the user paper code shows its size, height first. For example, PaperHeight 5670 and
    // PaperWidth 2835 give "(100mm x 50mm)".
    if (p.PaperCode == UserPaperCode)
        size = QStringLiteral("(%1mm x %2mm)")
                   .arg(rt::Format(double(p.PaperHeight) / 56.7, QStringLiteral("###0")),
                       rt::Format(double(p.PaperWidth) / 56.7, QStringLiteral("###0")));
    const QString orient = p.Orientation == 1 ? QStringLiteral("縦向") : QStringLiteral("横向");
    return QStringLiteral("用紙 ") + Paper_Name(p.PaperCode) + size + u' ' + orient;
}

void StatusBar_Set(const Document& d, Form1State& s, int kind)
{
    if (kind != 1) return;
    const QString text = StatusBar_PaperText(d);
    if (!text.isEmpty()) s.StatusText = text;
}
