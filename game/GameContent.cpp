#include "game/GameContent.h"

#include "content/ContentLoader.h"
#include "engine/content/ContentError.h"

#include "data/Skin.h"
#include "engine/AnimationPlayer.h"
#include "engine/CircleCollider.h"
#include "engine/Log.h"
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
#include "game/presentation/RunnerMotion.h"
#include "ui/AutoDestroy.h"

#include <array>
#include <map>
#include <utility>

namespace Game {

namespace {

using Engine::Object;
using Engine::Vec2;
using Engine::Vec3;
using Engine::World;
using ProjectileType = ProjectileController::Type;

// The kinds a record may name for a projectile and for a trap.
constexpr std::array<std::pair<const char *, ProjectileType>, 10> ProjectileTypes{{
	{"Egg", ProjectileType::Egg},
	{"Shit", ProjectileType::Shit},
	{"Pumpkin", ProjectileType::Pumpkin},
	{"Rocket", ProjectileType::Rocket},
	{"Ghost", ProjectileType::Ghost},
	{"Grave", ProjectileType::Grave},
	{"Obstacle", ProjectileType::Obstacle},
	{"Shield", ProjectileType::Shield},
	{"Endless", ProjectileType::Endless},
	{"Snowball", ProjectileType::Snowball},
}};
constexpr std::array<std::pair<const char *, EnemyController::Type>, 2> TrapTypes{{
	{"Runner", EnemyController::Type::Runner},
	{"Jumper", EnemyController::Type::Jumper},
}};

// The sky behind a planet, from the planet's centre: the sky pictures' 9:16, taller than the match
// camera's working view on the tallest phones, centred where the camera looks.
constexpr Vec2 BackgroundSize{30, 53.3f};
constexpr Vec3 BackgroundCentre{0, 2.5f, 0};
// How much larger than its own units a runner's name label is drawn.
constexpr float NameLabelScale = 1.1f;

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

using Shape = ContentLoader::Shape;

// An animation player with the named clips of the world's content.
Engine::AnimationPlayer &AddPlayer(Object &object, const std::vector<std::string> &names, const std::string &defaultClip = "")
{
	const ContentLoader &content = ContentLoader::Of(object.GetWorld());
	auto &player = object.AddComponent<Engine::AnimationPlayer>();
	for (const std::string &name : names)
		player.AddClip(content.Clip(name));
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
	const ContentLoader &content = ContentLoader::Of(world);
	// The look part each picture shows.
	const std::map<std::string, Engine::Handle<Engine::SpriteRenderer> VisualChanger::*> slots{{"bodyDown", &VisualChanger::bodyDown},
		{"bodyTop", &VisualChanger::bodyTop}, {"hair", &VisualChanger::hair}, {"eyes", &VisualChanger::eyes}, {"nose", &VisualChanger::nose},
		{"tail", &VisualChanger::tail}};
	auto colour = [&c](const ContentLoader::BodyPart &part) { return part.colourRole == "body" ? c.body : part.colourRole == "accent" ? c.accent : part.colour; };
	std::map<std::string, Object *> made;
	for (const ContentLoader::BodyPart &part : content.Body()) {
		Object &parent = part.parent.empty() ? root : *made.at(part.parent);
		Object &picture = SpriteChild(world, parent, part.name, c.templateName + "_Skin1_" + part.part, part.size, colour(part), part.order, part.pos);
		visual.*slots.at(part.part) = picture.GetComponent<Engine::SpriteRenderer>();
		made[part.name] = &picture;
	}
	const ContentLoader::BodyPart &lockPart = content.Lock();
	Object &lock = SpriteChild(world, root, lockPart.name, content.RunnerParts().lock, lockPart.size, colour(lockPart), lockPart.order, lockPart.pos);
	lock.SetActive(false);
	visual.skinLock = lock;
	return *made.at(content.Body().front().name);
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

	const ContentLoader &content = ContentLoader::Of(world);
	// Every picture hangs below one scaled object; the runner's root and colliders stay unscaled.
	Object &look = world.CreateObject("Look", &root);
	look.GetTransform().SetLocalScale({GameContent::RunnerLookScale, GameContent::RunnerLookScale, 1});
	// The pictures hang below a looks-only child, so that its clips never reach the player the
	// runner's logic waits on.
	Object &motion = world.CreateObject("Motion", &look);
	Object &body = Body(world, motion, visual, c);
	auto &player = AddPlayer(body, content.RunnerClips(), content.RunnerDefaultClip());
	visual.anim = player;
	const ContentLoader::MotionClips &clips = content.RunnerMotion();
	auto &looks = motion.AddComponent<RunnerMotion>();
	looks.runner = runner;
	looks.anim = AddPlayer(motion, {clips.run, clips.glide, clips.takeOff, clips.land, clips.rest});
	looks.runClip = clips.run;
	looks.glideClip = clips.glide;
	looks.takeOffClip = clips.takeOff;
	looks.landClip = clips.land;
	looks.restClip = clips.rest;
	looks.deathClip = clips.death;

	Object &holder = world.CreateObject("ShieldHolder", &look);
	holder.SetActive(false);
	// The bubble's art is see-through of itself.
	Object &bubble = SpriteChild(world, holder, "ShieldFX", content.RunnerParts().shield, {1.6f, 1.6f}, Engine::Color::White(), 30, {0, 0.6f, 0});
	Object &wind = SpriteChild(world, look, "Wind", content.RunnerParts().wind, {1.2f, 0.5f}, Engine::Color::White().WithAlpha(0.6f), 5, {0, 1.2f, 0});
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
	const ContentLoader &content = ContentLoader::Of(world);
	visual.anim = AddPlayer(body, content.DisplayClips(), content.RunnerDefaultClip());
	return root;
}

// A projectile object of a kind; its collider starts disabled (it is enabled after its start-up).
Object &BuildProjectile(World &world, const ContentLoader::Hazard &kind, ProjectileType type)
{
	Object &root = world.CreateObject(kind.name);
	root.SetTag(kind.tag);
	auto &projectile = root.AddComponent<ProjectileController>();
	projectile.type = type;
	projectile.ownerName = kind.ownerName;
	projectile.FxDeath = Find(world, "Fx_Hit");
	projectile.collider = AddCollider(root, kind.shape, Layers::Hazard, false);
	const float d = kind.shape.radius * 2;
	Object &picture = SpriteChild(world, root, "Sprite", kind.sprite, {d, d}, kind.color, 15, {kind.shape.offset.x, kind.shape.offset.y, 0});
	if (!kind.clips.empty())
		projectile.anim = AddPlayer(picture, kind.clips);
	return root;
}

// An endless trap: lethal as a projectile object, moved as a trap.
Object &BuildTrap(World &world, const ContentLoader::Trap &kind, EnemyController::Type type)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Shape &shape = content.TrapShape();
	Object &root = world.CreateObject(kind.name);
	root.SetTag("Enemy");
	// The projectile part makes the trap lethal; the trap part (added after it) moves it.
	auto &projectile = root.AddComponent<ProjectileController>();
	projectile.type = ProjectileType::Endless;
	projectile.collider = AddCollider(root, shape, Layers::Hazard, false);
	auto &trap = root.AddComponent<EnemyController>();
	trap.type = type;
	trap.fxDeath = Find(world, "Fx_Hit");
	const float d = shape.radius * 2;
	Object &picture = SpriteChild(world, root, "Sprite", kind.sprite, {d, d}, kind.color, 15, {shape.offset.x, shape.offset.y, 0});
	Engine::AnimationPlayer &player = AddPlayer(picture, content.TrapClips(), content.TrapClips().front());
	trap.anim = player;
	projectile.anim = player;
	return root;
}

// A short burst shown where something breaks; removes itself after lifetime seconds when one is given.
Object &BuildEffect(World &world, const ContentLoader::Effect &kind)
{
	Object &root = world.CreateObject(kind.name);
	Object &picture = SpriteChild(world, root, "Sprite", kind.sprite, {kind.size, kind.size}, kind.color, 40);
	AddPlayer(picture, {"Fx_Pop"}, "Fx_Pop");
	if (kind.lifetime > 0)
		root.AddComponent<AutoDestroy>().time = kind.lifetime;
	return root;
}

// A planet: its turning ground with a few landmarks.
Object &BuildPlanet(World &world, int index, const ContentLoader::Planet &look)
{
	Object &root = world.CreateObject("Planet_" + std::to_string(index));
	auto &planet = root.AddComponent<PlanetController>();
	const float d = GameContent::PlanetRadius * 2;
	Object &ground = SpriteChild(world, root, "Ground", look.sprite, {d, d}, look.ground, 0);
	// The sky stands still behind the turning ground and fills the camera's widest view.
	if (!look.background.empty())
		SpriteChild(world, root, "Background", look.background, BackgroundSize, Engine::Color::White(), -100, BackgroundCentre);
	const float step = look.landmarks > 0 ? 360.0f / static_cast<float>(look.landmarks) : 0;
	for (int k = 0; k < look.landmarks; ++k) {
		const float angle = static_cast<float>(k) * step + 15.0f * static_cast<float>(index);
		Object &mark = SpriteChild(world, ground, "Landmark" + std::to_string(k), look.landmarkSprite, {0.8f, 1.2f}, look.landmarkColor, 1);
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
	// The drop clip moves the picture down to its holder's origin, so the holder sits on the top of
	// the runner's drawn head (the crown is a child of the runner's unscaled root).
	Object &head = world.CreateObject("Head", &root);
	const float scale = GameContent::RunnerLookScale;
	head.GetTransform().SetLocalPosition({0, (GameContent::RunnerLookHeight - 0.05f) * scale, 0});
	Object &picture =
		SpriteChild(world, head, "Sprite", ContentLoader::Of(world).RunnerParts().crown, {0.7f * scale, 0.5f * scale}, Engine::Color::White(), 35, {0, 1.5f, 0});
	crown.anim = AddPlayer(picture, {"Crown_drop", "Crown_idle"});
	return root;
}

// A name label: flag and name, popping in when shown.
Object &BuildNameLabel(World &world)
{
	Object &root = world.CreateObject("PlayerInfo");
	auto &info = root.AddComponent<PlayerInfo>();
	AddPlayer(root, {"NameLabel_Show"}, "NameLabel_Show");
	// The flag and name hang below one scaled object (the root's scale is the pop-in's), small beside
	// the runner's head yet large enough to read on a phone.
	Object &face = world.CreateObject("Face", &root);
	face.GetTransform().SetLocalScale({NameLabelScale, NameLabelScale, 1});
	// A dark pill behind flag and name keeps the white name readable over any ground or sky.
	Object &backing = SpriteChild(world, face, "Backing", "Pill_panel", {3.3f, 0.52f}, Engine::Color{0.05f, 0.05f, 0.12f, 0.6f}, 49, {0.45f, 0, 0});
	info.backing = backing.GetComponent<Engine::SpriteRenderer>();
	Object &flag = SpriteChild(world, face, "Flag", PlayerInfo::defaultFlag, {0.45f, 0.3f}, Engine::Color::White(), 50, {-0.9f, 0, 0});
	info.spriteRenderer = flag.GetComponent<Engine::SpriteRenderer>();
	// The name starts just right of the flag and stays on one line, however long.
	constexpr Vec2 nameBox{2.6f, 0.4f};
	Object &name = world.CreateObject("Name", &face);
	name.GetTransform().SetLocalPosition({-0.6f + nameBox.x / 2, 0, 0});
	auto &label = name.AddComponent<Engine::WorldLabel>();
	label.fontSize = 0.32f;
	label.size = nameBox;
	label.wrap = false;
	label.alignment = Engine::TextAlignment::MiddleLeft;
	info.popupText = label;
	return root;
}

}  // namespace

const std::vector<GameContent::Character> &GameContent::Characters()
{
	return ContentLoader::Of(World::Current()).Characters();
}

Engine::AnimationClipRef GameContent::Clip(const std::string &name)
{
	return ContentLoader::Of(World::Current()).Clip(name);
}

void GameContent::Register(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	if (content.Planets().size() != PlanetCount) {
		const std::string message = "assets/Content/Planets.json: planets: the game has " + std::to_string(PlanetCount) + " planets";
		world.GetLog().Error(message);
		throw Engine::ContentError(message);
	}
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const std::string &name, std::function<Object &(World &)> builder) {
		resources.RegisterTemplate(Engine::MakeTemplate(name, std::move(builder)));
	};

