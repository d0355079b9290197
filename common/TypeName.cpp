#include "common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Game {

std::string DottedTypeName(const std::type_info &type)
{
	int status = 0;
	std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
	const std::string raw = status == 0 && demangled ? demangled.get() : type.name();
	std::string name;
	name.reserve(raw.size());
	for (std::size_t i = 0; i < raw.size(); ++i) {
		if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
			name += '.';
			++i;
		} else {
			name += raw[i];
		}
	}
	return name;
}

}  // namespace Game
