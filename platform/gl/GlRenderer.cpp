#include "platform/gl/GlRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/gl/SheetPacker.h"
#include "platform/gl/TextPainter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

namespace {

// The largest sheet the pages are packed onto (phones' WebGL gives at least this much).
constexpr int LargestSheet = 4096;
// Glyph page sizes tried in the room the pages leave on a sheet, largest first.
constexpr int GlyphSizes[] = {1024, 768, 512};

// A byte offset into the bound buffer, in the pointer argument GL takes it in (an offset added to a
// null pointer would be undefined).
const void *BufferOffset(std::size_t bytes)
{
	return reinterpret_cast<const void *>(static_cast<std::uintptr_t>(bytes));  // NOLINT(performance-no-int-to-ptr): GL's own form
}

// Screen pixels to clip space.
const char *VertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
	vUv = aUv;
	vColor = aColor;
	gl_Position = vec4(aPosition * uScreen - 1.0, 0.0, 1.0);
}
)";

// Art, glyphs (white with their coverage as alpha) and plain colour (a white texel) all come from the
// one sheet: one texture read per pixel, whatever is drawn.
const char *FragmentShader = R"(
precision mediump float;
uniform sampler2D uSheet;
varying vec2 vUv;
varying vec4 vColor;
void main() {
	gl_FragColor = texture2D(uSheet, vUv) * vColor;
}
)";

GLuint Compile(GLenum type, const char *source)
{
	const GLuint shader = glCreateShader(type);
	glShaderSource(shader, 1, &source, nullptr);
	glCompileShader(shader);
	GLint ok = 0;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
	if (!ok) {
		char info[1024] = {};
		glGetShaderInfoLog(shader, sizeof info, nullptr, info);
		glDeleteShader(shader);
		throw std::runtime_error(std::string("shader does not compile: ") + info);
	}
	return shader;
}

GLuint Texture(int width, int height, GLenum format, const void *pixels)
{
	GLuint texture = 0;
	glGenTextures(1, &texture);
	glBindTexture(GL_TEXTURE_2D, texture);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
	return texture;
}

// The width and height of the atlas's pages from the first one on.
std::vector<std::pair<int, int>> PageSizes(const std::vector<Atlas::Page> &pages, std::size_t first = 0)
{
	std::vector<std::pair<int, int>> sizes;
	for (std::size_t p = first; p < pages.size(); ++p)
		sizes.emplace_back(pages[p].width, pages[p].height);
	return sizes;
}

}  // namespace

GlRenderer::GlRenderer(Atlas source) : atlas(std::move(source)), batch(atlas), packer(LargestSheet)
{
	const GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader);
	const GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentShader);
	program = glCreateProgram();
	glAttachShader(program, vs);
	glAttachShader(program, fs);
	glLinkProgram(program);
	glDeleteShader(vs);
	glDeleteShader(fs);
	GLint ok = 0;
	glGetProgramiv(program, GL_LINK_STATUS, &ok);
	if (!ok) {
		char info[1024] = {};
		glGetProgramInfoLog(program, sizeof info, nullptr, info);
		glDeleteProgram(program);
		throw std::runtime_error(std::string("shaders do not link: ") + info);
	}
	aPosition = glGetAttribLocation(program, "aPosition");
	aUv = glGetAttribLocation(program, "aUv");
	aColor = glGetAttribLocation(program, "aColor");
	uScreen = glGetUniformLocation(program, "uScreen");
	glUseProgram(program);
	glUniform1i(glGetUniformLocation(program, "uSheet"), 0);

	// The pages, tallest first, then the glyph page in the room they leave, packed onto as few sheets as
	// hold them: the game's art and its text draw from one texture.
	atlas.AddShapes();
	GLint largest = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
	packer = SheetPacker(std::min(LargestSheet, std::max(1024, static_cast<int>(largest))));
	placements = packer.AddTallestFirst(PageSizes(atlas.Pages()));
	glyphSize = 0;
	for (const int size : GlyphSizes)
		if (packer.TryAdd(size, size, glyphs)) {
			glyphSize = size;
			break;
		}
	if (glyphSize == 0) {
		glyphSize = GlyphSizes[0];
		glyphs = packer.Add(glyphSize, glyphSize);
	}
	for (std::size_t p = 0; p < placements.size(); ++p)
		Upload(p);
	// A sheet that holds only the glyph page.
	if (static_cast<std::size_t>(glyphs.sheet) >= sheetTextures.size())
		Upload(placements.size());
	batch.SetPlacements(placements, glyphs);
	const std::uint8_t white[4] = {255, 255, 255, 255};
	blankTexture = Texture(1, 1, GL_RGBA, white);
	glGenBuffers(1, &vertexBuffer);
	glGenBuffers(1, &indexBuffer);
}

