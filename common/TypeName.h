#pragma once

#include <string>
#include <typeinfo>

namespace Game {

// The full name of a type with its namespace, dotted: "Game.DataController".
std::string DottedTypeName(const std::type_info &type);

}  // namespace Game
