#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Game {

class RecordReader;

// The configuration records of the running world, loaded by name from the records folder on first
// use and then shared read-only. Code that changes a record works on its own copy. A record reads
// like a content record: a missing file, text that is not JSON or a bad field gives no record, and
// the problem (logged, with the file and the field) is kept for the start's content check, which
// stops the game on it.
class Records {
public:
	// The shared record of a name, or null when it is missing or does not read. T needs a static
	// `T Read(RecordReader &)`.
	template <class T>
	static std::shared_ptr<const T> Load(const std::string &name)
	{
		return std::static_pointer_cast<const T>(
			Find(typeid(T), name, [](RecordReader &reader) -> std::shared_ptr<const void> { return std::make_shared<const T>(T::Read(reader)); }));
	}

	// Why the record of a name gave nothing ("assets/records/game_cfg.json: jumpHeight: expected a
	// number, found string"); empty when it loaded or was never asked for.
	static std::string Problem(const std::string &name);

private:
	using Reader = std::shared_ptr<const void> (*)(RecordReader &);
	// The record of a type and name, read once with read.
	static std::shared_ptr<const void> Find(std::type_index type, const std::string &name, Reader read);
};

}  // namespace Game
