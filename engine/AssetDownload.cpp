#include "engine/AssetDownload.h"

#include "engine/World.h"

namespace Engine {

AssetDownload &AssetDownload::Of(World &world)
{
	return world.GetState<AssetDownload>();
}

}  // namespace Engine
