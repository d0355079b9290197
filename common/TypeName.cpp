#include "common/TypeName.h"

#include <optional>
#include <string_view>

namespace Game {

namespace {

// How the compiler names an anonymous namespace inside a mangled name.
constexpr std::string_view AnonymousNamespace = "_GLOBAL__N";

// The dotted form of a mangled class name made of plain names only: "10CountingHub",
// "N4Game14DataControllerE". Nothing for any other form (template arguments, the std prefix,
// substitutions), which this small reader leaves alone: the whole demangler is some 40 KB of the
// browser build's code.
std::optional<std::string> PlainDottedName(std::string_view mangled)
{
	const bool nested = mangled.size() >= 2 && mangled.front() == 'N' && mangled.back() == 'E';
	if (nested)
		mangled = mangled.substr(1, mangled.size() - 2);
	std::string name;
	while (!mangled.empty()) {
		std::size_t digits = 0;
		std::size_t length = 0;
		while (digits < mangled.size() && mangled[digits] >= '0' && mangled[digits] <= '9' && length <= mangled.size()) {
			length = length * 10 + static_cast<std::size_t>(mangled[digits] - '0');
			++digits;
		}
		if (digits == 0 || length == 0 || length > mangled.size() - digits)
			return std::nullopt;
		const std::string_view part = mangled.substr(digits, length);
		if (!name.empty())
			name += '.';
		name += part.starts_with(AnonymousNamespace) ? "(anonymous namespace)" : part;
		mangled.remove_prefix(digits + length);
		if (!nested && !mangled.empty())
			return std::nullopt;
	}
	if (name.empty())
		return std::nullopt;
	return name;
}

}  // namespace

std::string DottedTypeName(const std::type_info &type)
{
	if (std::optional<std::string> name = PlainDottedName(type.name()))
		return *name;
	return type.name();
}

}  // namespace Game
