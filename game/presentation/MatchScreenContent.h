#pragma once

namespace Engine {
class Object;
class World;
}

namespace Game {

// The templates of what a match screen shows beside the runners: the scoreboard, the kill banner and
// its manager, and the end of an endless run. Every label is read from the localization table when a copy is made.
class MatchScreenContent {
public:
	// The names the templates are registered under.
	static constexpr const char *ScoreboardName = "Scoreboard";
	static constexpr const char *AnnouncerManagerName = "AnnouncerManager";
	static constexpr const char *KillBanner = "KillAnnouncer";
	static constexpr const char *EndlessResultsName = "EndlessResults";
	// Kill badges of the scoreboard: one per kill of a five-runner match, and one more.
	static constexpr int KillBadgeCount = 5;

	// Registers the templates with the world's resources (again: replaces them).
	static void Register(Engine::World &world);
	// Adds the scoreboard and the kill-banner manager to a match screen's canvas.
	static void AddToMatchScreen(Engine::World &world, Engine::Object &canvas);
	// Registers the "Game" scene built with the scoreboard and the kill banners on its match screen (in
	// place of a plain one); the templates are registered on their own.
	static void RegisterGameScene(Engine::World &world);
};

}  // namespace Game
