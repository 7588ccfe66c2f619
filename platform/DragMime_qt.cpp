#include "platform/DragMime_qt.h"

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
