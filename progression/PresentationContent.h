#pragma once

namespace Engine {
class World;
}

namespace Game {

// The templates of what a match earns and the windows over it: the results window with its progress
// bar, the notice, the quit question, the skin collection and the free gift (CollectionContent), together with the match
// screen's (MatchScreenContent). Every label is read from the localization table when a copy is made.
class PresentationContent {
public:
	// The names the templates are registered under.
	static constexpr const char *ResultsWindow = "Debriefing";
	static constexpr const char *NoticeWindow = "PopUpNotifyWindow";
	static constexpr const char *QuitWindow = "ReallyQuitWindow";

	// Registers every template, the match screen's included, with the world's resources (again: replaces them).
	static void Register(Engine::World &world);
};

}  // namespace Game
