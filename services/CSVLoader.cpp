/*
 * Turns the localization table into a dictionary of keys and texts for one language. LoadCSV must
 * run first; GetDictionaryValues then finds the language's column in the header line and takes
 * that field from each later row, keyed by the row's first field.
 */
#include "services/CSVLoader.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace Game {

namespace {
// Gives at least one line, even for an empty text, so callers may take the first unchecked. The
// views point into the text passed in and last only as long as it does.
std::vector<std::string_view> Lines(std::string_view text, char separator)
{
	std::vector<std::string_view> lines;
	std::size_t start = 0;
	for (;;) {
		const std::size_t end = text.find(separator, start);
		if (end == std::string_view::npos) {
			lines.push_back(text.substr(start));
			return lines;
		}
		lines.push_back(text.substr(start, end - start));
		start = end + 1;
	}
}
}  // namespace

void CSVLoader::LoadCSV()
{
	Engine::World &world = Engine::World::Current();
	// A missing table becomes an empty text, in which no column is found.
	csvFile = world.GetResources().LoadText("Localization/Localization").value_or(std::string());
}

std::vector<std::string> CSVLoader::SplitHeader(std::string_view line) const
{
	std::vector<std::string> cells;
	std::size_t start = 0;
	for (;;) {
		std::size_t found = std::string_view::npos;
		std::size_t length = 0;
		for (const std::string &separator : fieldSeperator) {
			if (separator.empty())
				continue;
			const std::size_t at = line.find(separator, start);
			// The separator found earliest cuts; npos is the largest value, so one that does not
			// occur never wins. On a tie the one listed first is taken.
			if (at < found)
				found = at, length = separator.size();
		}
		if (found == std::string_view::npos) {
			cells.emplace_back(line.substr(start));
			return cells;
		}
		cells.emplace_back(line.substr(start, found - start));
		start = found + length;
	}
}

std::vector<std::string> CSVLoader::SplitRow(std::string_view line) const
{
	// A comma cuts when an even number of quote characters follows it on the line, so commas inside
	// a quoted text stay. Walking from the end keeps that count at hand.
	std::vector<std::size_t> cuts;
	// With a double quote as surround, the row k,"a, b",c is cut at its last comma (0 quotes after
	// it) and its first (2), but not at the middle one (1), giving k, then a, b, then c.
	std::size_t quotesAfter = 0;
	for (std::size_t i = line.size(); i-- > 0;) {
		if (line[i] == ',' && quotesAfter % 2 == 0)
			cuts.push_back(i);
		else if (line[i] == surround)
			++quotesAfter;
	}
	std::vector<std::string> fields;
	fields.reserve(cuts.size() + 1);
	std::size_t start = 0;
	const auto add = [&](std::string_view field) {
		while (!field.empty() && (field.front() == ' ' || field.front() == surround))
			field.remove_prefix(1);
		while (!field.empty() && (field.back() == '\r' || field.back() == surround))
			field.remove_suffix(1);
		fields.emplace_back(field);
	};
	// The cuts were gathered from the right, so they are read backwards to give the fields in
	// order.
	for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
		add(line.substr(start, *it - start));
		start = *it + 1;
	}
	add(line.substr(start));
	return fields;
}

int CSVLoader::ColumnOf(const std::string &attributeId) const
{
	const std::vector<std::string_view> lines = Lines(csvFile, lineSeperator);
	const std::vector<std::string> header = SplitHeader(lines.front());
	for (std::size_t i = 0; i < header.size(); ++i)
		if (header[i].find(attributeId) != std::string::npos)
			return static_cast<int>(i);
	return -1;
}

std::unordered_map<std::string, std::string> CSVLoader::GetDictionaryValues(const std::string &attributeId) const
{
	std::unordered_map<std::string, std::string> dictionary;
	int column = ColumnOf(attributeId);
	if (column < 0 && Engine::World::HasCurrent()) {
		Engine::Log &log = Engine::World::Current().GetLog();
		column = ColumnOf("en");
		if (column < 0) {
			log.Error("The localization table has no column \"" + attributeId + "\" and no English column");
			return dictionary;
		}
		log.Warning("The localization table has no column \"" + attributeId + "\"; using the English texts");
	}
	if (column < 0)
		return dictionary;
	const std::vector<std::string_view> lines = Lines(csvFile, lineSeperator);
	for (std::size_t i = 1; i < lines.size(); ++i) {
		std::vector<std::string> fields = SplitRow(lines[i]);
		// Rows too short for the column, blank lines among them, are left out. For a repeated key
		// the first row's text stays.
		if (static_cast<int>(fields.size()) > column)
			dictionary.try_emplace(fields[0], std::move(fields[static_cast<std::size_t>(column)]));
	}
	return dictionary;
}

}  // namespace Game
