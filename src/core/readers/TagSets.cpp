#include "readers/TagSets.h"

#include "io/AnsiCodec.h"

namespace kelvaro {

void TTagSet::SetValue(QStringView name, const QString& value)
{
    FValues.insert(name.toString().toCaseFolded(), value);
}

QString TTagSet::Value(QStringView name) const
{
    return FValues.value(name.toString().toCaseFolded());
}

bool TTagSet::IsEmpty() const
{
    return FValues.isEmpty();
}

void TTagSet::Clear()
{
    FValues.clear();
}

QByteArray TId3v2Tags::Year() const
{
    return AnsiCodec::encode(Value(YearKey));
}

QByteArray TId3v2Tags::Track() const
{
    return AnsiCodec::encode(Value(TrackKey));
}

} // namespace kelvaro
