/*
 * Runs a match of one player and several bots from setup to results. Start resets the shared
 * flags, then builds the planet, the player's runner and the bots; Update turns the world and adds
 * to the score until the match is decided. Deaths arrive through KillChecker, which works out the
 * player's place and ends the match when one runner is left. Runner ids tie it all together: the
 * same number indexes playerList, the name labels and the scoreboard slots, with 0 for the player.
 * The results window opens on a delay and is repainted as further deaths come in.
 */
#include "game/match/ControllerPvE.h"

#include "common/LiveInstance.h"
#include "content/Economy.h"
#include "data/CharacterList.h"
#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/MatchResultsView.h"
#include "game/match/PlayerController.h"
#include "game/match/ProjectileController.h"
#include "game/match/VisualChanger.h"
#include "game/presentation/AnnouncerManager.h"
#include "game/presentation/ControlsTipAnimator.h"
#include "game/presentation/PlayerInfo.h"
#include "game/presentation/Scoreboard.h"
#include "ui/LoadingScreen.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace Game {

namespace {
// Shows a runner's avatar in its scoreboard slot, when the board has one.
void ShowAvatar(int id, const Engine::Sprite &avatar)
{
	Scoreboard *board = Scoreboard::Instance();
	// An id without a slot on the board is skipped, so a smaller board does not stop the setup of
	// a runner.
	if (!board || id < 0 || id >= static_cast<int>(board->AvatarsArray.size()))
		return;
	if (Engine::Image *image = board->AvatarsArray[static_cast<std::size_t>(id)].Get())
		image->sprite = avatar.name;
}

// Shows a runner's name in its scoreboard slot, when the board has one.
void ShowName(int id, const std::string &name)
{
	Scoreboard *board = Scoreboard::Instance();
	if (!board || id < 0 || id >= static_cast<int>(board->Nicknames.size()))
		return;
	if (Engine::Text *text = board->Nicknames[static_cast<std::size_t>(id)].Get())
		text->text = name;
}
}  // namespace

ControllerPvE *ControllerPvE::Instance()
{
	return LiveInstance<ControllerPvE>();
}

void ControllerPvE::OnEnable()
{
	GetWorld().SetInstance<ControllerPvE>(this);
	winnerIds.clear();
	PlayerInfo::LoadMockPlayerInfo();
	if (Engine::AnimationPlayer *intro = introSequence.Get(); intro && !intro->defaultClip.empty())
		intro->Play(intro->defaultClip);
	LoadingScreen::RemoveAll(GetWorld());
}

// The flags are reset before the world is built, because the obstacle choice further down reads
// the place set there. Shields come last and delayed, when the runners they are meant for have
// been placed.
void ControllerPvE::Start()
{
	DataController &data = DataController::Instance();
	ChangeGameDataValues(startEnemyCount);
	EnableScoreboard();
	SetupWorldLocally(data.Progression());
	if (Engine::Object *tip = informer.Get()) {
		tip->SetActive(true);
		// The tip's pictures have done their work once its timeline ends: it goes a moment later.
		if (const ControlsTipAnimator *animator = tip->GetComponent<ControlsTipAnimator>())
			GetWorld().Destroy(*tip, animator->Length() + TipLinger);
	}
	if (spawnObstacles) {
		// Nobody has died yet, so the place still equals startEnemyCount, and 5 here means a
		// five-runner match.
		Engine::Object *group = data.realPlayerPlace == 5 ? obstaclePosition.Get() : obstaclePositionNovice.Get();
		if (group)
			SpawnObstacles(*group);
	}
	killedList.clear();
	if (data.losingStreak >= Economy::Of(GetWorld()).shieldLosingStreak)
		Invoke([this] { SetShields(); }, ShieldDelay);
}

void ControllerPvE::Update()
{
	// The world goes on turning after the decision, but the score stands still from then on. The
	// step lacks the start speed: a step of 0.5 at startSpeed 20 adds 10 degrees, just what the
	// planet turned.
	const float step = RotatePlanet();
	const DataController &data = DataController::Instance();
	if (!data.isGameFinished)
		score += data.startSpeed * step;
}

