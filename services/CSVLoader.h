#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

// Reads the localization table, a CSV dialect of its own: the header is cut at `", "`, rows at the
// commas outside double quotes; fields lose leading spaces and quotes and trailing carriage returns
// and quotes; the first row of a key wins.
class CSVLoader {
public:
	// The table's text.
	std::string csvFile;
	char lineSeperator = '\n';
	char surround = '"';
	std::vector<std::string> fieldSeperator{"\", \""};

	// Loads the table from the resource "Localization/Localization" (logged and left empty when missing).
	void LoadCSV();
	// Key to text for the column whose header cell contains attributeId. A code in no header cell
	// falls back to the English column (logged).
	std::unordered_map<std::string, std::string> GetDictionaryValues(const std::string &attributeId) const;

	// The cells of a row, cut at commas outside quotes and trimmed.
	std::vector<std::string> SplitRow(std::string_view line) const;
	// The cells of the header, cut at the field separator.
	std::vector<std::string> SplitHeader(std::string_view line) const;
	// The column of the first header cell containing attributeId, or -1.
	int ColumnOf(const std::string &attributeId) const;
};

}  // namespace Game