	for (const Character &c : content.Characters()) {
		add(c.templateName, [c](World &w) -> Object & { return BuildRunner(w, c); });
		add(c.templateName + "_UI", [c](World &w) -> Object & { return BuildDisplay(w, c); });
	}
	add(content.Mystery().templateName + "_UI", [c = content.Mystery()](World &w) -> Object & { return BuildDisplay(w, c); });
	for (const ContentLoader::Hazard &kind : content.Hazards())
		add(kind.name, [kind, type = kind.type->OneOf(ProjectileTypes)](World &w) -> Object & { return BuildProjectile(w, kind, type); });
	for (const ContentLoader::Trap &kind : content.Traps())
		add(kind.name, [kind, type = kind.type->OneOf(TrapTypes)](World &w) -> Object & { return BuildTrap(w, kind, type); });
	for (const ContentLoader::Effect &kind : content.Effects())
		add(kind.name, [kind](World &w) -> Object & { return BuildEffect(w, kind); });
	add("Crown", [](World &w) -> Object & { return BuildCrown(w); });
	add(PlayerInfo::labelTemplate, [](World &w) -> Object & { return BuildNameLabel(w); });
	for (int i = 0; i < static_cast<int>(content.Planets().size()); ++i)
		add("Planet_" + std::to_string(i), [i, look = content.Planets()[static_cast<std::size_t>(i)]](World &w) -> Object & { return BuildPlanet(w, i, look); });
}

}  // namespace Game
