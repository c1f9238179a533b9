// The least that a window showing a picture holds: SDL, a window of the game's size, SDL's own choice of renderer
// and one picture drawn as one quad, frame after frame. The benchmarks weigh the game's window against it, added to
// what the game holds without a window.
//
//     orvane-bare-window FRAMES
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 1280, Height = 720, PictureSide = 256;

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 90;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start SDL");
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return Fail("cannot draw in the window");
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PictureSide, PictureSide);
    if (!picture) return Fail("cannot make a picture");
    static Uint32 pixels[PictureSide * PictureSide];
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x)
            pixels[y * PictureSide + x] = 0xff000000u | static_cast<Uint32>(x << 16 | y << 8 | (x ^ y));
    SDL_UpdateTexture(picture, nullptr, pixels, PictureSide * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4]{{{340, 60}, white, {0, 0}},
                                {{940, 60}, white, {1, 0}},
                                {{940, 660}, white, {1, 1}},
                                {{340, 660}, white, {0, 1}}};
    const int indices[6]{0, 1, 2, 0, 2, 3};
    for (int frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, picture, corners, 4, indices, 6);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
