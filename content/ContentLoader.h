#pragma once

#include "content/ContentBehaviours.h"
#include "content/Economy.h"
#include "engine/AnimationClip.h"
#include "engine/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentNode.h"
#include "engine/ui/Layout.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
class World;
}

namespace Game {

// The game's content, read once per world from the records under the assets folder: the animation
// clips, the characters, the objects on the planet (projectiles, hazards, traps, effects), the planets,
// the audio hubs' clips, the economy and the layouts of the screens and windows. A missing or bad record throws an
// Engine::ContentError (also logged) that names the file and the field; C++ keeps the behaviour.
class ContentLoader {
public:
	// Where the characters' sprites and their sprite colour files are.
	static constexpr const char *CharacterSprites = "Sprites/Characters/";

	// A playable character (or the mystery stand-in): its template name, shown name, dropped
	// projectile's template and the colours of its body (from its sprite colour file) and accents.
	struct Character {
		std::string templateName;
		std::string characterName;
		std::string projectile;
		Engine::Color body;
		Engine::Color accent;
	};
	// A collider circle in its object's units.
	struct Shape {
		Engine::Vec2 offset;
		float radius = 0.5f;
	};
	// An object on the planet that runners collide with: template name, kind (its record field, read
	// by the match, which knows the kinds), collider, picture, clips, tag and the killer name it reports.
	struct Hazard {
		std::string name;
		std::optional<Engine::ContentNode> type;
		Shape shape;
		std::string sprite;
		Engine::Color color;
		std::vector<std::string> clips;
		std::string tag;
		std::string ownerName;
	};
	// An endless trap: template name, how it moves (its record field, as for a hazard), picture and colour.
	struct Trap {
		std::string name;
		std::optional<Engine::ContentNode> type;
		std::string sprite;
		Engine::Color color;
	};
	// A short burst: template name, picture, colour, size, and after how many seconds it removes
	// itself (0: never).
	struct Effect {
		std::string name;
		std::string sprite;
		Engine::Color color;
		float size = 1;
		float lifetime = 0;
	};
	// A planet: its ground's picture and colour, how many landmarks (of which picture and colour) stand
	// on it, and the sky behind it (none when empty).
	struct Planet {
		std::string sprite;
		Engine::Color ground;
		std::string landmarkSprite;
		int landmarks = 6;
		Engine::Color landmarkColor;
		std::string background;
	};
	// The pictures a runner carries beside its look: the lock over a mystery look, the shield bubble,
	// the wind streaks of a fast drop, and the winner's crown.
	struct RunnerSprites {
		std::string lock, shield, wind, crown;
	};
	// The clips of a runner's looks-only player: on the ground, gliding, leaving and reaching the
	// ground, at rest, and on the copy of its pictures that plays its death.
	struct MotionClips {
		std::string run, glide, takeOff, land, rest, death;
	};
	// One picture of a runner's body: the look part it shows (bodyDown, bodyTop, hair, eyes, nose,
	// tail), its object's name, its parent ("" the runner, else another part's name), size,
	// colour (the character's body or accent colour, or its own), sorting order and position.
	struct BodyPart {
		std::string part;
		std::string name;
		std::string parent;
		Engine::Vec2 size;
		std::string colourRole;
		Engine::Color colour;
		int order = 0;
		Engine::Vec3 pos;
	};

	// The content of the world's assets folder; reads it on first use (throws on a bad record).
	static const ContentLoader &Of(Engine::World &world);
	// Before the first Of: the world's content reads each layout when it is first asked for (or by
	// ReadNextLayout), not all with the rest, so that a start reads only the layouts its first screen
	// builds. A bad layout then throws when it is read, with the same message.
	static void ReadLayoutsLater(Engine::World &world);
	// Reads one layout not read yet, in name order; false when every layout is read.
	bool ReadNextLayout() const;

	// A clip by name, or null.
	Engine::AnimationClipRef Clip(const std::string &name) const;
	// Every clip, by name.
	const std::map<std::string, Engine::AnimationClipRef, std::less<>> &Clips() const { return clips; }
	// The playable characters in unlock order.
	const std::vector<Character> &Characters() const { return characters; }
	// The look of a character not yet unlocked.
	const Character &Mystery() const { return mystery; }
	// Clips of a runner in a match, and of its display copy in the lobby, with their default clip.
	const std::vector<std::string> &RunnerClips() const { return runnerClips; }
	const std::vector<std::string> &DisplayClips() const { return displayClips; }
	const std::string &RunnerDefaultClip() const { return runnerDefaultClip; }
	const RunnerSprites &RunnerParts() const { return runnerSprites; }
	const MotionClips &RunnerMotion() const { return motionClips; }
	// The runner's body, parent parts first; the first part ("Body", on the runner) holds the clips.
	const std::vector<BodyPart> &Body() const { return body; }
	// The padlock over a mystery look (its part and parent empty: on the runner).
	const BodyPart &Lock() const { return lock; }
	const std::vector<Hazard> &Hazards() const { return hazards; }
	const Shape &TrapShape() const { return trapShape; }
	const std::vector<std::string> &TrapClips() const { return trapClips; }
	const std::vector<Trap> &Traps() const { return traps; }
	const std::vector<Effect> &Effects() const { return effects; }
	const std::vector<Planet> &Planets() const { return planets; }
	// The prices, rewards, place bonuses and coins, bot difficulty and shield odds (Content/Economy.json).
	const Economy &EconomyRecord() const { return economy; }

