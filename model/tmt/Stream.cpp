#include "model/tmt/Stream.h"

#include "platform/Codec932.h"

#include <QtEndian>
#include <cstring>

namespace tmt {

namespace {
// Plain ASCII is the same in code page 932: most texts of a document skip the codec.
bool isAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}
bool isAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}
} // namespace

void Writer::I16(Integer v)
{
    char b[2];
    qToLittleEndian<qint16>(v, b);
    Buf.append(b, 2);
}

void Writer::I32(Long v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    Buf.append(b, 4);
}

void Writer::F32(Single v)
{
    quint32 u;
    std::memcpy(&u, &v, 4);
    char b[4];
    qToLittleEndian<quint32>(u, b);
    Buf.append(b, 4);
}

void Writer::Raw(const void* p, qsizetype n) { Buf.append(static_cast<const char*>(p), n); }

void Writer::Str(const QString& s)
{
    QByteArray b = isAscii(s) ? s.toLatin1() : cp932::Encode(s);
    if (b.size() > 0xFFFF) {
        if (Error.isEmpty())
            Error = QStringLiteral("%1 バイトを超える文字列は保存できません（%2 バイト: 「%3…」）。")
                        .arg(0xFFFF).arg(b.size()).arg(s.left(20));
        return;
    }
    char c[2];
    qToLittleEndian<quint16>(quint16(b.size()), c);
    Buf.append(c, 2);
    Buf.append(b);
}

void Writer::Chr(const QString& s, int n)
{
    if (s.size() <= n && isAscii(s)) {
        Buf.append(s.toLatin1());
        Buf.append(n - s.size(), ' ');
        return;
    }
    Buf.append(cp932::EncodeFixed(s, n));
}

void Writer::Var(const QString& s)
{
    I16(8);
    Str(s);
}

void Reader::Fail(const QString& why)
{
    if (error_.isEmpty()) error_ = why;
}

bool Reader::need(qsizetype n)
{
    if (!Ok()) return false;
    if (n < 0 || data_.size() - pos_ < n) {
        Fail(QStringLiteral("ファイルが途中で終わっています（%1 バイト目）。").arg(pos_));
        return false;
    }
    return true;
}

Integer Reader::I16()
{
    if (!need(2)) return 0;
    Integer v = qFromLittleEndian<qint16>(data_.constData() + pos_);
    pos_ += 2;
    return v;
}

Long Reader::I32()
{
    if (!need(4)) return 0;
    Long v = qFromLittleEndian<qint32>(data_.constData() + pos_);
    pos_ += 4;
    return v;
}

Single Reader::F32()
{
    if (!need(4)) return 0;
    quint32 u = qFromLittleEndian<quint32>(data_.constData() + pos_);
    pos_ += 4;
    Single v;
    std::memcpy(&v, &u, 4);
    return v;
}

void Reader::Raw(void* p, qsizetype n)
{
    if (!need(n)) {
        std::memset(p, 0, size_t(n < 0 ? 0 : n));
        return;
    }
    std::memcpy(p, data_.constData() + pos_, size_t(n));
    pos_ += n;
}

QString Reader::Str()
{
    if (!need(2)) return QString();
    qsizetype n = qFromLittleEndian<quint16>(data_.constData() + pos_);
    pos_ += 2;
    if (!need(n)) return QString();
    const char* p = data_.constData() + pos_;
    QString s = isAscii(p, n) ? QString::fromLatin1(p, n) : cp932::Decode(p, n);
    pos_ += n;
    return s;
}

QString Reader::Chr(int n)
{
    if (!need(n)) return QString();
    const char* p = data_.constData() + pos_;
    QString s = isAscii(p, n) ? QString::fromLatin1(p, n) : cp932::DecodeFixed(QByteArray::fromRawData(p, n));
    pos_ += n;
    return s;
}

QString Reader::Var()
{
    Integer type = I16();
    if (!Ok()) return QString();
    if (type == 8) return Str();
    if (type == 0 || type == 1) return QString();   // Empty / Null: no data follows
    Fail(QStringLiteral("ファイルの形式が正しくありません（%1 バイト目の型コード %2）。").arg(pos_ - 2).arg(type));
    return QString();
}

bool Reader::CheckCount(int count, int minSize, const char* what)
{
    if (!Ok()) return false;
    if (count < 0) {
        Fail(QStringLiteral("ファイルの形式が正しくありません（%1 の数 %2）。").arg(QLatin1String(what)).arg(count));
        return false;
    }
    if (qint64(count) * minSize > Remaining()) {
        Fail(QStringLiteral("ファイルが途中で終わっています（%1 %2 件分のデータがありません）。")
                 .arg(QLatin1String(what)).arg(count));
        return false;
    }
    return true;
}

} // namespace tmt
