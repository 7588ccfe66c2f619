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
    static const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return token;
}

std::function<void(QObject*, const QString&)>& starter()
{
    static std::function<void(QObject*, const QString&)> s;
    return s;
}

} // namespace

QMimeData* DragMime_Make(const QString& source)
{
    auto* m = new QMimeData;
    m->setData(DragMimeType, runToken() + '\n' + source.toUtf8());
    return m;
}

QString DragMime_Source(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(DragMimeType)) return QString();
    const QByteArray data = mime->data(DragMimeType);
    const qsizetype nl = data.indexOf('\n');
    if (nl < 0 || data.left(nl) != runToken()) return QString();
    return QString::fromUtf8(data.mid(nl + 1));
}

void DragMime_Start(QObject* from, const QString& source)
{
    if (starter()) {
        starter()(from, source);
        return;
    }
    auto* drag = new QDrag(from);
    drag->setMimeData(DragMime_Make(source));
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void DragMime_SetStarter(std::function<void(QObject* from, const QString& source)> s)
{
    starter() = std::move(s);
}
