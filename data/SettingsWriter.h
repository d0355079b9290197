#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Game {

// Writes the settings document in the JSON package's standard indented form (two spaces, one member
// per line), byte for byte as the package would, but without its per-character cost on the flat
// documents the store keeps. Anything beyond a flat object of plain values is left to the package.
class SettingsWriter {
public:
	using Json = nlohmann::ordered_json;

	// The indented text of a document.
	static std::string Indented(const Json &document);

private:
	static bool AppendValue(std::string &out, const Json &value);
	static void AppendString(std::string &out, const std::string &text);
};

}  // namespace Game
