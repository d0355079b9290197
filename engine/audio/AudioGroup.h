#pragma once

namespace Engine {

// The mixer group a sound plays through.
enum class AudioGroup { Music, Effects };

}  // namespace Engine
