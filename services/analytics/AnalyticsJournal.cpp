#include "services/analytics/AnalyticsJournal.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace Game {

AnalyticsJournal::AnalyticsJournal(Engine::World &world, std::string fileName, std::string service)
	: world(world), fileName(std::move(fileName)), service(std::move(service))
{
}

std::filesystem::path AnalyticsJournal::Path() const
{
	return world.DataDir() / fileName;
}

void AnalyticsJournal::Write(const std::string &eventName, nlohmann::ordered_json parameters)
{
	nlohmann::ordered_json line;
	line["time"] = world.GetClock().Now().ToRoundTripString();
	line["name"] = eventName;
	line["parameters"] = std::move(parameters);
	const std::string text = line.dump();
	world.GetLog().Info(service + ": " + text);

	std::error_code ec;
	std::filesystem::create_directories(world.DataDir(), ec);
	std::ofstream out(Path(), std::ios::app | std::ios::binary);
	out << text << '\n';
	out.flush();
	if (!out) {
		// The game does not depend on its reports: a file that cannot be written is told once.
		if (!failureLogged)
			world.GetLog().Error(service + ": cannot write " + Path().string());
		failureLogged = true;
	}
}

}  // namespace Game
