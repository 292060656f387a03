// Short ways to write values in tests, and to print them when a test fails.
#pragma once

#include "common/values/agg.h"
#include "hostapi/call.h"
#include "support/fixtures.h"

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace
// with CAgg. Nested elements come back here through PrintToString.
inline void PrintTo(const CAgg& value, std::ostream* out)
{
    CAgg copy = value;
    *out << "kind " << value.getType() << ' ';
    if (value.isCollectionType()) {
        for (const auto& [key, element] : copy.toMap())
            *out << '{' << EStrView(key) << ": " << testing::PrintToString(element) << '}';
    } else {
        // Kinds without a text form, such as a point, become a list.
        copy.convert({CAgg::kEStr, CAgg::kVector});
        *out << (copy.getType() == CAgg::kVector ? testing::PrintToString(copy.toVector())
                                                 : std::string(EStrView(copy.toEStr())));
    }
}

namespace test {

inline CAgg Str(const char* bytes, EStrEncoding encoding = EStrEncoding::kPDFDoc)
{
    return CAgg(CEStr(bytes, encoding));
}

inline CAgg Bool(bool value)
{
    return CAgg::of<CAgg::kQSBool>(value);
}

inline CAgg Atom(const char* name)
{
    return CAgg::of<CAgg::kQSAtom>(AtomFromString(name));
}

// Each element takes its kind from its C++ type, so Vec(1) and Vec(1.0) differ.
template <class... Elements>
CAgg Vec(Elements... elements)
{
    return CAgg::of<CAgg::kVector>(CAgg::Vector{CAgg(elements)...});
}

struct Entry {
    template <class Value>
    Entry(const char* name, Value element) : key(name), value(element)
    {
    }

    // Borrowed, so the string must outlive the entry.
    const char* key;
    CAgg value;
};

inline CAgg Map(std::initializer_list<Entry> entries, CAgg::CAggType type = CAgg::kMap)
{
    // A key given twice keeps its last value, because entries are assigned one after another.
    CAgg map;
    map.init(type);
    for (const Entry& entry : entries)
        map[entry.key] = entry.value;
    return map;
}

inline CAgg AtomMap(std::initializer_list<Entry> entries)
{
    return Map(entries, CAgg::kQSAtomMap);
}

// Takes its value by copy, so the caller's stays unconverted.
inline CAgg Converted(CAgg value, CAgg::Types types)
{
    value.convert(types);
    return value;
}

} // namespace test