void ControllerPvE::ChangeGameDataValues(int count)
{
	DataController &data = DataController::Instance();
	// The player starts in last place and moves up as bots die: 5 of 5, then 4, and so on.
	data.realPlayerPlace = count;
	data.isGameFinished = false;
	// While this is false RotatePlanet returns 0, so neither the turning time nor the score grows
	// during the intro.
	data.isTimelineFinished = false;
	data.canCreateProjectile = true;
}

void ControllerPvE::EnableScoreboard()
{
	if (Scoreboard *board = GetWorld().FindObjectOfType<Scoreboard>(true))
		board->SetEnabled(true);
}

// Builds in a fixed order: planet, player's runner, bot pool, bots. The player has to enter
// playerList first to get index 0. A missing character list ends the setup before anything is
// made, and a bad saved character ends it before any runner is placed.
void ControllerPvE::SetupWorldLocally(float progress)
{
	DataController &data = DataController::Instance();
	// The list is built on first need; the second check catches a build that gave nothing.
	if (!data.milestones)
		data.UpdateMilestones();
	if (!data.milestones) {
		GetWorld().GetLog().Error("No character list: the match has no runners");
		return;
	}
	const std::vector<Milestone> &characters = data.milestones->characters;
	const Economy::Band band = Economy::Of(GetWorld()).BandOf(progress, static_cast<int>(characters.size()));
	// The value is an upper limit that is itself not drawn. At level 0 without dumb bots it is 2,
	// which leaves only type 1, Moderate.
	currentBotAImax = band.level == 0 ? (data.enableDumbBots ? 0 : 2) : band.level;

	Engine::World &world = GetWorld();
	SetupPlanet(world.GetRandom().Range(0, data.planetUnlocks + 1));

	if (Engine::Object *placeholder = player.Get())
		world.Destroy(*placeholder);
	// The saved character may point past the character list (a broken or foreign settings file).
	if (data.currentCharacter < 0 || data.currentCharacter >= static_cast<int>(characters.size()) ||
		!characters[static_cast<std::size_t>(data.currentCharacter)].characterTemplate) {
		world.GetLog().Error("No runner template for character " + std::to_string(data.currentCharacter));
		return;
	}
	const Engine::TemplateRef &runnerTemplate = characters[static_cast<std::size_t>(data.currentCharacter)].characterTemplate;
	Engine::Object *parent = mainPlayerTransform ? &mainPlayerTransform->GetObject() : nullptr;
	Engine::Object &runner = world.Instantiate(*runnerTemplate, parent);
	player = runner;

	int chosen = 0;
	VisualChanger *looks = runner.GetComponent<VisualChanger>();
	if (looks) {
		const std::vector<SkinData> &skinSlots = data.Skins().charID;
		// Skin 0 is the default look and has no slot, so slot i stands for skin i + 1: 4 skins
		// have slots 0 to 2 for skins 1 to 3. With no slot selected, chosen stays 0; with several,
		// the last one wins.
		const int slotCount = static_cast<int>(looks->skins.size()) - 1;
		if (data.currentCharacter < static_cast<int>(skinSlots.size())) {
			const std::vector<skinID> &slots = skinSlots[static_cast<std::size_t>(data.currentCharacter)].skinID;
			for (int i = 0; i < slotCount && i < static_cast<int>(slots.size()); ++i)
				if (slots[static_cast<std::size_t>(i)].selected) {
					looks->ChangeSkin(i + 1, false);
					chosen = i + 1;
				}
		}
	}

	// Position and scale are set relative to the parent, so the runner sits exactly on
	// mainPlayerTransform whatever its template holds.
	runner.GetTransform().SetLocalPosition({0, 0, 0});
	runner.GetTransform().SetLocalScale({1, 1, 1});
	// SetShields tells the player's runner from the bots by this tag.
	runner.SetTag(tagPlayer);
	if (PlayerController *controller = runner.GetComponent<PlayerController>()) {
		SwitchOffZones(*controller);
		if (looks && chosen < static_cast<int>(looks->skins.size()))
			controller->Avatar = looks->skins[static_cast<std::size_t>(chosen)].avatarUI;
		if (!nickPositions.empty() && nickPositions[0])
			controller->SetPlayerInfo(*nickPositions[0]);
		controller->playerId = 0;
		controller->SetEnabled(true);
		playerList.push_back(runner);
		ShowAvatar(0, controller->Avatar);
		ShowName(0, controller->playerName);
	}

	Shuffler(band.pool, botFrequency);
	// Id 0 belongs to the player, so bots are counted from 1, as the slot loop below is.
	enemyCounter = 1;
	// The order follows the values of BotType, since SetEnemy uses the drawn number as an index
	// into this list.
	const std::vector<BotType> types{BotType::Dumb, BotType::Moderate, BotType::Glider, BotType::Jumper};
	for (std::size_t i = 1; i < enemyPositions.size(); ++i)
		if (Engine::Transform *slot = enemyPositions[i].Get())
			SetEnemy(*slot, currentBotAImax, types);
}

