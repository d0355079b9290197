/*
 * Looks the key up again on each call and turns a missing key into empty text.
 */
#include "services/LocalizedString.h"

#include "services/LocalizationSystem.h"

namespace Game {

std::string LocalizedString::Value() const
{
	return LocalizationSystem::GetLocalisedValue(key).value_or(std::string());
}

}  // namespace Game
