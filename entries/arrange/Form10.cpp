/*
 * Builds the modal エラーログ window: a fixed-size dialog holding one plain-text box, with twip
 * measures turned into pixels and the log's CR and CRLF breaks turned into newlines.
 */
#include "entries/arrange/Form10.h"

#include <QTextEdit>

namespace {
constexpr double Twips = 15.0;   // twips per screen pixel
int px(double twips)
{
    // Rounds half up, so 4680 twips give 312 pixels and 3090 give 206.
    return int(twips / Twips + 0.5);
}
}   // namespace

QString ErrLog_Paragraphs(const QString& errLogText)
{
    QString t = errLogText;
    // CRLF is replaced first; replacing lone CR first would turn each CRLF into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(13), QChar(10));
    return t;
}

Form10::Form10(const QString& errLogText, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("エラーログ"));
    setFixedSize(px(4680), px(3090));
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setGeometry(px(120), px(120), px(4455), px(2775));
    if (!errLogText.isEmpty()) Text1->setPlainText(ErrLog_Paragraphs(errLogText));
    setModal(true);
}
