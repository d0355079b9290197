#pragma once

#include "data/ConfigBase.h"

#include <string>

namespace Game {

// The addresses the game links to, as settings of the build (record "links").
class LinksConfig : public ConfigBase {
public:
	// The store's details page of an application, and the game's id there: together its page.
	std::string storeDetailsAddress;
	std::string applicationId;
	// The maker's web site and its privacy-policy page.
	std::string siteAddress;
	std::string privacyAddress;

	// A record from its JSON members.
	static LinksConfig Read(RecordReader &reader);
};

}  // namespace Game
