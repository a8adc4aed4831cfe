// Owning handles for SDL objects and for sessions of SDL's subsystems, so that
// every SDL resource of the back end is released by a destructor, in order.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <utility>

namespace ff {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// A started library or subsystem, stopped again when the session ends. SDL and
// SDL_ttf count their starts, so sessions may overlap freely.
template <typename Traits>
class Session {
  public:
    Session() = default;
    explicit Session(typename Traits::Flags flags) : flags(Traits::Start(flags) ? flags : 0) {}
    ~Session() { Stop(); }
    Session(Session&& other) noexcept : flags(std::exchange(other.flags, 0)) {}
    Session& operator=(Session&& other) noexcept {
        if (this != &other) {
            Stop();
            flags = std::exchange(other.flags, 0);
        }
        return *this;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when starting failed; SDL_GetError() tells why.
    bool Ok() const { return flags != 0; }

  private:
    void Stop() {
        if (flags) Traits::Stop(flags);
        flags = 0;
    }
    typename Traits::Flags flags = 0;
};

struct SubsystemTraits {
    using Flags = Uint32;
    static bool Start(Flags flags) { return SDL_InitSubSystem(flags) == 0; }
    static void Stop(Flags flags) { SDL_QuitSubSystem(flags); }
};

struct TtfTraits {
    using Flags = int;
    static bool Start(Flags) { return TTF_Init() == 0; }
    static void Stop(Flags) { TTF_Quit(); }
};

using SdlSubsystem = Session<SubsystemTraits>;
using TtfSession = Session<TtfTraits>;

inline TtfSession StartTtf() {
    return TtfSession(1);
}

}  // namespace ff