void GlRenderer::Upload(std::size_t page)
{
	const SpriteBatch::Placement &on = page < placements.size() ? placements[page] : glyphs;
	while (sheetTextures.size() <= static_cast<std::size_t>(on.sheet)) {
		const auto [w, h] = packer.Sheets()[sheetTextures.size()];
#ifdef __EMSCRIPTEN__
		// WebGL gives a new texture cleared to transparent black: no cleared copy to send.
		sheetTextures.push_back(Texture(w, h, GL_RGBA, nullptr));
#else
		const std::vector<std::uint8_t> clear(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
		sheetTextures.push_back(Texture(w, h, GL_RGBA, clear.data()));
#endif
	}
	if (page >= placements.size())
		return;
	const Atlas::Page &pixels = atlas.Pages()[page];
	glBindTexture(GL_TEXTURE_2D, sheetTextures[static_cast<std::size_t>(on.sheet)]);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexSubImage2D(GL_TEXTURE_2D, 0, on.x, on.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.Data());
}

int GlRenderer::AddPages(const std::filesystem::path &folder, Engine::Log &log)
{
	std::error_code error;
	std::vector<std::filesystem::path> descriptions;
	for (const auto &entry : std::filesystem::directory_iterator(folder, error))
		if (entry.path().extension() == ".json")
			descriptions.push_back(entry.path());
	std::sort(descriptions.begin(), descriptions.end());
	const std::size_t before = atlas.Pages().size();
	for (const auto &json : descriptions) {
		const std::string name = json.stem().string();
		const auto &pages = atlas.Pages();
		if (std::none_of(pages.begin(), pages.end(), [&](const Atlas::Page &page) { return page.name == name; }))
			atlas.AddPage(json, log);
	}
	// Tallest first, as the pages of the start were: the sheets' free room takes them best so.
	const std::vector<std::pair<int, int>> sizes = PageSizes(atlas.Pages(), before);
	for (const SpriteBatch::Placement &placed : packer.AddTallestFirst(sizes)) {
		placements.push_back(placed);
		Upload(placements.size() - 1);
	}
	if (!sizes.empty())
		batch.SetPlacements(placements, glyphs);
	return static_cast<int>(sizes.size());
}

GlRenderer::~GlRenderer()
{
	glDeleteBuffers(1, &vertexBuffer);
	glDeleteBuffers(1, &indexBuffer);
	for (const unsigned texture : sheetTextures)
		glDeleteTextures(1, &texture);
	glDeleteTextures(1, &blankTexture);
	glDeleteProgram(program);
}

void GlRenderer::SetViewport(int width, int height)
{
	viewWidth = width;
	viewHeight = height;
}

void GlRenderer::SetTextPainter(TextPainter *value)
{
	painter = value;
	batch.SetTextPainter(value);
}

void GlRenderer::UploadGlyphs()
{
	if (!painter)
		return;
	const TextPainter::GlyphPage page = painter->Page();
	if (!page.alpha || page.width <= 0 || page.height <= 0)
		return;
	// The rows that changed (all of them once the page was made anew), as white with the glyphs' coverage
	// as alpha, into the glyph page's place on its sheet; a page larger than its place is cut to it.
	// Empty rows below the glyphs' shelves wait until a shelf reaches them: no glyph's filtering reads
	// them, and a first frame's few lines of text then send a few rows of the page, not all of it.
	const int width = std::min(page.width, glyphSize);
	const int rows = std::min(page.height, glyphSize);
	if (page.resized)
		glyphRowsSent = 0;
	const int used = std::clamp(page.usedRows, 0, rows);
	// Rows already sent that changed, and rows now in use that were never sent (or were sent for the
	// page before it changed size), in one span.
	int top = rows, bottom = 0;
	if (!page.resized && page.dirtyTop < page.dirtyBottom) {
		top = std::clamp(page.dirtyTop, 0, glyphRowsSent);
		bottom = std::clamp(page.dirtyBottom, top, glyphRowsSent);
	}
	if (used > glyphRowsSent) {
		top = std::min(top, glyphRowsSent);
		bottom = used;
	}
	if (top < bottom) {
		glyphRows.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(bottom - top) * 4, 255);
		for (int y = top; y < bottom; ++y)
			for (int x = 0; x < width; ++x)
				glyphRows[(static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3] =
					page.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) + static_cast<std::size_t>(x)];
		const SpriteBatch::Placement &on = batch.GlyphPlacement();
		glBindTexture(GL_TEXTURE_2D, sheetTextures[static_cast<std::size_t>(on.sheet)]);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		glTexSubImage2D(GL_TEXTURE_2D, 0, on.x, on.y + top, width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE, glyphRows.data());
		glyphRowsSent = std::max(glyphRowsSent, bottom);
	}
	painter->MarkUploaded();
}

