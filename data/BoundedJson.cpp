#include "data/BoundedJson.h"

#include <unordered_map>
#include <vector>

namespace Game {

namespace {
using Json = nlohmann::ordered_json;

// Builds the document from the parser's events. The package's own builder looks every member name up
// in its object's list, which makes a file of n members cost n * n; here each open object keeps an
// index of its names, so reading stays linear in the text. As with the package, a repeated name keeps
// its first place and takes the last value.
class Builder final : public nlohmann::json_sax<Json> {
public:
	explicit Builder(Json &root) : root(root) {}

	bool tooDeep = false;

	bool null() override { return Put(nullptr); }
	bool boolean(bool value) override { return Put(value); }
	bool number_integer(number_integer_t value) override { return Put(value); }
	bool number_unsigned(number_unsigned_t value) override { return Put(value); }
	bool number_float(number_float_t value, const string_t &) override { return Put(value); }
	bool string(string_t &value) override { return Put(std::move(value)); }
	bool binary(binary_t &) override { return false; }
	bool start_object(std::size_t) override { return Open(Json::object()); }
	bool start_array(std::size_t) override { return Open(Json::array()); }
	bool end_object() override { return Close(); }
	bool end_array() override { return Close(); }
	bool key(string_t &name) override
	{
		Level &level = open.back();
		auto &members = level.value->get_ref<Json::object_t &>();
		const auto [at, added] = level.names.try_emplace(name, members.size());
		if (added)
			members.emplace_back(std::move(name), nullptr);
		slot = &(members.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
		return true;
	}
	bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
	struct Level {
		Json *value;
		std::unordered_map<std::string, std::size_t> names;
	};

	// Where the next value goes: the document itself, the end of the open array, or the member just named.
	Json *Place()
	{
		if (open.empty())
			return &root;
		Json &container = *open.back().value;
		if (container.is_array()) {
			auto &items = container.get_ref<Json::array_t &>();
			items.emplace_back();
			return &items.back();
		}
		return slot;
	}
	bool Put(Json value)
	{
		*Place() = std::move(value);
		return true;
	}
	bool Open(Json empty)
	{
		if (open.size() > static_cast<std::size_t>(BoundedJson::MaxDepth)) {
			tooDeep = true;
			return false;
		}
		Json *value = Place();
		*value = std::move(empty);
		open.push_back({value, {}});
		return true;
	}
	bool Close()
	{
		open.pop_back();
		return true;
	}

	Json &root;
	std::vector<Level> open;
	Json *slot = nullptr;
};
}  // namespace

bool BoundedJson::Parse(std::string_view text, nlohmann::ordered_json &document, std::string &problem)
{
	if (text.find('\0') != std::string_view::npos) {
		problem = "holds a NUL byte";
		return false;
	}
	// Values deeper than the bound stop the reading, so nothing deep is ever built.
	Json parsed;
	Builder builder(parsed);
	if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
		problem = builder.tooDeep ? "is nested deeper than " + std::to_string(MaxDepth) + " levels" : "is not valid JSON";
		return false;
	}
	document = std::move(parsed);
	return true;
}

}  // namespace Game
