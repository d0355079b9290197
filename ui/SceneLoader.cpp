/*
 * Changes scenes behind a load screen. A static call reaches the single registered loader, which
 * is made on demand; ActivateLoadScreen puts up the screen, starts the background load with
 * activation held, and starts the routine for the reason. The routine plays its texts through the
 * current LoadingScreen and ends in Release, which lets the scene activate. loadOperation is the
 * shared state: while it is set, the loader counts as busy.
 */
#include "ui/SceneLoader.h"

#include "engine/AssetDownload.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/LocalizationSystem.h"
#include "ui/LoadingScreen.h"

namespace Game {

namespace {
// Above every scene's canvas, so the load screen covers the switch.
constexpr int LoaderSortingOrder = 100;

std::string Localised(const std::string &key)
{
	// A key without a translation is shown as it is.
	return LocalizationSystem::GetLocalisedValue(key).value_or(key);
}

void ShowText(const std::string &key)
{
	if (LoadingScreen *screen = LoadingScreen::Instance())
		screen->SetText(Localised(key));
}
}  // namespace

SceneLoader &SceneLoader::Instance()
{
	Engine::World &world = Engine::World::Current();
	if (SceneLoader *loader = world.GetInstance<SceneLoader>(); loader && !loader->GetObject().IsDestroyed())
		return *loader;
	Engine::Object &object = world.CreateObject("SceneLoader");
	object.AddComponent<Engine::Canvas>().sortingOrder = LoaderSortingOrder;
	Engine::RectTransform::Of(object);
	auto &loader = object.AddComponent<SceneLoader>();
	// The loader's object survives the scene change, so a copy placed under this canvas keeps
	// covering the screen until LoadingScreen::RemoveAll destroys it.
	loader.mainCanvas = object.GetComponent<Engine::Canvas>();
	if (!loader.loadScreen)
		loader.loadScreen = world.GetResources().FindTemplate(LoadScreenTemplate);
	return loader;
}

bool SceneLoader::IsLoading()
{
	if (!Engine::World::HasCurrent())
		return false;
	const SceneLoader *loader = Engine::World::Current().GetInstance<SceneLoader>();
	return loader && loader->loadOperation != nullptr;
}

void SceneLoader::Awake()
{
	Engine::World &world = GetWorld();
	// A second loader stays unregistered: it is not kept across scenes, and its Start leaves the
	// texts alone.
	if (SceneLoader *other = world.GetInstance<SceneLoader>(); other && other != this && !other->GetObject().IsDestroyed())
		return;
	world.SetInstance<SceneLoader>(this);
	GetObject().DontDestroyOnLoad();
	registered = true;
	SetFunText();
}

void SceneLoader::Start()
{
	// A search may already have drawn texts before Start runs; refilling during a load would bring
	// those back.
	if (registered && !loadOperation)
		SetFunText();
}

void SceneLoader::SetFunText()
{
	funTextArray.clear();
	for (int i = 1; i <= 5; ++i)
		funTextArray.push_back("search_fun_text_0" + std::to_string(i));
}

Engine::Canvas *SceneLoader::MainCanvas()
{
	if (Engine::Canvas *canvas = mainCanvas.Get(); canvas && !canvas->GetObject().IsDestroyed())
		return canvas;
	// The remembered canvas is unset or being destroyed, so the first active root canvas among the
	// live objects replaces it.
	mainCanvas.Reset();
	for (const auto &object : GetWorld().Objects())
		if (!object->IsDestroyed() && object->ActiveInHierarchy())
			if (Engine::Canvas *canvas = object->GetComponent<Engine::Canvas>(); canvas && canvas->IsRoot()) {
				mainCanvas = canvas;
				return canvas;
			}
	return nullptr;
}

void SceneLoader::LoadSceneWithLoadScreen(const std::string &sceneName)
{
	Instance().ActivateLoadScreen(sceneName, ReasonSearch, true);
}

void SceneLoader::QuitWithLoadScreen(const std::string &sceneName)
{
	Instance().ActivateLoadScreen(sceneName, ReasonLobbyReturn, true);
}

void SceneLoader::ActivateLoadScreen(const std::string &sceneName, int reason, bool useLoadScreen)
{
	// A request made during a load is dropped, not queued, so two sequences never share one
	// operation.
	if (loadOperation)
		return;
	Engine::World &world = GetWorld();
	if (useLoadScreen && loadScreen) {
		Engine::Canvas *canvas = MainCanvas();
		Engine::Object &copy = world.Instantiate(*loadScreen, canvas ? &canvas->GetObject() : nullptr);
		world.GetLog().Info("LOAD SCREEN ACTIVE " + std::to_string(copy.Serial()));
		if (Engine::Canvas *own = copy.GetComponent<Engine::Canvas>()) {
			own->SetEnabled(true);
			own->sortingOrder = LoaderSortingOrder;
			// A canvas inside the loader's is a rectangle of it: the whole screen. The copy comes with
			// the screen-fitting scale of a canvas standing alone, which the outer canvas already applies.
			Engine::RectTransform::Of(copy).Stretch();
			copy.GetTransform().SetLocalScale({1, 1, 1});
		}
	}
	loadOperation = world.Scenes().LoadAsync(sceneName);
	if (!loadOperation)
		return;
	// Without this hold the scene could appear as soon as it is loaded, cutting the sequence
	// short.
	loadOperation->allowSceneActivation = false;
	if (reason == ReasonSearch)
		StartRoutine(Search());
	else if (reason == ReasonLobbyReturn)
		StartRoutine(LobbyReturn());
}

Engine::Routine SceneLoader::Search()
{
	if (LoadingScreen *screen = LoadingScreen::Instance())
		screen->StartDotsAnimation(3, 10);
	std::string shown;
	// Three texts stay for 3 / 3 = 1 s each. Of the five keys, two are then left for the download
	// wait below.
	for (int i = 0; i < 3 && !funTextArray.empty(); ++i) {
		shown = ShowFunText();
		co_await Engine::WaitSeconds(searchingTime / 3);
	}
	// A match never starts on missing art: while part of the assets is still downloading, the search
	// goes on with more of its texts (never the same one twice in a row).
	if (!Engine::AssetDownload::Of(GetWorld()).Ready())
		GetWorld().GetLog().Info("The search waits for the rest of the download");
	while (!Engine::AssetDownload::Of(GetWorld()).Ready()) {
		if (funTextArray.empty()) {
			SetFunText();
			// The text on screen is taken out of the refilled list, leaving four of five keys, so
			// the next draw cannot repeat it.
			std::erase(funTextArray, shown);
		}
		shown = ShowFunText();
		co_await Engine::WaitSeconds(searchingTime / 3);
	}
	// The list is full again for the next search, whatever this one used up.
	SetFunText();
	ShowText("players_found");
	if (LoadingScreen *screen = LoadingScreen::Instance())
		screen->StopDotsAnimation();
	co_await Engine::WaitSeconds(1);
	Release();
}

std::string SceneLoader::ShowFunText()
{
	// Callers make sure that the list is not empty, as there would be no valid index to draw.
	const int index = GetWorld().GetRandom().Range(0, static_cast<int>(funTextArray.size()));
	std::string key = funTextArray[static_cast<std::size_t>(index)];
	ShowText(key);
	funTextArray.erase(funTextArray.begin() + index);
	return key;
}

Engine::Routine SceneLoader::LobbyReturn()
{
	ShowText("lobby_quit");
	if (LoadingScreen *screen = LoadingScreen::Instance())
		screen->StartDotsAnimation(3, 10);
	co_await Engine::WaitSeconds(1);
	Release();
}

void SceneLoader::Release()
{
	if (loadOperation)
		loadOperation->allowSceneActivation = true;
	// Dropping the operation makes IsLoading false and lets ActivateLoadScreen accept the next
	// request.
	loadOperation.reset();
}

}  // namespace Game
