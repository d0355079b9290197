#pragma once

#include <string>
#include <typeinfo>

namespace Game {

// The full name of a class with its namespaces, dotted: "Game.DataController". A class with template
// arguments or from the standard library keeps its mangled name.
std::string DottedTypeName(const std::type_info &type);

}  // namespace Game