void ControllerPvE::SwitchOffZones(PlayerController &runner)
{
	// Only bots listen to their sensing zones; on the player's runner they would only cost contacts.
	for (const Engine::Handle<FlagChanger> *zone :
		{&runner.forbidRandomBehaviourStateChanger, &runner.forbidFallingStateChanger, &runner.forceJumpStateChanger, &runner.forceFallStateChanger})
		if (FlagChanger *flag = zone->Get())
			flag->GetObject().SetActive(false);
}

// The pool is not mixed here; chance comes in when SetEnemy draws from it. A count of 3 and a
// frequency of 2 give 6 entries, and a count beyond the character list is cut to its length.
void ControllerPvE::Shuffler(int count, int frequency)
{
	const DataController &data = DataController::Instance();
	shuffleList.clear();
	if (!data.milestones)
		return;
	const std::vector<Milestone> &characters = data.milestones->characters;
	for (int c = 0; c < count && c < static_cast<int>(characters.size()); ++c)
		for (int k = 0; k < frequency; ++k)
			shuffleList.push_back(characters[static_cast<std::size_t>(c)].characterTemplate);
}

// Draws one template from the pool and takes it out, so a pool entry serves one bot. The bot gets
// the id in enemyCounter, which moves on at the end for the next call.
void ControllerPvE::SetEnemy(Engine::Transform &slot, int botAImax, const std::vector<BotType> &types)
{
	Engine::World &world = GetWorld();
	DataController &data = DataController::Instance();
	if (shuffleList.empty()) {
		world.GetLog().Error("The bot pool is empty: no bot for slot " + std::to_string(enemyCounter));
		return;
	}
	const int k = world.GetRandom().Range(0, static_cast<int>(shuffleList.size()));
	// A copy, not a reference: the entry is erased below while the template's name may still be
	// needed for the error text.
	const Engine::TemplateRef drawn = shuffleList[static_cast<std::size_t>(k)];
	Engine::Object &bot = world.Instantiate(*drawn, slot.Position(), slot.Rotation());
	// Removes the first equal entry, which need not be the one at k; equal entries are
	// interchangeable, so the rest of the pool is the same either way.
	shuffleList.erase(std::find(shuffleList.begin(), shuffleList.end(), drawn));

	const std::size_t id = static_cast<std::size_t>(enemyCounter);
	if (id < enemyPositions.size() && enemyPositions[id])
		bot.SetParent(&enemyPositions[id]->GetObject());
	bot.SetTag(tagEnemy);
	PlayerController *controller = bot.GetComponent<PlayerController>();
	if (!controller) {
		world.GetLog().Error("Bot template without a runner: " + drawn->Name());
		++enemyCounter;
		return;
	}
	if (id < nickPositions.size() && nickPositions[id])
		controller->SetPlayerInfo(*nickPositions[id]);
	ShowName(enemyCounter, controller->playerName);
	controller->SetEnabled(true);

	const int min = data.enableDumbBots ? 0 : 1;
	// The upper limit is not drawn: with dumb bots off and a limit of 3, the bot becomes type 1 or
	// 2, Moderate or Glider.
	const int r = world.GetRandom().Range(min, botAImax);
	if (r >= 0 && r < static_cast<int>(types.size()))
		controller->botType = types[static_cast<std::size_t>(r)];
	playerList.push_back(bot);
	// The id has to equal the bot's index in playerList, because KillChecker looks the victim up
	// by it.
	controller->playerId = enemyCounter;

	if (VisualChanger *looks = bot.GetComponent<VisualChanger>()) {
		// Starts at 1 to leave out the default look: with 4 skins, one of 1 to 3 is drawn.
		const int s = world.GetRandom().Range(1, static_cast<int>(looks->skins.size()));
		looks->ChangeSkin(s, false);
		if (s < static_cast<int>(looks->skins.size()))
			controller->Avatar = looks->skins[static_cast<std::size_t>(s)].avatarUI;
		ShowAvatar(enemyCounter, controller->Avatar);
	}
	++enemyCounter;
}

