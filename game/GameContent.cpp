#include "game/GameContent.h"

#include "data/Skin.h"
#include "engine/AnimationPlayer.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/WorldLabel.h"
#include "game/match/EnemyController.h"
#include "game/match/FlagChanger.h"
#include "game/match/Layers.h"
#include "game/match/PlanetController.h"
#include "game/match/PlayerController.h"
#include "game/match/ProjectileController.h"
#include "game/match/VisualChanger.h"
#include "game/presentation/CrownActivator.h"
#include "game/presentation/PlayerInfo.h"
#include "shell/AutoDestroy.h"

#include <map>

namespace Game {

namespace {

using Engine::AnimationClip;
using Engine::Object;
using Engine::Vec2;
using Engine::Vec3;
using Engine::World;
using Property = AnimationClip::Property;
using ProjectileType = ProjectileController::Type;

// A runner's body collider, in its own units: it covers the runner from just above its feet to its head.
constexpr Vec2 RunnerColliderOffset{0, 0.6f};
constexpr float RunnerColliderRadius = 0.5f;

// A bot's sensing zones, in the runner's own frame: +x is the side the planet brings hazards from,
// +y points away from the planet. The zones move with the runner as it jumps.
struct Zone {
	const char *name;
	Vec2 centre;
	float radius;
};
// Ground hazards about to reach the runner: jump. Close ahead: a bot's reaction is in time while the
// world turns slowly and gets tight near the fastest turning, when matches are to be decided.
constexpr Zone ForceJumpZone{"ZoneForceJump", {0.8f, 0.35f}, 0.45f};
// Below the runner while it is up: something under the landing spot, keep gliding.
constexpr Zone ForbidFallZone{"ZoneForbidFall", {0.1f, -3.1f}, 1.25f};
// Anything coming at mid height or close ahead: no random jump, no random end of a glide.
constexpr Zone ForbidRandomZone{"ZoneForbidRandom", {2.6f, 2.0f}, 1.0f};
// Coming at the height of a glide from ahead and below: end the glide and drop under it.
constexpr Zone ForceFallZone{"ZoneForceFall", {2.4f, -1.4f}, 0.7f};

// Colliders of the objects on the planet (offset from the object, radius), before their grown scale.
struct Shape {
	Vec2 offset;
	float radius;
};
constexpr Shape EggShape{{0, 0.3f}, 0.4f};
constexpr Shape ShitShape{{0, 0.28f}, 0.38f};
constexpr Shape PumpkinShape{{0, 0}, 0.45f};
constexpr Shape RocketShape{{0, 0}, 0.45f};
constexpr Shape GhostShape{{0, 0}, 0.5f};
constexpr Shape SnowballShape{{0, 0.35f}, 0.4f};
constexpr Shape GraveShape{{0, 0.4f}, 0.45f};
constexpr Shape ObstacleShape{{0, 0.45f}, 0.5f};
constexpr Shape ShieldShape{{0, 0}, 0.55f};
constexpr Shape BombShape{{0, 0.35f}, 0.45f};
constexpr Shape TrapShape{{0, 0.4f}, 0.45f};

// A colour from 0xRRGGBB.
Engine::Color Rgb(unsigned rgb, float alpha = 1)
{
	return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// A clip track of one property through (time, value) keys.
AnimationClip::Track Track(Property property, std::vector<std::pair<float, float>> keys)
{
	AnimationClip::Track track;
	track.property = property;
	for (const auto &[time, value] : keys)
		track.keys.push_back({time, value, {}});
	return track;
}

// A named clip.
Engine::AnimationClipRef MakeClip(const char *name, float length, bool loop, std::vector<AnimationClip::Track> tracks)
{
	auto clip = std::make_shared<AnimationClip>();
	clip->name = name;
	clip->length = length;
	clip->loop = loop;
	clip->tracks = std::move(tracks);
	return clip;
}

// Every clip of the match, made once: art data shared by all copies.
const std::map<std::string, Engine::AnimationClipRef> &Clips()
{
	static const std::map<std::string, Engine::AnimationClipRef> clips = [] {
		std::map<std::string, Engine::AnimationClipRef> made;
		auto add = [&made](Engine::AnimationClipRef clip) { made[clip->name] = std::move(clip); };
		// Runners (on the body, below the moving root).
		add(MakeClip("Common_Idle", 1.2f, true, {Track(Property::ScaleY, {{0, 1}, {0.5f, 1.04f}, {1, 1}})}));
		add(MakeClip("Common_Jump", 0.3f, false, {Track(Property::ScaleY, {{0, 0.85f}, {0.3f, 1.15f}, {1, 1}}), Track(Property::ScaleX, {{0, 1.1f}, {0.3f, 0.9f}, {1, 1}})}));
		add(MakeClip("Common_FastFall", 0.4f, true, {Track(Property::ScaleY, {{0, 1.1f}, {0.5f, 1.05f}, {1, 1.1f}}), Track(Property::ScaleX, {{0, 0.92f}, {0.5f, 0.96f}, {1, 0.92f}})}));
		add(MakeClip("Common_Compression", 0.15f, false, {Track(Property::ScaleY, {{0, 0.8f}, {1, 1}}), Track(Property::ScaleX, {{0, 1.15f}, {1, 1}})}));
		add(MakeClip("Mystery_Idle", 1.0f, true, {Track(Property::Alpha, {{0, 0.6f}, {0.5f, 0.9f}, {1, 0.6f}})}));
		// Projectiles and pick-ups (on their picture).
		add(MakeClip("Egg_roll", 0.8f, false, {Track(Property::RotationZ, {{0, 0}, {1, -359}})}));
		add(MakeClip("Shit_anim", 0.6f, true, {Track(Property::ScaleY, {{0, 1}, {0.5f, 0.88f}, {1, 1}})}));
		add(MakeClip("Pumpkinbullet_anim", 0.5f, true, {Track(Property::RotationZ, {{0, 350}, {0.5f, 10}, {1, 350}})}));
		add(MakeClip("Rocket_anim", 0.2f, true, {Track(Property::ScaleX, {{0, 1}, {0.5f, 1.1f}, {1, 1}})}));
		add(MakeClip("Soplya_anim", 0.6f, false, {Track(Property::Alpha, {{0, 0.4f}, {1, 0.9f}})}));
		add(MakeClip("Snowball_anim", 0.6f, true, {Track(Property::RotationZ, {{0, 0}, {1, -359}})}));
		add(MakeClip("Shield_Start", 0.4f, false, {Track(Property::UniformScale, {{0, 0}, {0.7f, 1.2f}, {1, 1}})}));
		add(MakeClip("Shield_Idle", 1.0f, true, {Track(Property::UniformScale, {{0, 1}, {0.5f, 1.08f}, {1, 1}})}));
		// Endless traps.
		add(MakeClip("enemy_bot_Idle", 0.8f, true, {Track(Property::PositionY, {{0, 0}, {0.5f, 0.1f}, {1, 0}})}));
		add(MakeClip("enemy_bot_Attack", 0.3f, true, {Track(Property::ScaleX, {{0, 1}, {0.5f, 1.15f}, {1, 1}})}));
		// The crown, the name label and the effects.
		add(MakeClip("Crown_drop", 0.5f, false, {Track(Property::PositionY, {{0, 1.5f}, {1, 0}})}));
		add(MakeClip("Crown_idle", 1.5f, true, {Track(Property::RotationZ, {{0, 355}, {0.5f, 5}, {1, 355}})}));
		add(MakeClip("NameLabel_Show", 0.3f, false, {Track(Property::UniformScale, {{0, 0}, {0.7f, 1.1f}, {1, 1}})}));
		add(MakeClip("Fx_Pop", 0.5f, false, {Track(Property::UniformScale, {{0, 0.3f}, {1, 1.4f}}), Track(Property::Alpha, {{0, 1}, {1, 0}})}));
		return made;
	}();
	return clips;
}

// An animation player with the named clips.
Engine::AnimationPlayer &AddPlayer(Object &object, const std::vector<const char *> &names, const char *defaultClip = "")
{
	auto &player = object.AddComponent<Engine::AnimationPlayer>();
	for (const char *name : names)
		player.AddClip(GameContent::Clip(name));
	player.defaultClip = defaultClip;
	return player;
}

// A child object drawing a sprite.
Object &SpriteChild(World &world, Object &parent, const std::string &name, const std::string &sprite, Vec2 size, Engine::Color color, int order, Vec3 at = {})
{
	Object &child = world.CreateObject(name, &parent);
	child.GetTransform().SetLocalPosition(at);
	auto &renderer = child.AddComponent<Engine::SpriteRenderer>();
	renderer.sprite = sprite;
	renderer.size = size;
	renderer.color = color;
	renderer.sortingOrder = order;
	return child;
}

// A trigger collider of a shape on a layer.
Engine::CircleCollider &AddCollider(Object &object, Shape shape, int layer, bool enabled)
{
	object.SetLayer(layer);
	auto &collider = object.AddComponent<Engine::CircleCollider>();
	collider.offset = shape.offset;
	collider.radius = shape.radius;
	collider.SetEnabled(enabled);
	return collider;
}

// A template looked up when a copy is made, so templates may name each other in any order.
Engine::TemplateRef Find(World &world, const std::string &name)
{
	return world.GetResources().FindTemplate(name);
}

// The looks of a character: look 0 is the mystery look, looks 1.. its skins.
std::vector<Skin> Looks(const std::string &character)
{
	std::vector<Skin> looks;
	for (int j = 0; j <= GameContent::SkinCount; ++j) {
		const std::string prefix = character + (j == 0 ? std::string("_Mystery") : "_Skin" + std::to_string(j));
		Skin look;
		look.bodyTop = {prefix + "_bodyTop", {}};
		look.hair = {prefix + "_hair", {}};
		look.eyes = {prefix + "_eyes", {}};
		look.nose = {prefix + "_nose", {}};
		look.bodyDown = {prefix + "_bodyDown", {}};
		look.tail = {prefix + "_tail", {}};
		look.avatar = {prefix + "_avatar", {}};
		look.avatarUI = {prefix + "_avatarUI", {}};
		looks.push_back(std::move(look));
	}
	return looks;
}

// The body parts of a character, dressed by its look list; returns the body (holding the animation).
Object &Body(World &world, Object &root, VisualChanger &visual, const GameContent::Character &c)
{
	Object &body = SpriteChild(world, root, "Body", c.templateName + "_Skin1_bodyDown", {1.0f, 0.6f}, Rgb(c.body), 10, {0, 0.3f, 0});
	visual.bodyDown = body.GetComponent<Engine::SpriteRenderer>();
	visual.bodyTop = SpriteChild(world, body, "Top", c.templateName + "_Skin1_bodyTop", {0.9f, 0.6f}, Rgb(c.body), 11, {0, 0.55f, 0}).GetComponent<Engine::SpriteRenderer>();
	visual.hair = SpriteChild(world, body, "Hair", c.templateName + "_Skin1_hair", {0.5f, 0.25f}, Rgb(c.accent), 12, {0, 0.9f, 0}).GetComponent<Engine::SpriteRenderer>();
	visual.eyes = SpriteChild(world, body, "Eyes", c.templateName + "_Skin1_eyes", {0.45f, 0.15f}, Rgb(0xffffff), 13, {0.1f, 0.6f, 0}).GetComponent<Engine::SpriteRenderer>();
	visual.nose = SpriteChild(world, body, "Nose", c.templateName + "_Skin1_nose", {0.2f, 0.12f}, Rgb(c.accent), 13, {0.35f, 0.5f, 0}).GetComponent<Engine::SpriteRenderer>();
	visual.tail = SpriteChild(world, body, "Tail", c.templateName + "_Skin1_tail", {0.3f, 0.3f}, Rgb(c.accent), 9, {-0.5f, 0.2f, 0}).GetComponent<Engine::SpriteRenderer>();
	Object &lock = SpriteChild(world, root, "Lock", "Mystery_lock", {0.6f, 0.6f}, Rgb(0x404040), 20, {0, 0.6f, 0});
	lock.SetActive(false);
	visual.skinLock = lock;
	return body;
}

// A sensing zone of a bot, as a child of the runner.
Engine::Handle<FlagChanger> AddZone(World &world, Object &root, const Zone &zone)
{
	Object &object = world.CreateObject(zone.name, &root);
	object.GetTransform().SetLocalPosition({zone.centre.x, zone.centre.y, 0});
	auto &flag = object.AddComponent<FlagChanger>();
	AddCollider(object, {{0, 0}, zone.radius}, Layers::BotZone, true);
	return flag;
}

// A runner of a character, as the match places it (its runner component disabled until placed).
Object &BuildRunner(World &world, const GameContent::Character &c)
{
	Object &root = world.CreateObject(c.templateName);
	auto &runner = root.AddComponent<PlayerController>();
	runner.SetEnabled(false);
	AddCollider(root, {RunnerColliderOffset, RunnerColliderRadius}, Layers::Runner, true);
	auto &visual = root.AddComponent<VisualChanger>();
	visual.skins = Looks(c.templateName);

	Object &body = Body(world, root, visual, c);
	auto &player = AddPlayer(body, {"Common_Idle", "Common_Jump", "Common_FastFall", "Common_Compression", "Mystery_Idle"}, "Common_Idle");
	visual.anim = player;

	Object &holder = world.CreateObject("ShieldHolder", &root);
	holder.SetActive(false);
	Object &bubble = SpriteChild(world, holder, "ShieldFX", "Shield_bubble", {1.6f, 1.6f}, Rgb(0x66ccff, 0.5f), 30, {0, 0.6f, 0});
	Object &wind = SpriteChild(world, root, "Wind", "Wind_streaks", {1.2f, 0.5f}, Rgb(0xffffff, 0.6f), 5, {0, 1.2f, 0});
	wind.SetActive(false);

	runner.characterName = c.characterName;
	runner.Character = root;
	runner.AbilityProjectile = Find(world, c.projectile);
	runner.FxDeath = Find(world, "Fx_Death");
	runner.Grave = Find(world, "Grave");
	runner.crown = Find(world, "Crown");
	runner.shieldFX = bubble;
	runner.shield = Find(world, "ShieldPickUp");
	runner.shieldDestroyFX = Find(world, "Fx_ShieldBreak");
	runner.windFx = wind;
	runner.anim = player;
	runner.forceJumpStateChanger = AddZone(world, root, ForceJumpZone);
	runner.forbidFallingStateChanger = AddZone(world, root, ForbidFallZone);
	runner.forbidRandomBehaviourStateChanger = AddZone(world, root, ForbidRandomZone);
	runner.forceFallStateChanger = AddZone(world, root, ForceFallZone);
	return root;
}

// A character as the lobby shows it: the same looks without the match's parts.
Object &BuildDisplay(World &world, const GameContent::Character &c)
{
	Object &root = world.CreateObject(c.templateName + "_UI");
	auto &visual = root.AddComponent<VisualChanger>();
	visual.skins = Looks(c.templateName);
	Object &body = Body(world, root, visual, c);
	visual.anim = AddPlayer(body, {"Common_Idle", "Mystery_Idle"}, "Common_Idle");
	return root;
}

// One kind of object on the planet: its template name, type, collider, picture, clips, tag and killer name.
struct ProjectileKind {
	const char *name;
	ProjectileType type;
	Shape shape;
	const char *sprite;
	unsigned colour;
	std::vector<const char *> clips;
	const char *tag = "Untagged";
	const char *ownerName = "";
};

// A projectile object of a kind; its collider starts disabled (it is enabled after its start-up).
Object &BuildProjectile(World &world, const ProjectileKind &kind)
{
	Object &root = world.CreateObject(kind.name);
	root.SetTag(kind.tag);
	auto &projectile = root.AddComponent<ProjectileController>();
	projectile.type = kind.type;
	projectile.ownerName = kind.ownerName;
	projectile.FxDeath = Find(world, "Fx_Hit");
	projectile.collider = AddCollider(root, kind.shape, Layers::Hazard, false);
	const float d = kind.shape.radius * 2;
	Object &picture = SpriteChild(world, root, "Sprite", kind.sprite, {d, d}, Rgb(kind.colour), 15, {kind.shape.offset.x, kind.shape.offset.y, 0});
	if (!kind.clips.empty())
		projectile.anim = AddPlayer(picture, kind.clips);
	return root;
}

// An endless trap: lethal as a projectile object, moved as a trap.
Object &BuildTrap(World &world, const char *name, EnemyController::Type type, unsigned colour)
{
	Object &root = world.CreateObject(name);
	root.SetTag("Enemy");
	// The projectile part makes the trap lethal; the trap part (added after it) moves it.
	auto &projectile = root.AddComponent<ProjectileController>();
	projectile.type = ProjectileType::Endless;
	projectile.collider = AddCollider(root, TrapShape, Layers::Hazard, false);
	auto &trap = root.AddComponent<EnemyController>();
	trap.type = type;
	trap.fxDeath = Find(world, "Fx_Hit");
	const float d = TrapShape.radius * 2;
	Object &picture = SpriteChild(world, root, "Sprite", std::string(name) + "_body", {d, d}, Rgb(colour), 15, {TrapShape.offset.x, TrapShape.offset.y, 0});
	Engine::AnimationPlayer &player = AddPlayer(picture, {"enemy_bot_Idle", "enemy_bot_Attack"}, "enemy_bot_Idle");
	trap.anim = player;
	projectile.anim = player;
	return root;
}

// A short burst shown where something breaks; removes itself after lifetime seconds when one is given.
Object &BuildEffect(World &world, const char *name, unsigned colour, float size, float lifetime)
{
	Object &root = world.CreateObject(name);
	Object &picture = SpriteChild(world, root, "Sprite", std::string(name) + "_burst", {size, size}, Rgb(colour), 40);
	AddPlayer(picture, {"Fx_Pop"}, "Fx_Pop");
	if (lifetime > 0)
		root.AddComponent<AutoDestroy>().time = lifetime;
	return root;
}

// A planet: its turning ground with a few landmarks.
Object &BuildPlanet(World &world, int index)
{
	static const unsigned grounds[GameContent::PlanetCount] = {0x5cae4f, 0xd9a05b, 0x8fb7d9};
	Object &root = world.CreateObject("Planet_" + std::to_string(index));
	auto &planet = root.AddComponent<PlanetController>();
	const float d = GameContent::PlanetRadius * 2;
	Object &ground = SpriteChild(world, root, "Ground", "Planet_" + std::to_string(index), {d, d}, Rgb(grounds[index]), 0);
	// A few landmarks on the ground make the turning visible.
	for (int k = 0; k < 6; ++k) {
		const float angle = static_cast<float>(k) * 60.0f + 15.0f * static_cast<float>(index);
		Object &mark = SpriteChild(world, ground, "Landmark" + std::to_string(k), "Planet_" + std::to_string(index) + "_landmark", {0.8f, 1.2f}, Rgb(grounds[index] ^ 0x202020), 1);
		mark.GetTransform().SetLocalEulerAngles({0, 0, angle - 90});
		mark.GetTransform().SetLocalPosition(Engine::Quat::AboutZ(angle).Rotate({GameContent::PlanetRadius - 0.2f, 0, 0}));
	}
	planet.planetObject = ground;
	return root;
}

// The winner's crown, dropping in above the runner's head.
Object &BuildCrown(World &world)
{
	Object &root = world.CreateObject("Crown");
	auto &crown = root.AddComponent<CrownActivator>();
	Object &picture = SpriteChild(world, root, "Sprite", "Crown", {0.7f, 0.5f}, Rgb(0xffd700), 35, {0, 1.5f, 0});
	crown.anim = AddPlayer(picture, {"Crown_drop", "Crown_idle"});
	return root;
}

// A name label: flag and name, popping in when shown.
Object &BuildNameLabel(World &world)
{
	Object &root = world.CreateObject("PlayerInfo");
	auto &info = root.AddComponent<PlayerInfo>();
	AddPlayer(root, {"NameLabel_Show"}, "NameLabel_Show");
	Object &flag = SpriteChild(world, root, "Flag", PlayerInfo::defaultFlag, {0.45f, 0.3f}, Engine::Color::White(), 50, {-0.9f, 0, 0});
	info.spriteRenderer = flag.GetComponent<Engine::SpriteRenderer>();
	Object &name = world.CreateObject("Name", &root);
	name.GetTransform().SetLocalPosition({0.25f, 0, 0});
	auto &label = name.AddComponent<Engine::WorldLabel>();
	label.fontSize = 0.32f;
	label.size = {1.8f, 0.4f};
	info.popupText = label;
	return root;
}

}  // namespace

const std::vector<GameContent::Character> &GameContent::Characters()
{
	static const std::vector<Character> characters{
		{"Chicken", "Clucky", "Projectile_Egg", 0xfff3d6, 0xe8452c},
		{"Pigeon", "Coo", "Projectile_Shit", 0x9aa5b1, 0x5e2b7e},
		{"Scarecrow", "Strawhat", "Projectile_Pumpkin", 0xe0c068, 0x6b4a2b},
		{"Astronaut", "Cosmo", "Projectile_Rocket", 0xf4f4f4, 0x2f6fd6},
		{"Ghost", "Boo", "Projectile_Ghost", 0xdde8ff, 0x7a5cff},
	};
	return characters;
}

Engine::AnimationClipRef GameContent::Clip(const std::string &name)
{
	const auto &clips = Clips();
	auto it = clips.find(name);
	return it == clips.end() ? nullptr : it->second;
}

std::vector<Engine::AnimationClipRef> GameContent::RunnerClips()
{
	return {Clip("Common_Jump"), Clip("Common_FastFall"), Clip("Common_Compression"), Clip("Common_Idle"), Clip("Mystery_Idle")};
}

void GameContent::Register(World &world)
{
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const std::string &name, std::function<Object &(World &)> builder) { resources.RegisterTemplate(Engine::MakeTemplate(name, std::move(builder))); };

