#pragma once

#include <string>

namespace Game {

class RecordReader;

// Base of every configuration record: read-only game data shipped in the records folder.
class ConfigBase {
public:
	virtual ~ConfigBase() = default;

	// The record's unique id.
	const std::string &Uid() const { return uid; }

protected:
	// Reads the members shared by every record.
	void ReadBase(RecordReader &reader);

	std::string uid;
};

}  // namespace Game