// Gathers the whole tree of points before placing anything. The copies become children of the
// points, so placing them during the walk would make the walk visit them as points too.
void ControllerPvE::SpawnObstacles(Engine::Object &group)
{
	std::vector<Engine::Object *> points;
	// Children go on the stack in reverse so that they come off in their own order: A with child
	// A1, then B, gives A, A1, B.
	std::vector<Engine::Object *> stack(group.Children().rbegin(), group.Children().rend());
	while (!stack.empty()) {
		Engine::Object *point = stack.back();
		stack.pop_back();
		points.push_back(point);
		stack.insert(stack.end(), point->Children().rbegin(), point->Children().rend());
	}
	if (!obstacle)
		return;
	for (Engine::Object *point : points) {
		Engine::Object &copy = GetWorld().Instantiate(*obstacle, point);
		if (auto *projectile = copy.GetComponent<ProjectileController>())
			projectile->undestructable = true;
	}
}

void ControllerPvE::SetShields()
{
	Engine::World &world = GetWorld();
	const int botChance = Economy::Of(world).botShieldChance;
	for (int i = 0; i < startEnemyCount; ++i) {
		// Drawn before the checks, so each call uses one random number per runner, and the numbers
		// that follow do not depend on which slots are empty.
		const int a = world.GetRandom().Range(0, 100);
		if (i >= static_cast<int>(enemyPositions.size()) || !enemyPositions[static_cast<std::size_t>(i)])
			continue;
		// The slot is only a parent; the runner hangs somewhere below it, the player's inside
		// mainPlayerTransform.
		const PlayerController *runner = enemyPositions[static_cast<std::size_t>(i)]->GetObject().GetComponentInChildren<PlayerController>(true);
		if (!runner || runner->GetObject().IsDestroyed())
			continue;
		// The player's runner gets a shield whatever the draw. For a bot, a chance of 30 would
		// accept draws 0 to 29 out of 0 to 99.
		if (runner->GetObject().CompareTag(tagPlayer) || a < botChance)
			SpawnShield(i);
	}
}

void ControllerPvE::SpawnShield(int index)
{
	if (!shield || index < 0 || index >= static_cast<int>(shieldPositions.size()) || !shieldPositions[static_cast<std::size_t>(index)])
		return;
	Engine::Object &point = *shieldPositions[static_cast<std::size_t>(index)];
	Engine::Object &pickUp = GetWorld().Instantiate(*shield, &point);
	// The offset is in the point's own space, so the pick-up lies along that point's up axis
	// however the point is turned around the planet.
	pickUp.GetTransform().SetPosition(point.GetTransform().TransformPoint({0, 3.6f, 0}));
}

