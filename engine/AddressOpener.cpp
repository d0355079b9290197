/*
 * Records each address before calling the backend, so refused ones are listed too; without a
 * backend Open() returns true.
 */
#include "engine/AddressOpener.h"

#include "engine/World.h"

namespace Engine {

AddressOpener &AddressOpener::Of(World &world)
{
	return world.GetState<AddressOpener>();
}

bool AddressOpener::Open(const std::string &address)
{
	opened.push_back(address);
	return backend ? backend(address) : true;
}

}  // namespace Engine
