#include "host/core/atoms.h"

#include "host/core/provide.h"

#include <deque>
#include <unordered_map>

namespace quilhost {
namespace {

// A deque never moves its strings, so the map's keys and the plug-ins can point into them.
std::deque<std::string> sStrings;
std::unordered_map<std::string_view, QSAtom> sAtoms;

} // namespace

QSAtom AtomOf(std::string_view string)
{
    if (const auto known = sAtoms.find(string); known != sAtoms.end())
        return known->second;
    if (sStrings.size() == kQSAtomNull)
        throw Error(kQSErrorNoMemory, "no atom is left");

    const auto atom = QSAtom(sStrings.size());
    sAtoms.emplace(sStrings.emplace_back(string), atom);
    return atom;
}

const std::string& StringOf(QSAtom atom)
{
    static const std::string none;
    return atom < sStrings.size() ? sStrings[atom] : none;
}

void ProvideAtoms()
{
    Provide(AtomFromString, [](const char* string) { return AtomOf(&Require(string)); });
    Provide(AtomGetString, [](QSAtom atom) { return StringOf(atom).c_str(); });
    Provide(AtomExistsForString, [](const char* string, QSAtom* atom) {
        const auto known = sAtoms.find(&Require(string));
        if (known != sAtoms.end() && atom)
            *atom = known->second;
        return known != sAtoms.end();
    });
}

} // namespace quilhost
