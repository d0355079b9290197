/*
 * Builds the renderer from the art folder, fits it with a text painter when the font loads, and
 * hands it to the world. A failure to create the renderer reaches the caller, while a font failure
 * is only logged.
 */
#include "platform/gl/AttachGameRenderer.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/font/FontAtlas.h"
#include "platform/font/FontStack.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/FontTextPainter.h"
#include "platform/gl/GlRenderer.h"

#include <string>

namespace Platform {

GlRenderer &AttachGameRenderer(Engine::World &world, const std::filesystem::path &assets, std::unique_ptr<FontTextPainter> &text, bool extraLater)
{
	Engine::Log &log = world.GetLog();
	auto gl = std::make_unique<GlRenderer>(Atlas::LoadFolder(assets / "Atlas", log));
	if (gl->GetAtlas().Empty())
		log.Info("No texture atlases: sprites draw as plain shapes in their colours");
	try {
		// The glyph page has its place beside the art on the renderer's sheet.
		const int glyphs = gl->GlyphPageSize();
		// A throw here leaves `text`, the renderer's painter and the world's metrics untouched.
		std::shared_ptr<const FontStack> font = FontStack::LoadGame(assets / "Fonts", log);
		if (font->Parts().size() < 2 && !extraLater)
			log.Warning(std::string("The font's extra part is missing: Russian, Japanese and Korean show boxes (") + FontStack::ExtraFile + ")");
		text = std::make_unique<FontTextPainter>(std::make_unique<FontAtlas>(std::move(font), glyphs, glyphs));
		gl->SetTextPainter(text.get());
		// The world measures with the same font stack the painter draws with, so layout and glyphs
		// agree.
		world.SetTextMetrics(text->Atlas().SharedFont());
	} catch (const std::exception &e) {
		log.Error(std::string("No text on the screen: ") + e.what());
	}
	return static_cast<GlRenderer &>(world.AttachRenderer(std::move(gl)));
}

}  // namespace Platform
