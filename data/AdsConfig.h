#pragma once

#include "data/ConfigBase.h"

#include <string>

namespace Game {

// The ad network's settings of the build (record "ads_cfg").
class AdsConfig : public ConfigBase {
public:
	// The application key the game was issued by the ad network.
	std::string appKey = "c3a91f07";

	// A record from its JSON members.
	static AdsConfig Read(RecordReader &reader);
};

}  // namespace Game
