#pragma once

#include <stdexcept>

namespace Engine {

// A content record that is missing or does not read: the message names the file and the field.
class ContentError : public std::runtime_error {
public:
	using std::runtime_error::runtime_error;
};

}  // namespace Engine
