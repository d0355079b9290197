// The localization table's parser, over a table of any bytes.
#include "services/CSVLoader.h"
#include "services/LocalizationSystem.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
	Game::CSVLoader loader;
	// The explicit size keeps zero bytes inside the input, where a C string would end.
	loader.csvFile.assign(reinterpret_cast<const char *>(bytes), size);
	// Results are dropped, since the run looks for crashes and not for right values.
	for (const Game::LocalizationSystem::LanguageEntry &language : Game::LocalizationSystem::Languages)
		(void)loader.GetDictionaryValues(language.code);
	for (const char *code : {"", "\""})
		(void)loader.GetDictionaryValues(code);
	return 0;
}
