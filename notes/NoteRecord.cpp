#include "notes/NoteRecord.h"

#include "settings/Settings.h"

#include <QStringDecoder>

#include <cstring>

namespace RecordText {

QByteArray bytes(const char* field, int fieldSize, int maxBytes)
{
    const int n = int(strnlen(field, size_t(fieldSize)));
    return QByteArray(field, qMin(n, maxBytes));
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    return QString::fromLatin1(bytes);
}

void store(char* field, int fieldSize, const QString& text)
{
    const QByteArray b = Settings::cutUtf8(text.toUtf8(), fieldSize - 1);
    // An embedded NUL would end the text early; keep what comes before it.
    const int n = int(strnlen(b.constData(), size_t(b.size())));
    memcpy(field, b.constData(), size_t(n));
    field[n] = '\0';
}

} // namespace RecordText

QByteArray NoteRecord::textBytes() const
{
    return RecordText::bytes(m_szText, kTextBytes, kMaxTextBytes);
}

QString NoteRecord::text() const
{
    return RecordText::decode(textBytes());
}

void NoteRecord::setText(const QString& text)
{
    RecordText::store(m_szText, kMaxTextBytes + 1, text);
}
