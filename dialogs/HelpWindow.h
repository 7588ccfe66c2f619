// The program's own help window: the user guide's HTML pages in a text
// browser (links between the pages, their pictures, back and forward, the
// page's title as the caption), with a button that hands the page shown to
// the system's browser. It needs no browser, no network and no desktop.
#pragma once

#include "platform/UrlOpen_qt.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(UrlOpener open, QWidget* parent = nullptr);
    // Shows the page (a local HTML file); the pages shown before stay in
    // the back history.
    void ShowPage(const QString& path);
    // A link of the page shown: a page of the guide is shown here, any other
    // address goes to the system's browser.
    void FollowLink(const QUrl& link);
    // ブラウザで開く: the page shown, in the system's browser.
    void CmdBrowser_Click();

    QTextBrowser* Browser = nullptr;
    QPushButton *CmdBack = nullptr, *CmdForward = nullptr, *CmdBrowser = nullptr, *CmdClose = nullptr;

private:
    void syncCaption();
    UrlOpener open_;
};

// Shows the page in the help window of parent, opening one when parent has
// none (one help window at a time), and brings it to the front.
HelpWindow* HelpWindow_Show(QWidget* parent, const QString& path, const UrlOpener& open);
