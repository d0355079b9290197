#include "game/match/EndlessController.h"

#include "common/LiveInstance.h"
#include "data/CharacterList.h"
#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/PlayerController.h"
#include "game/presentation/EndlessResults.h"
#include "game/presentation/Scoreboard.h"
#include "ui/Effects.h"
#include "ui/LoadingScreen.h"
#include "ui/Restart.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace Game {

EndlessController *EndlessController::Instance()
{
	return LiveInstance<EndlessController>();
}

void EndlessController::OnEnable()
{
	GetWorld().SetInstance<EndlessController>(this);
	// A match that ended before (a decided PvE match, say) leaves its flags set; an endless match
	// starts from the flags of a fresh one-runner match, or the runner would ignore every tap.
	DataController &data = DataController::Instance();
	data.isGameFinished = false;
	data.isTimelineFinished = false;
	data.realPlayerPlace = 1;
	// The first controller of the scene takes the search screen away, as a match against bots does.
	LoadingScreen::RemoveAll(GetWorld());
}

void EndlessController::Start()
{
	Engine::World &world = GetWorld();
	DataController &data = DataController::Instance();
	Effects::FadeScreen(Engine::Color::Black(), 1, 0, 1, nullptr);
	data.canCreateProjectile = false;
	SetupPlanet(world.GetRandom().Range(0, static_cast<int>(planetArray.size())));

	if (!data.milestones)
		data.UpdateMilestones();
	world.GetLog().Info("spawning " + std::to_string(data.currentCharacter));
	const int count = data.milestones ? static_cast<int>(data.milestones->characters.size()) : 0;
	if (data.currentCharacter < 0 || data.currentCharacter >= count || !data.milestones->characters[static_cast<std::size_t>(data.currentCharacter)].characterTemplate) {
		world.GetLog().Error("No runner template for character " + std::to_string(data.currentCharacter));
		return;
	}
	const Engine::TemplateRef &runnerTemplate = data.milestones->characters[static_cast<std::size_t>(data.currentCharacter)].characterTemplate;
	Engine::Object *parent = mainPlayerTransform ? &mainPlayerTransform->GetObject() : nullptr;
	Engine::Object &runner = world.Instantiate(*runnerTemplate, parent);
	player = runner;
	runner.GetTransform().SetLocalPosition({0, 0, 0});
	runner.GetTransform().SetLocalScale({1, 1, 1});
	runner.SetTag(tagPlayer);
	if (PlayerController *controller = runner.GetComponent<PlayerController>()) {
		ControllerPvE::SwitchOffZones(*controller);
		controller->playerId = 0;
		controller->SetEnabled(true);
	}
	// The runner is alone: the scoreboard of the runners has nobody to show.
	if (Scoreboard *board = world.FindObjectOfType<Scoreboard>(true))
		board->GetObject().SetActive(false);
	started = true;
	StartRoutine(CreateTrap());
}

void EndlessController::Update()
{
	if (started && !over) {
		const Engine::Object *runner = player.Get();
		if (!runner || runner->IsDestroyed())
			RunnerOut();
	}
	RotatePlanet();
}

Engine::Routine EndlessController::CreateTrap()
{
	Engine::World &world = GetWorld();
	for (;;) {
		co_await Engine::WaitUntil([] { return DataController::Instance().isTimelineFinished; });
		const int t = world.GetRandom().Range(0, static_cast<int>(trap.size()));
		const int s = world.GetRandom().Range(0, static_cast<int>(trapSpawn.size()));
		const bool known = t < static_cast<int>(trap.size()) && trap[static_cast<std::size_t>(t)];
		Engine::Transform *at = s < static_cast<int>(trapSpawn.size()) ? trapSpawn[static_cast<std::size_t>(s)].Get() : nullptr;
		if (known && at) {
			Engine::Object &copy = world.Instantiate(*trap[static_cast<std::size_t>(t)], at->Position(), at->Rotation());
			if (copy.CompareTag(tagEnemy)) {
				if (Engine::Transform *back = backRotationPosition.Get())
					copy.SetParent(&back->GetObject());
			} else if (copy.CompareTag("bomb")) {
				world.Destroy(copy, BombLifetime);
			}
		}
		co_await Engine::WaitSeconds(TrapInterval);
		co_await Engine::NextFrame{};
	}
}

double EndlessController::BestSeconds()
{
	const double best = SaveManagerSafe::GetValue<double>(BestTimeKey, 0.0);
	return std::isfinite(best) && best > 0 ? best : 0.0;
}

void EndlessController::RunnerOut()
{
	over = true;
	if (Engine::Object *leave = retryButton.Get())
		leave->SetActive(false);
	survivedSeconds = TurningSeconds();
	// Kept at once, like a switch of the settings: a run left before its end window still counts.
	if (survivedSeconds > BestSeconds()) {
		newBest = true;
		SaveManagerSafe::Add(BestTimeKey, survivedSeconds);
	}
	Invoke([this] { ShowResults(); }, ReturnDelay);
}

void EndlessController::ShowResults()
{
	if (resultScreen)
		if (auto *window = dynamic_cast<EndlessResults *>(WindowManager::Instance().Open(resultScreen, true, true))) {
			window->Show(survivedSeconds, std::max(BestSeconds(), survivedSeconds), newBest);
			return;
		}
	// A scene without the end window: the same way back as from the results of a match.
	Restart::RestartLevel();
}

}  // namespace Game