void GlRenderer::Present(const Engine::DrawList &list, const Engine::Screen &screen)
{
	batch.Build(list, screen);
	const int width = viewWidth > 0 ? viewWidth : screen.Width();
	const int height = viewHeight > 0 ? viewHeight : screen.Height();
	lastWidth = width;
	lastHeight = height;
	glViewport(0, 0, width, height);
	glDisable(GL_SCISSOR_TEST);
	glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
	glClear(GL_COLOR_BUFFER_BIT);
	lastDrawCalls = 0;
	const auto vertices = batch.Vertices();
	if (vertices.empty())
		return;
	UploadGlyphs();

	glUseProgram(program);
	glUniform2f(uScreen, 2.0f / static_cast<float>(screen.Width()), 2.0f / static_cast<float>(screen.Height()));
	glEnable(GL_BLEND);
	// Straight alpha; the frame keeps a meaningful alpha for screenshots.
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
	const auto indices = batch.Indices();
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
	for (const int attribute : {aPosition, aUv, aColor})
		glEnableVertexAttribArray(static_cast<GLuint>(attribute));

	const float sx = static_cast<float>(width) / static_cast<float>(screen.Width());
	const float sy = static_cast<float>(height) / static_cast<float>(screen.Height());
	unsigned bound = 0;
	glActiveTexture(GL_TEXTURE0);
	for (const SpriteBatch::Batch &run : batch.Batches()) {
		if (run.indexCount == 0)
			continue;
		const unsigned texture = run.sheet >= 0 ? sheetTextures[static_cast<std::size_t>(run.sheet)] : blankTexture;
		if (texture != bound) {
			glBindTexture(GL_TEXTURE_2D, texture);
			bound = texture;
		}
		if (run.clipped) {
			glEnable(GL_SCISSOR_TEST);
			const int x0 = static_cast<int>(std::floor(run.clip.x * sx)), y0 = static_cast<int>(std::floor(run.clip.y * sy));
			const int x1 = static_cast<int>(std::ceil(run.clip.XMax() * sx)), y1 = static_cast<int>(std::ceil(run.clip.YMax() * sy));
			glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
		} else {
			glDisable(GL_SCISSOR_TEST);
		}
		const auto stride = static_cast<GLsizei>(sizeof(SpriteBatch::Vertex));
		const std::size_t base = static_cast<std::size_t>(run.baseVertex) * sizeof(SpriteBatch::Vertex);
		glVertexAttribPointer(static_cast<GLuint>(aPosition), 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(base + offsetof(SpriteBatch::Vertex, x)));
		glVertexAttribPointer(static_cast<GLuint>(aUv), 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(base + offsetof(SpriteBatch::Vertex, u)));
		glVertexAttribPointer(static_cast<GLuint>(aColor), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(base + offsetof(SpriteBatch::Vertex, r)));
		glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
			BufferOffset(static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint16_t)));
		++lastDrawCalls;
	}
	glDisable(GL_SCISSOR_TEST);
	maxDrawCalls = std::max(maxDrawCalls, lastDrawCalls);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int &width, int &height) const
{
	width = lastWidth;
	height = lastHeight;
	std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
	if (rgba.empty())
		return rgba;
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
	// GL rows run from the bottom.
	const std::size_t row = static_cast<std::size_t>(width) * 4;
	std::vector<std::uint8_t> line(row);
	for (int y = 0; y < height / 2; ++y) {
		std::uint8_t *a = rgba.data() + static_cast<std::size_t>(y) * row;
		std::uint8_t *b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
		std::memcpy(line.data(), a, row);
		std::memcpy(a, b, row);
		std::memcpy(b, line.data(), row);
	}
	return rgba;
}

}  // namespace Platform
