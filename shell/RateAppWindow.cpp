/*
 * Turns each answer to the rating question into stored values that RateManager reads at its next
 * activation, then closes the window. The store link is copied in when the window wakes.
 */
#include "shell/RateAppWindow.h"

#include "data/SaveManagerSafe.h"
#include "engine/World.h"
#include "services/LinkOpener.h"
#include "shell/RateManager.h"

namespace Game {

namespace {
constexpr std::int64_t TicksPerDay = 86400 * Engine::Clock::TicksPerSecond;
}  // namespace

Engine::LocalDateTime RateAppWindow::Today()
{
	Engine::LocalDateTime now = Engine::World::Current().GetClock().Now();
	// Dropping the part of a day leaves midnight, so any two calls on one date give equal ticks,
	// which RateManager compares.
	now.ticks -= now.ticks % TicksPerDay;
	return now;
}

void RateAppWindow::Awake()
{
	storeLink = LinkOpener::Get().storeLink;
}

void RateAppWindow::ProceedToStore()
{
	SaveManagerSafe::Add(RateManager::StopOfferingKey, true);
	LinkOpener::Open(storeLink);
	Close();
}

void RateAppWindow::RemindLater()
{
	SaveManagerSafe::Add(RateManager::StopOfferingKey, false);
	SaveManagerSafe::Add(RateManager::OfferedAtKey, Today());
	Close();
}

void RateAppWindow::RemindNever()
{
	SaveManagerSafe::Add(RateManager::StopOfferingKey, true);
	Close();
}

}  // namespace Game
