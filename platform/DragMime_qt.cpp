/*
 * Builds and reads the program's private drag data, and starts drags. DragMime_Make writes the
 * per-run token, a line feed, then the source kind and number joined by a comma. DragMime_Source
 * checks the token and parses the rest back, so data from another run or another program reads as
 * None. DragMime_Start runs a QDrag unless a replacement has been stored through
 * DragMime_SetStarter; both use one function-local static.
 */
#include "platform/DragMime_qt.h"

#include <QDrag>
#include <QMimeData>
#include <QUuid>

const QString DragMimeType = QStringLiteral("application/x-quillox-drag");

namespace {

// A token of this run of the program: a drag whose payload lacks it comes
// from elsewhere.
const QByteArray& runToken()
{
    // Created once on first use and kept for the whole run, so every payload made and checked in
    // this process carries the same token.
    static const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return token;
}

// A function-local static, so it exists before any caller reaches it; it stays empty until
// DragMime_SetStarter stores a function.
std::function<void(QObject*, DragSource, int)>& starter()
{
    static std::function<void(QObject*, DragSource, int)> s;
    return s;
}

}   // namespace

QMimeData* DragMime_Make(DragSource source, int number)
{
    auto* m = new QMimeData;
    // For example, a WordList drag of list 3 gives the token, a line feed, then "7,3", because
    // WordList is the eighth enumerator.
    m->setData(DragMimeType, runToken() + '\n' + QByteArray::number(int(source)) + ',' + QByteArray::number(number));
    return m;
}

DragSource DragMime_Source(const QMimeData* mime, int* number)
{
    // Cleared first so the number reads 0 on every path that fails.
    if (number) *number = 0;
    if (!mime || !mime->hasFormat(DragMimeType)) return DragSource::None;
    const QByteArray data = mime->data(DragMimeType);
    const qsizetype nl = data.indexOf('\n');
    if (nl < 0 || data.left(nl) != runToken()) return DragSource::None;
    const QList<QByteArray> parts = data.mid(nl + 1).split(',');
    bool kindOk = false, numberOk = false;
    // Exactly two comma-separated fields are required; any other count leaves both ok flags false.
    const int kind = parts.size() == 2 ? parts[0].toInt(&kindOk) : -1;
    const int n = parts.size() == 2 ? parts[1].toInt(&numberOk) : 0;
    // Only kinds from Unt through DetailGrid pass; None itself and out-of-range numbers are
    // refused.
    if (!kindOk || !numberOk || kind <= int(DragSource::None) || kind > int(DragSource::DetailGrid))
        return DragSource::None;
    if (number) *number = n;
    return DragSource(kind);
}

void DragMime_Start(QObject* from, DragSource source, int number)
{
    if (starter()) {
        starter()(from, source, number);
        return;
    }
    // The drag is parented to from, so it is deleted with that object. exec blocks until the drop
    // or cancel, offering move and copy with move as the default.
    auto* drag = new QDrag(from);
    drag->setMimeData(DragMime_Make(source, number));
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void DragMime_SetStarter(std::function<void(QObject* from, DragSource source, int number)> s)
{
    starter() = std::move(s);
}
