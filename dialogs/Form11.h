// The search window Form11 "検索": a modeless window of the main window that
// has the current page redrawn with a search text, which marks every shown
// text of the page containing it (any letter case). It changes nothing in the
// document; the search text lives only in its box, while the window is open.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class Form11 : public QDialog {
public:
    explicit Form11(QWidget* parent = nullptr);

    // 検索開始: nothing for an empty box, else the page redrawn with its text.
    void 検索開始_Click();
    // クリア: the page redrawn without marks.
    void クリア_Click();

    // Redraws the main window's current page with a search text ("" for none).
    std::function<void(const QString&)> PageRedraw;

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton *検索開始 = nullptr, *クリア = nullptr;
};
