#pragma once

#include <string>

namespace Game {

// A text known by its localization key; Value() reads it in the current language.
struct LocalizedString {
	std::string key;

	LocalizedString() = default;
	// A key converts implicitly.
	LocalizedString(std::string key) : key(std::move(key)) {}
	LocalizedString(const char *key) : key(key) {}

	// The text of the key in the current language; empty when the key has none.
	std::string Value() const;
};

}  // namespace Game
