#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class World;

// Hands an address to the system's browser or store. A backend sets the opener (it gets the address
// as one argument and must never pass it through a shell); without one the address is only recorded.
class AddressOpener {
public:
	// Opens one address; whether the system took it.
	using Backend = std::function<bool(const std::string &address)>;

	// The opener of a world.
	static AddressOpener &Of(World &world);
	// Sets the platform's opener (null: record only).
	void SetBackend(Backend opener) { backend = std::move(opener); }
	// Hands the address over; whether it was taken. Every address handed over is also recorded.
	bool Open(const std::string &address);
	// The addresses handed over, in order.
	const std::vector<std::string> &Opened() const { return opened; }

private:
	Backend backend;
	std::vector<std::string> opened;
};

}  // namespace Engine
