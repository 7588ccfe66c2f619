/*
 * Shows the guide's local HTML pages in a QTextBrowser that follows no link by itself. Every
 * clicked link goes through FollowLink, which shows local files in place and passes other
 * addresses to the UrlOpener given at construction. The back and forward buttons follow the
 * browser's own history, and the caption follows each page's title. HelpWindow_Show reuses a help
 * window the parent already owns.
 */
#include "dialogs/HelpWindow.h"

#include "platform/Prompts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString HelpCaption = QStringLiteral("使用方法");

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}   // namespace

HelpWindow::HelpWindow(UrlOpener open, QWidget* parent) : QDialog(parent), open_(std::move(open))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing deletes the window, so HelpWindow_Show builds a new one next time; it finds a live
    // one by the object name set above.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setWindowTitle(HelpCaption);
    setSizeGripEnabled(true);
    resize(900, 680);

    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    top->addLayout(bar);
    CmdBack = button(this, "CmdBack", QStringLiteral("◀ 戻る"));
    CmdForward = button(this, "CmdForward", QStringLiteral("進む ▶"));
    CmdBrowser = button(this, "CmdBrowser", QStringLiteral("ブラウザで開く"));
    CmdClose = button(this, "CmdClose", QStringLiteral("閉じる"));
    bar->addWidget(CmdBack);
    bar->addWidget(CmdForward);
    bar->addStretch(1);
    bar->addWidget(CmdBrowser);
    bar->addWidget(CmdClose);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // Every link comes through FollowLink: pages of the guide open here,
    // other addresses never load into the window.
    Browser->setOpenLinks(false);
    top->addWidget(Browser, 1);

    // Both start disabled; the backwardAvailable and forwardAvailable signals enable them once
    // there is history.
    CmdBack->setEnabled(false);
    CmdForward->setEnabled(false);
    connect(CmdBack, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(CmdForward, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, CmdBack, &QPushButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, CmdForward, &QPushButton::setEnabled);
    connect(CmdBrowser, &QPushButton::clicked, this, [this] { CmdBrowser_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { FollowLink(link); });
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] { syncCaption(); });
}

void HelpWindow::ShowPage(const QString& path)
{
    Browser->setSource(QUrl::fromLocalFile(path));
}

void HelpWindow::FollowLink(const QUrl& link)
{
    // Relative links resolve against the page shown: "b.html" from /guide/a.html gives
    // /guide/b.html.
    const QUrl url = Browser->source().resolved(link);
    if (!url.isLocalFile()) {
        // An empty opener and an opener that returns false both lead to the message.
        if (!open_ || !open_(url))
            UI().MsgBox(QStringLiteral("ページを表示できるブラウザがありません。\r%1").arg(url.toString()));
        return;
    }
    if (!QFileInfo::exists(url.toLocalFile())) {
        // A missing page leaves the current page and the history as they were.
        UI().MsgBox(QStringLiteral("ヘルプファイルが見つかりません。\r%1").arg(url.toLocalFile()));
        return;
    }
    Browser->setSource(url);
}

void HelpWindow::CmdBrowser_Click()
{
    const QUrl url = Browser->source();
    if (!open_ || !open_(url))
        UI().MsgBox(QStringLiteral("ヘルプファイルを表示できるプログラムがありません。\r%1").arg(url.toLocalFile()));
}

void HelpWindow::syncCaption()
{
    const QString title = Browser->documentTitle().trimmed();
    // A page with no title, or a title of only spaces, shows the fixed caption.
    setWindowTitle(title.isEmpty() ? HelpCaption : title);
}

HelpWindow* HelpWindow_Show(QWidget* parent, const QString& path, const UrlOpener& open)
{
    HelpWindow* w = nullptr;
    // Only direct children named "HelpWindow" are looked at, and the cast skips any of them that
    // is another kind of dialog.
    if (parent)
        for (QDialog* shown : parent->findChildren<QDialog*>(QStringLiteral("HelpWindow"), Qt::FindDirectChildrenOnly))
            if ((w = dynamic_cast<HelpWindow*>(shown))) break;
    if (!w) w = new HelpWindow(open, parent);
    // On a reused window, the earlier pages stay reachable with the back button.
    w->ShowPage(path);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
