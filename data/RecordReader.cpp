#include "data/RecordReader.h"

#include "data/StoreValue.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace Game {

namespace {
bool IsImageFile(const std::filesystem::path &p)
{
	const auto ext = p.extension().string();
	return ext == ".png" || ext == ".bmp" || ext == ".svg" || ext == ".json";
}

// The file behind a sprite path, or empty when the art is not there (yet); backends draw sprites by name.
std::filesystem::path FindSpriteFile(const std::filesystem::path &root, const std::string &path)
{
	std::error_code ec;
	const std::filesystem::path wanted = root / path;
	if (std::filesystem::is_regular_file(wanted, ec) && IsImageFile(wanted))
		return wanted;
	std::vector<std::filesystem::path> matches;
	for (const auto &entry : std::filesystem::directory_iterator(wanted.parent_path(), ec))
		if (entry.is_regular_file(ec) && entry.path().stem() == wanted.filename() && IsImageFile(entry.path()))
			matches.push_back(entry.path());
	if (matches.empty())
		return {};
	return *std::min_element(matches.begin(), matches.end());
}
}  // namespace

RecordReader::RecordReader(const nlohmann::ordered_json &json, std::string recordName, Engine::Resources &resources, Engine::Log &log)
	: json(json), recordName(std::move(recordName)), resources(resources), log(log)
{
}

const nlohmann::ordered_json *RecordReader::Member(const char *member, bool (nlohmann::ordered_json::*kind)() const, const char *kindName)
{
	if (!json.is_object())
		return nullptr;
	const auto it = json.find(member);
	if (it == json.end())
		return nullptr;
	if (!((*it).*kind)()) {
		log.Warning("Record " + recordName + ": member \"" + member + "\" is not " + kindName + "; keeping the default");
		return nullptr;
	}
	return &*it;
}

void RecordReader::Read(const char *member, float &field)
{
	if (const auto *value = Member(member, &nlohmann::ordered_json::is_number, "a number"))
		field = StoreValue::NarrowToFloat(value->get<double>());
}

void RecordReader::Read(const char *member, bool &field)
{
	if (const auto *value = Member(member, &nlohmann::ordered_json::is_boolean, "a boolean"))
		field = value->get<bool>();
}

void RecordReader::Read(const char *member, std::string &field)
{
	if (const auto *value = Member(member, &nlohmann::ordered_json::is_string, "a string"))
		field = value->get<std::string>();
}

void RecordReader::Read(const char *member, Engine::Sprite &field)
{
	std::string path;
	Read(member, path);
	if (path.empty())
		return;
	if (!Engine::Resources::IsSafeRelative(path)) {
		log.Warning("Record " + recordName + ": sprite path \"" + path + "\" leaves the assets folder; no sprite");
		return;
	}
	field.name = std::filesystem::path(path).filename().string();
	field.file = FindSpriteFile(resources.Root(), path);
}

void RecordReader::Read(const char *member, Engine::TemplateRef &field)
{
	std::string name;
	Read(member, name);
	if (!name.empty())
		field = resources.FindTemplate(name);
}

void RecordReader::ReadArray(const char *member, const std::function<void(RecordReader &)> &each)
{
	const auto *array = Member(member, &nlohmann::ordered_json::is_array, "an array");
	if (!array)
		return;
	for (const auto &element : *array) {
		RecordReader reader(element, recordName, resources, log);
		each(reader);
	}
}

}  // namespace Game
