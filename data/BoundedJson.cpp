#include "data/BoundedJson.h"

namespace Game {

bool BoundedJson::Parse(std::string_view text, nlohmann::ordered_json &document, std::string &problem)
{
	using Json = nlohmann::ordered_json;
	if (text.find('\0') != std::string_view::npos) {
		problem = "holds a NUL byte";
		return false;
	}
	// The parser itself keeps its levels on the heap; values deeper than the bound are dropped as they
	// are read, so nothing deep is ever built.
	bool tooDeep = false;
	const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t, Json &) {
		if (depth <= MaxDepth)
			return true;
		tooDeep = true;
		return false;
	};
	Json parsed = Json::parse(text.begin(), text.end(), bound, false);
	if (tooDeep) {
		problem = "is nested deeper than " + std::to_string(MaxDepth) + " levels";
		return false;
	}
	if (parsed.is_discarded()) {
		problem = "is not valid JSON";
		return false;
	}
	document = std::move(parsed);
	return true;
}

}  // namespace Game
