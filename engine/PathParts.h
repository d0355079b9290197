#pragma once

#include <cstddef>
#include <string>

namespace Engine {

// The parts of a "/"-separated path of child names, one at a time, split as std::getline splits:
// "a//b" has an empty part, a trailing "/" none.
class PathParts {
public:
	explicit PathParts(const std::string &path) : path(path) {}

	// The next part into part; false when the path is used up.
	bool Next(std::string &part)
	{
		if (next >= path.size())
			return false;
		const std::size_t slash = path.find('/', next);
		const std::size_t end = slash == std::string::npos ? path.size() : slash;
		part.assign(path, next, end - next);
		next = slash == std::string::npos ? path.size() : slash + 1;
		return true;
	}

private:
	const std::string &path;
	std::size_t next = 0;
};

}  // namespace Engine
