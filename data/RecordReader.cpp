/*
 * Copies JSON members into typed fields, with the field's present value as the fallback for a
 * missing member. Sprites and templates start from a string, which is then resolved against the
 * assets folder or the registered templates. ReadArray gives each element a reader of its own over
 * the same resources.
 */
#include "data/RecordReader.h"

#include <algorithm>
#include <filesystem>
#include <utility>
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
	// Directory order is unspecified, so the smallest path wins: with Gold.json and Gold.png both
	// present, Gold.json is taken.
	return *std::min_element(matches.begin(), matches.end());
}
}  // namespace

RecordReader::RecordReader(Engine::ContentNode node, Engine::Resources &resources) : node(std::move(node)), resources(resources) {}

void RecordReader::Read(const char *member, float &field) const
{
	field = node.Number(member, field);
}

void RecordReader::Read(const char *member, bool &field) const
{
	field = node.Bool(member, field);
}

void RecordReader::Read(const char *member, std::string &field) const
{
	field = node.String(member, std::move(field));
}

void RecordReader::Read(const char *member, Engine::Sprite &field) const
{
	const auto value = node.Find(member);
	const std::string path = value ? value->String() : std::string();
	if (path.empty())
		return;
	// Checked before the path is joined to the root, since an absolute path or ".." would lead out
	// of it.
	if (!Engine::Resources::IsSafeRelative(path))
		value->Fail("sprite path \"" + path + "\" leaves the assets folder");
	// The name is set even when no file is found and the file path stays empty.
	field.name = std::filesystem::path(path).filename().string();
	field.file = FindSpriteFile(resources.Root(), path);
}

void RecordReader::Read(const char *member, Engine::TemplateRef &field) const
{
	std::string name;
	Read(member, name);
	if (!name.empty())
		field = resources.FindTemplate(name);
}

void RecordReader::ReadArray(const char *member, const std::function<void(RecordReader &)> &each) const
{
	const auto array = node.Find(member);
	if (!array)
		return;
	// Each reader takes over its element and lives for one call, so the callback must not keep a
	// reference to it.
	for (Engine::ContentNode &element : array->Items()) {
		RecordReader reader(std::move(element), resources);
		each(reader);
	}
}

}  // namespace Game
