/*
 * Shows the about box: an icon, the title and version labels above two etched lines, and an OK
 * button that closes it. Form_Load takes its texts from FormM_Texts and widens the window so the
 * caption fits.
 */
#include "dialogs/FormM.h"

#include "platform/Prompts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A sunken horizontal line; both lines the constructor adds share the object name Line1.
QFrame* etchedLine(QWidget* parent)
{
    auto* l = new QFrame(parent);
    l->setObjectName(QStringLiteral("Line1"));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}   // namespace

FormM::FormM(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormM"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    top->addLayout(head);
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // The application's window icon, or the standard information icon when none is set, drawn at
    // 32 × 32.
    const QIcon icon =
        qApp->windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation) : qApp->windowIcon();
    picIcon->setPixmap(icon.pixmap(32, 32));
    head->addWidget(picIcon);
    auto* texts = new QVBoxLayout;
    head->addLayout(texts, 1);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    texts->addWidget(lblTitle);
    lblVersion = new QLabel(QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    texts->addWidget(lblVersion);
    top->addWidget(etchedLine(this));
    top->addWidget(etchedLine(this));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    top->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormM::Form_Load(const QString& title, const AppVersion& version)
{
    // An empty title falls back to AppTitle.
    const FormMTexts t = FormM_Texts(title.isEmpty() ? AppTitle : title, version);
    setWindowTitle(t.Caption);
    // Wide enough for the whole title in a bold title bar beside the window
    // icon and buttons; the labels alone would leave it cut.
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    // The caption's width in a bold font 1.25 times the dialog's size, plus 160 pixels: a 240 px
    // caption gives at least 400 px, and a larger minimum already set is kept.
    setMinimumWidth(std::max(minimumWidth(), QFontMetrics(titleFont).horizontalAdvance(t.Caption) + 160));
    lblTitle->setText(t.lblTitle);
    lblVersion->setText(t.lblVersion);
}

void FormM::CmdOK_Click()
{
    close();
}
