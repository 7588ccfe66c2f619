/*
 * Collects one line for each text in a shown window that is cut off or misplaced. Each visible
 * widget belonging to that window itself, not to a child window, is checked. A wrapping label is
 * judged by the height it needs at its width, and any other widget by its widest line against the
 * room Text_Room reports. Every widget is also checked for staying inside its parent, and the
 * window title is checked last.
 */
#include "TextsFit.h"

#include "platform/TextFit_qt.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

QStringList Window_CutTexts(const QWidget* window)
{
    QStringList cut;
    auto tell = [&](const QWidget* w, const QString& text, int needs, int has) {
        cut << QStringLiteral("%1: %2 (needs %3, has %4)").arg(w->objectName(), text).arg(needs).arg(has);
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        const auto* l = qobject_cast<const QLabel*>(w);
        const QString text = Text_Shown(w);
        // Blank texts and labels showing a picture are skipped.
        if (text.trimmed().isEmpty() || (l && !l->pixmap().isNull())) continue;
        if (l && l->wordWrap()) {
            const int needs = l->heightForWidth(l->width());
            if (needs > l->height()) tell(w, text, needs, l->height());
        } else if (const int room = Text_Room(w); room >= 0) {
            int needs = 0;
            for (const QString& line : text.split(u'\n'))
                needs = std::max(needs, w->fontMetrics().horizontalAdvance(line));
            if (needs > room) tell(w, text, needs, room);
        }
        // Inside the widget that holds it.
        const QRect at(w->mapTo(w->parentWidget(), QPoint(0, 0)), w->size());
        if (!w->parentWidget()->rect().contains(at))
            cut << QStringLiteral("%1: %2 (outside its box)").arg(w->objectName(), text);
    }
    QFont title = window->font();
    title.setBold(true);
    // The title is measured in the window's font made bold, plus TitleBarAllowance; an empty title
    // is never reported.
    const int needs = QFontMetrics(title).horizontalAdvance(window->windowTitle().trimmed()) + TitleBarAllowance;
    if (!window->windowTitle().trimmed().isEmpty() && needs > window->width())
        tell(window, QStringLiteral("title ") + window->windowTitle(), needs, window->width());
    return cut;
}