// Books a death in steps: name and announcement, scoreboard, place and bonus, then the decision.
// Unknown ids, runners that are gone or inactive, and deaths after the decision are ignored, so a
// decided result stays as it is.
void ControllerPvE::KillChecker(int victimId, const std::string &killerName)
{
	DataController &data = DataController::Instance();
	if (victimId < 0 || victimId >= static_cast<int>(playerList.size()))
		return;
	Engine::Object *victim = playerList[static_cast<std::size_t>(victimId)].Get();
	if (!victim || !victim->ActiveInHierarchy() || data.isGameFinished)
		return;

	const PlayerController *victimRunner = victim->GetComponent<PlayerController>();
	const std::string victimName = victimRunner ? victimRunner->playerName : std::string();
	killedList.push_back(victimName);
	if (AnnouncerManager *announcer = AnnouncerManager::Instance())
		announcer->CallAnnouncer(killerName, victimName);
	if (Scoreboard *board = Scoreboard::Instance())
		board->PlayerDeath(victimId);

	// The place moves only when a bot dies while the player's runner exists. The player's own
	// death keeps the place reached: with 2 of 5 out the place is 3, and it stays 3 when the
	// player falls next.
	const bool playerStillIn = victimId != 0 && playerList[0].Get() != nullptr;
	if (std::find(winnerIds.begin(), winnerIds.end(), victimId) != winnerIds.end())
		return;
	winnerIds.push_back(victimId);

	if (playerStillIn) {
		// The victim is already in winnerIds: the first death among 5 runners gives 5 - 1 = 4.
		data.realPlayerPlace = startEnemyCount - static_cast<int>(winnerIds.size());
		// Reached at the second death of five runners or the first of three, while the player is
		// still in.
		if ((data.realPlayerPlace == 3 && startEnemyCount == 5) || (data.realPlayerPlace == 2 && startEnemyCount == 3))
			for (const Engine::Handle<Engine::Object> &runner : playerList)
				if (Engine::Object *object = runner.Get())
					if (PlayerController *controller = object->GetComponent<PlayerController>())
						controller->InvokeSetDumb();
	}
	bonus = Economy::Of(GetWorld()).PlaceBonus(data.realPlayerPlace, bonus);

	// One runner is left: with 5 runners this holds at the fourth death, whether a bot or the
	// player fell.
	if (static_cast<int>(winnerIds.size()) + 1 == startEnemyCount) {
		data.isGameFinished = true;
		// GameSession waits for this time to be above 0 before it takes the match as over.
		decidedAfter = TurningSeconds();
		for (int id = 0; id < startEnemyCount; ++id) {
			// Ids in winnerIds are the dead, so the first id not found there is the survivor, and
			// the loop ends with it.
			if (std::find(winnerIds.begin(), winnerIds.end(), id) != winnerIds.end())
				continue;
			Engine::Object *survivor = id < static_cast<int>(playerList.size()) ? playerList[static_cast<std::size_t>(id)].Get() : nullptr;
			if (!survivor)
				break;
			if (PlayerController *controller = survivor->GetComponent<PlayerController>()) {
				controller->DisableShield(false, false);
				controller->Victory();
				killedList.push_back(controller->playerName);
			}
			break;
		}
	}
	// The match can go on after the player is out, so a results table already open has to take in
	// this death.
	RepaintDebriefing();
}

void ControllerPvE::AddKill()
{
	if (Scoreboard *board = Scoreboard::Instance())
		board->PlayerKill();
	++currentKills;
}

bool ControllerPvE::DebriefingOpen() const
{
	const Window *window = debriefingWindow.Get();
	return window && window->IsActiveAndEnabled();
}

void ControllerPvE::RepaintDebriefing()
{
	// The window may not be open yet, or may be closed again; then there is nothing to refill.
	if (Window *window = debriefingWindow.Get(); window && window->IsActiveAndEnabled())
		if (auto *results = dynamic_cast<MatchResultsView *>(window))
			results->RepaintPlayerTable();
}

// Can be called repeatedly: debriefingPending blocks further calls during the delay, and the open
// window blocks them afterwards.
void ControllerPvE::ShowDebriefing()
{
	if (DebriefingOpen() || debriefingPending)
		return;
	if (Engine::Object *cog = cogButton.Get())
		cog->SetActive(false);
	if (Engine::Object *retry = retryButton.Get())
		retry->SetActive(false);
	debriefingPending = true;
	Invoke([this] { OpenDebriefing(); }, DebriefingDelay);
}

void ControllerPvE::OpenDebriefing()
{
	// Cleared before the template check, so a match without a results window does not stay pending
	// for good.
	debriefingPending = false;
	// Place 1 means that the other runners died first. The confetti is set before the template
	// check and so does not depend on the window.
	if (Engine::Object *party = confetti.Get())
		party->SetActive(DataController::Instance().realPlayerPlace == 1);
	if (!resultScreen) {
		GetWorld().GetLog().Warning("No results window template in the match");
		return;
	}
	Window *opened = WindowManager::Instance().Open(resultScreen, true, true);
	debriefingWindow = opened;
}

}  // namespace Game
