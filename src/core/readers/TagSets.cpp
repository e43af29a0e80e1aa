#include "readers/TagSets.h"

#include "io/AnsiCodec.h"
#include "names/TextCase.h"

namespace kelvaro {

namespace {

// The readers set and ask with the same literals, so the same characters at the same place
// answer most asks before any comparison.
bool sameName(QStringView a, QStringView b)
{
    return (a.data() == b.data() && a.size() == b.size()) || EqualCaseless(a, b);
}

} // namespace

void TTagSet::SetValue(TagName name, const QString& value)
{
    for (auto& [key, text] : FValues) {
        if (sameName(name, key)) {
            text = value;
            return;
        }
    }
    // Room for every name a reader knows at the first one, rather than growing by copies.
    if (FValues.capacity() == 0)
        FValues.reserve(12);
    FValues.emplace_back(name, value);
}

QString TTagSet::Value(QStringView name) const
{
    for (const auto& [key, text] : FValues) {
        if (sameName(name, key))
            return text;
    }
    return {};
}

bool TTagSet::IsEmpty() const
{
    return FValues.empty();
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