	for (const Character &c : Characters()) {
		add(c.templateName, [c](World &w) -> Object & { return BuildRunner(w, c); });
		add(c.templateName + "_UI", [c](World &w) -> Object & { return BuildDisplay(w, c); });
	}
	add("Mystery_UI", [](World &w) -> Object & { return BuildDisplay(w, {"Mystery", "???", "", 0x303030, 0x101010}); });

	const std::vector<ProjectileKind> projectiles{
		{"Projectile_Egg", ProjectileType::Egg, EggShape, "Egg", 0xfffbe8, {"Egg_roll"}},
		{"Projectile_Shit", ProjectileType::Shit, ShitShape, "Shit", 0x7b5a3a, {"Shit_anim"}},
		{"Projectile_Pumpkin", ProjectileType::Pumpkin, PumpkinShape, "Pumpkin", 0xf28a1a, {"Pumpkinbullet_anim"}},
		{"Projectile_Rocket", ProjectileType::Rocket, RocketShape, "Rocket", 0xd0d4dc, {"Rocket_anim"}},
		{"Projectile_Ghost", ProjectileType::Ghost, GhostShape, "Ghost_bullet", 0xc9d6ff, {"Soplya_anim"}},
		{"Projectile_Snowball", ProjectileType::Snowball, SnowballShape, "Snowball", 0xf0f8ff, {"Snowball_anim"}},
		{"Grave", ProjectileType::Grave, GraveShape, "Grave", 0x8a8a8a, {}},
		{"Obstacle", ProjectileType::Obstacle, ObstacleShape, "Obstacle_rock", 0x6d6d6d, {}},
		{"ShieldPickUp", ProjectileType::Shield, ShieldShape, "Shield_pickup", 0x66ccff, {"Shield_Start", "Shield_Idle"}, "shield"},
		{"Bomb", ProjectileType::Endless, BombShape, "Bomb", 0x2b2b2b, {}, "bomb"},
	};
	for (const ProjectileKind &kind : projectiles)
		add(kind.name, [kind](World &w) -> Object & { return BuildProjectile(w, kind); });

	add("Trap_Runner", [](World &w) -> Object & { return BuildTrap(w, "Trap_Runner", EnemyController::Type::Runner, 0xc0392b); });
	add("Trap_Jumper", [](World &w) -> Object & { return BuildTrap(w, "Trap_Jumper", EnemyController::Type::Jumper, 0x8e44ad); });

	add("Fx_Death", [](World &w) -> Object & { return BuildEffect(w, "Fx_Death", 0xffffff, 1.6f, 0); });
	add("Fx_Hit", [](World &w) -> Object & { return BuildEffect(w, "Fx_Hit", 0xfff2a8, 0.9f, 0); });
	add("Fx_ShieldBreak", [](World &w) -> Object & { return BuildEffect(w, "Fx_ShieldBreak", 0x66ccff, 1.8f, 1.0f); });
	add("Crown", [](World &w) -> Object & { return BuildCrown(w); });
	add(PlayerInfo::labelTemplate, [](World &w) -> Object & { return BuildNameLabel(w); });
	for (int i = 0; i < PlanetCount; ++i)
		add("Planet_" + std::to_string(i), [i](World &w) -> Object & { return BuildPlanet(w, i); });
}

}  // namespace Game
