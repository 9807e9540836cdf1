// The window's costs: picturing the screen model, scaling the picture to the window
// (which the web page does too), and how closely a pause keeps its deadline. The pause needs a display (run under Xvfb: xvfb-run -a build/bench/bench/palmora-window-bench).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/picture/screen_picture.h"
#include "frontends/window/window_host.h"
#include "frontends/window/window_screen.h"
#include "platform/screen_model.h"

namespace {

platform::PcModel textModel() {
    platform::PcModel model;
    for (std::size_t i = 0; i < model.text.cells.size(); ++i)
        model.text.cells[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7)};
    return model;
}

void BM_PictureOfTextScreen(benchmark::State& state) {
    const platform::PcModel model = textModel();
    picture::Image image;
    for (auto _ : state) {
        picture::render(model, image, true);
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_PictureOfTextScreen);

void BM_PictureOfVgaScreen(benchmark::State& state) {
    platform::PcModel model;
    auto& g = model.graphics;
    g.active = true;
    g.width = 640;
    g.height = 480;
    g.colorCount = 16;
    g.pixels.resize(640 * 480);
    for (std::size_t i = 0; i < g.pixels.size(); ++i) g.pixels[i] = static_cast<std::uint8_t>(i % 16);
    picture::Image image;
    for (auto _ : state) {
        picture::render(model, image, true);
        benchmark::DoNotOptimize(image.rgba.data());
    }
}
BENCHMARK(BM_PictureOfVgaScreen);

// The text screen scaled into an area of range(0) x range(1) pixels as the frontends
// fit it, from scratch each time (a new screen).
void BM_ScaleTextScreen(benchmark::State& state) {
    picture::Image image;
    picture::render(textModel(), image, true);
    const picture::Fit fit = picture::fitScreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                                image.width, image.height);
    picture::Image scaled;
    for (auto _ : state) {
        picture::scalePicture(image, fit.dest.width, fit.dest.height, fit.filter, scaled);
        benchmark::DoNotOptimize(scaled.rgba.data());
    }
    state.SetLabel(std::to_string(fit.dest.width) + "x" + std::to_string(fit.dest.height) +
                   (fit.filter == picture::Filter::Area ? " area" : fit.filter == picture::Filter::Sharp ? " sharp" : " nearest"));
}
BENCHMARK(BM_ScaleTextScreen)->Args({320, 240})->Args({1366, 657})->Args({1920, 1080})->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// The cursor blinking on the same screen: only the rows of its cell are scaled again.
void BM_ScaleBlinkingCursor(benchmark::State& state) {
    platform::PcModel model = textModel();
    model.text.cursorX = 40;
    model.text.cursorY = 12;
    model.text.cursorShape = 0x0607;
    picture::Image on, off;
    picture::render(model, on, true);
    picture::render(model, off, false);
    const picture::Fit fit = picture::fitScreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                                on.width, on.height);
    picture::PictureScaler scaler;
    bool phase = false;
    for (auto _ : state) {
        phase = !phase;
        const picture::RowSpan rows = scaler.scale(phase ? on : off, fit.dest.width, fit.dest.height, fit.filter);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ScaleBlinkingCursor)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Each iteration is one pause of range(0) ms; "worst_off_ms" is the largest distance
// between the time it took and the time asked for.
void BM_WindowPause(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr || SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("needs a display");
        return;
    }
    {
        window::WindowScreen screen;
        window::WindowHost host(screen);
        const platform::PcModel model = textModel();
        const unsigned ms = static_cast<unsigned>(state.range(0));
        host.pause(model, 0);   // the first picture shown, outside the measurement
        double worst = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            host.pause(model, ms);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, std::abs(took.count() - ms));
            if (std::getenv("PALMORA_BENCH_VERBOSE") != nullptr) std::fprintf(stderr, "%u ms took %.3f ms\n", ms, took.count());
            state.SetIterationTime(took.count() / 1000);
        }
        state.counters["worst_off_ms"] = worst;
    }
    SDL_Quit();
}
BENCHMARK(BM_WindowPause)->Arg(1)->Arg(55)->Arg(1000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
