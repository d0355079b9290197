#include "platform/gl/GlRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/gl/TextPainter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

// The texture unit of the glyph page, after the batch's page slots.
constexpr int GlyphUnit = SpriteBatch::MaxPages;

// Screen pixels to clip space; the colour is a tint of the page, the plain colour, or the glyph's alpha.
const char *VertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute float aSampler;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
varying float vSampler;
void main() {
	vUv = aUv;
	vColor = aColor;
	vSampler = aSampler;
	gl_Position = vec4(aPosition * uScreen - 1.0, 0.0, 1.0);
}
)";

// Samplers can only be picked by constants in ES 2, hence the chain; slots 0..6 are pages, 7 plain, 8 glyphs.
const char *FragmentShader = R"(
precision mediump float;
uniform sampler2D uPage0;
uniform sampler2D uPage1;
uniform sampler2D uPage2;
uniform sampler2D uPage3;
uniform sampler2D uPage4;
uniform sampler2D uPage5;
uniform sampler2D uPage6;
uniform sampler2D uGlyphs;
varying vec2 vUv;
varying vec4 vColor;
varying float vSampler;
void main() {
	float s = vSampler;
	vec4 t;
	if (s < 0.5) t = texture2D(uPage0, vUv);
	else if (s < 1.5) t = texture2D(uPage1, vUv);
	else if (s < 2.5) t = texture2D(uPage2, vUv);
	else if (s < 3.5) t = texture2D(uPage3, vUv);
	else if (s < 4.5) t = texture2D(uPage4, vUv);
	else if (s < 5.5) t = texture2D(uPage5, vUv);
	else if (s < 6.5) t = texture2D(uPage6, vUv);
	else if (s < 7.5) t = vec4(1.0);
	else t = vec4(1.0, 1.0, 1.0, texture2D(uGlyphs, vUv).a);
	gl_FragColor = t * vColor;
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

}  // namespace

GlRenderer::GlRenderer(Atlas source) : atlas(std::move(source)), batch(atlas)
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
	aSampler = glGetAttribLocation(program, "aSampler");
	uScreen = glGetUniformLocation(program, "uScreen");
	glUseProgram(program);
	for (int slot = 0; slot < SpriteBatch::MaxPages; ++slot)
		glUniform1i(glGetUniformLocation(program, ("uPage" + std::to_string(slot)).c_str()), slot);
	glUniform1i(glGetUniformLocation(program, "uGlyphs"), GlyphUnit);

	atlas.AddShapes();
	for (const Atlas::Page &page : atlas.Pages())
		pageTextures.push_back(Texture(page.width, page.height, GL_RGBA, page.rgba.data()));
	const std::uint8_t white[4] = {255, 255, 255, 255};
	blankTexture = Texture(1, 1, GL_RGBA, white);
	const std::uint8_t none = 0;
	glyphTexture = Texture(1, 1, GL_ALPHA, &none);
	glGenBuffers(1, &vertexBuffer);
	glGenBuffers(1, &indexBuffer);
}

GlRenderer::~GlRenderer()
{
	glDeleteBuffers(1, &vertexBuffer);
	glDeleteBuffers(1, &indexBuffer);
	for (const unsigned texture : pageTextures)
		glDeleteTextures(1, &texture);
	glDeleteTextures(1, &blankTexture);
	glDeleteTextures(1, &glyphTexture);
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
	glActiveTexture(GL_TEXTURE0 + GlyphUnit);
	glBindTexture(GL_TEXTURE_2D, glyphTexture);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	if (page.resized) {
		glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, page.width, page.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, page.alpha);
	} else if (page.dirtyTop < page.dirtyBottom) {
		const int top = std::clamp(page.dirtyTop, 0, page.height), bottom = std::clamp(page.dirtyBottom, top, page.height);
		glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, bottom - top, GL_ALPHA, GL_UNSIGNED_BYTE,
			page.alpha + static_cast<std::size_t>(top) * static_cast<std::size_t>(page.width));
	}
	painter->MarkUploaded();
	glActiveTexture(GL_TEXTURE0);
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
	for (const int attribute : {aPosition, aUv, aColor, aSampler})
		glEnableVertexAttribArray(static_cast<GLuint>(attribute));
	glActiveTexture(GL_TEXTURE0 + GlyphUnit);
	glBindTexture(GL_TEXTURE_2D, glyphTexture);

	const float sx = static_cast<float>(width) / static_cast<float>(screen.Width());
	const float sy = static_cast<float>(height) / static_cast<float>(screen.Height());
	unsigned bound[SpriteBatch::MaxPages] = {};
	for (const SpriteBatch::Batch &run : batch.Batches()) {
		if (run.indexCount == 0)
			continue;
		// Every slot holds a texture, so no sampler of the shader reads an incomplete one.
		for (int slot = 0; slot < SpriteBatch::MaxPages; ++slot) {
			const unsigned texture = slot < run.pageCount ? pageTextures[static_cast<std::size_t>(run.pages[slot])] : blankTexture;
			if (texture != bound[slot]) {
				glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
				glBindTexture(GL_TEXTURE_2D, texture);
				bound[slot] = texture;
			}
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
		const char *base = nullptr;
		base += static_cast<std::size_t>(run.baseVertex) * sizeof(SpriteBatch::Vertex);
		glVertexAttribPointer(static_cast<GLuint>(aPosition), 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(SpriteBatch::Vertex, x));
		glVertexAttribPointer(static_cast<GLuint>(aUv), 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(SpriteBatch::Vertex, u));
		glVertexAttribPointer(static_cast<GLuint>(aColor), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(SpriteBatch::Vertex, r));
		glVertexAttribPointer(static_cast<GLuint>(aSampler), 1, GL_FLOAT, GL_FALSE, stride, base + offsetof(SpriteBatch::Vertex, sampler));
		const char *first = nullptr;
		glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT, first + static_cast<std::size_t>(run.firstIndex) * sizeof(std::uint16_t));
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