	// The clip field names an audio hub record may set.
	static constexpr std::array<std::string_view, 10> HubClipFields{"clipPlayerJump", "clipShieldDown", "clipShieldUp", "clipEnemyJump", "clipPlayerDeath",
		"clipEnemyDeath", "clipPlayerLose", "clipPlayerWin", "clip1", "clip2"};
	// A scene's audio hub clips by field ("clipPlayerJump": "PlayerJump", ...), or null when the
	// record names none for the scene.
	const std::map<std::string, std::string> *HubClips(const std::string &scene) const;
	// The sound of a role ("carouselStep", "coinsCountUp", ...) of the audio record; throws a
	// ContentError when the record has no such role.
	const Engine::AudioClip &RoleSound(const std::string &role) const;
	// A sound by clip name from the assets' Audio folder, with its length; a missing file is logged
	// and gives a clip of that name without a file. Each name is looked up on disk once per world;
	// while the download that brings the sounds is pending, one is a clip without a file, unlogged and
	// looked up once the download is in.
	const Engine::AudioClip &Sound(const std::string &name) const;

	// The layout of a name ("Debriefing" is assets/Layouts/Debriefing.json); throws when there is none.
	const Engine::Layout &Layout(const std::string &name) const;
	// Runs a check of a layout (its actions, its values) on it once it is read: now when it is read
	// already (or when there is no such layout: that throws now), else as it is read, before anything
	// uses it. A check that throws fails the layout's read with its error, each time it is asked for.
	void CheckLayout(const std::string &name, std::function<void(const Engine::Layout &)> check) const;
	// Every layout, by name (those not read yet are read now).
	const std::map<std::string, Engine::Layout, std::less<>> &Layouts() const;
	// Builds a layout under parent (a root object when null) and returns its root. Behaviours that
	// its nodes name come from the common set (ContentBehaviours) or from the extra ones given.
	Engine::Object &Build(Engine::World &world, const std::string &layout, Engine::Object *parent = nullptr, const ContentBehaviours::Set &extra = {}) const;

	// Every sprite name the content draws (hazards, traps, effects, layouts and clips); the runner
	// looks' sprites are named by the look lists.
	std::vector<std::string> SpriteNames() const;
	// Every sound name the content plays.
	std::vector<std::string> SoundNames() const;

	// Reads every record of the world's assets folder now (throws on a bad record); the layouts too,
	// unless they are to be read later.
	explicit ContentLoader(Engine::World &world, bool layoutsLater = false);

private:
	// Looks up every sound of the records and of the layouts read so far.
	void MeasureSounds() const;
	// The sounds of the audio record (the hubs' and the roles') and of the layouts read so far.
	std::vector<std::string> ReadSoundNames() const;

	Engine::World &world;
	Engine::LayoutHooks hooks;
	std::map<std::string, Engine::AnimationClipRef, std::less<>> clips;
	std::vector<Character> characters;
	Character mystery;
	std::vector<std::string> runnerClips, displayClips;
	std::string runnerDefaultClip;
	RunnerSprites runnerSprites;
	MotionClips motionClips;
	std::vector<BodyPart> body;
	BodyPart lock;
	std::vector<Hazard> hazards;
	Shape trapShape;
	std::vector<std::string> trapClips;
	std::vector<Trap> traps;
	std::vector<Effect> effects;
	std::vector<Planet> planets;
	Economy economy;
	std::map<std::string, std::map<std::string, std::string>, std::less<>> hubClips;
	std::map<std::string, std::string, std::less<>> roleSounds;
	// Reads a layout file by name into layouts; with its sounds, looks those up too.
	const Engine::Layout &ReadLayout(const std::string &name, bool withSounds) const;

	// The layouts read so far, and the names of the files of those still to read (in name order).
	mutable std::map<std::string, Engine::Layout, std::less<>> layouts;
	mutable std::vector<std::string> unreadLayouts;
	// The checks that wait for layouts still to read, by layout name.
	mutable std::map<std::string, std::vector<std::function<void(const Engine::Layout &)>>, std::less<>> layoutChecks;
	// Sounds already looked up by name: a kill or a window opening mid-match reads no file.
	mutable std::map<std::string, Engine::AudioClip, std::less<>> sounds;
	// Sounds handed out without a file while their download was pending, and whether there are any
	// (every sound is then looked up once the download is in).
	mutable std::map<std::string, Engine::AudioClip, std::less<>> awaitedSounds;
	mutable bool soundsAwaited = false;
};

}  // namespace Game
