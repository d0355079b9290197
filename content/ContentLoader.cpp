/*
 * Reads the game's content records from JSON into typed lists, checks them against each other, and
 * hands out clips, sounds and layouts by name. Each world holds one loader, made on the first call
 * of Of(), whose constructor reads all records except, if so asked beforehand, the layouts. Those
 * are then read one at a time, on demand or through ReadNextLayout(). Because of this the const
 * methods still change state: the read and unread layouts, the checks waiting for them and the
 * sounds found so far. Broken content ends in an error that names the place in the record.
 */
#include "content/ContentLoader.h"

#include "engine/AssetDownload.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "services/LocalizationSystem.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

namespace Game {

namespace {

using Engine::ContentNode;
// The look parts a body picture may show, and the character colours it may take.
constexpr std::array<std::pair<const char *, const char *>, 6> BodyParts{
	{{"bodyDown", "bodyDown"}, {"bodyTop", "bodyTop"}, {"hair", "hair"}, {"eyes", "eyes"}, {"nose", "nose"}, {"tail", "tail"}}};
constexpr std::array<std::pair<const char *, const char *>, 2> ColourRoles{{{"body", "body"}, {"accent", "accent"}}};

// A runner picture's size, colour (a character colour's role or its own), sorting order and position.
ContentLoader::BodyPart ReadBodyPart(const ContentNode &node)
{
	// Fills only what the body parts and the lock have in common; part, name and parent are left
	// to the caller.
	ContentLoader::BodyPart part;
	part.size = node["size"].Vector2();
	if (const ContentNode colour = node["colour"]; colour.Has("role"))
		part.colourRole = colour["role"].OneOf(ColourRoles);
	else
		part.colour = colour.Colour();
	part.order = node.Int("order", 0);
	part.pos = node.Vector3("pos", {0, 0, 0});
	return part;
}

// Every clip name of a list must be a loaded clip.
std::vector<std::string> ClipNames(const ContentNode &node, const std::map<std::string, Engine::AnimationClipRef, std::less<>> &clips)
{
	// Needs clips to be filled already, so the constructor reads the clip record before any list
	// of clip names.
	std::vector<std::string> names;
	for (const ContentNode &item : node.Items()) {
		if (!clips.count(item.String()))
			item.Fail("no animation clip \"" + item.String() + "\" in assets/Content/Clips.json");
		names.push_back(item.String());
	}
	return names;
}

// The body's colour is the one of the character's sprite colour file ({"color": "#rrggbb"}), where it is kept.
// A template name also names the sprite colour file, so it is a plain name: never a path out of that folder.
ContentLoader::Character ReadCharacter(const Engine::Resources &resources, Engine::Log &log, const ContentNode &node)
{
	const ContentNode field = node["template"];
	const std::string templateName = field.String();
	if (templateName.empty() || templateName.find_first_of("/\\") != std::string::npos || templateName == "." || templateName == "..")
		field.Fail("\"" + templateName + "\" is not a template name (a name, without '/')");
	std::optional<ContentNode> colours;
	// An error in the colour file is reported again at the template field, so the message also
	// shows which character asked for the file. Fail must not return here: colours is still empty
	// and is dereferenced below.
	try {
		colours = ContentNode::Load(resources, log, ContentLoader::CharacterSprites + templateName + ".json");
	} catch (const Engine::ContentError &error) {
		field.Fail(std::string("its sprite colour file: ") + error.what());
	}
	return {templateName, node["name"].String(), node.String("projectile", ""), (*colours)["color"].Colour(), node["accent"].Colour()};
}

// Reads a circle: the offset may be left out and is then (0, 0), the radius is required and must
// be positive.
ContentLoader::Shape ReadShape(const ContentNode &node)
{
	ContentLoader::Shape shape{node.Vector2("offset", {0, 0}), node["radius"].Number()};
	if (shape.radius <= 0)
		node["radius"].Fail("must be above 0");
	return shape;
}

// Adds a node's sprite names, and those its clips switch to, to a list.
void LayoutSprites(const Engine::Layout::Node &node, std::vector<std::string> &out)
{
	// Takes the sprite of the node's own image, then those of its children; the sprites in clip
	// keys are added by SpriteNames() from the clips themselves.
	if (node.image && !node.image->sprite.empty())
		out.push_back(node.image->sprite);
	for (const Engine::Layout::Node &child : node.children)
		LayoutSprites(child, out);
}

// Adds the sound names of a node and all nodes below it to a list. Repeats stay in;
// ReadSoundNames() drops them.
void LayoutSounds(const Engine::Layout::Node &node, std::vector<std::string> &out)
{
	if (!node.sound.empty())
		out.push_back(node.sound);
	for (const Engine::Layout::Node &child : node.children)
		LayoutSounds(child, out);
}

// What a world keeps for the loader: the loader itself, null until first asked for, and the choice
// that its constructor is given.
struct Holder {
	std::unique_ptr<ContentLoader> content;
	bool layoutsLater = false;
};

}  // namespace

// If the constructor throws, content stays null, so the next call starts reading from the
// beginning again.
const ContentLoader &ContentLoader::Of(Engine::World &world)
{
	Holder &holder = world.GetState<Holder>();
	if (!holder.content)
		holder.content = std::make_unique<ContentLoader>(world, holder.layoutsLater);
	return *holder.content;
}

// Has an effect only before the first Of() for this world, since the flag is read just once, when
// the loader is made.
void ContentLoader::ReadLayoutsLater(Engine::World &world)
{
	world.GetState<Holder>().layoutsLater = true;
}

// The order of the steps matters: clips come before the lists that name them, hazards before the
// check of what characters drop, and hooks before the layouts that are read through them. An error
// anywhere leaves no loader behind.
ContentLoader::ContentLoader(Engine::World &world, bool layoutsLater) : world(world)
{
	const Engine::Resources &resources = world.GetResources();
	Engine::Log &log = world.GetLog();
	auto load = [&](const std::string &path) { return ContentNode::Load(resources, log, path); };

	const ContentNode clipRecord = load("Content/Clips.json");
	for (const ContentNode &node : clipRecord["clips"].Items()) {
		Engine::AnimationClipRef clip = Engine::AnimationClip::Read(node);
		if (clips.count(clip->name))
			node["name"].Fail("a second clip named \"" + clip->name + "\"");
		clips.emplace(clip->name, std::move(clip));
	}

	const ContentNode characterRecord = load("Content/Characters.json");
	for (const ContentNode &node : characterRecord["characters"].Items())
		characters.push_back(ReadCharacter(resources, log, node));
	if (characters.empty())
		characterRecord["characters"].Fail("at least one character is needed");
	// Read with the same checks as the others but kept out of characters, so the check that a
	// projectile exists does not cover it.
	mystery = ReadCharacter(resources, log, characterRecord["mystery"]);
	runnerClips = ClipNames(characterRecord["runnerClips"], clips);
	displayClips = ClipNames(characterRecord["displayClips"], clips);
	runnerDefaultClip = characterRecord["defaultClip"].String();
	// The default clip has to be in both lists, which also proves that it is a loaded clip, as
	// ClipNames() let only those in.
	if (std::find(runnerClips.begin(), runnerClips.end(), runnerDefaultClip) == runnerClips.end() ||
		std::find(displayClips.begin(), displayClips.end(), runnerDefaultClip) == displayClips.end())
		characterRecord["defaultClip"].Fail("must be among runnerClips and displayClips");
	const ContentNode motion = characterRecord["motionClips"];
	auto motionClip = [&](const char *field) {
		const ContentNode node = motion[field];
		if (!clips.count(node.String()))
			node.Fail("no animation clip \"" + node.String() + "\" in assets/Content/Clips.json");
		return node.String();
	};
	// Filled by position, so the order here must follow the order of the fields in the struct.
	motionClips = {motionClip("run"), motionClip("glide"), motionClip("takeOff"), motionClip("land"), motionClip("rest"), motionClip("death")};
	const ContentNode parts = characterRecord["sprites"];
	runnerSprites = {parts["lock"].String(), parts["shield"].String(), parts["wind"].String(), parts["crown"].String()};
	for (const ContentNode &node : characterRecord["body"].Items()) {
		BodyPart part = ReadBodyPart(node);
		part.part = node["part"].OneOf(BodyParts);
		part.name = node["name"].String();
		part.parent = node.String("parent", "");
		// Only parts already in body are searched, so a part can name neither itself nor a later
		// one. Parents therefore come before their children and no cycle can arise.
		const bool parentKnown = part.parent.empty() || std::any_of(body.begin(), body.end(), [&part](const BodyPart &p) { return p.name == part.parent; });
		if (!parentKnown)
			node["parent"].Fail("no earlier part named \"" + part.parent + "\"");
		body.push_back(std::move(part));
	}
	// The test for an empty list has to come first, as front() needs an element.
	if (body.empty() || body.front().part != "bodyDown" || !body.front().parent.empty())
		characterRecord["body"].Fail("the first part is the bodyDown on the runner itself");
	lock = ReadBodyPart(characterRecord["lock"]);
	lock.name = "Lock";

	const ContentNode hazardRecord = load("Content/Hazards.json");
	for (const ContentNode &node : hazardRecord["projectiles"].Items()) {
		Hazard hazard;
		hazard.name = node["name"].String();
		hazard.type = node["type"];
		// The result is dropped: the call is there to have a type that is not a string reported
		// while loading.
		hazard.type->String();
		hazard.shape = ReadShape(node["collider"]);
		hazard.sprite = node["sprite"].String();
		hazard.color = node["color"].Colour();
		// A projectile without the field keeps an empty list of clips.
		if (const auto list = node.Find("clips"))
			hazard.clips = ClipNames(*list, clips);
		hazard.tag = node.String("tag", "Untagged");
		hazard.ownerName = node.String("ownerName", "");
		hazards.push_back(std::move(hazard));
	}
	trapShape = ReadShape(hazardRecord["trapCollider"]);
	// All traps share this one collider and clip list; the entries below differ in name, type,
	// sprite and colour. The order of the clips counts, as the idle one is expected first.
	trapClips = ClipNames(hazardRecord["trapClips"], clips);
	if (trapClips.empty())
		hazardRecord["trapClips"].Fail("a trap needs its idle clip first");
	for (const ContentNode &node : hazardRecord["traps"].Items())
		traps.push_back({node["name"].String(), node["type"], node["sprite"].String(), node["color"].Colour()});
	for (const ContentNode &node : hazardRecord["effects"].Items()) {
		Effect effect{node["name"].String(), node["sprite"].String(), node["color"].Colour(), node["size"].Number(), node.Number("lifetime", 0)};
		if (effect.size <= 0 || effect.lifetime < 0)
			node.Fail("an effect needs a size above 0 and a lifetime of 0 or more");
		effects.push_back(std::move(effect));
	}
	// This waits until here because the characters were read before the hazards. A character that
	// leaves out its projectile has an empty name, which is looked up like any other.
	for (const Character &c : characters)
		if (std::none_of(hazards.begin(), hazards.end(), [&c](const Hazard &h) { return h.name == c.projectile; }))
			characterRecord["characters"].Fail("character \"" + c.templateName + "\" drops \"" + c.projectile + "\", which assets/Content/Hazards.json does not hold");

	const ContentNode planetRecord = load("Content/Planets.json");
	for (const ContentNode &node : planetRecord["planets"].Items()) {
		// A planet that does not say gets 6 landmarks; 0 is allowed and means none.
		const int landmarks = node.Int("landmarks", 6);
		if (landmarks < 0 || landmarks > 64)
			node["landmarks"].Fail("between 0 and 64");
		const Engine::Color ground = node["ground"].Colour();
		// Without a colour of their own, landmarks take the ground's with its 0x20 bit of each channel flipped.
		auto flip = [](float channel) { return static_cast<float>(static_cast<int>(channel * 255.0f + 0.5f) ^ 0x20) / 255.0f; };
		// A ground of #204060 gives #006040: 0x20 becomes 0x00, 0x40 becomes 0x60 and 0x60 becomes
		// 0x40. Adding 0.5 rounds to the nearest byte before the bit is flipped, and alpha is
		// taken over unchanged.
		const Engine::Color marks = node.Colour("landmarkColor", {flip(ground.r), flip(ground.g), flip(ground.b), ground.a});
		planets.push_back({node["sprite"].String(), ground, node["landmark"].String(), landmarks, marks, node.String("background", "")});
	}

	economy = Economy::Read(load("Content/Economy.json"));

	// Hub clips are kept by scene and then by field. A scene without any field gets no entry, so
	// HubClips() returns null for it.
	const ContentNode audioRecord = load("Content/Audio.json");
	for (const auto &[scene, node] : audioRecord["hubs"].Members())
		for (const auto &[field, clip] : node.Members()) {
			if (std::find(HubClipFields.begin(), HubClipFields.end(), field) == HubClipFields.end())
				clip.Fail("the audio hub has no clip field of that name");
			hubClips[scene][field] = clip.String();
		}
	for (const auto &[role, clip] : audioRecord["sounds"].Members())
		roleSounds[role] = clip.String();

	hooks.localize = [](const std::string &key) { return LocalizationSystem::Localize(key); };
	// These hooks hold this loader's address, so it must stay where it is and outlive every copy
	// of them, such as the one Build() makes.
	hooks.clip = [this](const std::string &name) { return Clip(name); };
	hooks.sound = [this](const std::string &name) { return Sound(name); };
	hooks.behaviours = ContentBehaviours::Common();
	// With an error code, a Layouts folder that cannot be opened gives an empty range instead of
	// an exception, and the loader then knows no layouts.
	std::error_code ec;
	std::vector<std::filesystem::path> files;
	for (const auto &entry : std::filesystem::directory_iterator(resources.Root() / "Layouts", ec))
		if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
			files.push_back(entry.path());
	// A directory is listed in no fixed order; sorting makes the order of reading, and so the
	// first error reported, the same everywhere.
	std::sort(files.begin(), files.end());
	// Every layout starts out as unread, even when it is read right below, since ReadLayout()
	// takes the name off this list. That is also why the next loop runs over files and not over
	// unreadLayouts.
	for (const auto &file : files)
		unreadLayouts.push_back(file.stem().string());
	if (!layoutsLater)
		for (const auto &file : files)
			ReadLayout(file.stem().string(), false);
	// The sounds of a layout read later are looked up as it is read.
	MeasureSounds();
}

// Runs at the end of the constructor and again from Sound() once an awaited download is in.
// Layouts still unread at that point add nothing to it.
void ContentLoader::MeasureSounds() const
{
	// Every sound is found and measured at once, so that a kill or a window in the middle of a match
	// reads no file.
	for (const std::string &name : ReadSoundNames())
		Sound(name);
}

// Reads one layout file, runs the checks waiting for it, and only then stores it and takes it off
// the unread list. withSounds is false just in the constructor, which measures all sounds together
// afterwards. The returned reference stays valid as more layouts are added, because a map does not
// move its elements.
const Engine::Layout &ContentLoader::ReadLayout(const std::string &name, bool withSounds) const
{
	const ContentNode record = ContentNode::Load(world.GetResources(), world.GetLog(), "Layouts/" + name + ".json");
	Engine::Layout layout = Engine::Layout::Read(record, hooks);
	if (layout.root.name != name)
		record["name"].Fail("a layout's root is named after its file (\"" + name + "\")");
	// The checks are dropped only after all have passed; if one throws, they stay and run again at
	// the next attempt.
	if (const auto checks = layoutChecks.find(name); checks != layoutChecks.end()) {
		for (const auto &check : checks->second)
			check(layout);
		layoutChecks.erase(checks);
	}
	const Engine::Layout &read = layouts.emplace(name, std::move(layout)).first->second;
	// A layout that cannot be read, or fails a check, stays unread: asked for again, it gives the same error.
	if (const auto unread = std::find(unreadLayouts.begin(), unreadLayouts.end(), name); unread != unreadLayouts.end())
		unreadLayouts.erase(unread);
	if (withSounds) {
		std::vector<std::string> names;
		LayoutSounds(read.root, names);
		for (const std::string &sound : names)
			Sound(sound);
	}
	return read;
}

// Reads the first unread layout and returns true, or returns false when none is left, so a caller
// can spread the reading over several frames.
bool ContentLoader::ReadNextLayout() const
{
	if (unreadLayouts.empty())
		return false;
	// A copy, because ReadLayout() erases this very entry while it still refers to the name.
	const std::string name = unreadLayouts.front();
	ReadLayout(name, true);
	return true;
}

// Runs check on the layout now if it has been read, or else as part of reading it, so that asking
// for a check does not force a read. For a name without a file, Layout() throws.
void ContentLoader::CheckLayout(const std::string &name, std::function<void(const Engine::Layout &)> check) const
{
	if (std::find(unreadLayouts.begin(), unreadLayouts.end(), name) != unreadLayouts.end())
		layoutChecks[name].push_back(std::move(check));
	else
		check(Layout(name));
}

const std::map<std::string, Engine::Layout, std::less<>> &ContentLoader::Layouts() const
{
	// Each round takes one name off the unread list or throws, so the loop ends.
	while (ReadNextLayout()) {
	}
	return layouts;
}

// Returns null for an unknown name; reporting that is up to the caller.
Engine::AnimationClipRef ContentLoader::Clip(const std::string &name) const
{
	const auto it = clips.find(name);
	return it == clips.end() ? nullptr : it->second;
}

const std::map<std::string, std::string> *ContentLoader::HubClips(const std::string &scene) const
{
	const auto it = hubClips.find(scene);
	return it == hubClips.end() ? nullptr : &it->second;
}

// A role missing from the record is an error and throws, unlike a sound file that cannot be
// loaded, for which Sound() returns a clip with just a name.
const Engine::AudioClip &ContentLoader::RoleSound(const std::string &role) const
{
	const auto it = roleSounds.find(role);
	if (it == roleSounds.end()) {
		const std::string message = "assets/Content/Audio.json: sounds." + role + ": missing";
		world.GetLog().Error(message);
		throw Engine::ContentError(message);
	}
	return Sound(it->second);
}

// Returns the clip of that name, loading it on first use. A clip is always returned, but it may
// hold nothing except its name, while the file is awaited or when it could not be loaded.
const Engine::AudioClip &ContentLoader::Sound(const std::string &name) const
{
	const Engine::AssetDownload &download = Engine::AssetDownload::Of(world);
	if (soundsAwaited && download.Ready()) {
		// Cleared before measuring: MeasureSounds() calls Sound() for each name, and with the flag
		// still set that would lead straight back here.
		soundsAwaited = false;
		MeasureSounds();
	}
	if (const auto known = sounds.find(name); known != sounds.end())
		return known->second;
	const std::string path = "Audio/" + name;
	if (download.Awaited(path)) {
		// Not in yet (a browser's later download): no fault, and nothing kept but the name for now.
		soundsAwaited = true;
		// Kept apart from sounds, so that the lookup above does not take the placeholder for the
		// real clip. A reference to the placeholder stays valid but never turns into the loaded
		// clip; the sound has to be asked for again.
		return awaitedSounds.try_emplace(name, Engine::AudioClip{name, {}, 0}).first->second;
	}
	std::optional<Engine::AudioClip> clip = Engine::AudioClip::Load(world.GetResources(), world.GetLog(), path);
	// A failed load is stored as well, as a clip with only its name, so the file is not tried
	// again at each use.
	return sounds.emplace(name, clip ? std::move(*clip) : Engine::AudioClip{name, {}, 0}).first->second;
}

// Answers from the layouts already read, reads the file now if the name is still on the unread
// list, and otherwise logs and throws.
const Engine::Layout &ContentLoader::Layout(const std::string &name) const
{
	if (const auto it = layouts.find(name); it != layouts.end())
		return it->second;
	if (std::find(unreadLayouts.begin(), unreadLayouts.end(), name) != unreadLayouts.end())
		return ReadLayout(name, true);
	const std::string message = "assets/Layouts/" + name + ".json: missing content record";
	world.GetLog().Error(message);
	throw Engine::ContentError(message);
}

// Builds the objects of a layout in a world, under parent. The behaviours in extra apply to this
// call only, as they go into a copy of the hooks.
Engine::Object &ContentLoader::Build(Engine::World &into, const std::string &layout, Engine::Object *parent, const ContentBehaviours::Set &extra) const
{
	if (extra.empty())
		return Layout(layout).Build(into, parent, hooks);
	Engine::LayoutHooks withExtra = hooks;
	// Insert keeps entries that are already there, so an extra behaviour named "BackFader" would
	// not replace the common one.
	withExtra.behaviours.insert(extra.begin(), extra.end());
	return Layout(layout).Build(into, parent, withExtra);
}

// Lists the sprites that hazards, traps, effects, planets, runner parts, layouts and clips name,
// sorted and each once. It goes through Layouts(), so it reads every layout still unread and can
// throw on a broken one.
std::vector<std::string> ContentLoader::SpriteNames() const
{
	std::vector<std::string> out;
	for (const Hazard &hazard : hazards)
		out.push_back(hazard.sprite);
	for (const Trap &trap : traps)
		out.push_back(trap.sprite);
	for (const Effect &effect : effects)
		out.push_back(effect.sprite);
	for (const Planet &planet : planets) {
		out.push_back(planet.sprite);
		out.push_back(planet.landmarkSprite);
		if (!planet.background.empty())
			out.push_back(planet.background);
	}
	for (const std::string &part : {runnerSprites.lock, runnerSprites.shield, runnerSprites.wind, runnerSprites.crown})
		out.push_back(part);
	for (const auto &[name, layout] : Layouts())
		LayoutSprites(layout.root, out);
	for (const auto &[name, clip] : clips)
		for (const auto &track : clip->tracks)
			for (const auto &key : track.keys)
				if (!key.sprite.empty())
					out.push_back(key.sprite);
	// Sorting has to come first, since unique only drops equal neighbours: a, b, a would keep both
	// a's.
	std::sort(out.begin(), out.end());
	out.erase(std::unique(out.begin(), out.end()), out.end());
	return out;
}

// Covers the hubs, the roles and the layouts read so far, and reads no file itself, so
// MeasureSounds() can use it without forcing the remaining layouts in.
std::vector<std::string> ContentLoader::ReadSoundNames() const
{
	std::vector<std::string> out;
	for (const auto &[scene, fields] : hubClips)
		for (const auto &[field, clip] : fields)
			out.push_back(clip);
	for (const auto &[role, clip] : roleSounds)
		out.push_back(clip);
	for (const auto &[name, layout] : layouts)
		LayoutSounds(layout.root, out);
	std::sort(out.begin(), out.end());
	out.erase(std::unique(out.begin(), out.end()), out.end());
	return out;
}

std::vector<std::string> ContentLoader::SoundNames() const
{
	// Called for its effect alone: with every layout read, the list below is complete.
	Layouts();
	return ReadSoundNames();
}

}  // namespace Game
