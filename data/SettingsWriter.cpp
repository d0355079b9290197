/*
 * Builds the text of a flat settings object by hand, member by member in document order, appending
 * to one string. Keys and string values share the same escaping. As soon as a value turns out to
 * be an array or object, the partial text is dropped and the JSON package writes the whole
 * document instead.
 */
#include "data/SettingsWriter.h"

#include <charconv>

namespace Game {

namespace {
constexpr auto replace = SettingsWriter::Json::error_handler_t::replace;
}  // namespace

void SettingsWriter::AppendString(std::string &out, const std::string &text)
{
	// Plain ASCII is escaped here; at any other byte the whole text goes to the package instead,
	// which also mends malformed UTF-8.
	const std::size_t start = out.size();
	out += '"';
	// Start of the run not yet copied. For a"b the quote at index 1 flushes a, the escape follows,
	// and b is flushed after the loop.
	std::size_t plain = 0;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const auto c = static_cast<unsigned char>(text[i]);
		if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80)
			continue;
		if (c >= 0x80) {
			// Drops the opening quote and whatever was escaped so far, since the package's text
			// brings its own quotes.
			out.resize(start);
			out += Json(text).dump(-1, ' ', false, replace);
			return;
		}
		out.append(text, plain, i - plain);
		plain = i + 1;
		switch (c) {
		case '"': out += "\\\""; break;
		case '\\': out += "\\\\"; break;
		case '\b': out += "\\b"; break;
		case '\f': out += "\\f"; break;
		case '\n': out += "\\n"; break;
		case '\r': out += "\\r"; break;
		case '\t': out += "\\t"; break;
		default: {
			static const char hex[] = "0123456789abcdef";
			out += "\\u00";
			out += hex[c >> 4];
			out += hex[c & 15];
		}
		}
	}
	out.append(text, plain, text.size() - plain);
	out += '"';
}

bool SettingsWriter::AppendValue(std::string &out, const Json &value)
{
	// The longest 64-bit integers take 20 characters, so to_chars always fits; it writes no
	// terminator, hence the append by range.
	char buffer[24];
	switch (value.type()) {
	case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return true;
	case Json::value_t::null: out += "null"; return true;
	case Json::value_t::string: AppendString(out, value.get_ref<const std::string &>()); return true;
	case Json::value_t::number_integer: {
		const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::int64_t>()).ptr;
		out.append(buffer, end);
		return true;
	}
	case Json::value_t::number_unsigned: {
		const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>()).ptr;
		out.append(buffer, end);
		return true;
	}
	case Json::value_t::number_float: out += value.dump(); return true;
	default: return false;
	}
}

std::string SettingsWriter::Indented(const Json &document)
{
	// An empty object must come out as {} on one line, which the loop below would not produce.
	if (!document.is_object() || document.empty())
		return document.dump(2, ' ', false, replace);
	std::string out;
	out.reserve(64 * document.size());
	out += "{\n";
	bool first = true;
	for (const auto &[key, value] : document.items()) {
		if (!first)
			out += ",\n";
		first = false;
		out += "  ";
		AppendString(out, key);
		out += ": ";
		if (!AppendValue(out, value))
			return document.dump(2, ' ', false, replace);
	}
	out += "\n}";
	return out;
}

}  // namespace Game
